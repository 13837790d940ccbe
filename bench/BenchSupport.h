// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What the window benchmarks share: a run's figures, a wall-clock stopwatch, and a copy of a data
// folder that starts without first-start notices or dialogs.

#include "core/DataFiles.h"
#include "core/InstallCheck.h"
#include "core/Settings.h"
#include "highscore/rules/HighscoreFile.h"
#include "windows/Nebenfenster.h"

#include <QDir>
#include <QElapsedTimer>
#include <QList>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>

namespace bench {

struct Werte
{
    QList<double> v;
    void operator<<(double x) { v << x; }
    double min() const { return v.isEmpty() ? 0 : *std::min_element(v.begin(), v.end()); }
    double max() const { return v.isEmpty() ? 0 : *std::max_element(v.begin(), v.end()); }
    double median() const
    {
        QList<double> s = v;
        std::sort(s.begin(), s.end());
        return s.isEmpty() ? 0 : s[s.size() / 2];
    }
};

template <typename F> double ms(F &&f)
{
    QElapsedTimer t;
    t.start();
    f();
    return double(t.nsecsElapsed()) / 1e6;
}

// Copies the data folder into dir with the default settings and version file, makes it the current
// directory, and lets every secondary window that would wait for a player close at once.
inline void spielordnerAnlegen(const QString &quelle, const QTemporaryDir &dir)
{
    QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), quelle + QStringLiteral("/."), dir.path()});
    daten::zeilenSchreiben(dir.filePath(QStringLiteral("Einstellungen.set")), einstellungen::standardDatei());
    daten::bytesSchreiben(dir.filePath(QStringLiteral("Info.vd")),
                          installation::Verschleiern(daten::nachCp1252(installation::StandardVersion)) + "\r\n");
    QDir::setCurrent(dir.path());
    Nebenfenster::modalHook = [](Nebenfenster *f) {
        f->reject();
        return 0;
    };
}

// A highscore file of the given number of entries spread over the four tables, each with a name of
// its own (a long history of players, not one repeated name), sorted as the game keeps them.
inline void highscoreDatei(const QString &datei, int eintraege)
{
    highscore::Tabellen t = highscore::standardTabellen(QStringLiteral("Niemand"));
    for (int i = 0; i < eintraege; ++i) {
        const int tabelle = i % highscore::Tabellenanzahl;
        const highscore::Eintrag e = highscore::neuerEintrag(tabelle, 1 + i % 9, 10, i % 3, 20.0 + i % 500,
                                                             QStringLiteral("Spieler %1").arg(i), QLatin1Char(','));
        t[std::size_t(tabelle)].insert(t[std::size_t(tabelle)].size() - 1, e);
    }
    for (auto &tabelle : t)
        std::stable_sort(tabelle.begin(), tabelle.end(), [](const highscore::Eintrag &a, const highscore::Eintrag &b) {
            return a.punkte.toLongLong() > b.punkte.toLongLong();
        });
    highscore::HSschreiben(datei, t);
}

} // namespace bench
