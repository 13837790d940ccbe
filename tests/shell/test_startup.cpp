// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The start-up spine: window order, event log, language menu, failed installation, unwritable folder.

#include "TestSupport.h"
#include "core/DataFiles.h"
#include "core/Settings.h"
#include "localisation/MessageDialog.h"
#include "shell/Forms.h"
#include "shell/Startup.h"
#include "shell/TForm1.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

using namespace testsupport;

class StartupTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { richteAnwendungEin(); }
    void cleanup()
    {
        zerstoereFenster();
        dialogtexte::zuruecksetzen();
    }
    void windowsAreCreatedInOrder();
    void secondRunStartsAFreshLog();
    void leftoversOfAnEarlierRunGoButNotThoseOfAWriteUnderWay();
    void missingFileEndsBeforeAnyOtherWindow();
    void languageMenuListsEveryFile();
    void switchingLanguageAppliesDialogTexts();
    void unreadableLanguageKeepsTheTexts();
    void unwritableFolderReportsAndGoesOn();
    void settingsSurviveARestart();
    void languageBeyondTheCodePageSurvivesARestart();
    void germanStandsInForAGoneLanguage();
    void editedUnlockLineWarnsOnceAndFallsBack();
    void oversizedSettingsAreReadOnlyAtTheirStart_data();
    void oversizedSettingsAreReadOnlyAtTheirStart();
    void closingBeforeStartUpWritesNothing();
    void failedSettingsWriteKeepsTheFile();
    void damagedFilesAreReportedNotFatal();
    void damagedPicturesMakeOneMessageInThePlayersLanguage();
};

void StartupTest::windowsAreCreatedInOrder()
{
    Datenordner ordner;
    SkriptMeldungen meldungen;
    QVERIFY(erzeugeFenster());
    QStringList erwartet;
    for (int i = 1; i <= 8; ++i)
        erwartet << QStringLiteral("Fenster%1 erzeugt").arg(i);
    QCOMPARE(*daten::zeilenLesen(ordner.datei(QStringLiteral("Memo.log"))), erwartet);
    QCOMPARE(Form1->LogMemo(), erwartet);
    QVERIFY(Form1->isVisible());
    QVERIFY(Form1->Startabgeschlossen);
    QCOMPARE(QDir(Form1->Programmordner), QDir(ordner.pfad()));
    // The window caption is the language's, applied once all windows exist.
    QCOMPARE(Form1->windowTitle(), QStringLiteral("Text 0"));
    // First start: the two information messages, settings before version.
    QCOMPARE(meldungen.gezeigt.size(), 2);
    QVERIFY(meldungen.gezeigt[0].text.endsWith(QStringLiteral("Einstellungen.set")));
    QVERIFY(meldungen.gezeigt[1].text.endsWith(QStringLiteral("Info.vd")));
    QCOMPARE(Form1->spiel.Memorykarten.size(), 20);
}

void StartupTest::secondRunStartsAFreshLog()
{
    Datenordner ordner(true);
    SkriptMeldungen meldungen;
    QVERIFY(erzeugeFenster());
    // Closing the main window ends the game: the program quits on this signal.
    QSignalSpy ende(Form1, &TForm1::geschlossen);
    Form1->Beenden1->trigger();
    QCOMPARE(ende.count(), 1);
    QCOMPARE(Form1->LogMemo().last(), QStringLiteral("Beendet"));
    zerstoereFenster();
    QVERIFY(erzeugeFenster());
    const QStringList log = *daten::zeilenLesen(ordner.datei(QStringLiteral("Memo.log")));
    QCOMPARE(log.size(), 8);
    QVERIFY(!log.contains(QStringLiteral("Beendet")));
    QVERIFY(meldungen.gezeigt.isEmpty());
}

void StartupTest::leftoversOfAnEarlierRunGoButNotThoseOfAWriteUnderWay()
{
    Datenordner ordner(true);
    QVERIFY(QDir(ordner.pfad()).mkpath(QStringLiteral("Muenzen/Malta")));
    // What a crash left an hour ago, and what another game on this folder is writing just now.
    const QString alt = ordner.datei(QStringLiteral("Muenzen/Malta/Sammlung.inf.speichern~Ab12Cd"));
    const QString laufend = ordner.datei(QStringLiteral("euro.hgs.speichern~Xy34Zw"));
    for (const QString &d : {alt, laufend})
        QVERIFY(daten::bytesSchreiben(d, "halb"));
    QFile f(alt);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    f.close();
    SkriptMeldungen meldungen;
    QVERIFY(erzeugeFenster());
    QTRY_VERIFY(!QFileInfo::exists(alt));
    QVERIFY(QFileInfo::exists(laufend));
    QVERIFY(meldungen.gezeigt.isEmpty());
}

void StartupTest::missingFileEndsBeforeAnyOtherWindow()
{
    Datenordner ordner(true);
    ordner.entferne(QStringLiteral("Sounds/9.rsm"));
    SkriptMeldungen meldungen;
    QVERIFY(!erzeugeFenster());
    QVERIFY(!Form2 && !Form8);
    // The log stays off the disk of a folder that is not a data folder.
    QVERIFY(!QFileInfo::exists(ordner.datei(QStringLiteral("Memo.log"))));
    QCOMPARE(Form1->LogMemo(), QStringList{"Datein fehlen"});
    QCOMPARE(meldungen.gezeigt.size(), 1);
    QCOMPARE(meldungen.gezeigt[0].text,
             QStringLiteral("Text 96\n") + QDir::toNativeSeparators(ordner.datei(QStringLiteral("Sounds/9.rsm"))));
}

void StartupTest::languageMenuListsEveryFile()
{
    Datenordner ordner(true);
    schreibeSprache(ordner.datei(QStringLiteral("Sprachen")), QStringLiteral("English.lan"), sprachzeilen("English"));
    schreibeSprache(ordner.datei(QStringLiteral("Sprachen")), QStringLiteral("Deutsch.alt.lan"), sprachzeilen("Alt"));
    SkriptMeldungen meldungen;
    QVERIFY(erzeugeFenster());
    QStringList captions;
    for (QAction *a : Form1->Sprache1->actions())
        captions << a->text();
    QCOMPARE(captions, (QStringList{"Deutsch", "Deutsch", "English"}));
    QVERIFY(!Form1->findChild<QAction *>(QStringLiteral("Naechste1")));
    QVERIFY(Form1->Sprachmenue[0]->isChecked());
    QVERIFY(!Form1->Sprachmenue[1]->isChecked() && !Form1->Sprachmenue[2]->isChecked());
    // The second "Deutsch" is built back to "Deutsch.lan", not to the file it came from.
    Form1->SpracheClick(Form1->Sprachmenue[1]);
    QCOMPARE(Form1->text(5), QStringLiteral("Text 5"));
}

void StartupTest::switchingLanguageAppliesDialogTexts()
{
    Datenordner ordner(true);
    QStringList englisch = sprachzeilen("English");
    englisch[0] = QStringLiteral("Warning");
    schreibeSprache(ordner.datei(QStringLiteral("Sprachen")), QStringLiteral("English.lan"), englisch);
    SkriptMeldungen meldungen;
    QVERIFY(erzeugeFenster());
    QCOMPARE(dialogtexte::zeile(0), QStringLiteral("Warnung"));
    Form1->SpracheClick(Form1->Sprachmenue[1]);
    QVERIFY(Form1->Sprachmenue[1]->isChecked() && !Form1->Sprachmenue[0]->isChecked());
    QCOMPARE(Form1->text(12), QStringLiteral("English 12"));
    QCOMPARE(dialogtexte::zeile(0), QStringLiteral("Warning"));
    QCOMPARE(Form1->Sprachoffset, 17);
    QCOMPARE(Form1->NeuesSpiel1->text(), QStringLiteral("English 5\tF2"));
    // Three countries of four coins in each of the eight standard kinds.
    QCOMPARE(OhneKuerzel(Form1->Muenze1->title()), QStringLiteral("English 15 (96)"));
    QCOMPARE(Form1->ZweiProLand->text(), QStringLiteral("6 English 93"));
    QCOMPARE(Form1->ZweiSpieler1->text(), QStringLiteral("2 English 217"));
    QCOMPARE(Form1->laendergruppe2->title(), QStringLiteral("English 58 2"));
    // Back again: every caption as after the first application.
    Form1->SpracheClick(Form1->Sprachmenue[0]);
    QCOMPARE(Form1->NeuesSpiel1->text(), QStringLiteral("Text 5\tF2"));
    QCOMPARE(OhneKuerzel(Form1->Muenze1->title()), QStringLiteral("Text 15 (96)"));
}

void StartupTest::unreadableLanguageKeepsTheTexts()
{
    Datenordner ordner(true);
    schreibeSprache(ordner.datei(QStringLiteral("Sprachen")), QStringLiteral("English.lan"), sprachzeilen("English"));
    SkriptMeldungen meldungen;
    QVERIFY(erzeugeFenster());
    ordner.entferne(QStringLiteral("Sprachen/English.lan"));
    Form1->SpracheClick(Form1->Sprachmenue[1]);
    QCOMPARE(meldungen.gezeigt.size(), 1);
    QCOMPARE(meldungen.gezeigt[0].art, Meldungsart::Fehler);
    QVERIFY(meldungen.gezeigt[0].text.contains(QStringLiteral("English.lan")));
    QCOMPARE(Form1->text(12), QStringLiteral("Text 12"));
}

void StartupTest::unwritableFolderReportsAndGoesOn()
{
    Datenordner ordner;
    // Directories where the game writes its files make every write fail, whoever runs the test.
    for (const char *name : {"Memo.log", "Einstellungen.set", "Info.vd"})
        QVERIFY(QDir(ordner.pfad()).mkdir(QString::fromLatin1(name)));
    SkriptMeldungen meldungen;
    QVERIFY(erzeugeFenster());
    QVERIFY(Form1->Startabgeschlossen);
    int log = 0, version = 0;
    for (const Meldung &m : std::as_const(meldungen.gezeigt)) {
        QCOMPARE(m.art, Meldungsart::Fehler);
        log += m.text.contains(QStringLiteral("Memo.log")) ? 1 : 0;
        version += m.text.contains(QStringLiteral("Info.vd")) ? 1 : 0;
    }
    // One report for the log, however many lines it misses; one for the unreadable settings; one
    // for the version file the about window reads.
    QCOMPARE(log, 1);
    QCOMPARE(version, 1);
    QCOMPARE(meldungen.gezeigt.size(), 3);
}

QTEST_MAIN(StartupTest)
#include "test_startup.moc"

namespace {
QStringList einstellungenMit(const einstellungen::Flags &level, const QString &tempo, const QString &sprache)
{
    QStringList z = einstellungen::standardDatei();
    z[0] = einstellungen::freischaltzeileKodieren(einstellungen::Zeile::Level, level);
    z[2] = QStringLiteral("Sound: N");
    z[4] = QStringLiteral("Animationsgeschwindigkeit: ") + tempo;
    z[5] = QStringLiteral("Sprache: ") + sprache;
    return z;
}
} // namespace

// A Greek language named in the settings in its stored form is the one ticked and applied at start,
// and closing the game writes the same line back.
void StartupTest::languageBeyondTheCodePageSurvivesARestart()
{
    Datenordner ordner(true);
    const QByteArray griechisch = griechischeSprache();
    QVERIFY(!griechisch.isEmpty());
    QVERIFY(daten::bytesSchreiben(ordner.datei(QStringLiteral("Sprachen/Ελληνικά.lan")), griechisch));
    const QString zeile = QStringLiteral("Sprache: UTF-8.%CE%95%CE%BB%CE%BB%CE%B7%CE%BD%CE%B9%CE%BA%CE%AC");
    QStringList gespeichert = einstellungenMit({true, false, false, false, false}, QStringLiteral("3"), {});
    gespeichert[5] = zeile;
    QVERIFY(daten::zeilenSchreiben(ordner.datei(QStringLiteral("Einstellungen.set")), gespeichert));
    SkriptMeldungen meldungen;
    QVERIFY(erzeugeFenster());
    QVERIFY(meldungen.gezeigt.isEmpty());
    QCOMPARE(Form1->Sprachmenue.size(), 2);
    QVERIFY(Form1->Sprachmenue[1]->isChecked());
    QCOMPARE(Form1->windowTitle(), QStringLiteral("Κυνήγι ταλίρων"));
    Form1->close();
    zerstoereFenster();
    QCOMPARE(daten::zeilenLesen(ordner.datei(QStringLiteral("Einstellungen.set")))->at(5), zeile);
}

// A language that sorts before German ("Català") does not take its place: German speaks at start and
// stands in for a language whose file has gone.
void StartupTest::germanStandsInForAGoneLanguage()
{
    Datenordner ordner(true);
    schreibeSprache(ordner.datei(QStringLiteral("Sprachen")), QStringLiteral("Català.lan"), sprachzeilen("Català"));
    QVERIFY(daten::zeilenSchreiben(ordner.datei(QStringLiteral("Einstellungen.set")),
                                   einstellungenMit({true, false, false, false, false}, QStringLiteral("3"),
                                                    QStringLiteral("Suomi"))));
    SkriptMeldungen meldungen;
    QVERIFY(erzeugeFenster());
    QCOMPARE(OhneKuerzel(Form1->Sprachmenue[0]->text()), QStringLiteral("Deutsch"));
    QVERIFY(Form1->Sprachmenue[0]->isChecked());
    QCOMPARE(Form1->text(0), QStringLiteral("Text 0"));
}

void StartupTest::settingsSurviveARestart()
{
    Datenordner ordner(true);
    schreibeSprache(ordner.datei(QStringLiteral("Sprachen")), QStringLiteral("English.lan"), sprachzeilen("English"));
    daten::zeilenSchreiben(ordner.datei(QStringLiteral("Einstellungen.set")),
                           einstellungenMit({true, true, false, false, false}, QStringLiteral("7"),
                                            QStringLiteral("English")));
    SkriptMeldungen meldungen;
    QVERIFY(erzeugeFenster());
    QVERIFY(meldungen.gezeigt.isEmpty());
    QVERIFY(Form1->mittel->isEnabled() && !Form1->ZweiProLand->isEnabled());
    QVERIFY(!Form1->Sound1->isChecked());
    QVERIFY(Form1->Animation1->isChecked());
    QCOMPARE(Form1->Animationsgeschwindigkeit(), 7);
    QCOMPARE(Form1->Animationsstift, 8);
    // The language named in the file is the one applied once all windows exist.
    QVERIFY(Form1->Sprachmenue[1]->isChecked());
    QCOMPARE(Form1->text(3), QStringLiteral("English 3"));

    Form1->schalteFrei({einstellungen::Zeile::Level, 2});
    Form1->GClick(10);
    Form1->close();
    zerstoereFenster();
    QVERIFY(erzeugeFenster());
    QVERIFY(Form1->ZweiProLand->isEnabled() && !Form1->gross->isEnabled());
    QCOMPARE(Form1->Animationsgeschwindigkeit(), 10);
    QCOMPARE(daten::zeilenLesen(ordner.datei(QStringLiteral("Einstellungen.set")))->at(5), QStringLiteral("Sprache: English"));
}

void StartupTest::oversizedSettingsAreReadOnlyAtTheirStart_data()
{
    QTest::addColumn<qsizetype>("rest");
    QTest::newRow("3 MB") << qsizetype(3 << 20);
    QTest::newRow("past the limit of any whole read") << daten::Lesegrenze + (6 << 20);
}

void StartupTest::oversizedSettingsAreReadOnlyAtTheirStart()
{
    QFETCH(qsizetype, rest);
    Datenordner ordner(true);
    const QStringList z =
        einstellungenMit({true, true, false, false, false}, QStringLiteral("3"), QStringLiteral("Deutsch"));
    // Far beyond anything the game writes: only its first lines are read, the rest is damage.
    QByteArray inhalt;
    for (const QString &zeile : z)
        inhalt += daten::nachCp1252(zeile) + "\r\n";
    inhalt += QByteArray(rest, 'x');
    const QString datei = ordner.datei(QStringLiteral("Einstellungen.set"));
    QVERIFY(daten::bytesSchreiben(datei, inhalt));
    SkriptMeldungen meldungen;
    QVERIFY(erzeugeFenster());
    QCOMPARE(meldungen.gezeigt.size(), 1);
    // The damaged file is kept whole beside the one the game will write, like every damaged file.
    const QString kopie = datei + QStringLiteral(".beschaedigt");
    QCOMPARE(meldungen.gezeigt[0].text, QStringLiteral("Text 95\n\n") +
                                            daten::meldungstext(daten::Meldung::KopieAbgelegt) + QLatin1Char('\n') +
                                            QDir::toNativeSeparators(kopie));
    QCOMPARE(QFileInfo(kopie).size(), inhalt.size());
    QVERIFY(Form1->mittel->isEnabled() && !Form1->ZweiProLand->isEnabled());
    QCOMPARE(Form1->Animationsgeschwindigkeit(), 3);
}

void StartupTest::editedUnlockLineWarnsOnceAndFallsBack()
{
    Datenordner ordner(true);
    QStringList z = einstellungenMit({true, true, false, true, false}, QStringLiteral("3"), QStringLiteral("Deutsch"));
    z[1] = QStringLiteral("kaputt");
    daten::zeilenSchreiben(ordner.datei(QStringLiteral("Einstellungen.set")), z);
    SkriptMeldungen meldungen;
    QVERIFY(erzeugeFenster());
    QCOMPARE(meldungen.gezeigt.size(), 1);
    QCOMPARE(meldungen.gezeigt[0].art, Meldungsart::Warnung);
    // The edited file is kept beside the one the game will write.
    const QString kopie = ordner.datei(QStringLiteral("Einstellungen.set.beschaedigt"));
    QCOMPARE(meldungen.gezeigt[0].text, QStringLiteral("Text 95\n\n") +
                                            daten::meldungstext(daten::Meldung::KopieAbgelegt) + QLatin1Char('\n') +
                                            QDir::toNativeSeparators(kopie));
    QCOMPARE(*daten::zeilenLesen(kopie), z);
    QVERIFY(Form1->klein->isEnabled() && Form1->mittel->isEnabled());
    QVERIFY(!Form1->gross->isEnabled() && !Form1->sehrgross->isEnabled());
    QVERIFY(Form1->Memory1->isEnabled() && !Form1->Zeitspiel->isEnabled());
    // The repaired state is what the next close writes.
    Form1->close();
    const auto d = einstellungen::lesen(*daten::zeilenLesen(ordner.datei(QStringLiteral("Einstellungen.set"))));
    QVERIFY(!d.beschaedigt);
    QCOMPARE(d.level, (einstellungen::Flags{true, true, false, false, false}));
}

void StartupTest::closingBeforeStartUpWritesNothing()
{
    Datenordner ordner(true);
    const QByteArray vorher = *daten::bytesLesen(ordner.datei(QStringLiteral("Einstellungen.set")));
    SkriptMeldungen meldungen;
    QVERIFY(erzeugeFenster());
    Form1->Startabgeschlossen = false;
    Form1->GClick(9);
    Form1->close();
    QCOMPARE(*daten::bytesLesen(ordner.datei(QStringLiteral("Einstellungen.set"))), vorher);
    QCOMPARE(Form1->LogMemo().last(), QStringLiteral("Beendet"));
}

void StartupTest::failedSettingsWriteKeepsTheFile()
{
    Datenordner ordner(true);
    const QByteArray vorher = *daten::bytesLesen(ordner.datei(QStringLiteral("Einstellungen.set")));
    SkriptMeldungen meldungen;
    QVERIFY(erzeugeFenster());
    // Something that cannot be replaced stands where the file goes (a folder blocks even root).
    QFile::remove(ordner.datei(QStringLiteral("Einstellungen.set")));
    QVERIFY(QDir(ordner.pfad()).mkpath(QStringLiteral("Einstellungen.set/alt")));
    Form1->GClick(9);
    Form1->close();
    QCOMPARE(meldungen.gezeigt.size(), 1);
    QCOMPARE(meldungen.gezeigt[0].art, Meldungsart::Fehler);
    QVERIFY(meldungen.gezeigt[0].text.contains(QStringLiteral("Einstellungen.set")));
    QVERIFY(QFileInfo(ordner.datei(QStringLiteral("Einstellungen.set/alt"))).isDir());
    QVERIFY(!vorher.isEmpty());
}

void StartupTest::damagedFilesAreReportedNotFatal()
{
    Datenordner ordner(true);
    // A flag that is no bitmap, a coin cut short, a joker picture of garbage, a language file of
    // binary noise and a country without its folder.
    daten::bytesSchreiben(ordner.datei(QStringLiteral("Flaggen/Malta_MT.rpb")), QByteArray(64, '\xff'));
    const QByteArray muenze = *daten::bytesLesen(ordner.datei(QStringLiteral("Muenzen/Deutschland/1c_0.emf")));
    daten::bytesSchreiben(ordner.datei(QStringLiteral("Muenzen/Deutschland/1c_0.emf")), muenze.left(muenze.size() / 2));
    daten::bytesSchreiben(ordner.datei(QStringLiteral("Joker/Joker_gift.rpb")), QByteArray("BM\x01\x02"));
    QByteArray rauschen;
    for (int i = 0; i < 4096; ++i)
        rauschen.append(char((i * 7919) & 0xFF));
    daten::bytesSchreiben(ordner.datei(QStringLiteral("Sprachen/Rauschen.lan")), rauschen);
    ordner.landHinzufuegen(QStringLiteral("Zypern"), QStringLiteral("CY"), 0);
    QDir(ordner.datei(QStringLiteral("Muenzen/Zypern"))).removeRecursively();

    SkriptMeldungen meldungen;
    QVERIFY(erzeugeFenster());
    QCOMPARE(Form1->Laenderanzahl, 4);
    QVERIFY(Form1->isVisible());
    // The noisy language can be chosen and left again; its "texts" are shown as they are.
    Form1->SpracheClick(Form1->Sprachmenue[1]);
    QVERIFY(!Form1->text(5).isEmpty());
    Form1->SpracheClick(Form1->Sprachmenue[0]);
    QCOMPARE(Form1->text(5), QStringLiteral("Text 5"));
    // A game on the damaged folder plays; broken pictures stay empty and are reported once each.
    Form1->NeuesSpiel1Click();
    QVERIFY(Form1->Spiellaeuft);
    (void)Form1->grab();
    // The damaged pictures are told together once the game is over.
    Form1->Spielabbrechen1Click();
    const auto fehler = [&] {
        return std::count_if(meldungen.gezeigt.cbegin(), meldungen.gezeigt.cend(),
                             [](const Meldung &m) { return m.art == Meldungsart::Fehler; });
    };
    QTRY_VERIFY(fehler() >= 1);
    QVERIFY(fehler() <= 5);
}

void StartupTest::damagedPicturesMakeOneMessageInThePlayersLanguage()
{
    Datenordner ordner(true);
    for (int i = 0; i < 20; ++i)
        ordner.landHinzufuegen(QStringLiteral("Land%1").arg(i), QStringLiteral("L%1").arg(i), 1);
    // Flags of every kind of damage the libraries name in English: noise, nothing, another format.
    QStringList kaputt;
    for (int i = 0; i < 20; ++i) {
        const QString datei = ordner.datei(QStringLiteral("Flaggen/Land%1_L%1.rpb").arg(i));
        const QByteArray inhalt = i % 3 == 0 ? QByteArray(64, '\xff') : i % 3 == 1 ? QByteArray() : kleinesEmf();
        QVERIFY(daten::bytesSchreiben(datei, inhalt));
        kaputt << QDir::toNativeSeparators(datei);
    }
    SkriptMeldungen meldungen;
    QVERIFY(erzeugeFenster());
    // Nothing interrupts the start; the message follows once the main window stands.
    QVERIFY(meldungen.gezeigt.isEmpty());
    QTRY_COMPARE(meldungen.gezeigt.size(), 1);
    QTest::qWait(300);
    QCOMPARE(meldungen.gezeigt.size(), 1);
    const Meldung &m = meldungen.gezeigt[0];
    QCOMPARE(m.art, Meldungsart::Fehler);
    QVERIFY(m.text.startsWith(QStringLiteral("Text 219\n\nText 222\n")));
    for (const QString &datei : std::as_const(kaputt))
        QVERIFY2(m.text.contains(QLatin1Char('\n') + datei), qPrintable(datei));
    // Every line is a file, a reason of the language file, or the heading.
    for (const QString &zeile : m.text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        QVERIFY2(zeile.startsWith(QStringLiteral("Text ")) || kaputt.contains(zeile), qPrintable(zeile));
}
