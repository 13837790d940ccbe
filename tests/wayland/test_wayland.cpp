// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The game on Wayland: a headless compositor of its own, the game's windows as a Wayland client of
// it, and the program itself. A count game is played by keyboard, every secondary window opens and
// closes by its key, and neither Qt's Wayland plugin nor the game warns about anything on the way.
// The compositor takes no input from outside, so the keys go to the windows as Qt delivers the
// compositor's key events.

#include "TestSupport.h"
#include "core/DataFiles.h"
#include "core/Settings.h"
#include "highscore/TForm4.h"
#include "highscore/TForm5.h"
#include "shell/Forms.h"
#include "shell/Startup.h"
#include "shell/TForm1.h"
#include "windows/TForm3.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

using namespace testsupport;

namespace {

// Set up by main() before the application exists: the compositor, and where the client's protocol
// log and the warnings of the start went.
struct Umgebung
{
    QString fehlt;         // why there is no compositor, or empty
    QString protokoll;     // the Wayland client's requests, one a line
    QStringList warnungen; // warnings before the test ran
};
Umgebung umgebung;

QtMessageHandler vorheriger = nullptr;
void sammleWarnungen(QtMsgType art, const QMessageLogContext &ort, const QString &text)
{
    if (art != QtDebugMsg && art != QtInfoMsg)
        umgebung.warnungen << text;
    vorheriger(art, ort, text);
}

QByteArray protokoll()
{
    QFile f(umgebung.protokoll);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs `handlung` on the modal window named `name` once it is on screen; the modal loop that shows
// it only returns after that.
void sobaldModal(const QString &name, std::function<void(QWidget *)> handlung)
{
    auto *wecker = new QTimer(qApp);
    QObject::connect(wecker, &QTimer::timeout, wecker, [wecker, name, handlung] {
        QWidget *w = QApplication::activeModalWidget();
        if (!w || w->objectName() != name || !w->windowHandle() || !w->windowHandle()->isExposed())
            return;
        wecker->deleteLater();
        wecker->stop();
        handlung(w);
    });
    wecker->start(50);
}

QWidget *fensterNamens(const QString &name)
{
    const QWidgetList alle = QApplication::allWidgets();
    for (QWidget *w : alle) {
        if (w->isWindow() && w->objectName() == name)
            return w;
    }
    return nullptr;
}

void escape(QWidget *w) { QTest::keyClick(w, Qt::Key_Escape); }

} // namespace

class WaylandTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<Datenordner> m_ordner;
    std::unique_ptr<SkriptMeldungen> m_meldungen;

private slots:
    void initTestCase();
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }
    void cleanupTestCase();
    void splashAndMainWindowAppear();
    void countGameByKeyboard();
    void everySecondaryWindowOpensAndCloses_data();
    void everySecondaryWindowOpensAndCloses();
    void theWindowsCarryTheMenuEntrysId();
    void theProgramStartsQuietly();
};

void WaylandTest::initTestCase()
{
    if (!umgebung.fehlt.isEmpty())
        QSKIP(qPrintable(umgebung.fehlt));
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    QVERIFY2(umgebung.warnungen.isEmpty(), qPrintable(umgebung.warnungen.join(QLatin1Char('\n'))));
    m_ordner = std::make_unique<Datenordner>(true);
    // The result of the game is a message of the game's own box; the name and the table are windows.
    m_meldungen = std::make_unique<SkriptMeldungen>();
    richteAnwendungEin();
    QApplication::setQuitOnLastWindowClosed(false);
    QVERIFY(erzeugeFenster());
}

void WaylandTest::cleanupTestCase()
{
    zerstoereFenster();
    m_meldungen.reset();
    m_ordner.reset();
}

void WaylandTest::splashAndMainWindowAppear()
{
    QVERIFY(Form3);
    QVERIFY(QTest::qWaitForWindowExposed(Form3, 10000));
    QVERIFY(QTest::qWaitForWindowExposed(Form1, 10000));
    QVERIFY(Form1->isMaximized());
    // Esc sends the splash away, as a player does who does not wait for the intro.
    escape(Form3);
    QTRY_VERIFY(!Form3->isVisible());
}

void WaylandTest::countGameByKeyboard()
{
    QTest::keyClick(Form1, Qt::Key_F2);
    const Spielzustand &s = Form1->spiel;
    QVERIFY(Form1->Spiellaeuft);
    QCOMPARE(s.Spielmuenzen.size(), 10);
    bool eingetragen = false, tabelle = false;
    for (int i = 0; i < 10; ++i) {
        if (i == 4) {
            // A pause and back: on X the pointer returns where it was; a Wayland compositor does not
            // let a client move it, and the game does without.
            QTest::keyClick(Form1, Qt::Key_F3);
            QVERIFY(Form1->Pause1->isChecked());
            QTest::keyClick(Form1, Qt::Key_F3);
            QVERIFY(!Form1->Pause1->isChecked());
        }
        if (i == 9) {
            sobaldModal(QStringLiteral("Form5"), [&eingetragen](QWidget *w) {
                QTest::keyClicks(w->findChild<QLineEdit *>(), QStringLiteral("Wayland"));
                QTest::keyClick(w->focusWidget(), Qt::Key_Return);
                eingetragen = true;
            });
            sobaldModal(QStringLiteral("Form4"), [&tabelle](QWidget *t) {
                tabelle = true;
                escape(t);
            });
        }
        const QString code = s.Laenderkuerzel[s.Laendernamen.indexOf(s.Loesung)];
        QTest::keyClicks(Form1, code);
        QTRY_COMPARE(s.Trefferkette.size(), i + 1);
    }
    QTRY_VERIFY(!Form1->Spiellaeuft);
    QCOMPARE(s.Trefferkette, QStringLiteral("RRRRRRRRRR"));
    QVERIFY(eingetragen);
    QTRY_VERIFY(tabelle);
    QCOMPARE(Form4->tabellen()[0][0].name, QStringLiteral("Wayland"));
}

void WaylandTest::everySecondaryWindowOpensAndCloses_data()
{
    QTest::addColumn<int>("taste");
    QTest::addColumn<QString>("fenster");
    QTest::addColumn<bool>("modal");
    QTest::newRow("about") << int(Qt::Key_F11) << QStringLiteral("Form2") << true;
    QTest::newRow("intro") << int(Qt::Key_F9) << QStringLiteral("Form3") << false;
    QTest::newRow("highscore") << int(Qt::Key_F4) << QStringLiteral("Form4") << true;
    QTest::newRow("collection") << int(Qt::Key_F6) << QStringLiteral("Form6") << false;
    QTest::newRow("update") << int(Qt::Key_F7) << QStringLiteral("Form7") << true;
    QTest::newRow("statistics") << int(Qt::Key_F12) << QStringLiteral("Form9") << false;
}

void WaylandTest::everySecondaryWindowOpensAndCloses()
{
    QFETCH(int, taste);
    QFETCH(QString, fenster);
    QFETCH(bool, modal);
    bool gesehen = false;
    if (modal) {
        sobaldModal(fenster, [&gesehen](QWidget *w) {
            gesehen = true;
            escape(w);
        });
        QTest::keyClick(Form1, Qt::Key(taste));
        QVERIFY(gesehen);
    } else {
        QTest::keyClick(Form1, Qt::Key(taste));
        QWidget *w = nullptr;
        QTRY_VERIFY((w = fensterNamens(fenster)) && w->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(w, 10000));
        escape(w);
        QTRY_VERIFY(!w->isVisible());
    }
}

// What the compositor was told the windows' app id is: the menu entry's name, for every window.
void WaylandTest::theWindowsCarryTheMenuEntrysId()
{
    const QByteArray log = protokoll();
    const QRegularExpression anfrage(QStringLiteral("xdg_toplevel@\\d+\\.set_app_id\\(\"([^\"]*)\"\\)"));
    QStringList ids;
    for (auto it = anfrage.globalMatch(QString::fromUtf8(log)); it.hasNext();)
        ids << it.next().captured(1);
    QVERIFY2(!ids.isEmpty(), "no app id was set");
    ids.removeDuplicates();
    QCOMPARE(ids, QStringList{QStringLiteral("de.talerjagd.Talerjagd")});
}

// The program itself, on a copy of the generated data folder: it builds all its windows, and Qt's
// Wayland plugin has nothing to say about it.
void WaylandTest::theProgramStartsQuietly()
{
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString daten = scratch.filePath(QStringLiteral("daten"));
    QProcess kopie;
    kopie.start(QStringLiteral("cp"), {QStringLiteral("-r"), qEnvironmentVariable("TJ_DATA_DIR"), daten});
    QVERIFY(kopie.waitForFinished(60000) && kopie.exitCode() == 0);
    QFile::remove(daten + QStringLiteral("/Memo.log"));
    // Settings as a played folder has them: a fresh folder greets with a note that waits for a key.
    QVERIFY(daten::zeilenSchreiben(daten + QStringLiteral("/Einstellungen.set"), einstellungen::standardDatei()));

    QProcess spiel;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("WAYLAND_DEBUG"));
    env.remove(QStringLiteral("QT_QTESTLIB_RUNNING"));
    spiel.setProcessEnvironment(env);
    spiel.setStandardInputFile(QProcess::nullDevice());
    spiel.setStandardOutputFile(QProcess::nullDevice());
    spiel.setWorkingDirectory(daten);
    spiel.start(qEnvironmentVariable("TJ_GAME"));
    QVERIFY2(spiel.waitForStarted(), qPrintable(spiel.errorString()));
    const auto log = [&] {
        QFile f(daten + QStringLiteral("/Memo.log"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    QTRY_VERIFY_WITH_TIMEOUT(log().contains("Fenster8 erzeugt"), 30000);
    for (int n = 1; n <= 8; ++n)
        QVERIFY2(log().contains(QStringLiteral("Fenster%1 erzeugt").arg(n).toLatin1()), log().constData());
    QTest::qWait(1000);
    QCOMPARE(spiel.state(), QProcess::Running);
    spiel.terminate();
    if (!spiel.waitForFinished(10000)) {
        spiel.kill();
        spiel.waitForFinished();
    }
    const QString fehler = QString::fromLocal8Bit(spiel.readAllStandardError());
    QVERIFY2(!fehler.contains(QLatin1String("Wayland"), Qt::CaseInsensitive), qPrintable(fehler));
    QVERIFY2(!fehler.contains(QLatin1String("qt.qpa")), qPrintable(fehler));
}

int main(int argc, char **argv)
{
    // The compositor and its socket in a runtime folder of the test's own, so a desktop session of
    // the one running the tests is not touched.
    QTemporaryDir laufzeit;
    pid_t weston = 0;
    const QByteArray ordner = laufzeit.path().toLocal8Bit();
    ::chmod(ordner.constData(), 0700);
    ::setenv("XDG_RUNTIME_DIR", ordner.constData(), 1);
    ::unsetenv("WAYLAND_DISPLAY");
    const QByteArray westonlog = ordner + "/weston.log";
    const char *westonArgs[] = {"weston", "--backend=headless-backend.so", "--socket=talerjagd-test", "--idle-time=0",
                                "--width=1280", "--height=800", nullptr};
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_addopen(&aktionen, 1, westonlog.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&aktionen, 1, 2);
    if (posix_spawnp(&weston, "weston", &aktionen, nullptr, const_cast<char **>(westonArgs), environ) != 0) {
        umgebung.fehlt = QStringLiteral("weston is not installed (./build.sh installs it)");
        weston = 0;
    }
    posix_spawn_file_actions_destroy(&aktionen);
    const QByteArray socket = ordner + "/talerjagd-test";
    for (int i = 0; weston && i < 400 && !QFile::exists(QString::fromLocal8Bit(socket)); ++i) {
        int status = 0;
        if (::waitpid(weston, &status, WNOHANG) == weston) {
            weston = 0;
            break;
        }
        ::usleep(50000);
    }
    if (weston && QFile::exists(QString::fromLocal8Bit(socket))) {
        ::setenv("WAYLAND_DISPLAY", "talerjagd-test", 1);
        ::setenv("QT_QPA_PLATFORM", "wayland", 1);
        ::setenv("WAYLAND_DEBUG", "client", 1);
        ::unsetenv("DISPLAY");
        // The headless compositor has no seat; Qt's Wayland input method then dereferences the
        // missing seat on a key in a text field. A desktop always has a seat.
        ::setenv("QT_IM_MODULE", "none", 1);
        // The client's protocol log goes to standard error; it is kept in a file, the test's own
        // messages go to standard output.
        umgebung.protokoll = laufzeit.filePath(QStringLiteral("client.log"));
        const int log = ::open(QFile::encodeName(umgebung.protokoll).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(log, 2);
        ::close(log);
    } else if (umgebung.fehlt.isEmpty()) {
        QFile f(QString::fromLocal8Bit(westonlog));
        f.open(QIODevice::ReadOnly);
        umgebung.fehlt = QStringLiteral("weston did not start: ") + QString::fromLocal8Bit(f.readAll());
    }
    if (!umgebung.fehlt.isEmpty())
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);

    vorheriger = qInstallMessageHandler(sammleWarnungen);
    int ergebnis = 0;
    {
        QApplication app(argc, argv);
        qInstallMessageHandler(vorheriger);
        WaylandTest test;
        ergebnis = QTest::qExec(&test, argc, argv);
    }
    if (weston) {
        ::kill(weston, SIGTERM);
        ::waitpid(weston, nullptr, 0);
    }
    return ergebnis;
}

#include "test_wayland.moc"
