// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The splash window's rules: progress from the event log, when the closing watch ends the first
// showing, and what losing the focus does.

#include <QString>

namespace startfenster {

// One log line per window built; eight windows make the bar full.
inline constexpr int Balkenmaximum = 8;

// The bar's position for a log of that many lines; it stops at the maximum.
int balkenposition(int logzeilen);

// The closing watch: the intro has played to its end and the bar is full, or the log's last line
// says that the start-up is over (or the game already ending).
bool watchSchliesst(bool klangZuEnde, int position, const QString &letzteLogzeile);

// Where the focus went when the splash window lost it.
enum class Ziel
{
    Keines,
    Hauptfenster,
    Meldung
};
enum class Folge
{
    Schliessen,
    NachVorne,
    Bleiben
};

// zustand: 1 first showing at start-up, 2 while the language is applied, 0 afterwards.
// ersteUebergabe: the main window has just become active for the first time, which is the start-up
// showing it, not the player clicking into it.
Folge beiFokusverlust(int zustand, Ziel ziel, bool ersteUebergabe);

} // namespace startfenster
