// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The program's command line as a console user meets it: help and version print and end without a
// display, a wrong option says so on stderr and exits with status 2, and nothing is written.

#include "core/DataFiles.h"
#include "core/Settings.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void befehlszeile_data()
    {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<QString>("sprache"); // of the settings in the --data folder; empty: no folder
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("ausgabe");
        QTest::addColumn<QString>("fehler");

        const QString version = QStringLiteral("talerjagd " TJ_VERSION "\n");
        QTest::newRow("help") << QStringList{"--help"} << QString() << 0 << "Usage: talerjagd [options]" << "";
        QTest::newRow("short help") << QStringList{"-h"} << QString() << 0 << "--data DIR" << "";
        QTest::newRow("version") << QStringList{"--version"} << QString() << 0 << version << "";
        QTest::newRow("help in German")
            << QStringList{"--data", "@", "--help"} << "Deutsch" << 0 << "Aufruf: talerjagd [Optionen]" << "";
        QTest::newRow("help in French")
            << QStringList{"--data=@", "--help"} << "Français" << 0 << "--data DOSSIER" << "";
        QTest::newRow("help in Greek")
            << QStringList{"--data", "@", "--help"} << "Ελληνικά" << 0 << "Χρήση: talerjagd [επιλογές]"
            << "";
        QTest::newRow("help in Finnish")
            << QStringList{"--data", "@", "-h"} << "Suomi" << 0 << "--data KANSIO"
            << "";
        QTest::newRow("unknown language is English")
            << QStringList{"--data", "@", "-h"} << "Klingonisch" << 0 << "Usage: talerjagd" << "";
        // A language file from before the console's texts: what it lacks is English.
        QTest::newRow("older language file")
            << QStringList{"--data", "@", "-h"} << "Alt" << 0 << "Usage: talerjagd [options]"
            << "";
        QTest::newRow("unknown option")
            << QStringList{"--bogus"} << QString() << 2 << "" << "talerjagd: unknown option '--bogus'";
        QTest::newRow("unknown option in German")
            << QStringList{"--data", "@", "--bogus"} << "Deutsch" << 2 << "" << "unbekannte Option „--bogus“";
        QTest::newRow("stray argument in Bulgarian")
            << QStringList{"--data", "@", "x.txt"} << "Български" << 2 << ""
            << "неочакван аргумент „x.txt“";
        QTest::newRow("data without folder") << QStringList{"--data"} << QString() << 2 << ""
                                             << "missing value after '--data'";
        QTest::newRow("stray argument")
            << QStringList{"muenzen.txt"} << QString() << 2 << "" << "unexpected argument 'muenzen.txt'";
    }

    void befehlszeile()
    {
        QFETCH(QStringList, argumente);
        QFETCH(QString, sprache);
        QFETCH(int, status);
        QFETCH(QString, ausgabe);
        QFETCH(QString, fehler);

        QTemporaryDir home, daten;
        QVERIFY(home.isValid() && daten.isValid());
        if (!sprache.isEmpty()) {
            QStringList zeilen = einstellungen::standardDatei();
            zeilen.replaceInStrings(QRegularExpression(QStringLiteral("^Sprache: .*")), QStringLiteral("Sprache: ") + sprache);
            QVERIFY(daten::zeilenSchreiben(daten.filePath(QStringLiteral("Einstellungen.set")),
                                           einstellungen::schreiben(einstellungen::lesen(zeilen))));
            // The data folder's languages as the game ships them, and one cut short before the console's
            // texts, as a language file of an older game is.
            QVERIFY(QDir(daten.path()).mkdir(QStringLiteral("Sprachen")));
            const QDir quelle(qEnvironmentVariable("TJ_DATA_DIR") + QStringLiteral("/Sprachen"));
            for (const QString &datei : quelle.entryList({QStringLiteral("*.lan")}, QDir::Files))
                QVERIFY(
                    QFile::copy(quelle.filePath(datei), daten.filePath(QStringLiteral("Sprachen/") + datei)));
            QFile deutsch(quelle.filePath(QStringLiteral("Deutsch.lan")));
            QVERIFY(deutsch.open(QIODevice::ReadOnly));
            const QList<QByteArray> zeilenDeutsch = deutsch.readAll().split('\n').mid(0, 17 + 260);
            QFile alt(daten.filePath(QStringLiteral("Sprachen/Alt.lan")));
            QVERIFY(alt.open(QIODevice::WriteOnly));
            alt.write(zeilenDeutsch.join('\n') + '\n');
        }
        argumente.replaceInStrings(QRegularExpression(QStringLiteral("@$")), daten.path());

        // No display of any kind: a window attempt would fail instead of passing unseen.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("share")));
        QProcess p;
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(home.path());
        p.start(QStringLiteral(TJ_GAME), argumente);
        QVERIFY2(p.waitForFinished(30000), qPrintable(p.errorString()));

        const QString out = QString::fromUtf8(p.readAllStandardOutput());
        const QString err = QString::fromUtf8(p.readAllStandardError());
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), status);
        QVERIFY2(ausgabe.isEmpty() ? out.isEmpty() : out.contains(ausgabe), qPrintable(out));
        QVERIFY2(fehler.isEmpty() ? err.isEmpty() : err.contains(fehler), qPrintable(err));
        // The game never got as far as its data folder: no player folder, nothing new in --data.
        QCOMPARE(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        const QStringList vorher =
            sprache.isEmpty() ? QStringList()
                              : QStringList{QStringLiteral("Einstellungen.set"), QStringLiteral("Sprachen")};
        QCOMPARE(QDir(daten.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), vorher);
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_commandline.moc"
