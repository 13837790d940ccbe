// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The main window's online commands: the update window.

#include "online/TForm7.h"
#include "shell/Forms.h"
#include "shell/TForm1.h"

void TForm1::Update1Click()
{
    if (Form7)
        Form7->zeigeModal();
    if (isVisible())
        setFocus();
}
