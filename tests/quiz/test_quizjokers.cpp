// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The jokers: change, free shot, 50:50 and the progress towards the next 50:50 joker.

#include "QuizFixture.h"

#include <QtTest>

using namespace quizfix;
using quiz::Quiz;

namespace {
// A right answer in whichever way the game is answered.
quiz::Befehle richtigAntworten(Quiz &q, const Spielzustand &s)
{
    return s.Spielart == Spielart::LandRaten ? q.antwortMuenze(s.Richtigerknopf)
                                             : q.antwortLand(richtigesLand(s));
}

int offeneMuenzknoepfe(const quiz::Anzeige &a)
{
    return int(std::count(a.muenzknopfAktiv.begin(), a.muenzknopfAktiv.end(), true));
}
} // namespace

class QuizJokersTest : public QObject
{
    Q_OBJECT
private slots:
    void fiftyFiftyEarnedAfterBasisMinusTwoAnswers_data();
    void fiftyFiftyEarnedAfterBasisMinusTwoAnswers();
    void threeHeldJokersStopTheProgress();
    void jokerBeingEarnedRemovesWhatItCollected_data();
    void jokerBeingEarnedRemovesWhatItCollected();
    void changeJokerWithoutCoinsLeftStaysAvailable();
    void changeJokerSwapsCoinWithPool_data();
    void changeJokerSwapsCoinWithPool();
    void freeShotCountsAsRightAnswer_data();
    void freeShotCountsAsRightAnswer();
    void choosingAnotherCoinAfterFiftyFiftyReopensAnswers();
};

void QuizJokersTest::fiftyFiftyEarnedAfterBasisMinusTwoAnswers_data()
{
    QTest::addColumn<int>("spielart");
    QTest::addColumn<int>("muenzen");
    QTest::addColumn<int>("laender");
    QTest::addColumn<int>("gehalten"); // 50:50 jokers held at the start
    QTest::addColumn<int>("noetig");   // right answers that earn one
    QTest::newRow("24 countries") << 4 << 100 << 24 << 0 << 22;
    QTest::newRow("6 countries") << 2 << 25 << 6 << 0 << 4;
    QTest::newRow("pre-euro game") << 7 << 50 << 6 << 2 << 4;
    QTest::newRow("coin time game") << 5 << 0 << 9 << 0 << 7;
    QTest::newRow("flag time game, 14 coin buttons") << 6 << 0 << 16 << 1 << 12;
}

void QuizJokersTest::fiftyFiftyEarnedAfterBasisMinusTwoAnswers()
{
    QFETCH(int, spielart);
    QFETCH(int, muenzen);
    QFETCH(int, laender);
    QFETCH(int, gehalten);
    QFETCH(int, noetig);
    Umgebung u(17);
    Spielzustand s = katalog(laender, [](int art, int) { return art == 1 || art >= 11 ? 5 : 0; });
    waehle(s, {1, 11, 12});
    setzeSpiel(s, spielart, muenzen);
    Quiz q(s, textquelle());
    QVERIFY(q.neuesSpiel(false).gestartet);
    const quiz::Jokeranzeige &j = q.anzeige().joker;

    for (int i = 0; i < noetig - 1; ++i)
        richtigAntworten(q, s);
    QCOMPARE(s.FiftyFiftyAnzahl, gehalten);
    QVERIFY(!j.fiftyFifty[std::size_t(gehalten)]);
    QCOMPARE(j.fortschritt, noetig - 1);
    QCOMPARE(j.aktuellHinweis, noetig - 1);

    richtigAntworten(q, s);
    QCOMPARE(s.FiftyFiftyAnzahl, gehalten + 1);
    QVERIFY(j.fiftyFifty[std::size_t(gehalten)]);
    QCOMPARE(j.fiftyFiftyHinweis[std::size_t(gehalten)], noetig);
    // The button moves on to the next slot, or leaves once all three are held.
    QCOMPARE(j.aktuellSichtbar, gehalten + 1 < quiz::Jokerslots);
    if (j.aktuellSichtbar)
        QCOMPARE(j.aktuellSlot, gehalten + 1);
    QCOMPARE(j.fortschritt, 0);
    QCOMPARE(j.aktuellHinweis, 0);

    // Using it leaves the right answer and one wrong one.
    const quiz::Befehle b = q.fiftyFifty();
    QCOMPARE(b.sounds, QList<int>{4});
    QCOMPARE(s.Jokerzaehler, 1);
    QCOMPARE(s.FiftyFiftyAnzahl, gehalten);
    QVERIFY(j.aktuellSichtbar);
    QCOMPARE(j.aktuellSlot, gehalten);
    QCOMPARE(j.fiftyFiftyHinweis[std::size_t(gehalten)], 0);
    const quiz::Anzeige &a = q.anzeige();
    if (spielart == 6) {
        QCOMPARE(offeneMuenzknoepfe(a), 2);
        QVERIFY(a.muenzknopfAktiv[std::size_t(s.Richtigerknopf)]);
    } else {
        QCOMPARE(offeneLaender(a), 2);
        QVERIFY(a.laender1[richtigesLand(s)]);
    }
    // One joker per coin.
    QVERIFY(q.wechseljoker(0).sounds.isEmpty());
    QVERIFY(q.freischuss().sounds.isEmpty());
    QCOMPARE(s.Jokerzaehler, 1);

    // The next coin opens every answer again.
    richtigAntworten(q, s);
    if (spielart == 6)
        QCOMPARE(offeneMuenzknoepfe(q.anzeige()), quiz::Muenzknopfanzahl);
    else
        QCOMPARE(offeneLaender(q.anzeige()), laender);
}

void QuizJokersTest::threeHeldJokersStopTheProgress()
{
    Umgebung u(4);
    Spielzustand s = katalog(6, [](int art, int) { return art >= 11 ? 6 : 0; });
    waehle(s, {11, 12});
    setzeSpiel(s, 7, 50);
    Quiz q(s, textquelle());
    q.neuesSpiel(false);
    const quiz::Jokeranzeige &j = q.anzeige().joker;
    for (int i = 0; i < 4; ++i)
        richtigAntworten(q, s);
    QCOMPARE(s.FiftyFiftyAnzahl, 3);
    QVERIFY(!j.aktuellSichtbar);

    for (int i = 0; i < 6; ++i)
        richtigAntworten(q, s);
    QCOMPARE(s.FiftyFiftyAnzahl, 3);
    QCOMPARE(j.fortschritt, 0);

    q.fiftyFifty();
    QCOMPARE(s.FiftyFiftyAnzahl, 2);
    QVERIFY(j.aktuellSichtbar);
    QCOMPARE(j.aktuellSlot, 2);
    QCOMPARE(j.fortschritt, 0);
    QCOMPARE(j.fiftyFifty, (std::array<bool, 3>{true, true, false}));
    QCOMPARE(j.fiftyFiftyHinweis, (std::array<int, 3>{4, 4, 0}));
}

void QuizJokersTest::jokerBeingEarnedRemovesWhatItCollected_data()
{
    QTest::addColumn<int>("gesammelt");
    QTest::newRow("nothing collected") << 0;
    QTest::newRow("three collected") << 3;
    QTest::newRow("one short of a joker") << 6;
}

void QuizJokersTest::jokerBeingEarnedRemovesWhatItCollected()
{
    QFETCH(int, gesammelt);
    Umgebung u(8);
    Spielzustand s = katalog(9, [](int art, int) { return art == 1 ? 4 : 0; });
    waehle(s, {1});
    setzeSpiel(s, 2, 25);
    Quiz q(s, textquelle());
    q.neuesSpiel(false);
    for (int i = 0; i < gesammelt; ++i)
        richtigAntworten(q, s);

    const quiz::Befehle b = q.aktuellFiftyFifty();
    QCOMPARE(b.sounds, QList<int>{4});
    QCOMPARE(s.Jokerzaehler, 1);
    QCOMPARE(offeneLaender(q.anzeige()), 9 - gesammelt);
    QVERIFY(q.anzeige().laender1[richtigesLand(s)]);
    const quiz::Jokeranzeige &j = q.anzeige().joker;
    QCOMPARE(j.fortschritt, 0);
    QCOMPARE(j.aktuellHinweis, gesammelt); // until the next right answer
    QVERIFY(!s.Jokererlaubt);
    QVERIFY(q.wechseljoker(0).sounds.isEmpty());
}

void QuizJokersTest::changeJokerWithoutCoinsLeftStaysAvailable()
{
    Umgebung u;
    Spielzustand s = katalog(5, [](int art, int) { return art == 3 ? 2 : 0; });
    waehle(s, {3});
    setzeSpiel(s, 1, 10);
    Quiz q(s, textquelle());
    q.neuesSpiel(false);
    QVERIFY(s.Muenzpool.isEmpty());
    const QList<Muenzref> vorher = s.Spielmuenzen;

    const quiz::Befehle b = q.wechseljoker(0);
    QCOMPARE(b.sounds, QList<int>{4});
    QCOMPARE(b.meldungen.size(), 1);
    QCOMPARE(b.meldungen[0].textnummer, 77);
    QCOMPARE(b.meldungen[0].typ, quiz::Meldungstyp::Information);
    QCOMPARE(s.Jokerzaehler, 0);
    QVERIFY(q.anzeige().joker.wechsel[0]);
    QVERIFY(s.Jokererlaubt);
    QCOMPARE(s.Spielmuenzen, vorher);
}

void QuizJokersTest::changeJokerSwapsCoinWithPool_data()
{
    QTest::addColumn<int>("spielart");
    QTest::addColumn<int>("muenzen");
    QTest::newRow("25 coins") << 2 << 25;
    QTest::newRow("coin time game") << 5 << 0;
    QTest::newRow("flag time game") << 6 << 0;
}

void QuizJokersTest::changeJokerSwapsCoinWithPool()
{
    QFETCH(int, spielart);
    QFETCH(int, muenzen);
    Umgebung u(13);
    Spielzustand s = katalog(16, [](int art, int) { return art == 1 || art == 2 ? 2 : 0; });
    waehle(s, {1, 2});
    setzeSpiel(s, spielart, muenzen);
    Quiz q(s, textquelle());
    q.neuesSpiel(false);
    q.antwortLand(richtigesLand(s));
    q.antwortMuenze(s.Richtigerknopf);

    const Muenzref alt = aktuelleMuenze(s);
    const qsizetype poolVorher = s.Muenzpool.size();
    u.zufall->werte = {int(s.Muenzpool.indexOf(alt) == 0 ? 1 : 0)}; // never the same coin again
    const Muenzref neu = s.Muenzpool[u.zufall->werte.first()];
    const quiz::Befehle b = q.wechseljoker(1);

    QCOMPARE(b.sounds, QList<int>{4});
    QCOMPARE(s.Jokerzaehler, 1);
    QVERIFY(!q.anzeige().joker.wechsel[1]);
    QCOMPARE(aktuelleMuenze(s), neu);
    QCOMPARE(s.Loesung, s.Laendernamen[quiz::landVon(s, neu)]);
    QCOMPARE(s.Muenzpool.size(), poolVorher);
    const quiz::Anzeige &a = q.anzeige();
    if (spielart == 6) {
        QCOMPARE(a.muenzknoepfe[std::size_t(s.Richtigerknopf)], quiz::muenzbild(quiz::muenzdatei(s, neu)));
        QCOMPARE(a.flaggenland, s.Loesung);
        QVERIFY(b.knoepfeAufdecken && !b.knoepfeEnthuellen && b.flaggeLaden);
    } else {
        QCOMPARE(a.aktuell[2], quiz::muenzbild(quiz::muenzdatei(s, neu)));
        QVERIFY(!b.zeileAnimieren);
    }
    if (spielart == 2) {
        // The old coin takes the new one's place, so it may come back later.
        QVERIFY(s.Muenzpool.contains(alt));
        QVERIFY(!s.Muenzpool.contains(neu));
        QCOMPARE(a.uebersicht[s.Spielposition - 1].datei, quiz::kleinesArtbild(neu.art));
    }
    // A second change on the same coin is refused.
    QVERIFY(q.wechseljoker(0).sounds.isEmpty());
    QVERIFY(q.fiftyFifty().sounds.isEmpty());
    QCOMPARE(s.Jokerzaehler, 1);
}

void QuizJokersTest::freeShotCountsAsRightAnswer_data()
{
    QTest::addColumn<int>("spielart");
    QTest::addColumn<int>("muenzen");
    QTest::addColumn<double>("bonus"); // seconds the deadline moves
    QTest::newRow("50 coins") << 3 << 50 << 0.0;
    QTest::newRow("coin time game") << 5 << 0 << 1.0;
    QTest::newRow("flag time game") << 6 << 0 << 2.0;
}

void QuizJokersTest::freeShotCountsAsRightAnswer()
{
    QFETCH(int, spielart);
    QFETCH(int, muenzen);
    QFETCH(double, bonus);
    Umgebung u(2);
    Spielzustand s = katalog(15, [](int art, int) { return art == 5 ? 4 : 0; });
    waehle(s, {5});
    setzeSpiel(s, spielart, muenzen);
    Quiz q(s, textquelle());
    q.neuesSpiel(false);
    const double frist = s.Startzeit;
    const int position = s.Spielposition;

    const quiz::Befehle b = q.freischuss();
    QCOMPARE(b.sounds, (QList<int>{4, 2}));
    QCOMPARE(b.richtig, std::optional<bool>(true));
    QCOMPARE(s.Trefferkette, QStringLiteral("R"));
    QCOMPARE(s.Jokerzaehler, 1);
    QCOMPARE(s.Spielposition, position + 1);
    QVERIFY(qAbs((s.Startzeit - frist) * 86400.0 - bonus) < 1e-3);
    QVERIFY(!q.anzeige().joker.freischuss);
    QVERIFY(q.freischuss().sounds.isEmpty());
}

void QuizJokersTest::choosingAnotherCoinAfterFiftyFiftyReopensAnswers()
{
    Umgebung u(6);
    Spielzustand s = katalog(8, [](int art, int) { return art == 1 ? 4 : 0; });
    waehle(s, {1});
    setzeSpiel(s, 2, 25);
    Quiz q(s, textquelle());
    q.neuesSpiel(false);
    for (int i = 0; i < 3; ++i)
        richtigAntworten(q, s);
    q.aktuellFiftyFifty();
    QCOMPARE(offeneLaender(q.anzeige()), 5);

    // The coin whose answers were cut goes back; the chosen one must be answerable.
    q.ueberblickGedrueckt(s.Spielposition + 3, true);
    QCOMPARE(offeneLaender(q.anzeige()), 8);
    QVERIFY(*q.antwortLand(richtigesLand(s)).richtig);
}

QTEST_GUILESS_MAIN(QuizJokersTest)
#include "test_quizjokers.moc"
