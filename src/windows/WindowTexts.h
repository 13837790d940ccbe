// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Language texts of the about and splash windows, counted from each window's first line.

namespace infotext {
inline constexpr int Titel = 0;
inline constexpr int Schliessen = 1;
inline constexpr int GestaltetVon = 2;
inline constexpr int ProgrammiertVon = 3;
inline constexpr int Versionen = 4; // game and coin version headings, one per line
} // namespace infotext

namespace starttext {
inline constexpr int Titel = 0;
} // namespace starttext
