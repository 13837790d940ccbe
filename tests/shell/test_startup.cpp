// The start-up spine: window order, event log, language menu, failed installation, unwritable folder.

#include "DataFiles.h"
#include "Forms.h"
#include "MessageDialog.h"
#include "Startup.h"
#include "TForm1.h"
#include "TestSupport.h"

#include <QAction>
#include <QDir>
#include <QMenu>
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
    void missingFileEndsBeforeAnyOtherWindow();
    void languageMenuListsEveryFile();
    void switchingLanguageAppliesDialogTexts();
    void unreadableLanguageKeepsTheTexts();
    void unwritableFolderReportsAndGoesOn();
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
    QCOMPARE(Form1->windowTitle(), QStringLiteral("Talerjagd"));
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
    Form1->close();
    QCOMPARE(Form1->LogMemo().last(), QStringLiteral("Beendet"));
    zerstoereFenster();
    QVERIFY(erzeugeFenster());
    const QStringList log = *daten::zeilenLesen(ordner.datei(QStringLiteral("Memo.log")));
    QCOMPARE(log.size(), 8);
    QVERIFY(!log.contains(QStringLiteral("Beendet")));
    QVERIFY(meldungen.gezeigt.isEmpty());
}

void StartupTest::missingFileEndsBeforeAnyOtherWindow()
{
    Datenordner ordner(true);
    ordner.entferne(QStringLiteral("Sounds/9.rsm"));
    SkriptMeldungen meldungen;
    QVERIFY(!erzeugeFenster());
    QVERIFY(!Form2 && !Form8);
    QCOMPARE(*daten::zeilenLesen(ordner.datei(QStringLiteral("Memo.log"))), QStringList{"Datein fehlen"});
    QCOMPARE(meldungen.gezeigt.size(), 1);
    QCOMPARE(meldungen.gezeigt[0].text, QStringLiteral("Text 96"));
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
    int fehler = 0;
    for (const Meldung &m : std::as_const(meldungen.gezeigt))
        fehler += m.art == Meldungsart::Fehler ? 1 : 0;
    // One report for the log, however many lines it misses.
    QCOMPARE(fehler, 1);
    const auto erste = std::find_if(meldungen.gezeigt.cbegin(), meldungen.gezeigt.cend(),
                                    [](const Meldung &m) { return m.art == Meldungsart::Fehler; });
    QVERIFY(erste->text.contains(QStringLiteral("Memo.log")));
}

QTEST_MAIN(StartupTest)
#include "test_startup.moc"
