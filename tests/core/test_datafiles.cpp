// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Data-folder files: case-blind paths, line splitting, code page and atomic writes.

#include "core/DataFiles.h"
#include "core/EventLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

class DataFilesTest : public QObject
{
    Q_OBJECT
private slots:
    void pathsIgnoreLetterCase();
    void splitsEveryLineEnd_data();
    void splitsEveryLineEnd();
    void roundTripsWindows1252();
    void failedWriteKeepsThePreviousFile();
    void eventLogStartsEmptyAndAppends();
    void eventLogIsEmptiedInPlace();
    void eventLogAppendKeepsLinesAndReportsAFullDisk();
};

void DataFilesTest::pathsIgnoreLetterCase()
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("Muenzen/Vorderseiten"));
    QFile f(dir.filePath(QStringLiteral("Muenzen/Vorderseiten/Leer.emf")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    QCOMPARE(daten::pfad(dir.path(), QStringLiteral("\\muenzen\\VORDERSEITEN\\leer.EMF")),
             dir.filePath(QStringLiteral("Muenzen/Vorderseiten/Leer.emf")));
    // A file still to be written keeps its given name inside the matched folder.
    QCOMPARE(daten::pfad(dir.path(), QStringLiteral("/MUENZEN/Neu/x.txt")),
             dir.filePath(QStringLiteral("Muenzen/Neu/x.txt")));
}

void DataFilesTest::splitsEveryLineEnd_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("zeilen");
    QTest::newRow("crlf") << "a\r\nb\r\n" << QStringList{"a", "b"};
    QTest::newRow("lf and cr") << "a\nb\rc" << QStringList{"a", "b", "c"};
    QTest::newRow("empty lines kept") << "a\n\nb" << QStringList{"a", "", "b"};
    QTest::newRow("empty") << "" << QStringList{};
}

void DataFilesTest::splitsEveryLineEnd()
{
    QFETCH(QString, text);
    QFETCH(QStringList, zeilen);
    QCOMPARE(daten::zeilenTrennen(text), zeilen);
}

void DataFilesTest::roundTripsWindows1252()
{
    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("t.txt"));
    const QStringList zeilen{QString::fromUtf8("Münze 2€"), QString::fromUtf8("§ „Ölfass“")};
    QVERIFY(daten::zeilenSchreiben(datei, zeilen));
    QCOMPARE(*daten::bytesLesen(datei), QByteArray("M\xfcnze 2\x80\r\n\xa7 \x84\xd6lfass\x93\r\n"));
    QCOMPARE(*daten::zeilenLesen(datei), zeilen);
    // What the code page lacks becomes a visible question mark.
    QCOMPARE(daten::nachCp1252(QString::fromUtf8("Ελ€")), QByteArray("??\x80"));
    // One question mark per character, also for one beyond the first 65 536 and for a lone half.
    QCOMPARE(daten::nachCp1252(QString::fromUtf8("a\U0001F600b")), QByteArray("a?b"));
    QCOMPARE(daten::nachCp1252(QString(QChar(0xD800)) + QLatin1Char('x')), QByteArray("?x"));
    // Invisible joiners and marks are left out, the rest still becomes "?".
    QCOMPARE(daten::nachCp1252(QString::fromUtf8("Ana\u200b\u03a9")), QByteArray("Ana?"));

}

void DataFilesTest::failedWriteKeepsThePreviousFile()
{
    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("euro.hgs"));
    QVERIFY(daten::zeilenSchreiben(datei, {QStringLiteral("alt")}));
    // A directory in place of the temporary file's folder makes every write fail, even for root.
    QString grund;
    QVERIFY(!daten::zeilenSchreiben(dir.filePath(QStringLiteral("euro.hgs/x")), {QStringLiteral("neu")}, &grund));
    QVERIFY(!grund.isEmpty());
    QCOMPARE(*daten::zeilenLesen(datei), QStringList{QStringLiteral("alt")});

    QStringList gemeldet;
    daten::setzeFehlerbericht([&](const QString &d, const QString &) { gemeldet << d; });
    QVERIFY(!daten::zeilenSchreibenOderMelden(dir.filePath(QStringLiteral("euro.hgs/x")), {}));
    QVERIFY(!daten::zeilenLesenOderMelden(dir.filePath(QStringLiteral("fehlt.txt"))));
    daten::setzeFehlerbericht(nullptr);
    QCOMPARE(gemeldet.size(), 2);
    QVERIFY(gemeldet[1].endsWith(QStringLiteral("fehlt.txt")));
}

void DataFilesTest::eventLogStartsEmptyAndAppends()
{
    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("Memo.log"));
    QVERIFY(daten::zeilenSchreiben(datei, {QStringLiteral("voriger Lauf")}));
    EventLog log(datei);
    log.leeren();
    QCOMPARE(*daten::zeilenLesen(datei), QStringList{});
    log.logeintrag(QStringLiteral("Fenster1 erzeugt"));
    // Lines written by someone else in between are kept: the file is the log.
    QVERIFY(daten::zeilenSchreiben(datei, {QStringLiteral("Fenster1 erzeugt"), QStringLiteral("fremd")}));
    log.logeintrag(QStringLiteral("Gestartet"));
    const QStringList erwartet{QStringLiteral("Fenster1 erzeugt"), QStringLiteral("fremd"), QStringLiteral("Gestartet")};
    QCOMPARE(*daten::zeilenLesen(datei), erwartet);
    QCOMPARE(log.zeilen(), erwartet);
}

void DataFilesTest::eventLogIsEmptiedInPlace()
{
    QTemporaryDir dir;
    // An ordinary log keeps its file: no replacement (and no wait for the disk) at every start.
    const QString datei = dir.filePath(QStringLiteral("Memo.log"));
    QVERIFY(daten::zeilenSchreiben(datei, {QStringLiteral("voriger Lauf")}));
    struct stat vorher {};
    QVERIFY(::stat(QFile::encodeName(datei).constData(), &vorher) == 0);
    EventLog(datei).leeren();
    struct stat nachher {};
    QVERIFY(::stat(QFile::encodeName(datei).constData(), &nachher) == 0);
    QCOMPARE(nachher.st_ino, vorher.st_ino);
    QCOMPARE(nachher.st_size, off_t(0));

    // A log that is a link into the folder stays a link; its target is what is emptied.
    const QString ziel = dir.filePath(QStringLiteral("Protokoll.txt"));
    const QString verweis = dir.filePath(QStringLiteral("Verweis.log"));
    QVERIFY(daten::zeilenSchreiben(ziel, {QStringLiteral("voriger Lauf")}));
    QVERIFY(QFile::link(ziel, verweis));
    daten::setzeDatenordner(dir.path());
    EventLog(verweis).leeren();
    daten::setzeDatenordner({});
    QVERIFY(QFileInfo(verweis).isSymLink());
    QCOMPARE(QFileInfo(ziel).size(), 0);

    // A missing log is made.
    const QString neu = dir.filePath(QStringLiteral("neu.log"));
    EventLog(neu).leeren();
    QVERIFY(QFileInfo(neu).isFile());
}

void DataFilesTest::eventLogAppendKeepsLinesAndReportsAFullDisk()
{
    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("Memo.log"));
    EventLog log(datei);
    log.leeren();
    log.logeintrag(QStringLiteral("Fenster1 erzeugt"));
    // A line someone left without its end is ended, not joined to the next.
    {
        QFile f(datei);
        QVERIFY(f.open(QIODevice::Append));
        f.write("von Hand \xe4");
    }
    log.logeintrag(QStringLiteral("Gestartet"));
    const QStringList erwartet{QStringLiteral("Fenster1 erzeugt"), QStringLiteral("von Hand \u00e4"),
                               QStringLiteral("Gestartet")};
    QCOMPARE(*daten::zeilenLesen(datei), erwartet);

    // The file may not grow (as on a full disk): reported once, the lines before stay in the file.
    QStringList gemeldet;
    daten::setzeFehlerbericht([&](const QString &d, const QString &) { gemeldet << d; });
    const auto vorher = std::signal(SIGXFSZ, SIG_IGN);
    rlimit alt{};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &alt) == 0);
    rlimit voll = alt;
    voll.rlim_cur = rlim_t(QFileInfo(datei).size());
    QVERIFY(setrlimit(RLIMIT_FSIZE, &voll) == 0);
    log.logeintrag(QStringLiteral("Beendet"));
    log.logeintrag(QStringLiteral("Beendet"));
    setrlimit(RLIMIT_FSIZE, &alt);
    std::signal(SIGXFSZ, vorher);
    daten::setzeFehlerbericht(nullptr);
    QCOMPARE(gemeldet, QStringList{datei});
    QCOMPARE(*daten::zeilenLesen(datei), erwartet);
    QCOMPARE(log.zeilen().last(), QStringLiteral("Beendet"));
}

QTEST_GUILESS_MAIN(DataFilesTest)
#include "test_datafiles.moc"
