// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "windows/rules/StartRegeln.h"

#include <algorithm>

namespace startfenster {

int balkenposition(int logzeilen)
{
    return std::clamp(logzeilen, 0, Balkenmaximum);
}

bool watchSchliesst(bool klangZuEnde, int position, const QString &letzteLogzeile)
{
    if (klangZuEnde && position >= Balkenmaximum)
        return true;
    return letzteLogzeile == QLatin1String("Gestartet") || letzteLogzeile == QLatin1String("Beendet");
}

Folge beiFokusverlust(int zustand, Ziel ziel, bool ersteUebergabe)
{
    if (zustand == 2)
        return Folge::NachVorne;
    // A message of the game's own comes first; covering it would leave the player stuck.
    if (ziel == Ziel::Meldung)
        return Folge::Bleiben;
    if (zustand == 1 && ziel == Ziel::Hauptfenster && ersteUebergabe)
        return Folge::NachVorne;
    return Folge::Schliessen;
}

} // namespace startfenster
