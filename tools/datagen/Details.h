// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What tells each generated coin's country, for the game to name after a miss: "Merkmale.txt".

#include "Countries.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace datagen {

inline const QString DetailFileName = QStringLiteral("Merkmale.txt");

struct CoinDetail
{
    QString file;     // below "Muenzen", with "/" ("Spanien/1e_1999.emf")
    QString legend;   // as written on the coin; empty when it carries none
    QString script;   // ISO 15924 codes of the legend's scripts, joined by "+" ("Latn", "Grek+Latn")
    QString motif;    // keys of the pictures on it, joined by "+" ("portrait+monogram")
    QString mintMark; // empty: the drawn coins carry none
};

// Every coin file the generator writes for the country, in the order it writes them.
QList<CoinDetail> coinDetails(const Country &country, int countryIndex);

// The whole file: a comment header, then one tab-separated line per coin of every country.
QByteArray detailFile(const QList<Country> &countries);

// The scripts a text is written in, in order of first appearance.
QString scriptsOf(const QString &text);

// The key of a motif ("harp"), empty for none.
QString motifKey(Motif motif);

} // namespace datagen
