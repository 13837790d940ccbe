// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The main window at start-up as the X server sees it: its picture arrives whole, and only once.

#include "TestSupport.h"
#include "shell/Forms.h"
#include "shell/Startup.h"
#include "shell/TForm1.h"

#include <QGuiApplication>
#include <QRect>
#include <QtTest>
#include <memory>
#include <xcb/damage.h>
#include <xcb/xcb.h>

using namespace testsupport;

namespace {

// Every rectangle the X server was asked to draw into one window, on a connection of its own.
class Schaden
{
public:
    explicit Schaden(xcb_window_t fenster) : m_c(xcb_connect(nullptr, nullptr))
    {
        const xcb_query_extension_reply_t *ext = xcb_get_extension_data(m_c, &xcb_damage_id);
        if (xcb_connection_has_error(m_c) || !ext || !ext->present)
            return;
        m_ereignis = ext->first_event + XCB_DAMAGE_NOTIFY;
        free(xcb_damage_query_version_reply(m_c, xcb_damage_query_version(m_c, 1, 1), nullptr));
        xcb_damage_create(m_c, xcb_generate_id(m_c), fenster, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr));
        m_ok = true;
    }
    ~Schaden() { xcb_disconnect(m_c); }
    bool ok() const { return m_ok; }
    // What was drawn so far: the game's requests have reached the server, then ours bring in its events.
    QList<QRect> abholen()
    {
        auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        free(xcb_get_input_focus_reply(x11->connection(), xcb_get_input_focus(x11->connection()), nullptr));
        free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr));
        QList<QRect> r;
        while (xcb_generic_event_t *e = xcb_poll_for_event(m_c)) {
            if ((e->response_type & 0x7f) == m_ereignis) {
                const auto *d = reinterpret_cast<xcb_damage_notify_event_t *>(e);
                r << QRect(d->area.x, d->area.y, d->area.width, d->area.height);
            }
            free(e);
        }
        return r;
    }

private:
    xcb_connection_t *m_c;
    uint8_t m_ereignis = 0;
    bool m_ok = false;
};

// Starts watching the main window when it is about to be mapped, before anything is drawn into it.
struct Zeigewache : QObject
{
    std::unique_ptr<Schaden> schaden;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show && o == Form1 && !schaden)
            schaden = std::make_unique<Schaden>(xcb_window_t(Form1->winId()));
        return false;
    }
};

} // namespace

class FirstPaintTest : public QObject
{
    Q_OBJECT
private slots:
    void mainWindowArrivesOnceWhole();
};

void FirstPaintTest::mainWindowArrivesOnceWhole()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server");
    Datenordner ordner(true);
    SkriptMeldungen meldungen;
    Zeigewache beobachter;
    qApp->installEventFilter(&beobachter);
    richteAnwendungEin();
    QVERIFY(erzeugeFenster());
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    QVERIFY(beobachter.schaden && beobachter.schaden->ok());
    // Long enough for every exposure of the map to be answered.
    QTest::qWait(300);
    const QList<QRect> gezeichnet = beobachter.schaden->abholen();
    qApp->removeEventFilter(&beobachter);
    const qint64 fenster = qint64(Form1->width()) * Form1->height();
    int ganz = 0;
    for (const QRect &r : gezeichnet) {
        // Nine tenths of the window or more is the whole window for the player.
        if (qint64(r.width()) * r.height() * 10 >= fenster * 9)
            ++ganz;
    }
    zerstoereFenster();
    QCOMPARE(ganz, 1);
}

QTEST_MAIN(FirstPaintTest)
#include "test_firstpaint.moc"
