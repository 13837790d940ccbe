// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "windows/TForm2.h"

#include "core/DataFiles.h"
#include "core/PictureControl.h"
#include "core/Settings.h"
#include "core/Sound.h"
#include "localisation/rules/LanguageTexts.h"
#include "windows/Schriften.h"
#include "windows/WindowTexts.h"

#include <QAction>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {
// The logo's designed size; long version texts widen it.
constexpr int Logogroesse = 300;
constexpr int Monogrammbreite = 32;

QLabel *beschriftung(QWidget *eltern, const char *name, const QFont &schrift, bool umbrechen)
{
    auto *l = new QLabel(eltern);
    l->setObjectName(QString::fromLatin1(name));
    l->setFont(schrift);
    l->setWordWrap(umbrechen);
    l->setAlignment(umbrechen ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop);
    l->setAttribute(Qt::WA_TranslucentBackground);
    return l;
}
} // namespace

QString bibliotheksversionen()
{
    return QStringLiteral("Qt %1 \u00b7 %2 \u00b7 libUEMF")
        .arg(QString::fromLatin1(qVersion()), ton::bibliotheksversion());
}

TForm2::TForm2(Ueberbezug bezug, QWidget *parent)
    : Nebenfenster("Form2", QStringLiteral("Talerjagd"), parent), m_bezug(std::move(bezug))
{
    if (m_bezug.datenordner.isEmpty())
        m_bezug.datenordner = QDir::currentPath();
    const QString &ordner = m_bezug.datenordner;

    // The logo, the empty coin.
    Image1 = new Bildfeld(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->ladeBild(daten::pfad(ordner, QStringLiteral("\\Muenzen\\Vorderseiten\\leer.emf")));
    m_layout.logo = QRect(ueber::Rand, ueber::Rand, Logogroesse, Logogroesse);

    Label1 = beschriftung(this, "Label1", schrift(QStringLiteral("Arial Black"), 19, QFont::Black), true);
    Label2 = beschriftung(this, "Label2", schrift(QStringLiteral("Lucida Blackletter"), 16), true);
    Label3 = beschriftung(this, "Label3", schrift(QStringLiteral("Lucida Blackletter"), 16), true);
    Label4 = beschriftung(this, "Label4", schrift(QStringLiteral("Arial"), 13), false);
    Label5 = beschriftung(this, "Label5", schrift(QStringLiteral("Arial"), 13), false);

    Bibliotheken = beschriftung(this, "Bibliotheken", schrift(QStringLiteral("Arial"), 10), false);
    Bibliotheken->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The sound library's version is known once it has loaded, after the start.
    ton::wennBereit(this, [this] {
        Bibliotheken->setText(bibliotheksversionen());
        if (isVisible())
            ResizeForm();
    });
    Bibliotheken->setForegroundRole(QPalette::PlaceholderText);

    Image2 = new Bildfeld(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image3 = new Bildfeld(this);
    Image3->setObjectName(QStringLiteral("Image3"));
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    Button1->installEventFilter(this);
    connect(Button1, &QPushButton::clicked, this, &QDialog::close);

    // Versions and captions.
    leseVersionen();
    Label1->setText(QStringLiteral("Talerjagd"));
    setzeCredits(QStringLiteral("Designed von"), QStringLiteral("Programmiert von"));
    Label4->setText(QStringLiteral("Spielversion: \nM\u00fcnzversion: "));
    Label5->setText(ueber::versionszeilen(m_versionen));
    Label5->setAccessibleName(Label4->text().simplified());

    // Stacked over the logo, laid out, logged.
    m_layout.button.setHeight(std::max(Button1->sizeHint().height(), 30));
    m_layout.monogramm = QSize(Monogrammbreite, m_layout.button.height());
    Image2->lower();
    Image3->lower();
    Image1->lower();
    ResizeForm();
    erzeugt(2);
}

QString TForm2::designername() const
{
    return m_bezug.designername ? m_bezug.designername() : einstellungen::StandardDesignername;
}

QString TForm2::programmierername() const
{
    return m_bezug.programmierername ? m_bezug.programmierername() : einstellungen::StandardProgrammierername;
}

void TForm2::leseVersionen()
{
    const QString datei = daten::pfad(m_bezug.datenordner, QStringLiteral("\\Info.vd"));
    QString grund;
    const auto inhalt = daten::bytesLesen(datei, &grund);
    if (!inhalt) {
        daten::meldeDateifehler(datei, grund);
        m_versionen = {};
        return;
    }
    m_versionen = ueber::versionenAusText(ueber::klartextAusDatei(*inhalt));
}

void TForm2::setzeCredits(const QString &designer, const QString &programmierer)
{
    const QString dn = designername();
    const QString pn = programmierername();
    Label2->setText(designer + QLatin1Char('\n') + dn);
    Label3->setText(programmierer + QLatin1Char('\n') + pn);
}

void TForm2::Uebersetzen()
{
    Textbasis = textbasis::Info;
    setWindowTitle(fenstertext(infotext::Titel));
    Button1->setText(fenstertext(infotext::Schliessen));
    setzeCredits(fenstertext(infotext::GestaltetVon), fenstertext(infotext::ProgrammiertVon));
    // The heading's line break may come as CR LF from the language file.
    Label4->setText(fenstertext(infotext::Versionen).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    Label5->setAccessibleName(Label4->text().simplified());
    ResizeForm();
}

void TForm2::ResizeForm()
{
    // Measuring loads the designed fonts; a hidden window waits for its next showing.
    if (isVisible())
        ordneAn();
}

void TForm2::ordneAn()
{
    // Headings and values keep their text's size; the word-wrapped labels follow the logo's width.
    m_layout.label[4].setSize(Label4->sizeHint());
    m_layout.label[5].setSize(Label5->sizeHint());
    m_layout.bibliotheken.setHeight(Bibliotheken->sizeHint().height());
    ueber::anordnen(m_layout);
    m_layout.label[1].setHeight(Label1->heightForWidth(m_layout.logo.width()));
    m_layout.label[2].setHeight(Label2->heightForWidth(m_layout.logo.width()));
    m_layout.label[3].setHeight(Label3->heightForWidth(m_layout.logo.width()));
    ueber::anordnen(m_layout);
    zeigeLayout();
}

void TForm2::zeigeLayout()
{
    const ueber::Layout &l = m_layout;
    Image1->setGeometry(l.logo);
    QLabel *labels[] = {nullptr, Label1, Label2, Label3, Label4, Label5};
    for (int i = 1; i <= 5; ++i)
        labels[i]->setGeometry(l.label[std::size_t(i)]);
    Bibliotheken->setGeometry(l.bibliotheken);
    Button1->setGeometry(l.button);
    Image2->setGeometry(l.image2);
    Image3->setGeometry(l.image3);
    setFixedSize(l.innen);
}

void TForm2::showEvent(QShowEvent *e)
{
    // Selectable from the first showing on, measured as such: a selectable label keeps a whole text
    // document, which the start of the game need not build for a hidden window.
    for (QLabel *l : {Label5, Bibliotheken})
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ordneAn();
    // Centred over the main window.
    if (const QWidget *haupt = hauptfenster()) {
        const QRect rahmen = haupt->frameGeometry();
        move(rahmen.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
    }
    Nebenfenster::showEvent(e);
}

bool TForm2::eventFilter(QObject *obj, QEvent *e)
{
    if (obj == Button1 && e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        const Qt::KeyboardModifiers mods =
            k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        if (k->key() == Qt::Key_F10 && mods == Qt::ShiftModifier) {
            ueber::machePlatzFuerMonogramme(m_layout);
            Button1->setGeometry(m_layout.button);
            zeichneMonogramme();
        }
        // Every key goes on to the window's own keys (Esc, F5).
        if (k->key() == Qt::Key_Escape || k->key() == Qt::Key_F5) {
            keyPressEvent(k);
            return true;
        }
    }
    return Nebenfenster::eventFilter(obj, e);
}

void TForm2::zeichneMonogramme()
{
    const QString dn = designername();
    const QString pn = programmierername();
    const std::pair<Bildfeld *, QString> bilder[] = {{Image2, dn}, {Image3, pn}};
    for (const auto &[bild, name] : bilder) {
        QImage &leinwand = bild->leinwand();
        leinwand.fill(Qt::transparent);
        QPainter p(&leinwand);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(palette().color(QPalette::WindowText), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLines(ueber::monogramm(name, leinwand.size()));
        p.end();
        bild->aktualisieren();
    }
}
