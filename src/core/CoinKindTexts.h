// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Language texts of the coin-kind selection and the names of the coin kinds.

namespace muenzwahltext {

inline constexpr int Schnellauswahl = 16;
inline constexpr int AlleWaehlen = 17;
inline constexpr int KeineWaehlen = 18;
inline constexpr int Standardauswahl = 19;
inline constexpr int Euromuenzen = 20;
inline constexpr int Centmuenzen = 21;
inline constexpr int Einzelauswahl = 22;
inline constexpr int Cent5 = 25;  // the memory column's "1-5 Cent"
inline constexpr int Cent50 = 28; // and "10-50 Cent"
inline constexpr int Euro1 = 29;
inline constexpr int Euro2 = 30;
inline constexpr int Sondermuenzen = 31;
inline constexpr int Gemeinschaftsausgaben = 32;
inline constexpr int VoreuroWertseiten = 85;
inline constexpr int VoreuroBildseiten = 86;

// The name of coin kind 1..12; the euro kinds follow "Einzelauswahl", the two pre-euro kinds came
// later. 0 for no kind.
constexpr int artname(int art)
{
    if (art >= 1 && art <= 10)
        return Einzelauswahl + art;
    return art == 11 ? VoreuroWertseiten : (art == 12 ? VoreuroBildseiten : 0);
}

} // namespace muenzwahltext
