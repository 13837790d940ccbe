// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Whole quiz games played through the rules: draws, answers, scoring and the end of a game.

#include "QuizFixture.h"

#include <QLocale>
#include <QSet>
#include <QtTest>

using namespace quizfix;
using quiz::Quiz;

namespace {
QString bildname(const QString &datei)
{
    return datei.section(QLatin1Char('\\'), -1);
}

int zaehle(const quiz::Anzeige &a, const QString &bild)
{
    return int(std::count_if(a.uebersicht.begin(), a.uebersicht.end(),
                             [&](const quiz::Uebersichtsbild &u) { return bildname(u.datei) == bild; }));
}
} // namespace

class QuizGamesTest : public QObject
{
    Q_OBJECT
private slots:
    void countGameEndsWithResult_data();
    void countGameEndsWithResult();
    void twoPlayersShareEveryCoin_data();
    void twoPlayersShareEveryCoin();
    void twoPerCountryDrawsEveryCountryTwice_data();
    void twoPerCountryDrawsEveryCountryTwice();
    void drawsOnlyTheKindsOfTheGame_data();
    void drawsOnlyTheKindsOfTheGame();
    void grantsJokersByGame_data();
    void grantsJokersByGame();
    void refusesGamesTheSelectionCannotFill_data();
    void refusesGamesTheSelectionCannotFill();
    void flagGameDecoysComeFromOtherCountries();
    void overviewBringsChosenCoinForward_data();
    void overviewBringsChosenCoinForward();
};

void QuizGamesTest::countGameEndsWithResult_data()
{
    QTest::addColumn<int>("spielart");
    QTest::addColumn<int>("muenzen");
    QTest::addColumn<int>("richtige");
    QTest::addColumn<double>("sekunden");
    QTest::addColumn<QString>("sekundentext"); // "." stands for the platform's decimal separator
    QTest::addColumn<QString>("uhr");
    QTest::newRow("10 coins, 7 right") << 1 << 10 << 7 << 83.456 << "83.46"
                                       << "1:23";
    QTest::newRow("25 coins, none right") << 2 << 25 << 0 << 12.5 << "12.50"
                                          << "0:12";
    QTest::newRow("100 coins, all right") << 4 << 100 << 100 << 3725.0 << "3725.00"
                                          << "62:05";
    QTest::newRow("pre-euro game") << 7 << 50 << 20 << 61.0 << "61.00"
                                   << "1:01";
}

void QuizGamesTest::countGameEndsWithResult()
{
    QFETCH(int, spielart);
    QFETCH(int, muenzen);
    QFETCH(int, richtige);
    QFETCH(double, sekunden);
    QFETCH(QString, sekundentext);
    QFETCH(QString, uhr);
    Umgebung u(7);
    Spielzustand s = katalog(8, [](int art, int) { return art == 1 || art == 2 || art >= 11 ? 8 : 0; });
    waehle(s, {1, 2});
    if (spielart == 7)
        s.Muenzarten[10] = QStringLiteral("v.emf"), s.Muenzarten[11] = QStringLiteral("b.emf");
    setzeSpiel(s, spielart, muenzen);
    Quiz q(s, textquelle());

    const quiz::Befehle start = q.neuesSpiel(false);
    QVERIFY(start.gestartet);
    QCOMPARE(start.sounds, QList<int>{12});
    QCOMPARE(q.anzeige().label2, QStringLiteral("0:00"));
    const QString leer = quiz::leerbild(Spielart(spielart));

    quiz::Befehle letzte;
    for (int i = 0; i < muenzen; ++i) {
        QVERIFY(!letzte.spielEnde);
        u.vergehe(sekunden / muenzen);
        const QString land = s.Loesung;
        const bool richtig = i < richtige;
        const quiz::Anzeige vorher = q.anzeige();
        letzte = q.antwortLand(richtig ? richtigesLand(s) : falschesLand(s));
        QCOMPARE(letzte.richtig, std::optional<bool>(richtig));
        QCOMPARE(letzte.sounds.first(), richtig ? 2 : 3);
        const QColor farbe = richtig ? quiz::Gruen : quiz::Rot;
        QCOMPARE(q.anzeige().label4, text(richtig ? 71 : 72) + QLatin1Char(' ') + land);
        QCOMPARE(q.anzeige().label4Farbe, farbe);
        // The verdicts move one slot to the left with their coins.
        QCOMPARE(q.anzeige().label3, vorher.label4);
        QCOMPARE(q.anzeige().rahmen[1], farbe);
        QCOMPARE(q.anzeige().rahmen[0], vorher.rahmen[1]);
        QCOMPARE(q.anzeige().aktuell[1], vorher.aktuell[2]);
        // The preview runs out two coins before the end.
        QCOMPARE(q.anzeige().aktuell[4] == leer, i >= muenzen - 3);
    }

    QVERIFY(letzte.spielEnde);
    QCOMPARE(letzte.sounds, (QList<int>{richtige == muenzen ? 2 : 3, 5}));
    QString erwartet = sekundentext;
    erwartet.replace(QLatin1Char('.'), QLocale::system().decimalPoint());
    QCOMPARE(letzte.meldungen.size(), 1);
    QCOMPARE(letzte.meldungen[0].text,
             QStringLiteral("T68 %1 T69 %2\nT70 0\nT73 %3 T74").arg(richtige).arg(muenzen).arg(erwartet));
    QVERIFY(letzte.highscore.has_value());
    QCOMPARE(letzte.highscore->richtige, richtige);
    QCOMPARE(letzte.highscore->muenzen, muenzen);
    QCOMPARE(letzte.highscore->joker, 0);
    QVERIFY(qAbs(letzte.highscore->sekunden - sekunden) < 1e-4);

    const quiz::Anzeige &a = q.anzeige();
    QCOMPARE(zaehle(a, QStringLiteral("richtig.emf")), richtige);
    QCOMPARE(zaehle(a, QStringLiteral("falsch.emf")), muenzen - richtige);
    QCOMPARE(a.label2, uhr);
    QCOMPARE(a.aktuell[2], leer);
    QVERIFY(a.label1.isEmpty());
    QCOMPARE(offeneLaender(a), 0);
    QVERIFY(!a.joker.wechsel[0] && !a.joker.freischuss && !a.joker.aktuellSichtbar);
    QCOMPARE(letzte.uhrLaeuft, std::optional<bool>(false));
    QCOMPARE(letzte.pauseAktiv, std::optional<bool>(false));
    QCOMPARE(letzte.aktionText, std::optional<int>(1));
    QCOMPARE(letzte.spielLaeuft, std::optional<bool>(false));

    // A late click or clock tick changes nothing: the game ends once.
    u.vergehe(30);
    QVERIFY(!q.antwortLand(0).spielEnde);
    q.uhrTick();
    QCOMPARE(q.anzeige().label2, uhr);
}

void QuizGamesTest::twoPlayersShareEveryCoin_data()
{
    // One step per coin: which player answers, right or wrong.
    QTest::addColumn<QStringList>("zuege");
    QTest::addColumn<int>("punkte2");
    QTest::newRow("player 1 always right") << QStringList(10, QStringLiteral("1R")) << 0;
    QTest::newRow("player 1 always wrong") << QStringList(10, QStringLiteral("1W")) << 10;
    QTest::newRow("mixed") << QStringList{"1R", "1W", "2R", "2W", "1R", "2R", "1W", "2W", "1R", "1R"} << 4;
}

void QuizGamesTest::twoPlayersShareEveryCoin()
{
    QFETCH(QStringList, zuege);
    QFETCH(int, punkte2);
    Umgebung u(3);
    Spielzustand s = katalog(6, [](int art, int) { return art == 7 ? 3 : 0; });
    waehle(s, {7});
    setzeSpiel(s, 1, int(zuege.size()));
    Quiz q(s, textquelle());
    QVERIFY(q.neuesSpiel(true).gestartet);
    const int n = int(s.Laendernamen.size());
    QCOMPARE(offeneLaender(q.anzeige()), n);
    QCOMPARE(q.anzeige().laender2, QList<bool>(n, true));

    quiz::Befehle letzte;
    for (const QString &zug : zuege) {
        const int land = zug[1] == QLatin1Char('R') ? richtigesLand(s) : falschesLand(s);
        letzte = q.antwortLand(zug[0] == QLatin1Char('2') ? n + land : land);
        QCOMPARE(*letzte.richtig, zug[1] == QLatin1Char('R'));
    }
    QVERIFY(letzte.spielEnde);
    QCOMPARE(s.PunkteSpieler2, punkte2);
    const quiz::Anzeige &a = q.anzeige();
    QCOMPARE(zaehle(a, QStringLiteral("Spieler2.emf")), punkte2);
    QCOMPARE(zaehle(a, QStringLiteral("Spieler1.emf")), int(zuege.size()) - punkte2);
    QCOMPARE(letzte.meldungen.size(), 1);
    QCOMPARE(letzte.meldungen[0].text,
             QStringLiteral("(T99 1)     %1 - %2     (T99 2)").arg(zuege.size() - punkte2).arg(punkte2));
    QVERIFY(!letzte.highscore);
}

void QuizGamesTest::twoPerCountryDrawsEveryCountryTwice_data()
{
    QTest::addColumn<int>("laender");
    QTest::addColumn<int>("saat");
    QTest::addColumn<bool>("ungleich"); // countries hold very different numbers of coins
    QTest::newRow("two coins each") << 6 << 1 << false;
    QTest::newRow("uneven countries") << 7 << 2 << true;
    QTest::newRow("uneven, other draw") << 7 << 99 << true;
    QTest::newRow("25 countries") << 25 << 5 << true;
}

void QuizGamesTest::twoPerCountryDrawsEveryCountryTwice()
{
    QFETCH(int, laender);
    QFETCH(int, saat);
    QFETCH(bool, ungleich);
    Umgebung u{unsigned(saat)};
    Spielzustand s = katalog(laender, [&](int art, int land) {
        if (art == 1)
            return 2;
        return art == 9 && ungleich ? 3 * land : 0;
    });
    waehle(s, {1, 9});
    setzeSpiel(s, 10, 2 * laender);
    Quiz q(s, textquelle());
    QVERIFY(q.neuesSpiel(false).gestartet);

    QCOMPARE(s.Spielmuenzen.size(), 2 * laender);
    QList<int> jeLand(laender, 0);
    QSet<QString> dateien;
    for (const Muenzref &m : s.Spielmuenzen) {
        ++jeLand[quiz::landVon(s, m)];
        dateien.insert(quiz::muenzdatei(s, m));
    }
    QCOMPARE(jeLand, QList<int>(laender, 2));
    QCOMPARE(dateien.size(), 2 * laender);
    for (const Muenzref &m : s.Muenzpool)
        QVERIFY(!dateien.contains(quiz::muenzdatei(s, m)));
}

void QuizGamesTest::drawsOnlyTheKindsOfTheGame_data()
{
    QTest::addColumn<int>("spielart");
    QTest::addColumn<int>("muenzen");
    QTest::addColumn<QList<int>>("erlaubt");
    QTest::newRow("pre-euro game") << 7 << 50 << QList<int>{11, 12};
    QTest::newRow("10 coins") << 1 << 10 << QList<int>{1, 2};
    QTest::newRow("100 coins") << 4 << 100 << QList<int>{1, 2};
    QTest::newRow("coin time game") << 5 << 0 << QList<int>{1, 2};
}

void QuizGamesTest::drawsOnlyTheKindsOfTheGame()
{
    QFETCH(int, spielart);
    QFETCH(int, muenzen);
    QFETCH(QList<int>, erlaubt);
    Umgebung u(11);
    Spielzustand s = katalog(6, [](int art, int) { return art <= 2 || art >= 11 ? 10 : 0; });
    // The pre-euro entries stand in the selection too, as after the memory game.
    waehle(s, {1, 2, 11, 12});
    setzeSpiel(s, spielart, muenzen);
    Quiz q(s, textquelle());
    QVERIFY(q.neuesSpiel(false).gestartet);
    QCOMPARE(q.anzeige().aktuell[0] == quiz::vorderseite(QStringLiteral("vleer.emf")), spielart == 7);
    for (int i = 0; i < 20 && q.laeuft(); ++i)
        q.antwortLand(richtigesLand(s));

    QSet<int> gezogen;
    for (const Muenzref &m : s.Spielmuenzen)
        gezogen.insert(m.art);
    QCOMPARE(gezogen, QSet<int>(erlaubt.begin(), erlaubt.end()));
    for (const Muenzref &m : s.Muenzpool)
        QVERIFY(erlaubt.contains(m.art));
}

void QuizGamesTest::grantsJokersByGame_data()
{
    QTest::addColumn<int>("spielart");
    QTest::addColumn<int>("muenzen");
    QTest::addColumn<bool>("zweiSpieler");
    QTest::addColumn<int>("laender");
    QTest::addColumn<int>("wechsel");
    QTest::addColumn<bool>("freischuss");
    QTest::addColumn<int>("fiftyFifty");
    QTest::newRow("10 coins") << 1 << 10 << false << 6 << 1 << false << 0;
    QTest::newRow("25 coins") << 2 << 25 << false << 6 << 2 << false << 0;
    QTest::newRow("50 coins") << 3 << 50 << false << 6 << 2 << true << 0;
    QTest::newRow("50 coins, two players") << 3 << 50 << true << 6 << 2 << false << 0;
    QTest::newRow("100 coins") << 4 << 100 << false << 6 << 3 << true << 0;
    QTest::newRow("100 coins, two players") << 4 << 100 << true << 6 << 3 << false << 0;
    QTest::newRow("2 per country, 24 countries") << 10 << 48 << false << 24 << 0 << false << 0;
    QTest::newRow("2 per country, 25 countries") << 10 << 50 << false << 25 << 0 << true << 0;
    QTest::newRow("2 per country, 25, two players") << 10 << 50 << true << 25 << 0 << false << 0;
    QTest::newRow("2 per country, 50 countries") << 10 << 100 << false << 50 << 0 << true << 0;
    QTest::newRow("2 per country, 51 countries") << 10 << 102 << false << 51 << 0 << false << 0;
    QTest::newRow("pre-euro game") << 7 << 50 << false << 6 << 3 << true << 2;
    QTest::newRow("coin time game") << 5 << 0 << false << 6 << 3 << true << 0;
    QTest::newRow("flag time game") << 6 << 0 << false << 20 << 3 << true << 1;
}

void QuizGamesTest::grantsJokersByGame()
{
    QFETCH(int, spielart);
    QFETCH(int, muenzen);
    QFETCH(bool, zweiSpieler);
    QFETCH(int, laender);
    QFETCH(int, wechsel);
    QFETCH(bool, freischuss);
    QFETCH(int, fiftyFifty);
    Umgebung u;
    const int proLand = std::max(2, 120 / laender);
    Spielzustand s = katalog(laender, [&](int art, int) { return art == 1 || art >= 11 ? proLand : 0; });
    waehle(s, {1, 11, 12});
    setzeSpiel(s, spielart, muenzen);
    Quiz q(s, textquelle());
    QVERIFY(q.neuesSpiel(zweiSpieler).gestartet);

    const quiz::Jokeranzeige &j = q.anzeige().joker;
    QCOMPARE(int(std::count(j.wechsel.begin(), j.wechsel.end(), true)), wechsel);
    QCOMPARE(j.freischuss, freischuss);
    QCOMPARE(s.FiftyFiftyAnzahl, fiftyFifty);
    QCOMPARE(int(std::count(j.fiftyFifty.begin(), j.fiftyFifty.end(), true)), fiftyFifty);
    const int basis = spielart == 6 ? 14 : laender;
    for (int k = 0; k < fiftyFifty; ++k)
        QCOMPARE(j.fiftyFiftyHinweis[std::size_t(k)], basis - 2);
    QVERIFY(j.aktuellSichtbar);
    QCOMPARE(j.aktuellSlot, fiftyFifty);
    QCOMPARE(j.aktuellHinweis, 0);
    QVERIFY(s.Jokererlaubt);
}

void QuizGamesTest::refusesGamesTheSelectionCannotFill_data()
{
    QTest::addColumn<int>("spielart");
    QTest::addColumn<int>("muenzen");
    QTest::addColumn<int>("laender");
    QTest::addColumn<int>("proLand");  // coins of kind 1 per country
    QTest::addColumn<int>("proLand2"); // coins of kind 2 per country
    QTest::addColumn<QList<int>>("arten");
    QTest::addColumn<int>("meldung"); // 0: the game starts
    QTest::newRow("no kind ticked") << 1 << 10 << 5 << 3 << 0 << QList<int>{} << 61;
    QTest::newRow("coin time game, empty kind") << 5 << 0 << 5 << 3 << 0 << QList<int>{2} << 154;
    QTest::newRow("flag time game, empty kind") << 6 << 0 << 5 << 3 << 0 << QList<int>{2} << 154;
    QTest::newRow("flag time game, 12 decoys") << 6 << 0 << 5 << 3 << 0 << QList<int>{1} << 155;
    QTest::newRow("flag time game, 13 decoys") << 6 << 0 << 14 << 1 << 0 << QList<int>{1} << 0;
    QTest::newRow("flag time game, two kinds enough") << 6 << 0 << 14 << 1 << 2 << QList<int>{1, 2} << 0;
    QTest::newRow("flag time game, one kind too short") << 6 << 0 << 13 << 2 << 1 << QList<int>{1, 2} << 155;
    QTest::newRow("10 coins from 9") << 1 << 10 << 3 << 3 << 0 << QList<int>{1} << 75;
    QTest::newRow("2 per country, one coin each") << 10 << 10 << 5 << 1 << 0 << QList<int>{1} << 75;
    QTest::newRow("2 per country, no countries") << 10 << 0 << 0 << 1 << 0 << QList<int>{1} << 75;
}

void QuizGamesTest::refusesGamesTheSelectionCannotFill()
{
    QFETCH(int, spielart);
    QFETCH(int, muenzen);
    QFETCH(int, laender);
    QFETCH(int, proLand);
    QFETCH(int, proLand2);
    QFETCH(QList<int>, arten);
    QFETCH(int, meldung);
    Umgebung u;
    Spielzustand s = katalog(laender, [&](int art, int) {
        return art == 1 ? proLand : art == 2 ? proLand2 : 0;
    });
    s.Muenzarten.fill(QString());
    for (int art : arten)
        s.Muenzarten[std::size_t(art - 1)] = QString::fromLatin1(muenzart(art).bild);
    setzeSpiel(s, spielart, muenzen);
    Quiz q(s, textquelle());
    const quiz::Befehle b = q.neuesSpiel(false);

    QCOMPARE(b.gestartet, meldung == 0);
    QCOMPARE(q.laeuft(), meldung == 0);
    if (meldung == 0)
        return;
    QCOMPARE(b.meldungen.size(), 1);
    QCOMPARE(b.meldungen[0].textnummer, meldung);
    QCOMPARE(b.meldungen[0].typ, quiz::Meldungstyp::Warnung);
    QVERIFY(b.sounds.isEmpty());
    QVERIFY(!b.uhrLaeuft.value_or(false));
    QCOMPARE(q.anzeige().joker.freischuss, false);
}

void QuizGamesTest::flagGameDecoysComeFromOtherCountries()
{
    Umgebung u(21);
    // Kind 1 has exactly 14 coins of other countries for each coin; kind 9 is plentiful.
    Spielzustand s = katalog(8, [](int art, int land) { return art == 1 ? 2 : art == 9 ? 1 + land : 0; });
    waehle(s, {1, 9});
    setzeSpiel(s, 6, 0);
    Quiz q(s, textquelle());
    const quiz::Befehle start = q.neuesSpiel(false);
    QVERIFY(start.gestartet);
    QVERIFY(start.knoepfeEnthuellen && start.flaggeLaden);
    QCOMPARE(offeneLaender(q.anzeige()), 0);

    QSet<int> richtigeKnoepfe;
    for (int runde = 0; runde < 60; ++runde) {
        const quiz::Anzeige &a = q.anzeige();
        const Muenzref m = aktuelleMuenze(s);
        QCOMPARE(a.flaggenland, s.Loesung);
        QCOMPARE(s.Loesung, s.Laendernamen[quiz::landVon(s, m)]);
        QCOMPARE(a.muenzknoepfe[std::size_t(s.Richtigerknopf)], quiz::muenzbild(quiz::muenzdatei(s, m)));
        QSet<QString> bilder;
        for (int k = 0; k < quiz::Muenzknopfanzahl; ++k) {
            const QString &bild = a.muenzknoepfe[std::size_t(k)];
            bilder.insert(bild);
            QVERIFY(a.muenzknopfAktiv[std::size_t(k)]);
            QVERIFY(s.Muenzdateien[std::size_t(m.art)].contains(bild.mid(9))); // same kind
            if (k != s.Richtigerknopf)
                QVERIFY2(landDesBilds(bild) != s.Loesung, qPrintable(bild));
        }
        QCOMPARE(bilder.size(), quiz::Muenzknopfanzahl);
        richtigeKnoepfe.insert(s.Richtigerknopf);
        const int knopf = runde % 3 == 0 ? (s.Richtigerknopf + 1) % 14 : s.Richtigerknopf;
        QCOMPARE(*q.antwortMuenze(knopf).richtig, runde % 3 != 0);
    }
    QVERIFY(richtigeKnoepfe.size() > 7);
    QCOMPARE(s.Trefferkette.size(), 40);
    QVERIFY(s.Muenzpool.size() > 30); // drawn with repetition: the pool stays whole
}

void QuizGamesTest::overviewBringsChosenCoinForward_data()
{
    QTest::addColumn<int>("abstand"); // chosen picture minus the coin on display
    QTest::addColumn<bool>("links");
    QTest::newRow("the coin on display") << 0 << true;
    QTest::newRow("the next coin") << 1 << true;
    QTest::newRow("the coin after next") << 2 << true;
    QTest::newRow("three ahead") << 3 << true;
    QTest::newRow("the last coin") << 7 << true;
    QTest::newRow("right button") << 2 << false;
}

void QuizGamesTest::overviewBringsChosenCoinForward()
{
    QFETCH(int, abstand);
    QFETCH(bool, links);
    Umgebung u(5);
    Spielzustand s = katalog(6, [](int art, int) { return art <= 4 ? 3 : 0; });
    waehle(s, {1, 2, 3, 4});
    setzeSpiel(s, 1, 10);
    Quiz q(s, textquelle());
    q.neuesSpiel(false);
    q.antwortLand(richtigesLand(s));
    q.antwortLand(falschesLand(s));

    const int p = s.Spielposition - 1;
    const int t = p + abstand;
    const QList<Muenzref> vorher = s.Spielmuenzen;
    const quiz::Anzeige alt = q.anzeige();
    q.ueberblickGedrueckt(t, links);
    const quiz::Anzeige &a = q.anzeige();
    if (!links) {
        QCOMPARE(s.Spielmuenzen, vorher);
        QCOMPARE(a.aktuell, alt.aktuell);
        return;
    }
    const Muenzref gewaehlt = vorher[t];
    QCOMPARE(aktuelleMuenze(s), gewaehlt);
    QCOMPARE(s.Spielmuenzen[t], vorher[p]);
    QCOMPARE(s.Loesung, s.Laendernamen[quiz::landVon(s, gewaehlt)]);
    QCOMPARE(a.aktuell[2], quiz::muenzbild(quiz::muenzdatei(s, gewaehlt)));
    // The previews still announce the coins that really come next.
    QCOMPARE(a.aktuell[3], quiz::artbild(s.Spielmuenzen[p + 1].art));
    QCOMPARE(a.aktuell[4], quiz::artbild(s.Spielmuenzen[p + 2].art));
    QCOMPARE(a.uebersicht[t].datei, quiz::kleinesArtbild(vorher[p].art));
    QCOMPARE(a.uebersicht[p].datei, quiz::kleinesArtbild(gewaehlt.art));
    QCOMPARE(a.aktuell[0], alt.aktuell[0]);
    QCOMPARE(a.aktuell[1], alt.aktuell[1]);
    QVERIFY(*q.antwortLand(quiz::landVon(s, gewaehlt)).richtig);
}

QTEST_GUILESS_MAIN(QuizGamesTest)
#include "test_quizgames.moc"
