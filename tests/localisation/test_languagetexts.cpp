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
    void failedLoadKeepsPreviousTexts();
};

void LanguageTextsTest::escapes_data()
{
    QTest::addColumn<QString>("zeile");
    QTest::addColumn<QString>("erwartet");
    QTest::newRow("colon") << "Preis#58# 5" << "Preis: 5";
    QTest::newRow("text kept") << "A#abc#B" << "AabcB";
    QTest::newRow("lone mark") << "A#B" << "AB";
    QTest::newRow("only marks") << "##" << FehlerText;
    QTest::newRow("escape to mark") << "#35#" << FehlerText;
    QTest::newRow("line break") << "Zeile1#13##10#Zeile2" << "Zeile1\r\nZeile2";
    QTest::newRow("code page") << "#128# #167#" << QString::fromUtf8("€ §");
    QTest::newRow("modulo 256") << "#321#" << "A";
    QTest::newRow("empty") << "" << FehlerText;
}

void LanguageTextsTest::escapes()
{
    QFETCH(QString, zeile);
    QFETCH(QString, erwartet);
    Sprachtexte t;
    t.setzeZeilen({zeile});
    QCOMPARE(t.textEinfuegen(0), erwartet);
}

void LanguageTextsTest::ohneKuerzel_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("erwartet");
    QTest::newRow("leading") << "&Deutsch" << "Deutsch";
    QTest::newRow("inside") << "Deu&tsch" << "Deutsch";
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
    t.setzeZeilen(QStringList(171, QStringLiteral("x")));
    QCOMPARE(t.textEinfuegen(170), QStringLiteral("x"));
    QCOMPARE(t.textEinfuegen(400), FehlerText);
    QCOMPARE(t.textEinfuegen(-1), FehlerText);
}

void LanguageTextsTest::loadsWindows1252WithAnyLineEnds()
{
    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("Deutsch.lan"));
    QVERIFY(daten::bytesSchreiben(datei, "M\xfcnze\r\n\x80 5\nB\xe4r\rEnde"));
    Sprachtexte t;
    QVERIFY(t.laden(datei));
    QCOMPARE(t.zeilen(), (QStringList{QString::fromUtf8("Münze"), QString::fromUtf8("€ 5"),
                                      QString::fromUtf8("Bär"), QStringLiteral("Ende")}));
    QCOMPARE(sprachnameAusDatei(QStringLiteral("Deutsch.alt.lan")), QStringLiteral("Deutsch"));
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
    QVERIFY(daten::zeilenSchreiben(datei, QStringList(Sprachdateigrenze / 100 + 1, QString(98, QLatin1Char('y')))));
    for (const QString &f : {zeile, datei}) {
        grund.clear();
        QVERIFY(!t.laden(f, &grund));
        QCOMPARE(grund, daten::meldungstext(daten::Meldung::ZuGross));
        QCOMPARE(t.textEinfuegen(0), QStringLiteral("alt"));
    }
}

QTEST_GUILESS_MAIN(LanguageTextsTest)
#include "test_languagetexts.moc"
