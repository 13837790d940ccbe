// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The game started in a bench's child process as a player starts it on a prepared data folder.

#include "shell/Forms.h"
#include "shell/Startup.h"
#include "shell/TForm1.h"
#include "windows/Nebenfenster.h"

#include <QAction>
#include <QDir>
#include <QWidget>
#include <QWindow>

namespace bench {

// No secondary window waits for a click, the sound is off, the main window is shown; false when the
// windows cannot be made. Waiting for the window to be exposed is left to the caller, which may time it.
inline bool spielStarten(const QString &ordner)
{
    QDir::setCurrent(ordner);
    Nebenfenster::modalHook = [](Nebenfenster *f) {
        f->reject();
        return 0;
    };
    richteAnwendungEin();
    if (!erzeugeFenster())
        return false;
    Form1->Sound1->setChecked(false);
    Form1->show();
    return true;
}

inline bool exponiert(const QWidget *w)
{
    return w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed();
}

} // namespace bench
