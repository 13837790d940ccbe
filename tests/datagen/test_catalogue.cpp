// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The coin catalogue as text: a faulty line is named by file and line, the built-in catalogue reads
// without a fault, and the file names of the coins the game shipped before still mean the same coins.

#include "Catalogue.h"

#include <QRegularExpression>
#include <QtTest>

using namespace datagen;

namespace {

const QByteArray kCommon = "issue;;2007;1957 – 2007;Book;ECB\n";
const QByteArray kCountry = "# a comment\n"
                            "country;XX;Testland;TESTLAND;Taler;2002;member;\n";

const Commemorative *coinNamed(const Country &c, const QString &file)
{
    for (const Commemorative &s : c.commemoratives) {
        if (QLatin1String(s.file) == file)
            return &s;
    }
    return nullptr;
}

const Country *countryCoded(const char *code)
{
    for (const Country &c : builtInCatalogue().countries) {
        if (qstrcmp(c.code, code) == 0)
            return &c;
    }
    return nullptr;
}

} // namespace

class TestCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void faultyLine_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("error");

        QTest::newRow("unknown kind") << QByteArray("coin;XX;2019;A;Gate;src;S_2019_a;x")
                                      << QStringLiteral("XX.csv:3: unknown kind of line \"coin\"");
        QTest::newRow("field missing")
            << QByteArray("commemorative;XX;2019;A;Gate;src;S_2019_a")
            << QStringLiteral("XX.csv:3: a \"commemorative\" line has 7 fields, not 8");
        QTest::newRow("unknown motif") << QByteArray("commemorative;XX;2019;A;Dragon;src;S_2019_a;x")
                                       << QStringLiteral("XX.csv:3: unknown motif \"Dragon\"");
        QTest::newRow("variant not drawn") << QByteArray("commemorative;XX;2019;A;Castle:9;src;S_2019_a;x")
                                           << QStringLiteral("XX.csv:3: motif Castle has no variant \"9\"");
        QTest::newRow("portrait look") << QByteArray("commemorative;XX;2019;A;Portrait:Wig;src;S_2019_a;x")
                                       << QStringLiteral("XX.csv:3: unknown portrait look \"Wig\"");
        QTest::newRow("name of another year")
            << QByteArray("commemorative;XX;2019;A;Gate;src;S_2018_a;x")
            << QStringLiteral("XX.csv:3: file name \"S_2018_a\" is not S_2019_ and a letter");
        QTest::newRow("no source") << QByteArray("commemorative;XX;2019;A;Gate;;S_2019_a;x")
                                   << QStringLiteral(
                                          "XX.csv:3: a commemorative needs its legend and its source");
        QTest::newRow("year") << QByteArray("commemorative;XX;20l9;A;Gate;src;S_2019_a;x")
                              << QStringLiteral("XX.csv:3: year \"20l9\" is not a number from 2004 to 2100");
        QTest::newRow("unknown country") << QByteArray("commemorative;YY;2019;A;Gate;src;S_2019_a;x")
                                         << QStringLiteral("XX.csv:3: country YY has no \"country\" line");
        QTest::newRow("common issue that is none")
            << QByteArray("common;XX;2008;;;src;G_2008")
            << QStringLiteral("XX.csv:3: there is no common issue of 2008");
        QTest::newRow("series motif count")
            << QByteArray("series;XX;2002;;Gate Eagle;src;all;")
            << QStringLiteral("XX.csv:3: a series has 1, 3, 4 or 8 motifs, not 2");
        QTest::newRow("metal") << QByteArray("preeuro;XX;1990;TALER;Eagle;src;1T;1;Gold")
                               << QStringLiteral("XX.csv:3: unknown metal \"Gold\"");
    }

    // The fault names its file and line; the good lines around it are still read.
    void faultyLine()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, error);
        QStringList errors;
        const Catalogue c = parseCatalogue(
            {{QStringLiteral("common.csv"), kCommon},
             {QStringLiteral("XX.csv"), kCountry + line + "\ncommemorative;XX;2020;B;Gate;src;S_2020_a;x\n"}},
            &errors);
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors[0].startsWith(error), qPrintable(errors[0]));
        QCOMPARE(c.countries.size(), 1);
        QCOMPARE(c.countries[0].commemoratives.size(), 1);
        QCOMPARE(QLatin1String(c.countries[0].commemoratives[0].file), QLatin1String("S_2020_a"));
    }

    // A file name names one coin, and two coins of a year differ in their picture as well.
    void twoCoinsOfAYear_data()
    {
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<QString>("error");
        QTest::newRow("same name") << QByteArray("commemorative;XX;2019;B;Eagle;src;S_2019_a;x")
                                   << QStringLiteral("XX.csv:4: S_2019_a is used twice");
        QTest::newRow("same motif") << QByteArray("commemorative;XX;2019;B;Gate;src;S_2019_b;x")
                                    << QStringLiteral("XX.csv:4: S_2019_b draws the same motif as S_2019_a");
        QTest::newRow("same motif, another year")
            << QByteArray("commemorative;XX;2020;B;Gate;src;S_2020_a;x") << QString();
    }

    void twoCoinsOfAYear()
    {
        QFETCH(QByteArray, second);
        QFETCH(QString, error);
        QStringList errors;
        parseCatalogue({{QStringLiteral("common.csv"), kCommon},
                        {QStringLiteral("XX.csv"),
                         kCountry + "commemorative;XX;2019;A;Gate;src;S_2019_a;x\n" + second + '\n'}},
                       &errors);
        QCOMPARE(errors, error.isEmpty() ? QStringList() : QStringList{error});
    }

    void motifText_data()
    {
        QTest::addColumn<QString>("text");
        for (const char *t : {"Gate", "Castle:2", "Portrait:Right+Bald", "Shield:Malta", "Map:Estonia",
                              "Monogram:Henri", "Columns:6"})
            QTest::newRow(t) << QString::fromLatin1(t);
    }

    // What the catalogue writes is what it reads back.
    void motifText()
    {
        QFETCH(QString, text);
        QString why;
        const auto m = parseMotif(text, &why);
        QVERIFY2(m, qPrintable(why));
        QCOMPARE(datagen::motifText(*m), text);
    }

    void builtInReadsWithoutFault()
    {
        QCOMPARE(builtInCatalogueErrors(), QStringList());
        const Catalogue &c = builtInCatalogue();
        QCOMPARE(c.countries.size(), 25);
        QCOMPARE(c.commonIssues.size(), 5);
        int commemoratives = 0;
        for (const Country &country : c.countries) {
            for (const Commemorative &s : country.commemoratives) {
                ++commemoratives;
                // Every coin from a public list: a coin nobody can confirm has no place in a checklist.
                QVERIFY2(QByteArray(s.source).startsWith("https://"), s.file);
                QVERIFY2(s.topic, s.file);
            }
        }
        QVERIFY2(commemoratives >= 500, qPrintable(QString::number(commemoratives)));
    }

    // Legends in the coin's own script: Greek on the Greek and Cypriot coins, Cyrillic on the Bulgarian.
    void legendsInTheirScript_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("letters");
        QTest::addColumn<QStringList>("latin"); // coins whose legend the coin itself writes in Latin letters
        QTest::newRow("GR") << QStringLiteral("GR") << QStringLiteral("[\u0391-\u03A9]")
                            << QStringList{"S_2004_a", "S_2011_a"};
        QTest::newRow("CY") << QStringLiteral("CY") << QStringLiteral("[\u0391-\u03A9]") << QStringList();
        QTest::newRow("BG") << QStringLiteral("BG") << QStringLiteral("[\u0410-\u042F]") << QStringList();
    }

    void legendsInTheirScript()
    {
        QFETCH(QString, code);
        QFETCH(QString, letters);
        QFETCH(QStringList, latin);
        const Country *c = countryCoded(code.toLatin1().constData());
        QVERIFY(c && !c->commemoratives.isEmpty());
        for (const Commemorative &s : c->commemoratives) {
            const bool greekOrCyrillic = QString::fromUtf8(s.caption).contains(QRegularExpression(letters));
            QVERIFY2(greekOrCyrillic != latin.contains(QLatin1String(s.file)), s.file);
        }
    }

    // Every commemorative the game shipped before keeps its file name, so the player's marks stay
    // on it. Where the older table held a coin no public list knows for that year, the name went to
    // the first coin of the year (third column names it), or, with no words, to no coin at all.
    void oldNamesKeepTheirCoins_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("words"); // in the legend or the topic of the coin of that name
        const char *const rows[][3] = {
            {"AD", "S_2014_a", "CONSELL D'EUROPA"},
            {"AD", "S_2017_a", "PIRINEUS"},
            {"AD", "S_2019_a", "CONSELL DE LA TERRA"},
            {"BE", "S_2009_a", "BRAILLE"},
            {"BE", "S_2014_a", "RODE KRUIS"},
            {"BE", "S_2016_a", "MISSING"},
            {"BG", "S_2026_b", "АЗБУКА"},
            {"DE", "S_2006_a", "SCHLESWIG-HOLSTEIN"},
            {"DE", "S_2015_a", "DEUTSCHE EINHEIT"},
            {"DE", "S_2019_a", "BUNDESRAT"},
            {"EE", "S_2016_a", "PAUL KERES"},
            {"EE", "S_2018_a", "EESTI VABARIIKI"},
            {"EE", "S_2021_a", "wolf"},
            {"FI", "S_2015_a", "SIBELIUS"},
            {"FI", "S_2017_a", "1917"},
            {"FI", "S_2019_a", "Constitution"},
            {"FR", "S_2018_a", "BLEUET"},
            {"FR", "S_2020_a", "RECHERCHE MÉDICALE"},
            {"FR", "S_2021_a", "PARIS 2024"},
            {"GR", "S_2004_a", "2004"},
            {"GR", "S_2010_a", "ΜΑΡΑΘΩΝΑ"},
            {"GR", "S_2019_a", "ΚΑΛΒΟΣ"},
            {"IE", "S_2016_a", "Easter Rising"},
            {"IE", "S_2019_a", "DÁIL"},
            {"IE", "S_2023_a", "EU 50"},
            {"IT", "S_2004_a", "WORLD FOOD PROGRAMME"},
            {"IT", "S_2014_a", "CARABINIERI"},
            {"IT", "S_2019_a", "LEONARDO"},
            {"HR", "S_2023_a", "euro"},
            {"HR", "S_2024_a", "VARAŽDIN"},
            {"HR", "S_2025_a", "PULA"},
            {"LV", "S_2016_a", "VIDZEME"},
            {"LV", "S_2017_a", "KURZEME"},
            {"LV", "S_2018_a", "LATVIJA 100"},
            {"LT", "S_2016_a", "Baltic culture"},
            {"LT", "S_2019_a", "ŽEMAITIJA"},
            {"LT", "S_2020_a", "KRYŽIŲ KALNAS"},
            {"LU", "S_2004_a", "HENRI"},
            {"LU", "S_2019_a", "SUFFRAGE UNIVERSEL"},
            {"LU", "S_2021_a", "1981"},
            {"MT", "S_2011_a", "FIRST ELECTED"},
            {"MT", "S_2016_a", "ĠGANTIJA"},
            {"MT", "S_2017_a", "ĦAĠAR QIM"},
            {"MC", "S_2011_a", "MARIAGE PRINCIER"},
            {"MC", "S_2015_a", "FORTERESSE"},
            {"MC", "S_2019_a", "HONORÉ V"},
            {"NL", "S_2011_a", "ERASMUS"},
            {"NL", "S_2013_a", "abdication"},
            {"AT", "S_2005_a", "STAATSVERTRAG"},
            {"AT", "S_2016_a", "NATIONALBANK"},
            {"AT", "S_2018_a", "100 JAHRE REPUBLIK"},
            {"PT", "S_2007_a", "PRESIDÊNCIA"},
            {"PT", "S_2009_a", "LUSOFONIA"},
            {"PT", "S_2021_a", "TÓQUIO"},
            {"SM", "S_2005_a", "FISICA"},
            {"SM", "S_2015_a", "DANTE"},
            {"SM", "S_2019_a", "FILIPPO LIPPI"},
            {"SK", "S_2009_a", "17. NOVEMBER"},
            {"SK", "S_2011_a", "VYŠEHRADSKÁ"},
            {"SK", "S_2013_a", "KONŠTANTÍN"},
            {"SI", "S_2008_a", "PRIMOŽ TRUBAR"},
            {"SI", "S_2010_a", "BOTANIČNI VRT"},
            {"SI", "S_2016_a", "25 LET"},
            {"ES", "S_2005_a", "QUIJOTE"},
            {"ES", "S_2016_a", "SEGOVIA"},
            {"ES", "S_2020_a", "ARAGÓN"},
            {"VA", "S_2004_a", "ANNO DELLO STATO"},
            {"VA", "S_2015_a", "FAMIGLIE"},
            {"VA", "S_2019_a", "CAPPELLA SISTINA"},
            {"CY", "S_2017_a", "ΠΑΦΟΣ 2017"},
            {"CY", "S_2020_a", "ΝΕΥΡΟΛΟΓΙΑΣ"},
            {"BG", "S_2026_a", ""},
        };
        for (const auto &r : rows)
            QTest::addRow("%s %s", r[0], r[1])
                << QString::fromLatin1(r[0]) << QString::fromLatin1(r[1]) << QString::fromUtf8(r[2]);
    }

    void oldNamesKeepTheirCoins()
    {
        QFETCH(QString, code);
        QFETCH(QString, file);
        QFETCH(QString, words);
        const Country *c = countryCoded(code.toLatin1().constData());
        QVERIFY(c);
        const Commemorative *coin = coinNamed(*c, file);
        if (words.isEmpty()) {
            QVERIFY2(!coin, qPrintable(file + QStringLiteral(" went to another coin")));
            return;
        }
        QVERIFY2(coin, qPrintable(file + QStringLiteral(" is gone")));
        const QString text =
            QString::fromUtf8(coin->caption) + QLatin1Char(' ') + QString::fromUtf8(coin->topic);
        QVERIFY2(text.contains(words, Qt::CaseInsensitive), qPrintable(text));
    }
};

QTEST_MAIN(TestCatalogue)
#include "test_catalogue.moc"
