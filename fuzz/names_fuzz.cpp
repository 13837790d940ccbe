// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// libFuzzer target for names out of folder listings: flag file names (country and code) and coin file
// names (their kind), as the catalog reads them.

#include "FuzzSupport.h"
#include "catalog/CoinCatalog.h"
#include "catalog/Countries.h"

#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::starteQt();
    const QByteArray bytes = fuzz::eingabe(data, size);
    const qsizetype trenner = bytes.indexOf('\0');
    // A file name, and after a NUL the country whose folder holds it.
    const QString name = QFile::decodeName(trenner < 0 ? bytes : bytes.left(trenner));
    const QString land = trenner < 0 ? QString() : QFile::decodeName(bytes.mid(trenner + 1));

    const katalog::Flaggenname f = katalog::flaggennameZerlegen(name);
    TJ_PRUEFE(f.name.size() <= name.size() && f.kuerzel.size() <= 2);
    const int art = katalog::muenzartVonDatei(name, land);
    TJ_PRUEFE(art >= 0 && art <= Muenzartanzahl);
    katalog::istDeckblatt(name);
    katalog::kindnummerWennBekannt(name);

    Spielzustand spiel;
    TJ_PRUEFE(katalog::landHinzufuegen(spiel, name) == 0);
    katalog::spieler1Beschriftung(spiel, 0);
    katalog::knopfhinweis(spiel, 0);
    return 0;
}
