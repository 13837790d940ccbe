// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Text lookup: escapes, accelerator marks, out-of-range lines and Windows-1252 files.

#include "core/DataFiles.h"
#include "localisation/rules/LanguageTexts.h"

#include <QTemporaryDir>
#include <QtTest>

class LanguageTextsTest : public QObject
{
    Q_OBJECT
private slots:
    void escapes_data();
    void escapes();
    void ohneKuerzel_data();
    void ohneKuerzel();
    void lookupOutsideTheTable();
    void loadsWindows1252WithAnyLineEnds();
    void loadsUtf8AfterAByteOrderMark();
    void countryLinesAfterTheLastText();
    void languagesInTheSpeakersOrder_data();
    void languagesInTheSpeakersOrder();
    void failedLoadKeepsPreviousTexts();
};

void LanguageTextsTest::escapes_data()
{
    QTest::addColumn<QString>("zeile");
    QTest::addColumn<bool>("unicode"); // the line comes from a UTF-8 file
    QTest::addColumn<QString>("erwartet");
    QTest::newRow("colon") << "Preis#58# 5" << false << "Preis: 5";
    QTest::newRow("text kept") << "A#abc#B" << false << "AabcB";
    QTest::newRow("lone mark") << "A#B" << false << "AB";
    QTest::newRow("only marks") << "##" << false << FehlerText;
    QTest::newRow("escape to mark") << "#35#" << false << FehlerText;
    QTest::newRow("line break") << "Zeile1#13##10#Zeile2" << false << "Zeile1\r\nZeile2";
    QTest::newRow("code page") << "#128# #167#" << false << QString::fromUtf8("€ §");
    QTest::newRow("modulo 256") << "#321#" << false << "A";
    QTest::newRow("empty") << "" << false << FehlerText;
    QTest::newRow("UTF-8: colon") << "Preis#58# 5" << true << "Preis: 5";
    QTest::newRow("UTF-8: euro sign by its character") << "#8364# 5" << true << QString::fromUtf8("€ 5");
    QTest::newRow("UTF-8: no modulo") << "#321#" << true << QString::fromUtf8("Ł");
    QTest::newRow("UTF-8: beyond the basic plane") << "#128512#" << true << QString::fromUtf8("😀");
    QTest::newRow("UTF-8: surrogate half") << "a#55296#b" << true << QString::fromUtf8("a\uFFFDb");
    QTest::newRow("UTF-8: beyond the last character")
        << "a#99999999999999999999#b" << true << QString::fromUtf8("a\uFFFDb");
    QTest::newRow("UTF-8: escape to mark") << "#35#" << true << FehlerText;
    QTest::newRow("UTF-8: text kept") << "A#abc#B" << true << "AabcB";
}

void LanguageTextsTest::escapes()
{
    QFETCH(QString, zeile);
    QFETCH(bool, unicode);
    QFETCH(QString, erwartet);
    Sprachtexte t;
    t.setzeZeilen({zeile}, unicode);
    QCOMPARE(t.textEinfuegen(0), erwartet);
}

void LanguageTextsTest::ohneKuerzel_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("erwartet");
    QTest::newRow("leading") << "&Deutsch" << "Deutsch";
    QTest::newRow("inside") << "Deu&tsch" << "Deutsch";
    // The first single mark goes, then the doubled one ends the search, so the mark before C
    // stays.
    QTest::newRow("stops at doubled") << "&A&&B&C" << "A&&B&C";
    QTest::newRow("none") << "English" << "English";
}

void LanguageTextsTest::ohneKuerzel()
{
    QFETCH(QString, caption);
    QFETCH(QString, erwartet);
    QCOMPARE(OhneKuerzel(caption), erwartet);
}

void LanguageTextsTest::lookupOutsideTheTable()
{
    Sprachtexte t;
    // Before any file is loaded the table holds only its placeholder line.
    QCOMPARE(t.textEinfuegen(Standardsprachoffset + 5), FehlerText);
    // 171 lines have the indexes 0 to 170, so 170 is the last that gives a text.
    t.setzeZeilen(QStringList(171, QStringLiteral("x")));
    QCOMPARE(t.textEinfuegen(170), QStringLiteral("x"));
    QCOMPARE(t.textEinfuegen(400), FehlerText);
    QCOMPARE(t.textEinfuegen(-1), FehlerText);
}

void LanguageTextsTest::loadsWindows1252WithAnyLineEnds()
{
    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("Deutsch.lan"));
    // Three kinds of line end in one file, and a last line without any. The bytes fc, 80 and e4
    // are ü, € and ä in Windows-1252.
    QVERIFY(daten::bytesSchreiben(datei, "M\xfcnze\r\n\x80 5\nB\xe4r\rEnde"));
    Sprachtexte t;
    QVERIFY(t.laden(datei));
    QCOMPARE(t.zeilen(), (QStringList{QString::fromUtf8("Münze"), QString::fromUtf8("€ 5"),
                                      QString::fromUtf8("Bär"), QStringLiteral("Ende")}));
    QCOMPARE(sprachnameAusDatei(QStringLiteral("Deutsch.alt.lan")), QStringLiteral("Deutsch"));
}

// A file that starts with a byte-order mark is UTF-8; one without, however its bytes look, is
// Windows-1252 as before ("ï»¿" at the start of an old file would need three odd letters in a title).
void LanguageTextsTest::loadsUtf8AfterAByteOrderMark()
{
    QTemporaryDir dir;
    const QString griechisch = dir.filePath(QStringLiteral("Ελληνικά.lan"));
    QVERIFY(daten::bytesSchreiben(griechisch, "\xEF\xBB\xBF\xCE\x9D\xCE\xAD\xCE\xBF\r\nA#937#B#13##10#C\r\n"));
    Sprachtexte t;
    QVERIFY(t.laden(griechisch));
    QVERIFY(t.unicode());
    QCOMPARE(t.textEinfuegen(0), QStringLiteral("Νέο"));
    QCOMPARE(t.textEinfuegen(1), QStringLiteral("AΩB\r\nC"));
    QCOMPARE(sprachnameAusDatei(QStringLiteral("Ελληνικά.lan")), QStringLiteral("Ελληνικά"));

    // The same bytes without the mark are read as Windows-1252, escapes as bytes: nothing old changes.
    const QString alt = dir.filePath(QStringLiteral("Alt.lan"));
    QVERIFY(daten::bytesSchreiben(alt, "\xCE\x9D\r\nA#937#B\r\n"));
    QVERIFY(t.laden(alt));
    QVERIFY(!t.unicode());
    QCOMPARE(t.textEinfuegen(0), daten::vonCp1252("\xCE\x9D"));
    QCOMPARE(t.textEinfuegen(1), QString::fromUtf8("A©B"));
}

// Only the run of "XX=Name" lines at the very end names countries; the same form among the texts
// is a text.
void LanguageTextsTest::countryLinesAfterTheLastText()
{
    Sprachtexte t;
    const QStringList zeilen{QStringLiteral("AT=kein Land"), QStringLiteral("Text"), QStringLiteral("XK=Kosova"),
                             QStringLiteral("NM=Nordmalta#33#")};
    t.setzeZeilen(zeilen);
    QCOMPARE(textzeilen(zeilen), 2);
    const QHash<QString, QString> erwartet{{QStringLiteral("XK"), QStringLiteral("Kosova")},
                                           {QStringLiteral("NM"), QStringLiteral("Nordmalta!")}};
    QCOMPARE(t.laendernamen(), erwartet);
    QCOMPARE(t.textEinfuegen(0), QStringLiteral("AT=kein Land"));
    QCOMPARE(textzeilen({QStringLiteral("Text")}), 1);
}

void LanguageTextsTest::languagesInTheSpeakersOrder_data()
{
    QTest::addColumn<QString>("sprachcode");
    QTest::addColumn<QStringList>("erwartet");
    const QStringList latein{"Català", "Deutsch", "Eesti", "English", "Español", "Français", "Hrvatski",
                             "Italiano", "Latviešu", "Lietuvių", "Nederlands", "Português", "Slovenčina",
                             "Slovenščina", "Suomi", "Svenska"};
    const QStringList andere{"Ελληνικά", "Български"};
    QTest::newRow("German") << "de" << latein + andere;
    QTest::newRow("English") << "en" << latein + andere;
    QTest::newRow("no code") << "Error Texteinfuegen" << latein + andere;
    // Slovenian has "č" and "š" as letters of their own, after "c" and "s": the order stays.
    QTest::newRow("Slovenian") << "sl" << latein + andere;
}

// Latin before Greek before Cyrillic, letters with marks next to their base letter.
void LanguageTextsTest::languagesInTheSpeakersOrder()
{
    QFETCH(QString, sprachcode);
    QFETCH(QStringList, erwartet);
    QStringList namen = erwartet;
    std::reverse(namen.begin(), namen.end());
    namen.swapItemsAt(0, 5);
    QStringList geordnet;
    for (int i : sprachordnung(namen, sprachcode))
        geordnet << namen[i];
    QCOMPARE(geordnet, erwartet);
}

void LanguageTextsTest::failedLoadKeepsPreviousTexts()
{
    Sprachtexte t;
    t.setzeZeilen({QStringLiteral("alt")});
    QString grund;
    QVERIFY(!t.laden(QStringLiteral("/nonexistent/Deutsch.lan"), &grund));
    QVERIFY(!grund.isEmpty());
    QCOMPARE(t.textEinfuegen(0), QStringLiteral("alt"));

    // Too long a line or too large a file is damage: refused whole, the previous texts stay.
    QTemporaryDir dir;
    const QString zeile = dir.filePath(QStringLiteral("Zeile.lan"));
    const QString datei = dir.filePath(QStringLiteral("Datei.lan"));
    QVERIFY(daten::zeilenSchreiben(zeile, {QStringLiteral("kurz"), QString(Sprachzeilengrenze + 1, QLatin1Char('x'))}));
    // With a two-byte line end each line takes 100 bytes, so limit / 100 + 1 lines exceed the file
    // limit although no single line is too long.
    QVERIFY(daten::zeilenSchreiben(datei, QStringList(Sprachdateigrenze / 100 + 1, QString(98, QLatin1Char('y')))));
    for (const QString &f : {zeile, datei}) {
        // Emptied so that the reason left by the previous load cannot satisfy the comparison.
        grund.clear();
        QVERIFY(!t.laden(f, &grund));
        QCOMPARE(grund, daten::meldungstext(daten::Meldung::ZuGross));
        QCOMPARE(t.textEinfuegen(0), QStringLiteral("alt"));
    }
}

QTEST_GUILESS_MAIN(LanguageTextsTest)
#include "test_languagetexts.moc"
