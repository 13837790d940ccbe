// The running game under kill, logout and Ctrl+C: it ends the way closing its window does.

#include "DataFiles.h"
#include "Settings.h"
#include "TestSupport.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>

#include <csignal>

using namespace testsupport;

// Starts the real game as a child process in its own data folder, waits through its event log
// until all windows exist, sends it a signal and then inspects how it ended. The log and the
// settings file on disk are the only view into the child, so both are read anew whenever they are
// needed.
class SignalsTest : public QObject
{
    Q_OBJECT
private slots:
    void signalEndsTheGameLikeClosingIt_data();
    void signalEndsTheGameLikeClosingIt();
};

namespace {

// A log that cannot be read counts as empty, so it can be polled before the game has created it.
QStringList log(const Datenordner &ordner)
{
    return daten::zeilenLesen(ordner.datei(QStringLiteral("Memo.log"))).value_or(QStringList{});
}

// Asks every 50 ms for up to 60 seconds. The condition is tested before each wait, so one that
// already holds costs no time.
bool warteAuf(const std::function<bool()> &bedingung)
{
    QElapsedTimer uhr;
    uhr.start();
    while (!bedingung()) {
        if (uhr.elapsed() > 60000)
            return false;
        QTest::qWait(50);
    }
    return true;
}

} // namespace

void SignalsTest::signalEndsTheGameLikeClosingIt_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
    QTest::newRow("SIGHUP") << int(SIGHUP);
}

void SignalsTest::signalEndsTheGameLikeClosingIt()
{
    QFETCH(int, signal);
    Datenordner ordner(true);
    QProcess spiel;
    spiel.setWorkingDirectory(ordner.pfad());
    spiel.start(QStringLiteral(TJ_GAME), {});
    QVERIFY(spiel.waitForStarted());
    // This is the last of the eight window lines written at start-up.
    QVERIFY(warteAuf([&] { return log(ordner).contains(QStringLiteral("Fenster8 erzeugt")); }));
    // What the game holds only in memory now must reach the disk on the way out.
    const QString einstellungen = ordner.datei(QStringLiteral("Einstellungen.set"));
    QVERIFY(QFile::remove(einstellungen));

    ::kill(pid_t(spiel.processId()), signal);
    QVERIFY(spiel.waitForFinished(60000));
    // Left to its default action, each of these signals would kill the process and QProcess would
    // report CrashExit.
    QCOMPARE(spiel.exitStatus(), QProcess::NormalExit);
    QCOMPARE(spiel.exitCode(), 0);
    // For an empty log the index is -1, and value() then gives an empty string, so the comparison
    // fails without a crash.
    QCOMPARE(log(ordner).value(log(ordner).size() - 1), QStringLiteral("Beendet"));
    const auto zeilen = daten::zeilenLesen(einstellungen);
    QVERIFY(zeilen);
    QCOMPARE(zeilen->size(), einstellungen::standardDatei().size());
}

QTEST_MAIN(SignalsTest)
#include "test_signals.moc"
