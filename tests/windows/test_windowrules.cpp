// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Rules of the about and splash windows: versions from the version file, the about layout, the
// monograms, the credited names in the settings file, and the splash window's progress and closing.

#include "core/DataFiles.h"
#include "core/InstallCheck.h"
#include "core/Settings.h"
#include "windows/rules/StartRegeln.h"
#include "windows/rules/UeberRegeln.h"

#include <QtTest>

Q_DECLARE_METATYPE(startfenster::Ziel)
Q_DECLARE_METATYPE(startfenster::Folge)

class WindowRulesTest : public QObject
{
    Q_OBJECT
private slots:
    void versionsSplitAtTheFirstSectionSign_data();
    void versionsSplitAtTheFirstSectionSign();
    void versionFileIsUnscrambledUpToItsLineBreak();
    void longVersionsWidenTheLogo_data();
    void longVersionsWidenTheLogo();
    void monogramsStayInsideTheirPicture();
    void creditsAreReadFromExtraLinesOnly();
    void barStopsAtEight_data();
    void barStopsAtEight();
    void closingWatch_data();
    void closingWatch();
    void losingTheFocus_data();
    void losingTheFocus();
};

void WindowRulesTest::versionsSplitAtTheFirstSectionSign_data()
{
    QTest::addColumn<QString>("klartext");
    QTest::addColumn<QString>("programm");
    QTest::addColumn<QString>("muenzen");
    QTest::newRow("both") << QStringLiteral("2.2.1§1.4") << "2.2.1"
                          << "1.4";
    QTest::newRow("default") << QStringLiteral("2.2.1§???") << "2.2.1"
                             << "???";
    QTest::newRow("no sign") << QStringLiteral("2.2.1") << ""
                             << "2.2.1";
    QTest::newRow("two signs") << QStringLiteral("3§1§2") << "3"
                               << "1§2";
    QTest::newRow("sign only") << QStringLiteral("§") << ""
                               << "";
    QTest::newRow("empty") << QString() << ""
                           << "";
}

void WindowRulesTest::versionsSplitAtTheFirstSectionSign()
{
    QFETCH(QString, klartext);
    QFETCH(QString, programm);
    QFETCH(QString, muenzen);
    const ueber::Versionen v = ueber::versionenAusText(klartext);
    QCOMPARE(v.programm, programm);
    QCOMPARE(v.muenzen, muenzen);
    QCOMPARE(ueber::versionszeilen(v), programm + QLatin1Char('\n') + muenzen);
}

void WindowRulesTest::versionFileIsUnscrambledUpToItsLineBreak()
{
    const QString text = QStringLiteral("2.2.1§1.4");
    const QByteArray verschleiert = installation::Verschleiern(daten::nachCp1252(text));
    QCOMPARE(ueber::klartextAusDatei(verschleiert + "\r\n"), text);
    QCOMPARE(ueber::klartextAusDatei(verschleiert + "\n"), text);
    QCOMPARE(ueber::klartextAusDatei(verschleiert), text);
    QCOMPARE(ueber::klartextAusDatei({}), QString());
    // Long texts scramble into bytes that look like line breaks; they belong to the line.
    const QString lang =
        QStringLiteral("2.2.1 build 20240101 release candidate 3§1.4 with every coin of 2024");
    const QByteArray langVerschleiert = installation::Verschleiern(daten::nachCp1252(lang));
    QVERIFY(langVerschleiert.contains('\r') || langVerschleiert.contains('\n'));
    QCOMPARE(ueber::klartextAusDatei(langVerschleiert + "\r\n"), lang);
}

void WindowRulesTest::longVersionsWidenTheLogo_data()
{
    QTest::addColumn<int>("ueberschrift");
    QTest::addColumn<int>("werte");
    QTest::addColumn<int>("logo");
    QTest::newRow("short") << 90 << 40 << 300;
    QTest::newRow("just fits") << 200 << 90 << 300;
    QTest::newRow("too long") << 200 << 150 << 360;
}

void WindowRulesTest::longVersionsWidenTheLogo()
{
    QFETCH(int, ueberschrift);
    QFETCH(int, werte);
    QFETCH(int, logo);
    ueber::Layout l;
    l.logo = QRect(8, 8, 300, 300);
    l.label[1].setSize({1, 27});
    l.label[2].setSize({1, 40});
    l.label[3].setSize({1, 44});
    l.label[4].setSize({ueberschrift, 32});
    l.label[5].setSize({werte, 20});
    l.bibliotheken.setHeight(12);
    l.button.setHeight(30);
    l.monogramm = QSize(32, 30);
    ueber::anordnen(l);

    QCOMPARE(l.logo, QRect(8, 8, logo, logo));
    QCOMPARE(l.innen, QSize(logo + 16, l.button.bottom() + 1 + 8));
    // Stacked from the logo's bottom: programmer, designer, versions, product name, 10 apart.
    QCOMPARE(l.label[3].bottom(), l.logo.bottom());
    QCOMPARE(l.label[2].bottom() + 1 + 10, l.label[3].top());
    QCOMPARE(l.label[4].bottom() + 1 + 10, l.label[2].top());
    QCOMPARE(l.label[1].bottom() + 1 + 10, l.label[4].top());
    QCOMPARE(l.label[5].top(), l.label[4].top());
    QCOMPARE(l.label[5].height(), l.label[4].height());
    for (int i = 1; i <= 3; ++i)
        QCOMPARE(l.label[i].width(), logo);
    // Headings at the left, values at the right, never over each other.
    QCOMPARE(l.label[4].left(), 13);
    QVERIFY(l.label[5].left() > l.label[4].right());
    QVERIFY(l.label[5].right() <= l.logo.right());
    QCOMPARE(l.button, QRect(8, l.logo.bottom() + 1 + 4 + 12 + 7, logo, 30));
    QCOMPARE(l.image3.right(), l.logo.right());
    QCOMPARE(l.image2.topLeft(), l.button.topLeft());

    // Laying out again (F5) changes nothing.
    const ueber::Layout vorher = l;
    ueber::anordnen(l);
    QCOMPARE(l.logo, vorher.logo);
    QCOMPARE(l.label, vorher.label);
    QCOMPARE(l.button, vorher.button);

    ueber::machePlatzFuerMonogramme(l);
    QCOMPARE(l.button.left(), 48);
    QCOMPARE(l.button.width(), logo - 80);
    QVERIFY(l.button.left() > l.image2.right() && l.button.right() < l.image3.left());
}

void WindowRulesTest::monogramsStayInsideTheirPicture()
{
    const QSize box(32, 30);
    const QList<QLine> aw = ueber::monogramm(QStringLiteral("Anna Weber"), box);
    // A: three strokes, W: four.
    QCOMPARE(aw.size(), 7);
    for (const QLine &linie : aw) {
        QVERIFY(QRect(QPoint(0, 0), box).contains(linie.p1()));
        QVERIFY(QRect(QPoint(0, 0), box).contains(linie.p2()));
    }
    // The A on the left half, the W on the right.
    QVERIFY(
        std::all_of(aw.begin(), aw.begin() + 3, [](const QLine &l) { return l.x1() <= 16 && l.x2() <= 16; }));
    QVERIFY(
        std::all_of(aw.begin() + 3, aw.end(), [](const QLine &l) { return l.x1() >= 16 && l.x2() >= 16; }));
    // Umlauts take their letter's strokes; names without any letter give nothing to draw.
    QCOMPARE(ueber::monogramm(QStringLiteral("Ödön"), box).size(),
             ueber::monogramm(QStringLiteral("O"), box).size());
    QVERIFY(ueber::monogramm(QStringLiteral("  "), box).isEmpty());
    QVERIFY(ueber::monogramm(QStringLiteral("42"), box).isEmpty());
}

void WindowRulesTest::creditsAreReadFromExtraLinesOnly()
{
    QStringList datei = einstellungen::standardDatei();
    einstellungen::Credits c = einstellungen::creditsLesen(datei);
    QCOMPARE(c.designername, einstellungen::StandardDesignername);
    QCOMPARE(c.programmierername, einstellungen::StandardProgrammierername);
    QVERIFY(einstellungen::creditsZeilen(c).isEmpty());

    datei << QStringLiteral("Programmierername: Jo Berg") << QStringLiteral("Designername:")
          << QStringLiteral("junk");
    c = einstellungen::creditsLesen(datei);
    QCOMPARE(c.programmierername, QStringLiteral("Jo Berg"));
    QCOMPARE(c.designername, einstellungen::StandardDesignername);
    QCOMPARE(einstellungen::creditsZeilen(c), QStringList{QStringLiteral("Programmierername: Jo Berg")});
    // The six lines every reader knows are untouched by the extra ones.
    const einstellungen::Einstellungen e = einstellungen::lesen(datei);
    QCOMPARE(einstellungen::schreiben(e), einstellungen::standardDatei());
    // A key in one of the six fixed lines is no credit.
    QStringList kurz{QStringLiteral("Designername: X")};
    QCOMPARE(einstellungen::creditsLesen(kurz).designername, einstellungen::StandardDesignername);
}

void WindowRulesTest::barStopsAtEight_data()
{
    QTest::addColumn<int>("zeilen");
    QTest::addColumn<int>("position");
    QTest::newRow("empty") << 0 << 0;
    QTest::newRow("three windows") << 3 << 3;
    QTest::newRow("all windows") << 8 << 8;
    QTest::newRow("started") << 9 << 8;
    QTest::newRow("many") << 40 << 8;
}

void WindowRulesTest::barStopsAtEight()
{
    QFETCH(int, zeilen);
    QFETCH(int, position);
    QCOMPARE(startfenster::balkenposition(zeilen), position);
}

void WindowRulesTest::closingWatch_data()
{
    QTest::addColumn<bool>("klangZuEnde");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("letzte");
    QTest::addColumn<bool>("schliesst");
    QTest::newRow("playing, full") << false << 8 << "Fenster8 erzeugt" << false;
    QTest::newRow("done, not full") << true << 7 << "Fenster7 erzeugt" << false;
    QTest::newRow("done, full") << true << 8 << "Fenster8 erzeugt" << true;
    QTest::newRow("started elsewhere") << false << 8 << "Gestartet" << true;
    QTest::newRow("game ending") << false << 3 << "Beendet" << true;
    QTest::newRow("other line") << false << 8 << "Datein fehlen" << false;
}

void WindowRulesTest::closingWatch()
{
    QFETCH(bool, klangZuEnde);
    QFETCH(int, position);
    QFETCH(QString, letzte);
    QFETCH(bool, schliesst);
    QCOMPARE(startfenster::watchSchliesst(klangZuEnde, position, letzte), schliesst);
}

void WindowRulesTest::losingTheFocus_data()
{
    using startfenster::Folge;
    using startfenster::Ziel;
    QTest::addColumn<int>("zustand");
    QTest::addColumn<Ziel>("ziel");
    QTest::addColumn<bool>("erste");
    QTest::addColumn<Folge>("folge");
    QTest::newRow("language applied") << 2 << Ziel::Hauptfenster << false << Folge::NachVorne;
    QTest::newRow("main window appears") << 1 << Ziel::Hauptfenster << true << Folge::NachVorne;
    QTest::newRow("player clicks main") << 1 << Ziel::Hauptfenster << false << Folge::Schliessen;
    QTest::newRow("other program") << 1 << Ziel::Keines << false << Folge::Schliessen;
    QTest::newRow("message at start-up") << 1 << Ziel::Meldung << false << Folge::Bleiben;
    QTest::newRow("shown again by F9") << 0 << Ziel::Hauptfenster << true << Folge::Schliessen;
}

void WindowRulesTest::losingTheFocus()
{
    QFETCH(int, zustand);
    QFETCH(startfenster::Ziel, ziel);
    QFETCH(bool, erste);
    QFETCH(startfenster::Folge, folge);
    QCOMPARE(startfenster::beiFokusverlust(zustand, ziel, erste), folge);
}

QTEST_MAIN(WindowRulesTest)
#include "test_windowrules.moc"
