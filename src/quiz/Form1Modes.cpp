// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The "Level" menu: which game comes next, and the two-player switch.

#include "catalog/CoinKindMenu.h"
#include "localisation/MessageDialog.h"
#include "quiz/rules/CoinDraw.h"
#include "quiz/rules/GameClock.h"
#include "quiz/rules/QuizRules.h"
#include "quiz/rules/QuizTexts.h"
#include "shell/TForm1.h"

#include <QAction>
#include <QActionGroup>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>

namespace {
const QColor Spieler1Farbe(255, 204, 0);
const QColor Spieler2Farbe(0, 51, 153);
} // namespace

void TForm1::zeigeZeitzeile(bool sichtbar)
{
    for (QLabel *label : zeitzeile)
        label->setVisible(sichtbar);
}

void TForm1::Anzahlspiel(QAction *item, Spielart spielart, int anzahl, int ausloesertag)
{
    if (Auswahlanzahl() < anzahl) {
        ZeigeMeldung(text(quiztext::ZuWenigeMuenzen), Meldungsart::Warnung, NurOK);
        m_levelGruppe->setExclusive(true);
        pruefeLevel();
        return;
    }
    Spiellaeuft = false;
    Muenze1->setEnabled(true);
    item->setChecked(true);
    spiel.Spielart = spielart;
    zeigeZeitzeile(false);
    flaggengruppe->hide();
    memorygruppe->hide();
    spiel.Muenzanzahl = anzahl;
    MuenzartenUpdate();
    Entfernen();
    Anzahlcheck(ausloesertag);
    if (isVisible())
        setFocus();
}

void TForm1::pruefeLevel()
{
    // The item checked before stays checked when a switch is refused.
    for (QAction *item : levelUndBonus()) {
        if (Spielart(item->property("spielart").toInt()) == spiel.Spielart)
            item->setChecked(true);
    }
}

QAction *TForm1::levelItem(Spielart spielart) const
{
    // By the game kind, not by the place in the menu: "2 pro Land" sits between 25 and 50 coins.
    for (QAction *item : levelUndBonus()) {
        if (Spielart(item->property("spielart").toInt()) == spielart)
            return item;
    }
    return klein;
}

QList<QAction *> TForm1::levelUndBonus() const
{
    return {klein,    mittel,    ZweiProLand, gross,           sehrgross,
            Memory1,  Zeitspiel, Memory2,     Zeitspiel1,      Voreuromuenzen1,
            FehlerUeben1};
}

void TForm1::Zeitspielwahl(QAction *item, Spielart spielart, int ausloesertag)
{
    Spiellaeuft = false;
    Muenze1->setEnabled(true);
    m_quiz->zeitzeileZuruecksetzen();
    zeigeQuiz();
    flaggengruppe->setVisible(spielart == Spielart::LandRaten);
    memorygruppe->hide();
    item->setChecked(true);
    spiel.Spielart = spielart;
    zeigeZeitzeile(true);
    bonusspielEinrichten(0, ausloesertag);
}

void TForm1::bonusspielEinrichten(int muenzanzahl, int ausloesertag)
{
    // A bonus game is a one-player game.
    if (ZweiSpieler1->isChecked())
        ZweiSpieler1->setChecked(false);
    else
        layoutAnwenden();
    spiel.Muenzanzahl = muenzanzahl;
    MuenzartenUpdate();
    Entfernen();
    Anzahlcheck(ausloesertag);
    if (isVisible())
        setFocus();
}

void TForm1::Voreuromuenzen1Click(int ausloesertag)
{
    Spiellaeuft = false;
    Muenze1->setEnabled(false);
    Voreuromuenzen1->setChecked(true);
    spiel.Spielart = Spielart::Voreuro;
    zeigeZeitzeile(false);
    flaggengruppe->hide();
    memorygruppe->hide();
    bonusspielEinrichten(50, ausloesertag);
}

// The mark has changed: a count game is dealt anew for one or two players; a bonus game is a
// one-player game, so the mark goes back.
void TForm1::ZweiSpieler1Click(int ausloesertag)
{
    const bool zaehlspiel = istZweispielerlevel(spiel.Spielart);
    if (ZweiSpieler1->isChecked() && !zaehlspiel) {
        ZweiSpieler1->setChecked(false);
        return;
    }
    if (zaehlspiel) {
        const int anzahl = spiel.Spielart == Spielart::ZweiProLand ? 2 * Laenderanzahl : spiel.Muenzanzahl;
        Anzahlspiel(levelItem(spiel.Spielart), spiel.Spielart, anzahl, ausloesertag);
    }
    const bool zwei = ZweiSpieler1->isChecked();
    laendergruppe2->setVisible(zwei);
    for (QGroupBox *g : {laendergruppe, laendergruppe2}) {
        QPalette p = g->palette();
        const QColor hinter =
            zwei ? (g == laendergruppe ? Spieler1Farbe : Spieler2Farbe) : QColor(160, 176, 192);
        p.setColor(QPalette::Window, hinter);
        p.setColor(QPalette::WindowText, zwei && g == laendergruppe2 ? Qt::white : Qt::black);
        g->setPalette(p);
        g->setAutoFillBackground(zwei);
    }
    layoutAnwenden();
    if (isVisible())
        setFocus();
}

void TForm1::verbindeLevel()
{
    m_levelGruppe = klein->actionGroup();
    const struct
    {
        QAction *item;
        Spielart spielart;
    } arten[] = {{klein, Spielart::Klein},
                 {mittel, Spielart::Mittel},
                 {gross, Spielart::Gross},
                 {sehrgross, Spielart::Sehrgross},
                 {Zeitspiel, Spielart::MuenzeRaten},
                 {Zeitspiel1, Spielart::LandRaten},
                 {Voreuromuenzen1, Spielart::Voreuro},
                 {Memory1, Spielart::Memory},
                 {Memory2, Spielart::MemoryLandMuenze},
                 {ZweiProLand, Spielart::ZweiProLand},
                 {FehlerUeben1, Spielart::Uebungsspiel}};
    for (const auto &a : arten)
        a.item->setProperty("spielart", int(a.spielart));
    const int tag = katalog::Einzeltag;
    // Qt ticks the clicked item at once; the handler decides, so the tick is put back first.
    auto verbinde = [this](QAction *item, std::function<void()> handler) {
        connect(item, &QAction::triggered, this, [this, handler] {
            pruefeLevel();
            handler();
        });
    };
    verbinde(klein, [this, tag] { Anzahlspiel(klein, Spielart::Klein, 10, tag); });
    verbinde(mittel, [this, tag] { Anzahlspiel(mittel, Spielart::Mittel, 25, tag); });
    verbinde(gross, [this, tag] { Anzahlspiel(gross, Spielart::Gross, 50, tag); });
    verbinde(sehrgross, [this, tag] { Anzahlspiel(sehrgross, Spielart::Sehrgross, 100, tag); });
    verbinde(ZweiProLand,
             [this, tag] { Anzahlspiel(ZweiProLand, Spielart::ZweiProLand, 2 * Laenderanzahl, tag); });
    verbinde(Zeitspiel, [this, tag] { Zeitspielwahl(Zeitspiel, Spielart::MuenzeRaten, tag); });
    verbinde(Zeitspiel1, [this, tag] { Zeitspielwahl(Zeitspiel1, Spielart::LandRaten, tag); });
    verbinde(Voreuromuenzen1, [this, tag] { Voreuromuenzen1Click(tag); });
    verbinde(Memory1, [this, tag] { Memory1Click(tag); });
    verbinde(Memory2, [this, tag] { Memory2Click(tag); });
    verbinde(FehlerUeben1, [this, tag] { FehlerUeben1Click(tag); });
    connect(ZweiSpieler1, &QAction::toggled, this, [this, tag] { ZweiSpieler1Click(tag); });
}
