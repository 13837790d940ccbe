// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The main window after start-up: its controls, menus and the coin-kind menu's behaviour.

#include "TestSupport.h"
#include "core/PictureControl.h"
#include "core/Seams.h"
#include "shell/ColumnMenu.h"
#include "shell/Forms.h"
#include "shell/Startup.h"
#include "shell/TForm1.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QUrl>
#include <QtTest>

using namespace testsupport;

class MainWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_ordner = std::make_unique<Datenordner>(true);
        m_meldungen = std::make_unique<SkriptMeldungen>();
        richteAnwendungEin();
        QVERIFY(erzeugeFenster());
    }
    void cleanup()
    {
        zerstoereFenster();
        m_meldungen.reset();
        m_ordner.reset();
    }
    void controlsCarryTheirNames();
    void menusAsBuilt();
    void countryButtonsFromTheFlags();
    void secondPlayersFlagsShowWithTheirRow();
    void noneSelectedWarnsAndDisablesStart();
    void quickSelectionsDoNotWarn();
    void layoutFollowsTheWindowSize();
    void manualOpensThroughTheDesktop();

private:
    std::unique_ptr<Datenordner> m_ordner;
    std::unique_ptr<SkriptMeldungen> m_meldungen;
};

void MainWindowTest::controlsCarryTheirNames()
{
    QCOMPARE(Form1->findChildren<Bildfeld *>(QRegularExpression(QStringLiteral("^Muenzimages_\\d+$"))).size(), 100);
    QCOMPARE(Form1->findChildren<QPushButton *>(QRegularExpression(QStringLiteral("^Muenzbuttons_\\d+$"))).size(), 14);
    QCOMPARE(Form1->Joker.Wechsel.size(), 3);
    QCOMPARE(Form1->Joker.Freischuss.size(), 1);
    QCOMPARE(Form1->Joker.FiftyFifty.size(), 3);
    QVERIFY(Form1->findChild<Bildknopf *>(QStringLiteral("AktuellFiftyFiftyButton"))->isHidden());
    QCOMPARE(Form1->Memorybuttons.size(), 20);
    QCOMPARE(Form1->spiel.Memorykarten, QStringList(20, QStringLiteral("Vorderseiten\\fragezeichen.emf")));
    QStringList angehakt;
    for (QCheckBox *b : std::as_const(Form1->Memorycheckboxes)) {
        if (b->isChecked())
            angehakt << b->objectName();
    }
    QCOMPARE(angehakt, QStringList{QStringLiteral("Memorycheckboxes_4")});
    for (const char *name : {"GroupBox5", "GroupBox6", "GroupBox7"})
        QVERIFY(Form1->findChild<QGroupBox *>(QLatin1String(name))->isHidden());
    QCOMPARE(Form1->Deckblattimages.size(), 1);
    QVERIFY(Form1->spiel.Deckblattdatei.endsWith(QStringLiteral("deckblatt.emf")));
}

void MainWindowTest::menusAsBuilt()
{
    const QList<QAction *> oben = Form1->menuBar()->actions();
    QCOMPARE(oben.first(), Form1->Aktionbutton1);
    // Three countries: the two-per-country level holds six coins.
    QVERIFY(Form1->ZweiProLand->text().startsWith(QStringLiteral("6 ")));
    // Kinds 1 to 8 ticked at start, the two 2-euro issue kinds not.
    for (int k = 1; k <= 10; ++k)
        QCOMPARE(Form1->Muenzartmenue[std::size_t(k - 1)]->isChecked(), k <= 8);
    QCOMPARE(Form1->Auswahlanzahl(), 3 * 4 * 8);
    QVERIFY(Form1->NeuesSpiel1->isEnabled() && Form1->Aktionbutton1->isEnabled());
    // Both menus show their items in two columns side by side.
    for (QMenu *menue : {Form1->Muenze1, Form1->Anzahl1}) {
        auto *seite = menue->findChild<Spaltenmenue *>();
        QVERIFY(seite);
        QVERIFY(seite->sizeHint().width() > seite->sizeHint().height() / 2);
    }
    QVERIFY(m_meldungen->gezeigt.isEmpty());
}

void MainWindowTest::countryButtonsFromTheFlags()
{
    QCOMPARE(Form1->Laenderanzahl, 3);
    QCOMPARE(Form1->spiel.Laendernamen, (QStringList{"Deutschland", "Malta", "San Marino"}));
    QCOMPARE(Form1->spiel.Laenderkuerzel, (QStringList{"DE", "MT", "SM"}));
    QCOMPARE(Form1->Laenderbuttons.size(), 3);
    QCOMPARE(Form1->Laenderbuttons2.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(Form1->Laenderbuttons[i]->toolTip(), Form1->spiel.Laendernamen[i]);
        QCOMPARE(Form1->Laenderbuttons2[i]->geometry(), Form1->Laenderbuttons[i]->geometry());
        // Half of the 60 x 20 two-look picture, plus the border.
        QCOMPARE(Form1->Laenderbuttons[i]->size(), QSize(34, 24));
    }
}

void MainWindowTest::secondPlayersFlagsShowWithTheirRow()
{
    Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    Form1->ZweiSpieler1->trigger();
    QVERIFY(Form1->laendergruppe2->isVisible());
    for (int i = 0; i < 3; ++i) {
        Bildknopf *eins = Form1->Laenderbuttons[i], *zwei = Form1->Laenderbuttons2[i];
        // Disabled and enabled, each button shows its half of the captioned flag.
        for (Bildknopf *k : {eins, zwei}) {
            const QImage bild = k->bild().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(bild.size(), QSize(60, 20));
            for (bool an : {false, true, false}) {
                k->setEnabled(an);
                const QImage gezeigt = k->icon()
                                           .pixmap(QSize(30, 20), 1.0, an ? QIcon::Normal : QIcon::Disabled)
                                           .toImage()
                                           .convertToFormat(QImage::Format_RGB32);
                QCOMPARE(gezeigt, bild.copy(an ? 0 : 30, 0, 30, 20));
            }
        }
        // The same flag, each row with its own caption at the bottom.
        const QImage a = eins->bild(), b = zwei->bild();
        QCOMPARE(a.copy(0, 0, 60, 2), b.copy(0, 0, 60, 2));
        QVERIFY(a.copy(0, 8, 30, 12) != b.copy(0, 8, 30, 12));
    }
}

void MainWindowTest::noneSelectedWarnsAndDisablesStart()
{
    Form1->keine1->trigger();
    QCOMPARE(m_meldungen->gezeigt.size(), 1);
    QCOMPARE(m_meldungen->gezeigt[0].text, QStringLiteral("Text 75"));
    QCOMPARE(m_meldungen->gezeigt[0].art, Meldungsart::Warnung);
    QCOMPARE(OhneKuerzel(Form1->Muenze1->title()), QStringLiteral("Text 15 (0)"));
    QVERIFY(!Form1->NeuesSpiel1->isEnabled() && !Form1->Aktionbutton1->isEnabled());
    // A single kind is enough again for ten coins; ticking it by hand may warn, but enables.
    Form1->Muenzartmenue[7]->trigger();
    QCOMPARE(OhneKuerzel(Form1->Muenze1->title()), QStringLiteral("Text 15 (12)"));
    QVERIFY(Form1->NeuesSpiel1->isEnabled());
    QVERIFY(Form1->Muenzartmenue[7]->isChecked());
}

void MainWindowTest::quickSelectionsDoNotWarn()
{
    Form1->Euromuenzen1->trigger();
    QVERIFY(m_meldungen->gezeigt.isEmpty());
    for (int k = 1; k <= 10; ++k)
        QCOMPARE(Form1->Muenzartmenue[std::size_t(k - 1)]->isChecked(), k >= 7);
    QCOMPARE(Form1->Auswahlanzahl(), 3 * 4 * 4);
    Form1->alle1->trigger();
    QCOMPARE(Form1->Auswahlanzahl(), 3 * 4 * 10);
    QVERIFY(m_meldungen->gezeigt.isEmpty());
}

void MainWindowTest::layoutFollowsTheWindowSize()
{
    // The joker icons of each layout, and none left over from an earlier one, beside the buttons.
    const auto iconsPassen = [] {
        const auto kinder =
            Form1->jokergruppe->findChildren<Bildfeld *>(QRegularExpression(QStringLiteral("^Jokericons_")));
        QCOMPARE(kinder.size(), Form1->Jokericons.size());
        QVERIFY(!Form1->Jokericons.isEmpty());
        for (const Bildfeld *icon : std::as_const(Form1->Jokericons)) {
            QVERIFY(Form1->jokergruppe->rect().contains(icon->geometry()));
            for (const auto *liste : {&Form1->Joker.Wechsel, &Form1->Joker.Freischuss, &Form1->Joker.FiftyFifty}) {
                for (const Bildknopf *k : *liste)
                    QVERIFY(!k->geometry().intersects(icon->geometry()));
            }
        }
    };
    Form1->showNormal();
    Form1->resize(1000, 700);
    QTRY_COMPARE(Form1->spiel.Abstand, 1);
    iconsPassen();
    const int breit1 = Form1->muenzueberblick->width();
    Form1->resize(1300, 800);
    QTRY_COMPARE(Form1->spiel.Abstand, 3);
    iconsPassen();
    QVERIFY(Form1->muenzueberblick->width() > breit1);
    // The current coins: two on the left, one in the middle, two on the right.
    const int w = Form1->centralWidget()->width();
    const QRect mitte = Form1->Aktuellimages[2]->geometry();
    QVERIFY(qAbs(mitte.center().x() - w / 2) <= 2);
    QVERIFY(Form1->Aktuellimages[1]->geometry().right() < mitte.left());
    QVERIFY(Form1->Aktuellimages[3]->geometry().left() > mitte.right());
    const qsizetype breitIcons = Form1->Jokericons.size();
    Form1->resize(1000, 700);
    QTRY_COMPARE(Form1->spiel.Abstand, 1);
    iconsPassen();
    QVERIFY(Form1->Jokericons.size() < breitIcons);
}

void MainWindowTest::manualOpensThroughTheDesktop()
{
    auto desktop = std::make_unique<Skriptdesktop>();
    Skriptdesktop *d = desktop.get();
    seams::setzeShell(std::move(desktop));
    QTest::keyClick(Form1, Qt::Key_F1);
    QCOMPARE(d->geoeffnet.size(), 1);
    QVERIFY(d->geoeffnet[0].toLocalFile().endsWith(QStringLiteral("Handbuch.pdf")));
    QVERIFY(m_meldungen->gezeigt.isEmpty());
    // Without a program for PDF files the player is told, in a message titled with the game's name.
    d->gelingt = false;
    QTest::keyClick(Form1, Qt::Key_F1);
    QCOMPARE(m_meldungen->gezeigt.size(), 1);
    QCOMPARE(m_meldungen->gezeigt[0].art, Meldungsart::Eigene);
    QVERIFY(m_meldungen->gezeigt[0].text.startsWith(QStringLiteral("Text 157\n")));
    seams::setzeShell(nullptr);
}

QTEST_MAIN(MainWindowTest)
#include "test_mainwindow.moc"
