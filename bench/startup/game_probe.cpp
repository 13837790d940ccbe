// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The game's start-up exactly as main() runs it, ending when the main window stands painted.

#include "PaintedProbe.h"
#include "StilleMeldungen.h"
#include "shell/Forms.h"
#include "shell/Startup.h"
#include "shell/TForm1.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    tonOhneGeraet();
    StilleMeldungen stumm;
    PaintedProbe probe([] { return static_cast<QWidget *>(Form1); });
    app.installEventFilter(&probe);
    return starteSpiel();
}
