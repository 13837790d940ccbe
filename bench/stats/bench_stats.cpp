// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Years of play must load at once: times reading an answer log of 1 000 000 lines and computing every
// figure of the statistics window and the practice set, against reading a highscore file of 100 000
// entries in the same run. The game reads the log once per run, so the figure that counts is the first
// load in a fresh process (each one a child process here); repeated loads in one process come after.
// Also reports how much a load raises the peak memory.

#include "AntwortlogErzeugen.h"
#include "Speicher.h"
#include "highscore/rules/HighscoreFile.h"
#include "stats/rules/Statistics.h"
#include "stats/rules/Tally.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <sys/resource.h>

using namespace statistik;

namespace {

bool logSchreiben(const QString &datei, int zeilen)
{
    static const QStringList laender = {QStringLiteral("DE"), QStringLiteral("AT"), QStringLiteral("FR"),
                                        QStringLiteral("IT"), QStringLiteral("SK"), QStringLiteral("SI"),
                                        QStringLiteral("MT"), QStringLiteral("SM"), QStringLiteral("ES"),
                                        QStringLiteral("PT")};
    return bench::antwortlogSchreiben(datei, zeilen, laender, [](int land, int i) {
        return QStringLiteral("Land%1/%2.emf").arg(land).arg(i % 1500);
    });
}

// A run's figures; the window benchmarks' shared helpers would pull in the whole game.
struct Werte
{
    QList<double> v;
    void operator<<(double x) { v << x; }
    double min() const { return *std::min_element(v.begin(), v.end()); }
    double max() const { return *std::max_element(v.begin(), v.end()); }
    double median() const
    {
        QList<double> s = v;
        std::sort(s.begin(), s.end());
        return s[s.size() / 2];
    }
};

template <typename F> double ms(F &&f)
{
    QElapsedTimer t;
    t.start();
    f();
    return double(t.nsecsElapsed()) / 1e6;
}

// Resident memory in kB: the peak since the last reset and now. Resetting the peak (Linux) keeps
// what the file generation and earlier rounds used out of the figure; elsewhere the peak is the
// process's and the difference a lower bound.
long spitzeZuruecksetzen()
{
    bench::spitzeVergessen();
    const long jetzt = bench::statusKb("VmRSS:");
    if (jetzt >= 0)
        return jetzt;
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_maxrss;
}

long spitzeKb()
{
    const long hwm = bench::statusKb("VmHWM:");
    if (hwm >= 0)
        return hwm;
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_maxrss;
}

// What the statistics window shows on opening, over every answer.
qsizetype allesAuswerten(const Log &log)
{
    const Filter alle;
    return quoteProLand(log.antworten, alle).size() + quoteProWoche(log.antworten, alle).size() +
           verwechslungen(log.antworten, alle, 10).size() + meistVerfehlt(log.antworten, alle, 20).size() +
           strichliste(log.antworten).faellig(46000, {}).size() + verschiedeneVerfehlte(log.antworten);
}

// One load and its figures in this process, as the game does it: "ganz" reads the whole file and
// then its lines, "bloecke" reads block by block. Prints read ms, figures ms and the peak's rise in kB.
int einmal(const QString &art, const QString &datei)
{
    const long vorher = spitzeZuruecksetzen();
    Log log;
    const double lesezeit = ms([&] {
        if (art == QLatin1String("bloecke")) {
            log = dateiLesen(datei).value_or(Log());
        } else {
            QFile f(datei);
            if (f.open(QIODevice::ReadOnly))
                log = lesen(f.readAll());
        }
    });
    volatile qsizetype n = 0;
    const double rechenzeit = ms([&] { n = allesAuswerten(log); });
    std::printf("%f %f %ld %lld\n", lesezeit, rechenzeit, spitzeKb() - vorher,
                (long long)log.antworten.size());
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 4 && QByteArrayView(argv[1]) == "--einmal")
        return einmal(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    QTemporaryDir dir;
    const QString logDatei = dir.filePath(QStringLiteral("Statistik.csv"));
    const QString hsDatei = dir.filePath(QStringLiteral("euro.hgs"));
    if (!logSchreiben(logDatei, 1000000))
        return 1;
    {
        highscore::Tabellen t = highscore::standardTabellen(QStringLiteral("namenlos"));
        for (int i = 0; i < 100000; ++i)
            t[std::size_t(i % 4)].append(
                highscore::neuerEintrag(i % 4, 1 + i % 10, 10, i % 3, 20.0 + i * 0.01,
                                        QStringLiteral("Spieler %1").arg(i), QChar(',')));
        highscore::HSschreiben(hsDatei, t);
    }

    struct Frisch
    {
        Werte lesen, rechnen, gesamt, spitzeMb;
    };
    Frisch frisch[2];
    const char *arten[2] = {"ganz", "bloecke"};
    for (int lauf = 0; lauf < 7; ++lauf)
        for (int art = 0; art < 2; ++art) {
            QProcess kind;
            kind.start(QCoreApplication::applicationFilePath(),
                       {QStringLiteral("--einmal"), QString::fromLatin1(arten[art]), logDatei});
            if (!kind.waitForFinished(60000))
                return 1;
            const QList<QByteArray> w = kind.readAllStandardOutput().trimmed().split(' ');
            if (w.size() != 4 || w[3] != "1000000") {
                std::printf("child run failed: %s\n", kind.readAllStandardError().constData());
                return 1;
            }
            frisch[art].lesen << w[0].toDouble();
            frisch[art].rechnen << w[1].toDouble();
            frisch[art].gesamt << w[0].toDouble() + w[1].toDouble();
            frisch[art].spitzeMb << w[2].toDouble() / 1024.0;
        }

    // Two ways in: the whole file into memory and then its lines (lesen), or block by block
    // (dateiLesen). The peaks are those of each way's first round, read and figures together.
    Werte datei, zerlegen, bloecke, auswerten, hs;
    long spitzeGanz = 0, spitzeBloecke = 0;
    const auto pruefen = [](const Log &log) {
        if (log.antworten.size() != 1000000 || log.verworfen != 0)
            std::printf("read %lld answers, skipped %d lines\n", (long long)log.antworten.size(),
                        log.verworfen);
    };
    for (int runde = 0; runde < 9; ++runde) {
        volatile qsizetype n = 0;
        {
            const long vorher = runde == 0 ? spitzeZuruecksetzen() : 0;
            QByteArray inhalt;
            datei << ms([&] {
                QFile f(logDatei);
                if (f.open(QIODevice::ReadOnly))
                    inhalt = f.readAll();
            });
            Log log;
            zerlegen << ms([&] { log = lesen(inhalt); });
            inhalt = QByteArray();
            auswerten << ms([&] { n = allesAuswerten(log); });
            if (runde == 0) {
                spitzeGanz = spitzeKb() - vorher;
                pruefen(log);
            }
        }
        {
            const long vorher = runde == 0 ? spitzeZuruecksetzen() : 0;
            Log log;
            bloecke << ms([&] { log = dateiLesen(logDatei).value_or(Log()); });
            n = allesAuswerten(log);
            if (runde == 0) {
                spitzeBloecke = spitzeKb() - vorher;
                pruefen(log);
            }
        }
        hs << ms([&] { highscore::HSeinlesen(hsDatei, [](int) { return QString(); }); });
    }
    const auto zeige = [](const char *was, const Werte &w) {
        std::printf("%-48s min %8.1f  median %8.1f  max %8.1f ms\n", was, w.min(), w.median(), w.max());
    };
    Werte gesamt, gesamtBloecke;
    for (qsizetype i = 0; i < datei.v.size(); ++i) {
        gesamt << datei.v[i] + zerlegen.v[i] + auswerten.v[i];
        gesamtBloecke << bloecke.v[i] + auswerten.v[i];
    }
    std::printf("answer log of 1 000 000 lines, one load in a fresh process, no window (7 runs):\n");
    zeige("  whole file, then its lines (lesen)", frisch[0].lesen);
    zeige("  in blocks (dateiLesen)", frisch[1].lesen);
    zeige("  every figure and the practice set", frisch[1].rechnen);
    zeige("  whole file, lines and every figure", frisch[0].gesamt);
    zeige("  in blocks and every figure", frisch[1].gesamt);
    std::printf("  peak memory, read and figures: whole file +%.1f MB, in blocks +%.1f MB (median)\n",
                frisch[0].spitzeMb.median(), frisch[1].spitzeMb.median());
    std::printf("warm path: the same, repeated in one process (9 rounds):\n");
    zeige("  file into memory", datei);
    zeige("  its lines into answers (lesen)", zerlegen);
    zeige("  in blocks (dateiLesen)", bloecke);
    zeige("  every figure and the practice set", auswerten);
    zeige("  whole file, lines and every figure", gesamt);
    zeige("  in blocks and every figure", gesamtBloecke);
    std::printf("  peak memory of the first round: whole file +%.1f MB, in blocks +%.1f MB\n",
                spitzeGanz / 1024.0, spitzeBloecke / 1024.0);
    zeige("highscore file, 100 000 entries: read", hs);
    std::printf(
        "ratio of a fresh load with every figure to the highscore read: whole file %.2f, in blocks %.2f "
        "(goal: under 500 ms)\n",
        frisch[0].gesamt.median() / hs.median(), frisch[1].gesamt.median() / hs.median());
    return 0;
}
