// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The run-time controls of the main window, created once while the window is built.

#include "core/DataFiles.h"
#include "core/PictureControl.h"
#include "core/Pictures.h"
#include "quiz/rules/QuizTexts.h"
#include "shell/TForm1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace {

// The window colour of the game (red 160, green 176, blue 192).
const QColor Fensterfarbe(160, 176, 192);

QFont symbolschrift()
{
    QFont f(QStringLiteral("MS Reference Sans Serif"), 30, QFont::Bold);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

template <typename W> W *benannt(W *w, const QString &name)
{
    w->setObjectName(name);
    return w;
}

} // namespace

void TForm1::erzeugeDeckblaetter()
{
    Deckblattrahmen = benannt(new Bildfeld(deckblattgruppe), QStringLiteral("Deckblattrahmen"));
    const QString ordner = datenpfad(QStringLiteral("\\Muenzen\\Vorderseiten"));
    QStringList dateien = QDir(ordner).entryList(QDir::Files, QDir::Name);
    // A plain comparison: no pattern engine is started for it at start-up.
    dateien.removeIf([](const QString &d) {
        return !d.startsWith(QLatin1String("deckblatt"), Qt::CaseInsensitive) ||
               !d.endsWith(QLatin1String(".emf"), Qt::CaseInsensitive);
    });
    for (const QString &datei : std::as_const(dateien)) {
        auto *bild = benannt(new Bildfeld(deckblattgruppe),
                             QStringLiteral("Deckblattimages_%1").arg(Deckblattimages.size()));
        bild->resize(50, 50);
        bild->setToolTip(datei);
        bild->ladeBild(ordner + QLatin1Char('/') + datei);
        Deckblattimages.append(bild);
    }
    Deckblattrahmen->leinwandBeimZeigen([](QImage &leinwand) { leinwand.fill(Qt::green); });
    Deckblattrahmen->lower();
    if (!dateien.isEmpty()) {
        spiel.Deckblattdatei = ordner + QLatin1Char('/') + dateien.first();
        OpenPictureDialog1Datei = spiel.Deckblattdatei;
    }
    OpenPictureDialog1Filter = QStringLiteral("Deckbl\u00e4tter (deckblatt*.emf)|deckblatt*.emf");
}

void TForm1::erzeugeMuenzbilder()
{
    for (int i = 0; i < 100; ++i) {
        auto *bild = benannt(new Bildfeld(muenzueberblick), QStringLiteral("Muenzimages_%1").arg(i));
        bild->Tag = i;
        Muenzimages.append(bild);
    }
    for (int i = 0; i < 5; ++i) {
        Rahmenimages[std::size_t(i)] =
            benannt(new Bildfeld(muenzreihe), QStringLiteral("Rahmenimages_%1").arg(i));
        Aktuellimages[std::size_t(i)] =
            benannt(new Bildfeld(muenzreihe), QStringLiteral("Aktuellimages_%1").arg(i));
    }
    Blendenbild = benannt(new Bildfeld(muenzreihe), QStringLiteral("Blendenbild"));
    Blendenbild->hide();
    Pausentextbild = benannt(new Bildfeld(muenzreihe), QStringLiteral("Pausentextbild"));
    Pausentextbild->hide();
}

void TForm1::erzeugeJoker()
{
    struct Art
    {
        QList<Bildknopf *> *liste;
        int anzahl;
        const char *datei;
        const char *name;
    };
    const Art arten[] = {{&Joker.Wechsel, 3, "Joker_change", "Wechsel"},
                         {&Joker.Freischuss, 1, "Joker_gift", "Freischuss"},
                         {&Joker.FiftyFifty, 3, "Joker_5050", "FiftyFifty"}};
    for (const Art &art : arten) {
        QImage bild;
        const QString gespeichert = QStringLiteral("\\Joker\\%1.rpb").arg(QLatin1String(art.datei));
        LadeGetarntesBild(Programmordner, gespeichert, QStringLiteral("\\Joker\\%1.bmp").arg(QLatin1String(art.datei)),
                          bild);
        for (int i = 0; i < art.anzahl; ++i) {
            auto *knopf = benannt(new Bildknopf(jokergruppe),
                                  QStringLiteral("Joker_%1_%2").arg(QLatin1String(art.name)).arg(i));
            knopf->setzeBild(bild, true);
            knopf->resize(knopf->bildgroesse() + QSize(4, 4));
            art.liste->append(knopf);
        }
    }
    for (Bildknopf *k : std::as_const(Joker.Wechsel))
        k->setToolTip(text(quiztext::Wechseljoker));
    for (Bildknopf *k : std::as_const(Joker.Freischuss))
        k->setToolTip(text(quiztext::Freischuss));
    for (Bildknopf *k : std::as_const(Joker.FiftyFifty))
        k->setToolTip(text(quiztext::FiftyFiftyJoker) + QStringLiteral(" 0 ") +
                      text(quiztext::RichtigeGesammelt));

    spiel.FiftyFiftyAnzahl = 0;
    QImage fortschritt;
    LadeGetarntesBild(Programmordner, QStringLiteral("\\Joker\\Joker_5050_close.rpb"),
                      QStringLiteral("\\Joker\\Joker_5050_close.bmp"), fortschritt);
    AktuellFiftyFiftyButton = benannt(new Bildknopf(jokergruppe), QStringLiteral("AktuellFiftyFiftyButton"));
    AktuellFiftyFiftyButton->setzeBild(fortschritt, false);
    AktuellFiftyFiftyButton->resize(AktuellFiftyFiftyButton->bildgroesse() + QSize(4, 4));
    AktuellFiftyFiftyButton->Tag = 0;
    AktuellFiftyFiftyButton->setToolTip(text(quiztext::FiftyFiftyJoker) + QStringLiteral(" 0 ") +
                                        text(quiztext::RichtigeGesammelt));
    AktuellFiftyFiftyButton->hide();
    benenneJoker();
}

void TForm1::benenneJoker()
{
    // The kind is the hint's part before ": "; the hint itself (the count) is the description.
    auto art = [this](int n) {
        QString t = text(n).section(QStringLiteral(": "), 0, 0).trimmed();
        if (t.endsWith(QLatin1Char(':')))
            t.chop(1);
        return t;
    };
    const struct
    {
        const QList<Bildknopf *> *liste;
        int text;
    } arten[] = {{&Joker.Wechsel, 48}, {&Joker.Freischuss, 49}, {&Joker.FiftyFifty, 50}};
    for (const auto &a : arten) {
        for (int i = 0; i < a.liste->size(); ++i)
            (*a.liste)[i]->setAccessibleName(a.liste->size() > 1 ? art(a.text) + QLatin1Char(' ') + QString::number(i + 1)
                                                                  : art(a.text));
    }
    AktuellFiftyFiftyButton->setAccessibleName(art(50));
}

void TForm1::erzeugeMuenzknoepfe()
{
    flaggengruppe->setTitle(QString());
    // It lies over the country buttons: opaque, they neither show between the coin buttons nor
    // have to be painted again under every ring of the reveal.
    flaggengruppe->setAutoFillBackground(true);
    flaggengruppe->hide();
    Flaggenrahmen = benannt(new Bildfeld(flaggengruppe), QStringLiteral("Flaggenrahmen"));
    Flaggenbild = benannt(new Bildfeld(flaggengruppe), QStringLiteral("Flaggenbild"));
    Pausenbild = benannt(new Bildfeld(flaggengruppe), QStringLiteral("Pausenbild"));
    for (int i = 0; i < 14; ++i) {
        auto *knopf = benannt(new QPushButton(flaggengruppe), QStringLiteral("Muenzbuttons_%1").arg(i));
        knopf->setEnabled(false);
        knopf->setFocusPolicy(Qt::StrongFocus);
        Muenzbuttons[std::size_t(i)] = knopf;
    }
    for (int i = 0; i < 28; ++i) {
        auto *bild = benannt(new Bildfeld(Muenzbuttons[std::size_t(i % 14)]),
                             QStringLiteral("Muenzbuttonimages_%1").arg(i));
        bild->Tag = i % 14;
        if (i < 14) {
            bild->ladeBild(datenpfad(QStringLiteral("\\Muenzen\\Vorderseiten\\leer.emf")));
        } else {
            bild->setFont(symbolschrift());
            bild->hide();
        }
        Muenzbuttonimages[std::size_t(i)] = bild;
    }
    QImage europa;
    LadeGetarntesBild(Programmordner, QStringLiteral("\\Flaggen\\Extra\\Europa.rpb"),
                      QStringLiteral("\\Flaggen\\Extra\\Europa.bmp"), europa);
    Flaggenbild->setzeBild(europa);
    Flaggenbild->resize(europa.size());
    Flaggentext = QStringLiteral("EU");
    Pausenbild->ladeBild(Programmordner + QStringLiteral("/Pause.emf"));
    Pausenbild->hide();
}

void TForm1::erzeugeMemory()
{
    memorygruppe->setTitle(Memory1->text());
    memorygruppe->hide();
    groessengruppe->setTitle(QStringLiteral("Gr\u00f6\u00dfe"));
    for (const Memorygroesse &g : Memorygroessen)
        groessenwahl->addItem(QStringLiteral("%1 x %2").arg(g.spalten).arg(g.zeilen));
    groessenwahl->setCurrentIndex(1);
    muenzwertgruppe->setTitle(QStringLiteral("M\u00fcnzwerte"));
    const QStringList captions{QStringLiteral("Vorderseiten"),
                               QStringLiteral("1-5 Cent"),
                               QStringLiteral("10-50 Cent"),
                               QStringLiteral("1 Euro"),
                               QStringLiteral("2 Euro"),
                               QStringLiteral("2\u20ac Sonderm\u00fcnzen"),
                               QStringLiteral("2\u20ac Gemeinschaftsausgaben"),
                               QStringLiteral("Wertseiten der Voreurom\u00fcnzen"),
                               QStringLiteral("Bildseiten der Voreurom\u00fcnzen")};
    int oben = 15;
    for (int i = 0; i < captions.size(); ++i) {
        auto *box = benannt(new QCheckBox(captions[i], muenzwertgruppe),
                            QStringLiteral("Memorycheckboxes_%1").arg(i));
        box->setChecked(i == 4);
        box->setFocusPolicy(Qt::StrongFocus);
        box->resize(box->fontMetrics().horizontalAdvance(captions[i]) + 20, std::max(20, box->sizeHint().height()));
        box->move(8, oben);
        oben += box->height();
        Memorycheckboxes.append(box);
    }

    spiel.Memoryspalten = Memorygroessen[1].spalten;
    spiel.Memoryzeilen = Memorygroessen[1].zeilen;
    spiel.Memorykarten =
        QStringList(spiel.Memoryspalten * spiel.Memoryzeilen, QStringLiteral("Vorderseiten\\fragezeichen.emf"));
    erzeugeMemoryanzeigen();
}

void TForm1::erzeugeTimer()
{
    auto timer = [this](const char *name, int ms) {
        auto *t = new QTimer(this);
        t->setObjectName(QString::fromLatin1(name));
        t->setInterval(ms);
        return t;
    };
    spieluhr = timer("Timer1", 100);
    gleitTimer = timer("Timer2", 20);
    aufdeckTimer = timer("Timer3", 20);
    zudeckTimer = timer("Timer4", 1000);
}
