// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The installed game: installed into a scratch root, started from the player's home as a desktop
// menu would start it, it makes and keeps the player's own data folder.

#include "highscore/rules/HighscoreFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString umgebung(const char *name)
{
    const QString wert = qEnvironmentVariable(name);
    if (wert.isEmpty())
        qFatal("%s is not set", name);
    return wert;
}

bool schreibe(const QString &datei, const QByteArray &inhalt)
{
    QDir().mkpath(QFileInfo(datei).path());
    QFile f(datei);
    return f.open(QIODevice::WriteOnly) && f.write(inhalt) == inhalt.size();
}

QByteArray lies(const QString &datei)
{
    QFile f(datei);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestInstall : public QObject
{
    Q_OBJECT

    QTemporaryDir m_scratch;
    QString m_root, m_home, m_xdg;

    QString installiert(const QString &relativ) const { return m_root + QStringLiteral("/usr/") + relativ; }
    QString eigen(const QString &relativ = {}) const
    {
        return m_xdg + QStringLiteral("/talerjagd") + (relativ.isEmpty() ? QString() : QLatin1Char('/') + relativ);
    }

    // Starts the installed program in the player's home, waits until all its windows are built, and
    // ends it the way the session does at logout.
    void spiele(const QStringList &argumente = {}, const QString &verzeichnis = {})
    {
        QProcess p;
        p.setWorkingDirectory(verzeichnis.isEmpty() ? m_home : verzeichnis);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_home);
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_xdg);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const QString log = (argumente.isEmpty() ? eigen() : argumente.last()) + QStringLiteral("/Memo.log");
        QFile::remove(log);
        p.start(installiert(QStringLiteral("games/talerjagd")), argumente);
        QVERIFY2(p.waitForStarted(), qPrintable(p.errorString()));
        QTRY_VERIFY_WITH_TIMEOUT(lies(log).contains("Fenster8 erzeugt"), 60000);
        p.terminate();
        if (!p.waitForFinished(5000)) {
            p.kill();
            p.waitForFinished();
        }
    }

    // Every file below HOME that is not in the player's folder.
    QStringList fremdeDateien() const
    {
        QStringList fremd;
        QDirIterator it(m_home, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            if (!f.startsWith(eigen() + QLatin1Char('/')))
                fremd << f;
        }
        return fremd;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_scratch.isValid());
        m_root = m_scratch.filePath(QStringLiteral("root"));
        m_home = m_scratch.filePath(QStringLiteral("home"));
        m_xdg = m_home + QStringLiteral("/.local/share");
        QDir().mkpath(m_home);
        QProcess install;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DESTDIR"), m_root);
        install.setProcessEnvironment(env);
        install.setProcessChannelMode(QProcess::MergedChannels);
        install.start(QStringLiteral("cmake"), {QStringLiteral("--install"), umgebung("TJ_BUILD_DIR"),
                                                QStringLiteral("--prefix"), QStringLiteral("/usr")});
        QVERIFY(install.waitForFinished(120000));
        QVERIFY2(install.exitCode() == 0, install.readAll().constData());
    }

    void desktopDateienSindGueltig_data()
    {
        QTest::addColumn<QString>("werkzeug");
        QTest::addColumn<QStringList>("argumente");
        // What a software centre's review refuses even when the tool's exit status lets it pass.
        QTest::addColumn<QRegularExpression>("beanstandet");
        QTest::newRow("menu entry") << "desktop-file-validate"
                                    << QStringList{installiert("share/applications/de.talerjagd.Talerjagd.desktop")}
                                    << QRegularExpression(QStringLiteral("."));
        QTest::newRow("metainfo") << "appstreamcli"
                                  << QStringList{"validate", "--pedantic", "--no-net",
                                                 installiert("share/metainfo/de.talerjagd.Talerjagd.metainfo.xml")}
                                  << QRegularExpression(QStringLiteral("^[EW]: "),
                                                        QRegularExpression::MultilineOption);
    }
    void desktopDateienSindGueltig()
    {
        QFETCH(QString, werkzeug);
        QFETCH(QStringList, argumente);
        QFETCH(QRegularExpression, beanstandet);
        const QString programm = QStandardPaths::findExecutable(werkzeug);
        QVERIFY2(!programm.isEmpty(), qPrintable(werkzeug + " is missing; ./build.sh installs it"));
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(programm, argumente);
        QVERIFY(p.waitForFinished(60000));
        const QString ausgabe = QString::fromUtf8(p.readAll());
        QVERIFY2(p.exitCode() == 0, qPrintable(ausgabe));
        QVERIFY2(!ausgabe.contains(beanstandet), qPrintable(ausgabe));
        QVERIFY(QFileInfo(installiert("share/icons/hicolor/scalable/apps/de.talerjagd.Talerjagd.svg")).size() > 0);
        QCOMPARE(QImage(installiert("share/icons/hicolor/256x256/apps/de.talerjagd.Talerjagd.png")).size(),
                 QSize(256, 256));
    }

    void ersterStartLegtDenOrdnerDesSpielersAn()
    {
        spiele();
        QVERIFY(QFileInfo(eigen(QStringLiteral("Einstellungen.set"))).isFile());
        // The player's version file is the installed data's.
        QCOMPARE(lies(eigen(QStringLiteral("Info.vd"))), lies(installiert("share/talerjagd/Info.vd")));
        QVERIFY(QFileInfo(eigen(QStringLiteral("Memo.log"))).isFile());
        QVERIFY(QFileInfo(eigen(QStringLiteral("Sprachen/Deutsch.lan"))).isSymLink());
        QCOMPARE(fremdeDateien(), QStringList());
        // The installation itself stays as installed.
        QVERIFY(!QFileInfo::exists(installiert("share/talerjagd/Einstellungen.set")));
        QVERIFY(!QFileInfo::exists(installiert("share/talerjagd/Memo.log")));
    }

    void einHighscoreBleibtBisZumNaechstenStart()
    {
        highscore::Tabellen tabellen = highscore::standardTabellen(QStringLiteral("Niemand"));
        highscore::eintragen(tabellen[1], 2,
                             highscore::neuerEintrag(1, 10, 10, 0, 0.01, QStringLiteral("Alex"), QLatin1Char(',')));
        QVERIFY(highscore::HSschreiben(eigen(highscore::Dateiname), tabellen));
        spiele();
        const auto gelesen = highscore::HSeinlesen(eigen(highscore::Dateiname), [](int) { return QString(); });
        QCOMPARE(gelesen.tabellen[1].constFirst().name, QStringLiteral("Alex"));
        QCOMPARE(fremdeDateien(), QStringList());
    }

    void neueMuenzenKommenDazuDieHaekchenBleiben()
    {
        const QString land = QStringLiteral("Muenzen/Deutschland");
        const QDir geteilt(installiert(QStringLiteral("share/talerjagd/") + land));
        const QStringList muenzen = geteilt.entryList({QStringLiteral("*.emf")}, QDir::Files, QDir::Name);
        QVERIFY(muenzen.size() > 2);
        const QByteArray sammlung = "J\r\nN\r\nJ\r\n";
        QVERIFY(schreibe(eigen(land + QStringLiteral("/Sammlung.inf")), sammlung));

        // A newer data set: one coin more, one gone.
        QVERIFY(QFile::copy(geteilt.filePath(muenzen[0]), geteilt.filePath(QStringLiteral("2e_2099.emf"))));
        QVERIFY(QFile::remove(geteilt.filePath(muenzen[1])));
        spiele();

        QVERIFY(QFileInfo(eigen(land + QStringLiteral("/2e_2099.emf"))).isSymLink());
        QVERIFY(!QFileInfo::exists(eigen(land + QLatin1Char('/') + muenzen[1])));
        QVERIFY(!QFileInfo(eigen(land + QLatin1Char('/') + muenzen[1])).isSymLink());
        // The marks stay the player's: none is lost.
        QCOMPARE(lies(eigen(land + QStringLiteral("/Sammlung.inf"))).count('J'), sammlung.count('J'));
        QCOMPARE(fremdeDateien(), QStringList());
    }

    // The shared folder belongs to the package: started there, even by root, nothing is written into it.
    void imGeteiltenOrdnerGestartetSpieltEsImEigenen()
    {
        const QString geteilt = installiert(QStringLiteral("share/talerjagd"));
        const QStringList vorher = QDir(geteilt).entryList(QDir::Files);
        spiele({}, geteilt);
        QVERIFY(lies(eigen(QStringLiteral("Memo.log"))).contains("Fenster8 erzeugt"));
        QCOMPARE(QDir(geteilt).entryList(QDir::Files), vorher);
    }

    void einAndererDatenordnerMitDataOption()
    {
        QTemporaryDir ordner;
        const QString kopie = ordner.filePath(QStringLiteral("daten"));
        QProcess cp;
        cp.start(QStringLiteral("cp"), {QStringLiteral("-r"), installiert(QStringLiteral("share/talerjagd")), kopie});
        QVERIFY(cp.waitForFinished(60000) && cp.exitCode() == 0);
        // With its settings in place, no first-start notice waits for an answer: the version file
        // comes with the installed data.
        QVERIFY(QFileInfo(kopie + QStringLiteral("/Info.vd")).isFile());
        QVERIFY(QFile::copy(eigen(QStringLiteral("Einstellungen.set")), kopie + QStringLiteral("/Einstellungen.set")));
        spiele({QStringLiteral("--data"), kopie});
        QVERIFY(QFileInfo(kopie + QStringLiteral("/Einstellungen.set")).isFile());
    }
};

QTEST_GUILESS_MAIN(TestInstall)
#include "test_install.moc"
