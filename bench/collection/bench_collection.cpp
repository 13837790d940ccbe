// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Speed of the collection window, in one process on a copy of the default data folder:
// - a tab change to a country of 150 coins until its pictures are drawn, with the picture cache
//   warm, against one full repaint of the main window;
// - opening the window (F6) on the first country with the cache cold, against the same repaint;
// - a tab change to and from a country of 10 000 coins (goal: at most 0.5 s each).
// A warm path: all of it in one process whose windows are up.
// Usage: bench_collection DATA_DIR [RUNS]   (QT_QPA_PLATFORM=offscreen works)

#include "catalog/CoinCatalog.h"
#include "collection/TForm6.h"
#include "core/DataFiles.h"
#include "core/InstallCheck.h"
#include "core/Pictures.h"
#include "core/Settings.h"
#include "shell/Forms.h"
#include "shell/Startup.h"
#include "shell/TForm1.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include "collection/Reiterleiste.h"
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "BenchSupport.h"
#include "StilleMeldungen.h"

using bench::Werte;
using bench::ms;

namespace {

// Fills a country up to `bis` coins with copies of its own pictures under new names, spread over the
// twelve kinds, so every group has several rows. The copies are hard links: 10 000 coins cost no disk.
QString grossesLand(const QString &ordner, const QString &land, int bis)
{
    QDir d(ordner + QStringLiteral("/Muenzen/") + land);
    QStringList vorlagen;
    for (const QString &n : d.entryList({QStringLiteral("*.emf")}, QDir::Files, QDir::Name)) {
        if (katalog::muenzartVonDatei(n, land))
            vorlagen << n;
    }
    int anzahl = int(vorlagen.size());
    for (int i = 0; anzahl < bis; ++i, ++anzahl) {
        const Muenzart &art = Muenzarten_Tabelle[std::size_t(i % Muenzartanzahl)];
        const QString neu = QString::fromLatin1(art.praefix.data(), qsizetype(art.praefix.size())) +
                            QStringLiteral("_gen%1.emf").arg(i, 5, 10, QLatin1Char('0'));
        const QString vorlage = d.filePath(vorlagen[i % vorlagen.size()]);
        std::error_code fehler;
        std::filesystem::create_hard_link(QFile::encodeName(vorlage).constData(),
                                          QFile::encodeName(d.filePath(neu)).constData(), fehler);
        if (fehler)
            QFile::copy(vorlage, d.filePath(neu));
    }
    return land;
}

double zeichnen()
{
    return ms([] { QApplication::processEvents(); });
}

} // namespace

int main(int argc, char **argv)
{
    tonOhneGeraet();
    QApplication app(argc, argv);
    StilleMeldungen stumm;
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: bench_collection DATA_DIR [RUNS]\n");
        return 2;
    }
    const int runs = args.size() > 2 ? std::max(5, args[2].toInt()) : 15;
    QTemporaryDir dir;
    bench::spielordnerAnlegen(args[1], dir);
    const QString land = grossesLand(dir.path(), QStringLiteral("Deutschland"), 150);
    const QString riesig = grossesLand(dir.path(), QStringLiteral("Malta"), 10000);
    richteAnwendungEin();
    if (!erzeugeFenster())
        return 1;
    Form1->resize(1600, 1000);
    Form1->show();
    QApplication::processEvents();
    const int gross = int(Form1->spiel.Laendernamen.indexOf(land));
    const int riesenreiter = int(Form1->spiel.Laendernamen.indexOf(riesig));
    const int anderes = gross == 0 ? 1 : 0;

    Werte neuZeichnen, wechsel, oeffnen, erstesMal;
    for (int r = 0; r < runs; ++r) {
        neuZeichnen.v << ms([] { (void)Form1->grab(); });

        // Cold: nothing rendered yet, the window opens on the first country.
        Bilddienst::instanz().leeren();
        oeffnen.v << ms([] {
            Form1->Muenzenueberblick1Click();
            QApplication::processEvents();
        });
        Form6->TabControl1->setCurrentIndex(anderes);
        zeichnen();
        // The first visit renders the big country's pictures; later visits find them in the cache.
        Bilddienst::instanz().leeren();
        erstesMal.v << ms([&] {
            Form6->TabControl1->setCurrentIndex(gross);
            QApplication::processEvents();
        });
        for (int i = 0; i < 3; ++i) {
            Form6->TabControl1->setCurrentIndex(anderes);
            zeichnen();
            wechsel.v << ms([&] {
                Form6->TabControl1->setCurrentIndex(gross);
                QApplication::processEvents();
            });
        }
        if (r == 0)
            std::printf("coins on the big tab: %d\n", Form6->angezeigteMuenzen());
        Form6->close();
        QApplication::processEvents();
    }

    // The country of 10 000 coins last: once its controls exist, every other tab hides them.
    Werte riesigKalt, riesigHin, riesigZurueck;
    Form1->Muenzenueberblick1Click();
    QApplication::processEvents();
    Bilddienst::instanz().leeren();
    riesigKalt.v << ms([&] {
        Form6->TabControl1->setCurrentIndex(riesenreiter);
        QApplication::processEvents();
    });
    std::printf("coins on the largest tab: %d\n", Form6->angezeigteMuenzen());
    for (int r = 0; r < std::max(3, runs / 5); ++r) {
        riesigZurueck.v << ms([&] {
            Form6->TabControl1->setCurrentIndex(anderes);
            QApplication::processEvents();
        });
        riesigHin.v << ms([&] {
            Form6->TabControl1->setCurrentIndex(riesenreiter);
            QApplication::processEvents();
        });
    }
    Form6->close();
    QApplication::processEvents();

    const double g = neuZeichnen.median();
    auto zeile = [g](const char *was, const Werte &w) {
        std::printf("  %-34s min %7.2f  median %7.2f  max %7.2f ms   ratio %5.2f\n", was, w.min(), w.median(), w.max(),
                    w.median() / g);
    };
    std::printf("warm path: one process, its windows up\n");
    std::printf("collection window, %d runs (ratios to the median full repaint of the main window)\n", runs);
    zeile("full repaint of the main window", neuZeichnen);
    zeile("tab change to 150 coins, warm", wechsel);
    zeile("tab change to 150 coins, cold", erstesMal);
    zeile("opening (F6), cold", oeffnen);
    zeile("tab change to 10 000 coins, cold", riesigKalt);
    zeile("tab change to 10 000 coins, warm", riesigHin);
    zeile("tab change from 10 000 coins", riesigZurueck);
    Nebenfenster::modalHook = nullptr;
    zerstoereFenster();
    return 0;
}
