// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The look back the quiz rules keep: every coin of the game that ended last, in the order shown, ready
// at the end of a count, time or practice game, and gone when the next game starts.

#include "QuizFixture.h"

#include "quiz/rules/Rueckblick.h"

#include <QtTest>

using namespace quizfix;
using quiz::Quiz;

class QuizReviewTest : public QObject
{
    Q_OBJECT
private slots:
    void keptForTheGameThatEnded_data();
    void keptForTheGameThatEnded();
};

void QuizReviewTest::keptForTheGameThatEnded_data()
{
    QTest::addColumn<int>("spielart");
    QTest::addColumn<QString>("ende");
    // R right, F wrong, J the free shot, - no answer; empty: nothing to look back at
    QTest::addColumn<QString>("urteile");
    QTest::newRow("count game") << 1 << "last coin"
                                << "RFRFRFRFRF";
    QTest::newRow("coin time game") << 5 << "clock"
                                    << "RFR-";
    QTest::newRow("flag time game") << 6 << "clock"
                                    << "RFR-";
    QTest::newRow("practice game") << 11 << "last coin"
                                   << "RFR";
    QTest::newRow("aborted count game") << 1 << "abort"
                                        << "";
    QTest::newRow("next game started") << 1 << "new game"
                                       << "";
}

void QuizReviewTest::keptForTheGameThatEnded()
{
    QFETCH(int, spielart);
    QFETCH(QString, ende);
    QFETCH(QString, urteile);
    Umgebung u(5);
    Spielzustand s = katalog(15, [](int art, int) { return art == 5 ? 4 : 0; });
    waehle(s, {5});
    setzeSpiel(s, spielart, istZeitspiel(Spielart(spielart)) ? 0 : spielart == 3 ? 50 : 10);
    Quiz q(s, textquelle());
    const bool uebung = spielart == 11;
    QVERIFY(uebung ? q.uebungsspiel({{{5, 0}}, {{5, 4}}, {{5, 8}}}).gestartet
                   : q.neuesSpiel(false).gestartet);
    QVERIFY(!q.rueckblickBereit());

    QStringList muenzen, laender;
    // The moves: as the verdicts say, up to the clock's end; a game cut short gets two answers.
    const QString zuege =
        urteile.isEmpty() ? QStringLiteral("RF") : QString(urteile).remove(QLatin1Char('-'));
    for (int i = 0; i < zuege.size(); ++i) {
        muenzen << quiz::muenzdatei(s, aktuelleMuenze(s)).replace(QLatin1Char('\\'), QLatin1Char('/'));
        laender << s.Laenderkuerzel[richtigesLand(s)];
        const bool richtig = zuege[i] == QLatin1Char('R');
        if (zuege[i] == QLatin1Char('J')) {
            QVERIFY(q.anzeige().joker.freischuss);
            q.freischuss();
        } else if (spielart == 6) {
            int knopf = s.Richtigerknopf;
            while (!richtig &&
                   (knopf == s.Richtigerknopf || !q.anzeige().muenzknopfAktiv[std::size_t(knopf)]))
                knopf = (knopf + 1) % quiz::Muenzknopfanzahl;
            q.antwortMuenze(knopf);
        } else {
            q.antwortLand(richtig ? richtigesLand(s) : falschesLand(s));
        }
        QCOMPARE(q.rueckblickBereit(), i + 1 == s.Muenzanzahl);
        u.vergehe(2.0);
    }
    if (ende == QLatin1String("clock")) {
        muenzen << quiz::muenzdatei(s, aktuelleMuenze(s)).replace(QLatin1Char('\\'), QLatin1Char('/'));
        laender << s.Laenderkuerzel[richtigesLand(s)];
        u.vergehe(200.0);
        QVERIFY(q.uhrTick().spielEnde);
    } else if (ende == QLatin1String("abort")) {
        q.abbrechen();
    } else if (ende == QLatin1String("new game")) {
        QVERIFY(q.neuesSpiel(false).gestartet);
    }

    QCOMPARE(q.rueckblickBereit(), !urteile.isEmpty());
    if (urteile.isEmpty())
        return;
    QCOMPARE(q.rueckblick().size(), muenzen.size());
    for (int i = 0; i < urteile.size(); ++i) {
        const statistik::Antwort &a = q.rueckblick()[i];
        QCOMPARE(a.muenze, muenzen[i]);
        QCOMPARE(a.land, laender[i]);
        const QChar v = urteile[i];
        const quiz::Rueckblickurteil erwartet = v == QLatin1Char('R')   ? quiz::Rueckblickurteil::Richtig
                                                : v == QLatin1Char('F') ? quiz::Rueckblickurteil::Falsch
                                                : v == QLatin1Char('J') ? quiz::Rueckblickurteil::Freischuss
                                                                        : quiz::Rueckblickurteil::OhneAntwort;
        QCOMPARE(quiz::rueckblickurteil(a), erwartet);
        if (v == QLatin1Char('R') || v == QLatin1Char('J'))
            QCOMPARE(a.antwort, a.land);
        QVERIFY(a.dauerMs >= 0);
    }
}

QTEST_GUILESS_MAIN(QuizReviewTest)
#include "test_quizreview.moc"
