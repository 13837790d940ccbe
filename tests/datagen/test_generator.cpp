// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The generator as a build step: the same bytes on every run, files rewritten only when they change,
// the game's own files left alone, and language sources converted line for line.

#include "Generator.h"
#include "Languages.h"
#include "core/DataFiles.h"
#include "core/InstallCheck.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QMap<QString, QByteArray> folderContents(const QString &root)
{
    QMap<QString, QByteArray> out;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            out.insert(QDir(root).relativeFilePath(path), f.readAll());
    }
    return out;
}

bool runGenerator(const QString &out, QString *log)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(TJ_DATAGEN_EXE),
            {QStringLiteral("--out"), out, QStringLiteral("--lang"),
             qEnvironmentVariable("TJ_SOURCE_DIR") + QStringLiteral("/data/lang")});
    if (!p.waitForFinished(120000))
        return false;
    *log = QString::fromLocal8Bit(p.readAllStandardOutput() + p.readAllStandardError());
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

class TestGenerator : public QObject
{
    Q_OBJECT

private slots:
    void languageFile_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QByteArray>("expected"); // empty: the conversion must fail
        QTest::addColumn<QString>("errorPart");

        QTest::newRow("umlauts, sharp s and euro") << QByteArray("Größe\nPreis: 5 €\n")
                                                   << QByteArray("Gr\xF6\xDF"
                                                                 "e\r\nPreis: 5 \x80\r\n")
                                                   << QString();
        QTest::newRow("German quotes and dash")
            << QByteArray("„Talerjagd“ – ok\n") << QByteArray("\x84Talerjagd\x93 \x96 ok\r\n") << QString();
        QTest::newRow("last line without break")
            << QByteArray("a\nb") << QByteArray("a\r\nb\r\n") << QString();
        QTest::newRow("byte order mark dropped") << QByteArray("\xEF\xBB\xBF"
                                                               "a\n")
                                                 << QByteArray("a\r\n") << QString();
        QTest::newRow("escapes kept as written")
            << QByteArray("Zeile1#13##10#Zeile2\n") << QByteArray("Zeile1#13##10#Zeile2\r\n") << QString();
        // A language Windows-1252 cannot write becomes UTF-8 as a whole, behind a byte-order mark.
        QTest::newRow("greek letter")
            << QByteArray("ok\nΑθήνα\n") << QByteArray("\xEF\xBB\xBFok\r\nΑθήνα\r\n") << QString();
        QTest::newRow("cyrillic after text")
            << QByteArray("Land: България\n") << QByteArray("\xEF\xBB\xBFLand: България\r\n") << QString();
        QTest::newRow("one letter beyond the code page")
            << QByteArray("Größe\nLietuvių\n") << QByteArray("\xEF\xBB\xBFGröße\r\nLietuvių\r\n") << QString();
        QTest::newRow("emoji") << QByteArray("a\nb\nc \xF0\x9F\x98\x80\n")
                               << QByteArray("\xEF\xBB\xBF" "a\r\nb\r\nc \xF0\x9F\x98\x80\r\n") << QString();
        QTest::newRow("not UTF-8") << QByteArray("Gr\xF6\xDF"
                                                 "e\n")
                                   << QByteArray() << QStringLiteral("UTF-8");
    }

    void languageFile()
    {
        QFETCH(QByteArray, source);
        QFETCH(QByteArray, expected);
        QFETCH(QString, errorPart);
        QString error;
        const auto result = datagen::toLanguageFile(source, &error);
        if (expected.isEmpty()) {
            QVERIFY(!result);
            QVERIFY2(error.contains(errorPart), qPrintable(error));
        } else {
            QVERIFY2(result, qPrintable(error));
            QCOMPARE(*result, expected);
        }
    }

    // Two runs give the same bytes; a third run over a folder the game has used changes nothing:
    // no generated file is rewritten and the player's own files survive.
    void repeatableAndKeepsGameFiles()
    {
        QTemporaryDir a, b;
        QVERIFY(a.isValid() && b.isValid());
        const QMap<QString, QByteArray> gameFiles = {
            {QStringLiteral("Einstellungen.set"), "Ok#\r\nSound: N\r\n"},
            {QStringLiteral("Memo.log"), "Fenster1 erzeugt\r\n"},
            {QStringLiteral("euro.hgs"), "highscores\r\n"},
            {QStringLiteral("Muenzen/Deutschland/Sammlung.inf"), "1c_2002.emf\r\n"},
        };
        for (auto it = gameFiles.cbegin(); it != gameFiles.cend(); ++it)
            writeFile(a.filePath(it.key()), it.value());
        writeFile(a.filePath(QStringLiteral("Info.vd")),
                  installation::Verschleiern(daten::nachCp1252(installation::StandardVersion)) + "\r\n");

        QString log;
        QVERIFY2(runGenerator(a.path(), &log), qPrintable(log));
        QVERIFY2(runGenerator(b.path(), &log), qPrintable(log));
        QMap<QString, QByteArray> first = folderContents(a.path());
        QMap<QString, QByteArray> second = folderContents(b.path());
        for (auto it = gameFiles.cbegin(); it != gameFiles.cend(); ++it) {
            QCOMPARE(first.value(it.key()), it.value());
            first.remove(it.key());
        }
        // The version file is the data set's, not the game's: an old default gives way to the real
        // version, in the scramble the game undoes.
        const QByteArray version = first.take(QStringLiteral("Info.vd"));
        QCOMPARE(version, second.take(QStringLiteral("Info.vd")));
        QVERIFY(version.endsWith("\r\n"));
        QCOMPARE(daten::vonCp1252(installation::entschleiern(version.chopped(2))),
                 QStringLiteral("2.2.1\u00a7") + datagen::CoinDataVersion);
        QVERIFY(second.size() > 600);
        QCOMPARE(first.keys(), second.keys());
        for (auto it = second.cbegin(); it != second.cend(); ++it)
            QVERIFY2(first.value(it.key()) == it.value(),
                     qPrintable(it.key() + QStringLiteral(" differs between runs")));

        // Mark every file with an old time; a run that rewrites anything gives it a new one.
        const QDateTime old = QDateTime::fromSecsSinceEpoch(1000000000);
        QDirIterator files(a.path(), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile f(files.next());
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(old, QFileDevice::FileModificationTime));
        }
        QVERIFY2(runGenerator(a.path(), &log), qPrintable(log));
        QDirIterator again(a.path(), QDir::Files, QDirIterator::Subdirectories);
        while (again.hasNext()) {
            const QString path = again.next();
            QVERIFY2(QFileInfo(path).lastModified() == old,
                     qPrintable(path + QStringLiteral(" was rewritten")));
        }
        for (auto it = gameFiles.cbegin(); it != gameFiles.cend(); ++it) {
            QFile f(a.filePath(it.key()));
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), it.value());
        }
    }
};

QTEST_GUILESS_MAIN(TestGenerator)
#include "test_generator.moc"
