// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The game without a mouse: Tab reaches every control a player acts on in every window, the control
// with the focus looks different from the others, and Esc closes every secondary window.

#include "TestSupport.h"
#include "collection/TForm6.h"
#include "core/PictureControl.h"
#include "highscore/TForm4.h"
#include "highscore/TForm5.h"
#include "memory/rules/MemoryRules.h"
#include "online/TForm7.h"
#include "online/TForm8.h"
#include "online/rules/Transfer.h"
#include "shell/Forms.h"
#include "shell/Startup.h"
#include "shell/TForm1.h"
#include "windows/Nebenfenster.h"
#include "windows/TForm2.h"
#include "windows/TForm3.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTextBrowser>
#include <QtTest>

using namespace testsupport;

namespace {

QString name(const QWidget *w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// Controls a player acts on: buttons, boxes, lists, fields, as far as they show and work.
QList<QWidget *> bedienelemente(QWidget *fenster)
{
    QList<QWidget *> liste;
    for (QWidget *w : fenster->findChildren<QWidget *>()) {
        const bool bedienbar = qobject_cast<QAbstractButton *>(w) || qobject_cast<QComboBox *>(w) ||
                               qobject_cast<QLineEdit *>(w) || qobject_cast<QTextBrowser *>(w);
        if (bedienbar && w->isVisibleTo(fenster) && w->isEnabled() && w->window() == fenster)
            liste << w;
    }
    return liste;
}

QImage ausschnitt(const QImage &bild, QWidget *fenster, QWidget *w)
{
    const qreal dpr = bild.devicePixelRatio();
    const QRect r(w->mapTo(fenster, QPoint(0, 0)), w->size());
    return bild.copy(QRect((r.topLeft() * dpr), (r.size() * dpr)).adjusted(-2, -2, 2, 2));
}

// Walks Tab through the window from its first control. Returns what could not be reached and what
// showed no focus; each control's look with the focus is compared with its look when nothing in the
// window had it.
QStringList gehe(QWidget *fenster, QStringList *reihenfolge = nullptr)
{
    fenster->activateWindow();
    if (!QTest::qWaitForWindowActive(fenster))
        return {QStringLiteral("window not active")};
    const QList<QWidget *> soll = bedienelemente(fenster);
    QSet<QWidget *> erreicht;
    QStringList fehler;
    if (soll.isEmpty())
        return fehler;
    if (QWidget *f = fenster->focusWidget())
        f->clearFocus();
    QCoreApplication::processEvents();
    const QImage ohne = fenster->grab().toImage();
    for (int schritt = 0; schritt < 3 * soll.size() + 4; ++schritt) {
        QWidget *fokus = QApplication::focusWidget();
        QTest::keyClick(fokus ? fokus : fenster, Qt::Key_Tab);
        QCoreApplication::processEvents();
        fokus = QApplication::focusWidget();
        if (!fokus || fokus->window() != fenster)
            return fehler << QStringLiteral("focus left the window after %1 steps").arg(schritt);
        if (soll.contains(fokus) && !erreicht.contains(fokus)) {
            erreicht.insert(fokus);
            if (reihenfolge)
                *reihenfolge << name(fokus);
            if (ausschnitt(fenster->grab().toImage(), fenster, fokus) == ausschnitt(ohne, fenster, fokus))
                fehler << name(fokus) + QStringLiteral(" shows no focus");
        }
    }
    for (QWidget *w : soll) {
        if (!erreicht.contains(w))
            fehler << name(w) + QStringLiteral(" not reached by Tab");
    }
    return fehler;
}

// Where a main-window control stands in reading order: jokers on top, player 1's countries, player
// 2's, the coin buttons, then the memory column and the cards.
int leserang(const QString &name)
{
    const char *gruppen[] = {"Joker_", "AktuellFiftyFifty", "Laenderbuttons_", "Laenderbuttons2_", "Muenzbuttons_",
                             "ComboBox1", "Memorycheckboxes_", "Button", "Memorybuttons_"};
    for (int i = 0; i < int(std::size(gruppen)); ++i) {
        if (name.startsWith(QLatin1String(gruppen[i])))
            return i;
    }
    return -1;
}

} // namespace

class KeyboardReachTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_ordner = std::make_unique<Datenordner>(true);
        m_meldungen = std::make_unique<SkriptMeldungen>();
        // No test goes on line: the update window finds no connection, the news page no server.
        online::setzeVerbindungsstatus([] { return false; });
    }
    void cleanup()
    {
        zerstoereFenster();
        online::setzeVerbindungsstatus(nullptr);
        Nebenfenster::modalHook = nullptr;
        m_meldungen.reset();
        m_ordner.reset();
    }
    void mainWindowByTab_data();
    void mainWindowByTab();
    void memoryByKeysAlone();
    void secondaryWindowByTabAndEsc_data();
    void secondaryWindowByTabAndEsc();

private:
    // The windows, started once the test has its data folder.
    bool starte()
    {
        richteAnwendungEin();
        if (!erzeugeFenster())
            return false;
        Form1->Onlineeinstellungen.webadresse = QStringLiteral("http://127.0.0.1:1");
        // The start-up's splash window goes, with the watch that would bring the main window back.
        if (Form3) {
            Form3->Timer1->stop();
            Form3->hide();
        }
        if (Form8)
            Form8->hide();
        Form1->show();
        return QTest::qWaitForWindowExposed(Form1);
    }
    std::unique_ptr<Datenordner> m_ordner;
    std::unique_ptr<SkriptMeldungen> m_meldungen;
};

void KeyboardReachTest::mainWindowByTab_data()
{
    QTest::addColumn<QString>("level");
    QTest::addColumn<bool>("spielen");
    QTest::newRow("count game") << QStringLiteral("klein") << true;
    QTest::newRow("two players") << QStringLiteral("ZweiSpieler1") << true;
    QTest::newRow("guess the country") << QStringLiteral("Zeitspiel1") << true;
    QTest::newRow("memory, choosing") << QStringLiteral("Memory1") << false;
    QTest::newRow("memory, playing") << QStringLiteral("Memory1") << true;
}

void KeyboardReachTest::mainWindowByTab()
{
    QFETCH(QString, level);
    QFETCH(bool, spielen);
    if (level == QLatin1String("Zeitspiel1")) {
        // Enough other countries' coins for "guess the country" (13 per kind).
        m_ordner->landHinzufuegen(QStringLiteral("Finnland"), QStringLiteral("FI"), 4);
        m_ordner->landHinzufuegen(QStringLiteral("Irland"), QStringLiteral("IE"), 4);
    }
    QVERIFY(starte());
    auto *item = Form1->findChild<QAction *>(level);
    QVERIFY(item);
    item->setEnabled(true);
    item->trigger();
    if (spielen) {
        Form1->NeuesSpiel1Click();
        QVERIFY(Form1->Spiellaeuft);
    }
    QCoreApplication::processEvents();
    QStringList reihenfolge;
    const QStringList fehler = gehe(Form1, &reihenfolge);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
    for (qsizetype i = 1; i < reihenfolge.size(); ++i)
        QVERIFY2(leserang(reihenfolge[i - 1]) <= leserang(reihenfolge[i]),
                 qPrintable(reihenfolge.join(QLatin1Char(' '))));
    QVERIFY2(m_meldungen->gezeigt.isEmpty(), qPrintable(m_meldungen->gezeigt.value(0).text));
}

// Size chosen, game dealt, cards turned: from the size list on, by keys only.
void KeyboardReachTest::memoryByKeysAlone()
{
    QVERIFY(starte());
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    Form1->Memory1->trigger();
    Form1->groessenwahl->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Form1->groessenwahl, Qt::Key_Up);
    QCOMPARE(Form1->groessenwahl->currentText(), QStringLiteral("4 x 4"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    QVERIFY(Form1->memoryregeln().laeuft());
    QCOMPARE(Form1->memoryregeln().kartenzahl(), 16);
    // A deal in which the last card's partner is neither of the first two (turned below).
    const QStringList &karten = Form1->spiel.Memorykarten;
    for (int i = 0; i < 50 && karten.indexOf(karten[15]) < 2; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    QVERIFY(karten.indexOf(karten[15]) >= 2);
    // The arrows now walk the cards; Return turns the one with the focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), Form1->Memorybuttons[0]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), Form1->Memorybuttons[1]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(Form1->memoryregeln().offen(1));
    // Card 0 ends the turn; unless they are a pair, both go back after a second.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::qWait(1200);
    // A found pair takes no keys any more: the focus moves on to a card in play, even from the last
    // card of the board, and never to the size list.
    for (int karte : {int(karten.indexOf(karten[15])), 15}) {
        Form1->Memorybuttons[karte]->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Form1->Memorybuttons[karte], Qt::Key_Return);
    }
    QVERIFY(!Form1->Memorybuttons[15]->isEnabled());
    QVERIFY(Form1->Memorybuttons.contains(QApplication::focusWidget()));
    QVERIFY(QApplication::focusWidget()->isEnabled());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QVERIFY(Form1->memoryregeln().laeuft());
    QCOMPARE(Form1->groessenwahl->currentText(), QStringLiteral("4 x 4"));
}

void KeyboardReachTest::secondaryWindowByTabAndEsc_data()
{
    QTest::addColumn<QString>("fenster");
    for (const char *f : {"Form2", "Form3", "Form4", "Form5", "Form6", "Form7", "Form8"})
        QTest::newRow(f) << QString::fromLatin1(f);
}

void KeyboardReachTest::secondaryWindowByTabAndEsc()
{
    QFETCH(QString, fenster);
    QVERIFY(starte());
    const QHash<QString, QWidget *> fenster8{{"Form2", Form2}, {"Form3", Form3}, {"Form4", Form4}, {"Form5", Form5},
                                             {"Form6", Form6}, {"Form7", Form7}, {"Form8", Form8}};
    QWidget *f = fenster8.value(fenster);
    QVERIFY(f);
    if (f == Form6)
        Form6->oeffnen();
    else if (f == Form3)
        Form3->zeigen();
    else
        f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f));
    const QStringList fehler = gehe(f);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
    // Esc closes the window from whatever control holds the focus.
    QWidget *fokus = QApplication::focusWidget();
    QTest::keyClick(fokus && fokus->window() == f ? fokus : f, Qt::Key_Escape);
    QTRY_VERIFY(!f->isVisible());
    QVERIFY2(m_meldungen->gezeigt.isEmpty(), qPrintable(m_meldungen->gezeigt.value(0).text));
}

QTEST_MAIN(KeyboardReachTest)
#include "test_keyboardreach.moc"
