// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The running game under kill, logout and Ctrl+C: it ends the way closing its window does.

#include "TestSupport.h"
#include "core/DataFiles.h"
#include "core/EventLog.h"
#include "core/Settings.h"
#include "shell/Forms.h"
#include "shell/Signals.h"
#include "shell/Startup.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

using namespace testsupport;

class SignalsTest : public QObject
{
    Q_OBJECT
private slots:
    void signalEndsTheGameLikeClosingIt_data();
    void signalEndsTheGameLikeClosingIt();
    void failedSaveIsLoggedNotAskedAndToldAtTheNextStart();
    void secondSignalEndsTheGameAtOnce();
    void unshownMessagesComeBackWhole_data();
    void unshownMessagesComeBackWhole();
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

void starte(QProcess &spiel, const Datenordner &ordner)
{
    spiel.setWorkingDirectory(ordner.pfad());
    spiel.start(QStringLiteral(TJ_GAME), {});
    QVERIFY(spiel.waitForStarted());
    QVERIFY(warteAuf([&] { return log(ordner).contains(QStringLiteral("Fenster8 erzeugt")); }));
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
    starte(spiel, ordner);
    // What the game holds only in memory now must reach the disk on the way out.
    const QString einstellungen = ordner.datei(QStringLiteral("Einstellungen.set"));
    QVERIFY(QFile::remove(einstellungen));

    ::kill(pid_t(spiel.processId()), signal);
    QVERIFY(spiel.waitForFinished(60000));
    QCOMPARE(spiel.exitStatus(), QProcess::NormalExit);
    QCOMPARE(spiel.exitCode(), 0);
    QCOMPARE(log(ordner).value(log(ordner).size() - 1), QStringLiteral("Beendet"));
    const auto zeilen = daten::zeilenLesen(einstellungen);
    QVERIFY(zeilen);
    QCOMPARE(zeilen->size(), einstellungen::standardDatei().size());
}

void SignalsTest::failedSaveIsLoggedNotAskedAndToldAtTheNextStart()
{
    Datenordner ordner(true);
    QProcess spiel;
    starte(spiel, ordner);
    // A folder where the settings go makes their save at the end fail, whoever runs the test.
    const QString einstellungen = ordner.datei(QStringLiteral("Einstellungen.set"));
    QVERIFY(QFile::remove(einstellungen));
    QVERIFY(QDir(ordner.pfad()).mkpath(QStringLiteral("Einstellungen.set/alt")));

    // At a logout nobody answers the message: the game ends without it.
    ::kill(pid_t(spiel.processId()), SIGTERM);
    QVERIFY(spiel.waitForFinished(20000));
    QCOMPARE(spiel.exitStatus(), QProcess::NormalExit);
    QCOMPARE(spiel.exitCode(), 0);
    const QStringList zeilen = log(ordner);
    QCOMPARE(zeilen.value(zeilen.size() - 1), QStringLiteral("Beendet"));
    const auto fehler = std::find_if(zeilen.begin(), zeilen.end(), [](const QString &z) {
        return z.contains(QStringLiteral("Einstellungen.set"));
    });
    QVERIFY(fehler != zeilen.end());
    QVERIFY(!fehler->contains(QLatin1Char('\n')));

    // The next start says it once, with the file's name and the reason it could not be saved.
    QVERIFY(QDir(einstellungen).removeRecursively());
    QVERIFY(daten::zeilenSchreiben(einstellungen, einstellungen::standardDatei()));
    richteAnwendungEin();
    SkriptMeldungen meldungen;
    QVERIFY(erzeugeFenster());
    QCOMPARE(meldungen.gezeigt.size(), 1);
    const Meldung &m = meldungen.gezeigt[0];
    QVERIFY(m.text.startsWith(QStringLiteral("Text 218\n\n")));
    QVERIFY(m.text.contains(QDir::toNativeSeparators(einstellungen) + QLatin1Char('\n')));
    QVERIFY(m.text.contains(daten::meldungstext(daten::Meldung::IstOrdner)));
    zerstoereFenster();
    meldungen.gezeigt.clear();
    QVERIFY(erzeugeFenster());
    QVERIFY(meldungen.gezeigt.isEmpty());
    zerstoereFenster();
}

void SignalsTest::secondSignalEndsTheGameAtOnce()
{
    Datenordner ordner(true);
    QProcess spiel;
    starte(spiel, ordner);
    // Two signals arriving together: the first starts the orderly end, the second ends it at once.
    const auto pid = pid_t(spiel.processId());
    ::kill(pid, SIGSTOP);
    ::kill(pid, SIGINT);
    ::kill(pid, SIGTERM);
    ::kill(pid, SIGCONT);
    QVERIFY(spiel.waitForFinished(20000));
    QCOMPARE(spiel.exitStatus(), QProcess::CrashExit);
}

void SignalsTest::unshownMessagesComeBackWhole_data()
{
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<QString>("logzeile"); // as the Windows-1252 log holds it; empty: any form
    QTest::newRow("German") << QStringLiteral("Die Datei „a#1.set“\nwurde nicht gespeichert.")
                            << QStringLiteral("Nicht gezeigt: Die Datei „a#1.set“\twurde nicht gespeichert.");
    QTest::newRow("Greek") << QStringLiteral("Το αρχείο «a#1.set»\nδεν αποθηκεύτηκε.") << QString();
    QTest::newRow("Bulgarian") << QStringLiteral("Файлът не беше запазен.") << QString();
}

// What a run ended by the system could not show is told at the next start in the words it had,
// whatever the script: the log's code page has no Greek or Cyrillic letters.
void SignalsTest::unshownMessagesComeBackWhole()
{
    QFETCH(QString, meldung);
    QFETCH(QString, logzeile);
    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("Memo.log"));
    EventLog log(datei);
    log.logeintrag(QStringLiteral("Gestartet"));
    log.logeintrag(signalende::logzeile(meldung));
    const auto zeilen = daten::zeilenLesen(datei);
    QVERIFY(zeilen);
    QCOMPARE(zeilen->size(), 2);
    if (!logzeile.isEmpty())
        QCOMPARE(zeilen->at(1), logzeile);
    QCOMPARE(signalende::ungezeigteMeldungen(*zeilen), QStringList{meldung});
}

QTEST_MAIN(SignalsTest)
#include "test_signals.moc"
