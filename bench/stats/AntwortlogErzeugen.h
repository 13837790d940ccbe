// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Years of play for the statistics benchmarks: an answer log of many lines, a tenth or so wrong,
// spread over the given country codes and coins, a day's worth every 300 answers.

#include "stats/rules/AnswerLog.h"

#include <QFile>
#include <QStringList>
#include <functional>

namespace bench {

// Written in blocks, so making the file does not already set a peak that a load is measured by.
// muenze(land, i) names the coin of answer i, whose right country is laender[land].
inline bool antwortlogSchreiben(const QString &datei, int zeilen, const QStringList &laender,
                                const std::function<QString(int land, int i)> &muenze)
{
    QFile f(datei);
    if (laender.isEmpty() || !f.open(QIODevice::WriteOnly) || f.write(statistik::Kopfzeile + "\r\n") < 0)
        return false;
    const int n = int(laender.size());
    QByteArray b;
    for (int i = 0; i < zeilen; ++i) {
        const QString &land = laender[i % n];
        const QString &gegeben = laender[(i * 7 / 3) % n];
        const statistik::Antwort a{
            45000.0 + i / 300.0,       1 + i % 9, muenze(i % n, i), land, i % 13 ? gegeben : QString(),
            gegeben == land && i % 13, i % 30000};
        b += statistik::zeile(a) + "\r\n";
        if (b.size() > (1 << 20) || i + 1 == zeilen) {
            if (f.write(b) != b.size())
                return false;
            b.clear();
        }
    }
    return true;
}

} // namespace bench
