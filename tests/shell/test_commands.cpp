// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Every command of the main window works from its key and from its menu item; where the desktop
// cannot open the manual or the web site, the player is told why.

#include "TestSupport.h"
#include "collection/TForm6.h"
#include "core/Seams.h"
#include "memory/CoverDialog.h"
#include "quiz/rules/QuizRules.h"
#include "shell/Forms.h"
#include "shell/Startup.h"
#include "shell/TForm1.h"
#include "windows/Nebenfenster.h"
#include "windows/TForm3.h"

#include <QAccessible>
#include <QAction>
#include <QGroupBox>
#include <QMenu>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

using namespace testsupport;

namespace {

using Desktop = Skriptdesktop;

// A stand-in for the desktop's opener: notes its arguments beside itself, one a line after their
// count, and ends with `ende` ("exit 4", "exec sleep 30").
QString schreibeOeffner(const QTemporaryDir &ordner, const QString &ende)
{
    const QString pfad = ordner.filePath(QStringLiteral("xdg-open"));
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$(dirname \"$0\")/argumente\"\n" + ende.toUtf8() + "\n");
    f.close();
    f.setPermissions(f.permissions() | QFile::ExeOwner);
    return pfad;
}

// One note in the game's own box: its heading, the line naming what was to open, its reason.
void pruefeHinweis(const SkriptMeldungen &meldungen, const QStringList &zeilen)
{
    QCOMPARE(meldungen.gezeigt.size(), 1);
    QCOMPARE(meldungen.gezeigt[0].art, Meldungsart::Eigene);
    const QStringList gezeigt = meldungen.gezeigt[0].text.split(QLatin1Char('\n'));
    QCOMPARE(gezeigt.size(), zeilen.size());
    QCOMPARE(gezeigt.first(), zeilen.first());
    QVERIFY2(gezeigt[1].contains(zeilen[1], Qt::CaseInsensitive), qPrintable(gezeigt[1]));
    QCOMPARE(gezeigt.last(), zeilen.last());
}

QStringList argumente(const QTemporaryDir &ordner)
{
    QFile f(ordner.filePath(QStringLiteral("argumente")));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList zeilen = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    zeilen.removeLast();
    return zeilen;
}

// The menu item as a screen reader finds it in its menu's tree.
QAccessibleActionInterface *vorleseeintrag(QMenu *menue, const QAction *item)
{
    QAccessibleInterface *m = QAccessible::queryAccessibleInterface(menue);
    for (int i = 0; m && i < m->childCount(); ++i) {
        if (m->child(i)->object() == item)
            return m->child(i)->actionInterface();
    }
    return nullptr;
}

enum class Weg { Vorleser, SetChecked, Toggle };

} // namespace

class CommandsTest : public QObject
{
    Q_OBJECT
private slots:
    // One data folder for all cases (writing one takes a while); each command is judged against
    // the state just before it.
    void initTestCase() { m_ordner = std::make_unique<Datenordner>(true); }
    void cleanupTestCase() { m_ordner.reset(); }
    void init()
    {
        m_meldungen = std::make_unique<SkriptMeldungen>();
        auto desktop = std::make_unique<Desktop>();
        m_desktop = desktop.get();
        seams::setzeShell(std::move(desktop));
        m_modal.clear();
        Nebenfenster::modalHook = [this](Nebenfenster *f) {
            m_modal << f->objectName();
            return 0;
        };
        deckblattwahl::setzeAuswahl([this](QWidget *, const QString &, const QString &) {
            m_modal << QStringLiteral("Deckblattwahl");
            return std::optional<QString>();
        });
        richteAnwendungEin();
        QVERIFY(erzeugeFenster());
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        // The splash window of the start-up goes, and its watch with it (which would show the main
        // window again when the intro ends); F9 shall bring it back.
        if (Form3) {
            Form3->Timer1->stop();
            Form3->hide();
        }
    }
    void cleanup()
    {
        zerstoereFenster();
        Nebenfenster::modalHook = nullptr;
        deckblattwahl::setzeAuswahl({});
        seams::setzeShell(nullptr);
        m_meldungen.reset();
    }
    void menuMarkTakesEffectHoweverItChanges_data();
    void menuMarkTakesEffectHoweverItChanges();
    void commandFromKeyAndMenu_data();
    void commandFromKeyAndMenu();
    void desktopFailureIsExplained_data();
    void desktopFailureIsExplained();
    void desktopOpenerIsAskedForItsAnswer_data();
    void desktopOpenerIsAskedForItsAnswer();
    void openerGetsThePathAsItIs();

private:
    std::unique_ptr<Datenordner> m_ordner;
    std::unique_ptr<SkriptMeldungen> m_meldungen;
    Desktop *m_desktop = nullptr;
    QStringList m_modal;
};

void CommandsTest::menuMarkTakesEffectHoweverItChanges_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<Weg>("weg");
    QTest::addColumn<bool>("bonusspiel"); // a memory game is chosen first
    const QList<QPair<const char *, Weg>> wege{
        {"screen reader", Weg::Vorleser}, {"setChecked", Weg::SetChecked}, {"toggle", Weg::Toggle}};
    for (const auto &[name, weg] : wege) {
        for (const char *item : {"Animation1", "G4", "ZweiSpieler1"})
            QTest::addRow("%s, %s", item, name) << QString::fromLatin1(item) << weg << false;
        QTest::addRow("ZweiSpieler1 in a memory game, %s", name) << QStringLiteral("ZweiSpieler1") << weg << true;
    }
}

// A checkable menu item shows what the game does: its effect follows every change of the mark, and a
// mark the game refuses goes back.
void CommandsTest::menuMarkTakesEffectHoweverItChanges()
{
    QFETCH(QString, item);
    QFETCH(Weg, weg);
    QFETCH(bool, bonusspiel);
    QAction *a = Form1->findChild<QAction *>(item);
    QVERIFY(a);
    QMenu *menue = item == QLatin1String("G4") ? Form1->Animationsgeschwindigkeit1
                   : item == QLatin1String("ZweiSpieler1") ? Form1->Anzahl1
                                                           : Form1->Einstellungen1;
    if (item == QLatin1String("G4") && !Form1->Animation1->isChecked())
        Form1->Animation1->trigger();
    if (bonusspiel) {
        Form1->Memory1->setEnabled(true);
        Form1->Memory1->trigger();
    }
    const auto wirkt = [&] {
        if (item == QLatin1String("Animation1"))
            return Form1->Animationsgeschwindigkeit1->isEnabled();
        if (item == QLatin1String("G4"))
            return Form1->Animationsstift == 5;
        return Form1->laendergruppe2->isVisible();
    };
    const bool vorher = a->isChecked();
    QCOMPARE(wirkt(), vorher);
    switch (weg) {
    case Weg::Vorleser: {
        menue->popup(Form1->mapToGlobal(QPoint(10, 10)));
        QAccessibleActionInterface *vorleser = vorleseeintrag(menue, a);
        QVERIFY(vorleser);
        vorleser->doAction(QAccessibleActionInterface::pressAction());
        menue->hide();
        break;
    }
    case Weg::SetChecked:
        a->setChecked(!vorher);
        break;
    case Weg::Toggle:
        a->toggle();
        break;
    }
    QCOMPARE(a->isChecked(), bonusspiel ? vorher : !vorher);
    QCOMPARE(wirkt(), a->isChecked());
}

void CommandsTest::commandFromKeyAndMenu_data()
{
    QTest::addColumn<int>("taste");          // 0: run the menu item instead
    QTest::addColumn<int>("modifier");
    QTest::addColumn<QString>("item");       // objectName of the menu item
    QTest::addColumn<bool>("imSpiel");       // a game runs before the command
    QTest::addColumn<QString>("wirkung");

    struct Befehl
    {
        const char *name;
        int taste;
        Qt::KeyboardModifiers mods;
        const char *item;
        bool imSpiel;
        const char *wirkung;
    };
    const Befehl befehle[] = {
        {"manual", Qt::Key_F1, {}, "Handbuch1", false, "handbuch"},
        {"new game", Qt::Key_F2, {}, "NeuesSpiel1", false, "spiel"},
        {"pause", Qt::Key_F3, {}, "Pause1", true, "pause"},
        {"abort", Qt::Key_Escape, {}, "Spielabbrechen1", true, "abbruch"},
        {"highscore", Qt::Key_F4, {}, "Highscore1", false, "modal:Form4"},
        {"collection", Qt::Key_F6, {}, "Muenzenueberblick1", false, "sichtbar:Form6"},
        {"update", Qt::Key_F7, {}, "Update1", false, "modal:Form7"},
        {"web site", Qt::Key_F8, {}, "www1", false, "webseite"},
        {"intro", Qt::Key_F9, {}, "Intro1", false, "sichtbar:Form3"},
        {"about", Qt::Key_F11, {}, "ueber1", false, "modal:Form2"},
        {"sound", Qt::Key_S, Qt::ControlModifier, "Sound1", false, "ton"},
        {"animation", Qt::Key_A, Qt::ControlModifier, "Animation1", false, "animation"},
    };
    for (const Befehl &b : befehle) {
        QTest::addRow("%s by key", b.name) << b.taste << int(b.mods) << QString::fromLatin1(b.item) << b.imSpiel
                                          << QString::fromLatin1(b.wirkung);
        QTest::addRow("%s by menu", b.name) << 0 << 0 << QString::fromLatin1(b.item) << b.imSpiel
                                           << QString::fromLatin1(b.wirkung);
    }
    // Keys without a menu item, and the modifiers that make a key another one.
    QTest::newRow("pause key") << int(Qt::Key_Pause) << 0 << QString() << true << QStringLiteral("pause");
    QTest::newRow("layout again by F5") << int(Qt::Key_F5) << 0 << QString() << false << QStringLiteral("layout");
    QTest::newRow("Shift+F4 is still the highscore") << int(Qt::Key_F4) << int(Qt::ShiftModifier) << QString()
                                                     << false << QStringLiteral("modal:Form4");
    QTest::newRow("Alt+F4 is the system's") << int(Qt::Key_F4) << int(Qt::AltModifier) << QString() << false
                                            << QStringLiteral("nichts");
    QTest::newRow("Ctrl+Shift+S is no sound key") << int(Qt::Key_S) << int(Qt::ControlModifier | Qt::ShiftModifier)
                                                  << QString() << false << QStringLiteral("nichts");
    QTest::newRow("F10 does nothing") << int(Qt::Key_F10) << 0 << QString() << false << QStringLiteral("nichts");
    // The rest of the menus, which have no keys of their own.
    for (int k = 1; k <= 10; ++k)
        QTest::addRow("speed %d by menu", k) << 0 << 0 << QStringLiteral("G%1").arg(k) << false
                                             << QStringLiteral("tempo:%1").arg(k);
    QTest::newRow("memory by menu") << 0 << 0 << QStringLiteral("Memory1") << false << QStringLiteral("memory");
    QTest::newRow("no coin kind by menu") << 0 << 0 << QStringLiteral("keine1") << false << QStringLiteral("keine");
    QTest::newRow("cover picture by menu") << 0 << 0 << QStringLiteral("Memorydeckblatt1") << false
                                           << QStringLiteral("modal:Deckblattwahl");
    QTest::newRow("quit by menu") << 0 << 0 << QStringLiteral("Beenden1") << false << QStringLiteral("beendet");
}

void CommandsTest::commandFromKeyAndMenu()
{
    QFETCH(int, taste);
    QFETCH(int, modifier);
    QFETCH(QString, item);
    QFETCH(bool, imSpiel);
    QFETCH(QString, wirkung);

    if (imSpiel) {
        Form1->NeuesSpiel1Click();
        QVERIFY(Form1->Spiellaeuft);
    }
    const bool ton = Form1->Sound1->isChecked(), animation = Form1->Animation1->isChecked();
    const QRect ueberblick = Form1->muenzueberblick->geometry();
    if (wirkung == QLatin1String("layout"))
        Form1->muenzueberblick->setGeometry(0, 0, 10, 10);

    if (taste) {
        QTest::keyClick(Form1, Qt::Key(taste), Qt::KeyboardModifiers(modifier));
    } else {
        auto *a = Form1->findChild<QAction *>(item);
        QVERIFY2(a, qPrintable(item));
        QVERIFY2(a->isEnabled(), qPrintable(item));
        a->trigger();
    }
    QCoreApplication::processEvents();

    const QString art = wirkung.section(QLatin1Char(':'), 0, 0), wert = wirkung.section(QLatin1Char(':'), 1);
    if (art == QLatin1String("handbuch")) {
        QCOMPARE(m_desktop->geoeffnet.size(), 1);
        QCOMPARE(QFileInfo(m_desktop->geoeffnet[0].toLocalFile()).fileName().toLower(), QStringLiteral("handbuch.pdf"));
    } else if (art == QLatin1String("webseite")) {
        QCOMPARE(m_desktop->geoeffnet, QList<QUrl>{QUrl(Form1->Onlineeinstellungen.webadresse)});
    } else {
        QVERIFY(m_desktop->geoeffnet.isEmpty());
    }
    if (art == QLatin1String("modal"))
        QCOMPARE(m_modal, QStringList{wert});
    else
        QCOMPARE(m_modal, QStringList());
    if (art == QLatin1String("sichtbar")) {
        QWidget *fenster = wert == QLatin1String("Form6") ? static_cast<QWidget *>(Form6) : Form3;
        QVERIFY(fenster->isVisible());
    }
    if (art == QLatin1String("spiel"))
        QVERIFY(Form1->Spiellaeuft);
    if (art == QLatin1String("abbruch"))
        QVERIFY(!Form1->Spiellaeuft);
    if (art == QLatin1String("pause")) {
        QVERIFY(Form1->quizregeln().anzeige().pausiert);
        QVERIFY(Form1->Pause1->isChecked());
    }
    QCOMPARE(Form1->Sound1->isChecked(), art == QLatin1String("ton") ? !ton : ton);
    QCOMPARE(Form1->Animation1->isChecked(), art == QLatin1String("animation") ? !animation : animation);
    QCOMPARE(Form1->Animationsgeschwindigkeit1->isEnabled(), Form1->Animation1->isChecked());
    if (art == QLatin1String("tempo")) {
        QVERIFY(Form1->G[std::size_t(wert.toInt() - 1)]->isChecked());
        QCOMPARE(Form1->Animationsstift, wert.toInt() + 1);
    }
    if (art == QLatin1String("layout"))
        QCOMPARE(Form1->muenzueberblick->geometry(), ueberblick);
    if (art == QLatin1String("memory"))
        QVERIFY(Form1->memorygruppe->isVisible());
    if (art == QLatin1String("keine")) {
        QCOMPARE(Form1->Auswahlanzahl(), 0);
        QVERIFY(!Form1->NeuesSpiel1->isEnabled());
        // The warning that a game needs coins is the one message a command gives here.
        QCOMPARE(m_meldungen->gezeigt.size(), 1);
        QCOMPARE(m_meldungen->gezeigt.takeFirst().text, QStringLiteral("Text 75"));
    }
    QCOMPARE(Form1->isVisible(), art != QLatin1String("beendet"));
    if (art == QLatin1String("nichts"))
        QCOMPARE(Form1->Spiellaeuft, imSpiel);
    QVERIFY2(m_meldungen->gezeigt.isEmpty(), qPrintable(m_meldungen->gezeigt.value(0).text));
}

void CommandsTest::desktopFailureIsExplained_data()
{
    QTest::addColumn<int>("taste");
    QTest::addColumn<bool>("handbuchDa");
    QTest::addColumn<bool>("gelingt");
    QTest::addColumn<bool>("gefragt"); // the desktop was asked at all
    QTest::addColumn<QStringList>("zeilen");
    const QString handbuch = QStringLiteral("Handbuch.pdf");
    QTest::newRow("manual missing") << int(Qt::Key_F1) << false << true << false
                                    << QStringList{QStringLiteral("Text 157"), handbuch, QStringLiteral("Text 185")};
    QTest::newRow("no program for the manual") << int(Qt::Key_F1) << true << false << true
                                               << QStringList{QStringLiteral("Text 157"), handbuch,
                                                              QStringLiteral("Text 186")};
    QTest::newRow("no web browser") << int(Qt::Key_F8) << true << false << true
                                    << QStringList{QStringLiteral("Text 187"), QStringLiteral("talerjagd"),
                                                   QStringLiteral("Text 188")};
}

// The note names what could not be opened and why, in the player's language, and the game goes on.
void CommandsTest::desktopFailureIsExplained()
{
    QFETCH(int, taste);
    QFETCH(bool, handbuchDa);
    QFETCH(bool, gelingt);
    QFETCH(bool, gefragt);
    QFETCH(QStringList, zeilen);
    QFile handbuch(m_ordner->datei(QStringLiteral("Handbuch.pdf")));
    QVERIFY(handbuch.open(QIODevice::ReadOnly));
    const QByteArray inhalt = handbuch.readAll();
    handbuch.close();
    const auto zurueck = qScopeGuard([&] {
        if (!handbuch.exists() && handbuch.open(QIODevice::WriteOnly))
            handbuch.write(inhalt);
    });
    if (!handbuchDa)
        m_ordner->entferne(QStringLiteral("Handbuch.pdf"));
    m_desktop->gelingt = gelingt;
    QTest::keyClick(Form1, Qt::Key(taste));
    QCOMPARE(m_desktop->geoeffnet.size(), gefragt ? 1 : 0);
    pruefeHinweis(*m_meldungen, zeilen);
    if (QTest::currentTestFailed())
        return;
    // Still playable: the next command works.
    QTest::keyClick(Form1, Qt::Key_F2);
    QVERIFY(Form1->Spiellaeuft);
}

void CommandsTest::desktopOpenerIsAskedForItsAnswer_data()
{
    QTest::addColumn<int>("taste");
    QTest::addColumn<QString>("ende"); // of the opener; empty: there is none
    QTest::addColumn<QStringList>("zeilen"); // of the note; empty: none
    QTest::newRow("manual opened") << int(Qt::Key_F1) << "exit 0" << QStringList();
    QTest::newRow("no program for the manual")
        << int(Qt::Key_F1) << "exit 4" << QStringList{QStringLiteral("Text 157"), QStringLiteral("Handbuch.pdf"), QStringLiteral("Text 186")};
    QTest::newRow("web site opened") << int(Qt::Key_F8) << "exit 0" << QStringList();
    QTest::newRow("no web browser") << int(Qt::Key_F8) << "exit 3"
                                    << QStringList{QStringLiteral("Text 187"), QStringLiteral("talerjagd"), QStringLiteral("Text 188")};
    QTest::newRow("no opener") << int(Qt::Key_F1) << QString()
                               << QStringList{QStringLiteral("Text 157"), QStringLiteral("Handbuch.pdf"), QStringLiteral("Text 224")};
}

// The desktop's own opener runs, and its answer decides: the game waits for it without stopping
// and tells the player only what really failed.
void CommandsTest::desktopOpenerIsAskedForItsAnswer()
{
    QFETCH(int, taste);
    QFETCH(QString, ende);
    QFETCH(QStringList, zeilen);
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    if (!ende.isEmpty())
        QVERIFY(!schreibeOeffner(ordner, ende).isEmpty());
    const QByteArray pfad = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(ordner.path()) + (ende.isEmpty() ? QByteArray() : ":" + pfad));
    const auto zurueck = qScopeGuard([&] { qputenv("PATH", pfad); });
    seams::setzeShell(nullptr);

    QTest::keyClick(Form1, Qt::Key(taste));
    if (!ende.isEmpty()) {
        QTRY_COMPARE(argumente(ordner).size(), 2);
        const QString ziel = argumente(ordner)[1];
        QVERIFY2(taste == Qt::Key_F1 ? ziel == QFileInfo(Form1->datenpfad(QStringLiteral("\\Handbuch.PDF"))).absoluteFilePath()
                                     : ziel == Form1->Onlineeinstellungen.webadresse,
                 qPrintable(ziel));
    }
    if (zeilen.isEmpty()) {
        // The opener has ended; its answer has come and said nothing to say.
        QTest::qWait(200);
        QVERIFY2(m_meldungen->gezeigt.isEmpty(), qPrintable(m_meldungen->gezeigt.value(0).text));
        return;
    }
    QTRY_COMPARE(m_meldungen->gezeigt.size(), 1);
    pruefeHinweis(*m_meldungen, zeilen);
}

// A path goes to the opener as one argument, unchanged, with no shell reading it; an opener that
// keeps running (it waits for the viewer it started) has opened it.
void CommandsTest::openerGetsThePathAsItIs()
{
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    seams::Programmshell shell(schreibeOeffner(ordner, QStringLiteral("exec sleep 30")), std::chrono::milliseconds(100));
    const QString datei = ordner.filePath(QStringLiteral("Hand buch; $(touch boese) 'x'.pdf"));
    std::optional<seams::Oeffnung> antwort;
    QObject fenster;
    shell.oeffnen(QUrl::fromLocalFile(datei), &fenster, [&](seams::Oeffnung o) { antwort = o; });
    QTRY_VERIFY(antwort.has_value());
    QCOMPARE(*antwort, seams::Oeffnung::Geoeffnet);
    QCOMPARE(argumente(ordner), (QStringList{QStringLiteral("1"), datei}));
    QVERIFY(!QFileInfo::exists(ordner.filePath(QStringLiteral("boese"))));
}

QTEST_MAIN(CommandsTest)
#include "test_commands.moc"
