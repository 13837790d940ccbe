// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Language texts of the command line's help and error lines, by what they say.

namespace befehlszeilentext {

inline constexpr int Aufruf = 260; // "%1" is the program's name
inline constexpr int Beschreibung = 261;
inline constexpr int Optionen = 262;
inline constexpr int Hilfe = 263;
inline constexpr int Version = 264;
inline constexpr int Daten = 265; // names the folder by text 266
inline constexpr int Ordner = 266;
inline constexpr int Unbekannt = 267; // "%1" is the option
inline constexpr int Zuviel = 268;    // "%1" is the argument
inline constexpr int OhneWert = 269;  // "%1" is the option
inline constexpr int Tipp = 270;      // "%1" is the program's name

} // namespace befehlszeilentext
