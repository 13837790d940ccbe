// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Countries from the flag folder: names and key codes from file names, the order of the countries,
// the texts on the answer buttons and finding a country's flag again.

#include "catalog/Countries.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
void leereDatei(const QString &pfad)
{
    QDir().mkpath(QFileInfo(pfad).path());
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
}
} // namespace

class CountriesTest : public QObject
{
    Q_OBJECT
private slots:
    void splitsFlagFileNames_data();
    void splitsFlagFileNames();
    void listsFlagsInNameOrder();
    void buttonTextsFollowTheCountryIndex();
    void findsACountrysFlagByItsName();
};

void CountriesTest::splitsFlagFileNames_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kuerzel");
    QTest::newRow("underscore") << "Deutschland_DE.rpb"
                                << "Deutschland"
                                << "DE";
    QTest::newRow("blank") << "Deutschland DE.rpb"
                           << "Deutschland"
                           << "DE";
    QTest::newRow("blank inside the name") << "San Marino_SM.rpb"
                                           << "San Marino"
                                           << "SM";
    QTest::newRow("extension in capitals") << "Malta_MT.RPB"
                                           << "Malta"
                                           << "MT";
    QTest::newRow("exactly 7 characters") << "_DE.rpb"
                                          << ""
                                          << "DE";
    QTest::newRow("6 characters") << "DE.rpb"
                                  << ""
                                  << "DE";
    QTest::newRow("5 characters") << "E.rpb"
                                  << ""
                                  << "E";
    QTest::newRow("extension only") << ".rpb"
                                    << ""
                                    << "";
}

void CountriesTest::splitsFlagFileNames()
{
    QFETCH(QString, datei);
    QFETCH(QString, name);
    QFETCH(QString, kuerzel);
    const katalog::Flaggenname f = katalog::flaggennameZerlegen(datei);
    QCOMPARE(f.name, name);
    QCOMPARE(f.kuerzel, kuerzel);
}

void CountriesTest::listsFlagsInNameOrder()
{
    QTemporaryDir dir;
    // Folder and extension in any case; Europe and other files are not countries.
    for (const char *n : {"flaggen/Zypern_CY.rpb", "flaggen/belgien_BE.rpb", "flaggen/Andorra_AD.RPB",
                          "flaggen/\u00d6sterreich_AT.rpb", "flaggen/Deutschland_DE.bmp",
                          "flaggen/Extra/Europa.rpb", "flaggen/S_X.rpb", "flaggen/Slowakei_SK.rpb"})
        leereDatei(dir.filePath(QString::fromUtf8(n)));
    QDir(dir.path()).mkpath(QStringLiteral("flaggen/Ordner.rpb"));

    const QStringList dateien = katalog::flaggendateien(dir.path());
    // Upper-case order: "S_" after "SL" because "_" follows the capitals; umlauts after Z.
    QCOMPARE(dateien, (QStringList{"Andorra_AD.RPB", "belgien_BE.rpb", "Slowakei_SK.rpb", "S_X.rpb",
                                   "Zypern_CY.rpb", QString::fromUtf8("\u00d6sterreich_AT.rpb")}));

    Spielzustand spiel;
    for (int i = 0; i < dateien.size(); ++i)
        QCOMPARE(katalog::landHinzufuegen(spiel, dateien[i]), i);
    QCOMPARE(spiel.Laendernamen, (QStringList{"Andorra", "belgien", "Slowakei", "", "Zypern",
                                              QString::fromUtf8("\u00d6sterreich")}));
    QCOMPARE(spiel.Laenderkuerzel, (QStringList{"AD", "BE", "SK", "_X", "CY", "AT"}));

    QVERIFY(katalog::flaggendateien(dir.filePath(QStringLiteral("fehlt"))).isEmpty());
}

void CountriesTest::buttonTextsFollowTheCountryIndex()
{
    Spielzustand spiel;
    for (int i = 0; i < 12; ++i)
        katalog::landHinzufuegen(
            spiel, QStringLiteral("Land %1_%2.rpb").arg(i).arg(QChar(u'A' + i), 2, QChar(u'X')));
    QCOMPARE(katalog::spieler1Beschriftung(spiel, 11), QStringLiteral("XL"));
    QCOMPARE(katalog::knopfhinweis(spiel, 11), QStringLiteral("Land 11"));
    QCOMPARE(katalog::spieler2Beschriftung(0), QStringLiteral("10"));
    // The 12th country is typed by player 2 as 21.
    QCOMPARE(katalog::spieler2Beschriftung(11), QStringLiteral("21"));

    // A flag 60 x 20 holds two looks of 30 x 20.
    QCOMPARE(katalog::laenderknopfgroesse(QSize(60, 20)), QSize(34, 24));
    const auto orte = katalog::beschriftungsorte(QSize(60, 20), 13);
    QCOMPARE(orte[0], QPoint(0, 7));
    QCOMPARE(orte[1], QPoint(30, 7));
}

void CountriesTest::findsACountrysFlagByItsName()
{
    const QStringList flaggen{"Belgien_BE.rpb", "Malta Nord_MN.rpb", "Malta_MT.rpb", "Slowakei_SK.rpb",
                              "Slowenien_SI.rpb", "Slowenien.bmp"};
    QCOMPARE(katalog::flaggeDesLandes(flaggen, QStringLiteral("Slowenien")),
             QStringLiteral("Slowenien_SI.rpb"));
    QCOMPARE(katalog::flaggeDesLandes(flaggen, QStringLiteral("belgien")), QStringLiteral("Belgien_BE.rpb"));
    // The whole name, not its beginning: Malta is not "Malta Nord", "Slow" is no country.
    QCOMPARE(katalog::flaggeDesLandes(flaggen, QStringLiteral("Malta")), QStringLiteral("Malta_MT.rpb"));
    QCOMPARE(katalog::flaggeDesLandes(flaggen, QStringLiteral("Malta Nord")), QStringLiteral("Malta Nord_MN.rpb"));
    QVERIFY(katalog::flaggeDesLandes(flaggen, QStringLiteral("Slow")).isEmpty());
    QVERIFY(katalog::flaggeDesLandes(flaggen, QStringLiteral("Zypern")).isEmpty());
}

QTEST_GUILESS_MAIN(CountriesTest)
#include "test_countries.moc"
