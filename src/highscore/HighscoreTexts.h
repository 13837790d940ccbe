// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Language texts of the highscore window and the new-entry dialog. Plain names count from the
// window's first line (fenstertext); names ending in "Text" are main-window text numbers.

namespace highscoretext {
inline constexpr int Titel = 0;
inline constexpr int Schliessen = 1;
inline constexpr int Loeschen = 2;
inline constexpr int Anzahlspiele = 3;            // first tab
inline constexpr int NeuFreigeschaltetText = 111; // before the unlocked level's caption
inline constexpr int KeineRichtigeText = 112;
inline constexpr int UngueltigText = 113;
inline constexpr int AlleLoeschenFrageText = 117;
} // namespace highscoretext

namespace eintragtext {
inline constexpr int Titel = 0;
inline constexpr int Namenlos = 1;
inline constexpr int Fertig = 2;
inline constexpr int DeinPlatz = 3; // before the place
inline constexpr int NameEintragen = 4;
inline constexpr int NamenlosText = 128;
inline constexpr int DeinPlatzText = 130;
inline constexpr int NameEintragenText = 131;
} // namespace eintragtext
