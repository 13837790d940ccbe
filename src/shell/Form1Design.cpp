// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The main window as designed: menu bar and fixed groups, before any data is read.

#include "shell/ColumnMenu.h"
#include "shell/TForm1.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace {

QAction *eintrag(QObject *owner, QMenu *menu, const char *name, const QString &caption, bool checkbar = false)
{
    auto *a = new QAction(caption, owner);
    a->setObjectName(QString::fromLatin1(name));
    a->setCheckable(checkbar);
    menu->addAction(a);
    return a;
}

QMenu *untermenue(QWidget *owner, QMenuBar *bar, QMenu *parent, const char *name, const QString &caption)
{
    auto *m = new QMenu(caption, owner);
    m->setObjectName(QString::fromLatin1(name));
    m->menuAction()->setObjectName(QString::fromLatin1(name) + QStringLiteral("_Eintrag"));
    if (parent)
        parent->addMenu(m);
    else
        bar->addMenu(m);
    return m;
}

QAction *ueberschrift(QObject *owner, QMenu *menu, const char *name, const QString &caption)
{
    QAction *a = eintrag(owner, menu, name, caption);
    a->setEnabled(false);
    a->setProperty(Spaltenmenue::Ueberschrift, true);
    return a;
}

} // namespace

void TForm1::erzeugeMenue()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    Aktionbutton1 = new QAction(QStringLiteral("Spielstart"), this);
    Aktionbutton1->setObjectName(QStringLiteral("Aktionbutton1"));
    bar->addAction(Aktionbutton1);

    Datei1 = untermenue(this, bar, nullptr, "Datei1", QStringLiteral("&Spiel"));
    NeuesSpiel1 = eintrag(this, Datei1, "NeuesSpiel1", QStringLiteral("Neues Spiel starten\tF2"));
    Spielabbrechen1 = eintrag(this, Datei1, "Spielabbrechen1", QStringLiteral("Spiel abbrechen\tEsc"));
    Pause1 = eintrag(this, Datei1, "Pause1", QStringLiteral("Pause\tF3"), true);
    Pause1->setEnabled(false);
    Highscore1 = eintrag(this, Datei1, "Highscore1", QStringLiteral("Highscore\tF4"));
    Rueckblick1 = eintrag(this, Datei1, "Rueckblick1", QStringLiteral("Spielr\u00fcckblick\tStrg+R"));
    Rueckblick1->setEnabled(false);
    Datei1->addSeparator();
    Beenden1 = eintrag(this, Datei1, "Beenden1", QStringLiteral("Beenden\tAlt+F4"));
    connect(Beenden1, &QAction::triggered, this, &QWidget::close);

    Anzahl1 = untermenue(this, bar, nullptr, "Anzahl1", QStringLiteral("&Level"));
    auto *level = new QActionGroup(this);
    Anzahlspiele1 = ueberschrift(this, Anzahl1, "Anzahlspiele1", QStringLiteral("Anzahlspiele"));
    klein = eintrag(this, Anzahl1, "klein", QStringLiteral("10 M\u00fcnzen"), true);
    mittel = eintrag(this, Anzahl1, "mittel", QStringLiteral("25 M\u00fcnzen"), true);
    ZweiProLand = eintrag(this, Anzahl1, "ZweiProLand", QStringLiteral("M\u00fcnzen - 2 pro Land"), true);
    gross = eintrag(this, Anzahl1, "gross", QStringLiteral("50 M\u00fcnzen"), true);
    sehrgross = eintrag(this, Anzahl1, "sehrgross", QStringLiteral("100 M\u00fcnzen"), true);
    ZweiSpieler1 = eintrag(this, Anzahl1, "ZweiSpieler1", QStringLiteral("2 Spieler"), true);
    Bonusspiele1 = ueberschrift(this, Anzahl1, "Bonusspiele1", QStringLiteral("Bonusspiele"));
    Memory1 = eintrag(this, Anzahl1, "Memory1", QStringLiteral("Memory"), true);
    Zeitspiel = eintrag(this, Anzahl1, "Zeitspiel", QStringLiteral("Zeitspiel - M\u00fcnze raten"), true);
    Memory2 = eintrag(this, Anzahl1, "Memory2", QStringLiteral("Memory - Land&&M\u00fcnze"), true);
    Zeitspiel1 = eintrag(this, Anzahl1, "Zeitspiel1", QStringLiteral("Zeitspiel - Land raten"), true);
    Voreuromuenzen1 =
        eintrag(this, Anzahl1, "Voreuromuenzen1", QStringLiteral("50 Vor-Euro-M\u00fcnzen"), true);
    FehlerUeben1 = eintrag(this, Anzahl1, "FehlerUeben1", QStringLiteral("Fehler \u00fcben"), true);
    FehlerUeben1->setEnabled(false);
    for (QAction *a : {klein, mittel, ZweiProLand, gross, sehrgross, Memory1, Zeitspiel, Memory2, Zeitspiel1,
                       Voreuromuenzen1, FehlerUeben1})
        level->addAction(a);
    klein->setChecked(true);

    Muenze1 = untermenue(this, bar, nullptr, "Muenze1", QStringLiteral("&M\u00fcnzwerte"));
    Schnellauswahl1 = ueberschrift(this, Muenze1, "Schnellauswahl1", QStringLiteral("Schnellauswahl"));
    alle1 = eintrag(this, Muenze1, "alle1", QStringLiteral("alle w\u00e4hlen"));
    keine1 = eintrag(this, Muenze1, "keine1", QStringLiteral("keine w\u00e4hlen"));
    Standardauswahl1 = eintrag(this, Muenze1, "Standardauswahl1", QStringLiteral("Standardauswahl"));
    Euromuenzen1 = eintrag(this, Muenze1, "Euromuenzen1", QStringLiteral("Eurom\u00fcnzen"));
    Centmuenzen1 = eintrag(this, Muenze1, "Centmuenzen1", QStringLiteral("Centm\u00fcnzen"));
    Einzelauswahl1 = ueberschrift(this, Muenze1, "Einzelauswahl1", QStringLiteral("Einzelauswahl"));
    for (int k = 1; k <= 10; ++k) {
        const Muenzart &art = muenzart(k);
        Muenzartmenue[std::size_t(k - 1)] =
            eintrag(this, Muenze1, std::string(art.menuepunkt).c_str(),
                    QString::fromUtf8(art.beschriftung.data(), qsizetype(art.beschriftung.size())), true);
    }

    Einstellungen1 = untermenue(this, bar, nullptr, "Einstellungen1", QStringLiteral("&Einstellungen"));
    Sound1 = eintrag(this, Einstellungen1, "Sound1", QStringLiteral("Sound\tStrg+S"), true);
    Sound1->setChecked(m_einstellungen.sound);
    Animation1 = eintrag(this, Einstellungen1, "Animation1", QStringLiteral("Animation\tStrg+A"), true);
    Animationsgeschwindigkeit1 = untermenue(this, bar, Einstellungen1, "Animationsgeschwindigkeit1",
                                            QStringLiteral("Animationsgeschwindigkeit"));
    Animationsgeschwindigkeit1->setEnabled(false);
    auto *tempo = new QActionGroup(this);
    for (int k = 1; k <= 10; ++k) {
        QAction *a = eintrag(this, Animationsgeschwindigkeit1, ("G" + std::to_string(k)).c_str(),
                             QString::number(k), true);
        tempo->addAction(a);
        G[std::size_t(k - 1)] = a;
    }
    Memorydeckblatt1 = eintrag(this, Einstellungen1, "Memorydeckblatt1", QStringLiteral("Memory-Deckblatt"));
    Sprache1 = untermenue(this, bar, Einstellungen1, "Sprache1", QStringLiteral("Sprache"));
    Naechste1 = eintrag(this, Sprache1, "Naechste1", QStringLiteral("N\u00e4chste"));

    Hilfe1 = untermenue(this, bar, nullptr, "Hilfe1", QStringLiteral("&?"));
    Handbuch1 = eintrag(this, Hilfe1, "Handbuch1", QStringLiteral("Handbuch\tF1"));
    Muenzenueberblick1 =
        eintrag(this, Hilfe1, "Muenzenueberblick1", QStringLiteral("M\u00fcnzen\u00fcberblick\tF6"));
    Statistik1 = eintrag(this, Hilfe1, "Statistik1", QStringLiteral("Statistik\tF12"));
    Update1 = eintrag(this, Hilfe1, "Update1", QStringLiteral("Update\tF7"));
    www1 = eintrag(this, Hilfe1, "www1", QStringLiteral("Homepage\tF8"));
    Intro1 = eintrag(this, Hilfe1, "Intro1", QStringLiteral("Intro\tF9"));
    ueber1 = eintrag(this, Hilfe1, "ueber1", QStringLiteral("\u00dcber Talerjagd\tF11"));
}

void TForm1::erzeugeGruppen()
{
    auto *mitte = new QWidget(this);
    mitte->setObjectName(QStringLiteral("Hauptflaeche"));
    setCentralWidget(mitte);

    auto gruppe = [&](QWidget *parent, const char *name, const QString &caption) {
        auto *g = new QGroupBox(caption, parent);
        g->setObjectName(QString::fromLatin1(name));
        return g;
    };
    jokergruppe = gruppe(mitte, "GroupBox4", QStringLiteral("Joker"));
    laendergruppe = gruppe(mitte, "GroupBox1", QStringLiteral("L\u00e4nder"));
    laendergruppe2 = gruppe(mitte, "GroupBox7", QStringLiteral("L\u00e4nder 2"));
    muenzreihe = gruppe(mitte, "GroupBox3", QStringLiteral("Aktuelle M\u00fcnze"));
    muenzueberblick = gruppe(mitte, "GroupBox2", QStringLiteral("M\u00fcnz\u00fcberblick"));
    flaggengruppe = gruppe(mitte, "GroupBox5", QStringLiteral("Flagge und M\u00fcnzen"));
    memorygruppe = gruppe(mitte, "GroupBox6", QStringLiteral("Memory"));
    groessengruppe = gruppe(memorygruppe, "GroupBox61", QStringLiteral("Gr\u00f6\u00dfe"));
    muenzwertgruppe = gruppe(memorygruppe, "GroupBox62", QStringLiteral("M\u00fcnzwerte"));
    fortschrittgruppe = gruppe(memorygruppe, "GroupBox63", QStringLiteral("Fortschritt"));
    trefferquotengruppe = gruppe(memorygruppe, "GroupBox64", QStringLiteral("Trefferquote"));
    deckblattgruppe = gruppe(memorygruppe, "GroupBox65", QStringLiteral("Deckblatt"));
    for (QGroupBox *g : {flaggengruppe, memorygruppe, laendergruppe2})
        g->hide();

    groessenwahl = new QComboBox(groessengruppe);
    groessenwahl->setObjectName(QStringLiteral("ComboBox1"));
    alleWaehlen = new QPushButton(QStringLiteral("alle w\u00e4hlen"), muenzwertgruppe);
    alleWaehlen->setObjectName(QStringLiteral("Button1"));
    keineWaehlen = new QPushButton(QStringLiteral("keine w\u00e4hlen"), muenzwertgruppe);
    keineWaehlen->setObjectName(QStringLiteral("Button2"));

    auto label = [](QWidget *parent, int nummer) {
        auto *l = new QLabel(parent);
        l->setObjectName(QStringLiteral("Label%1").arg(nummer));
        return l;
    };
    statuslinks = label(mitte, 1);
    statusrechts = label(mitte, 2);
    for (std::size_t i = 0; i < reihenlabels.size(); ++i)
        reihenlabels[i] = label(muenzreihe, int(i) + 3);
    for (std::size_t i = 0; i < zeitzeile.size(); ++i)
        zeitzeile[i] = label(muenzueberblick, int(i) + 8);
}
