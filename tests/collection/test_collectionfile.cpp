// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The collection files: lining a country's file up with its coins, one mark, deleting all marks, a
// failed write, the export, and the arithmetic of the window (rows, wrapping, the count table).

#include "TestSupport.h"
#include "collection/rules/CollectionFile.h"
#include "collection/rules/CollectionLayout.h"
#include "core/DataFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

using namespace sammlung;

namespace {

QStringList leseZeilen(const QString &datei)
{
    return daten::zeilenLesen(datei).value_or(QStringList{QStringLiteral("<unlesbar>")});
}

void schreibeMuenzen(const QString &ordner, const QStringList &namen)
{
    QDir().mkpath(ordner);
    for (const QString &n : namen)
        QVERIFY(daten::bytesSchreiben(ordner + QLatin1Char('/') + n, "x"));
}

QString art(int j)
{
    return QStringLiteral("Art%1").arg(j);
}

} // namespace

class CollectionFileTest : public QObject
{
    Q_OBJECT
private slots:
    void aligningLinesUp_data();
    void aligningLinesUp();
    void settingAMarkRealignsFirst();
    void collectionOrderOfAFolder();
    void missingFileGetsOneLinePerCoin();
    void markIsWrittenAtOnce();
    void deletingAllEmptiesEveryFile();
    void failedWriteKeepsTheOldFile();
    void unreadableFileIsLeftAlone();
    void exportOfTwoCountries();
    void screenReaderNames_data();
    void screenReaderNames();
    void rowsWrapAfterATabChange();
    void tabsWrapIntoRows();
    void countTable();
};

void CollectionFileTest::aligningLinesUp_data()
{
    QTest::addColumn<QStringList>("zeilen");
    QTest::addColumn<QStringList>("muenzen");
    QTest::addColumn<QStringList>("erwartet");
    QTest::addColumn<QList<bool>>("besessen");

    const QStringList zwei{"1c_a.emf", "2e_b.emf"};
    QTest::newRow("no file yet") << QStringList() << zwei << QStringList{"1c_a.emf N", "2e_b.emf N"}
                                 << QList<bool>{false, false};
    QTest::newRow("file as written") << QStringList{"1c_a.emf N", "2e_b.emf J"} << zwei
                                     << QStringList{"1c_a.emf N", "2e_b.emf J"} << QList<bool>{false, true};
    QTest::newRow("lower-case j is not owned")
        << QStringList{"1c_a.emf j", "2e_b.emf J"} << zwei << QStringList{"1c_a.emf j", "2e_b.emf J"}
        << QList<bool>{false, true};
    QTest::newRow("line shorter than two characters")
        << QStringList{"J", "2e_b.emf J"} << zwei << QStringList{"1c_a.emf N", "2e_b.emf J", "J"}
        << QList<bool>{false, true};
    QTest::newRow("line shorter than two characters, no line for the coin")
        << QStringList{"J"} << QStringList{"1c_a.emf"} << QStringList{"1c_a.emf N", "J"}
        << QList<bool>{false};
    QTest::newRow("coin added between two owned coins")
        << QStringList{"1c_a.emf J", "2e_b.emf J"} << QStringList{"1c_a.emf", "1e_neu.emf", "2e_b.emf"}
        << QStringList{"1c_a.emf J", "1e_neu.emf N", "2e_b.emf J"} << QList<bool>{true, false, true};
    QTest::newRow("vanished coin drifts behind the last, later coins keep their marks")
        << QStringList{"1c_a.emf J", "1e_weg.emf J", "2e_b.emf N", "S_c.emf J", "G_d.emf J"}
        << QStringList{"1c_a.emf", "2e_b.emf", "S_c.emf", "G_d.emf"}
        << QStringList{"1c_a.emf J", "2e_b.emf N", "S_c.emf J", "G_d.emf J", "1e_weg.emf J"}
        << QList<bool>{true, false, true, true};
    QTest::newRow("two coins gone, one new")
        << QStringList{"1c_a.emf J", "1e_weg.emf J", "2e_b.emf J", "S_weg.emf N", "G_d.emf J"}
        << QStringList{"1c_a.emf", "2e_b.emf", "S_neu.emf", "G_d.emf"}
        << QStringList{"1c_a.emf J", "2e_b.emf J", "S_neu.emf N", "G_d.emf J", "1e_weg.emf J", "S_weg.emf N"}
        << QList<bool>{true, true, false, true};
    QTest::newRow("coin back in the folder finds its mark")
        << QStringList{"1c_a.emf J", "2e_b.emf N", "1e_weg.emf J"}
        << QStringList{"1c_a.emf", "1e_weg.emf", "2e_b.emf"}
        << QStringList{"1c_a.emf J", "1e_weg.emf J", "2e_b.emf N"} << QList<bool>{true, true, false};
    QTest::newRow("folder in another order")
        << QStringList{"S_2006_a.emf J", "S_2006_b.emf N", "S_2007_a.emf J"}
        << QStringList{"S_2007_a.emf", "S_2006_b.emf", "S_2006_a.emf"}
        << QStringList{"S_2007_a.emf J", "S_2006_b.emf N", "S_2006_a.emf J"}
        << QList<bool>{true, false, true};
    QTest::newRow("names compare with case")
        << QStringList{"1C_A.emf J"} << QStringList{"1c_a.emf"} << QStringList{"1c_a.emf N", "1C_A.emf J"}
        << QList<bool>{false};
    QTest::newRow("lines beyond the last coin stay")
        << QStringList{"1c_a.emf J", "alt", ""} << QStringList{"1c_a.emf"} << QStringList{"1c_a.emf J", "alt", ""}
        << QList<bool>{true};
}

void CollectionFileTest::aligningLinesUp()
{
    QFETCH(QStringList, zeilen);
    QFETCH(QStringList, muenzen);
    QFETCH(QStringList, erwartet);
    QFETCH(QList<bool>, besessen);
    const Abgleich a = SammlungAbgleichen(zeilen, muenzen);
    QCOMPARE(a.zeilen, erwartet);
    QCOMPARE(a.besessen, besessen);
    // Lining up what is lined up changes nothing.
    QCOMPARE(SammlungAbgleichen(a.zeilen, muenzen).zeilen, erwartet);
}

void CollectionFileTest::settingAMarkRealignsFirst()
{
    const QStringList muenzen{"1c_a.emf", "1e_neu.emf", "2e_b.emf"};
    // The file knows nothing of the new coin yet: the mark still lands on the coin clicked.
    QCOMPARE(markeSetzen({"1c_a.emf J", "2e_b.emf N"}, muenzen, 2, true),
             (QStringList{"1c_a.emf J", "1e_neu.emf N", "2e_b.emf J"}));
    QCOMPARE(markeSetzen({"1c_a.emf J", "2e_b.emf N"}, muenzen, 0, false),
             (QStringList{"1c_a.emf N", "1e_neu.emf N", "2e_b.emf N"}));
}

void CollectionFileTest::collectionOrderOfAFolder()
{
    QTemporaryDir dir;
    const QString ordner = dir.filePath(QStringLiteral("Slowakei"));
    schreibeMuenzen(ordner, {"s_2009.emf", "2e_b.emf", "10c_x.emf", "1c_z.emf", "1C_a.emf", "Slowakei.emf",
                             "b_1.emf", "G_2007.emf", "Sammlung.inf", "1c_bild.bmp", "S_2011.emf"});
    const Gruppen g = muenzenImOrdner(ordner, QStringLiteral("Slowakei"));
    QCOMPARE(g[0], (QStringList{"1C_a.emf", "1c_z.emf"}));
    QCOMPARE(g[3], QStringList{"10c_x.emf"});
    QCOMPARE(g[7], QStringList{"2e_b.emf"});
    QCOMPARE(g[8], (QStringList{"s_2009.emf", "S_2011.emf"}));
    QCOMPARE(g[9], QStringList{"G_2007.emf"});
    QCOMPARE(g[11], QStringList{"b_1.emf"});
    QCOMPARE(reihenfolge(g), (QStringList{"1C_a.emf", "1c_z.emf", "10c_x.emf", "2e_b.emf", "s_2009.emf", "S_2011.emf",
                                          "G_2007.emf", "b_1.emf"}));
    QVERIFY(muenzenImOrdner(dir.filePath(QStringLiteral("fehlt")), QStringLiteral("fehlt"))[0].isEmpty());
}

void CollectionFileTest::missingFileGetsOneLinePerCoin()
{
    QTemporaryDir dir;
    schreibeMuenzen(dir.filePath(QStringLiteral("Muenzen/malta")), {"1c_a.emf", "2e_b.emf"});
    // Folder names are found without regard to case.
    const QString datei = dateiVon(dir.path(), QStringLiteral("Malta"));
    QCOMPARE(QFileInfo(datei).path(), dir.filePath(QStringLiteral("Muenzen/malta")));
    QVERIFY(!QFileInfo::exists(datei));
    const Abgleich a = landAbgleichen(datei, {"1c_a.emf", "2e_b.emf"});
    QCOMPARE(a.besessen, (QList<bool>{false, false}));
    QCOMPARE(leseZeilen(datei), (QStringList{"1c_a.emf N", "2e_b.emf N"}));
    QCOMPARE(daten::bytesLesen(datei).value(), QByteArray("1c_a.emf N\r\n2e_b.emf N\r\n"));

    // Shown again unchanged, the file is not saved again; a new coin is.
    const QDateTime alt(QDate(2001, 2, 3), QTime(4, 5, 6));
    auto zeitVon = [&datei] { return QFileInfo(datei).fileTime(QFileDevice::FileModificationTime); };
    {
        QFile f(datei);
        QVERIFY(f.open(QIODevice::ReadWrite) && f.setFileTime(alt, QFileDevice::FileModificationTime));
    }
    landAbgleichen(datei, {"1c_a.emf", "2e_b.emf"});
    QCOMPARE(zeitVon(), alt);
    landAbgleichen(datei, {"1c_a.emf", "1e_c.emf", "2e_b.emf"});
    QVERIFY(zeitVon() != alt);
    QCOMPARE(leseZeilen(datei).size(), 3);
}

void CollectionFileTest::markIsWrittenAtOnce()
{
    QTemporaryDir dir;
    const QString datei = dir.filePath(Dateiname);
    const QStringList muenzen{"1c_a.emf", "2e_b.emf"};
    QCOMPARE(markeSchreiben(datei, muenzen, 1, true), Markenergebnis::DateiFehlt);
    QVERIFY(!QFileInfo::exists(datei));

    QVERIFY(daten::zeilenSchreiben(datei, {"1c_a.emf N", "2e_b.emf N", "alt.emf J"}));
    QCOMPARE(markeSchreiben(datei, muenzen, 1, true), Markenergebnis::Geschrieben);
    QCOMPARE(leseZeilen(datei), (QStringList{"1c_a.emf N", "2e_b.emf J", "alt.emf J"}));
    QCOMPARE(markeSchreiben(datei, muenzen, 1, false), Markenergebnis::Geschrieben);
    QCOMPARE(leseZeilen(datei), (QStringList{"1c_a.emf N", "2e_b.emf N", "alt.emf J"}));
}

void CollectionFileTest::deletingAllEmptiesEveryFile()
{
    QTemporaryDir dir;
    const QStringList dateien{dir.filePath(QStringLiteral("a.inf")), dir.filePath(QStringLiteral("b.inf"))};
    QVERIFY(daten::zeilenSchreiben(dateien[0], {"1c_a.emf J"}));
    QVERIFY(alleLeeren(dateien));
    for (const QString &d : dateien)
        QCOMPARE(daten::bytesLesen(d).value_or("<fehlt>"), QByteArray());

    // A folder that cannot take a file: one report naming it, the other files still emptied.
    QVERIFY(daten::zeilenSchreiben(dateien[0], {"1c_a.emf J"}));
    testsupport::Dateifehler fehler;
    const QString unmoeglich = dir.filePath(QStringLiteral("a.inf/c.inf"));
    QVERIFY(!alleLeeren({unmoeglich, dateien[0]}));
    QCOMPARE(fehler.dateien, QStringList{unmoeglich});
    QCOMPARE(daten::bytesLesen(dateien[0]).value_or("<fehlt>"), QByteArray());
}

void CollectionFileTest::failedWriteKeepsTheOldFile()
{
#ifdef Q_OS_UNIX
    QTemporaryDir dir;
    const QString datei = dir.filePath(Dateiname);
    const QStringList alt{"1c_a.emf J", "2e_b.emf N"};
    QVERIFY(daten::zeilenSchreiben(datei, alt));
    testsupport::Dateifehler fehler;
    // A disk that fills up during the write, for root as for anyone: files may not grow past 8 bytes.
    const auto vorher = std::signal(SIGXFSZ, SIG_IGN);
    rlimit grenze{};
    getrlimit(RLIMIT_FSIZE, &grenze);
    rlimit eng = grenze;
    eng.rlim_cur = 8;
    setrlimit(RLIMIT_FSIZE, &eng);
    const Markenergebnis r = markeSchreiben(datei, {"1c_a.emf", "2e_b.emf"}, 1, true);
    const Abgleich a = landAbgleichen(datei, {"0c_neu.emf", "1c_a.emf", "2e_b.emf"});
    setrlimit(RLIMIT_FSIZE, &grenze);
    std::signal(SIGXFSZ, vorher);
    QCOMPARE(r, Markenergebnis::Fehlgeschlagen);
    QCOMPARE(fehler.dateien.size(), 2);
    QCOMPARE(leseZeilen(datei), alt);
    // What the window shows is what was read, not what could not be stored.
    QCOMPARE(a.besessen, (QList<bool>{false, true, false}));
#else
    QSKIP("needs a file-size limit");
#endif
}

void CollectionFileTest::unreadableFileIsLeftAlone()
{
    QTemporaryDir dir;
    const QString datei = dir.filePath(Dateiname);
    QVERIFY(QDir().mkpath(datei + QStringLiteral("/inhalt")));
    testsupport::Dateifehler fehler;
    const Abgleich a = landAbgleichen(datei, {"1c_a.emf"});
    QCOMPARE(a.besessen, QList<bool>{false});
    QCOMPARE(fehler.dateien.size(), 1);
    QCOMPARE(markeSchreiben(datei, {"1c_a.emf"}, 0, true), Markenergebnis::Fehlgeschlagen);
    QVERIFY(QFileInfo(datei + QStringLiteral("/inhalt")).isDir());
}

void CollectionFileTest::exportOfTwoCountries()
{
    QTemporaryDir dir;
    schreibeMuenzen(dir.filePath(QStringLiteral("Muenzen/\u00d6sterreich")),
                    {"2e_b.emf", "1c_a.emf", "\u00d6sterreich.emf"});
    schreibeMuenzen(dir.filePath(QStringLiteral("Muenzen/Malta")), {"S_2011, \"neu\".emf"});
    const QString datei = dateiVon(dir.path(), QStringLiteral("\u00d6sterreich"));
    QVERIFY(daten::zeilenSchreiben(datei, {"2e_b.emf J"}));
    const QByteArray vorher = daten::bytesLesen(datei).value();

    const auto zeilen = sammlungLesen(dir.path(), {QStringLiteral("\u00d6sterreich"), QStringLiteral("Malta")}, art);
    QVERIFY(zeilen);
    const QByteArray csv = alsCsv({"Land", "M\u00fcnzart", "Datei", "In der Sammlung"}, *zeilen, "ja", "nein");
    QCOMPARE(csv, QStringLiteral("Land,M\u00fcnzart,Datei,In der Sammlung\r\n"
                                 "\u00d6sterreich,Art0,1c_a.emf,nein\r\n"
                                 "\u00d6sterreich,Art7,2e_b.emf,ja\r\n"
                                 "Malta,Art8,\"S_2011, \"\"neu\"\".emf\",nein\r\n")
                      .toUtf8());
    // Exporting changes no collection file and creates none.
    QCOMPARE(daten::bytesLesen(datei).value(), vorher);
    QVERIFY(!QFileInfo::exists(dateiVon(dir.path(), QStringLiteral("Malta"))));

    // A file that cannot be read stops the export rather than call its coins missing.
    testsupport::Dateifehler fehler;
    QVERIFY(QDir().mkpath(dateiVon(dir.path(), QStringLiteral("Malta")) + QStringLiteral("/x")));
    QVERIFY(!sammlungLesen(dir.path(), {QStringLiteral("\u00d6sterreich"), QStringLiteral("Malta")}, art));
    QCOMPARE(fehler.dateien.size(), 1);
}

void CollectionFileTest::screenReaderNames_data()
{
    QTest::addColumn<QString>("artname");
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QString>("name");
    QTest::newRow("two euro") << "2 Euro" << "2e_2007.emf" << "2 Euro 2007, Deutschland";
    QTest::newRow("special issue") << "2\u20ac Sonderm\u00fcnzen" << "s_2006_a.EMF"
                                   << "2\u20ac Sonderm\u00fcnzen 2006 a, Deutschland";
    QTest::newRow("nothing after the prefix") << "1 Cent" << "1c.emf" << "1 Cent, Deutschland";
}

void CollectionFileTest::screenReaderNames()
{
    QFETCH(QString, artname);
    QFETCH(QString, datei);
    QFETCH(QString, name);
    QCOMPARE(muenzname(artname, datei, QStringLiteral("Deutschland")), name);
}

void CollectionFileTest::rowsWrapAfterATabChange()
{
    std::array<int, Gruppenanzahl> anzahl{};
    anzahl[7] = 3;
    // Just opened: one row, the groups as wide as the row, wider than the scroll box.
    const Anordnung offen = anordnen(anzahl, 480, false);
    QCOMPARE(offen[7].bilder, (QList<QRect>{QRect(3, 13, 171, 171), QRect(174, 13, 171, 171), QRect(345, 13, 171, 171)}));
    for (const Gruppenlage &g : offen)
        QCOMPARE(g.rahmen.width(), 521);
    QCOMPARE(offen[7].rahmen, QRect(0, 7 * Leerhoehe, 521, 187));
    QCOMPARE(offen[8].rahmen.top(), 7 * Leerhoehe + 187);
    QCOMPARE(boxFuer(offen[7].bilder[2]), QRect(503, 171, 13, 13));

    // After a tab change: two in the first row, the third below, the group one row taller.
    const Anordnung gewechselt = anordnen(anzahl, 480, true);
    QCOMPARE(gewechselt[7].bilder,
             (QList<QRect>{QRect(3, 13, 171, 171), QRect(174, 13, 171, 171), QRect(3, 184, 171, 171)}));
    QCOMPARE(gewechselt[7].rahmen, QRect(0, 7 * Leerhoehe, 480, 187 + 171));
    QCOMPARE(gewechselt[8].rahmen.top(), 7 * Leerhoehe + 187 + 171);

    // The last group's row stays whole and sets the width for all.
    anzahl[11] = 4;
    const Anordnung breit = anordnen(anzahl, 480, true);
    QCOMPARE(breit[11].bilder.last(), QRect(3 + 3 * 171, 13, 171, 171));
    QCOMPARE(breit[7].rahmen.width(), 3 + 4 * 171 + 5);
    QCOMPARE(breit[7].bilder[2].top(), 13);
}

void CollectionFileTest::tabsWrapIntoRows()
{
    const QList<int> breiten{40, 50, 30, 70, 20};
    QCOMPARE(reiterreihen(breiten, 10, 150, -1),
             (QList<QRect>{QRect(0, 0, 40, 10), QRect(40, 0, 50, 10), QRect(90, 0, 30, 10), QRect(0, 10, 70, 10),
                           QRect(70, 10, 20, 10)}));
    // The selected tab's row moves next to the page; the other rows keep their order.
    QCOMPARE(reiterreihen(breiten, 10, 100, 0),
             (QList<QRect>{QRect(0, 20, 40, 10), QRect(40, 20, 50, 10), QRect(0, 0, 30, 10), QRect(30, 0, 70, 10),
                           QRect(0, 10, 20, 10)}));
    // A tab wider than the bar stands alone.
    QCOMPARE(reiterreihen({300, 10}, 10, 100, 1), (QList<QRect>{QRect(0, 0, 300, 10), QRect(0, 10, 10, 10)}));
}

void CollectionFileTest::countTable()
{
    ProArt<QList<int>> proLand;
    for (int k = 1; k <= Muenzartanzahl; ++k)
        proLand[std::size_t(k)] = {k == 10 ? 0 : k, 2};
    QStringList titel;
    for (int j = 0; j < Gruppenanzahl; ++j)
        titel << art(j);
    const QList<QStringList> t = anzahltabelle({"A", "B"}, proLand, titel);
    QCOMPARE(t.size(), 14);
    QCOMPARE(t[0], (QStringList{"", "A", "B", ""}));
    QCOMPARE(t[1], (QStringList{"Art0", "1", "2", "3"}));
    QCOMPARE(t[10], (QStringList{"Art9", Nullanzeige, "2", "2"}));
    // 1 + ... + 12 without the 10, and twelve times 2.
    QCOMPARE(t[13], (QStringList{"", "68", "24", "92"}));
}

QTEST_MAIN(CollectionFileTest)
#include "test_collectionfile.moc"
