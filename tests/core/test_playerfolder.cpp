// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The player's own folder of an installed game: links to the shared data, the player's files kept.

#include "TestSupport.h"
#include "core/DataFiles.h"
#include "core/InstallCheck.h"
#include "core/PlayerFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace spielerordner;

namespace {

void schreibe(const QString &datei, const QByteArray &inhalt)
{
    QDir().mkpath(QFileInfo(datei).path());
    QFile f(datei);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

QByteArray lies(const QString &datei)
{
    QFile f(datei);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestPlayerFolder : public QObject
{
    Q_OBJECT

private slots:
    void spiegeltDieGeteiltenDateienAlsLinks()
    {
        testsupport::Datenordner geteilt;
        QTemporaryDir home;
        const QString eigen = home.filePath(QStringLiteral("talerjagd"));

        const Abgleich a = abgleichen(geteilt.pfad(), eigen);
        QVERIFY2(a.fehler.isEmpty(), qPrintable(a.fehler.join('\n')));
        QVERIFY(a.angelegt > 0);
        QVERIFY(istDatenordner(eigen));
        const QFileInfo flagge(eigen + QStringLiteral("/Flaggen/Extra/Europa.rpb"));
        QVERIFY(flagge.isSymLink());
        QCOMPARE(flagge.symLinkTarget(), geteilt.datei(QStringLiteral("Flaggen/Extra/Europa.rpb")));
        // Folders are the player's own, so a country can hold its collection file.
        const QFileInfo land(eigen + QStringLiteral("/Muenzen/Deutschland"));
        QVERIFY(land.isDir() && !land.isSymLink());

        // A second pass changes nothing.
        const Abgleich b = abgleichen(geteilt.pfad(), eigen);
        QCOMPARE(b.angelegt, 0);
        QCOMPARE(b.entfernt, 0);
    }

    void neueUndVerschwundeneDateienDesGeteiltenOrdners()
    {
        testsupport::Datenordner geteilt;
        const QByteArray muenze = testsupport::kleinesEmf();
        QTemporaryDir home;
        const QString eigen = home.filePath(QStringLiteral("talerjagd"));
        abgleichen(geteilt.pfad(), eigen);

        const QDir land(geteilt.datei(QStringLiteral("Muenzen/Deutschland")));
        const QString alt = land.entryList({QStringLiteral("*.emf")}, QDir::Files).constFirst();
        QVERIFY(QFile::remove(land.filePath(alt)));
        schreibe(land.filePath(QStringLiteral("2e_2099.emf")), muenze);
        schreibe(geteilt.datei(QStringLiteral("Sprachen/Neu.lan")), "x");

        const Abgleich a = abgleichen(geteilt.pfad(), eigen);
        QCOMPARE(a.angelegt, 2);
        QCOMPARE(a.entfernt, 1);
        QVERIFY(QFileInfo(eigen + QStringLiteral("/Muenzen/Deutschland/2e_2099.emf")).isSymLink());
        QVERIFY(QFileInfo(eigen + QStringLiteral("/Sprachen/Neu.lan")).isSymLink());
        QVERIFY(!QFileInfo(eigen + QStringLiteral("/Muenzen/Deutschland/") + alt).isSymLink());
    }

    void dieDateienDesSpielersBleibenUnberuehrt()
    {
        testsupport::Datenordner geteilt;
        // Files the game writes never come from the shared data, even when an old install has them.
        schreibe(geteilt.datei(QStringLiteral("euro.hgs")), "geteilt");
        schreibe(geteilt.datei(QStringLiteral("Muenzen/Malta/Sammlung.inf")), "geteilt");
        QTemporaryDir home;
        const QString eigen = home.filePath(QStringLiteral("talerjagd"));
        schreibe(eigen + QStringLiteral("/Einstellungen.set"), "meine");
        schreibe(eigen + QStringLiteral("/Muenzen/Deutschland/Sammlung.inf"), "J\r\nN\r\n");
        // A picture the player replaced with a file of their own wins over the shared one.
        schreibe(eigen + QStringLiteral("/Pause.emf"), "mein Bild");
        // A link the player made to somewhere else is theirs.
        QVERIFY(QFile::link(home.filePath(QStringLiteral("irgendwo")), eigen + QStringLiteral("/Notizen.txt")));

        abgleichen(geteilt.pfad(), eigen);
        QVERIFY(!QFileInfo::exists(eigen + QStringLiteral("/euro.hgs")));
        QVERIFY(!QFileInfo::exists(eigen + QStringLiteral("/Muenzen/Malta/Sammlung.inf")));
        QCOMPARE(lies(eigen + QStringLiteral("/Einstellungen.set")), QByteArray("meine"));
        QCOMPARE(lies(eigen + QStringLiteral("/Muenzen/Deutschland/Sammlung.inf")), QByteArray("J\r\nN\r\n"));
        QCOMPARE(lies(eigen + QStringLiteral("/Pause.emf")), QByteArray("mein Bild"));
        QVERIFY(QFileInfo(eigen + QStringLiteral("/Notizen.txt")).isSymLink());
    }

    void wahlDesDatenordners()
    {
        testsupport::Datenordner installiert;
        QTemporaryDir home;
        const QString eigen = home.filePath(QStringLiteral("talerjagd"));
        const QString leer = home.filePath(QStringLiteral("leer"));
        QDir().mkpath(leer);
        const QStringList ohne{QStringLiteral("talerjagd")};

        // A data folder as the current directory runs as it is.
        testsupport::Datenordner anderer;
        QCOMPARE(waehleDatenordner(ohne, anderer.pfad(), installiert.pfad(), eigen).ordner, QString());
        QVERIFY(!QFileInfo::exists(eigen));
        // --data names any folder, in both spellings.
        QCOMPARE(waehleDatenordner({QStringLiteral("talerjagd"), QStringLiteral("--data"), leer}, leer,
                                   installiert.pfad(), eigen)
                     .ordner,
                 leer);
        QCOMPARE(waehleDatenordner({QStringLiteral("talerjagd"), QStringLiteral("--data=") + leer}, leer,
                                   installiert.pfad(), eigen)
                     .ordner,
                 leer);
        // Without an installation nothing changes: the installation check reports the missing files.
        QCOMPARE(waehleDatenordner(ohne, leer, QString(), eigen).ordner, QString());
        QVERIFY(!QFileInfo::exists(eigen));

        // Started elsewhere, the installed game makes the player's folder with its default files and
        // the installed data's version.
        const QByteArray version = installation::Verschleiern(daten::nachCp1252(QStringLiteral("2.2.1\u00a71.4"))) + "\r\n";
        schreibe(installiert.datei(QStringLiteral("Info.vd")), version);
        const Wahl w = waehleDatenordner(ohne, leer, installiert.pfad(), eigen);
        QCOMPARE(w.ordner, eigen);
        QVERIFY(w.fehler.isEmpty());
        QVERIFY(istDatenordner(eigen));
        QVERIFY(QFileInfo(eigen + QStringLiteral("/Einstellungen.set")).isFile());
        QCOMPARE(lies(eigen + QStringLiteral("/Info.vd")), version);
        QCOMPARE(QDir(leer).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());

        // The defaults are written only into a new folder, never over the player's settings.
        schreibe(eigen + QStringLiteral("/Einstellungen.set"), "meine");
        QCOMPARE(waehleDatenordner(ohne, leer, installiert.pfad(), eigen).ordner, eigen);
        QCOMPARE(lies(eigen + QStringLiteral("/Einstellungen.set")), QByteArray("meine"));
    }

    // However the current directory names the installed folder, the player's folder is used.
    void nieImInstalliertenOrdner_data()
    {
        QTest::addColumn<QString>("weg");
        QTest::newRow("itself") << QString();
        QTest::newRow("trailing slash") << QStringLiteral("/");
        QTest::newRow("through its parent") << QStringLiteral("parent");
        QTest::newRow("through a link") << QStringLiteral("link");
    }
    void nieImInstalliertenOrdner()
    {
        QFETCH(QString, weg);
        testsupport::Datenordner installiert;
        installiert.schreibeDefaults();
        QTemporaryDir home;
        const QString eigen = home.filePath(QStringLiteral("talerjagd"));
        QString aktuell = installiert.pfad();
        if (weg == QLatin1String("link")) {
            aktuell = home.filePath(QStringLiteral("link"));
            QVERIFY(QFile::link(installiert.pfad(), aktuell));
        } else if (weg == QLatin1String("parent")) {
            aktuell += QStringLiteral("/../") + QFileInfo(installiert.pfad()).fileName();
        } else {
            aktuell += weg;
        }
        const QStringList vorher = QDir(installiert.pfad()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        const Wahl w = waehleDatenordner({QStringLiteral("talerjagd")}, aktuell, installiert.pfad(), eigen);
        QCOMPARE(w.ordner, eigen);
        QVERIFY(w.fehler.isEmpty());
        QVERIFY(istDatenordner(eigen));
        QCOMPARE(QDir(installiert.pfad()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), vorher);
    }

    void einOrdnerDerNichtAngelegtWerdenKann()
    {
        testsupport::Datenordner installiert;
        QTemporaryDir home;
        // A file where the folder should be.
        const QString eigen = home.filePath(QStringLiteral("talerjagd"));
        schreibe(eigen, "kein Ordner");
        const Wahl w = waehleDatenordner({QStringLiteral("talerjagd")}, home.path(), installiert.pfad(), eigen);
        QVERIFY(w.ordner.isEmpty());
        QVERIFY(!w.fehler.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestPlayerFolder)
#include "test_playerfolder.moc"
