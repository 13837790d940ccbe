// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Ends the game on SIGTERM, SIGINT and SIGHUP (kill, logout, Ctrl+C) the way closing the main window
// does. The handler only writes to a socket pair; the Qt event loop reads it and does the rest.
// Nobody may be there to answer a message then (a logout): a second signal ends the game at once,
// and one that still has not ended a few seconds later is ended by the system.

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QSocketNotifier;

class Signalende : public QObject
{
public:
    // `beenden` runs once, in the event loop, after every open modal window has been closed.
    explicit Signalende(std::function<void()> beenden, QObject *parent = nullptr);
    ~Signalende() override;

private:
    void schritt();

    std::function<void()> m_beenden;
    QSocketNotifier *m_melder = nullptr;
    bool m_laeuft = false;
    int m_versuche = 0;
};

// What an end by signal could not show goes into the event log, one line each, and is told at the
// next start, which finds it in the log before emptying it.
namespace signalende {
QString logzeile(const QString &meldung);
// The messages the previous run's log holds, as they were to be shown.
QStringList ungezeigteMeldungen(const QStringList &logzeilen);
} // namespace signalende
