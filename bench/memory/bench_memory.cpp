// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Speed of the memory board on the default data folder: dealing an 8 x 5 board until every card is on
// screen, with a cold picture cache, against one full repaint of the main window; what turning a card
// repaints; how often a game decodes its pictures.
// A warm path: every deal runs in one process whose windows are up (only the picture cache is emptied).
// Usage: bench_memory DATA_DIR [RUNS]   (QT_QPA_PLATFORM=offscreen works)

#include "core/DataFiles.h"
#include "core/InstallCheck.h"
#include "core/Pictures.h"
#include "core/Settings.h"
#include "memory/rules/MemoryRules.h"
#include "shell/Forms.h"
#include "shell/Startup.h"
#include "shell/TForm1.h"
#include "windows/Nebenfenster.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QPaintEvent>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

#include "BenchSupport.h"
#include "StilleMeldungen.h"

using bench::Werte;
using bench::ms;

namespace {

// Which controls get painted, by name.
struct Malzaehler : QObject
{
    QHash<QString, int> anzahl;
    QHash<QString, QRect> flaeche; // what of the control was painted, in its own coordinates
    bool aktiv = false;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (aktiv && e->type() == QEvent::Paint) {
            const QString name = o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className())
                                                           : o->objectName();
            ++anzahl[name];
            flaeche[name] |= static_cast<QPaintEvent *>(e)->rect();
        }
        return false;
    }
};

void zeigen()
{
    QApplication::processEvents();
}

} // namespace

int main(int argc, char **argv)
{
    tonOhneGeraet();
    QApplication app(argc, argv);
    StilleMeldungen stumm;
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: bench_memory DATA_DIR [RUNS]\n");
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
    Form1->Memory1->trigger();
    Form1->groessenwahl->setCurrentIndex(5);
    zeigen();

    Werte austeilen, neuZeichnen, nurRegel;
    QList<int> dekodiert;
    for (int r = 0; r < runs; ++r) {
        Form1->Spielabbrechen1Click();
        zeigen();
        neuZeichnen.v << ms([] { (void)Form1->grab(); });
        Bilddienst::instanz().leeren();
        austeilen.v << ms([&] {
            nurRegel.v << ms([] { Form1->NeuesSpiel1Click(); });
            zeigen();
        });
        dekodiert << Bilddienst::instanz().dekodiert();
    }
    std::printf("warm path: one process, its windows up; window %dx%d, device pixel ratio %.1f\n", Form1->width(),
                Form1->height(), Form1->devicePixelRatioF());
    std::printf("8 x 5 board, %d runs, cold picture cache (min / median / max)\n", runs);
    std::printf("  deal until painted: %7.2f / %7.2f / %7.2f ms\n", austeilen.min(), austeilen.median(),
                austeilen.max());
    std::printf("    of which the handler: %7.2f / %7.2f / %7.2f ms\n", nurRegel.min(), nurRegel.median(),
                nurRegel.max());
    std::printf("  full repaint (grab):  %7.2f / %7.2f / %7.2f ms\n", neuZeichnen.min(), neuZeichnen.median(),
                neuZeichnen.max());
    std::printf("  ratio deal / repaint (medians): %.2f\n", austeilen.median() / neuZeichnen.median());
    std::printf("  pictures decoded by a deal: %d\n", *std::max_element(dekodiert.begin(), dekodiert.end()));

    // A whole game: every face decoded once, whatever the number of turns.
    Malzaehler z;
    app.installEventFilter(&z);
    Bilddienst::instanz().leeren();
    Form1->NeuesSpiel1Click();
    zeigen();
    z.aktiv = true;
    Form1->ImageMemoryClick(0);
    zeigen();
    z.aktiv = false;
    std::printf("  turning one card paints:");
    for (auto it = z.anzahl.cbegin(); it != z.anzahl.cend(); ++it) {
        const QRect r = z.flaeche.value(it.key());
        std::printf(" %s (%d x, %dx%d at %d,%d)", qPrintable(it.key()), it.value(), r.width(), r.height(),
                    r.x(), r.y());
    }
    std::printf("\n  card 0 in GroupBox6: %dx%d at %d,%d\n", Form1->Memorybuttons[0]->width(),
                Form1->Memorybuttons[0]->height(), Form1->Memorybuttons[0]->x(),
                Form1->Memorybuttons[0]->y());
    Werte umdrehen;
    for (int i = 0; i < Form1->Memorybuttons.size(); ++i) {
        if (!Form1->Memorybuttons[i]->isEnabled())
            continue;
        umdrehen.v << ms([i] {
            Form1->ImageMemoryClick(i);
            zeigen();
        });
        Form1->ImageMemoryClick(Form1->spiel.Memorypartner[i]);
        zeigen();
    }
    std::printf("  turn a card until painted: %.2f / %.2f / %.2f ms\n", umdrehen.min(), umdrehen.median(),
                umdrehen.max());
    std::printf(
        "  pictures decoded by a whole game: %d (cover + %d distinct faces)\n",
        Bilddienst::instanz().dekodiert(),
        int(QSet<QString>(Form1->spiel.Memorykarten.begin(), Form1->spiel.Memorykarten.end()).size()));
    Nebenfenster::modalHook = nullptr;
    zerstoereFenster();
    return 0;
}
