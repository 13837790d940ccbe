// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Saving under faults: a full disk, a read-only folder, links and folders in a file's place, a write
// that fails at its last step, a process killed in the middle of a save, and bounded reads.

#include "TestSupport.h"
#include "core/DataFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <unistd.h>

namespace {

QByteArray lies(const QString &datei)
{
    QFile f(datei);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

// Names in a folder other than the given ones: what a save left behind.
QStringList reste(const QString &ordner, const QStringList &erwartet)
{
    QStringList namen = QDir(ordner).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &n : erwartet)
        namen.removeAll(n);
    return namen;
}

const char KindSchalter[] = "--speichern-und-sterben";

} // namespace

using testsupport::KleinesDateisystem;

class SaveFaultsTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void fullDiskKeepsThePreviousFile();
    void readOnlyFolderKeepsThePreviousFile();
    void refusedWritesKeepThePreviousFile_data();
    void refusedWritesKeepThePreviousFile();
    void linkInsideTheDataFolderIsWrittenAtItsTarget();
    void linksAreJudgedByWhereTheyEnd_data();
    void linksAreJudgedByWhereTheyEnd();
    void failedAppendCutsItsPartBackOff();
    void killedSaveLeavesOldOrNewFile_data();
    void killedSaveLeavesOldOrNewFile();
    void damagedCopyKeepsTheNewestOnly();
    void damagedCopyBeyondTheReadLimit();
    void readsAreBounded();
    void onlyTheWritersOwnLeftoversGo();
};

void SaveFaultsTest::cleanup()
{
    daten::setzeSchreibeingriff(nullptr);
    daten::setzeDatenordner(QString());
    daten::setzeFehlerbericht(nullptr);
}

void SaveFaultsTest::fullDiskKeepsThePreviousFile()
{
    KleinesDateisystem fs;
    if (!fs.gemountet())
        QSKIP("no permission to mount a small file system here");
    const QString datei = fs.pfad() + QStringLiteral("/euro.hgs");
    const QByteArray alt(3000, 'a');
    QVERIFY(daten::bytesSchreiben(datei, alt));
    fs.fuellen();

    QStringList gemeldet;
    daten::setzeFehlerbericht([&](const QString &d, const QString &g) { gemeldet << d << g; });
    // Small enough to sit in any write buffer: exactly the case that used to empty the file.
    QVERIFY(!daten::bytesSchreibenOderMelden(datei, QByteArray(200, 'n')));
    QVERIFY(!daten::zeilenSchreibenOderMelden(datei, {QString(8000, QLatin1Char('n'))}));
    QCOMPARE(lies(datei), alt);
    QCOMPARE(gemeldet.size(), 4);
    QCOMPARE(gemeldet[0], QDir::toNativeSeparators(datei));
    QCOMPARE(gemeldet[1], daten::meldungstext(daten::Meldung::NichtGespeichert) + QLatin1Char('\n') +
                              daten::meldungstext(daten::Meldung::DatentraegerVoll));
    QCOMPARE(reste(fs.pfad(), {QStringLiteral("euro.hgs"), QStringLiteral("fuellung")}), QStringList());

    // Room again: the next save goes through whole.
    QFile::remove(fs.pfad() + QStringLiteral("/fuellung"));
    QVERIFY(daten::bytesSchreiben(datei, QByteArray(5000, 'n')));
    QCOMPARE(lies(datei), QByteArray(5000, 'n'));
}

void SaveFaultsTest::readOnlyFolderKeepsThePreviousFile()
{
    // Root passes every permission check, so a read-only mount shows the case where it can.
    KleinesDateisystem fs;
    QTemporaryDir normal;
    const bool mitMount = fs.gemountet();
    const QString ordner = mitMount ? fs.pfad() : normal.path();
    const QString datei = ordner + QStringLiteral("/Einstellungen.set");
    QVERIFY(daten::zeilenSchreiben(datei, {QStringLiteral("alt")}));
    if (mitMount)
        QVERIFY(fs.schreibschutz());
    else if (::geteuid() == 0)
        QSKIP("running as root without permission to mount: no folder is read-only");
    else
        QVERIFY(QFile::setPermissions(ordner, QFile::ReadOwner | QFile::ExeOwner));

    QString grund;
    QVERIFY(!daten::zeilenSchreiben(datei, {QStringLiteral("neu")}, &grund));
    QCOMPARE(grund, daten::meldungstext(daten::Meldung::NichtGespeichert) + QLatin1Char('\n') +
                        daten::meldungstext(daten::Meldung::Schreibgeschuetzt));
    QCOMPARE(lies(datei), QByteArray("alt\r\n"));
    if (!mitMount)
        QFile::setPermissions(ordner, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void SaveFaultsTest::refusedWritesKeepThePreviousFile_data()
{
    QTest::addColumn<QString>("fall");
    QTest::addColumn<int>("meldung"); // -1: the injected reason itself
    QTest::newRow("write fails at its last step") << "eingriff" << -1;
    QTest::newRow("folder in the file's place") << "ordner" << int(daten::Meldung::IstOrdner);
    QTest::newRow("link out of the data folder") << "verweis" << int(daten::Meldung::VerweisNachAussen);
    QTest::newRow("dangling link out of the data folder") << "toter verweis" << int(daten::Meldung::VerweisNachAussen);
}

void SaveFaultsTest::refusedWritesKeepThePreviousFile()
{
    QFETCH(QString, fall);
    QFETCH(int, meldung);
    QTemporaryDir daten, draussen;
    daten::setzeDatenordner(daten.path());
    const QString datei = daten.filePath(QStringLiteral("euro.hgs"));
    const QString fremd = draussen.filePath(QStringLiteral("wichtig.txt"));
    QVERIFY(daten::bytesSchreiben(fremd, "fremd"));
    if (fall == QLatin1String("eingriff")) {
        QVERIFY(daten::bytesSchreiben(datei, "alt"));
        daten::setzeSchreibeingriff([](const QString &, daten::Schreibschritt s) {
            return s == daten::Schreibschritt::VorDemUmbenennen ? QStringLiteral("eingegriffen") : QString();
        });
    } else if (fall == QLatin1String("ordner")) {
        QVERIFY(QDir(daten.path()).mkpath(QStringLiteral("euro.hgs/inhalt")));
    } else {
        const QString ziel = fall == QLatin1String("verweis") ? fremd : draussen.filePath(QStringLiteral("neu.txt"));
        QVERIFY(QFile::link(ziel, datei));
    }

    QString grund;
    QVERIFY(!daten::bytesSchreiben(datei, "neu", &grund));
    const QString warum = meldung < 0 ? QStringLiteral("eingegriffen") : daten::meldungstext(daten::Meldung(meldung));
    QCOMPARE(grund, daten::meldungstext(daten::Meldung::NichtGespeichert) + QLatin1Char('\n') + warum);
    if (fall == QLatin1String("eingriff"))
        QCOMPARE(lies(datei), QByteArray("alt"));
    if (fall == QLatin1String("ordner"))
        QVERIFY(QFileInfo(datei + QStringLiteral("/inhalt")).isDir());
    if (fall.contains(QLatin1String("verweis")))
        QVERIFY(QFileInfo(datei).isSymLink());
    QCOMPARE(lies(fremd), QByteArray("fremd"));
    QVERIFY(!QFile::exists(draussen.filePath(QStringLiteral("neu.txt"))));
    QCOMPARE(reste(daten.path(), {QStringLiteral("euro.hgs")}), QStringList());
}

void SaveFaultsTest::linkInsideTheDataFolderIsWrittenAtItsTarget()
{
    QTemporaryDir daten;
    daten::setzeDatenordner(daten.path());
    QVERIFY(QDir(daten.path()).mkpath(QStringLiteral("Sicherung")));
    const QString ziel = daten.filePath(QStringLiteral("Sicherung/euro.hgs"));
    QVERIFY(daten::bytesSchreiben(ziel, "alt"));
    QFile::setPermissions(ziel, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    const QString datei = daten.filePath(QStringLiteral("euro.hgs"));
    QVERIFY(QFile::link(QStringLiteral("Sicherung/euro.hgs"), datei));

    QVERIFY(daten::bytesSchreiben(datei, "neu"));
    QVERIFY(QFileInfo(datei).isSymLink());
    QCOMPARE(lies(ziel), QByteArray("neu"));
    // A chain is followed to its end, also to a file still to be made; every link stays one.
    const QString kette = daten.filePath(QStringLiteral("Statistik.csv"));
    QVERIFY(QFile::link(QStringLiteral("x"), kette));
    QVERIFY(QFile::link(QStringLiteral("Sicherung/neu.csv"), daten.filePath(QStringLiteral("x"))));
    QVERIFY(daten::bytesSchreiben(kette, "ganz"));
    QVERIFY(daten::zeilenAnhaengen(kette, {}, {"dazu"}));
    QVERIFY(QFileInfo(kette).isSymLink() && QFileInfo(daten.filePath(QStringLiteral("x"))).isSymLink());
    QCOMPARE(lies(daten.filePath(QStringLiteral("Sicherung/neu.csv"))), QByteArray("ganz\ndazu\n"));
    QCOMPARE(reste(daten.path(), {QStringLiteral("euro.hgs"), QStringLiteral("Statistik.csv"), QStringLiteral("x")}),
             QStringList());
    // The player's permissions survive the replacement.
    const auto rwx = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::WriteGroup |
                     QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    QCOMPARE(QFileInfo(ziel).permissions() & rwx, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
}

void SaveFaultsTest::linksAreJudgedByWhereTheyEnd_data()
{
    QTest::addColumn<QString>("schreiber");
    QTest::addColumn<QString>("fall");
    for (const char *schreiber : {"ganz", "anhaengen", "leeren"}) {
        for (const char *fall : {"kette zu neuer Datei", "kette zu fremder Datei", "verlinkter Ordner"})
            QTest::addRow("%s, %s", schreiber, fall) << schreiber << fall;
    }
}

void SaveFaultsTest::linksAreJudgedByWhereTheyEnd()
{
    QFETCH(QString, schreiber);
    QFETCH(QString, fall);
    QTemporaryDir daten, draussen;
    daten::setzeDatenordner(daten.path());
    const QString fremd = draussen.filePath(QStringLiteral("wichtig.txt"));
    QVERIFY(daten::bytesSchreiben(fremd, "fremd"));
    QString datei = daten.filePath(QStringLiteral("Statistik.csv"));
    QStringList verweise;
    if (fall == QLatin1String("verlinkter Ordner")) {
        verweise << daten.filePath(QStringLiteral("Sicherung"));
        QVERIFY(QFile::link(draussen.path(), verweise.last()));
        datei = daten.filePath(QStringLiteral("Sicherung/wichtig.txt"));
    } else {
        // Statistik.csv -> x -> outside: the first hop stays in the folder, the last leaves it.
        verweise << datei << daten.filePath(QStringLiteral("x"));
        QVERIFY(QFile::link(QStringLiteral("x"), datei));
        const QString ende = fall == QLatin1String("kette zu fremder Datei")
                                 ? fremd
                                 : draussen.filePath(QStringLiteral("neu.csv"));
        QVERIFY(QFile::link(ende, verweise.last()));
    }

    QString grund;
    bool ok = true;
    if (schreiber == QLatin1String("ganz"))
        ok = daten::bytesSchreiben(datei, "neu", &grund);
    else if (schreiber == QLatin1String("anhaengen"))
        ok = daten::zeilenAnhaengen(datei, "kopf", {"neu"}, &grund);
    else
        ok = daten::dateiLeeren(datei, &grund);
    QVERIFY(!ok);
    QCOMPARE(grund, daten::meldungstext(daten::Meldung::NichtGespeichert) + QLatin1Char('\n') +
                        daten::meldungstext(daten::Meldung::VerweisNachAussen));
    for (const QString &v : verweise)
        QVERIFY2(QFileInfo(v).isSymLink(), qPrintable(v));
    QCOMPARE(lies(fremd), QByteArray("fremd"));
    QCOMPARE(reste(draussen.path(), {QStringLiteral("wichtig.txt")}), QStringList());
    QCOMPARE(reste(daten.path(), {}), QStringList(fall == QLatin1String("verlinkter Ordner")
                                                      ? QStringList()
                                                      : QStringList{QStringLiteral("Statistik.csv"),
                                                                    QStringLiteral("x")}));
}

void SaveFaultsTest::failedAppendCutsItsPartBackOff()
{
    KleinesDateisystem fs;
    if (!fs.gemountet())
        QSKIP("no permission to mount a small file system here");
    // The log ends just short of a block boundary: the start of the new line still fits, the rest not.
    const QString datei = fs.pfad() + QStringLiteral("/Statistik.csv");
    QByteArray alt = "zeit,spielart,muenze\n";
    alt += QByteArray(4096 - 10 - alt.size() - 1, 'a') + '\n';
    QVERIFY(daten::bytesSchreiben(datei, alt));
    fs.fuellen();

    QString grund;
    QVERIFY(!daten::zeilenAnhaengen(datei, {}, {"2027-01-04 18:41:33,1,San Marino/1c_0.emf,SM,SM,ja,900"}, &grund));
    QCOMPARE(grund, daten::meldungstext(daten::Meldung::NichtGespeichert) + QLatin1Char('\n') +
                        daten::meldungstext(daten::Meldung::DatentraegerVoll));
    QCOMPARE(lies(datei), alt);

    // Room again: the line goes in whole.
    QFile::remove(fs.pfad() + QStringLiteral("/fuellung"));
    QVERIFY(daten::zeilenAnhaengen(datei, {}, {"neu"}));
    QCOMPARE(lies(datei), alt + "neu\n");
}

void SaveFaultsTest::killedSaveLeavesOldOrNewFile_data()
{
    QTest::addColumn<QString>("schritt");
    QTest::addColumn<QByteArray>("danach");
    QTest::addColumn<int>("restdateien");
    QTest::newRow("before the rename") << "vor" << QByteArray("alt") << 1;
    QTest::newRow("after the rename") << "nach" << QByteArray(100000, 'n') << 0;
}

void SaveFaultsTest::killedSaveLeavesOldOrNewFile()
{
    QFETCH(QString, schritt);
    QFETCH(QByteArray, danach);
    QFETCH(int, restdateien);
    QTemporaryDir daten;
    QVERIFY(QDir(daten.path()).mkpath(QStringLiteral("Muenzen/Malta")));
    const QString datei = daten.filePath(QStringLiteral("Muenzen/Malta/Sammlung.inf"));
    QVERIFY(daten::bytesSchreiben(datei, "alt"));
    // Not the game's: a name that merely looks like one of its temporary files stays.
    const QString aehnlich = daten.filePath(QStringLiteral("euro.hgs.ABCdef"));
    QVERIFY(daten::bytesSchreiben(aehnlich, "fremd"));

    QProcess kind;
    kind.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(KindSchalter), datei, schritt});
    QVERIFY(kind.waitForFinished(20000));
    QCOMPARE(kind.exitStatus(), QProcess::CrashExit);
    QCOMPARE(lies(datei), danach);

    // The next start clears what the killed save left, and nothing else.
    QCOMPARE(daten::restdateienEntfernen(daten.path()), restdateien);
    QCOMPARE(reste(QFileInfo(datei).path(), {QStringLiteral("Sammlung.inf")}), QStringList());
    QCOMPARE(lies(aehnlich), QByteArray("fremd"));
}

void SaveFaultsTest::damagedCopyKeepsTheNewestOnly()
{
    QTemporaryDir daten;
    const QString datei = daten.filePath(QStringLiteral("euro.hgs"));
    QVERIFY(daten::bytesSchreiben(datei, "erster Schaden"));
    QCOMPARE(daten::beschaedigtAblegen(datei), datei + QStringLiteral(".beschaedigt"));
    QVERIFY(daten::bytesSchreiben(datei, "zweiter"));
    const QString hinweis = daten::beschaedigtAblegenMitHinweis(datei);
    QVERIFY(hinweis.endsWith(QDir::toNativeSeparators(datei + QStringLiteral(".beschaedigt"))));
    QCOMPARE(lies(datei + QStringLiteral(".beschaedigt")), QByteArray("zweiter"));
    QCOMPARE(reste(daten.path(), {QStringLiteral("euro.hgs"), QStringLiteral("euro.hgs.beschaedigt")}),
             QStringList());
    QVERIFY(!daten::beschaedigtAblegen(daten.filePath(QStringLiteral("fehlt"))));
}

void SaveFaultsTest::damagedCopyBeyondTheReadLimit()
{
    // Far past what the game reads whole: the copy still keeps every byte.
    QTemporaryDir daten;
    const QString datei = daten.filePath(QStringLiteral("Einstellungen.set"));
    QByteArray gross(daten::Lesegrenze + (6 << 20), 'x');
    gross.replace(0, 7, "Anfang\n");
    QVERIFY(daten::bytesSchreiben(datei, gross));
    const QString hinweis = daten::beschaedigtAblegenMitHinweis(datei);
    const QString kopie = datei + QStringLiteral(".beschaedigt");
    QCOMPARE(hinweis, QStringLiteral("\n\n") + daten::meldungstext(daten::Meldung::KopieAbgelegt) + QLatin1Char('\n') +
                          QDir::toNativeSeparators(kopie));
    QCOMPARE(lies(kopie), gross);
    QCOMPARE(reste(daten.path(), {QStringLiteral("Einstellungen.set"), QStringLiteral("Einstellungen.set.beschaedigt")}),
             QStringList());
}

void SaveFaultsTest::onlyTheWritersOwnLeftoversGo()
{
    QTemporaryDir daten;
    QVERIFY(QDir(daten.path()).mkpath(QStringLiteral("Muenzen/Malta")));
    const QStringList reste{QStringLiteral("euro.hgs.speichern~Ab12Cd"), QStringLiteral(".speichern~000000"),
                            QStringLiteral("Muenzen/Malta/Sammlung.inf.speichern~zzzzzz")};
    const QStringList fremde{QStringLiteral("euro.hgs.speichern~Ab12C"), QStringLiteral("euro.hgs.speichern~Ab12Cde"),
                             QStringLiteral("euro.hgs.speichern~Ab12C-"), QStringLiteral("euro.hgs.SPEICHERN~Ab12Cd"),
                             QStringLiteral("euro.hgs.speichern~Ab12C\u00e4"), QStringLiteral("euro.hgs.speichern~")};
    for (const QString &n : reste + fremde)
        QVERIFY(daten::bytesSchreiben(daten.filePath(n), "x"));
    QCOMPARE(daten::restdateienEntfernen(daten.path()), int(reste.size()));
    for (const QString &n : reste)
        QVERIFY2(!QFileInfo::exists(daten.filePath(n)), qPrintable(n));
    for (const QString &n : fremde)
        QVERIFY2(QFileInfo::exists(daten.filePath(n)), qPrintable(n));
}

void SaveFaultsTest::readsAreBounded()
{
    QTemporaryDir daten;
    const QString datei = daten.filePath(QStringLiteral("Einstellungen.set"));
    QVERIFY(daten::bytesSchreiben(datei, QByteArray(100, 'x') + "\r\nzweite"));
    QString grund;
    QVERIFY(!daten::bytesLesen(datei, &grund, 100));
    QCOMPARE(grund, daten::meldungstext(daten::Meldung::ZuGross));
    bool abgeschnitten = false;
    QCOMPARE(*daten::bytesLesen(datei, nullptr, 100, &abgeschnitten), QByteArray(100, 'x'));
    QVERIFY(abgeschnitten);
    QCOMPARE(daten::bytesLesen(datei, nullptr, 108, &abgeschnitten)->size(), 108);
    QVERIFY(!abgeschnitten);
    QCOMPARE(daten::bytesLesen(datei, nullptr, 109, &abgeschnitten)->size(), 108);
    QVERIFY(!abgeschnitten);
    // A file that tells no size in advance is still read to its end, and still within the limit.
    const QString ohneGroesse = QStringLiteral("/proc/self/status");
    if (QFileInfo(ohneGroesse).exists() && QFileInfo(ohneGroesse).size() == 0) {
        const auto ganz = daten::bytesLesen(ohneGroesse);
        QVERIFY(ganz && ganz->endsWith('\n') && ganz->contains("VmRSS"));
        QCOMPARE(daten::bytesLesen(ohneGroesse, nullptr, 10, &abgeschnitten)->size(), 10);
        QVERIFY(abgeschnitten);
    }
}

int main(int argc, char **argv)
{
    // The child of killedSaveLeavesOldOrNewFile: starts a large save and is killed at the given step.
    if (argc == 4 && qstrcmp(argv[1], KindSchalter) == 0) {
        const auto schritt = qstrcmp(argv[3], "vor") == 0 ? daten::Schreibschritt::VorDemUmbenennen
                                                          : daten::Schreibschritt::NachDemUmbenennen;
        daten::setzeSchreibeingriff([schritt](const QString &, daten::Schreibschritt s) {
            if (s == schritt)
                ::raise(SIGKILL);
            return QString();
        });
        daten::bytesSchreiben(QString::fromLocal8Bit(argv[2]), QByteArray(100000, 'n'));
        return 0;
    }
    QCoreApplication app(argc, argv);
    SaveFaultsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_savefaults.moc"
