// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// What a player's answer and an idle game cost the real program on a real X server, read from the
// process's own CPU clock while XTEST types at its window:
// - CPU per answer: a 100-coin game (animation and sound off) answered by typed country codes, in
//   rounds of ten answers at a player's pace, minus what the same time costs the process idle; and
//   the main thread's part of it, which the player waits for;
// - an idle game: ten seconds with no game running, then ten with the "Level" menu open: CPU share
//   and the process's wake-ups (context switches of all its threads) per second.
// Usage: xvfb-run -a -s "-screen 0 1600x1000x24" bench_answers DATA_DIR [ROUNDS]

#include "BenchSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <optional>
#include <unistd.h>

#include <xcb/xcb.h>
#include <xcb/xproto.h>
#include <xcb/xtest.h>

namespace {

// CPU time of every thread of the process, in nanoseconds (the scheduler's own figure, finer than
// the tick counts of /proc/PID/stat).
qint64 prozessCpuNs(qint64 pid)
{
    qint64 summe = 0;
    const QDir aufgaben(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString &tid : aufgaben.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(aufgaben.filePath(tid + QStringLiteral("/schedstat")));
        if (f.open(QIODevice::ReadOnly))
            summe += f.readAll().split(' ').value(0).toLongLong();
    }
    return summe;
}

// The same for the main thread alone: what an answer keeps the window from doing.
qint64 hauptthreadCpuNs(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/task/%1/schedstat").arg(pid));
    return f.open(QIODevice::ReadOnly) ? f.readAll().split(' ').value(0).toLongLong() : 0;
}

// Voluntary and involuntary context switches of every thread: how often the process woke up.
QHash<QString, qint64> weckungenJeFaden(qint64 pid)
{
    QHash<QString, qint64> je;
    const QDir aufgaben(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString &tid : aufgaben.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(aufgaben.filePath(tid + QStringLiteral("/status")));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &zeile : f.readAll().split('\n')) {
            if (zeile.startsWith("voluntary_ctxt_switches:") || zeile.startsWith("nonvoluntary_ctxt_switches:"))
                je[tid] += zeile.mid(zeile.indexOf(':') + 1).trimmed().toLongLong();
        }
    }
    return je;
}

// The process's CPU time with that of threads that have ended (clock ticks of /proc/PID/stat).
qint64 prozessCpuTicksNs(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = f.readAll();
    // Fields after the command's closing parenthesis; utime and stime are the 12th and 13th of them.
    const QList<QByteArray> felder = text.mid(text.lastIndexOf(')') + 2).split(' ');
    const qint64 ticks = felder.value(11).toLongLong() + felder.value(12).toLongLong();
    return ticks * (1000000000 / sysconf(_SC_CLK_TCK));
}

class Tastatur
{
public:
    Tastatur()
    {
        m_c = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_c))
            return;
        const xcb_setup_t *setup = xcb_get_setup(m_c);
        m_root = xcb_setup_roots_iterator(setup).data->root;
        m_min = setup->min_keycode;
        const int anzahl = setup->max_keycode - setup->min_keycode + 1;
        auto *k = xcb_get_keyboard_mapping_reply(
            m_c, xcb_get_keyboard_mapping(m_c, setup->min_keycode, uint8_t(anzahl)), nullptr);
        if (!k)
            return;
        m_proCode = k->keysyms_per_keycode;
        const xcb_keysym_t *s = xcb_get_keyboard_mapping_keysyms(k);
        m_keysyms.assign(s, s + xcb_get_keyboard_mapping_keysyms_length(k));
        free(k);
    }
    ~Tastatur()
    {
        if (m_c)
            xcb_disconnect(m_c);
    }
    bool bereit() const { return m_c && !xcb_connection_has_error(m_c) && !m_keysyms.empty(); }

    // The game's biggest viewable top-level window (the main window once the splash has gone).
    std::optional<xcb_window_t> hauptfenster(int mindestbreite)
    {
        auto *baum = xcb_query_tree_reply(m_c, xcb_query_tree(m_c, m_root), nullptr);
        if (!baum)
            return std::nullopt;
        std::optional<xcb_window_t> fund;
        int sichtbar = 0;
        const xcb_window_t *kinder = xcb_query_tree_children(baum);
        for (int i = 0; i < xcb_query_tree_children_length(baum); ++i) {
            auto *a = xcb_get_window_attributes_reply(m_c, xcb_get_window_attributes(m_c, kinder[i]), nullptr);
            const bool zu = a && a->map_state == XCB_MAP_STATE_VIEWABLE && !a->override_redirect;
            free(a);
            if (!zu)
                continue;
            auto *g = xcb_get_geometry_reply(m_c, xcb_get_geometry(m_c, kinder[i]), nullptr);
            if (g && g->width > 1)
                ++sichtbar;
            if (g && g->width >= mindestbreite)
                fund = kinder[i];
            free(g);
        }
        free(baum);
        // The splash still up means start-up is not over.
        return sichtbar == 1 ? fund : std::nullopt;
    }

    void fokus(xcb_window_t w)
    {
        xcb_set_input_focus(m_c, XCB_INPUT_FOCUS_POINTER_ROOT, w, XCB_CURRENT_TIME);
        xcb_flush(m_c);
    }

    void taste(xcb_keysym_t sym, xcb_keysym_t mit = 0)
    {
        if (mit)
            senden(XCB_KEY_PRESS, code(mit));
        senden(XCB_KEY_PRESS, code(sym));
        senden(XCB_KEY_RELEASE, code(sym));
        if (mit)
            senden(XCB_KEY_RELEASE, code(mit));
        // The server has them before the clock goes on.
        free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr));
    }

private:
    uint8_t code(xcb_keysym_t sym) const
    {
        for (size_t i = 0; i < m_keysyms.size(); ++i) {
            if (m_keysyms[i] == sym)
                return uint8_t(m_min + int(i) / m_proCode);
        }
        return 0;
    }
    void senden(uint8_t art, uint8_t taste)
    {
        xcb_test_fake_input(m_c, art, taste, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(m_c);
    }

    xcb_connection_t *m_c = nullptr;
    xcb_window_t m_root = 0;
    int m_min = 0;
    int m_proCode = 1;
    std::vector<xcb_keysym_t> m_keysyms;
};

constexpr xcb_keysym_t AltL = 0xffe9, Runter = 0xff54, Eingabe = 0xff0d, F2 = 0xffbf, Escape = 0xff1b;

void warte(int ms) { QThread::msleep(ulong(ms)); }

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_answers DATA_DIR [ROUNDS]\n");
        return 2;
    }
    const int runden = argc > 2 ? qMax(1, std::atoi(argv[2])) : 9;
    constexpr int ProRunde = 10;
    constexpr int Takt = 120; // ms between answers: a quick player's pace
    Tastatur tastatur;
    if (!tastatur.bereit()) {
        std::fprintf(stderr, "no X server with XTEST (run under xvfb-run)\n");
        return 1;
    }
    QTemporaryDir dir;
    bench::spielordnerAnlegen(QDir(QString::fromLocal8Bit(argv[1])).absolutePath(), dir);
    // Every level open, sound and animation off: the answer alone is measured.
    einstellungen::Einstellungen e;
    e.level = {true, true, true, true, true};
    e.sprache = QStringLiteral("Deutsch");
    daten::zeilenSchreiben(dir.filePath(QStringLiteral("Einstellungen.set")), einstellungen::schreiben(e));

    QProcess spiel;
    spiel.setWorkingDirectory(dir.path());
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    umgebung.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    spiel.setProcessEnvironment(umgebung);
    spiel.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    spiel.start(QStringLiteral(TJ_GAME_BINARY), {});
    if (!spiel.waitForStarted()) {
        std::fprintf(stderr, "the game did not start\n");
        return 1;
    }
    const qint64 pid = spiel.processId();
    std::optional<xcb_window_t> fenster;
    for (int i = 0; i < 300 && !fenster; ++i) {
        warte(100);
        fenster = tastatur.hauptfenster(500);
    }
    if (!fenster) {
        std::fprintf(stderr, "no main window within 30 s\n");
        spiel.kill();
        return 1;
    }
    tastatur.fokus(*fenster);
    // Past the intro and the sound device's own idle time.
    warte(8000);

    // Threads that come or go meanwhile (the sound device closes when nothing plays) count with
    // what they did while both readings saw them; CPU counts ended threads too.
    const auto messeRuhe = [&](int ms, double &anteil, double &weckungen) {
        const qint64 cpu0 = prozessCpuTicksNs(pid);
        const QHash<QString, qint64> w0 = weckungenJeFaden(pid);
        QElapsedTimer uhr;
        uhr.start();
        warte(ms);
        const double dauer = double(uhr.nsecsElapsed());
        anteil = 100.0 * double(prozessCpuTicksNs(pid) - cpu0) / dauer;
        const QHash<QString, qint64> w1 = weckungenJeFaden(pid);
        qint64 summe = 0;
        for (auto it = w1.cbegin(); it != w1.cend(); ++it) {
            if (w0.contains(it.key()))
                summe += it.value() - w0.value(it.key());
        }
        weckungen = double(summe) / (dauer / 1e9);
    };
    double ruheAnteil = 0, ruheWeckungen = 0, menueAnteil = 0, menueWeckungen = 0;
    messeRuhe(10000, ruheAnteil, ruheWeckungen);
    tastatur.taste('l', AltL);
    warte(500);
    messeRuhe(10000, menueAnteil, menueWeckungen);

    // "100 Münzen" is the fourth item of the "Level" menu, which opens with no item highlighted.
    for (int i = 0; i < 4; ++i)
        tastatur.taste(Runter);
    tastatur.taste(Eingabe);
    warte(500);
    tastatur.taste(F2);
    warte(1000);
    // What a round's wall time costs the process without answers, subtracted from every round.
    double leerlaufNsProMs = 0, hauptLeerlaufNsProMs = 0;
    {
        const qint64 cpu0 = prozessCpuNs(pid), haupt0 = hauptthreadCpuNs(pid);
        QElapsedTimer uhr;
        uhr.start();
        warte(ProRunde * Takt);
        const double ms = double(uhr.nsecsElapsed()) / 1e6;
        leerlaufNsProMs = double(prozessCpuNs(pid) - cpu0) / ms;
        hauptLeerlaufNsProMs = double(hauptthreadCpuNs(pid) - haupt0) / ms;
    }
    bench::Werte proAntwort, hauptProAntwort;
    // "DE" and "AT" are both countries of the game: every code is an answer, right or wrong.
    const xcb_keysym_t codes[2][2] = {{'d', 'e'}, {'a', 't'}};
    for (int r = 0; r < runden; ++r) {
        const qint64 cpu0 = prozessCpuNs(pid), haupt0 = hauptthreadCpuNs(pid);
        QElapsedTimer uhr;
        uhr.start();
        for (int a = 0; a < ProRunde; ++a) {
            const auto &code = codes[(r * ProRunde + a) % 2];
            tastatur.taste(code[0]);
            tastatur.taste(code[1]);
            warte(Takt);
        }
        const double ms = double(uhr.nsecsElapsed()) / 1e6;
        proAntwort << (double(prozessCpuNs(pid) - cpu0) - leerlaufNsProMs * ms) / 1e6 / ProRunde;
        hauptProAntwort << (double(hauptthreadCpuNs(pid) - haupt0) - hauptLeerlaufNsProMs * ms) / 1e6 / ProRunde;
    }
    tastatur.taste(Escape);
    spiel.terminate();
    if (!spiel.waitForFinished(5000))
        spiel.kill();

    std::printf("idle, no game: %.2f %% CPU, %.1f wake-ups/s (over 10 s)\n", ruheAnteil, ruheWeckungen);
    std::printf("idle, Level menu open: %.2f %% CPU, %.1f wake-ups/s (over 10 s)\n", menueAnteil, menueWeckungen);
    std::printf("CPU per answer (typed code, 100-coin game, animation off): median %.2f ms, min %.2f, max %.2f "
                "over %d rounds of %d\n",
                proAntwort.median(), proAntwort.min(), proAntwort.max(), runden, ProRunde);
    std::printf("of that on the main thread: median %.2f ms, min %.2f, max %.2f\n", hauptProAntwort.median(),
                hauptProAntwort.min(), hauptProAntwort.max());
    return 0;
}
