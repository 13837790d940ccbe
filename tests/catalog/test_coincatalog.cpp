// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The coin catalog: which files are coins of which kind, reading the country folders, kind numbers.

#include "catalog/CoinCatalog.h"
#include "catalog/Countries.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <numeric>

namespace {
void leereDatei(const QString &pfad)
{
    QDir().mkpath(QFileInfo(pfad).path());
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
}
} // namespace

class CoinCatalogTest : public QObject
{
    Q_OBJECT
private slots:
    void sortsFilesIntoKinds_data();
    void sortsFilesIntoKinds();
    void readsEveryCountryFolder();
    void mapsKindPicturesToKinds();
    void listsCoversFirstToLast();
};

void CoinCatalogTest::sortsFilesIntoKinds_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QString>("land");
    QTest::addColumn<int>("art");
    QTest::newRow("1 cent") << "1c_2002.emf"
                            << "Belgien" << 1;
    QTest::newRow("10c is not 1c") << "10c_2002.emf"
                                   << "Belgien" << 4;
    QTest::newRow("1e") << "1e.emf"
                        << "Belgien" << 7;
    QTest::newRow("2 euro, capitals") << "2E_1999.EMF"
                                      << "Belgien" << 8;
    QTest::newRow("small s") << "s_2009_a.emf"
                             << "Belgien" << 9;
    QTest::newRow("G") << "G_2007.emf"
                       << "Belgien" << 10;
    QTest::newRow("v") << "V_1F.emf"
                       << "Belgien" << 11;
    QTest::newRow("b") << "b_1F.emf"
                       << "Belgien" << 12;
    QTest::newRow("other extension") << "1c_2002.bmp"
                                     << "Belgien" << 0;
    QTest::newRow("longer extension") << "1c_2002.emff"
                                      << "Belgien" << 0;
    QTest::newRow("no prefix") << "Sammlung.inf"
                               << "Belgien" << 0;
    QTest::newRow("c alone") << "c_2002.emf"
                             << "Belgien" << 0;
    QTest::newRow("own picture") << "Slowakei.emf"
                                 << "Slowakei" << 0;
    QTest::newRow("own picture, other case") << "slowakei.emf"
                                             << "Slowakei" << 0;
    QTest::newRow("own picture, capitals") << "SLOWAKEI.EMF"
                                           << "Slowakei" << 0;
    QTest::newRow("prefix of the country") << "Slowakei_2009.emf"
                                           << "Slowakei" << 9;
    QTest::newRow("prefix only") << "b.emf"
                                 << "Belgien" << 12;
}

void CoinCatalogTest::sortsFilesIntoKinds()
{
    QFETCH(QString, datei);
    QFETCH(QString, land);
    QFETCH(int, art);
    QCOMPARE(katalog::muenzartVonDatei(datei, land), art);
}

void CoinCatalogTest::readsEveryCountryFolder()
{
    QTemporaryDir dir;
    const QString m = dir.filePath(QStringLiteral("muenzen/"));
    for (const char *n :
         {"Belgien/1c_2002.emf", "Belgien/10c_2002.emf", "Belgien/1C_1999.emf", "Belgien/1c_x.bmp",
          "Belgien/Belgien.emf", "Belgien/Sammlung.inf", "slowakei/Slowakei.emf", "slowakei/S_2009.emf",
          "slowakei/s_2011.emf", "slowakei/1c_2009.emf", "San Marino/G_2007.emf", "San Marino/v_1L.emf",
          "San Marino/b_1L.emf"})
        leereDatei(m + QString::fromUtf8(n));
    // A folder named like a coin is no coin.
    QDir(m).mkpath(QStringLiteral("Belgien/1c_ordner.emf"));
    // Backslashes are ordinary characters here but separators in the game's paths: such names would
    // lead out of the folder, so they are no coins.
    leereDatei(m + QStringLiteral("Belgien/1c_2003\\..\\..\\..\\x.emf"));

    Spielzustand spiel;
    for (const char *f : {"Belgien_BE.rpb", "Malta_MT.rpb", "Slowakei_SK.rpb", "DE.rpb", "San Marino SM.rpb"})
        katalog::landHinzufuegen(spiel, QString::fromLatin1(f));
    spiel.Muenzarten[0] = QStringLiteral("1c.emf");
    spiel.Muenzpool.append({1, 0});
    ProArt<QList<int>> proLand;
    katalog::Muenzeneinlesen(dir.path(), spiel, proLand);

    // Grouped by country in country order; within a country in name order.
    QCOMPARE(spiel.Muenzdateien[1],
             (QStringList{"Belgien\\1C_1999.emf", "Belgien\\1c_2002.emf", "Slowakei\\1c_2009.emf"}));
    QCOMPARE(spiel.Muenzlaender[1], (QList<int>{0, 0, 2}));
    QCOMPARE(spiel.Muenzdateien[4], QStringList{"Belgien\\10c_2002.emf"});
    QCOMPARE(spiel.Muenzdateien[9], (QStringList{"Slowakei\\S_2009.emf", "Slowakei\\s_2011.emf"}));
    QCOMPARE(spiel.Muenzdateien[10], QStringList{"San Marino\\G_2007.emf"});
    QCOMPARE(spiel.Muenzdateien[11], QStringList{"San Marino\\v_1L.emf"});
    QCOMPARE(spiel.Muenzdateien[12], QStringList{"San Marino\\b_1L.emf"});
    QVERIFY(spiel.Muenzdateien[2].isEmpty());
    // Malta has no folder and the nameless country has none either: zeros, no crash.
    QCOMPARE(proLand[1], (QList<int>{2, 0, 1, 0, 0}));
    QCOMPARE(proLand[9], (QList<int>{0, 0, 2, 0, 0}));
    QVERIFY(spiel.Muenzpool.isEmpty());
    QVERIFY(spiel.Muenzarten[0].isEmpty());

    for (int k = 1; k <= Muenzartanzahl; ++k) {
        const QStringList &dateien = spiel.Muenzdateien[std::size_t(k)];
        const QList<int> &laender = spiel.Muenzlaender[std::size_t(k)];
        QCOMPARE(laender.size(), dateien.size());
        QCOMPARE(proLand[std::size_t(k)].size(), spiel.Laendernamen.size());
        QCOMPARE(std::accumulate(proLand[std::size_t(k)].begin(), proLand[std::size_t(k)].end(), 0),
                 int(dateien.size()));
        for (int i = 0; i < dateien.size(); ++i) {
            QVERIFY(dateien[i].startsWith(spiel.Laendernamen[laender[i]] + QLatin1Char('\\')));
            QVERIFY(i == 0 || laender[i - 1] <= laender[i]);
        }
    }

    // Reading again starts afresh; without a coin folder every country has zero coins.
    katalog::Muenzeneinlesen(dir.filePath(QStringLiteral("leer")), spiel, proLand);
    for (int k = 1; k <= Muenzartanzahl; ++k) {
        QVERIFY(spiel.Muenzdateien[std::size_t(k)].isEmpty());
        QCOMPARE(proLand[std::size_t(k)], QList<int>(5, 0));
    }
}

void CoinCatalogTest::mapsKindPicturesToKinds()
{
    QList<int> meldungen;
    katalog::setzeKindnummerMeldung([&](int text) { meldungen << text; });
    for (int k = 1; k <= Muenzartanzahl; ++k)
        QCOMPARE(katalog::Kindnummer(katalog::artbild(k)), k);
    QCOMPARE(katalog::Kindnummer(QStringLiteral("v.emf")), 11);
    QCOMPARE(katalog::Kindnummer(QStringLiteral("b.emf")), 12);
    QVERIFY(meldungen.isEmpty());
    // Exact comparison: anything else is reported once and counts as kind 1.
    QCOMPARE(katalog::Kindnummer(QStringLiteral("SE.emf")), 1);
    QCOMPARE(katalog::Kindnummer(QString()), 1);
    QCOMPARE(meldungen, (QList<int>{76, 76}));
    katalog::setzeKindnummerMeldung(nullptr);
}

void CoinCatalogTest::listsCoversFirstToLast()
{
    QTemporaryDir dir;
    for (const char *n :
         {"Deckblatt2.emf", "deckblatt.emf", "deckblatt_alt.EMF", "deckblatt.bmp", "leer.emf"})
        leereDatei(dir.filePath(QStringLiteral("Muenzen/Vorderseiten/") + QString::fromLatin1(n)));
    QCOMPARE(katalog::deckblattdateien(dir.path()),
             (QStringList{"deckblatt.emf", "Deckblatt2.emf", "deckblatt_alt.EMF"}));
    QCOMPARE(katalog::vorderseite(katalog::vorderseiten::leer),
             QStringLiteral("\\Muenzen\\Vorderseiten\\leer.emf"));
}

QTEST_GUILESS_MAIN(CoinCatalogTest)
#include "test_coincatalog.moc"
