// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Opening the statistics window on years of play: an answer log of 1 000 000 lines in a copy of the
// data folder, the game's windows up, then F12 until the window stands on screen painted with both
// charts. The game reads the log when the window opens, and the first open of a run is the one a
// player waits for, so each timing is a fresh process (a child of this one); a second open in the
// same process follows. Against reading a highscore file of 100 000 entries in the same run.
// Usage: bench_stats_window DATA_DIR [RUNS]   (xvfb-run -a -s "-screen 0 1600x1000x24"; offscreen works)

#include "AntwortlogErzeugen.h"
#include "PaintedProbe.h"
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
#include <QWindow>
#include <cstdio>
#include <cstdlib>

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

bool exponiert(QWidget *w)
{
    return w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed();
}

// F12 until the window is exposed and both charts are painted and nothing more waits to be drawn.
// Prints: handler ms (window built on first use, log read, figures, charts filled), exposed ms,
// painted ms.
bool oeffnen(Diagrammzaehler &z)
{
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
        if (offen < 0 && exponiert(f))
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
    std::printf("%f %f %f ", handler, offen, gemalt);
    return offen >= 0 && z.landGemalt > 0 && z.wocheGemalt > 0;
}

// One run of the game on the prepared folder: F12 twice (the second after closing the window), then
// the log read and the window's filling on their own. One line of seven figures, ms.
int einmal(const QString &ordner)
{
    QDir::setCurrent(ordner);
    Nebenfenster::modalHook = [](Nebenfenster *f) {
        f->reject();
        return 0;
    };
    richteAnwendungEin();
    if (!erzeugeFenster())
        return 1;
    Form1->Sound1->setChecked(false);
    Form1->show();
    QElapsedTimer warten;
    warten.start();
    while (!exponiert(Form1) && warten.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();

    Diagrammzaehler z;
    qApp->installEventFilter(&z);
    if (!oeffnen(z))
        return 1;
    TForm9 *f = Form1->statistikfenster();
    const QString zusammenfassung = f->Zusammenfassung->text();
    f->hide();
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    if (!oeffnen(z))
        return 1;
    QList<statistik::Antwort> antworten;
    const double lesen = ms([&] { antworten = Form1->leseStatistik().antworten; });
    const double fuellen = ms([&] { f->zeigeAntworten(std::move(antworten)); });
    std::printf("%f %f %s\n", lesen, fuellen, qPrintable(zusammenfassung.section(QLatin1Char(' '), 0, 0)));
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
    QTemporaryDir dir, hsDir;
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
    const QString hsDatei = hsDir.filePath(QStringLiteral("euro.hgs"));
    bench::highscoreDatei(hsDatei, 100000);

    bench::Werte handler, offen, gemalt, handler2, gemalt2, lesen, fuellen, hs;
    for (int lauf = 0; lauf < runs; ++lauf) {
        QProcess kind;
        kind.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        kind.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--einmal"), dir.path()});
        if (!kind.waitForFinished(120000)) {
            std::fprintf(stderr, "run %d did not end\n", lauf);
            return 1;
        }
        const QByteArray ausgabe = kind.readAllStandardOutput().trimmed();
        const QList<QByteArray> w = ausgabe.split(' ');
        // The window counts the answered lines; the log leaves every 13th one unanswered.
        if (w.size() != 9 || w[8].toInt() != 1000000 - (1000000 + 12) / 13) {
            std::fprintf(stderr, "run %d failed (exit %d): %s\n", lauf, kind.exitCode(), ausgabe.constData());
            return 1;
        }
        handler << w[0].toDouble();
        offen << w[1].toDouble();
        gemalt << w[2].toDouble();
        handler2 << w[3].toDouble();
        gemalt2 << w[5].toDouble();
        lesen << w[6].toDouble();
        fuellen << w[7].toDouble();
    }
    const auto text = [](int n) { return QStringLiteral("T%1").arg(n); };
    for (int i = 0; i < 9; ++i)
        hs << ms([&] { (void)highscore::HSeinlesen(hsDatei, text); });

    const auto zeige = [](const char *was, const bench::Werte &w) {
        std::printf("%-56s min %8.1f  median %8.1f  max %8.1f ms\n", was, w.min(), w.median(), w.max());
    };
    std::printf("statistics window on an answer log of 1 000 000 lines, first open in a fresh process "
                "(%d runs):\n",
                runs);
    zeige("  F12 until shown and painted with its charts", gemalt);
    zeige("    of which the command (build, read, figures, charts)", handler);
    zeige("    until the window is exposed", offen);
    std::printf("the same process afterwards:\n");
    zeige("  F12 again, after closing it, until painted", gemalt2);
    zeige("    of which the command", handler2);
    zeige("  reading the log alone", lesen);
    zeige("  filling the window from the answers read", fuellen);
    zeige("highscore file, 100 000 entries: read", hs);
    std::printf("ratio of the first open to the highscore read: %.2f (median; goal: under 500 ms)\n",
                gemalt.median() / hs.median());
    return 0;
}
