// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "PaintedProbe.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

#ifdef TJ_BENCH_XCB
#include <xcb/xcb.h>
#endif

namespace {

// Peak resident memory so far. Not getrusage(): its maximum carries over the starter's across exec.
long spitzeKb()
{
    long spitze = 0;
    if (FILE *status = std::fopen("/proc/self/status", "r")) {
        char zeile[256];
        while (std::fgets(zeile, sizeof zeile, status)) {
            if (std::sscanf(zeile, "VmHWM: %ld", &spitze) == 1)
                break;
        }
        std::fclose(status);
    }
    return spitze;
}

} // namespace

// A reply from the server means every request sent before it, the picture too, has been carried out.
void serverAbgleich()
{
#ifdef TJ_BENCH_XCB
    if (auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        xcb_connection_t *c = x11->connection();
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    }
#endif
}

PaintedProbe::PaintedProbe(std::function<QWidget *()> fenster) : m_fenster(std::move(fenster))
{
    bool ok = false;
    const qint64 start = qEnvironmentVariable("TJ_BENCH_START").toLongLong(&ok);
    if (!ok)
        return;
    m_laeuftWeiter = true;
    QElapsedTimer jetzt;
    jetzt.start();
    const qint64 rest = std::max<qint64>(0, 3000 - (jetzt.msecsSinceReference() - start));
    QTimer::singleShot(int(rest), Qt::PreciseTimer, [] {
        rusage r{};
        getrusage(RUSAGE_SELF, &r);
        const double cpu = double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) +
                           double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
        std::printf("cpu %.4f %ld\n", cpu, spitzeKb());
        std::fflush(stdout);
        std::_Exit(0);
    });
}

bool PaintedProbe::eventFilter(QObject *obj, QEvent *e)
{
    if (m_gemeldet)
        return false;
    QWidget *fenster = m_fenster();
    if (!fenster)
        return false;
    if (e->type() == QEvent::Expose && !m_stelltZu && obj == fenster->windowHandle() &&
        fenster->windowHandle()->isExposed()) {
        m_exponiert = true;
        // The window paints and flushes while it handles the expose; handled here, the probe can
        // look right after it, even when no event loop runs next (a splash during start-up work).
        m_stelltZu = true;
        QCoreApplication::sendEvent(obj, e);
        m_stelltZu = false;
        pruefe();
        return true;
    } else if (e->type() == QEvent::Paint && m_exponiert && obj->isWidgetType()) {
        // Content: any control inside the window, not only the window's own background.
        auto *w = static_cast<QWidget *>(obj);
        if (w != fenster && w->window() == fenster)
            m_inhaltGemalt = true;
    }
    return false;
}

void PaintedProbe::ab()
{
    m_ab.start();
}

void PaintedProbe::pruefe()
{
    if (m_gemeldet)
        return;
    if (!m_inhaltGemalt) {
        QTimer::singleShot(1, this, [this] { pruefe(); });
        return;
    }
    serverAbgleich();
    m_gemeldet = true;
    const QWidget *fenster = m_fenster();
    if (m_ab.isValid())
        std::printf("painted %ld %dx%d %.3f\n", spitzeKb(), fenster->width(), fenster->height(),
                    double(m_ab.nsecsElapsed()) / 1e6);
    else
        std::printf("painted %ld %dx%d\n", spitzeKb(), fenster->width(), fenster->height());
    std::fflush(stdout);
    // Teardown is not part of what is measured.
    if (!m_laeuftWeiter)
        std::_Exit(0);
}
