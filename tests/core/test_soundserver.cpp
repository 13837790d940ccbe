// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The game's sounds on a real sound server: a daemon of the test's own with a silent output, whose
// monitor is recorded to hear what the player would hear.

#include "core/DataFiles.h"
#include "core/Sound.h"

#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

namespace {

constexpr int Rate = 22050;          // what the monitor is recorded at, mono
constexpr int SoundRichtig = 2;      // the quiz's sound numbers
constexpr int SoundFalsch = 3;
constexpr double Stille = 300 * 300; // mean square of 10 ms below which nothing is heard

// Mean square of the samples between two points of the recording.
double energie(const QVector<qint16> &s, int vonMs, int bisMs)
{
    const qsizetype von = qBound<qsizetype>(0, qsizetype(vonMs) * Rate / 1000, s.size());
    const qsizetype bis = qBound<qsizetype>(von, qsizetype(bisMs) * Rate / 1000, s.size());
    double summe = 0;
    for (qsizetype i = von; i < bis; ++i)
        summe += double(s[i]) * s[i];
    return bis > von ? summe / double(bis - von) : 0;
}

// A stretch of sound, pauses under 200 ms included: a machine under load may let the output run dry
// for a moment.
struct Teil
{
    int anfangMs;
    int endeMs;
    double wechselProSekunde; // zero crossings: high for bright sounds, low for deep ones
};

QList<Teil> hoerbar(const QVector<qint16> &s)
{
    QList<Teil> teile;
    const int dauerMs = int(qint64(s.size()) * 1000 / Rate);
    for (int ms = 0; ms + 10 <= dauerMs; ms += 10) {
        if (energie(s, ms, ms + 10) < Stille)
            continue;
        if (!teile.isEmpty() && ms - teile.last().endeMs <= 200)
            teile.last().endeMs = ms + 10;
        else
            teile.append({ms, ms + 10, 0});
    }
    for (Teil &t : teile) {
        int wechsel = 0;
        for (qsizetype i = qsizetype(t.anfangMs) * Rate / 1000 + 1; i < qsizetype(t.endeMs) * Rate / 1000; ++i)
            wechsel += (s[i - 1] < 0) != (s[i] < 0);
        t.wechselProSekunde = wechsel * 1000.0 / (t.endeMs - t.anfangMs);
    }
    return teile;
}

} // namespace

class SoundServerTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup() { ton::setzeSystem(nullptr); }
    void rightAndWrongAnswersAreHeardInTurn();
    void theIntroPlaysOnWhileAnEffectSounds();
    void anIdleGameHoldsNoStreamOpen();

private:
    // Records the silent output from now until aufnahmeEnde().
    bool aufnahmeBeginnen();
    QVector<qint16> aufnahmeEnde();
    // The intro on the splash window's channel, with an effect on the main window's after effektNachMs
    // (none if negative), recorded until the intro has ended.
    QVector<qint16> introAufnehmen(int effektNachMs);
    int stroeme();
    QString sounddatei(int n) const { return daten::pfad(m_daten, QStringLiteral("\\Sounds\\%1.rsm").arg(n)); }

    QTemporaryDir m_laufzeit;
    QString m_socket;
    QProcess m_server;
    QProcess m_aufnahme;
    QString m_daten = qEnvironmentVariable("TJ_DATA_DIR");
};

void SoundServerTest::initTestCase()
{
    const QString pulseaudio = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    if (pulseaudio.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("parec")).isEmpty())
        QSKIP("no sound server to start: pulseaudio and pulseaudio-utils are not installed");
    QVERIFY(m_laufzeit.isValid());
    QVERIFY(QFileInfo::exists(sounddatei(11)));
    // Its own runtime folder and no configuration of the user's: nothing of a desktop's server is
    // touched, and parallel runs do not meet.
    m_socket = m_laufzeit.filePath(QStringLiteral("native"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *v : {"XDG_RUNTIME_DIR", "HOME", "PULSE_RUNTIME_PATH", "PULSE_STATE_PATH"})
        env.insert(QString::fromLatin1(v), m_laufzeit.path());
    m_server.setProcessEnvironment(env);
    m_server.setProcessChannelMode(QProcess::MergedChannels);
    m_server.start(pulseaudio, {QStringLiteral("--daemonize=no"), QStringLiteral("-n"), QStringLiteral("--system=no"),
                                QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--realtime=no"),
                                QStringLiteral("--high-priority=no"), QStringLiteral("--log-target=stderr"),
                                QStringLiteral("--load=module-null-sink sink_name=talerjagd"),
                                QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=") + m_socket});
    QDeadlineTimer frist(10000);
    while (!QFileInfo::exists(m_socket) && m_server.state() != QProcess::NotRunning && !frist.hasExpired())
        QTest::qWait(50);
    if (!QFileInfo::exists(m_socket))
        QSKIP(qPrintable(QStringLiteral("the sound server did not start: ") +
                         QString::fromLocal8Bit(m_server.readAll()).trimmed()));
    // This test alone plays through a sound server; the rest of the suite keeps SDL's silent driver.
    qputenv("SDL_AUDIODRIVER", "pulseaudio");
    qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(m_socket));
    ton::setzeSystem(nullptr);
}

void SoundServerTest::cleanupTestCase()
{
    ton::setzeSystem(nullptr);
    m_server.terminate();
    if (!m_server.waitForFinished(5000))
        m_server.kill();
}

bool SoundServerTest::aufnahmeBeginnen()
{
    m_aufnahme.start(QStringLiteral("parec"),
                     {QStringLiteral("--server=unix:") + m_socket, QStringLiteral("--device=talerjagd.monitor"),
                      QStringLiteral("--format=s16le"), QStringLiteral("--channels=1"),
                      QStringLiteral("--rate=%1").arg(Rate), QStringLiteral("--raw"), QStringLiteral("--latency-msec=10")});
    // The null output runs without pause, so the recording's first bytes mean it is under way.
    return m_aufnahme.waitForStarted(5000) && m_aufnahme.waitForReadyRead(5000);
}

QVector<qint16> SoundServerTest::aufnahmeEnde()
{
    // What the server still holds of the last sound reaches the output.
    QTest::qWait(400);
    m_aufnahme.terminate();
    m_aufnahme.waitForFinished(5000);
    const QByteArray roh = m_aufnahme.readAllStandardOutput();
    QVector<qint16> s(roh.size() / 2);
    for (qsizetype i = 0; i < s.size(); ++i)
        s[i] = qint16(quint8(roh[2 * i]) | (quint8(roh[2 * i + 1]) << 8));
    return s;
}

QVector<qint16> SoundServerTest::introAufnehmen(int effektNachMs)
{
    if (!aufnahmeBeginnen())
        return {};
    bool gespielt = false;
    {
        Medienspieler intro(1);
        Medienspieler effekte(0);
        QSignalSpy introFertig(&intro, &Medienspieler::fertig);
        if (intro.oeffnen(sounddatei(11))) {
            intro.spielen();
            if (effektNachMs >= 0) {
                QTest::qWait(effektNachMs);
                SpieleSound(effekte, m_daten, SoundRichtig);
            }
            gespielt = introFertig.wait(10000);
        }
    }
    const QVector<qint16> aufnahme = aufnahmeEnde();
    return gespielt ? aufnahme : QVector<qint16>{};
}

// The game's playback streams on the server (the recording is none).
int SoundServerTest::stroeme()
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("--server=unix:") + m_socket, QStringLiteral("list"),
                                          QStringLiteral("short"), QStringLiteral("sink-inputs")});
    pactl.waitForFinished(5000);
    return int(QString::fromLocal8Bit(pactl.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts).size());
}

void SoundServerTest::rightAndWrongAnswersAreHeardInTurn()
{
    QVERIFY(aufnahmeBeginnen());
    Medienspieler spieler(0); // the main window's
    QSignalSpy fertig(&spieler, &Medienspieler::fertig);
    SpieleSound(spieler, m_daten, SoundRichtig);
    QVERIFY(fertig.wait(5000));
    QTest::qWait(300);
    SpieleSound(spieler, m_daten, SoundFalsch);
    QVERIFY(fertig.wait(5000));
    const QList<Teil> teile = hoerbar(aufnahmeEnde());
    QCOMPARE(teile.size(), 2);
    for (const Teil &t : teile)
        QVERIFY2(t.endeMs - t.anfangMs >= 200, qPrintable(QStringLiteral("%1 ms").arg(t.endeMs - t.anfangMs)));
    // The right answer's bright notes first, then the wrong answer's deep ones.
    QVERIFY2(teile[0].wechselProSekunde > 2 * teile[1].wechselProSekunde,
             qPrintable(QStringLiteral("%1 / %2").arg(teile[0].wechselProSekunde).arg(teile[1].wechselProSekunde)));
}

void SoundServerTest::theIntroPlaysOnWhileAnEffectSounds()
{
    const QVector<qint16> allein = introAufnehmen(-1);
    const QVector<qint16> mitEffekt = introAufnehmen(1000);
    QVERIFY2(!allein.isEmpty() && !mitEffekt.isEmpty(), "the intro did not play to its end");
    const QList<Teil> a = hoerbar(allein);
    const QList<Teil> b = hoerbar(mitEffekt);
    QVERIFY(!a.isEmpty() && !b.isEmpty());
    // Not cut off: the intro sounds to its end either way (a stall could only stretch it).
    const int dauerA = a.last().endeMs - a.first().anfangMs;
    const int dauerB = b.last().endeMs - b.first().anfangMs;
    QVERIFY2(dauerB > dauerA * 4 / 5, qPrintable(QStringLiteral("%1 / %2 ms").arg(dauerB).arg(dauerA)));
    const auto vonAnfang = [](const QVector<qint16> &s, const QList<Teil> &t, int von, int bis) {
        return energie(s, t.first().anfangMs + von, t.first().anfangMs + bis);
    };
    // Alike before the effect, and louder by the effect while it sounds.
    const double vorher = vonAnfang(mitEffekt, b, 200, 900) / vonAnfang(allein, a, 200, 900);
    QVERIFY2(vorher > 0.7 && vorher < 1.4, qPrintable(QString::number(vorher)));
    const double dabei = vonAnfang(mitEffekt, b, 1050, 1400) / vonAnfang(allein, a, 1050, 1400);
    QVERIFY2(dabei > 1.5, qPrintable(QString::number(dabei)));
}

void SoundServerTest::anIdleGameHoldsNoStreamOpen()
{
    Medienspieler spieler(0);
    QSignalSpy fertig(&spieler, &Medienspieler::fertig);
    SpieleSound(spieler, m_daten, SoundFalsch);
    QCOMPARE(stroeme(), 1);
    QVERIFY(fertig.wait(5000));
    // Nothing plays: the device lets the server go, so no audio thread wakes the idle game.
    QTRY_COMPARE_WITH_TIMEOUT(stroeme(), 0, 15000);
    // And the next answer is heard as ever.
    QVERIFY(aufnahmeBeginnen());
    SpieleSound(spieler, m_daten, SoundRichtig);
    QVERIFY(fertig.wait(5000));
    QCOMPARE(hoerbar(aufnahmeEnde()).size(), 1);
    // Let go once more: the game then ends with its device closed (cleanup()).
    QTRY_COMPARE_WITH_TIMEOUT(stroeme(), 0, 15000);
}

QTEST_MAIN(SoundServerTest)
#include "test_soundserver.moc"
