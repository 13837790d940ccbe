// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/Signals.h"

#include "core/DataFiles.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr std::array<int, 3> Signale{SIGTERM, SIGINT, SIGHUP};
std::array<int, 2> paar{-1, -1};
std::array<struct sigaction, Signale.size()> vorher{};
// Seconds an end by signal may take before the system ends the game (SIGALRM's default).
constexpr unsigned Notfrist = 5;
const QString Logpraefix = QStringLiteral("Nicht gezeigt: ");
// The log is Windows-1252: a message with letters it lacks (Greek, Cyrillic) is kept in "#N#" codes,
// under a mark of its own, so a line of an older game still reads as it stands.
const QString Codepraefix = QStringLiteral("Nicht gezeigt (#N#): ");
// Lock-free, so the handler may use it.
std::atomic_flag gesehen = ATOMIC_FLAG_INIT;

void aufSignal(int nummer)
{
    const int gerettet = errno;
    // Before anything else, so that a second signal, even one already waiting, ends the game at once.
    struct sigaction standard{};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    for (const int s : Signale)
        ::sigaction(s, &standard, nullptr);
    // Two signals can reach two threads at the same moment, both before the default is back: the
    // second of them is raised again, and meets the default once this handler returns.
    if (gesehen.test_and_set()) {
        ::raise(nummer);
        errno = gerettet;
        return;
    }
    ::alarm(Notfrist);
    const char c = char(nummer);
    [[maybe_unused]] const ssize_t n = ::write(paar[0], &c, 1);
    errno = gerettet;
}

} // namespace

Signalende::Signalende(std::function<void()> beenden, QObject *parent)
    : QObject(parent), m_beenden(std::move(beenden))
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, paar.data()) != 0)
        return;
    gesehen.clear();
    // A flood of signals must never block the handler.
    ::fcntl(paar[0], F_SETFL, ::fcntl(paar[0], F_GETFL) | O_NONBLOCK);
    m_melder = new QSocketNotifier(paar[1], QSocketNotifier::Read, this);
    connect(m_melder, &QSocketNotifier::activated, this, [this] {
        char puffer[16];
        [[maybe_unused]] const ssize_t n = ::read(paar[1], puffer, sizeof puffer);
        if (m_laeuft)
            return;
        m_laeuft = true;
        schritt();
    });
    struct sigaction sa{};
    sa.sa_handler = aufSignal;
    // The others wait while the handler runs, and then meet the default it has put back.
    sigemptyset(&sa.sa_mask);
    for (const int s : Signale)
        sigaddset(&sa.sa_mask, s);
    sa.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < Signale.size(); ++i)
        ::sigaction(Signale[i], &sa, &vorher[i]);
}

Signalende::~Signalende()
{
    if (!m_melder)
        return;
    for (std::size_t i = 0; i < Signale.size(); ++i)
        ::sigaction(Signale[i], &vorher[i], nullptr);
    delete m_melder;
    ::close(paar[0]);
    ::close(paar[1]);
    paar = {-1, -1};
}

void Signalende::schritt()
{
    // A modal window runs its own loop and may still save on closing (the highscore window does);
    // each is closed in turn, from the event loop, before the main window goes.
    if (QWidget *modal = QApplication::activeModalWidget(); modal && m_versuche < 20) {
        ++m_versuche;
        modal->close();
        QTimer::singleShot(20, this, &Signalende::schritt);
        return;
    }
    m_beenden();
}

namespace signalende {

QString logzeile(const QString &meldung)
{
    // One log line per message: its line breaks become tabs, which no message holds.
    QString zeile = meldung;
    zeile.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\n'), QLatin1Char('\t'));
    const QList<uint> zeichen = zeile.toUcs4();
    if (std::all_of(zeichen.cbegin(), zeichen.cend(), [](uint z) { return daten::inCp1252(char32_t(z)); }))
        return Logpraefix + zeile;
    return Codepraefix + daten::mitZeichencodes(zeile);
}

QStringList ungezeigteMeldungen(const QStringList &logzeilen)
{
    QStringList meldungen;
    for (const QString &z : logzeilen) {
        if (z.startsWith(Logpraefix)) {
            meldungen.append(z.mid(Logpraefix.size()).replace(QLatin1Char('\t'), QLatin1Char('\n')));
        } else if (z.startsWith(Codepraefix)) {
            const QString form = z.mid(Codepraefix.size());
            meldungen.append(
                daten::ohneZeichencodes(form).value_or(form).replace(QLatin1Char('\t'), QLatin1Char('\n')));
        }
    }
    return meldungen;
}

} // namespace signalende
