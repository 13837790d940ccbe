// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The splash window through a whole start-up: progress from the event log, the intro on its own
// channel, the closing watch, focus rules while the language is applied, F9, Esc and F5.

#include "TestSupport.h"
#include "core/DataFiles.h"
#include "core/PictureControl.h"
#include "core/Settings.h"
#include "core/Sound.h"
#include "shell/Forms.h"
#include "shell/Startup.h"
#include "shell/TForm1.h"
#include "windows/TForm3.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QProgressBar>
#include <QtTest>

using namespace testsupport;

namespace {

// Plays nothing, but keeps time like a player would, so the watch sees the intro end.
struct Uhrwerk : ton::Tonsystem
{
    struct Klang : ton::Klang
    {
        explicit Klang(qint64 ms) : ms(ms) {}
        qint64 laengeMs() const override { return ms; }
        qint64 ms;
    };
    explicit Uhrwerk(qint64 laenge) : laenge(laenge) {}
    std::shared_ptr<ton::Klang> laden(const QString &datei, QString *) override
    {
        geoeffnet << QFileInfo(datei).fileName();
        return std::make_shared<Klang>(laenge);
    }
    void spielen(int kanal, const std::shared_ptr<ton::Klang> &) override { gespielt << kanal; }
    void stoppen(int) override {}
    bool spielt(int) const override { return false; }
    qint64 laenge;
    QStringList geoeffnet;
    QList<int> gespielt;
};

QStringList fensterzeilen()
{
    QStringList z;
    for (int i = 1; i <= 8; ++i)
        z << QStringLiteral("Fenster%1 erzeugt").arg(i);
    return z;
}

} // namespace

class SplashWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { richteAnwendungEin(); }
    void cleanup()
    {
        zerstoereFenster();
        ton::setzeSystem(nullptr);
        dialogtexte::zuruecksetzen();
    }
    void normalStartClosesWithAFullBar();
    void introPlaysAtStartEvenWithSoundOffButNotOnF9();
    void clickDuringLanguageApplicationKeepsIt();
    void moreThanEightLinesKeepTheBarFull();
    void keysAndLayout();

private:
    Uhrwerk *mitUhrwerk(qint64 laenge)
    {
        auto t = std::make_unique<Uhrwerk>(laenge);
        Uhrwerk *roh = t.get();
        ton::setzeSystem(std::move(t));
        return roh;
    }
};

void SplashWindowTest::normalStartClosesWithAFullBar()
{
    Datenordner ordner(true);
    SkriptMeldungen meldungen;
    Uhrwerk *ton = mitUhrwerk(300);
    QVERIFY(erzeugeFenster());
    QVERIFY(Form3->isVisible());
    QCOMPARE(Form3->Zustand, 1);
    QCOMPARE(Form1->LogMemo(), fensterzeilen());
    QCOMPARE(Form3->Gauge1->value(), 8);
    QCOMPARE(Form3->Gauge1->text(), QStringLiteral("100%"));
    QCOMPARE(Form3->windowTitle(), QStringLiteral("Text 105"));

    // The watch closes it once the intro has played.
    QTRY_VERIFY_WITH_TIMEOUT(!Form3->isVisible(), 5000);
    QCOMPARE(ton->gespielt.count(1), 1);
    QVERIFY(ton->geoeffnet.contains(QStringLiteral("11.rsm")));
    QTest::qWait(300);
    QCOMPARE(Form1->LogMemo(), fensterzeilen() << QStringLiteral("Gestartet"));
    QCOMPARE(*daten::zeilenLesen(ordner.datei(QStringLiteral("Memo.log"))), Form1->LogMemo());
    QCOMPARE(Form3->Zustand, 0);
    QVERIFY(Form1->isVisible());
    QVERIFY(!Form3->Timer1->isActive());

    // Closing the game adds its line after it, not a second "Gestartet".
    Form1->close();
    QCOMPARE(Form1->LogMemo(), fensterzeilen() << QStringLiteral("Gestartet") << QStringLiteral("Beendet"));
}

void SplashWindowTest::introPlaysAtStartEvenWithSoundOffButNotOnF9()
{
    Datenordner ordner(true);
    QStringList einstellungen = einstellungen::standardDatei();
    einstellungen[2] = QStringLiteral("Sound: N");
    QVERIFY(daten::zeilenSchreiben(ordner.datei(QStringLiteral("Einstellungen.set")), einstellungen));
    SkriptMeldungen meldungen;
    Uhrwerk *ton = mitUhrwerk(100);
    QVERIFY(erzeugeFenster());
    QVERIFY(!Form1->Sound1->isChecked());
    QTRY_VERIFY_WITH_TIMEOUT(!Form3->isVisible(), 5000);
    QCOMPARE(ton->gespielt.count(1), 1);

    Form1->Intro1->trigger();
    QVERIFY(Form3->isVisible());
    QTest::qWait(50);
    QCOMPARE(ton->gespielt.count(1), 1);
    QTest::keyClick(Form3, Qt::Key_Escape);
    QVERIFY(!Form3->isVisible());

    // With sound back on, F9 plays it again.
    Form1->Sound1->trigger();
    QTest::keyClick(Form1, Qt::Key_F9);
    QVERIFY(Form3->isVisible());
    QTRY_COMPARE(ton->gespielt.count(1), 2);
    // Later showings have no watch: the window stays after the intro.
    QTest::qWait(300);
    QVERIFY(Form3->isVisible());
    QTest::keyClick(Form3, Qt::Key_Escape);
    QCOMPARE(Form1->LogMemo().count(QStringLiteral("Gestartet")), 1);
}

void SplashWindowTest::clickDuringLanguageApplicationKeepsIt()
{
    Datenordner ordner(true);
    SkriptMeldungen meldungen;
    // An intro long enough that the watch does not close the window during the test.
    mitUhrwerk(60000);
    QVERIFY(erzeugeFenster());
    QCoreApplication::processEvents();
    QVERIFY(Form3->isVisible());

    Form3->Zustand = 2;
    QApplication::setActiveWindow(Form3);
    QApplication::setActiveWindow(Form1);
    QCoreApplication::processEvents();
    QVERIFY(Form3->isVisible());
    QVERIFY(!Form1->LogMemo().contains(QStringLiteral("Gestartet")));

    Form3->Zustand = 1;
    QApplication::setActiveWindow(Form3);
    QApplication::setActiveWindow(Form1);
    QCoreApplication::processEvents();
    QVERIFY(!Form3->isVisible());
    QCOMPARE(Form1->LogMemo(), fensterzeilen() << QStringLiteral("Gestartet"));
}

void SplashWindowTest::moreThanEightLinesKeepTheBarFull()
{
    Datenordner ordner(true);
    SkriptMeldungen meldungen;
    mitUhrwerk(60000);
    QVERIFY(erzeugeFenster());
    Form1->Logeintrag(QStringLiteral("Fenster9 erzeugt"));
    Form1->Logeintrag(QStringLiteral("Fenster10 erzeugt"));
    Form3->Timer1Timer();
    QCOMPARE(Form3->Gauge1->value(), 8);
    QCOMPARE(Form3->Gauge1->text(), QStringLiteral("100%"));
    QVERIFY(Form3->isVisible());
}

void SplashWindowTest::keysAndLayout()
{
    Datenordner ordner(true);
    SkriptMeldungen meldungen;
    mitUhrwerk(60000);
    QVERIFY(erzeugeFenster());
    // The intro at its natural size, the bar under it as wide, the window around both.
    const QSize bild = Form3->Image1->size();
    QVERIFY(!bild.isEmpty());
    QCOMPARE(Form3->Image1->pos(), QPoint(0, 0));
    QCOMPARE(Form3->Gauge1->geometry().topLeft(), QPoint(0, bild.height()));
    QCOMPARE(Form3->Gauge1->width(), bild.width());
    QCOMPARE(Form3->size(), QSize(bild.width(), bild.height() + Form3->Gauge1->height()));
    QTest::keyClick(Form3, Qt::Key_F5);
    QCOMPARE(Form3->size(), QSize(bild.width(), bild.height() + Form3->Gauge1->height()));

    QTest::keyClick(Form3, Qt::Key_Escape);
    QVERIFY(!Form3->isVisible());
    QCOMPARE(Form1->LogMemo().last(), QStringLiteral("Gestartet"));
    QVERIFY(Form1->isVisible());
}

QTEST_MAIN(SplashWindowTest)
#include "test_splashwindow.moc"
