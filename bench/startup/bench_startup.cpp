// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Start-up of the game against a minimal Qt program of the same window size, both started the same
// way, in interleaved rounds so that all see the same machine load:
// - time until the main window stands painted with its content on the X server (and the splash
//   window, which comes first), with the peak memory at that moment;
// - the same on a large coin folder (100 countries, 60 coins of every kind each) and with a
//   highscore file of 100 000 entries;
// - CPU seconds and peak memory over the first 3 s after launch.
// Usage (under an X server, e.g. xvfb-run -a -s "-screen 0 1600x1000x24"): bench_startup DATA_DIR [RUNS]

#include "BenchSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

namespace {

struct Lauf
{
    double ms = -1;
    double spitzeMb = 0;
    double cpu = 0;
    QByteArray groesse;
};

// One launch; with dreiSekunden the program runs for 3 s and reports its CPU time and peak memory.
Lauf einLauf(const QString &programm, const QString &ordner, bool dreiSekunden = false)
{
    QProcess p;
    p.setWorkingDirectory(ordner);
    // No sound card must not mean a start-up that waits on the no-device message.
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    if (umgebung.value(QStringLiteral("SDL_AUDIODRIVER")).isEmpty())
        umgebung.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    QElapsedTimer t;
    t.start();
    if (dreiSekunden)
        umgebung.insert(QStringLiteral("TJ_BENCH_START"), QString::number(t.msecsSinceReference()));
    p.setProcessEnvironment(umgebung);
    p.start(programm, {});
    QByteArray ausgabe;
    Lauf l;
    while (t.elapsed() < 120000) {
        p.waitForReadyRead(2);
        ausgabe += p.readAllStandardOutput();
        const qsizetype i = ausgabe.indexOf("painted ");
        if (l.ms < 0 && i >= 0 && ausgabe.indexOf('\n', i) > i) {
            l.ms = double(t.nsecsElapsed()) / 1e6;
            const QList<QByteArray> f = ausgabe.mid(i + 8, ausgabe.indexOf('\n', i) - i - 8).split(' ');
            l.spitzeMb = f.value(0).toDouble() / 1024.0;
            l.groesse = f.value(1);
            if (!dreiSekunden)
                break;
        }
        const qsizetype c = ausgabe.indexOf("cpu ");
        if (c >= 0 && ausgabe.indexOf('\n', c) > c) {
            const QList<QByteArray> f = ausgabe.mid(c + 4, ausgabe.indexOf('\n', c) - c - 4).split(' ');
            l.cpu = f.value(0).toDouble();
            l.spitzeMb = f.value(1).toDouble() / 1024.0;
            break;
        }
        if (p.state() == QProcess::NotRunning)
            break;
    }
    p.waitForFinished(5000);
    if (l.ms < 0 || (dreiSekunden && l.cpu <= 0)) {
        std::fprintf(stderr, "%s did not paint its window: %s\n", qPrintable(programm),
                     p.readAllStandardError().constData());
        p.kill();
        p.waitForFinished();
        return {};
    }
    return l;
}

// A copy with the first-start files, so no message waits for a click.
void kopiere(const QString &von, const QTemporaryDir &nach)
{
    QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), von + QStringLiteral("/."), nach.path()});
    daten::zeilenSchreiben(nach.filePath(QStringLiteral("Einstellungen.set")), einstellungen::standardDatei());
    daten::bytesSchreiben(nach.filePath(QStringLiteral("Info.vd")),
                          installation::Verschleiern(daten::nachCp1252(installation::StandardVersion)) + "\r\n");
}

// 100 countries with 60 coins of every kind, made of copies of one flag and one coin picture.
void vergroessere(const QString &ordner)
{
    QDir flaggen(ordner + QStringLiteral("/Flaggen"));
    const QStringList vorhanden = flaggen.entryList({QStringLiteral("*.rpb")}, QDir::Files, QDir::Name);
    const QByteArray flagge = *daten::bytesLesen(flaggen.filePath(vorhanden.value(0)));
    const QByteArray muenze = *daten::bytesLesen(ordner + QStringLiteral("/Muenzen/Vorderseiten/2e.emf"));
    for (const QString &f : vorhanden) {
        flaggen.remove(f);
        QDir(ordner + QStringLiteral("/Muenzen/") + f.chopped(7)).removeRecursively();
    }
    const char *praefixe[] = {"1c", "2c", "5c", "10c", "20c", "50c", "1e", "2e", "S", "G", "v", "b"};
    for (int c = 0; c < 100; ++c) {
        const QString name = QStringLiteral("Land%1").arg(c, 3, 10, QLatin1Char('0'));
        const QString kuerzel = QString(QChar('A' + c / 26)) + QChar('A' + c % 26);
        daten::bytesSchreiben(flaggen.filePath(name + QLatin1Char('_') + kuerzel + QStringLiteral(".rpb")), flagge);
        const QString land = ordner + QStringLiteral("/Muenzen/") + name;
        QDir().mkpath(land);
        for (const char *p : praefixe) {
            for (int i = 0; i < 60; ++i) {
                QFile f(land + QStringLiteral("/%1_%2.emf").arg(QLatin1String(p)).arg(i));
                if (f.open(QIODevice::WriteOnly))
                    f.write(muenze);
            }
        }
    }
}

void zeile(const char *was, const bench::Werte &w, const bench::Werte &mb, const char *einheit = "ms")
{
    std::printf("  %-34s %8.1f %s (min %7.1f, max %7.1f)  %6.1f MB\n", was, w.median(), einheit, w.min(), w.max(),
                mb.median());
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: bench_startup DATA_DIR [RUNS]\n");
        return 2;
    }
    const int runs = args.size() > 2 ? std::max(7, args[2].toInt()) : 7;
    const QString bin = QCoreApplication::applicationDirPath();
    const QString minimal = bin + QStringLiteral("/bench_minimal_qt");
    const QString spiel = bin + QStringLiteral("/bench_game_probe");
    const QString splash = bin + QStringLiteral("/bench_splash_probe");

    QTemporaryDir normal, gross, hs;
    kopiere(args[1], normal);
    kopiere(args[1], gross);
    kopiere(args[1], hs);
    vergroessere(gross.path());
    bench::highscoreDatei(hs.filePath(QStringLiteral("euro.hgs")), 100000);

    struct Reihe
    {
        const char *name;
        QString programm;
        QString ordner;
        bool dreiSekunden;
        bench::Werte ms, mb, cpu;
        QByteArray groesse;
    } reihen[] = {
        {"minimal Qt program", minimal, normal.path(), false, {}, {}, {}, {}},
        {"Talerjagd, default folder", spiel, normal.path(), false, {}, {}, {}, {}},
        {"Talerjagd, 100 x 720 coins", spiel, gross.path(), false, {}, {}, {}, {}},
        {"Talerjagd, 100 000 highscores", spiel, hs.path(), false, {}, {}, {}, {}},
        {"splash window, default folder", splash, normal.path(), false, {}, {}, {}, {}},
        {"minimal Qt program, first 3 s", minimal, normal.path(), true, {}, {}, {}, {}},
        {"Talerjagd, first 3 s", spiel, normal.path(), true, {}, {}, {}, {}},
    };
    for (int i = 0; i < runs; ++i) {
        for (Reihe &r : reihen) {
            const Lauf l = einLauf(r.programm, r.ordner, r.dreiSekunden);
            if (l.ms < 0)
                return 1;
            r.ms << l.ms;
            r.mb << l.spitzeMb;
            r.cpu << l.cpu * 1000.0;
            r.groesse = l.groesse;
        }
    }
    std::printf("start-up until the window is painted on the X server, median of %d interleaved runs\n", runs);
    std::printf("(peak resident memory at that moment; window sizes: minimal %s, game %s)\n",
                reihen[0].groesse.constData(), reihen[1].groesse.constData());
    for (int i = 0; i < 5; ++i)
        zeile(reihen[i].name, reihen[i].ms, reihen[i].mb);
    std::printf("CPU time and peak resident memory over the first 3 s after launch\n");
    for (int i = 5; i < 7; ++i)
        zeile(reihen[i].name, reihen[i].cpu, reihen[i].mb, "ms CPU");
    const auto q = [&](int a, int b) { return reihen[a].ms.median() / reihen[b].ms.median(); };
    std::printf("ratios of the medians\n");
    std::printf("  main window painted / minimal:     %6.2f (min/min %.2f, max/max %.2f)\n", q(1, 0),
                reihen[1].ms.min() / reihen[0].ms.min(), reihen[1].ms.max() / reihen[0].ms.max());
    std::printf("  splash painted / minimal:          %6.2f\n", q(4, 0));
    std::printf("  100 x 720 coins / default:         %6.2f\n", q(2, 1));
    std::printf("  100 000 highscores / default:      %6.2f  (+%.1f MB)\n", q(3, 1),
                reihen[3].mb.median() - reihen[1].mb.median());
    std::printf("  CPU in the first 3 s / minimal:    %6.2f\n", reihen[6].cpu.median() / reihen[5].cpu.median());
    std::printf("  peak memory (3 s) / minimal:       %6.2f\n", reihen[6].mb.median() / reihen[5].mb.median());
    return 0;
}
