// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// What the main window repaints while a player plays, as the X server sees it: a 100-coin count game
// at 1600 x 1000, answered by mouse clicks on the country buttons in one game and by typed country
// codes in the next, every fifth answer wrong first. Per answer and per tick of the game clock it
// records the area the X server was told to repaint (DAMAGE on the main window), which controls Qt
// painted, and how many controls were moved or resized; per game the memory it left behind.
// A warm path: the games run one after the other in one process.
// Usage: bench_repaint DATA_DIR [GAMES] [--muenzen 10|25|50] [--zeitspiel] [--animation] [--echtzeit]
//                      [--gemalt]
//   (needs a real X server: xvfb-run -a -s "-screen 0 1600x1000x24")
//   --animation: leave the animations on (their ticks are then not told apart from the answer);
//   --echtzeit: the real clock and timers, 0.7 s between answers (the "ticks" then are all that
//   happened between two answers); --gemalt: list the controls painted, with their area.

#include "StilleMeldungen.h"
#include "core/PictureControl.h"
#include "core/Pictures.h"
#include "core/Seams.h"
#include "shell/Forms.h"
#include "shell/Startup.h"
#include "shell/TForm1.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QGroupBox>
#include <QMap>
#include <QPaintEvent>
#include <QPushButton>
#include <QRegion>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <malloc.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include "BenchSupport.h"

using bench::Werte;

namespace {

// The game clock by hand: a tick then always shows a new second.
struct Handuhr : seams::Uhr
{
    double tage = 46000.5;
    double jetzt() const override { return tage; }
};
Handuhr *uhr = nullptr;
bool gemaltZeigen = false;

// The X server's side: every rectangle it was asked to repaint in the main window.
class Schaden
{
public:
    explicit Schaden(xcb_window_t fenster)
    {
        m_c = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_c))
            return;
        const xcb_query_extension_reply_t *ext = xcb_get_extension_data(m_c, &xcb_damage_id);
        if (!ext || !ext->present)
            return;
        m_ereignis = ext->first_event + XCB_DAMAGE_NOTIFY;
        free(xcb_damage_query_version_reply(m_c, xcb_damage_query_version(m_c, 1, 1), nullptr));
        m_damage = xcb_generate_id(m_c);
        xcb_damage_create(m_c, m_damage, fenster, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        xcb_flush(m_c);
        m_ok = true;
    }
    ~Schaden()
    {
        if (m_c)
            xcb_disconnect(m_c);
    }
    bool ok() const { return m_ok; }
    // What was damaged since the last call. The game's own connection is synced first, so everything
    // it sent has reached the server; the round trip on ours then brings in every event for it.
    QRegion abholen()
    {
        QRegion r;
        if (!m_ok)
            return r;
        if (auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>())
            free(xcb_get_input_focus_reply(x11->connection(), xcb_get_input_focus(x11->connection()),
                                           nullptr));
        free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr));
        while (xcb_generic_event_t *e = xcb_poll_for_event(m_c)) {
            if ((e->response_type & 0x7f) == m_ereignis) {
                const auto *d = reinterpret_cast<xcb_damage_notify_event_t *>(e);
                r += QRect(d->area.x, d->area.y, d->area.width, d->area.height);
            }
            free(e);
        }
        return r;
    }

private:
    xcb_connection_t *m_c = nullptr;
    xcb_damage_damage_t m_damage = 0;
    uint8_t m_ereignis = 0;
    bool m_ok = false;
};

// Qt's side: the controls painted (with their area, in window coordinates) and the controls moved or
// resized, which is what a layout pass does.
struct Beobachter : QObject
{
    QMap<QString, int> gemalt;
    QMap<QString, qint64> pixel;
    QRegion flaeche;
    int bewegt = 0, layouts = 0;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (!o->isWidgetType())
            return false;
        auto *w = static_cast<QWidget *>(o);
        if (w->window() != Form1)
            return false;
        if (e->type() == QEvent::Paint) {
            const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                           : w->objectName();
            ++gemalt[name];
            for (const QRect &q : static_cast<QPaintEvent *>(e)->region())
                pixel[name] += qint64(q.width()) * q.height();
            flaeche += static_cast<QPaintEvent *>(e)->region().translated(w->mapTo(Form1, QPoint(0, 0)));
        } else if (e->type() == QEvent::Move || e->type() == QEvent::Resize) {
            ++bewegt;
        } else if (e->type() == QEvent::LayoutRequest) {
            ++layouts;
            ++gemalt[QStringLiteral("(layout request) ") +
                     (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                : w->objectName())];
        }
        return false;
    }
    void neu()
    {
        gemalt.clear();
        pixel.clear();
        flaeche = QRegion();
        bewegt = 0;
        layouts = 0;
    }
};

qint64 flaeche(const QRegion &r)
{
    qint64 a = 0;
    for (const QRect &q : r)
        a += qint64(q.width()) * q.height();
    return a;
}

double rssMiB()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &zeile : f.readAll().split('\n')) {
        if (zeile.startsWith("VmRSS:"))
            return zeile.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

// Lets the window draw what changed, as the event loop would between two of the player's actions.
// The game clock is held meanwhile: its ticks are measured on their own.
bool echtzeit = false;
void zeichnen()
{
    for (int i = 0; i < 3; ++i) {
        if (!echtzeit)
            Form1->spieluhr->stop();
        QApplication::processEvents();
        QTest::qWait(5);
    }
}

struct Messung
{
    QString name;
    Werte flaeche, qtFlaeche, bewegt, layouts;
    int ganz = 0, anzahl = 0;
    QMap<QString, int> gemalt;   // paint events per control, over all
    QMap<QString, qint64> pixel; // and the pixels they painted
};

void erfasse(Messung &m, Schaden &schaden, Beobachter &b, qint64 fenster)
{
    zeichnen();
    const qint64 x = flaeche(schaden.abholen());
    m.flaeche << double(x);
    m.qtFlaeche << double(flaeche(b.flaeche));
    m.bewegt << b.bewegt;
    m.layouts << b.layouts;
    ++m.anzahl;
    // A repaint of nine tenths of the window or more is the whole window for the player.
    if (x * 10 >= fenster * 9)
        ++m.ganz;
    for (auto it = b.gemalt.cbegin(); it != b.gemalt.cend(); ++it)
        m.gemalt[it.key()] += it.value();
    for (auto it = b.pixel.cbegin(); it != b.pixel.cend(); ++it)
        m.pixel[it.key()] += it.value();
    b.neu();
}

void ausgabe(const Messung &m, qint64 fenster)
{
    std::printf("%s: %d\n", qPrintable(m.name), m.anzahl);
    std::printf("  whole-window repaints (X server)   %d of %d\n", m.ganz, m.anzahl);
    const auto zeile = [&](const char *was, const Werte &w, bool prozent) {
        if (prozent)
            std::printf(
                "  %-34s min %9.0f  median %9.0f  max %9.0f px   (%.2f / %.2f / %.2f %% of the window)\n",
                was, w.min(), w.median(), w.max(), 100.0 * w.min() / double(fenster),
                100.0 * w.median() / double(fenster), 100.0 * w.max() / double(fenster));
        else
            std::printf("  %-34s min %9.0f  median %9.0f  max %9.0f\n", was, w.min(), w.median(), w.max());
    };
    zeile("area repainted (X server)", m.flaeche, true);
    zeile("area painted by Qt", m.qtFlaeche, true);
    zeile("controls moved or resized", m.bewegt, false);
    zeile("layout requests", m.layouts, false);
    if (gemaltZeigen) {
        std::printf("  controls painted (paint events over all)\n");
        for (auto it = m.gemalt.cbegin(); it != m.gemalt.cend(); ++it)
            std::printf("    %-30s %5d  %7.0f px each\n", qPrintable(it.key()), it.value(),
                        double(m.pixel.value(it.key())) / it.value());
    }
}

int loesungsindex()
{
    return int(Form1->spiel.Laendernamen.indexOf(Form1->spiel.Loesung));
}

int falscherIndex()
{
    const int richtig = loesungsindex();
    for (int i = 0; i < Form1->Laenderbuttons.size(); ++i) {
        if (i != richtig && Form1->Laenderbuttons[i]->isEnabled())
            return i;
    }
    return -1;
}

// One answer as the player gives it: a click on the country button, or its code typed.
void antworte(int index, bool tasten)
{
    if (index < 0 || index >= Form1->Laenderbuttons.size())
        return;
    if (tasten) {
        const QString code = Form1->spiel.Laenderkuerzel.value(index).toUpper();
        if (code.size() >= 2) {
            QWidget *ziel = QApplication::focusWidget() ? QApplication::focusWidget() : Form1;
            QTest::keyClick(ziel, Qt::Key(Qt::Key_A + (code[0].unicode() - 'A')));
            ziel = QApplication::focusWidget() ? QApplication::focusWidget() : Form1;
            QTest::keyClick(ziel, Qt::Key(Qt::Key_A + (code[1].unicode() - 'A')));
        }
    } else {
        QPushButton *knopf = Form1->Laenderbuttons[index];
        QTest::mouseClick(knopf, Qt::LeftButton, {}, knopf->rect().center());
    }
}

} // namespace

int main(int argc, char **argv)
{
    tonOhneGeraet();
    QApplication app(argc, argv);
    StilleMeldungen stumm;
    const QStringList args = app.arguments();
    if (args.size() < 2 || QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::fprintf(
            stderr,
            "usage: bench_repaint DATA_DIR [GAMES] [--muenzen N] [--zeitspiel] [--animation] [--echtzeit]\n"
            "  (on an X server)\n");
        return 2;
    }
    const int spiele = args.size() > 2 && args[2].toInt() >= 0 ? args[2].toInt() : 2;
    QTemporaryDir dir;
    bench::spielordnerAnlegen(args[1], dir);
    richteAnwendungEin();
    if (!erzeugeFenster())
        return 1;
    echtzeit = args.contains(QStringLiteral("--echtzeit"));
    auto handuhr = std::make_unique<Handuhr>();
    uhr = handuhr.get();
    if (!echtzeit)
        seams::setzeUhr(std::move(handuhr));
    Form1->Sound1->setChecked(false);
    if (Form1->Animation1->isChecked() && !args.contains(QStringLiteral("--animation")))
        Form1->Animation1Click();
    // --muenzen 10|25|50: a smaller count game than the default 100 coins.
    const int muenzArg = int(args.indexOf(QStringLiteral("--muenzen")));
    const int muenzen = muenzArg > 0 ? args.value(muenzArg + 1).toInt() : 100;
    // --zeitspiel: the time game instead, whose clock counts down in the time line.
    QAction *level = args.contains(QStringLiteral("--zeitspiel")) ? Form1->Zeitspiel
                     : muenzen == 10                              ? Form1->klein
                     : muenzen == 25                              ? Form1->mittel
                     : muenzen == 50                              ? Form1->gross
                                                                  : Form1->sehrgross;
    level->setEnabled(true);
    level->trigger();
    Form1->setGeometry(0, 0, 1600, 1000);
    Form1->show();
    Form1->activateWindow();
    if (!QTest::qWaitForWindowExposed(Form1))
        return 1;
    QTest::qWait(300);
    const qint64 fenster = qint64(Form1->width()) * Form1->height();
    Schaden schaden(xcb_window_t(Form1->winId()));
    if (!schaden.ok()) {
        std::fprintf(stderr, "no DAMAGE extension on this X server\n");
        return 1;
    }
    Beobachter beobachter;
    app.installEventFilter(&beobachter);
    zeichnen();
    schaden.abholen();
    beobachter.neu();
    std::printf("warm path: games in one process\n");
    std::printf("window %dx%d, %d coins a game, animation %s\n", Form1->width(), Form1->height(),
                Form1->spiel.Muenzanzahl, Form1->Animation1->isChecked() ? "on" : "off");

    gemaltZeigen = args.contains(QStringLiteral("--gemalt"));
    Messung antworten[2];
    antworten[0].name = QStringLiteral("answers by mouse click");
    antworten[1].name = QStringLiteral("answers by typed country code");
    Messung ticks;
    ticks.name = QStringLiteral("ticks of the game clock");
    Werte wachstum, dekodiert;
    const auto heap = [] {
        const struct mallinfo2 m = mallinfo2();
        return QStringLiteral("heap in use %1 MiB, free in heap %2 MiB, mapped %3 MiB")
            .arg(double(m.uordblks) / 1048576, 0, 'f', 1)
            .arg(double(m.fordblks) / 1048576, 0, 'f', 1)
            .arg(double(m.hblkhd) / 1048576, 0, 'f', 1);
    };
    const QString heapVorher = heap();
    const double rssVorher = rssMiB();
    const double cacheVorher = double(Bilddienst::instanz().belegt()) / 1048576;
    double rssNachher = rssVorher;
    for (int spiel = 0; spiel < spiele; ++spiel) {
        const bool tasten = spiel % 2 == 1;
        const int dekodiertVorher = Bilddienst::instanz().dekodiert();
        Form1->NeuesSpiel1Click();
        zeichnen();
        schaden.abholen();
        beobachter.neu();
        int runde = 0;
        while (Form1->Spiellaeuft) {
            const bool falsch = ++runde % 5 == 0 && falscherIndex() >= 0;
            antworte(falsch ? falscherIndex() : loesungsindex(), tasten);
            erfasse(antworten[tasten ? 1 : 0], schaden, beobachter, fenster);
            if (!Form1->Spiellaeuft)
                break;
            if (echtzeit) {
                QTest::qWait(700);
                erfasse(ticks, schaden, beobachter, fenster);
            }
            // Every few answers a second of the clock goes by.
            if (!echtzeit && runde % 3 == 0) {
                uhr->tage += 1.0 / 86400;
                Form1->Timer1Timer();
                erfasse(ticks, schaden, beobachter, fenster);
            }
            if (runde > 1000)
                break;
        }
        QTest::qWait(50);
        rssNachher = rssMiB();
        wachstum << rssNachher - rssVorher;
        dekodiert << Bilddienst::instanz().dekodiert() - dekodiertVorher;
    }
    for (const Messung &m : antworten) {
        if (m.anzahl > 0)
            ausgabe(m, fenster);
    }
    ausgabe(ticks, fenster);
    std::printf("memory: %.1f MiB before the first game, %.1f MiB after the last\n", rssVorher, rssNachher);
    std::printf("  before: %s\n  after:  %s\n", qPrintable(heapVorher), qPrintable(heap()));
    std::printf("  picture cache: %.1f MiB held before, %.1f MiB after the last game, bound %.1f MiB\n",
                cacheVorher, double(Bilddienst::instanz().belegt()) / 1048576,
                double(Bilddienst::instanz().grenze()) / 1048576);
    std::printf("  grown after each of %d games: min %.1f  median %.1f  max %.1f MiB\n", spiele,
                wachstum.min(), wachstum.median(), wachstum.max());
    std::printf("  pictures decoded per game: min %.0f  median %.0f  max %.0f\n", dekodiert.min(),
                dekodiert.median(), dekodiert.max());
    Nebenfenster::modalHook = nullptr;
    zerstoereFenster();
    return 0;
}
