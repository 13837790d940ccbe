// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Cost of the animations in the main window at its default (maximised) size:
// - one Timer2 tick (glide and reveal apart) and one Timer3 tick (all 14 coin-button overlays),
//   each with the repaint it causes, in CPU time of the game's thread, as a share of the 20 ms
//   between two ticks (Timer3's goal: a median of at most 0.1);
// - how many paint events the styled controls (buttons, group boxes) got during those ticks
//   (goal: none; a coin whose edge is not round leaves its button to be repainted);
// - the process CPU time of a whole 10-coin game with "Animation" on and off, the timers running
//   for real.
// A warm path: the ticks of a game running in one process, as the player sees them after the first.
// Usage: bench_animation DATA_DIR [RUNS] [--gemalt] [--bilder FOLDER] [--nur zeile|knoepfe|spiel]
//   (under xvfb-run or offscreen)
//   --gemalt: which controls the ticks repaint; --bilder: save the frames of one glide and reveal
//   (the same coins every run); --nur: only the Timer2 ticks, the Timer3 ticks or the whole games,
//   e.g. to profile one of them.

#include "core/DataFiles.h"
#include "core/InstallCheck.h"
#include "core/PictureControl.h"
#include "core/Pictures.h"
#include "core/Seams.h"
#include "core/Settings.h"
#include "localisation/MessageDialog.h"
#include "shell/Forms.h"
#include "shell/Startup.h"
#include "shell/TForm1.h"
#include "windows/Nebenfenster.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QGroupBox>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>

#include "BenchSupport.h"

using bench::Werte;

namespace {

// CPU time of this thread: the machine may be busy with other work, which wall time would count.
double threadMs()
{
    timespec t{};
    clock_gettime(qEnvironmentVariableIsSet("TJ_WALL") ? CLOCK_MONOTONIC : CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

template <typename F> double ms(F &&f)
{
    const double start = threadMs();
    f();
    return threadMs() - start;
}

double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

int dekodiertInTicks = 0;

// Which controls a tick repaints: the styled ones always, all by name with --gemalt.
struct Malzaehler : QObject
{
    QMap<QString, int> anzahl;
    bool namen = false;
    int *gestylt = nullptr; // the count of the phase that ticks now, while it ticks
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (!gestylt || e->type() != QEvent::Paint)
            return false;
        if (qobject_cast<QAbstractButton *>(o) || qobject_cast<QGroupBox *>(o))
            ++*gestylt;
        if (namen)
            ++anzahl[o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className())
                                               : o->objectName()];
        return false;
    }
} *zaehler = nullptr;
Werte nurHandler; // the tick handler alone, without the repaint

// One tick by hand and the painting it asks for, without letting a real tick in between.
double tick(void (TForm1::*handler)(), QTimer *timer, int &gestylt)
{
    const int vorher = Bilddienst::instanz().dekodiert();
    struct Ende
    {
        int vorher;
        ~Ende() { dekodiertInTicks += Bilddienst::instanz().dekodiert() - vorher; }
    } ende{vorher};
    return ms([&] {
        nurHandler << ms([&] { (Form1->*handler)(); });
        const bool weiter = timer->isActive();
        timer->stop();
        zaehler->gestylt = &gestylt;
        QApplication::processEvents();
        zaehler->gestylt = nullptr;
        if (weiter)
            timer->start();
    });
}

// The result dialog at a game's end answers itself.
struct Stumm : Meldungsanzeige
{
    int anzeigen(const QString &, Meldungsart, Knoepfe) override { return ergebnis::OK; }
};

// Lets the window draw what a handler changed, as the event loop does before the first tick.
void zeichne()
{
    Form1->spieluhr->stop();
    Form1->gleitTimer->stop();
    Form1->aufdeckTimer->stop();
    QApplication::processEvents();
    if (Form1->zeilenanimation().laeuft())
        Form1->gleitTimer->start();
    if (Form1->knopfanimation().laeuft())
        Form1->aufdeckTimer->start();
}

void antworteRichtig()
{
    Form1->ImageFlaggenClick(int(Form1->spiel.Laendernamen.indexOf(Form1->spiel.Loesung)));
}

void zeile(const char *name, const Werte &w)
{
    std::printf("  %-34s %7.3f %7.3f %7.3f ms   ratio to 20 ms: %.4f %.4f %.4f  (%d ticks)\n", name, w.min(),
                w.median(), w.max(), w.min() / 20, w.median() / 20, w.max() / 20, int(w.v.size()));
}

// Plays a 10-coin game with the timers running; returns the process CPU time in ms.
double ganzesSpiel()
{
    Form1->spiel.Muenzanzahl = 10;
    const double start = cpuMs();
    Form1->NeuesSpiel1Click();
    for (int i = 0; i < 10 && Form1->Spiellaeuft; ++i) {
        // As a quick player would: answer once the new coin is uncovered.
        QEventLoop schleife;
        QTimer warte;
        QObject::connect(&warte, &QTimer::timeout, &schleife, [&] {
            if (!Form1->gleitTimer->isActive())
                schleife.quit();
        });
        warte.start(5);
        schleife.exec();
        antworteRichtig();
    }
    QApplication::processEvents();
    return cpuMs() - start;
}

// Frames of one glide and reveal of the row and of one reveal on the coin buttons, as PNG files.
void bilderZeichnen(const QString &ordner)
{
    QDir().mkpath(ordner);
    // The same coins on every run, so frames of two builds can be compared pixel by pixel.
    seams::zufall().seed(1);
    int n = 0;
    // On a real display what the screen shows, as painted and flushed; else the widget drawn anew.
    const bool bildschirm = QGuiApplication::platformName() == QLatin1String("xcb");
    const auto speichere = [&](QWidget *w, const QString &name) {
        QApplication::processEvents();
        const QPoint o = w->mapTo(w->window(), QPoint());
        const QPixmap bild =
            bildschirm ? w->screen()->grabWindow(w->window()->winId(), o.x(), o.y(), w->width(), w->height())
                       : w->grab();
        bild.save(QStringLiteral("%1/%2_%3.png").arg(ordner, name).arg(n++, 2, 10, QLatin1Char('0')));
    };
    Form1->NeuesSpiel1Click();
    antworteRichtig();
    antworteRichtig();
    zeichne();
    Form1->gleitTimer->stop();
    speichere(Form1->muenzreihe, QStringLiteral("zeile"));
    while (Form1->zeilenanimation().laeuft()) {
        Form1->Timer2Timer();
        Form1->gleitTimer->stop();
        speichere(Form1->muenzreihe, QStringLiteral("zeile"));
    }
    Form1->Spielabbrechen1Click();
    Form1->Zeitspiel1->trigger();
    Form1->NeuesSpiel1Click();
    Form1->ImageMuenzenClick(Form1->spiel.Richtigerknopf);
    zeichne();
    n = 0;
    Form1->aufdeckTimer->stop();
    speichere(Form1, QStringLiteral("knoepfe"));
    while (Form1->knopfanimation().laeuft()) {
        Form1->Timer3Timer();
        Form1->aufdeckTimer->stop();
        speichere(Form1, QStringLiteral("knoepfe"));
    }
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: bench_animation DATA_DIR [RUNS]\n");
        return 2;
    }
    const int runs =
        args.size() > 2 && !args[2].startsWith(QLatin1Char('-')) ? std::max(3, args[2].toInt()) : 10;
    const int nurArg = int(args.indexOf(QStringLiteral("--nur")));
    const auto teil = [&](const QString &name) { return nurArg < 0 || args.value(nurArg + 1) == name; };
    QTemporaryDir dir;
    bench::spielordnerAnlegen(args[1], dir);
    Stumm stumm;
    setzeMeldungsanzeige(&stumm);
    richteAnwendungEin();
    if (!erzeugeFenster())
        return 1;
    Form1->Sound1->setChecked(false);
    Form1->GClick(6);
    Form1->Zeitspiel1->setEnabled(true);
    QApplication::processEvents();
    std::printf("warm path: ticks of a running game, one process\n");
    std::printf("window %dx%d, device pixel ratio %.1f, coin %dx%d, coin-button overlay %dx%d, speed 6\n",
                Form1->width(), Form1->height(), Form1->devicePixelRatioF(), Form1->Blendenbild->width(),
                Form1->Blendenbild->height(), Form1->Muenzbuttonimages[14]->width(),
                Form1->Muenzbuttonimages[14]->height());

    const int bilderArg = int(args.indexOf(QStringLiteral("--bilder")));
    if (bilderArg > 0 && bilderArg + 1 < args.size()) {
        bilderZeichnen(args[bilderArg + 1]);
        Nebenfenster::modalHook = nullptr;
        zerstoereFenster();
        setzeMeldungsanzeige(nullptr);
        return 0;
    }
    Malzaehler z;
    z.namen = args.contains(QStringLiteral("--gemalt"));
    zaehler = &z;
    app.installEventFilter(&z);
    Werte gleiten, enthuellen, knoepfe;
    int gestyltGleiten = 0, gestyltEnthuellen = 0, gestyltKnoepfe = 0;
    Form1->NeuesSpiel1Click();
    zeichne();
    for (int r = 0; r < (teil(QStringLiteral("zeile")) ? runs : 0); ++r) {
        while (Form1->zeilenanimation().laeuft()) {
            const bool gleitet = Form1->zeilenanimation().zaehler() < 0;
            const double t =
                tick(&TForm1::Timer2Timer, Form1->gleitTimer, gleitet ? gestyltGleiten : gestyltEnthuellen);
            (gleitet ? gleiten : enthuellen) << t;
        }
        antworteRichtig();
        if (!Form1->Spiellaeuft)
            Form1->NeuesSpiel1Click();
        zeichne();
    }
    Form1->Spielabbrechen1Click();
    Form1->Zeitspiel1->trigger();
    Form1->NeuesSpiel1Click();
    zeichne();
    for (int r = 0; r < (teil(QStringLiteral("knoepfe")) ? runs : 0); ++r) {
        while (Form1->knopfanimation().laeuft())
            knoepfe << tick(&TForm1::Timer3Timer, Form1->aufdeckTimer, gestyltKnoepfe);
        Form1->ImageMuenzenClick(Form1->spiel.Richtigerknopf);
        zeichne();
    }
    Form1->Spielabbrechen1Click();
    Form1->klein->trigger();

    std::printf("one tick with its repaint              min  median     max\n");
    zeile("Timer2, glide", gleiten);
    zeile("Timer2, reveal", enthuellen);
    zeile("Timer3, reveal on all 14 buttons", knoepfe);
    std::printf("  paint events of styled controls (buttons, group boxes) during the ticks: glide %d,\n"
                "    row reveal %d (its first tick shows the new coin), coin-button reveal %d\n",
                gestyltGleiten, gestyltEnthuellen, gestyltKnoepfe);
    for (auto it = z.anzahl.cbegin(); it != z.anzahl.cend(); ++it)
        std::printf("    painted %-28s %d\n", qPrintable(it.key()), it.value());
    app.removeEventFilter(&z);
    zaehler = nullptr;
    zeile("of all: the handlers alone", nurHandler);
    std::printf("  pictures decoded during the ticks: %d\n", dekodiertInTicks);

    Werte an, aus;
    for (int r = 0; r < (teil(QStringLiteral("spiel")) ? std::max(3, runs / 2) : 0); ++r) {
        an << ganzesSpiel();
        Form1->Animation1Click();
        aus << ganzesSpiel();
        Form1->Animation1Click();
    }
    std::printf("\nCPU time of a 10-coin game (answer as soon as the coin is uncovered)\n");
    std::printf("  animation on:  min %7.1f  median %7.1f  max %7.1f ms\n", an.min(), an.median(), an.max());
    std::printf("  animation off: min %7.1f  median %7.1f  max %7.1f ms\n", aus.min(), aus.median(),
                aus.max());
    Nebenfenster::modalHook = nullptr;
    zerstoereFenster();
    setzeMeldungsanzeige(nullptr);
    return 0;
}
