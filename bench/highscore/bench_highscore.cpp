// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Reading and checking the highscore file must stay linear in its entries, since tables only grow:
// times writing, reading and checking files of 1 000, 10 000 and 100 000 genuine entries.
// A warm path without a window: the best of five in one process.

#include "highscore/rules/HighscoreFile.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

using namespace highscore;

namespace {

Tabellen tabellenMit(int eintraege)
{
    Tabellen t = standardTabellen(QStringLiteral("namenlos"));
    for (int i = 0; i < eintraege - Tabellenanzahl; ++i) {
        const int tabelle = i % Tabellenanzahl;
        const int n = 10 + i % 91;
        const QString name = QStringLiteral("Spieler %1 J\u00f6rg").arg(i);
        t[std::size_t(tabelle)].append(
            neuerEintrag(tabelle, 1 + i % n, n, i % 4, 20.0 + (i % 100000) * 0.0137, name, QChar(',')));
    }
    return t;
}

template <typename F> double besteZeitMs(int laeufe, F &&f)
{
    double beste = 1e300;
    for (int i = 0; i < laeufe; ++i) {
        QElapsedTimer uhr;
        uhr.start();
        f();
        beste = std::min(beste, uhr.nsecsElapsed() / 1e6);
    }
    return beste;
}

} // namespace

int main()
{
    qsizetype befunde = 0;
    const Textquelle text = [](int n) { return QStringLiteral("Text %1").arg(n); };
    QTemporaryDir dir;
    const QString datei = dir.filePath(Dateiname);

    std::printf("warm path: no window, one process, best of five\n");
    std::printf("%10s %10s %12s %12s %14s\n", "entries", "bytes", "write ms", "read ms", "read us/entry");
    for (const int eintraege : {1000, 10000, 100000}) {
        const Tabellen t = tabellenMit(eintraege);
        const double schreiben = besteZeitMs(5, [&] { HSschreiben(datei, t); });
        int gelesen = 0;
        const double lesen = besteZeitMs(5, [&] {
            const Leseergebnis r = HSeinlesen(datei, text);
            befunde += r.befunde.size();
            gelesen = 0;
            for (const Tabelle &x : r.tabellen)
                gelesen += int(x.size());
        });
        std::printf("%10d %10lld %12.2f %12.2f %14.3f%s\n", eintraege, qlonglong(QFileInfo(datei).size()),
                    schreiben, lesen, lesen * 1000.0 / eintraege,
                    gelesen == eintraege ? "" : "  (entries lost: the check rejected the file)");
    }
    if (befunde != 0)
        std::printf("unexpected findings: %lld\n", qlonglong(befunde));
    return befunde == 0 ? 0 : 1;
}
