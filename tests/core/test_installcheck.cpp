// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The installation check: first-start defaults, missing files, and the version scramble.

#include "TestSupport.h"
#include "core/DataFiles.h"
#include "core/EventLog.h"
#include "core/InstallCheck.h"
#include "core/Settings.h"
#include "localisation/rules/LanguageTexts.h"
#include "shell/InstallMessages.h"

#include <QDir>
#include <QtTest>

using namespace testsupport;

namespace {

// The check as the main window runs it at start: its findings said as its messages.
bool DefaultDatein(const QString &programmordner, Sprachtexte &texte, EventLog &log)
{
    daten::Befunde befunde;
    const bool weiter = installation::DefaultDatein(programmordner, texte, log, befunde);
    installation::befundeMelden(befunde, programmordner, texte, Standardsprachoffset);
    return weiter;
}

} // namespace

class InstallCheckTest : public QObject
{
    Q_OBJECT
private slots:
    void fiftyRequiredFiles();
    void firstStartWritesBothDefaults();
    void failedFirstStartWriteIsNotCalledCreated();
    void completeFolderPassesSilently();
    void missingFileEndsTheGame_data();
    void missingFileEndsTheGame();
    void scrambleRoundTrips();
    void unlockLines_data();
    void unlockLines();
};

void InstallCheckTest::fiftyRequiredFiles()
{
    const QStringList &l = installation::pflichtdateien();
    QCOMPARE(l.size(), 50);
    QCOMPARE(l.first(), QStringLiteral("\\Handbuch.pdf"));
    QCOMPARE(l.last(), QStringLiteral("\\Sprachen\\Deutsch.lan"));
}

void InstallCheckTest::firstStartWritesBothDefaults()
{
    Datenordner ordner;
    SkriptMeldungen meldungen;
    Sprachtexte texte;
    EventLog log(ordner.datei(QStringLiteral("Memo.log")));
    QVERIFY(DefaultDatein(ordner.pfad(), texte, log));

    QCOMPARE(meldungen.gezeigt.size(), 2);
    QCOMPARE(meldungen.gezeigt[0].art, Meldungsart::Information);
    QCOMPARE(meldungen.gezeigt[0].text, QStringLiteral("Text 97") + ordner.datei(QStringLiteral("Einstellungen.set")));
    QCOMPARE(meldungen.gezeigt[1].text, QStringLiteral("Text 97") + ordner.datei(QStringLiteral("Info.vd")));

    const QByteArray info = *daten::bytesLesen(ordner.datei(QStringLiteral("Info.vd")));
    QVERIFY(info.endsWith("\r\n"));
    const QByteArray zeile = info.chopped(2);
    QCOMPARE(zeile.size(), 9);
    QVERIFY(!zeile.contains('\r') && !zeile.contains('\n') && !zeile.contains('\0'));
    QCOMPARE(daten::vonCp1252(installation::entschleiern(zeile)), QString::fromUtf8("2.2.1§???"));

    const QStringList set = *daten::zeilenLesen(ordner.datei(QStringLiteral("Einstellungen.set")));
    QCOMPARE(set.mid(2), (QStringList{"Sound: J", "Animation: J", "Animationsgeschwindigkeit: 3", "Sprache: Deutsch"}));
    for (auto z : {einstellungen::Zeile::Level, einstellungen::Zeile::Bonus}) {
        const auto d = einstellungen::freischaltzeileDekodieren(z, set[z == einstellungen::Zeile::Level ? 0 : 1]);
        QVERIFY(!d.beschaedigt);
        QCOMPARE(d.flags, (einstellungen::Flags{true, false, false, false, false}));
    }
}

void InstallCheckTest::failedFirstStartWriteIsNotCalledCreated()
{
    Datenordner ordner;
    SkriptMeldungen meldungen;
    Dateifehler fehler;
    // A read-only folder, whoever runs the test: every write fails at its last step.
    daten::setzeSchreibeingriff([](const QString &, daten::Schreibschritt) { return QStringLiteral("gesperrt"); });
    Sprachtexte texte;
    EventLog log(ordner.datei(QStringLiteral("Memo.log")));
    const bool weiter = DefaultDatein(ordner.pfad(), texte, log);
    daten::setzeSchreibeingriff(nullptr);
    QVERIFY(weiter);
    QVERIFY(meldungen.gezeigt.isEmpty());
    QCOMPARE(fehler.dateien, (QStringList{ordner.datei(QStringLiteral("Einstellungen.set")),
                                          ordner.datei(QStringLiteral("Info.vd"))}));
    QVERIFY(!QFile::exists(ordner.datei(QStringLiteral("Info.vd"))));
}

void InstallCheckTest::completeFolderPassesSilently()
{
    Datenordner ordner(true);
    SkriptMeldungen meldungen;
    Sprachtexte texte;
    EventLog log(ordner.datei(QStringLiteral("Memo.log")));
    QVERIFY(DefaultDatein(ordner.pfad(), texte, log));
    QVERIFY(meldungen.gezeigt.isEmpty());
    QVERIFY(log.zeilen().isEmpty());
}

void InstallCheckTest::missingFileEndsTheGame_data()
{
    QTest::addColumn<QStringList>("fehlend");
    QTest::addColumn<QString>("sprache"); // of the saved settings; empty: no settings file
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("datei"); // the first missing file, named in the message
    const QString fest = QStringLiteral("Daten fehlen!\nBitte installiere Talerjagd neu!\n\n"
                                        "Data missing!\nPlease reinstall Talerjagd!");
    QTest::newRow("sound") << QStringList{"Sounds/9.rsm"} << "Deutsch" << "Text 96" << "Sounds/9.rsm";
    QTest::newRow("manual, first start") << QStringList{"Handbuch.pdf"} << "" << "Text 96" << "Handbuch.pdf";
    QTest::newRow("cover and sound") << QStringList{"Sounds/9.rsm", "Muenzen/Vorderseiten/deckblatt.emf"}
                                     << "Deutsch" << "Text 96" << "Muenzen/Vorderseiten/deckblatt.emf";
    QTest::newRow("player's language") << QStringList{"Sounds/9.rsm"} << "English" << "Eng 96" << "Sounds/9.rsm";
    QTest::newRow("player's language unreadable")
        << QStringList{"Sounds/9.rsm"} << "Klingonisch" << "Text 96" << "Sounds/9.rsm";
    QTest::newRow("no german") << QStringList{"Sounds/9.rsm", "Sprachen/Deutsch.lan"} << "Deutsch" << fest
                               << "Sounds/9.rsm";
    QTest::newRow("only german") << QStringList{"Sprachen/Deutsch.lan"} << "" << fest << "Sprachen/Deutsch.lan";
}

void InstallCheckTest::missingFileEndsTheGame()
{
    QFETCH(QStringList, fehlend);
    QFETCH(QString, sprache);
    QFETCH(QString, text);
    QFETCH(QString, datei);
    Datenordner ordner;
    schreibeSprache(ordner.datei(QStringLiteral("Sprachen")), QStringLiteral("English.lan"),
                    sprachzeilen(QStringLiteral("Eng")));
    if (!sprache.isEmpty()) {
        einstellungen::Einstellungen e;
        e.sprache = sprache;
        daten::zeilenSchreiben(ordner.datei(QStringLiteral("Einstellungen.set")), einstellungen::schreiben(e));
    }
    for (const QString &f : fehlend)
        ordner.entferne(f);
    const QStringList vorher = QDir(ordner.pfad()).entryList(QDir::Files);
    SkriptMeldungen meldungen;
    Sprachtexte texte;
    EventLog log;
    QVERIFY(!DefaultDatein(ordner.pfad(), texte, log));
    QCOMPARE(meldungen.gezeigt.size(), 1);
    QCOMPARE(meldungen.gezeigt[0].art, Meldungsart::Fehler);
    const QString erwartet = text + (text.contains(QLatin1Char('!')) ? QStringLiteral("\n\n") : QStringLiteral("\n")) +
                             QDir::toNativeSeparators(ordner.datei(datei));
    QCOMPARE(meldungen.gezeigt[0].text, erwartet);
    QCOMPARE(log.zeilen(), QStringList{"Datein fehlen"});
    // Not a data folder: nothing is written into it.
    QCOMPARE(QDir(ordner.pfad()).entryList(QDir::Files), vorher);
}

void InstallCheckTest::scrambleRoundTrips()
{
    QVERIFY(installation::Verschleiern({}).isEmpty());
    QByteArray alle;
    for (int i = 0; i < 256; ++i)
        alle.append(char(i));
    alle += alle;
    const QByteArray v = installation::Verschleiern(alle);
    QCOMPARE(v.size(), alle.size());
    QVERIFY(v != alle);
    QCOMPARE(installation::entschleiern(v), alle);
    // The offset moves with the position, so equal letters do not scramble alike.
    const QByteArray gleich = installation::Verschleiern("aaaa");
    QVERIFY(gleich[0] != gleich[1] || gleich[1] != gleich[2]);
}

void InstallCheckTest::unlockLines_data()
{
    using einstellungen::Flags;
    QTest::addColumn<QString>("zeile");
    QTest::addColumn<Flags>("flags");
    QTest::addColumn<bool>("beschaedigt");
    const auto level = [](Flags f) { return einstellungen::freischaltzeileKodieren(einstellungen::Zeile::Level, f); };
    QTest::newRow("all") << level({true, true, true, true, true}) << Flags{true, true, true, true, true} << false;
    QTest::newRow("chain gap") << level({true, true, false, true, false}) << Flags{true, true, false, false, false}
                               << true;
    QTest::newRow("first missing") << level({false, true, false, false, false})
                                   << Flags{true, true, false, false, false} << true;
    QTest::newRow("edited") << "ATLRK" << Flags{true, false, false, false, false} << true;
    QTest::newRow("short") << "AT" << Flags{true, false, false, false, false} << true;
    QTest::newRow("other line's key") << einstellungen::freischaltzeileKodieren(einstellungen::Zeile::Bonus,
                                                                                {true, true, false, false, false})
                                      << Flags{true, false, false, false, false} << true;
}

void InstallCheckTest::unlockLines()
{
    QFETCH(QString, zeile);
    QFETCH(einstellungen::Flags, flags);
    QFETCH(bool, beschaedigt);
    const auto d = einstellungen::freischaltzeileDekodieren(einstellungen::Zeile::Level, zeile);
    QCOMPARE(d.flags, flags);
    QCOMPARE(d.beschaedigt, beschaedigt);
}

QTEST_GUILESS_MAIN(InstallCheckTest)
#include "test_installcheck.moc"
