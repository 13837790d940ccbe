// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// A country's name in the player's language: from the system's territory names by the flag's code,
// the language file's own name before it, the flag's German name where nothing else knows one.

#include "catalog/CountryNames.h"

#include <QtTest>

class CountryNamesTest : public QObject
{
    Q_OBJECT
private slots:
    void nameInTheLanguage_data();
    void nameInTheLanguage();
    void everyCountryOfTheGame();
};

void CountryNamesTest::nameInTheLanguage_data()
{
    QTest::addColumn<QString>("flagge");  // the flag file's name
    QTest::addColumn<QString>("kuerzel"); // the flag's code
    QTest::addColumn<QString>("sprache"); // text 223 of the language file
    QTest::addColumn<QString>("eigen");   // the file's own "XX=Name" line, if any
    QTest::addColumn<QString>("erwartet");
    QTest::newRow("German keeps the flag's name") << "Niederlande" << "NL" << "de" << "" << "Niederlande";
    QTest::newRow("German, a name of its own") << "Vatikanstadt" << "VA" << "de" << "" << "Vatikanstadt";
    QTest::newRow("English") << "Bulgarien" << "BG" << "en" << "" << "Bulgaria";
    QTest::newRow("French") << "Deutschland" << "DE" << "fr" << "" << "Allemagne";
    QTest::newRow("Greek") << "Griechenland" << "GR" << "el" << "" << QString::fromUtf8("Ελλάδα");
    QTest::newRow("Bulgarian") << "Bulgarien" << "BG" << "bg" << "" << QString::fromUtf8("България");
    QTest::newRow("Brazilian Portuguese") << "Deutschland" << "DE" << "pt_BR" << "" << "Alemanha";
    QTest::newRow("the European Union's code for Greece") << "Griechenland" << "EL" << "en" << "" << "Greece";
    QTest::newRow("a country the system does not know") << "Nordmalta" << "NM" << "en" << "" << "Nordmalta";
    QTest::newRow("the file's own name first")
        << "Nordmalta" << "NM" << "en" << "North Malta" << "North Malta";
    QTest::newRow("the file's own name, also for German") << "Nordmalta" << "NM" << "de" << "Malta Nord"
                                                          << "Malta Nord";
    QTest::newRow("no language code (an older file)") << "Belgien" << "BE" << "Error Texteinfuegen" << ""
                                                      << "Belgien";
    QTest::newRow("a code the system has no names in") << "Belgien" << "BE" << "xq" << "" << "Belgien";
    QTest::newRow("no code on the flag") << "Belgien" << "" << "en" << "" << "Belgien";
}

void CountryNamesTest::nameInTheLanguage()
{
    QFETCH(QString, flagge);
    QFETCH(QString, kuerzel);
    QFETCH(QString, sprache);
    QFETCH(QString, eigen);
    QFETCH(QString, erwartet);
    QHash<QString, QString> eigene;
    if (!eigen.isEmpty())
        eigene.insert(kuerzel, eigen);
    QCOMPARE(katalog::anzeigename(flagge, kuerzel, sprache, eigene), erwartet);
}

// Every country a data folder of the game has is known to the system in each of its languages: none
// falls back to its German name.
void CountryNamesTest::everyCountryOfTheGame()
{
    const QStringList codes{"AD", "BE", "BG", "DE", "EE", "FI", "FR", "GR", "IE", "IT", "HR", "LV", "LT",
                            "LU", "MT", "MC", "NL", "AT", "PT", "SM", "SK", "SI", "ES", "VA", "CY"};
    const QStringList sprachen{"en", "fr", "nl", "it", "es", "pt", "el", "fi", "sv",
                               "et", "lv", "lt", "sk", "sl", "hr", "bg", "ca"};
    for (const QString &sprache : sprachen) {
        for (const QString &code : codes) {
            const QString name = katalog::anzeigename(QStringLiteral("FLAGGE"), code, sprache);
            QVERIFY2(name != QLatin1String("FLAGGE") && !name.isEmpty(),
                     qPrintable(sprache + QLatin1Char(' ') + code));
        }
    }
}

QTEST_GUILESS_MAIN(CountryNamesTest)
#include "test_countrynames.moc"
