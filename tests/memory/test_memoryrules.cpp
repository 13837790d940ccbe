// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The memory rules without a window: which cards a deal may use, and a deal from a fixed random
// sequence checked against its known outcome.

#include "QuizFixture.h"
#include "memory/rules/MemoryRules.h"

#include <QtTest>

using memory::Kartenarten;
using memory::Variante;

// Checks memory::kandidaten and memory::Memory directly on a Spielzustand built by
// quizfix::katalog. One test feeds rows of ticked boxes to kandidaten and compares the size and
// first entry of the pool. The other two set up a grid with neuesRaster, deal with austeilen, and
// read the result from the returned Befehle and from the Spielzustand, which Memory changes in
// place. The grid comes before the deal because its size decides how many pairs are needed.
class MemoryRulesTest : public QObject
{
    Q_OBJECT
private slots:
    void candidates_data();
    void candidates();
    void fixedDeal();
    void countryAndCoinDealsEachCountryOnce();
};

void MemoryRulesTest::candidates_data()
{
    // The flags in Kartenarten go by position: the first is the common sides, the second the 1-5
    // cent coins, the fifth the 2-euro coins. Flags left out are false.
    QTest::addColumn<Kartenarten>("boxen");
    QTest::addColumn<bool>("landUndMuenze");
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<Muenzref>("erster");
    // Two countries with 3 coins of every kind: 6 per kind.
    QTest::newRow("2 Euro") << Kartenarten{false, false, false, false, true} << false << 6 << Muenzref{8, 0};
    QTest::newRow("1-5 Cent is the 5-cent coins") << Kartenarten{false, true} << false << 6 << Muenzref{3, 0};
    QTest::newRow("common sides of three kinds, then the coins")
        << Kartenarten{true, false, true} << false << 3 + 6 << Muenzref{0, 1};
    QTest::newRow("no common sides with countries")
        << Kartenarten{true, false, true} << true << 6 << Muenzref{6, 0};
    QTest::newRow("every box") << Kartenarten{true, true, true, true, true, true, true, true, true} << false
                               << 3 + 8 * 6 << Muenzref{0, 1};
    QTest::newRow("none") << Kartenarten{} << false << 0 << Muenzref{};
}

void MemoryRulesTest::candidates()
{
    QFETCH(Kartenarten, boxen);
    QFETCH(bool, landUndMuenze);
    QFETCH(int, anzahl);
    QFETCH(Muenzref, erster);
    Spielzustand s = quizfix::katalog(2, [](int, int) { return 3; });
    // Only filled entries of Muenzarten give a common side, so the three set below make the 3 in
    // the expected counts. With every box ticked that is 3 + 8 * 6 = 51.
    s.Muenzarten.fill(QString());
    s.Muenzarten[1] = QStringLiteral("2c.emf");
    s.Muenzarten[6] = QStringLiteral("1e.emf");
    s.Muenzarten[11] = QStringLiteral("b.emf");
    const QList<Muenzref> pool =
        memory::kandidaten(s, boxen, landUndMuenze ? Variante::LandUndMuenze : Variante::Bilder);
    QCOMPARE(pool.size(), anzahl);
    // first() needs a non-empty list, so the row without boxes is checked by its size alone.
    if (anzahl > 0)
        QCOMPARE(pool.first(), erster);
}

void MemoryRulesTest::fixedDeal()
{
    quizfix::Umgebung umgebung;
    Spielzustand s = quizfix::katalog(2, [](int, int) { return 2; });
    memory::Memory m(s, quizfix::textquelle());
    m.neuesRaster(2, 2, QStringLiteral("Vorderseiten\\Leer.emf"));
    // Cards 0 and 2 (position 0, then a repeat of 0 and 2), the third 2-euro coin; then positions 0, 1
    // of the two left, the first coin of what remains.
    umgebung.zufall->werte = {0, 0, 2, 2, 0, 1, 0};
    const memory::Befehle b = m.austeilen(Kartenarten{false, false, false, false, true}, Variante::Bilder);
    QVERIFY(b.gestartet && m.laeuft());
    QCOMPARE(b.sounds, QList<int>{12});
    // Partners point at each other: 0 pairs with 2 and 1 with 3, so entry 0 holds 2 and entry 2
    // holds 0.
    QCOMPARE(s.Memorypartner, (QList<int>{2, 3, 0, 1}));
    QCOMPARE(s.Memorykarten,
             (QStringList{QStringLiteral("Land1\\2e_0.emf"), QStringLiteral("Land0\\2e_0.emf"),
                          QStringLiteral("Land1\\2e_0.emf"), QStringLiteral("Land0\\2e_0.emf")}));
    QVERIFY(s.Memoryfrei.isEmpty());
    for (const memory::Kartenanzeige &k : m.anzeige().karten)
        QVERIFY(k.bild.isEmpty() && k.aktiv);
}

void MemoryRulesTest::countryAndCoinDealsEachCountryOnce()
{
    quizfix::Umgebung umgebung(3);
    // Five coins per country give 20 candidates for four pairs, so a country dealt twice would
    // break the rule and not come from a shortage of coins.
    Spielzustand s = quizfix::katalog(4, [](int art, int) { return art == 8 ? 5 : 0; });
    memory::Memory m(s, quizfix::textquelle());
    m.neuesRaster(4, 2, QStringLiteral("Vorderseiten\\Leer.emf"));
    const Kartenarten zweiEuro{false, false, false, false, true};
    QVERIFY(m.austeilen(zweiEuro, Variante::LandUndMuenze).gestartet);
    QSet<QString> laender;
    for (int i = 0; i < 8; ++i) {
        const QString land = quiz::landVon(s.Memorykarten[i]);
        laender.insert(land);
        const bool landbild = s.Memorykarten[i] == land + QLatin1Char('\\') + land + QStringLiteral(".emf");
        const bool partnerLandbild =
            s.Memorykarten[s.Memorypartner[i]].endsWith(QLatin1Char('\\') + land + QStringLiteral(".emf"));
        // Exactly one card of a pair is the country's picture. When card i is the coin, its
        // partner must end in the same country's name, which ties both cards to one country.
        QVERIFY(landbild != partnerLandbild);
    }
    QCOMPARE(laender.size(), 4);
    // Five pairs need five countries: refused, and the board keeps what it had.
    const QStringList vorher = s.Memorykarten;
    m.neuesRaster(5, 2, QStringLiteral("Vorderseiten\\Leer.emf"));
    const memory::Befehle b = m.austeilen(zweiEuro, Variante::LandUndMuenze);
    QVERIFY(!b.gestartet && b.fokusZweiEuro && !m.laeuft());
    QCOMPARE(b.meldungen.size(), 1);
    QCOMPARE(b.meldungen[0].textnummer, 90);
    QCOMPARE(s.Memorykarten, QStringList(10, QStringLiteral("Vorderseiten\\Leer.emf")));
}

QTEST_MAIN(MemoryRulesTest)
#include "test_memoryrules.moc"
