// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Language texts of the main window's menus, groups and start-up messages, by what they say.

namespace hauptfenstertext {

inline constexpr int Titel = 0;
inline constexpr int Spiel = 4; // menu
inline constexpr int NeuesSpiel = 5;
inline constexpr int SpielAbbrechen = 6;
inline constexpr int Pause = 7;
inline constexpr int Highscore = 8;
inline constexpr int Beenden = 9;
inline constexpr int Einstellungen = 10; // menu
inline constexpr int Sound = 11;
inline constexpr int Animation = 12;
inline constexpr int Animationsgeschwindigkeit = 13;
inline constexpr int Sprache = 14;
inline constexpr int Muenzwerte = 15; // menu; also the memory column's group
inline constexpr int Handbuch = 41;
inline constexpr int Muenzenueberblick = 42;
inline constexpr int NachUpdatesSuchen = 43;
inline constexpr int ImInternet = 44;
inline constexpr int Intro = 45;
inline constexpr int Ueber = 46;
inline constexpr int FlaggenLaden = 47; // while the country buttons are built
inline constexpr int AktuelleMuenze = 53;
inline constexpr int NaechsteMuenze = 54;
inline constexpr int UebernaechsteMuenze = 55;
inline constexpr int Joker = 56;
inline constexpr int LaenderSpieler = 58; // before the player's number
inline constexpr int AktuelleMuenzen = 59;
inline constexpr int MuenzenDiesesSpiels = 60;
inline constexpr int Vorderseiten = 84; // memory column
inline constexpr int Groesse = 87;
inline constexpr int Fortschritt = 88;
inline constexpr int Trefferquote = 89;
inline constexpr int FreischaltungenBeschaedigt = 95;
inline constexpr int MemoryDeckblatt = 98;
inline constexpr int KeinAudiogeraet = 156;
inline constexpr int VomSystemBeendet = 218; // before the messages the last session could not show

} // namespace hauptfenstertext
