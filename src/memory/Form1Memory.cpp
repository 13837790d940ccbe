// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The main window's memory handlers: choosing a memory game, the deal, turning cards, the turn-back
// timer and the end with its unlock. Each runs a memory rule, shows the board and carries out its orders.

#include "core/PictureControl.h"
#include "highscore/HighscoreTexts.h"
#include "localisation/MessageDialog.h"
#include "memory/rules/MemoryRules.h"
#include "shell/TForm1.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace {

// A gauge with nothing to count shows 0 % (a range of 0 would make Qt's bar a busy indicator).
void setzeGauge(QProgressBar *gauge, int wert, int maximum)
{
    const int max = std::max(1, maximum);
    if (gauge->maximum() != max)
        gauge->setMaximum(max);
    if (gauge->value() != std::clamp(wert, 0, max))
        gauge->setValue(std::clamp(wert, 0, max));
}

} // namespace

void TForm1::memoryWahl(QAction *item, Spielart spielart, int ausloesertag)
{
    Spiellaeuft = false;
    Muenze1->setEnabled(false);
    flaggengruppe->hide();
    zeigeZeitzeile(false);
    memorygruppe->show();
    QCheckBox *vorderseiten = Memorycheckboxes[0];
    vorderseiten->setEnabled(spielart == Spielart::Memory);
    if (spielart != Spielart::Memory)
        vorderseiten->setChecked(false);
    item->setChecked(true);
    spiel.Spielart = spielart;
    bonusspielEinrichten(0, ausloesertag);
}

void TForm1::Memory1Click(int ausloesertag)
{
    memoryWahl(Memory1, Spielart::Memory, ausloesertag);
}

void TForm1::Memory2Click(int ausloesertag)
{
    memoryWahl(Memory2, Spielart::MemoryLandMuenze, ausloesertag);
}

void TForm1::memoryAusteilen()
{
    memory::Kartenarten arten{};
    for (int i = 0; i < memory::Kartenartenanzahl && i < Memorycheckboxes.size(); ++i)
        arten[std::size_t(i)] = Memorycheckboxes[i]->isChecked();
    const auto variante = spiel.Spielart == Spielart::MemoryLandMuenze ? memory::Variante::LandUndMuenze
                                                                       : memory::Variante::Bilder;
    memorySchritt(m_memory->austeilen(arten, variante));
    // The keys go to the board: from the size list or a check box, the arrows would change the size
    // (and end the game just dealt) instead of reaching the cards. A card that was clicked keeps it.
    if (m_memory->laeuft() && isVisible() && !Memorybuttons.contains(focusWidget()))
        setFocus();
}

void TForm1::memoryEntfernen()
{
    if (!m_memory)
        return;
    memorySchritt(m_memory->entfernen());
}

void TForm1::ImageMemoryClick(int karte)
{
    if (karte < 0 || karte >= Memorybuttons.size() || !Memorybuttons[karte]->isEnabled())
        return;
    QPushButton *knopf = Memorybuttons[karte];
    knopf->setFocus();
    if (!Spiellaeuft) {
        NeuesSpiel1Click();
        // A refused deal has put the focus on "2 Euro"; no card turns.
        if (!Spiellaeuft || !m_memory->laeuft())
            return;
        knopf->setFocus();
    }
    memorySchritt(m_memory->umdrehen(karte));
}

void TForm1::Timer4Timer()
{
    memorySchritt(m_memory->zurueckdrehen());
}

void TForm1::memorySchritt(const memory::Befehle &b)
{
    zeigeMemory();
    if (b.umdrehuhr) {
        if (*b.umdrehuhr)
            zudeckTimer->start();
        else
            zudeckTimer->stop();
    }
    fuehreAus(b);
    if (b.fokusZweiEuro && Memorycheckboxes.size() > memory::ZweiEuroBox)
        Memorycheckboxes[memory::ZweiEuroBox]->setFocus();
    if (!b.freischalten)
        return;
    QAction *zeitspiel =
        freischalten(einstellungen::nachMemory(m_einstellungen, *b.freischalten == memory::Variante::Bilder));
    // The game just earned lies in the level menu: open it once, directly, on that game.
    if (zeitspiel)
        oeffneMenue(Anzahl1, zeitspiel);
}

void TForm1::zeigeMemory()
{
    const memory::Anzeige &a = m_memory->anzeige();
    const int fokuskarte = int(Memorybuttons.indexOf(qobject_cast<QPushButton *>(focusWidget())));
    for (int i = 0; i < a.karten.size() && i < Memoryimages.size(); ++i) {
        const memory::Kartenanzeige &k = a.karten[i];
        Bildfeld *bild = Memoryimages[i];
        if (k.bild.isEmpty()) {
            if (bild->datei() != spiel.Deckblattdatei)
                bild->ladeBild(spiel.Deckblattdatei);
        } else {
            zeigeBild(bild, QStringLiteral("\\Muenzen\\") + k.bild);
        }
        QPushButton *knopf = Memorybuttons[i];
        if (knopf->isEnabled() != k.aktiv)
            knopf->setEnabled(k.aktiv);
        const QString name = m_memory->kartenname(i);
        if (knopf->accessibleName() != name)
            knopf->setAccessibleName(name);
    }
    // A turned card takes no keys; the focus moves on to the next card in play, never off the board
    // (the size list there would change the grid with the next arrow key).
    if (fokuskarte >= 0 && !Memorybuttons[fokuskarte]->isEnabled()) {
        QWidget *ziel = this;
        for (int schritt = 1; schritt < Memorybuttons.size(); ++schritt) {
            QPushButton *k = Memorybuttons[(fokuskarte + schritt) % Memorybuttons.size()];
            if (k->isEnabled()) {
                ziel = k;
                break;
            }
        }
        ziel->setFocus(Qt::OtherFocusReason);
    }
    setzeGauge(fortschrittsbalken, a.fortschritt, a.kartenzahl);
    setzeGauge(trefferbalken, a.treffer, a.zuege);
    if (muenzwertgruppe->isEnabled() != a.kartenartenAktiv)
        muenzwertgruppe->setEnabled(a.kartenartenAktiv);
}

void TForm1::memoryUebersetzt()
{
    // The cards' and gauges' names come from the language.
    fortschrittsbalken->setAccessibleName(fortschrittgruppe->title());
    trefferbalken->setAccessibleName(trefferquotengruppe->title());
    zeigeMemory();
}

bool TForm1::memoryTaste(QWidget *ziel, const QKeyEvent &taste)
{
    if (!memorygruppe->isVisible() || taste.modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    const int karte = int(Memorybuttons.indexOf(qobject_cast<QPushButton *>(ziel)));
    const int k = taste.key();
    if (karte >= 0 && (k == Qt::Key_Return || k == Qt::Key_Enter)) {
        ImageMemoryClick(karte);
        return true;
    }
    int dx = 0, dy = 0;
    switch (k) {
    case Qt::Key_Left:
        dx = -1;
        break;
    case Qt::Key_Right:
        dx = 1;
        break;
    case Qt::Key_Up:
        dy = -1;
        break;
    case Qt::Key_Down:
        dy = 1;
        break;
    default:
        return false;
    }
    // Up and down step through the sizes; the window's own key handling would swallow them.
    if (ziel == groessenwahl) {
        if (dy != 0)
            groessenwahl->setCurrentIndex(
                std::clamp(groessenwahl->currentIndex() + dy, 0, groessenwahl->count() - 1));
        return dy != 0;
    }
    if (karte < 0 && ziel != this && ziel != centralWidget() && ziel != memorygruppe)
        return false;
    const int c = spiel.Memoryspalten, r = spiel.Memoryzeilen;
    if (karte < 0) {
        for (int i = 0; i < Memorybuttons.size(); ++i) {
            if (Memorybuttons[i]->isEnabled()) {
                Memorybuttons[i]->setFocus(Qt::OtherFocusReason);
                break;
            }
        }
        return true;
    }
    // On to the next card in that direction that is still in play; found pairs are stepped over.
    int x = karte % c, y = karte / c;
    while (true) {
        x += dx;
        y += dy;
        if (x < 0 || x >= c || y < 0 || y >= r)
            break;
        QPushButton *naechste = Memorybuttons.value(y * c + x);
        if (naechste && naechste->isEnabled()) {
            naechste->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
    return true;
}
