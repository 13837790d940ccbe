// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Reading the countries and the coin catalog from a large data folder against a default-size one.
// Usage: bench_catalog [RUNS]
// A warm path without a window: the folders are read again and again in one process.
// Both folders are generated in a temporary directory (empty files); the times are warm-cache medians.

#include "catalog/CoinCatalog.h"
#include "catalog/Countries.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

const char *const Praefixe[] = {"1c", "2c", "5c", "10c", "20c", "50c", "1e", "2e", "S", "G", "v", "b"};

// laender country folders, each with the country's own picture, a collection file and muenzen coins of
// every kind (jeArt) or muenzen coins spread over the twelve kinds.
int erzeuge(const QString &ordner, int laender, int muenzen, bool jeArt)
{
    int dateien = 0;
    auto leer = [&](const QString &pfad) {
        QFile f(pfad);
        f.open(QIODevice::WriteOnly);
        ++dateien;
    };
    QDir().mkpath(ordner + QStringLiteral("/Flaggen/Extra"));
    for (int c = 0; c < laender; ++c) {
        const QString land = QStringLiteral("Land%1").arg(c, 3, 10, QLatin1Char('0'));
        const QString lo = ordner + QStringLiteral("/Muenzen/") + land;
        QDir().mkpath(lo);
        leer(ordner + QStringLiteral("/Flaggen/%1_%2.rpb").arg(land).arg(c % 100, 2, 10, QLatin1Char('0')));
        leer(lo + QLatin1Char('/') + land + QStringLiteral(".emf"));
        leer(lo + QStringLiteral("/Sammlung.inf"));
        for (int i = 0; i < muenzen; ++i) {
            for (int k = 0; k < 12; ++k) {
                if (!jeArt && (i % 12) != k)
                    continue;
                leer(lo + QStringLiteral("/%1_%2.emf").arg(QLatin1String(Praefixe[k])).arg(1999 + i));
            }
        }
    }
    return dateien;
}

struct Lauf
{
    double ms;
    int muenzen;
};

Lauf einlesen(const QString &ordner)
{
    QElapsedTimer t;
    t.start();
    Spielzustand spiel;
    ProArt<QList<int>> proLand;
    for (const QString &f : katalog::flaggendateien(ordner))
        katalog::landHinzufuegen(spiel, f);
    katalog::Muenzeneinlesen(ordner, spiel, proLand);
    const double ms = double(t.nsecsElapsed()) / 1e6;
    int n = 0;
    for (int k = 1; k <= Muenzartanzahl; ++k)
        n += int(spiel.Muenzdateien[std::size_t(k)].size());
    return {ms, n};
}

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : (v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2);
}

void messe(const char *titel, const QString &ordner, int runs)
{
    QList<double> zeiten;
    int muenzen = 0;
    einlesen(ordner); // warms the directory cache
    for (int i = 0; i < runs; ++i) {
        const Lauf l = einlesen(ordner);
        zeiten << l.ms;
        muenzen = l.muenzen;
    }
    std::printf("  %-32s %6d coins  %9.2f ms\n", titel, muenzen, median(zeiten));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int runs = args.size() > 1 ? std::max(3, args[1].toInt()) : 11;

    QTemporaryDir gross, standard;
    const int g = erzeuge(gross.path(), 100, 60, true);
    const int s = erzeuge(standard.path(), 25, 30, false);
    std::printf("warm path: no window, one process\n");
    std::printf("countries and coin catalog read, median of %d runs\n", runs);
    std::printf("  (files: large %d, default size %d)\n", g, s);
    messe("default size (25 x ~30 files)", standard.path(), runs);
    messe("large (100 x 60 x 12 kinds)", gross.path(), runs);
    return 0;
}
