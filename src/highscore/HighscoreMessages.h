// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What the highscore window tells the player of its file: the findings of reading it, and a game kind
// that has no table, as the game's messages.

#include "highscore/rules/HighscoreFile.h"

namespace highscore {

// Each finding in its turn: an unreadable time (error 115), a damaged file (error 114) or an
// inconsistent one (warning 116), both with where the copy went; a failed read or write goes to the
// general error report.
void befundeMelden(const daten::Befunde &befunde, const Textquelle &text);

// The table of a game kind; an unknown kind shows error message 110 and gives table 0.
int HSTabelle(Spielart spielart, const Textquelle &text);

} // namespace highscore
