// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The coin-kind menu: captions with counts, quick selections, the count check and Muenzarten.

#include "catalog/CoinCatalog.h"
#include "catalog/CoinKindMenu.h"

#include <QtTest>

using katalog::Angehakt;
using katalog::Schnellauswahl;

namespace {

// n(k) = 10 * k coins of kind k (1..12), spread over three countries: country 0 holds one coin of each
// kind, country 1 one coin of kind 7 and one of kind 10, country 2 the rest.
Spielzustand katalogMitZaehlern()
{
    Spielzustand spiel;
    spiel.Laendernamen = QStringList{"A", "B", "C"};
    spiel.Laenderkuerzel = QStringList{"AA", "BB", "CC"};
    for (int k = 1; k <= Muenzartanzahl; ++k) {
        for (int i = 0; i < 10 * k; ++i) {
            const int land = i == 0 ? 0 : ((k == 7 || k == 10) && i == 1 ? 1 : 2);
            spiel.Muenzdateien[std::size_t(k)].append(spiel.Laendernamen[land] + QStringLiteral("\\x.emf"));
            spiel.Muenzlaender[std::size_t(k)].append(land);
        }
    }
    return spiel;
}

Angehakt haken(std::initializer_list<int> arten)
{
    Angehakt a{};
    for (const int k : arten)
        a[std::size_t(k - 1)] = true;
    return a;
}

// The toggle handlers as the main window runs them, returning the last check.
std::optional<katalog::Anzahlergebnis> schnellauswahl(Schnellauswahl s, Angehakt &a, Spielzustand &spiel,
                                                      int *zurueckgesetzt)
{
    std::optional<katalog::Anzahlergebnis> letzte;
    const katalog::Schnellauswahlplan plan = katalog::schnellauswahlPlan(s, a);
    for (const int k : plan.umschalten) {
        ++*zurueckgesetzt;
        katalog::artUmschalten(a, spiel, k);
        letzte = katalog::Anzahlcheck(spiel, false, katalog::Stapeltag);
    }
    if (plan.pruefenUndOeffnen)
        letzte = katalog::Anzahlcheck(spiel, false, katalog::Einzeltag);
    return letzte;
}

} // namespace

class CoinKindMenuTest : public QObject
{
    Q_OBJECT
private slots:
    void captionsCarryTheCounts();
    void quickSelectionsToggleInOrder_data();
    void quickSelectionsToggleInOrder();
    void chooseNoneWarnsOnceAndDisablesStart();
    void countCheckFollowsLevelAndCountries_data();
    void countCheckFollowsLevelAndCountries();
    void selectionListFollowsGameKind_data();
    void selectionListFollowsGameKind();
};

void CoinKindMenuTest::captionsCarryTheCounts()
{
    const Spielzustand spiel = katalogMitZaehlern();
    const ProArt<int> n = katalog::artanzahlen(spiel);
    QCOMPARE(n[4], 40);

    const katalog::Muenzmenuebeschriftungen d = katalog::designbeschriftungen(n);
    QCOMPARE(d.alle1, QString::fromUtf8("alle w\u00e4hlen\t(550)"));
    QCOMPARE(d.keine1, QString::fromUtf8("keine w\u00e4hlen\t(    0)"));
    QCOMPARE(d.Standardauswahl1, QStringLiteral("Standardauswahl\t(360)"));
    QCOMPARE(d.Euromuenzen1, QString::fromUtf8("Eurom\u00fcnzen\t(340)"));
    QCOMPARE(d.Centmuenzen1, QString::fromUtf8("Centm\u00fcnzen\t(210)"));
    QCOMPARE(d.einzeln[9], QString::fromUtf8("2\u20ac Gemeinschaftsausgaben\t(100)"));
    QCOMPARE(d.einzeln[8], QString::fromUtf8("2\u20ac Sonderm\u00fcnzen\t\t\t(90)"));
    QCOMPARE(d.einzeln[7], QStringLiteral("2 Euro\t\t\t\t(80)"));
    QCOMPARE(d.einzeln[0], QStringLiteral("1 Cent\t\t\t\t(10)"));

    const katalog::Muenzmenuebeschriftungen s =
        katalog::sprachbeschriftungen([](int n) { return QStringLiteral("T%1").arg(n); }, n);
    QCOMPARE(s.Schnellauswahl1, QStringLiteral("T16"));
    QCOMPARE(s.alle1, QStringLiteral("T17\t(550)"));
    QCOMPARE(s.keine1, QStringLiteral("T18\t(    0)"));
    QCOMPARE(s.Centmuenzen1, QStringLiteral("T21\t(210)"));
    QCOMPARE(s.Einzelauswahl1, QStringLiteral("T22"));
    QCOMPARE(s.einzeln[0], QStringLiteral("T23 (10)"));
    QCOMPARE(s.einzeln[9], QStringLiteral("T32 (100)"));
    QCOMPARE(katalog::Muenze1Beschriftung(QStringLiteral("T15"), 0), QStringLiteral("T15 (0)"));
}

void CoinKindMenuTest::quickSelectionsToggleInOrder_data()
{
    QTest::addColumn<int>("auswahl");
    QTest::addColumn<Angehakt>("vorher");
    QTest::addColumn<QList<int>>("umschalten");
    QTest::addColumn<Angehakt>("nachher");
    QTest::addColumn<bool>("oeffnen");
    const Angehakt standard = haken({1, 2, 3, 4, 5, 6, 7, 8});
    const Angehakt alle = haken({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    QTest::newRow("all from standard")
        << int(Schnellauswahl::Alle) << standard << QList<int>{9, 10} << alle << false;
    QTest::newRow("all when all ticked")
        << int(Schnellauswahl::Alle) << alle << QList<int>{} << alle << false;
    QTest::newRow("none") << int(Schnellauswahl::Keine) << haken({2, 9}) << QList<int>{2, 9} << Angehakt{}
                          << true;
    QTest::newRow("none when none ticked")
        << int(Schnellauswahl::Keine) << Angehakt{} << QList<int>{} << Angehakt{} << true;
    QTest::newRow("standard ticks before it unticks")
        << int(Schnellauswahl::Standard) << haken({3, 9, 10}) << QList<int>{1, 2, 4, 5, 6, 7, 8, 9, 10}
        << standard << false;
    QTest::newRow("euro") << int(Schnellauswahl::Euro) << haken({1, 8}) << QList<int>{7, 9, 10, 1}
                          << haken({7, 8, 9, 10}) << false;
    QTest::newRow("cent") << int(Schnellauswahl::Cent) << haken({6, 7}) << QList<int>{1, 2, 3, 4, 5, 7}
                          << haken({1, 2, 3, 4, 5, 6}) << false;
}

void CoinKindMenuTest::quickSelectionsToggleInOrder()
{
    QFETCH(int, auswahl);
    QFETCH(Angehakt, vorher);
    QFETCH(QList<int>, umschalten);
    QFETCH(Angehakt, nachher);
    QFETCH(bool, oeffnen);
    const katalog::Schnellauswahlplan plan = katalog::schnellauswahlPlan(Schnellauswahl(auswahl), vorher);
    QCOMPARE(plan.umschalten, umschalten);
    QCOMPARE(plan.pruefenUndOeffnen, oeffnen);

    Spielzustand spiel = katalogMitZaehlern();
    katalog::MuenzartenUpdate(spiel, vorher, false, false);
    int zurueckgesetzt = 0;
    schnellauswahl(Schnellauswahl(auswahl), vorher, spiel, &zurueckgesetzt);
    QCOMPARE(vorher, nachher);
    QCOMPARE(zurueckgesetzt, int(umschalten.size()));
    for (int k = 1; k <= katalog::Menuearten; ++k)
        QCOMPARE(spiel.Muenzarten[std::size_t(k - 1)],
                 nachher[std::size_t(k - 1)] ? katalog::artbild(k) : QString());
}

void CoinKindMenuTest::chooseNoneWarnsOnceAndDisablesStart()
{
    Spielzustand spiel = katalogMitZaehlern();
    Angehakt a = haken({1, 2, 3, 4, 5, 6, 7, 8});
    katalog::MuenzartenUpdate(spiel, a, false, false);
    QCOMPARE(katalog::Auswahlanzahl(spiel), 360);

    // Every toggle of the quick selection checks without a warning; only the final check warns.
    QList<int> warnungen;
    const katalog::Schnellauswahlplan plan = katalog::schnellauswahlPlan(Schnellauswahl::Keine, a);
    for (const int k : plan.umschalten) {
        katalog::artUmschalten(a, spiel, k);
        const auto e = katalog::Anzahlcheck(spiel, false, katalog::Stapeltag);
        if (e.warnung)
            warnungen << *e.warnung;
    }
    QVERIFY(warnungen.isEmpty());
    QVERIFY(plan.pruefenUndOeffnen);
    const katalog::Anzahlergebnis e = katalog::Anzahlcheck(spiel, false, katalog::Einzeltag);
    QCOMPARE(e.warnung, std::optional<int>(katalog::ZuWenigMuenzenText));
    QVERIFY(!e.startErlaubt);
    QCOMPARE(katalog::Muenze1Beschriftung(QStringLiteral("Text 15"), e.auswahlanzahl),
             QStringLiteral("Text 15 (0)"));
}

void CoinKindMenuTest::countCheckFollowsLevelAndCountries_data()
{
    QTest::addColumn<Angehakt>("angehakt");
    QTest::addColumn<int>("spielart");
    QTest::addColumn<int>("muenzanzahl");
    QTest::addColumn<bool>("zweiProLand");
    QTest::addColumn<int>("tag");
    QTest::addColumn<int>("auswahlanzahl");
    QTest::addColumn<int>("zuWenig");
    QTest::addColumn<bool>("start");
    QTest::addColumn<bool>("warnung");
    const Angehakt nur1 = haken({1});
    QTest::newRow("enough") << nur1 << 1 << 10 << false << -1 << 10 << 0 << true << false;
    QTest::newRow("one short") << nur1 << 2 << 25 << false << -1 << 10 << 0 << false << true;
    QTest::newRow("short, batch trigger") << nur1 << 2 << 25 << false << 10 << 10 << 0 << false << false;
    QTest::newRow("time game needs none") << Angehakt{} << 5 << 0 << false << -1 << 0 << 0 << true << false;
    // Kind 10 alone: 100 coins, but country 0 and country 1 hold one each.
    QTest::newRow("two per country, common issues only")
        << haken({10}) << 10 << 6 << false << -1 << 100 << 2 << false << true;
    QTest::newRow("two per country ticked while another level runs")
        << haken({10}) << 1 << 10 << true << -1 << 100 << 2 << false << true;
    QTest::newRow("two per country, common issues and 1 euro")
        << haken({7, 10}) << 10 << 6 << true << -1 << 170 << 0 << true << false;
    QTest::newRow("countries not counted for other levels")
        << haken({10}) << 4 << 100 << false << -1 << 100 << 0 << true << false;
}

void CoinKindMenuTest::countCheckFollowsLevelAndCountries()
{
    QFETCH(Angehakt, angehakt);
    QFETCH(int, spielart);
    QFETCH(int, muenzanzahl);
    QFETCH(bool, zweiProLand);
    QFETCH(int, tag);
    Spielzustand spiel = katalogMitZaehlern();
    spiel.Spielart = Spielart(spielart);
    spiel.Muenzanzahl = muenzanzahl;
    katalog::MuenzartenUpdate(spiel, angehakt, false, false);
    const katalog::Anzahlergebnis e = katalog::Anzahlcheck(spiel, zweiProLand, tag);
    QTEST(e.auswahlanzahl, "auswahlanzahl");
    QTEST(e.laenderMitZuWenig, "zuWenig");
    QTEST(e.startErlaubt, "start");
    QTEST(e.warnung.has_value(), "warnung");
}

void CoinKindMenuTest::selectionListFollowsGameKind_data()
{
    QTest::addColumn<Angehakt>("angehakt");
    QTest::addColumn<bool>("voreuro");
    QTest::addColumn<bool>("memory");
    QTest::addColumn<QStringList>("muenzarten");
    const Angehakt etwas = haken({2, 9, 10});
    QTest::newRow("quiz uses the ticks")
        << etwas << false << false
        << QStringList{"", "2c.emf", "", "", "", "", "", "", "se.emf", "ge.emf", "", ""};
    QTest::newRow("pre-euro game ignores the ticks")
        << etwas << true << false << QStringList{"", "", "", "", "", "", "", "", "", "", "v.emf", "b.emf"};
    QTest::newRow("memory: kinds 1 to 8 and pre-euro")
        << etwas << false << true
        << QStringList{"1c.emf", "2c.emf", "5c.emf", "10c.emf", "20c.emf", "50c.emf",
                       "1e.emf", "2e.emf", "",       "",        "v.emf",   "b.emf"};
}

void CoinKindMenuTest::selectionListFollowsGameKind()
{
    QFETCH(Angehakt, angehakt);
    QFETCH(bool, voreuro);
    QFETCH(bool, memory);
    QFETCH(QStringList, muenzarten);
    Spielzustand spiel = katalogMitZaehlern();
    spiel.Muenzarten.fill(QStringLiteral("alt"));
    katalog::MuenzartenUpdate(spiel, angehakt, voreuro, memory);
    QCOMPARE(QStringList(spiel.Muenzarten.begin(), spiel.Muenzarten.end()), muenzarten);
    // Entry k-1 always stands for kind k, so the count follows the entries.
    int erwartet = 0;
    for (int i = 0; i < Muenzartanzahl; ++i)
        erwartet += muenzarten[i].isEmpty() ? 0 : 10 * (i + 1);
    QCOMPARE(katalog::Auswahlanzahl(spiel), erwartet);
}

QTEST_GUILESS_MAIN(CoinKindMenuTest)
#include "test_coinkindmenu.moc"
