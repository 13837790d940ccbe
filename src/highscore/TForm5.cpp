// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "highscore/TForm5.h"

#include "highscore/HighscoreTexts.h"
#include "highscore/rules/HighscoreFile.h"
#include "localisation/rules/LanguageTexts.h"
#include "shell/rules/Layout.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TForm5::TForm5(Eintragsbezug bezug, QWidget *parent)
    : Nebenfenster("Form5", QStringLiteral("neuer Highscoreeintrag"), parent), m_bezug(std::move(bezug))
{
    // No close box: the dialog ends with a name.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    Label1 = new QLabel(
        QStringLiteral("Gl\u00fcckwunsch, sie haben den 0.Platz im Highscore erreicht.\nBitte tragen sie ihren Namen ein!"),
        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // A name fits the table; longer ones pushed the highscore window off the screen.
    Edit1->setMaxLength(MaxNamenlaenge);
    Button1 = new QPushButton(QStringLiteral("Fertig"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    connect(Button1, &QPushButton::clicked, this, &TForm5::Button1Click);
    connect(Edit1, &QLineEdit::returnPressed, this, &TForm5::Button1Click);
    connect(Edit1, &QLineEdit::textEdited, this, [this](const QString &name) {
        // A name that would break a line of the file never shows up in the field.
        const QString sauber = highscore::nameBereinigen(name);
        if (sauber != name) {
            const int cursor = Edit1->cursorPosition();
            Edit1->setText(sauber);
            Edit1->setCursorPosition(cursor);
        }
        ResizeForm();
    });
    erzeugt(5);
}

QString TForm5::sprachtext(int n) const
{
    return m_bezug.text ? m_bezug.text(n) : FehlerText;
}

void TForm5::Uebersetzen()
{
    Textbasis = textbasis::NeuerEintrag;
    setWindowTitle(fenstertext(eintragtext::Titel));
    Edit1->setText(fenstertext(eintragtext::Namenlos));
    Button1->setText(fenstertext(eintragtext::Fertig));
    Label1->setText(fenstertext(eintragtext::DeinPlatz) + QStringLiteral(" 0 ") +
                    fenstertext(eintragtext::NameEintragen));
}

QString TForm5::frageName(int platz)
{
    // The texts around the place reached.
    Label1->setText(sprachtext(eintragtext::DeinPlatzText) + QLatin1Char(' ') + QString::number(platz) +
                    QLatin1Char('\n') + sprachtext(eintragtext::NameEintragenText));
    ResizeForm();
    Edit1->setFocus();
    Edit1->selectAll();
    zeigeModal();
    const QString name = highscore::nameBereinigen(Edit1->text().left(MaxNamenlaenge));
    // Nobody is stored without a name: the language's default player name stands in.
    return name.trimmed().isEmpty() ? sprachtext(eintragtext::NamenlosText) : name;
}

void TForm5::Button1Click()
{
    Button1->setFocus();
    accept();
}

void TForm5::schriftenSetzen()
{
    // The dialog's own fonts come with its first layout: until a result asks for a name, their
    // faces (one that the system lacks and finds a stand-in for) would only be looked up for it.
    if (m_schriften)
        return;
    m_schriften = true;
    QFont schrift(QStringLiteral("Arial"));
    schrift.setPixelSize(19);
    Label1->setFont(schrift);
    Button1->setFont(schrift);
    QFont feld(QStringLiteral("TI Math"));
    feld.setPixelSize(19);
    Edit1->setFont(feld);
}

void TForm5::setVisible(bool sichtbar)
{
    if (sichtbar)
        schriftenSetzen();
    Nebenfenster::setVisible(sichtbar);
}

void TForm5::ResizeForm()
{
    schriftenSetzen();
    const int feld = layout::Textbreite(Edit1->font(), Edit1->text()) + 25;
    const int knopf = layout::Textbreite(Button1->font(), Button1->text()) + 10;
    int w = feld + knopf + 8;
    // A word-wrapped label breaks a line that fits only to the pixel; give it a little room.
    for (const QString &zeile : Label1->text().split(QLatin1Char('\n')))
        w = std::max(w, layout::Textbreite(Label1->font(), zeile) + 4);
    int breite = w + 16;
    const QWidget *haupt = m_bezug.hauptfenster;
    if (haupt && haupt->width() < breite)
        breite = haupt->width();
    const int labelHoehe = Label1->heightForWidth(breite - 16);
    const int feldHoehe = std::max(Edit1->sizeHint().height(), Button1->sizeHint().height());
    Label1->setGeometry(8, 8, breite - 16, labelHoehe);
    Edit1->setGeometry(8, 16 + labelHoehe, breite - knopf - 24, feldHoehe);
    Button1->setGeometry(Edit1->x() + Edit1->width() + 8, Edit1->y(), knopf, feldHoehe);
    setFixedSize(breite, Edit1->y() + feldHoehe + 8);
    if (haupt) {
        const QRect rahmen = haupt->frameGeometry();
        move(rahmen.left() + (rahmen.width() - width()) / 2, rahmen.top() + (rahmen.height() - height()) / 2);
    }
}
