#pragma once
// Ends the game on SIGTERM, SIGINT and SIGHUP (kill, logout, Ctrl+C) the way closing the main window
// does. The handler only writes to a socket pair; the Qt event loop reads it and does the rest.

#include <QObject>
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
