// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Years of play in the running game: an answer log of 1 000 000 lines in a copy of the data folder,
// the game's windows up, a few seconds at the board, then the first "Level" menu, then F12 until the
// window stands on screen painted with both charts, with the memory each adds, peaks at and keeps.
// The first look is the one a player waits for, so each run is a fresh process (a child of this
// one); a second F12 in the same process follows.
// Usage: bench_stats_window DATA_DIR [RUNS]   (xvfb-run -a -s "-screen 0 1600x1000x24"; offscreen works)

#include "AntwortlogErzeugen.h"
#include "PaintedProbe.h"
#include "SpielStart.h"
#include "Speicher.h"
#include "StilleMeldungen.h"
#include "catalog/Countries.h"
#include "shell/Forms.h"
#include "shell/Startup.h"
#include "shell/TForm1.h"
#include "stats/Diagramm.h"
#include "stats/TForm9.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "BenchSupport.h"

using bench::ms;

namespace {

// Paints of the two charts: they are on screen only once those ran.
struct Diagrammzaehler : QObject
{
    QWidget *land = nullptr, *woche = nullptr;
    int landGemalt = 0, wocheGemalt = 0;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint) {
            landGemalt += o == land;
            wocheGemalt += o == woche;
        }
        return false;
    }
};

// F12 until the window is exposed and both charts are painted and nothing more waits to be drawn.
// Prints: handler ms (window built on first use, log read, figures, charts filled), exposed ms,
// painted ms.
bool oeffnen(Diagrammzaehler &z)
{
    static int mal = 0;
    const char *welche = mal++ == 0 ? "f12" : "f12again";
    QElapsedTimer t;
    t.start();
    Form1->Statistik1->trigger();
    const double handler = double(t.nsecsElapsed()) / 1e6;
    TForm9 *f = Form1->statistikfenster();
    if (!f)
        return false;
    z.land = f->Laenderdiagramm;
    z.woche = f->Wochendiagramm;
    z.landGemalt = z.wocheGemalt = 0;
    double offen = -1;
    while (t.elapsed() < 30000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (offen < 0 && bench::exponiert(f))
            offen = double(t.nsecsElapsed()) / 1e6;
        if (offen >= 0 && z.landGemalt > 0 && z.wocheGemalt > 0)
            break;
    }
    // A chart lays itself out in posted events and may paint once more; that paint belongs to it.
    for (int runde = 0; runde < 10; ++runde) {
        const int vorher = z.landGemalt + z.wocheGemalt;
        QCoreApplication::processEvents();
        if (z.landGemalt + z.wocheGemalt == vorher)
            break;
    }
    serverAbgleich();
    const double gemalt = double(t.nsecsElapsed()) / 1e6;
    std::printf("%s_handler_ms=%f %s_exposed_ms=%f %s_painted_ms=%f ", welche, handler, welche, offen, welche,
                gemalt);
    return offen >= 0 && z.landGemalt > 0 && z.wocheGemalt > 0;
}

void warte(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// One run of the game on the prepared folder: the player looks at the board for a few seconds, opens
// "Level", then F12 twice (the second after closing the window). One line of name=value figures.
int einmal(const QString &ordner)
{
    if (!bench::spielStarten(ordner))
        return 1;
    QElapsedTimer warten;
    warten.start();
    while (!bench::exponiert(Form1) && warten.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // The log is read beside the shown window; how long that takes, and the memory it leaves.
    const long vorLesen = bench::statusKb("VmRSS:");
    warten.restart();
    while (!Form1->strichliste() && warten.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    std::printf("tally_ms=%f tally_kb=%ld ", double(warten.nsecsElapsed()) / 1e6,
                bench::statusKb("VmRSS:") - vorLesen);
    warte(3000);

    // The first look at "Level", opened from the menu bar as a click opens it, until the server drew it.
    const long vorLevel = bench::statusKb("VmRSS:");
    bench::spitzeVergessen();
    QElapsedTimer t;
    t.start();
    Form1->menuBar()->setActiveAction(Form1->Anzahl1->menuAction());
    while (!bench::exponiert(Form1->Anzahl1) && t.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    serverAbgleich();
    const double level = double(t.nsecsElapsed()) / 1e6;
    const long nachLevel = bench::statusKb("VmRSS:"), levelSpitze = bench::statusKb("VmHWM:");
    Form1->Anzahl1->close();
    warte(200);

    Diagrammzaehler z;
    qApp->installEventFilter(&z);
    const long vorF12 = bench::statusKb("VmRSS:");
    bench::spitzeVergessen();
    std::printf("level_ms=%f level_kb=%ld level_peak_kb=%ld fehler_ueben=%s ", level, nachLevel - vorLevel,
                levelSpitze - vorLevel,
                qPrintable(QString(Form1->FehlerUeben1->text()).replace(QLatin1Char(' '), QLatin1Char('_'))));
    if (!oeffnen(z))
        return 1;
    TForm9 *f = Form1->statistikfenster();
    // Whatever the window still computes in the background is part of opening it.
    warte(1500);
    const long spitze = bench::statusKb("VmHWM:");
    const QString zusammenfassung = f->Zusammenfassung->text();
    f->close();
    warte(500);
    const long danach = bench::statusKb("VmRSS:");
    std::printf("f12_peak_kb=%ld f12_kept_kb=%ld ", spitze - vorF12, danach - vorF12);
    if (!oeffnen(z))
        return 1;
    std::printf("answers=%s\n", qPrintable(zusammenfassung.section(QLatin1Char(' '), 0, 0)));
    std::fflush(stdout);
    // Teardown is not part of what is measured.
    std::_Exit(0);
}

} // namespace

int main(int argc, char **argv)
{
    tonOhneGeraet();
    if (argc == 3 && QByteArrayView(argv[1]) == "--einmal") {
        QApplication app(argc, argv);
        StilleMeldungen stumm;
        return einmal(QString::fromLocal8Bit(argv[2]));
    }
    QCoreApplication app(argc, argv);
    StilleMeldungen stumm;
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: bench_stats_window DATA_DIR [RUNS]\n");
        return 2;
    }
    const int runs = args.size() > 2 ? std::max(7, args[2].toInt()) : 7;
    QTemporaryDir dir;
    bench::spielordnerAnlegen(args[1], dir);

    // The folder's own countries and coins, so the most-missed list shows real pictures.
    QStringList laender;
    QList<QStringList> muenzen;
    for (const QString &flagge : katalog::flaggendateien(dir.path())) {
        const katalog::Flaggenname n = katalog::flaggennameZerlegen(flagge);
        QStringList dateien;
        for (const QString &d : QDir(dir.filePath(QStringLiteral("Muenzen/") + n.name))
                                    .entryList({QStringLiteral("*.emf")}, QDir::Files, QDir::Name))
            dateien << n.name + QLatin1Char('/') + d;
        if (!dateien.isEmpty()) {
            laender << n.kuerzel;
            muenzen << dateien;
        }
    }
    const QString logDatei = dir.filePath(statistik::Dateiname);
    if (!bench::antwortlogSchreiben(logDatei, 1000000, laender, [&muenzen](int land, int i) {
            const QStringList &m = muenzen[land];
            return m[(i / int(muenzen.size())) % int(m.size())];
        })) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(logDatei));
        return 1;
    }
    QMap<QString, bench::Werte> werte;
    for (int lauf = 0; lauf < runs; ++lauf) {
        QProcess kind;
        kind.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        kind.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--einmal"), dir.path()});
        if (!kind.waitForFinished(120000)) {
            std::fprintf(stderr, "run %d did not end\n", lauf);
            return 1;
        }
        const QString zeile = QString::fromUtf8(kind.readAllStandardOutput().trimmed());
        // The summary's first figure: the answers given, the lines without the coins left unanswered.
        if (!zeile.contains(QLatin1String("answers=923076"))) {
            std::fprintf(stderr, "run %d failed (exit %d): %s\n", lauf, kind.exitCode(), qPrintable(zeile));
            return 1;
        }
        if (lauf == 0)
            std::printf("first run: %s\n", qPrintable(zeile));
        for (const QString &paar : zeile.split(QLatin1Char(' '))) {
            const QString name = paar.section(QLatin1Char('='), 0, 0);
            bool zahl = false;
            const double w = paar.section(QLatin1Char('='), 1).toDouble(&zahl);
            if (zahl)
                werte[name] << w;
        }
    }
    std::printf("answer log of 1 000 000 lines, every figure a fresh process (%d runs): min / median / max\n",
                runs);
    const auto zeige = [&werte](const char *name, const char *was, const char *einheit, double teiler) {
        const bench::Werte &w = werte[QString::fromLatin1(name)];
        std::printf("  %-58s %9.1f %9.1f %9.1f %s\n", was, w.min() / teiler, w.median() / teiler,
                    w.max() / teiler, einheit);
    };
    zeige("tally_ms", "the log read into the tally, beside the shown window", "ms", 1);
    zeige("tally_kb", "  memory it keeps", "MiB", 1024);
    zeige("level_ms", "first \"Level\" until drawn (goal <= 10 ms)", "ms", 1);
    zeige("level_peak_kb", "  memory it added at its peak (goal <= 2 MiB)", "MiB", 1024);
    zeige("level_kb", "  and kept", "MiB", 1024);
    zeige("f12_painted_ms", "F12 until shown and both charts painted (goal <= 300 ms)", "ms", 1);
    zeige("f12_handler_ms", "  of which the command", "ms", 1);
    zeige("f12_exposed_ms", "  until the window is exposed", "ms", 1);
    zeige("f12_peak_kb", "  peak while open (goal <= +40 MiB)", "MiB", 1024);
    zeige("f12_kept_kb", "memory kept after closing it (goal <= 5 MiB)", "MiB", 1024);
    zeige("f12again_painted_ms", "F12 again, until painted", "ms", 1);
    return 0;
}
