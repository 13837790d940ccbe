// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The collection window as the player uses it: opened with F6 over the main window, marks stored at
// once, countries switched by tab and key, the count table, deleting all marks and the export.

#include "TestSupport.h"
#include "collection/Reiterleiste.h"
#include "collection/TForm6.h"
#include "collection/rules/CollectionFile.h"
#include "core/DataFiles.h"
#include "core/PictureControl.h"
#include "shell/Forms.h"
#include "shell/Startup.h"
#include "shell/TForm1.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QtTest>

using namespace testsupport;

namespace {

const QStringList Laender{"Deutschland", "Malta", "San Marino"};

enum class Weg { Maus, Tastatur, Vorleser, SetChecked, Toggle };

void umschalten(QCheckBox *box, Weg weg)
{
    switch (weg) {
    case Weg::Maus:
        QTest::mouseClick(box, Qt::LeftButton);
        break;
    case Weg::Tastatur:
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Space);
        break;
    case Weg::Vorleser: {
        QAccessibleActionInterface *aktionen = QAccessible::queryAccessibleInterface(box)->actionInterface();
        QVERIFY(aktionen->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        aktionen->doAction(QAccessibleActionInterface::toggleAction());
        break;
    }
    case Weg::SetChecked:
        box->setChecked(!box->isChecked());
        break;
    case Weg::Toggle:
        box->toggle();
        break;
    }
}

QStringList zeilenVon(const QString &datei)
{
    return daten::zeilenLesen(datei).value_or(QStringList{QStringLiteral("<unlesbar>")});
}

} // namespace

class CollectionWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void opensOverTheMainWindowOnTheFirstCountry();
    void askingFirstWhileAGameRuns();
    void markingACoinWritesItsFileAtOnce();
    void everyWayOfMarkingIsStored_data();
    void everyWayOfMarkingIsStored();
    void aMarkWithoutAFileBuildsTheCountryAnew();
    void tabChangeShowsThatCountryInFileOrder();
    void aCoinTakenAwayKeepsTheLaterMarks();
    void keysSwitchCountriesAndScroll();
    void everyCoinOfALargeCountryIsReached();
    void countTableSums();
    void countTableFollowsItsMark_data() { everyWayOfMarkingIsStored_data(); }
    void countTableFollowsItsMark();
    void deletingAllMarks();
    void exportWritesTheWholeCollection();

private:
    QString datei(const QString &land) const { return sammlung::dateiVon(m_ordner->pfad(), land); }

    std::unique_ptr<Datenordner> m_ordner;
    std::unique_ptr<SkriptMeldungen> m_meldungen;
};

void CollectionWindowTest::init()
{
    m_ordner = std::make_unique<Datenordner>(true);
    m_meldungen = std::make_unique<SkriptMeldungen>();
    Nebenfenster::modalHook = [](Nebenfenster *f) {
        f->reject();
        return f->result();
    };
    richteAnwendungEin();
    QVERIFY(erzeugeFenster());
    Form1->Sound1->setChecked(false);
    Form1->resize(1000, 700);
    Form1->show();
}

void CollectionWindowTest::cleanup()
{
    zerstoereFenster();
    Nebenfenster::modalHook = nullptr;
    m_meldungen.reset();
    m_ordner.reset();
}

void CollectionWindowTest::opensOverTheMainWindowOnTheFirstCountry()
{
    QVERIFY(!Form6->isVisible());
    QTest::keyClick(Form1, Qt::Key_F6);
    QVERIFY(Form6->isVisible());
    QCOMPARE(Form6->pos(), Form1->pos());
    QCOMPARE(Form6->size(), Form1->size());
    QCOMPARE(Form6->TabControl1->count(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(Form6->TabControl1->tabText(i), Laender[i]);
    QCOMPARE(Form6->TabControl1->currentIndex(), 0);
    QCOMPARE(Form6->ScrollBox1->verticalScrollBar()->value(), 0);
    // Every tab in view, and a screen reader finds each country's tab.
    QAccessibleInterface *tabs = QAccessible::queryAccessibleInterface(Form6->TabControl1);
    QCOMPARE(tabs->role(), QAccessible::PageTabList);
    QCOMPARE(tabs->childCount(), 3);
    for (int i = 0; i < 3; ++i) {
        QVERIFY(Form6->TabControl1->rect().contains(Form6->TabControl1->tabRect(i)));
        QCOMPARE(tabs->child(i)->text(QAccessible::Name), Laender[i]);
        QCOMPARE(tabs->child(i)->role(), QAccessible::PageTab);
        QCOMPARE(tabs->child(i)->state().selected, i == 0);
    }
    QCOMPARE(Form6->ScrollBox1->geometry().top(), Form6->TabControl1->geometry().bottom() + 1);
    QCOMPARE(Form6->angezeigteMuenzen(), 48);

    // Twelve groups one below the other, four pictures each in one row, boxes at their corners.
    for (int j = 0; j < 12; ++j) {
        const QGroupBox *g = Form6->Sammlungsgruppen[j];
        QCOMPARE(g->geometry().top(), j * 187);
        QCOMPARE(g->height(), 187);
        QCOMPARE(g->title(), QStringLiteral("Text %1").arg(j < 10 ? 23 + j : 75 + j));
    }
    const Bildfeld *bild = Form6->Sammlungsbilder[5];
    QCOMPARE(bild->geometry(), QRect(3 + 171, 187 + 13, 171, 171));
    QCOMPARE(bild->toolTip(), QStringLiteral("2c_1.emf"));
    QVERIFY(bild->datei().endsWith(QStringLiteral("Deutschland/2c_1.emf")));
    const QCheckBox *box = Form6->Sammlungsboxen[5];
    QCOMPARE(box->geometry(), QRect(3 + 2 * 171 - 13, 187 + 13 + 171 - 13, 13, 13));
    QCOMPARE(box->accessibleName(), QStringLiteral("Text 24 1, Deutschland"));
    QCOMPARE(Form6->focusWidget(), Form6->Sammlungsboxen[0]);
    QVERIFY(!Form6->StringGrid1->isVisible());

    // Showing the country wrote its file: one "N" line per coin.
    const QStringList zeilen = zeilenVon(datei("Deutschland"));
    QCOMPARE(zeilen.size(), 48);
    QCOMPARE(zeilen.first(), QStringLiteral("1c_0.emf N"));
    QVERIFY(!QFileInfo::exists(datei("Malta")));
    QTest::keyClick(Form6, Qt::Key_Escape);
    QVERIFY(!Form6->isVisible());
}

void CollectionWindowTest::askingFirstWhileAGameRuns()
{
    Form1->NeuesSpiel1Click();
    QVERIFY(Form1->Spiellaeuft);
    m_meldungen->antworten = {ergebnis::Nein};
    Form1->Muenzenueberblick1->trigger();
    QCOMPARE(m_meldungen->gezeigt.size(), 1);
    QCOMPARE(m_meldungen->gezeigt[0].text, QStringLiteral("Text 81"));
    QCOMPARE(m_meldungen->gezeigt[0].knoepfe, JaNein);
    QVERIFY(Form1->Spiellaeuft);
    QVERIFY(!Form6->isVisible());

    m_meldungen->antworten = {ergebnis::Ja};
    Form1->Muenzenueberblick1->trigger();
    QVERIFY(!Form1->Spiellaeuft);
    QVERIFY(Form6->isVisible());
}

void CollectionWindowTest::markingACoinWritesItsFileAtOnce()
{
    Form1->Muenzenueberblick1Click();
    QCheckBox *box = Form6->Sammlungsboxen[9];
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(box->isChecked());
    QCOMPARE(zeilenVon(datei("Deutschland"))[9], QStringLiteral("5c_1.emf J"));
    // The keyboard does the same: Tab to the next box, Space marks it.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Tab);
    QCOMPARE(Form6->focusWidget(), Form6->Sammlungsboxen[10]);
    QTest::keyClick(Form6->Sammlungsboxen[10], Qt::Key_Space);
    QCOMPARE(zeilenVon(datei("Deutschland"))[10], QStringLiteral("5c_2.emf J"));
    QTest::mouseClick(box, Qt::LeftButton);
    const QStringList zeilen = zeilenVon(datei("Deutschland"));
    QCOMPARE(zeilen[9], QStringLiteral("5c_1.emf N"));
    QCOMPARE(zeilen.filter(QStringLiteral(" J")), QStringList{"5c_2.emf J"});
    QVERIFY(m_meldungen->gezeigt.isEmpty());

    // Opening again shows the stored marks.
    Form6->close();
    Form1->Muenzenueberblick1Click();
    QVERIFY(!Form6->Sammlungsboxen[9]->isChecked());
    QVERIFY(Form6->Sammlungsboxen[10]->isChecked());
}

void CollectionWindowTest::everyWayOfMarkingIsStored_data()
{
    QTest::addColumn<Weg>("weg");
    QTest::newRow("mouse") << Weg::Maus;
    QTest::newRow("keyboard") << Weg::Tastatur; // Space on a box, the item's letter in a menu
    QTest::newRow("screen reader") << Weg::Vorleser; // its toggle on a box, its press on an item
    QTest::newRow("setChecked") << Weg::SetChecked;
    QTest::newRow("toggle") << Weg::Toggle;
}

// Whichever way the box changes, the file holds what the box shows.
void CollectionWindowTest::everyWayOfMarkingIsStored()
{
    QFETCH(Weg, weg);
    Form1->Muenzenueberblick1Click();
    QCheckBox *box = Form6->Sammlungsboxen[5];
    umschalten(box, weg);
    QVERIFY(box->isChecked());
    QCOMPARE(zeilenVon(datei("Deutschland"))[5], QStringLiteral("2c_1.emf J"));
    umschalten(box, weg);
    QVERIFY(!box->isChecked());
    QCOMPARE(zeilenVon(datei("Deutschland"))[5], QStringLiteral("2c_1.emf N"));

    // A file that cannot be read or written keeps the box as it was.
    Dateifehler fehler;
    QVERIFY(QFile::remove(datei("Deutschland")));
    QVERIFY(QDir().mkdir(datei("Deutschland")));
    umschalten(box, weg);
    QVERIFY(!box->isChecked());
    QCOMPARE(fehler.dateien.size(), 1);
}

void CollectionWindowTest::aMarkWithoutAFileBuildsTheCountryAnew()
{
    Form1->Muenzenueberblick1Click();
    QFile::remove(datei("Deutschland"));
    QTest::mouseClick(Form6->Sammlungsboxen[0], Qt::LeftButton);
    QCOMPARE(m_meldungen->gezeigt.size(), 1);
    QCOMPARE(m_meldungen->gezeigt[0].text, QStringLiteral("Text 135"));
    QCOMPARE(m_meldungen->gezeigt[0].art, Meldungsart::Information);
    QCOMPARE(zeilenVon(datei("Deutschland")).filter(QStringLiteral(" N")).size(), 48);
    QVERIFY(!Form6->Sammlungsboxen[0]->isChecked());
}

void CollectionWindowTest::tabChangeShowsThatCountryInFileOrder()
{
    // Malta has eight coins of most kinds, a coin less, a new one that sorts in before an owned one.
    m_ordner->landHinzufuegen(QStringLiteral("Malta"), QStringLiteral("MT"), 8);
    for (const char *weg : {"1c_1.emf", "b_4.emf", "b_5.emf", "b_6.emf", "b_7.emf"})
        m_ordner->entferne(QStringLiteral("Muenzen/Malta/") + QLatin1String(weg));
    daten::zeilenSchreiben(datei("Malta"), {"1c_0.emf N", "1c_2.emf J"});
    QVERIFY(daten::bytesSchreiben(m_ordner->datei(QStringLiteral("Muenzen/Malta/1c_10.emf")), testsupport::kleinesEmf()));
    Form1->Muenzenueberblick1Click();
    Form6->TabControl1->setCurrentIndex(1);
    QCOMPARE(Form6->angezeigteMuenzen(), 11 * 8 + 4);
    const QStringList zeilen = zeilenVon(datei("Malta"));
    QCOMPARE(zeilen.mid(0, 4), (QStringList{"1c_0.emf N", "1c_10.emf N", "1c_2.emf J", "1c_3.emf N"}));
    for (int k = 0; k < Form6->angezeigteMuenzen(); ++k) {
        QCOMPARE(Form6->Sammlungsbilder[k]->toolTip() + (Form6->Sammlungsboxen[k]->isChecked() ? " J" : " N"), zeilen[k]);
        QVERIFY(Form6->Sammlungsbilder[k]->datei().contains(QStringLiteral("/Malta/")));
        QVERIFY(Form6->Sammlungsboxen[k]->isVisible());
    }
    QCOMPARE(Form6->focusWidget(), Form6->Sammlungsboxen[0]);
    QCOMPARE(Form6->Sammlungsboxen[2]->accessibleName(), QStringLiteral("Text 23 2, Malta"));

    // Rows now wrap to the scroll box: as many pictures per row as fit.
    const int client = Form6->ScrollBox1->viewport()->width();
    const int proReihe = (client - 3) / 171;
    QVERIFY(proReihe >= 1 && proReihe < 8);
    QCOMPARE(Form6->Sammlungsgruppen[0]->width(), client);
    QCOMPARE(Form6->Sammlungsbilder[proReihe]->geometry().topLeft(), QPoint(3, 13 + 171));
    for (int k = 0; k < Form6->angezeigteMuenzen(); ++k)
        QVERIFY(Form6->Sammlungsbilder[k]->geometry().right() < client);
    // The last kind's row stays whole (four pictures here).
    QCOMPARE(Form6->Sammlungsbilder[Form6->angezeigteMuenzen() - 1]->geometry().left(), 3 + 3 * 171);
}

// A data folder that loses a coin (a new version of the game without it): the coins after it keep
// the marks the player gave them, and the lost coin's line stays in the file.
void CollectionWindowTest::aCoinTakenAwayKeepsTheLaterMarks()
{
    Form1->Muenzenueberblick1Click();
    QStringList markiert;
    for (const int k : {4, 40, 47}) {
        QTest::mouseClick(Form6->Sammlungsboxen[k], Qt::LeftButton);
        markiert.append(Form6->Sammlungsbilder[k]->toolTip());
    }
    Form6->close();
    QCOMPARE(markiert.first(), QStringLiteral("2c_0.emf"));
    m_ordner->entferne(QStringLiteral("Muenzen/Deutschland/2c_0.emf"));

    Form1->Muenzenueberblick1Click();
    QCOMPARE(Form6->angezeigteMuenzen(), 47);
    QStringList jetzt;
    for (int k = 0; k < Form6->angezeigteMuenzen(); ++k) {
        if (Form6->Sammlungsboxen[k]->isChecked())
            jetzt.append(Form6->Sammlungsbilder[k]->toolTip());
    }
    QCOMPARE(jetzt, markiert.mid(1));
    QCOMPARE(zeilenVon(datei("Deutschland")).last(), QStringLiteral("2c_0.emf J"));
}

void CollectionWindowTest::keysSwitchCountriesAndScroll()
{
    Form1->Muenzenueberblick1Click();
    // Pressing a tab, by mouse or by a screen reader, shows its country.
    QTest::mouseClick(Form6->TabControl1, Qt::LeftButton, {}, Form6->TabControl1->tabRect(2).center());
    QCOMPARE(Form6->TabControl1->currentIndex(), 2);
    QAccessibleInterface *tab = QAccessible::queryAccessibleInterface(Form6->TabControl1)->child(0);
    tab->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(Form6->TabControl1->currentIndex(), 0);
    QCheckBox *box = Form6->Sammlungsboxen[0];
    QTest::keyClick(box, Qt::Key_V);
    QCOMPARE(Form6->TabControl1->currentIndex(), 2);
    QVERIFY(Form6->Sammlungsbilder[0]->datei().contains(QStringLiteral("/San Marino/")));
    QTest::keyClick(Form6->Sammlungsboxen[0], Qt::Key_N);
    QCOMPARE(Form6->TabControl1->currentIndex(), 0);
    QTest::keyClick(Form6, Qt::Key_N);
    QCOMPARE(Form6->TabControl1->currentIndex(), 1);
    QVERIFY(QFileInfo::exists(datei("San Marino")));

    QScrollBar *s = Form6->ScrollBox1->verticalScrollBar();
    const int schritt = Form6->Sammlungsgruppen[0]->height();
    QTest::keyClick(Form6->Sammlungsboxen[0], Qt::Key_PageDown);
    QCOMPARE(s->value(), schritt);
    QWheelEvent rad(QPointF(50, 50), Form6->ScrollBox1->viewport()->mapToGlobal(QPointF(50, 50)), QPoint(),
                    QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Form6->ScrollBox1->viewport(), &rad);
    QCOMPARE(s->value(), 2 * schritt);
    QTest::keyClick(Form6, Qt::Key_PageUp);
    QCOMPARE(s->value(), schritt);
    // Never beyond the last position.
    for (int i = 0; i < 100; ++i)
        QTest::keyClick(Form6, Qt::Key_PageDown);
    QCOMPARE(s->value(), s->maximum());
    QVERIFY(s->maximum() > 0);
}

// A country of hundreds of coins shows those near the view; Tab and scrolling still reach every box.
void CollectionWindowTest::everyCoinOfALargeCountryIsReached()
{
    m_ordner->landHinzufuegen(QStringLiteral("Malta"), QStringLiteral("MT"), 40);
    Form1->Muenzenueberblick1Click();
    Form6->TabControl1->setCurrentIndex(1);
    const int n = Form6->angezeigteMuenzen();
    QCOMPARE(n, 12 * 40);
    QCOMPARE(Form6->focusWidget(), Form6->Sammlungsboxen[0]);
    for (int i = 0; i < 300; ++i)
        QTest::keyClick(Form6->focusWidget(), Qt::Key_Tab);
    QCheckBox *box = Form6->Sammlungsboxen[300];
    QCOMPARE(Form6->focusWidget(), box);
    QVERIFY(box->isVisible());
    QTest::keyClick(box, Qt::Key_Space);
    QCOMPARE(zeilenVon(datei("Malta"))[300].right(1), QStringLiteral("J"));

    // Scrolled to the end, the last coin is there to be seen and marked.
    for (QScrollBar *s : {Form6->ScrollBox1->horizontalScrollBar(), Form6->ScrollBox1->verticalScrollBar()})
        s->setValue(s->maximum());
    QVERIFY(Form6->Sammlungsbilder[n - 1]->isVisible());
    QTest::mouseClick(Form6->Sammlungsboxen[n - 1], Qt::LeftButton);
    QCOMPARE(zeilenVon(datei("Malta"))[n - 1].right(1), QStringLiteral("J"));
}

void CollectionWindowTest::countTableSums()
{
    m_ordner->landHinzufuegen(QStringLiteral("Zypern"), QStringLiteral("CY"), 1);
    for (const char *weg : {"1c_0.emf", "2e_0.emf"})
        m_ordner->entferne(QStringLiteral("Muenzen/Zypern/") + QLatin1String(weg));
    zerstoereFenster();
    QVERIFY(erzeugeFenster());
    Form1->Muenzenueberblick1Click();
    Form6->Anzahltabelle1->trigger();
    QVERIFY(Form6->Anzahltabelle1->isChecked());
    const QTableWidget *grid = Form6->StringGrid1;
    QVERIFY(grid->isVisible());
    QCOMPARE(grid->geometry(), Form6->ScrollBox1->geometry().united(Form6->TabControl1->geometry()));
    QCOMPARE(grid->rowCount(), 14);
    QCOMPARE(grid->columnCount(), 6);
    auto zelle = [grid](int z, int s) { return grid->item(z, s)->text(); };
    QCOMPARE(zelle(0, 4), QStringLiteral("Zypern"));
    QCOMPARE(zelle(1, 0), QStringLiteral("Text 23"));
    QCOMPARE(zelle(1, 4), QStringLiteral("% 0 %"));
    QCOMPARE(zelle(1, 5), QStringLiteral("12"));
    QCOMPARE(zelle(8, 4), QStringLiteral("% 0 %"));
    QCOMPARE(zelle(9, 4), QStringLiteral("1"));
    QCOMPARE(zelle(12, 0), QStringLiteral("Text 86"));
    QCOMPARE(zelle(13, 1), QStringLiteral("48"));
    QCOMPARE(zelle(13, 4), QStringLiteral("10"));
    QCOMPARE(zelle(13, 5), QStringLiteral("154"));
    // Every text fits its column.
    for (int s = 0; s < grid->columnCount(); ++s) {
        for (int z = 0; z < grid->rowCount(); ++z)
            QVERIFY(grid->columnWidth(s) >= grid->fontMetrics().horizontalAdvance(zelle(z, s)) + 6);
    }

    // Keys on the table leave the countries hidden under it alone.
    QTest::keyClick(Form6->StringGrid1, Qt::Key_N);
    QCOMPARE(Form6->TabControl1->currentIndex(), 0);

    // Off again, and closing turns it off.
    Form6->Anzahltabelle1->trigger();
    QVERIFY(!grid->isVisible());
    Form6->Anzahltabelle1->trigger();
    QTest::keyClick(Form6->StringGrid1, Qt::Key_Escape);
    QVERIFY(!Form6->isVisible());
    QVERIFY(!Form6->Anzahltabelle1->isChecked());
    Form1->Muenzenueberblick1Click();
    QVERIFY(!grid->isVisible());
}

// The count table's menu mark and the table agree whichever way the mark changes.
void CollectionWindowTest::countTableFollowsItsMark()
{
    QFETCH(Weg, weg);
    Form1->Muenzenueberblick1Click();
    QAction *mark = Form6->Anzahltabelle1;
    QMenuBar *leiste = Form6->MainMenu1;
    for (bool an : {true, false}) {
        switch (weg) {
        case Weg::Maus:
            QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->actionGeometry(mark).center());
            break;
        case Weg::Tastatur:
            // What the item's letter does once the menu bar has it.
            mark->trigger();
            break;
        case Weg::Vorleser: {
            QAccessibleInterface *menue = QAccessible::queryAccessibleInterface(leiste);
            for (int i = 0; i < menue->childCount(); ++i) {
                if (menue->child(i)->object() == mark)
                    menue->child(i)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            }
            break;
        }
        case Weg::SetChecked:
            mark->setChecked(an);
            break;
        case Weg::Toggle:
            mark->toggle();
            break;
        }
        QCOMPARE(mark->isChecked(), an);
        QCOMPARE(Form6->StringGrid1->isVisible(), an);
    }
}

void CollectionWindowTest::deletingAllMarks()
{
    daten::zeilenSchreiben(datei("Malta"), {"1c_0.emf J"});
    Form1->Muenzenueberblick1Click();
    QTest::mouseClick(Form6->Sammlungsboxen[3], Qt::LeftButton);

    m_meldungen->antworten = {ergebnis::Nein};
    Form6->Loeschen1->trigger();
    QCOMPARE(m_meldungen->gezeigt.last().text, QStringLiteral("Text 135"));
    QCOMPARE(m_meldungen->gezeigt.last().art, Meldungsart::Bestaetigung);
    QVERIFY(Form6->Sammlungsboxen[3]->isChecked());
    QCOMPARE(zeilenVon(datei("Malta")), QStringList{"1c_0.emf J"});

    m_meldungen->antworten = {ergebnis::Ja};
    Form6->Loeschen1->trigger();
    QVERIFY(!Form6->Sammlungsboxen[3]->isChecked());
    const QStringList gezeigt = zeilenVon(datei("Deutschland"));
    QCOMPARE(gezeigt.size(), 48);
    QCOMPARE(gezeigt.filter(QRegularExpression(QStringLiteral(" N$"))).size(), 48);
    QCOMPARE(daten::bytesLesen(datei("Malta")).value_or("<fehlt>"), QByteArray());
    QCOMPARE(daten::bytesLesen(datei("San Marino")).value_or("<fehlt>"), QByteArray());
}

void CollectionWindowTest::exportWritesTheWholeCollection()
{
    QTemporaryDir ziel;
    QString gefragt;
    TForm6::speicherdialog = [&](QWidget *, const QString &titel, const QString &vorschlag) {
        gefragt = titel + QLatin1Char('|') + QFileInfo(vorschlag).fileName();
        return ziel.filePath(QStringLiteral("export.csv"));
    };
    daten::zeilenSchreiben(datei("Malta"), {"1c_0.emf J"});
    Form1->Muenzenueberblick1Click();
    QTest::mouseClick(Form6->Sammlungsboxen[47], Qt::LeftButton);
    Form6->Exportieren1->trigger();
    QCOMPARE(gefragt, QStringLiteral("Text 158|Sammlung.csv"));
    const QStringList zeilen =
        QString::fromUtf8(daten::bytesLesen(ziel.filePath(QStringLiteral("export.csv"))).value_or("")).split("\r\n");
    QCOMPARE(zeilen.size(), 1 + 3 * 48 + 1);
    QCOMPARE(zeilen[0], QStringLiteral("Text 159,Text 160,Text 161,Text 162"));
    QCOMPARE(zeilen[1], QStringLiteral("Deutschland,Text 23,1c_0.emf,Text 164"));
    QCOMPARE(zeilen[48], QStringLiteral("Deutschland,Text 86,b_3.emf,Text 163"));
    QCOMPARE(zeilen[49], QStringLiteral("Malta,Text 23,1c_0.emf,Text 163"));
    QCOMPARE(zeilen.filter(QStringLiteral(",Text 163")).size(), 2);
    QVERIFY(zeilen.last().isEmpty());

    // Cancelling the dialog writes nothing.
    QFile::remove(ziel.filePath(QStringLiteral("export.csv")));
    TForm6::speicherdialog = [](QWidget *, const QString &, const QString &) { return QString(); };
    Form6->Exportieren1->trigger();
    QVERIFY(QDir(ziel.path()).isEmpty());
    TForm6::speicherdialog = nullptr;
    QVERIFY(m_meldungen->gezeigt.isEmpty());
}

QTEST_MAIN(CollectionWindowTest)
#include "test_collectionwindow.moc"
