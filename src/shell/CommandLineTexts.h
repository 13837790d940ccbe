// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Language texts of the command line's help and error lines, by what they say.

namespace befehlszeilentext {

inline constexpr int Aufruf = 226; // "%1" is the program's name
inline constexpr int Beschreibung = 227;
inline constexpr int Optionen = 228;
inline constexpr int Hilfe = 229;
inline constexpr int Version = 230;
inline constexpr int Daten = 231; // names the folder by text 232
inline constexpr int Ordner = 232;
inline constexpr int Unbekannt = 233; // "%1" is the option
inline constexpr int Zuviel = 234;    // "%1" is the argument
inline constexpr int OhneWert = 235;  // "%1" is the option
inline constexpr int Tipp = 236;      // "%1" is the program's name

} // namespace befehlszeilentext
