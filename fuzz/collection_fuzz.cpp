// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// libFuzzer target for "Sammlung.inf": any lines, lined up with a country's coins, keep one line per
// coin in coin order, and lining the result up again changes nothing.

#include "FuzzSupport.h"
#include "collection/rules/CollectionFile.h"
#include "core/DataFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::starteQt();
    const QByteArray bytes = fuzz::eingabe(data, size);
    // The first line names the coins of the folder (separated by "|"), the rest is the file.
    const qsizetype ende = bytes.indexOf('\n');
    const QStringList muenzen = ende < 0 ? QStringList{}
                                         : daten::vonCp1252(bytes.left(ende)).split(QLatin1Char('|'), Qt::SkipEmptyParts);
    const QStringList zeilen = daten::zeilenTrennen(daten::vonCp1252(ende < 0 ? bytes : bytes.mid(ende + 1)));

    const sammlung::Abgleich a = sammlung::SammlungAbgleichen(zeilen, muenzen);
    TJ_PRUEFE(a.besessen.size() == muenzen.size());
    TJ_PRUEFE(a.zeilen.size() >= muenzen.size());
    const sammlung::Abgleich b = sammlung::SammlungAbgleichen(a.zeilen, muenzen);
    TJ_PRUEFE(b.zeilen == a.zeilen && b.besessen == a.besessen);
    if (!muenzen.isEmpty()) {
        const int k = int(uint(size) % uint(muenzen.size()));
        const QStringList gesetzt = sammlung::markeSetzen(a.zeilen, muenzen, k, true);
        TJ_PRUEFE(sammlung::SammlungAbgleichen(gesetzt, muenzen).besessen.at(k));
    }
    return 0;
}
