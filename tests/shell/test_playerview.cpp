// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// What a player and a screen reader meet in the main window: the column menus drawn and read as
// menus, controls named by what they are, language switches and pauses during a game.

#include "TestSupport.h"
#include "core/DataFiles.h"
#include "core/PictureControl.h"
#include "core/Settings.h"
#include "core/Sound.h"
#include "shell/ColumnMenu.h"
#include "shell/Forms.h"
#include "shell/Startup.h"
#include "shell/TForm1.h"
#include "windows/Nebenfenster.h"

#include <QAccessible>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

using namespace testsupport;

class PlayerViewTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void lockedItemsHeadingsAndTicksDrawnByTheStyle();
    void highlightStartsOnTheFirstLiveItem();
    void unlockOpensTheLevelMenuOnTheNewItem_data();
    void unlockOpensTheLevelMenuOnTheNewItem();
    void menusReadAsMenuItems_data();
    void menusReadAsMenuItems();
    void controlsNamedByWhatTheyAre();
    void languageSwitchKeepsTheGame();
    void unreadableLanguageKeepsTheOneInUse();

private:
    static Spaltenmenue *seite(QMenu *m) { return m->findChild<Spaltenmenue *>(); }
    static int platzVon(const Spaltenmenue *s, const QAction *a)
    {
        for (int i : s->eintraege()) {
            if (s->action(i) == a)
                return i;
        }
        return -1;
    }
    std::unique_ptr<Datenordner> m_ordner;
    std::unique_ptr<SkriptMeldungen> m_meldungen;
};

void PlayerViewTest::init()
{
    m_ordner = std::make_unique<Datenordner>(true);
    schreibeSprache(m_ordner->datei(QStringLiteral("Sprachen")), QStringLiteral("English.lan"),
                    sprachzeilen(QStringLiteral("Eng")));
    // A language file that cannot be read: a link to nowhere.
    QFile::link(m_ordner->datei(QStringLiteral("fehlt.lan")), m_ordner->datei(QStringLiteral("Sprachen/Kaputt.lan")));
    m_meldungen = std::make_unique<SkriptMeldungen>();
    Nebenfenster::modalHook = [](Nebenfenster *f) {
        f->reject();
        return f->result();
    };
    richteAnwendungEin();
    QVERIFY(erzeugeFenster());
    Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    m_meldungen->gezeigt.clear();
}

void PlayerViewTest::cleanup()
{
    zerstoereFenster();
    Nebenfenster::modalHook = nullptr;
    m_meldungen.reset();
    m_ordner.reset();
}

void PlayerViewTest::lockedItemsHeadingsAndTicksDrawnByTheStyle()
{
    Spaltenmenue *level = seite(Form1->Anzahl1);
    QVERIFY(level);
    // A fresh folder: "50 Münzen" is locked and must look it.
    QVERIFY(!Form1->gross->isEnabled() && Form1->klein->isEnabled());
    const QStyleOptionMenuItem gesperrt = level->stiloption(platzVon(level, Form1->gross));
    const QStyleOptionMenuItem offen = level->stiloption(platzVon(level, Form1->klein));
    QVERIFY(!(gesperrt.state & QStyle::State_Enabled));
    QCOMPARE(gesperrt.palette.currentColorGroup(), QPalette::Disabled);
    QVERIFY(offen.state & QStyle::State_Enabled);
    QVERIFY(offen.checked && offen.checkType == QStyleOptionMenuItem::Exclusive);
    // On screen: the locked caption is drawn lighter than the live one.
    QImage bild(level->size(), QImage::Format_RGB32);
    level->render(&bild);
    auto dunkelstes = [&](const QRect &r) {
        int hell = 255;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left() + r.width() / 4; x <= r.right() - r.width() / 4; ++x)
                hell = std::min(hell, qGray(bild.pixel(x, y)));
        }
        return hell;
    };
    QVERIFY2(dunkelstes(gesperrt.rect) > dunkelstes(offen.rect) + 40,
             qPrintable(QStringLiteral("%1 vs %2").arg(dunkelstes(gesperrt.rect)).arg(dunkelstes(offen.rect))));
    // Headings are the style's section headings, not items.
    for (QAction *kopf : {Form1->Anzahlspiele1, Form1->Bonusspiele1}) {
        const QStyleOptionMenuItem o = level->stiloption(platzVon(level, kopf));
        QCOMPARE(o.menuItemType, QStyleOptionMenuItem::Separator);
        QCOMPARE(o.text, kopf->text());
    }
    // A ticked coin kind carries the style's check mark, its picture beside it.
    Spaltenmenue *werte = seite(Form1->Muenze1);
    // The kind pictures are drawn when asked for, the unticked one faded.
    int deckung[2] = {};
    for (int k : {1, 9}) {
        const QImage b = Form1->Muenzartmenue[std::size_t(k - 1)]->icon().pixmap(QSize(20, 20)).toImage();
        QCOMPARE(b.size(), QSize(20, 20));
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                deckung[k == 1 ? 0 : 1] += qAlpha(b.pixel(x, y));
    }
    QVERIFY2(deckung[1] > 0 && deckung[1] < deckung[0] / 2,
             qPrintable(QStringLiteral("%1 %2").arg(deckung[0]).arg(deckung[1])));
    for (int k : {1, 9}) {
        QAction *art = Form1->Muenzartmenue[std::size_t(k - 1)];
        QVERIFY(!art->icon().isNull());
        const QStyleOptionMenuItem o = werte->stiloption(platzVon(werte, art));
        QCOMPARE(o.checkType, QStyleOptionMenuItem::NonExclusive);
        QCOMPARE(o.checked, k == 1);
        QVERIFY(o.icon.isNull());
        QVERIFY(o.text.endsWith(art->text()));
    }
}

void PlayerViewTest::highlightStartsOnTheFirstLiveItem()
{
    Spaltenmenue *level = seite(Form1->Anzahl1);
    for (int mal = 0; mal < 2; ++mal) {
        Form1->menuBar()->setActiveAction(Form1->Anzahl1->menuAction());
        QTRY_VERIFY(Form1->Anzahl1->isVisible());
        QCOMPARE(level->aktiv(), platzVon(level, Form1->klein));
        QTest::keyClick(level, Qt::Key_Down);
        QCOMPARE(level->aktiv(), platzVon(level, Form1->ZweiSpieler1));
        Form1->Anzahl1->close();
        Form1->menuBar()->setActiveAction(nullptr);
    }
    // Ticking a coin kind by keyboard reopens the menu on the same kind.
    Spaltenmenue *werte = seite(Form1->Muenze1);
    Form1->menuBar()->setActiveAction(Form1->Muenze1->menuAction());
    QTRY_VERIFY(Form1->Muenze1->isVisible());
    QCOMPARE(werte->aktiv(), platzVon(werte, Form1->alle1));
    QTest::keyClick(werte, Qt::Key_Right);
    const int art = werte->aktiv();
    QVERIFY(Form1->Muenzartmenue.end() !=
            std::find(Form1->Muenzartmenue.begin(), Form1->Muenzartmenue.end(), werte->action(art)));
    const bool vorher = werte->action(art)->isChecked();
    QTest::keyClick(werte, Qt::Key_Return);
    QTRY_VERIFY(Form1->Muenze1->isVisible());
    QCOMPARE(werte->action(art)->isChecked(), !vorher);
    QCOMPARE(werte->aktiv(), art);
    Form1->Muenze1->close();
}

void PlayerViewTest::unlockOpensTheLevelMenuOnTheNewItem_data()
{
    QTest::addColumn<QString>("gespielt");
    QTest::addColumn<QString>("neu");
    QTest::newRow("Memory") << QStringLiteral("Memory1") << QStringLiteral("Zeitspiel");
    QTest::newRow("10 coins, highscore") << QStringLiteral("klein") << QStringLiteral("mittel");
}

// The menu the game opens after an unlock starts on the item just earned, for the keyboard and
// for the screen reader.
void PlayerViewTest::unlockOpensTheLevelMenuOnTheNewItem()
{
    QFETCH(QString, gespielt);
    QFETCH(QString, neu);
    auto *spiel = Form1->findChild<QAction *>(gespielt);
    auto *freigeschaltet = Form1->findChild<QAction *>(neu);
    QVERIFY(spiel && freigeschaltet && !freigeschaltet->isEnabled());
    Spaltenmenue *level = seite(Form1->Anzahl1);
    QMenuBar *bar = Form1->menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(Form1->Anzahl1->menuAction()).center());
    QTRY_VERIFY(Form1->Anzahl1->isVisible());
    QTest::mouseClick(level, Qt::LeftButton, {}, level->platz(platzVon(level, spiel)).center());
    QTRY_VERIFY(!Form1->Anzahl1->isVisible());
    QVERIFY(spiel->isChecked());
    if (spiel == Form1->Memory1) {
        // Every pair found at the first try; the first card deals.
        const auto paar = [](int karte) {
            Form1->Memorybuttons[karte]->click();
            Form1->Memorybuttons[Form1->spiel.Memorypartner[karte]]->click();
        };
        paar(0);
        for (int i = 0; i < Form1->Memorybuttons.size(); ++i) {
            if (Form1->Memorybuttons[i]->isEnabled())
                paar(i);
        }
    } else {
        QTest::keyClick(Form1, Qt::Key_F2);
        while (Form1->Spiellaeuft)
            Form1->Laenderbuttons[int(Form1->spiel.Laendernamen.indexOf(Form1->spiel.Loesung))]->click();
    }
    QVERIFY(!Form1->Spiellaeuft);
    QVERIFY(freigeschaltet->isEnabled());
    QTRY_VERIFY(Form1->Anzahl1->isVisible());
    QCOMPARE(level->action(level->aktiv()), freigeschaltet);
    QAccessibleInterface *zugang = QAccessible::queryAccessibleInterface(Form1->Anzahl1);
    QStringList hervorgehoben;
    for (int i = 0; i < zugang->childCount(); ++i) {
        if (QAccessibleInterface *c = zugang->child(i); c->state().focused)
            hervorgehoben << c->text(QAccessible::Name);
    }
    QCOMPARE(hervorgehoben, QStringList{OhneKuerzel(freigeschaltet->text())});
    // Enter plays it.
    QTest::keyClick(level, Qt::Key_Return);
    QTRY_VERIFY(!Form1->Anzahl1->isVisible());
    QVERIFY(freigeschaltet->isChecked());
    // A menu the player opens later starts afresh on the first live item.
    QCoreApplication::processEvents();
    bar->setActiveAction(Form1->Anzahl1->menuAction());
    QTRY_VERIFY(Form1->Anzahl1->isVisible());
    QCOMPARE(level->action(level->aktiv()), Form1->klein);
    Form1->Anzahl1->close();
}

void PlayerViewTest::menusReadAsMenuItems_data()
{
    QTest::addColumn<QString>("menue");
    QTest::addColumn<int>("anzahl");
    QTest::newRow("Level") << QStringLiteral("Anzahl1") << 14;
    QTest::newRow("Muenzwerte") << QStringLiteral("Muenze1") << 17;
}

void PlayerViewTest::menusReadAsMenuItems()
{
    QFETCH(QString, menue);
    QFETCH(int, anzahl);
    auto *m = Form1->findChild<QMenu *>(menue);
    QVERIFY(m);
    QAccessibleInterface *zugang = QAccessible::queryAccessibleInterface(m);
    QVERIFY(zugang);
    QCOMPARE(zugang->childCount(), anzahl);
    QStringList namen;
    for (int i = 0; i < zugang->childCount(); ++i) {
        QAccessibleInterface *item = zugang->child(i);
        QVERIFY(item);
        QCOMPARE(item->role(), QAccessible::MenuItem);
        auto *a = qobject_cast<QAction *>(item->object());
        QVERIFY(a);
        QVERIFY(!item->text(QAccessible::Name).isEmpty());
        QVERIFY(!item->text(QAccessible::Name).contains(QLatin1Char('\t')));
        QCOMPARE(item->state().disabled, !a->isEnabled());
        QCOMPARE(item->state().checked, a->isChecked());
        QCOMPARE(item->state().checkable, a->isCheckable());
        QCOMPARE(item->parent(), zugang->parent() ? QAccessible::queryAccessibleInterface(m) : item->parent());
        namen << item->text(QAccessible::Name);
    }
    if (menue == QStringLiteral("Anzahl1")) {
        QVERIFY(namen.contains(Form1->klein->text()));
        QVERIFY(namen.contains(Form1->gross->text()));
        // Pressing a live item through the reader runs it.
        QAccessibleInterface *item = QAccessible::queryAccessibleInterface(Form1->ZweiSpieler1);
        QVERIFY(item && item->actionInterface());
        item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(Form1->ZweiSpieler1->isChecked());
        QVERIFY(item->state().checked);
    } else {
        // The counts are read with their kind: "2 Euro (12)".
        QAccessibleInterface *item = QAccessible::queryAccessibleInterface(Form1->Muenzartmenue[7]);
        QVERIFY(item);
        QVERIFY2(item->text(QAccessible::Name).endsWith(QStringLiteral("(12)")),
                 qPrintable(item->text(QAccessible::Name)));
    }
}

void PlayerViewTest::controlsNamedByWhatTheyAre()
{
    for (int i = 0; i < Form1->Laenderanzahl; ++i) {
        for (const auto *liste : {&Form1->Laenderbuttons, &Form1->Laenderbuttons2}) {
            QAccessibleInterface *k = QAccessible::queryAccessibleInterface((*liste)[i]);
            QCOMPARE(k->text(QAccessible::Name), Form1->spiel.Laendernamen[i]);
        }
    }
    QCOMPARE(QAccessible::queryAccessibleInterface(Form1->Laenderbuttons[0])->text(QAccessible::Name),
             QStringLiteral("Deutschland"));
    // Jokers by their kind, each slot on its own; the hint tells the count.
    QStringList namen;
    for (const auto *liste : {&Form1->Joker.Wechsel, &Form1->Joker.Freischuss, &Form1->Joker.FiftyFifty}) {
        for (Bildknopf *k : *liste)
            namen << QAccessible::queryAccessibleInterface(k)->text(QAccessible::Name);
    }
    QCOMPARE(namen, (QStringList{"Text 48 1", "Text 48 2", "Text 48 3", "Text 49", "Text 50 1", "Text 50 2",
                                 "Text 50 3"}));
    Form1->NeuesSpiel1->trigger();
    QAccessibleInterface *wechsel = QAccessible::queryAccessibleInterface(Form1->Joker.Wechsel[0]);
    QVERIFY(!wechsel->state().disabled);
    QCOMPARE(wechsel->text(QAccessible::Description), QStringLiteral("Text 48"));
}

void PlayerViewTest::languageSwitchKeepsTheGame()
{
    QCOMPARE(Form1->Sprachmenue.size(), 3);
    QAction *deutsch = Form1->Sprachmenue[0], *english = Form1->Sprachmenue[1];
    Form1->NeuesSpiel1->trigger();
    auto antworte = [](bool richtig) {
        const int land = int(Form1->spiel.Laendernamen.indexOf(Form1->spiel.Loesung));
        Form1->Laenderbuttons[richtig ? land : (land + 1) % Form1->Laenderanzahl]->click();
    };
    antworte(true);
    antworte(false);
    const int position = Form1->spiel.Spielposition;
    QCOMPARE(Form1->Aktionbutton1->text(), QStringLiteral("Text 2"));
    QVERIFY(Form1->reihenlabels[1]->text().startsWith(QStringLiteral("Text 72 ")));
    english->trigger();
    QVERIFY(english->isChecked());
    QVERIFY(Form1->Spiellaeuft);
    QCOMPARE(Form1->spiel.Spielposition, position);
    QCOMPARE(Form1->Aktionbutton1->text(), QStringLiteral("Eng 2"));
    QCOMPARE(Form1->statuslinks->text(), QStringLiteral("1 Eng 124"));
    QVERIFY2(Form1->reihenlabels[0]->text().startsWith(QStringLiteral("Eng 71 ")),
             qPrintable(Form1->reihenlabels[0]->text()));
    QVERIFY2(Form1->reihenlabels[1]->text().startsWith(QStringLiteral("Eng 72 ")),
             qPrintable(Form1->reihenlabels[1]->text()));
    QCOMPARE(Form1->reihenlabels[2]->text(), QStringLiteral("Eng 53"));
    // The first menu entry pauses the game instead of starting a new one.
    Form1->Aktionbutton1->trigger();
    QVERIFY(Form1->Pause1->isChecked());
    QCOMPARE(Form1->spiel.Spielposition, position);
    QCOMPARE(Form1->Aktionbutton1->text(), QStringLiteral("Eng 3"));
    deutsch->trigger();
    QCOMPARE(Form1->Aktionbutton1->text(), QStringLiteral("Text 3"));
    QVERIFY(Form1->Pause1->isChecked() && Form1->Spiellaeuft);
    Form1->Aktionbutton1->trigger();
    QVERIFY(!Form1->Pause1->isChecked());
    QCOMPARE(Form1->Aktionbutton1->text(), QStringLiteral("Text 2"));
    // Aborted: the status line follows the language too.
    Form1->Spielabbrechen1->trigger();
    english->trigger();
    QCOMPARE(Form1->statusrechts->text(), QStringLiteral("Eng 62"));
    QCOMPARE(Form1->Aktionbutton1->text(), QStringLiteral("Eng 1"));
    QVERIFY(m_meldungen->gezeigt.isEmpty());
}

void PlayerViewTest::unreadableLanguageKeepsTheOneInUse()
{
    QAction *english = Form1->Sprachmenue[1], *kaputt = Form1->Sprachmenue[2];
    english->trigger();
    kaputt->trigger();
    QCOMPARE(m_meldungen->gezeigt.size(), 1);
    QVERIFY(m_meldungen->gezeigt[0].text.contains(QStringLiteral("Kaputt.lan")));
    QVERIFY(english->isChecked() && !kaputt->isChecked());
    QCOMPARE(Form1->Aktionbutton1->text(), QStringLiteral("Eng 1"));
    // What is saved is the language in use.
    Form1->EinstellungenSchreiben();
    const auto zeilen = daten::zeilenLesen(m_ordner->datei(QStringLiteral("Einstellungen.set")));
    QVERIFY(zeilen);
    QCOMPARE(einstellungen::lesen(*zeilen).sprache, QStringLiteral("English"));
}

QTEST_MAIN(PlayerViewTest)
#include "test_playerview.moc"
