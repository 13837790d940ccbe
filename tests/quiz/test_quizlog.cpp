// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// What the quiz rules hand over for the answer log, and the practice game over missed coins.

#include "QuizFixture.h"

#include "quiz/rules/GameClock.h"
#include "stats/rules/StatisticsTexts.h"

#include <QtTest>

using namespace quizfix;
using quiz::Quiz;

namespace {
// "Land3\2e_1.emf" as the log writes it.
QString logname(const QString &datei)
{
    return QString(datei).replace(QLatin1Char('\\'), QLatin1Char('/'));
}
} // namespace

class QuizLogTest : public QObject
{
    Q_OBJECT
private slots:
    void everyJudgedCoinIsLogged_data();
    void everyJudgedCoinIsLogged();
    void practiceGameHasNoJokersNoHighscoreAndCountsWhatWasLearned();
    void practiceGameWithNothingToPractiseIsRefused();
};

void QuizLogTest::everyJudgedCoinIsLogged_data()
{
    QTest::addColumn<int>("spielart");
    QTest::addColumn<QString>("aktion");
    QTest::addColumn<bool>("richtig");
    QTest::addColumn<bool>("mitAntwort"); // false: the coin went unanswered (change joker, clock), no code
    QTest::newRow("count game, right") << 1 << "right" << true << true;
    QTest::newRow("count game, wrong") << 2 << "wrong" << false << true;
    QTest::newRow("two per country, wrong") << 10 << "wrong" << false << true;
    QTest::newRow("pause is no answer time") << 1 << "pause" << true << true;
    QTest::newRow("coin time game, right") << 5 << "right" << true << true;
    QTest::newRow("coin time game, time runs out") << 5 << "timeout" << false << false;
    QTest::newRow("flag time game, wrong coin") << 6 << "wrong" << false << true;
    QTest::newRow("flag time game, time runs out") << 6 << "timeout" << false << false;
    QTest::newRow("change joker skips the coin") << 3 << "change" << false << false;
    QTest::newRow("free shot is no knowledge") << 3 << "freeshot" << false << true;
}

void QuizLogTest::everyJudgedCoinIsLogged()
{
    QFETCH(int, spielart);
    QFETCH(QString, aktion);
    QFETCH(bool, richtig);
    QFETCH(bool, mitAntwort);
    Umgebung u(3);
    Spielzustand s = katalog(15, [](int art, int) { return art == 5 ? 4 : 0; });
    waehle(s, {5});
    // Coin counts that grant the jokers: 50 coins give a free shot.
    setzeSpiel(s, spielart,
               spielart == 10 ? 30 : (istZeitspiel(Spielart(spielart)) ? 0 : (spielart == 3 ? 50 : 25)));
    Quiz q(s, textquelle());
    QVERIFY(q.neuesSpiel(false).gestartet);
    const QString muenze = quiz::muenzdatei(s, aktuelleMuenze(s));
    const QString land = s.Laenderkuerzel[s.Laendernamen.indexOf(quiz::landVon(muenze))];

    QString antwort;
    quiz::Befehle b;
    u.vergehe(4.0);
    if (aktion == QLatin1String("pause")) {
        q.pause();
        u.vergehe(100.0);
        q.pause();
    }
    if (aktion == QLatin1String("timeout")) {
        u.vergehe(200.0);
        b = q.uhrTick();
        QVERIFY(b.spielEnde);
    } else if (aktion == QLatin1String("change")) {
        b = q.wechseljoker(0);
    } else if (aktion == QLatin1String("freeshot")) {
        b = q.freischuss();
        QCOMPARE(b.richtig, std::optional<bool>(true));
        antwort = land;
    } else if (spielart == 6) {
        int knopf = 0;
        while (knopf == s.Richtigerknopf || !q.anzeige().muenzknopfAktiv[std::size_t(knopf)])
            ++knopf;
        antwort = s.Laenderkuerzel[s.Laendernamen.indexOf(
            landDesBilds(q.anzeige().muenzknoepfe[std::size_t(knopf)]))];
        b = q.antwortMuenze(knopf);
    } else {
        const int index = richtig ? richtigesLand(s) : falschesLand(s);
        antwort = s.Laenderkuerzel[index];
        b = q.antwortLand(index);
    }

    QCOMPARE(b.antworten.size(), 1);
    const statistik::Antwort &a = b.antworten.first();
    QCOMPARE(a.spielart, spielart);
    QCOMPARE(a.muenze, logname(muenze));
    QCOMPARE(a.land, land);
    QCOMPARE(a.antwort, mitAntwort ? antwort : QString());
    QCOMPARE(a.richtig, richtig);
    QCOMPARE(a.zeit, u.uhr->zeit);
    // Measured from the coin's presentation; the flag game's clock starts with its first coin.
    if (aktion != QLatin1String("timeout"))
        QCOMPARE(a.dauerMs, qint64(4000));
    // The next answer is timed from the next coin.
    if (q.laeuft() && spielart != 6 && s.Spielposition > 0) {
        u.vergehe(1.5);
        const quiz::Befehle weiter = q.antwortLand(richtigesLand(s));
        QCOMPARE(weiter.antworten.size(), 1);
        QCOMPARE(weiter.antworten.first().dauerMs, qint64(1500));
    }
}

void QuizLogTest::practiceGameHasNoJokersNoHighscoreAndCountsWhatWasLearned()
{
    Umgebung u(5);
    Spielzustand s = katalog(6, [](int art, int) { return art == 5 || art == 11 ? 3 : 0; });
    // The coin-value selection plays no part: none is ticked.
    s.Muenzarten.fill(QString());
    s.Spielart = Spielart::Klein;
    Quiz q(s, textquelle());
    // Right once before: a second right answer takes the coin out; wrong ones stay.
    const QList<Quiz::Uebungsmuenze> muenzen{
        {{5, 0}, true}, {{5, 4}, true}, {{11, 7}, false}, {{5, 9}, true}};
    const quiz::Befehle start = q.uebungsspiel(muenzen);
    QVERIFY(start.gestartet);
    QCOMPARE(s.Spielart, Spielart::Uebungsspiel);
    QCOMPARE(s.Muenzanzahl, 4);
    QCOMPARE(s.Spielmuenzen, (QList<Muenzref>{{5, 0}, {5, 4}, {11, 7}, {5, 9}}));
    const quiz::Jokeranzeige &j = q.anzeige().joker;
    QCOMPARE(j.wechsel, (std::array<bool, 3>{}));
    QVERIFY(!j.freischuss);
    QCOMPARE(j.fiftyFifty, (std::array<bool, quiz::Jokerslots>{}));
    QVERIFY(!j.aktuellSichtbar);
    QVERIFY(q.freischuss().antworten.isEmpty());

    const bool richtig[] = {true, false, true, true};
    quiz::Befehle b;
    for (bool r : richtig) {
        b = q.antwortLand(r ? richtigesLand(s) : falschesLand(s));
        QCOMPARE(b.antworten.size(), 1);
        QCOMPARE(b.antworten.first().spielart, int(Spielart::Uebungsspiel));
    }
    QVERIFY(b.spielEnde);
    QVERIFY(!b.highscore);
    QCOMPARE(b.meldungen.size(), 1);
    // Coins 0 and 3 were right for the second time in a row.
    QVERIFY2(
        b.meldungen.first().text.endsWith(QStringLiteral("\nT%1 2").arg(statistik::text::UebungErgebnis)),
        qPrintable(b.meldungen.first().text));
    QVERIFY(b.meldungen.first().text.startsWith(QStringLiteral("T68 3 T69 4")));
}

void QuizLogTest::practiceGameWithNothingToPractiseIsRefused()
{
    Umgebung u(5);
    Spielzustand s = katalog(6, [](int art, int) { return art == 5 ? 3 : 0; });
    waehle(s, {5});
    Quiz q(s, textquelle());
    const quiz::Befehle b = q.uebungsspiel({});
    QVERIFY(!b.gestartet);
    QVERIFY(!q.laeuft());
    QCOMPARE(b.meldungen.size(), 1);
    QCOMPARE(b.meldungen.first().textnummer, statistik::text::UebungLeer);
}

QTEST_GUILESS_MAIN(QuizLogTest)
#include "test_quizlog.moc"
