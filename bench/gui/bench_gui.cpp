// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Speed of the main window's hot paths on the default data folder:
// - warm path, in one process: an answer until the next coin's pictures are on screen, with the
//   picture cache warm and cold, against one full repaint of the main window;
// - the highscore window as the player meets it: the game started in a fresh process (a child of
//   this one) on a highscore file of 1 000 to 100 000 entries with distinct names, its main window
//   up, then F4 until the window stands painted on the X server (the start-up probe's way); against
//   reading the same file, in interleaved rounds. Goal at 100 000 entries: at most 1.2 x the read.
// Usage: bench_gui DATA_DIR [RUNS] [--nur-antwort | --gemalt | --nur-highscore]
//   (on an X server: xvfb-run -a -s "-screen 0 1600x1000x24"; the answers alone also run offscreen)

#include "PaintedProbe.h"
#include "SpielStart.h"
#include "StilleMeldungen.h"
#include "core/DataFiles.h"
#include "core/InstallCheck.h"
#include "core/Pictures.h"
#include "core/Settings.h"
#include "highscore/TForm4.h"
#include "highscore/rules/HighscoreFile.h"
#include "shell/Forms.h"
#include "shell/Startup.h"
#include "shell/TForm1.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QWindow>
#include <algorithm>
#include <cstdio>

#include "BenchSupport.h"

using bench::ms;

namespace {

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v[v.size() / 2];
}

QList<double> nurRegel;

// Which controls an answer repaints, for finding work that need not be done.
struct Malzaehler : QObject
{
    QHash<QString, int> anzahl;
    bool aktiv = false;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (aktiv && e->type() == QEvent::Paint)
            ++anzahl[o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className())
                                               : o->objectName()];
        return false;
    }
};
Malzaehler *zaehler = nullptr;

// Answers the current coin right and lets the window draw what changed, as the event loop would.
double antworte()
{
    QApplication::processEvents();
    return ms([] {
        nurRegel << ms(
            [] { Form1->ImageFlaggenClick(int(Form1->spiel.Laendernamen.indexOf(Form1->spiel.Loesung))); });
        if (zaehler)
            zaehler->aktiv = true;
        QApplication::processEvents();
        if (zaehler)
            zaehler->aktiv = false;
    });
}

// The game started on the folder as in bench_stats_window, its main window exposed and settled; then F4
// through the menu command. The probe reports and ends the process once the window is painted.
int f4Kalt(const QString &ordner)
{
    if (!bench::spielStarten(ordner))
        return 1;
    QElapsedTimer warten;
    warten.start();
    while (warten.elapsed() < 10000 && !bench::exponiert(Form1))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // What start-up leaves for the event loop is done before a player's first key.
    while (warten.elapsed() < 1500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    Nebenfenster::modalHook = nullptr;
    PaintedProbe probe([] { return static_cast<QWidget *>(Form4); });
    qApp->installEventFilter(&probe);
    probe.ab();
    Form1->Highscore1->trigger();
    std::fprintf(stderr, "the highscore window closed unpainted\n");
    return 1;
}

// ms from F4 to painted, from a fresh process on the folder; negative if it failed.
double f4KaltMessen(const QString &ordner)
{
    QProcess kind;
    kind.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    kind.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--f4"), ordner});
    if (!kind.waitForFinished(120000)) {
        kind.kill();
        kind.waitForFinished();
        return -1;
    }
    const QByteArray aus = kind.readAllStandardOutput();
    const qsizetype i = aus.indexOf("painted ");
    if (i < 0)
        return -1;
    return aus.mid(i).trimmed().split(' ').value(3).toDouble();
}

} // namespace

int main(int argc, char **argv)
{
    tonOhneGeraet();
    QApplication app(argc, argv);
    StilleMeldungen stumm;
    if (argc == 3 && QByteArrayView(argv[1]) == "--f4")
        return f4Kalt(QString::fromLocal8Bit(argv[2]));
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: bench_gui DATA_DIR [RUNS]\n");
        return 2;
    }
    const int runs = args.size() > 2 ? std::max(5, args[2].toInt()) : 15;
    QTemporaryDir dir;
    bench::spielordnerAnlegen(args[1], dir);
    richteAnwendungEin();
    if (!erzeugeFenster())
        return 1;
    Form1->resize(1600, 1000);
    Form1->Sound1->setChecked(false);
    Form1->mittel->setEnabled(true);
    Form1->sehrgross->setEnabled(true);

    const QString modus = args.value(3);
    QList<double> warm, kalt, neuZeichnen;
    for (int r = 0; r < runs && modus != QLatin1String("--nur-highscore"); ++r) {
        Form1->spiel.Muenzanzahl = 10;
        Form1->NeuesSpiel1Click();
        // Warm: the coin before was shown already once in this game's first round.
        Bilddienst::instanz().leeren();
        kalt << antworte();
        neuZeichnen << ms([] { (void)Form1->grab(); });
        Form1->Spielabbrechen1Click();
        Form1->NeuesSpiel1Click();
        for (int i = 0; i < 3; ++i)
            warm << antworte();
        Form1->Spielabbrechen1Click();
        Bilddienst::instanz().leeren();
    }
    const double w = median(warm), k = median(kalt), g = median(neuZeichnen);
    if (modus != QLatin1String("--nur-highscore")) {
        std::printf("warm path, one process: answer until the next coin is drawn (median)\n");
        std::printf("  warm cache: %7.2f ms\n  cold cache: %7.2f ms\n  full repaint (grab): %7.2f ms\n", w, k,
                    g);
        std::printf("  of which the handler alone: %7.2f ms\n", median(nurRegel));
        std::printf("  ratio answer / repaint: warm %.2f, cold %.2f\n\n", w / g, k / g);
    }

    if (modus == QLatin1String("--nur-antwort"))
        return 0;
    if (modus == QLatin1String("--gemalt")) {
        Malzaehler z;
        zaehler = &z;
        app.installEventFilter(&z);
        Form1->NeuesSpiel1Click();
        antworte();
        antworte();
        for (auto it = z.anzahl.cbegin(); it != z.anzahl.cend(); ++it)
            std::printf("  painted %-28s %d\n", qPrintable(it.key()), it.value());
        return 0;
    }
    // The game's windows of this process are not needed for the children.
    Nebenfenster::modalHook = nullptr;
    zerstoereFenster();
    // Rounds alternate reading and opening, so both see the same machine load; the ratio is of the
    // medians, with min/max of each beside it.
    const int runden = 7;
    std::printf("highscore window, F4 in a fresh game process until painted (%d rounds; median, min-max in ms)\n",
                runden);
    std::printf("  %8s %22s %22s %7s %6s\n", "entries", "read file", "F4 cold, painted", "ratio", "goal");
    const auto text = [](int n) { return QStringLiteral("T%1").arg(n); };
    const auto spalte = [](const bench::Werte &w) {
        return QStringLiteral("%1 (%2-%3)")
            .arg(w.median(), 0, 'f', 1)
            .arg(w.min(), 0, 'f', 1)
            .arg(w.max(), 0, 'f', 1);
    };
    for (int n : {1000, 10000, 100000}) {
        const QString datei = dir.filePath(QStringLiteral("euro.hgs"));
        bench::highscoreDatei(datei, n);
        bench::Werte lesen, oeffnen;
        for (int i = 0; i < runden; ++i) {
            lesen << ms([&] { (void)highscore::HSeinlesen(datei, text); });
            const double f4 = f4KaltMessen(dir.path());
            if (f4 < 0) {
                std::fprintf(stderr, "F4 on %d entries: the window was not painted\n", n);
                return 1;
            }
            oeffnen << f4;
        }
        std::printf("  %8d %22s %22s %7.2f %6s\n", n, qPrintable(spalte(lesen)), qPrintable(spalte(oeffnen)),
                    oeffnen.median() / lesen.median(), n == 100000 ? "1.20" : "");
    }
    return 0;
}
