// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Language texts of the detail that tells a missed coin's country and of the look back at a game.

namespace rueckblicktext {

inline constexpr int ErkennbarAn = 226; // before the detail
inline constexpr int Aufschrift = 227;  // before the legend
inline constexpr int Kyrillisch = 228;  // after a legend in that script, in brackets
inline constexpr int Griechisch = 229;
inline constexpr int Motiv = 230;        // before the motif's name
inline constexpr int Muenzzeichen = 231; // before the mint mark
inline constexpr int Harfe = 232;        // motifs that tell a country, 232 to 241
inline constexpr int Marianne = 233;
inline constexpr int Adler = 234;
inline constexpr int Monogramm = 235;
inline constexpr int Malteserkreuz = 236;
inline constexpr int Schluessel = 237;
inline constexpr int Eule = 238;
inline constexpr int Tor = 239;
inline constexpr int Vitruv = 240;
inline constexpr int Reiter = 241;
inline constexpr int Spielrueckblick = 242; // "Spiel" menu item and window title
inline constexpr int Muenze = 243;          // column headings
inline constexpr int RichtigesLand = 244;
inline constexpr int DeineAntwort = 245;
inline constexpr int Zeit = 246;
inline constexpr int Ergebnis = 247;
inline constexpr int Richtig = 248; // verdicts in the list, after a symbol
inline constexpr int Falsch = 249;
inline constexpr int OhneAntwort = 250; // swapped by a joker or on display when the time ran out
inline constexpr int Schliessen = 251;  // button
inline constexpr int Freischuss = 252;  // a coin the free-shot joker answered

} // namespace rueckblicktext
