// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The look back at a game as the player opens it, and the detail beside a missed coin that tells its
// country, in the player's language, from the data folder's "Merkmale.txt" when it has one.

#include "TestSupport.h"
#include "core/DataFiles.h"
#include "quiz/Rueckblickfenster.h"
#include "quiz/rules/RueckblickTexte.h"
#include "shell/Forms.h"
#include "shell/MenuAccelerators.h"
#include "shell/Startup.h"
#include "shell/TForm1.h"
#include "windows/Nebenfenster.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QtTest>

using namespace testsupport;

namespace {

QString text(int n)
{
    return QStringLiteral("Text %1").arg(n);
}

// The fixture's three countries: a long Latin legend, none but a telling motif, a Cyrillic one.
const QByteArray Merkmalzeilen[] = {
    "\tBUNDESREPUBLIK DEUTSCHLAND\tLatn\teagle\t", "\t\t\tmaltese-cross\t",
    "\t\xD0\xA1\xD0\x90\xD0\x9D \xD0\x9C\xD0\x90\xD0\xA0\xD0\x98\xD0\x9D\xD0\x9E\tCyrl\ttower\t"};
const char *const Laender[] = {"Deutschland", "Malta", "San Marino"};

} // namespace

class GameReviewTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void reviewListsEveryCoinOfTheGame_data();
    void reviewListsEveryCoinOfTheGame();
    void detailBesideAMissInTheLanguage();
    void noDetailWithoutAGoodFile_data();
    void noDetailWithoutAGoodFile();

private:
    void schreibeMerkmale(const QByteArray &zusatz = {}) const;
    // Types the country code of the coin on display, or of the next country for a miss.
    void tippe(bool richtig);
    // "Spiel" opened by Alt and its letter, "Spielrückblick" pressed the way a screen reader does.
    void rueckblickImMenue();

    std::unique_ptr<Datenordner> m_ordner;
    std::unique_ptr<SkriptMeldungen> m_meldungen;
};

void GameReviewTest::init()
{
    m_ordner = std::make_unique<Datenordner>(true);
    QStringList zeilen = sprachzeilen();
    while (zeilen.size() <= dialogtexte::Anzahl + rueckblicktext::Schliessen)
        zeilen << text(int(zeilen.size()) - dialogtexte::Anzahl);
    schreibeSprache(m_ordner->datei(QStringLiteral("Sprachen")), QStringLiteral("Deutsch.lan"), zeilen);
    m_meldungen = std::make_unique<SkriptMeldungen>();
    Nebenfenster::modalHook = [](Nebenfenster *f) {
        f->reject();
        return f->result();
    };
    richteAnwendungEin();
}

void GameReviewTest::cleanup()
{
    zerstoereFenster();
    Nebenfenster::modalHook = nullptr;
    m_meldungen.reset();
    m_ordner.reset();
}

void GameReviewTest::schreibeMerkmale(const QByteArray &zusatz) const
{
    QByteArray inhalt = "# test\n";
    for (int l = 0; l < 3; ++l) {
        for (const Muenzart &art : Muenzarten_Tabelle) {
            for (int i = 0; i < 4; ++i)
                inhalt += QByteArray(Laender[l]) + '/' +
                          QByteArray(art.praefix.data(), qsizetype(art.praefix.size())) + '_' +
                          QByteArray::number(i) + ".emf" + Merkmalzeilen[l] + '\n';
        }
    }
    QVERIFY(daten::bytesSchreiben(m_ordner->datei(QStringLiteral("Merkmale.txt")), inhalt + zusatz));
}

void GameReviewTest::tippe(bool richtig)
{
    const qsizetype land = Form1->spiel.Laendernamen.indexOf(Form1->spiel.Loesung);
    QVERIFY(land >= 0);
    const QString code = Form1->spiel.Laenderkuerzel[richtig ? land : (land + 1) % Form1->Laenderanzahl];
    for (const QChar c : code)
        QTest::keyClick(Form1, Qt::Key(Qt::Key_A + (c.unicode() - 'A')));
}

void GameReviewTest::rueckblickImMenue()
{
    Form1->show();
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    QTest::keyClick(Form1, kuerzel::buchstabe(Form1->Datei1->title()).toLatin1(), Qt::AltModifier);
    QTRY_VERIFY(Form1->Datei1->isVisible());
    QAccessibleInterface *menue = QAccessible::queryAccessibleInterface(Form1->Datei1);
    QAccessibleInterface *item = nullptr;
    QStringList namen;
    for (int i = 0; menue && i < menue->childCount(); ++i) {
        namen << menue->child(i)->text(QAccessible::Name);
        if (OhneKuerzel(namen.last()).section(QLatin1Char('\t'), 0, 0) ==
            text(rueckblicktext::Spielrueckblick))
            item = menue->child(i);
    }
    QVERIFY2(item, qPrintable(QStringLiteral("the game menu does not list the review: ") + namen.join(u'|')));
    QVERIFY(!item->state().disabled);
    item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(!Form1->Datei1->isVisible());
}

void GameReviewTest::reviewListsEveryCoinOfTheGame_data()
{
    QTest::addColumn<QString>("weg");
    QTest::newRow("shortcut at the end of the game") << "Strg+R";
    QTest::newRow("game menu") << "menu";
    QTest::newRow("game menu after choosing a level") << "level";
}

void GameReviewTest::reviewListsEveryCoinOfTheGame()
{
    QFETCH(QString, weg);
    QVERIFY(erzeugeFenster());
    QVERIFY(!Form1->Rueckblick1->isEnabled());
    Form1->NeuesSpiel1->trigger();
    QVERIFY(Form1->Spiellaeuft);
    QStringList richtigeLaender, antworten;
    for (int i = 0; i < 10; ++i) {
        // Closed while the game runs, the shortcut too.
        QVERIFY(!Form1->Rueckblick1->isEnabled());
        const qsizetype land = Form1->spiel.Laendernamen.indexOf(Form1->spiel.Loesung);
        richtigeLaender << Form1->spiel.Loesung;
        antworten << Form1->spiel.Laendernamen[i % 3 == 0 ? land : (land + 1) % 3];
        tippe(i % 3 == 0);
    }
    QVERIFY(!Form1->Spiellaeuft);
    // The end messages stay as they were: the result first.
    QVERIFY(!m_meldungen->gezeigt.isEmpty());
    QVERIFY(m_meldungen->gezeigt[0].text.startsWith(text(68) + QStringLiteral(" 4 ")));
    QVERIFY(Form1->Rueckblick1->isEnabled());

    if (weg == QLatin1String("Strg+R")) {
        QTest::keyClick(Form1, Qt::Key_R, Qt::ControlModifier);
    } else {
        if (weg == QLatin1String("level"))
            Form1->klein->trigger();
        rueckblickImMenue();
    }
    Rueckblickfenster *f = Form1->rueckblickfenster();
    QVERIFY(f);
    QTRY_VERIFY(f->isVisible());
    QCOMPARE(f->windowTitle(), text(rueckblicktext::Spielrueckblick));
    QTableView *liste = f->Rueckblickliste;
    QCOMPARE(liste->accessibleName(), text(rueckblicktext::Spielrueckblick));
    QAbstractItemModel *m = liste->model();
    QCOMPARE(m->rowCount(), 10);
    QCOMPARE(m->headerData(1, Qt::Horizontal).toString(), text(rueckblicktext::RichtigesLand));
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(m->index(i, 1).data().toString(), richtigeLaender[i]);
        QCOMPARE(m->index(i, 2).data().toString(), antworten[i]);
        QCOMPARE(m->index(i, 4).data().toString(),
                 i % 3 == 0 ? QStringLiteral("\u2713 ") + text(rueckblicktext::Richtig)
                            : QStringLiteral("\u2717 ") + text(rueckblicktext::Falsch));
        QVERIFY(!m->index(i, 0).data(Qt::DecorationRole).value<QIcon>().isNull());
        QVERIFY(m->index(i, 3).data().toString().endsWith(QStringLiteral(" s")));
    }
    // A screen reader reads the cells as they stand.
    QAccessibleInterface *tabelle = QAccessible::queryAccessibleInterface(liste);
    QVERIFY(tabelle && tabelle->tableInterface());
    QCOMPARE(tabelle->tableInterface()->cellAt(3, 1)->text(QAccessible::Name), richtigeLaender[3]);
    QCOMPARE(tabelle->tableInterface()->cellAt(3, 4)->text(QAccessible::Name),
             QStringLiteral("\u2713 ") + text(rueckblicktext::Richtig));

    QTest::keyClick(liste, Qt::Key_Escape);
    QVERIFY(!f->isVisible());

    // The next game takes the look back away until it ends itself.
    Form1->NeuesSpiel1->trigger();
    QVERIFY(Form1->Spiellaeuft);
    QVERIFY(!Form1->Rueckblick1->isEnabled());
    QTest::keyClick(Form1, Qt::Key_R, Qt::ControlModifier);
    QVERIFY(!f->isVisible());
}

void GameReviewTest::detailBesideAMissInTheLanguage()
{
    // The real German and English texts, as the generator made them.
    for (const char *sprache : {"Deutsch.lan", "English.lan"}) {
        QFile::remove(m_ordner->datei(QStringLiteral("Sprachen/") + QLatin1String(sprache)));
        QVERIFY(QFile::copy(qEnvironmentVariable("TJ_DATA_DIR") + QStringLiteral("/Sprachen/") +
                                QLatin1String(sprache),
                            m_ordner->datei(QStringLiteral("Sprachen/") + QLatin1String(sprache))));
    }
    schreibeMerkmale();
    QVERIFY(erzeugeFenster());
    const QHash<QString, QStringList> erwartet{
        {QStringLiteral("Deutschland"),
         {QStringLiteral("Erkennbar an: Aufschrift BUNDESREPUBLIK DEUTSCHLAND"),
          QStringLiteral("Told by: legend BUNDESREPUBLIK DEUTSCHLAND")}},
        {QStringLiteral("Malta"),
         {QStringLiteral("Erkennbar an: Motiv Malteserkreuz"),
          QStringLiteral("Told by: motif Maltese cross")}},
        {QStringLiteral("San Marino"),
         {QStringLiteral("Erkennbar an: Aufschrift САН МАРИНО (kyrillische Schrift)"),
          QStringLiteral("Told by: legend САН МАРИНО (Cyrillic script)")}}};
    auto englisch = [] {
        for (QAction *a : std::as_const(Form1->Sprachmenue)) {
            if (OhneKuerzel(a->text()) == QLatin1String("English"))
                Form1->SpracheClick(a);
        }
    };
    Form1->NeuesSpiel1->trigger();
    QString land = Form1->spiel.Loesung;
    QVERIFY(Form1->merkmallabel->isHidden());
    tippe(false);
    QCOMPARE(Form1->merkmallabel->text(), erwartet.value(land).value(0));
    QVERIFY(!Form1->merkmallabel->isHidden());
    // The line follows a language change like the verdict beside it.
    englisch();
    QCOMPARE(Form1->merkmallabel->text(), erwartet.value(land).value(1));
    // A right answer has nothing to explain.
    tippe(true);
    QVERIFY(Form1->merkmallabel->isHidden());
    land = Form1->spiel.Loesung;
    tippe(false);
    QCOMPARE(Form1->merkmallabel->text(), erwartet.value(land).value(1));
    QVERIFY(m_meldungen->gezeigt.isEmpty());
}

void GameReviewTest::noDetailWithoutAGoodFile_data()
{
    QTest::addColumn<QByteArray>("zusatz");
    QTest::addColumn<bool>("datei");
    QTest::addColumn<int>("meldungen"); // file errors named after the game
    QTest::newRow("no file") << QByteArray() << false << 0;
    QTest::newRow("not UTF-8") << QByteArray("Malta/1c_9.emf\tMALT\xC1\tLatn\t\t\n") << true << 1;
    QTest::newRow("line of another shape") << QByteArray("Malta/1c_9.emf\tMALTA\n") << true << 1;
}

void GameReviewTest::noDetailWithoutAGoodFile()
{
    QFETCH(QByteArray, zusatz);
    QFETCH(bool, datei);
    QFETCH(int, meldungen);
    if (datei)
        schreibeMerkmale(zusatz);
    Dateifehler fehler;
    QVERIFY(erzeugeFenster());
    Form1->NeuesSpiel1->trigger();
    for (int i = 0; i < 10 && Form1->Spiellaeuft; ++i) {
        tippe(false);
        QVERIFY(Form1->merkmallabel->text().isEmpty());
        QVERIFY(Form1->merkmallabel->isHidden());
        // Nothing interrupts the running game.
        if (Form1->Spiellaeuft)
            QVERIFY(fehler.dateien.isEmpty());
    }
    QVERIFY(!Form1->Spiellaeuft);
    QCOMPARE(fehler.dateien.filter(QStringLiteral("Merkmale.txt")).size(), meldungen);
    // The game itself goes on as ever: its result came.
    QVERIFY(!m_meldungen->gezeigt.isEmpty());
}

QTEST_MAIN(GameReviewTest)
#include "test_gamereview.moc"
