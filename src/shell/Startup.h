// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The program's spine: create the eight windows in order, run, tear down.

// Sets the application up the way the game expects (title, error report into the message dialog).
void richteAnwendungEin();

// Creates the windows one after the other, each completely before the next. Returns false when the
// installation check failed; then only the main window exists and the game must end.
bool erzeugeFenster();
void zerstoereFenster();

class TForm4;
// The highscore window tied to the main window, as start-up makes it (after the main window).
TForm4 *erzeugeHighscorefenster();

// The whole program after QApplication exists; the process exit code.
int starteSpiel();
