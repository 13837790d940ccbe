// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// libFuzzer target for "Einstellungen.set": any bytes are read as the game reads them; whatever they
// say, writing it and reading that back gives the same settings without damage.

#include "FuzzSupport.h"
#include "core/DataFiles.h"
#include "core/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::starteQt();
    QByteArray bytes = fuzz::eingabe(data, size).left(einstellungen::Lesegrenze);
    const einstellungen::Einstellungen e = einstellungen::lesen(daten::zeilenTrennen(daten::vonCp1252(bytes)));
    TJ_PRUEFE(e.level[0] && e.bonus[0]);
    TJ_PRUEFE(e.tempo >= 1 && e.tempo <= 10);

    QByteArray geschrieben;
    for (const QString &z : einstellungen::schreiben(e))
        geschrieben += daten::nachCp1252(z) + "\r\n";
    const einstellungen::Einstellungen wieder =
        einstellungen::lesen(daten::zeilenTrennen(daten::vonCp1252(geschrieben)));
    TJ_PRUEFE(!wieder.beschaedigt);
    TJ_PRUEFE(wieder.level == e.level && wieder.bonus == e.bonus);
    TJ_PRUEFE(wieder.sound == e.sound && wieder.animation == e.animation && wieder.tempo == e.tempo);
    // A language name that went through the code page unchanged comes back unchanged.
    if (daten::vonCp1252(daten::nachCp1252(e.sprache)) == e.sprache && !e.sprache.contains(QLatin1Char('\r')) &&
        !e.sprache.contains(QLatin1Char('\n')))
        TJ_PRUEFE(wieder.sprache == e.sprache);
    return 0;
}
