// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The yardstick: the smallest Qt Widgets program with a main window, a menu bar and a central
// control, as large as the game's window (the screen's available area) and shown the same way.

#include "PaintedProbe.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow fenster;
    fenster.menuBar()->addMenu(QStringLiteral("&Spiel"))->addAction(QStringLiteral("Beenden"));
    fenster.setCentralWidget(new QLabel(QStringLiteral("Talerjagd")));
    if (const QScreen *schirm = fenster.screen())
        fenster.resize(schirm->availableGeometry().size());
    PaintedProbe probe([&fenster] { return &fenster; });
    app.installEventFilter(&probe);
    fenster.showMaximized();
    return app.exec();
}
