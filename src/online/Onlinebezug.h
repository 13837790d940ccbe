// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What the update and news windows get from the game when they are made: the online settings the
// main window keeps and writes, and the way it hands an address to the desktop.

#include "online/rules/OnlinePolicy.h"

#include <QString>
#include <functional>

class QObject;
class QUrl;

struct Onlinebezug
{
    // The main window's settings: read at each use, the update window's tick writes into them.
    online::Einstellungen *einstellungen = nullptr;
    // Opens the address on the desktop; a failure is reported under heading N, for the window given.
    // The callback runs once the desktop has taken the address.
    std::function<void(const QUrl &ziel, int ueberschrift, QObject *fuer, std::function<void()> geoeffnet)>
        oeffneAmDesktop;

    online::Einstellungen aktuell() const { return einstellungen ? *einstellungen : online::standard(); }
};
