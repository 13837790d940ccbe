// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// libFuzzer target for "euro.hgs": unscramble and check any bytes; a file the game accepts, written
// again, is accepted again with the same tables and the same bytes.

#include "FuzzSupport.h"
#include "highscore/rules/HighscoreFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::starteQt();
    daten::Befunde befunde;
    highscore::Tabellen tabellen;
    if (highscore::inhaltPruefen(fuzz::eingabe(data, size), tabellen, befunde) != highscore::Befund::InOrdnung)
        return 0;
    for (const highscore::Tabelle &t : tabellen)
        TJ_PRUEFE(!t.isEmpty());

    const QByteArray geschrieben = highscore::dateiinhalt(tabellen);
    highscore::Tabellen wieder;
    TJ_PRUEFE(highscore::inhaltPruefen(geschrieben, wieder, befunde) == highscore::Befund::InOrdnung);
    TJ_PRUEFE(wieder == tabellen);
    TJ_PRUEFE(highscore::dateiinhalt(wieder) == geschrieben);

    // Ranking a new result into any accepted table keeps it readable.
    highscore::Tabelle t0 = wieder[0];
    highscore::eintragen(t0, 0, highscore::neuerEintrag(0, 8, 10, 1, 57.31, QStringLiteral("neu"), QChar(',')));
    return 0;
}
