// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Which coins a quiz game can ask and how it draws them; random numbers come from seams::zufall().

#include "core/GameState.h"
#include "quiz/rules/QuizTypes.h"

#include <QList>
#include <array>

namespace quiz {

// Kind number of a kind picture name (case-blind), 0 for none.
int artVonBild(const QString &bild);

// Every coin of the kinds taking part, ordered by kind, then index. The pre-euro kinds belong to the
// pre-euro game alone, the euro kinds to every other game.
QList<Muenzref> baueMuenzpool(const Spielzustand &s);

// Whether the pool holds enough coins for a count game; with two per country every country needs two.
bool poolReicht(const Spielzustand &s, const QList<Muenzref> &pool, int anzahl, bool zweiProLand);

// Draws a count game without repetition, taking the coins out of the pool. With two per country a
// country leaves the pool once it has been drawn twice.
QList<Muenzref> zieheAnzahlspiel(const Spielzustand &s, QList<Muenzref> &pool, int anzahl, bool zweiProLand);

// One coin with repetition; the pool must not be empty.
Muenzref zieheMitWiederholung(const QList<Muenzref> &pool);

// Indices (into the coin's kind) of the coins that may stand beside coin m as decoys: same kind,
// other countries.
QList<int> lockmuenzen(const Spielzustand &s, Muenzref m);
// Whether every coin of the pool has a decoy for each of the other coin buttons.
bool genugLockmuenzen(const Spielzustand &s, const QList<Muenzref> &pool);

// The coin buttons of the flag game: the button of the right coin and, per button, the index of the
// coin of the current coin's kind shown on it (-1: none left, the button stays empty).
struct Muenzknopfbelegung
{
    int richtigerKnopf = 0;
    std::array<int, Muenzknopfanzahl> index{};
};
Muenzknopfbelegung belegeMuenzknoepfe(const Spielzustand &s, Muenzref aktuell);

// Change jokers and free shot a count game grants.
struct Jokervergabe
{
    int wechsel = 0;
    bool freischuss = false;
};
Jokervergabe jokerFuerAnzahlspiel(Spielart spielart, int muenzanzahl, bool zweiSpieler);

} // namespace quiz
