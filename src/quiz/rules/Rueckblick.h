// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What the look back at a game says about each coin.

#include "stats/rules/AnswerLog.h"

namespace quiz {

enum class Rueckblickurteil
{
    Richtig,
    Falsch,
    OhneAntwort, // swapped by the change joker, or on display when the time ran out
    Freischuss   // answered by the joker: the game counted it, the log keeps it as no knowledge
};

inline Rueckblickurteil rueckblickurteil(const statistik::Antwort &a)
{
    if (a.uebersprungen())
        return Rueckblickurteil::OhneAntwort;
    if (a.richtig)
        return Rueckblickurteil::Richtig;
    // Only the free shot names the right country and still counts as a miss in the log.
    return a.antwort == a.land ? Rueckblickurteil::Freischuss : Rueckblickurteil::Falsch;
}

} // namespace quiz
