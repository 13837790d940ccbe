// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The game's start-up exactly as main() runs it, ending when the splash window stands painted.

#include "PaintedProbe.h"
#include "StilleMeldungen.h"
#include "shell/Startup.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    tonOhneGeraet();
    StilleMeldungen stumm;
    // The splash shows itself inside its own construction, before the global pointer is set.
    PaintedProbe probe([]() -> QWidget * {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QLatin1String("Form3"))
                return w;
        }
        return nullptr;
    });
    app.installEventFilter(&probe);
    return starteSpiel();
}
