// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The game clock, the end of the time games, pause and abort.

#include "QuizFixture.h"
#include "quiz/rules/GameClock.h"

#include <QtTest>

using namespace quizfix;
using quiz::Quiz;

class QuizClockTest : public QObject
{
    Q_OBJECT
private slots:
    void showsDurations_data();
    void showsDurations();
    void timeGameEndsAtTheDeadline_data();
    void timeGameEndsAtTheDeadline();
    void pauseLeavesTheClockWhereItWas_data();
    void pauseLeavesTheClockWhereItWas();
    void abortWhilePausedResumesFirst();
    void seedFromTheClock_data();
    void seedFromTheClock();
};

void QuizClockTest::showsDurations_data()
{
    QTest::addColumn<double>("sekunden");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0.0 << "0:00";
    QTest::newRow("first tick of the coin time game") << 60.0 << "1:00";
    QTest::newRow("3:07") << 187.0 << "3:07";
    QTest::newRow("just under a minute") << 59.9 << "0:59";
    QTest::newRow("over an hour") << 4505.0 << "75:05";
    QTest::newRow("negative") << -3.0 << "0:00";
}

void QuizClockTest::showsDurations()
{
    QFETCH(double, sekunden);
    QFETCH(QString, text);
    QCOMPARE(quiz::dauerText(sekunden / 86400.0), text);
    // Day fractions as the clock produces them: a start time plus 60.1 s, 0.1 s later.
    QCOMPARE(quiz::dauerText((45000.25 + 60.1 / 86400.0) - (45000.25 + 0.1 / 86400.0)),
             QStringLiteral("1:00"));
}

void QuizClockTest::timeGameEndsAtTheDeadline_data()
{
    QTest::addColumn<int>("spielart");
    QTest::addColumn<int>("richtige");
    QTest::addColumn<int>("falsche");
    QTest::addColumn<double>("frist"); // seconds from the start
    QTest::newRow("coin time game, no answer") << 5 << 0 << 0 << 60.1;
    QTest::newRow("coin time game, 3 right 2 wrong") << 5 << 3 << 2 << 63.1;
    QTest::newRow("flag time game, no answer") << 6 << 0 << 0 << 120.1;
    QTest::newRow("flag time game, 5 right") << 6 << 5 << 1 << 130.1;
}

void QuizClockTest::timeGameEndsAtTheDeadline()
{
    QFETCH(int, spielart);
    QFETCH(int, richtige);
    QFETCH(int, falsche);
    QFETCH(double, frist);
    Umgebung u(9);
    Spielzustand s = katalog(16, [](int art, int) { return art == 2 ? 3 : 0; });
    waehle(s, {2});
    setzeSpiel(s, spielart, 0);
    Quiz q(s, textquelle());
    q.zeitzeileZuruecksetzen();
    QCOMPARE(q.anzeige().label9, QStringLiteral("T65 0:00"));
    QVERIFY(q.neuesSpiel(false).gestartet);
    for (int i = 0; i < richtige + falsche; ++i) {
        const bool richtig = i < richtige;
        if (spielart == 6)
            q.antwortMuenze(richtig ? s.Richtigerknopf : (s.Richtigerknopf + 1) % 14);
        else
            q.antwortLand(richtig ? richtigesLand(s) : falschesLand(s));
    }
    const int beantwortet = richtige + falsche;

    u.vergehe(0.1);
    QVERIFY(!q.uhrTick().spielEnde);
    QCOMPARE(q.anzeige().label9, QStringLiteral("T65 %1").arg(quiz::dauerText((frist - 0.1) / 86400.0)));
    u.vergehe(frist - 0.15);
    QVERIFY(!q.uhrTick().spielEnde);
    u.vergehe(0.1);
    const quiz::Befehle ende = q.uhrTick();

    QVERIFY(ende.spielEnde);
    QVERIFY(ende.sounds.isEmpty());
    QCOMPARE(ende.meldungen.size(), 1);
    QCOMPARE(ende.meldungen[0].text, QStringLiteral("T68 %1 T69 %2\nT70 0").arg(richtige).arg(beantwortet));
    QVERIFY(ende.highscore.has_value());
    QCOMPARE(ende.highscore->richtige, richtige);
    QCOMPARE(ende.highscore->muenzen, beantwortet);
    QCOMPARE(ende.highscore->joker, 0);
    QCOMPARE(ende.highscore->sekunden, 0.0);
    QCOMPARE(ende.uhrLaeuft, std::optional<bool>(false));
    QCOMPARE(ende.pauseAktiv, std::optional<bool>(false));
    QCOMPARE(ende.aktionText, std::optional<int>(1));
    const quiz::Anzeige &a = q.anzeige();
    QCOMPARE(a.label8, QStringLiteral("T64 %1").arg(richtige));
    QCOMPARE(a.label9, QStringLiteral("T67"));
    QCOMPARE(a.label10, QStringLiteral("T66 %1").arg(beantwortet));
    QCOMPARE(offeneLaender(a), 0);
    QVERIFY(std::none_of(a.muenzknopfAktiv.begin(), a.muenzknopfAktiv.end(), [](bool b) { return b; }));
    QVERIFY(!a.joker.wechsel[0] && !a.joker.freischuss && !a.joker.aktuellSichtbar);
    if (spielart == 6) {
        for (const QString &bild : a.muenzknoepfe)
            QCOMPARE(bild, quiz::vorderseite(QStringLiteral("leer.emf")));
    }
    // The timeout is handled once.
    u.vergehe(1);
    QVERIFY(!q.uhrTick().spielEnde);
    QVERIFY(!q.antwortLand(0).richtig && !q.antwortMuenze(0).richtig);
}

void QuizClockTest::pauseLeavesTheClockWhereItWas_data()
{
    QTest::addColumn<int>("spielart");
    QTest::addColumn<int>("muenzen");
    QTest::newRow("coin time game") << 5 << 0;
    QTest::newRow("flag time game") << 6 << 0;
    QTest::newRow("25 coins") << 2 << 25;
}

void QuizClockTest::pauseLeavesTheClockWhereItWas()
{
    QFETCH(int, spielart);
    QFETCH(int, muenzen);
    Umgebung u(10);
    Spielzustand s = katalog(15, [](int art, int) { return art == 4 ? 2 : 0; });
    waehle(s, {4});
    setzeSpiel(s, spielart, muenzen);
    Quiz q(s, textquelle());
    q.neuesSpiel(false);
    auto uhrtext = [&] {
        q.uhrTick();
        return istZeitspiel(Spielart(spielart)) ? q.anzeige().label9 : q.anzeige().label2;
    };
    u.vergehe(10.5);
    const QString vorher = uhrtext();
    const double abstand = s.Startzeit - u.uhr->zeit;

    const quiz::Befehle an = q.pause();
    QCOMPARE(an.sounds, QList<int>{9});
    QCOMPARE(an.pauseWechsel, std::optional<bool>(true));
    QCOMPARE(an.uhrLaeuft, std::optional<bool>(false));
    QCOMPARE(an.aktionText, std::optional<int>(3));
    QVERIFY(q.anzeige().pausiert);
    // Nothing can be answered meanwhile.
    QVERIFY(!q.antwortLand(richtigesLand(s)).richtig && !q.antwortMuenze(s.Richtigerknopf).richtig);

    u.vergehe(30);
    const quiz::Befehle weiter = q.pause();
    QCOMPARE(weiter.pauseWechsel, std::optional<bool>(false));
    QCOMPARE(weiter.uhrLaeuft, std::optional<bool>(true));
    QCOMPARE(weiter.aktionText, std::optional<int>(2));
    QCOMPARE(uhrtext(), vorher);
    QVERIFY(qAbs((s.Startzeit - u.uhr->zeit) - abstand) * 86400.0 < 1e-3);
}

void QuizClockTest::abortWhilePausedResumesFirst()
{
    Umgebung u;
    Spielzustand s = katalog(6, [](int art, int) { return art == 1 ? 3 : 0; });
    waehle(s, {1});
    setzeSpiel(s, 1, 10);
    Quiz q(s, textquelle());
    q.neuesSpiel(false);
    q.antwortLand(richtigesLand(s));
    q.pause();

    const quiz::Befehle b = q.abbrechen();
    QCOMPARE(b.sounds, (QList<int>{9, 6}));
    QCOMPARE(b.spielLaeuft, std::optional<bool>(false));
    QCOMPARE(b.uhrLaeuft, std::optional<bool>(false));
    QCOMPARE(b.aktionText, std::optional<int>(1));
    QVERIFY(!b.highscore && b.meldungen.isEmpty());
    const quiz::Anzeige &a = q.anzeige();
    QVERIFY(!a.pausiert);
    QCOMPARE(a.label2, QStringLiteral("T62"));
    QVERIFY(a.label4.isEmpty());
    QCOMPARE(a.aktuell[2], quiz::vorderseite(QStringLiteral("leer.emf")));
    QCOMPARE(a.uebersicht, QList<quiz::Uebersichtsbild>(
                               10, {quiz::vorderseite(QStringLiteral("fragezeichen.emf")), false}));
    QCOMPARE(offeneLaender(a), 0);
    QVERIFY(!q.laeuft());
    QCOMPARE(s.Loesung, QStringLiteral("EU"));
    QVERIFY(a.flaggenland.isEmpty());
}

void QuizClockTest::seedFromTheClock_data()
{
    QTest::addColumn<double>("tage");
    QTest::addColumn<unsigned>("saat");
    // Today's milliseconds exceed 32 bits: the seed is their remainder, not an undefined conversion.
    QTest::newRow("a day in 2023") << 45000.25 << 1076197120u;
    QTest::newRow("small") << 1.5 << 129600000u;
    QTest::newRow("zero") << 0.0 << 0u;
    QTest::newRow("before 1900") << -3.0 << 0u;
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 0u;
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << 0u;
}

void QuizClockTest::seedFromTheClock()
{
    QFETCH(double, tage);
    QFETCH(unsigned, saat);
    QCOMPARE(quiz::zufallssaat(tage), saat);
}

QTEST_GUILESS_MAIN(QuizClockTest)
#include "test_quizclock.moc"
