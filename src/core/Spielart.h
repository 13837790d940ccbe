// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The kinds of game the "Level" menu offers. The numbers are the ones the answer log stores and the
// menu items carry, so they stay as they are.

enum class Spielart : int
{
    Klein = 1,            // 10 coins
    Mittel = 2,           // 25 coins
    Gross = 3,            // 50 coins
    Sehrgross = 4,        // 100 coins
    MuenzeRaten = 5,      // time game: name the coin's country
    LandRaten = 6,        // time game: pick the flag's coin
    Voreuro = 7,          // 50 pre-euro coins
    Memory = 8,           // memory with pictures
    MemoryLandMuenze = 9, // memory pairing country and coin
    ZweiProLand = 10,     // every country twice
    Uebungsspiel = 11,    // "Fehler üben": coins answered wrongly, without jokers or highscore
};

constexpr bool istZeitspiel(Spielart a)
{
    return a == Spielart::MuenzeRaten || a == Spielart::LandRaten;
}
constexpr bool istMemory(Spielart a)
{
    return a == Spielart::Memory || a == Spielart::MemoryLandMuenze;
}
// Levels that can be played by two.
constexpr bool istZweispielerlevel(Spielart a)
{
    return (a >= Spielart::Klein && a <= Spielart::Sehrgross) || a == Spielart::ZweiProLand;
}
// Games that end after a fixed number of coins.
constexpr bool istAnzahlspiel(Spielart a)
{
    return istZweispielerlevel(a) || a == Spielart::Voreuro || a == Spielart::Uebungsspiel;
}
