// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Language texts of the answer log's windows and the practice game, in one place.

namespace statistik::text {

inline constexpr int Statistik = 189;   // "?" menu item and window title
inline constexpr int FehlerUeben = 190; // "Level" menu item and game-kind filter entry
inline constexpr int Spielart = 191;    // filter label
inline constexpr int Zeitraum = 192;    // filter label
inline constexpr int AlleSpielarten = 193;
inline constexpr int GanzerZeitraum = 194;
inline constexpr int Letzte7Tage = 195;
inline constexpr int Letzte30Tage = 196;
inline constexpr int Letzte365Tage = 197;
inline constexpr int QuoteJeLand = 198;    // bar chart title
inline constexpr int QuoteJeWoche = 199;   // line chart title
inline constexpr int Verwechslungen = 200; // list heading
inline constexpr int MeistVerfehlt = 201;  // list heading
inline constexpr int Loeschen = 202;       // button
inline constexpr int Exportieren = 203;    // button; also the save dialog's title
inline constexpr int Schliessen = 204;     // button
inline constexpr int Leer = 205;           // no answer stored yet
inline constexpr int AuswahlLeer = 206;    // the filter leaves no answer
inline constexpr int LoeschenFrage = 207;  // confirmation
inline constexpr int Antworten = 208;      // after the number of answers
inline constexpr int Richtig = 209;        // after the hit rate
inline constexpr int UebungLeer = 210;     // nothing left to practise
inline constexpr int UebungErgebnis = 211; // before the number of coins that left the practice set
inline constexpr int LoeschenFehler = 212; // start of the reason when the log cannot be deleted
inline constexpr int Verfehlt = 213;       // after "N ×" in the missed-coin list
inline constexpr int Uebersprungen = 215;  // after the number of coins left without an answer
inline constexpr int NichtsFaelligBis = 253;   // greyed "Fehler üben": before the day the next coin is due
inline constexpr int NochNichtsVerfehlt = 254; // greyed "Fehler üben": no coin missed yet
inline constexpr int WirdGelesen = 255;        // the answer log is still being read
inline constexpr int KeineAntworten = 256;     // a country's bar without any answer
inline constexpr int Tag = 257;                // after "1": the days the figures cover
inline constexpr int Tage = 258;               // after a number other than 1
inline constexpr int Rechnet = 259;            // figures for the filter are still coming

} // namespace statistik::text
