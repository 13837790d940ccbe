// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Speed of the main window's hot paths, in one process on the default data folder:
// - an answer until the next coin's pictures are on screen, with the picture cache warm and cold,
//   against one full repaint of the main window;
// - opening the highscore window (F4, painted) on tables of 1 000 to 100 000 entries with distinct
//   names, against reading the file.
// Usage: bench_gui DATA_DIR [RUNS] [--nur-antwort | --gemalt | --nur-highscore]
//   (QT_QPA_PLATFORM=offscreen works)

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

} // namespace

int main(int argc, char **argv)
{
    tonOhneGeraet();
    QApplication app(argc, argv);
    StilleMeldungen stumm;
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
        std::printf("answer until the next coin is drawn (median)\n");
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
    // Rounds alternate reading and opening, so both see the same machine load; the ratio is of the
    // medians, with min/max of each beside it.
    const int runden = 7;
    std::printf("highscore window on large tables (%d rounds; median, min-max in ms)\n", runden);
    std::printf("  %8s %22s %22s %22s %7s\n", "entries", "read file", "build window", "F4 painted", "ratio");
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
        bench::Werte lesen, bauen, oeffnen;
        for (int i = 0; i < runden; ++i) {
            lesen << ms([&] { (void)highscore::HSeinlesen(datei, text); });
            // Built once at start-up (reading the file), opened with F4 as often as the player likes.
            bauen << ms([] {
                delete Form4;
                Form4 = erzeugeHighscorefenster();
            });
            // F4 until the window stands painted with its table, not only filled.
            Nebenfenster::modalHook = [](Nebenfenster *f) {
                f->show();
                f->repaint();
                QApplication::processEvents();
                f->hide();
                return 0;
            };
            oeffnen << ms([] { Form1->Highscore1Click(); });
        }
        std::printf("  %8d %22s %22s %22s %7.2f\n", n, qPrintable(spalte(lesen)), qPrintable(spalte(bauen)),
                    qPrintable(spalte(oeffnen)), oeffnen.median() / lesen.median());
    }
    Nebenfenster::modalHook = nullptr;
    zerstoereFenster();
    return 0;
}
