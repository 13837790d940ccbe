// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The main window's commands for the splash and the about window.

#include "shell/Forms.h"
#include "shell/TForm1.h"
#include "windows/TForm2.h"
#include "windows/TForm3.h"

void TForm1::Intro1Click()
{
    if (Form3)
        Form3->zeigen();
}

void TForm1::ueber1Click()
{
    if (Form2)
        Form2->zeigeModal();
    if (isVisible())
        setFocus();
}
