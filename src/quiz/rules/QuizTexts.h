// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Language texts of the "Level" menu and the quiz game, by what they say.

#include "core/Spielart.h"
#include "quiz/rules/QuizTypes.h"
#include "stats/rules/StatisticsTexts.h"

#include <QString>

namespace quiztext {

inline constexpr int Spielstart = 1; // action command
inline constexpr int Pause = 2;
inline constexpr int Weiter = 3;
inline constexpr int Level = 33; // menu
inline constexpr int Muenzen10 = 34;
inline constexpr int Muenzen25 = 35;
inline constexpr int Muenzen50 = 36;
inline constexpr int Muenzen100 = 37;
inline constexpr int ZeitspielMuenzeRaten = 38;
inline constexpr int ZeitspielLandRaten = 39;
inline constexpr int VoreuroMuenzen50 = 40;
inline constexpr int Wechseljoker = 48;      // hint
inline constexpr int Freischuss = 49;        // hint
inline constexpr int FiftyFiftyJoker = 50;   // hint, before the count
inline constexpr int RichtigeGesammelt = 51; // hint, after the count
inline constexpr int PauseBild = 52;         // over the hidden board
inline constexpr int ZuWenigeMuenzen = 63;
inline constexpr int SpielAbgebrochen = 62;
inline constexpr int Richtige = 64; // time-game line
inline constexpr int Restzeit = 65;
inline constexpr int Muenzen = 66;
inline constexpr int ZeitAbgelaufen = 67;
inline constexpr int RichtigBeantwortet = 68; // result
inline constexpr int Von = 69;
inline constexpr int BenutzteJoker = 70;
inline constexpr int RichtigLoesung = 71; // before the right country
inline constexpr int FalschLoesung = 72;
inline constexpr int Spielzeit = 73;
inline constexpr int Sekunden = 74;
inline constexpr int KeinTauschUebrig = 77;
inline constexpr int KeineFlagge = 78;
inline constexpr int FreischussOhneFlagge = 79;
inline constexpr int FiftyFiftyOhneFlagge = 80;
inline constexpr int BefehlNichtMoeglich = 82;
inline constexpr int Memory = 83;
inline constexpr int Anzahlspiele = 91; // menu headings
inline constexpr int Bonusspiele = 92;
inline constexpr int ZweiProLand = 93; // after twice the number of countries
inline constexpr int MemoryLandMuenze = 94;
inline constexpr int Spieler = 99;
inline constexpr int RichtigeSpieler = 124; // two-player score

// The caption of a game kind's "Level" menu item; the two-per-country caption starts with the
// number of coins, which the caller puts in front.
constexpr int fuerSpielart(Spielart a)
{
    switch (a) {
    case Spielart::Klein:
        return Muenzen10;
    case Spielart::Mittel:
        return Muenzen25;
    case Spielart::Gross:
        return Muenzen50;
    case Spielart::Sehrgross:
        return Muenzen100;
    case Spielart::MuenzeRaten:
        return ZeitspielMuenzeRaten;
    case Spielart::LandRaten:
        return ZeitspielLandRaten;
    case Spielart::Voreuro:
        return VoreuroMuenzen50;
    case Spielart::Memory:
        return Memory;
    case Spielart::MemoryLandMuenze:
        return MemoryLandMuenze;
    case Spielart::ZweiProLand:
        return ZweiProLand;
    case Spielart::Uebungsspiel:
        break;
    }
    return statistik::text::FehlerUeben;
}

// The caption as the menu shows it.
inline QString spielartText(Spielart a, int laenderanzahl, const quiz::Textquelle &text)
{
    const QString t = text(fuerSpielart(a));
    return a == Spielart::ZweiProLand ? QString::number(2 * laenderanzahl) + QLatin1Char(' ') + t : t;
}

} // namespace quiztext
