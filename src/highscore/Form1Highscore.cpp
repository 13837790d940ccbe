// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The main window's highscore command.

#include "highscore/TForm4.h"
#include "shell/Forms.h"
#include "shell/TForm1.h"

void TForm1::Highscore1Click()
{
    Form4->HSoeffnen(-1, -1, -1, -1);
    setFocus();
}
