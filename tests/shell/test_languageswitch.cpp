// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Switching languages at run time, on the game's own language files: every window's texts follow the
// language and come back exactly; a running game goes on.

#include "TestSupport.h"
#include "collection/TForm6.h"
#include "core/DataFiles.h"
#include "core/PictureControl.h"
#include "core/Seams.h"
#include "highscore/TForm4.h"
#include "highscore/TForm5.h"
#include "localisation/MessageDialog.h"
#include "localisation/rules/LanguageTexts.h"
#include "memory/rules/MemoryRules.h"
#include "online/TForm7.h"
#include "online/TForm8.h"
#include "online/rules/Transfer.h"
#include "shell/ColumnMenu.h"
#include "shell/Forms.h"
#include "shell/MenuAccelerators.h"
#include "shell/Startup.h"
#include "shell/TForm1.h"
#include "stats/TForm9.h"
#include "stats/rules/AnswerLog.h"
#include "stats/rules/StatisticsTexts.h"
#include "windows/TForm2.h"
#include "windows/TForm3.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QWidgetAction>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSet>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

using namespace testsupport;

namespace {

QString name(const QObject *o)
{
    return o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName();
}

// Every text a player can read in one window, hidden parts included, one line per text.
QStringList texteVon(const QString &fenster, QWidget *w)
{
    QStringList z;
    const auto zeile = [&](const QObject *o, const char *was, const QString &text) {
        z << fenster + QLatin1Char('/') + name(o) + QLatin1Char('.') + QLatin1String(was) + QLatin1Char('=') +
                 text;
    };
    zeile(w, "titel", w->windowTitle());
    for (const QAction *a : w->findChildren<QAction *>()) {
        if (a->isSeparator())
            continue;
        zeile(a, "text", a->text());
        zeile(a, "hinweis", a->toolTip());
    }
    for (const QLabel *l : w->findChildren<QLabel *>())
        zeile(l, "text", l->text());
    for (const QAbstractButton *b : w->findChildren<QAbstractButton *>()) {
        zeile(b, "text", b->text());
        zeile(b, "hinweis", b->toolTip());
    }
    for (const QGroupBox *g : w->findChildren<QGroupBox *>())
        zeile(g, "titel", g->title());
    for (const QLineEdit *e : w->findChildren<QLineEdit *>())
        zeile(e, "text", e->text());
    for (const QTabBar *t : w->findChildren<QTabBar *>())
        for (int i = 0; i < t->count(); ++i)
            zeile(t, "reiter", t->tabText(i));
    for (const QTabWidget *t : w->findChildren<QTabWidget *>())
        for (int i = 0; i < t->count(); ++i)
            zeile(t, "reiter", t->tabText(i));
    for (const QAbstractItemView *v : w->findChildren<QAbstractItemView *>()) {
        // A header shows its view's model, dumped with the view.
        const QAbstractItemModel *m = v->model();
        if (!m || qobject_cast<const QHeaderView *>(v))
            continue;
        for (int c = 0; c < m->columnCount(); ++c)
            zeile(v, "spalte", m->headerData(c, Qt::Horizontal).toString());
        for (int r = 0; r < m->rowCount(); ++r)
            for (int c = 0; c < m->columnCount(); ++c)
                zeile(v, "zelle", m->index(r, c).data().toString());
    }
    return z;
}

QStringList alleTexte()
{
    const QList<QPair<QString, QWidget *>> fenster{{"Form1", Form1}, {"Form2", Form2}, {"Form3", Form3},
                                                   {"Form4", Form4}, {"Form5", Form5}, {"Form6", Form6},
                                                   {"Form7", Form7}, {"Form8", Form8},
                                                   {"Form9", Form1 ? Form1->statistikfenster() : nullptr}};
    QStringList z;
    for (const auto &[n, w] : fenster) {
        if (w)
            z << texteVon(n, w);
    }
    return z;
}

// The game's languages: one per source in data/lang, so a new one is checked as soon as it is there.
QStringList spielsprachen()
{
    QStringList namen;
    const QDir quellen(qEnvironmentVariable("TJ_SOURCE_DIR") + QStringLiteral("/data/lang"));
    for (const QString &q : quellen.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name))
        namen << QFileInfo(q).completeBaseName();
    return namen;
}

const QString Griechisch = QStringLiteral("Ελληνικά");

// The game's own language files, generated beside the build, and the Greek test language put into
// the test's data folder.
void kopiereSprachen(const Datenordner &ordner)
{
    const QDir quelle(qEnvironmentVariable("TJ_DATA_DIR") + QStringLiteral("/Sprachen"));
    const QStringList sprachen = spielsprachen();
    QVERIFY(sprachen.contains(QStringLiteral("Deutsch")) && sprachen.contains(QStringLiteral("English")));
    for (const QString &sprache : sprachen) {
        const QString n = sprache + QStringLiteral(".lan");
        const QString ziel = ordner.datei(QStringLiteral("Sprachen/") + n);
        QFile::remove(ziel);
        QVERIFY2(QFile::copy(quelle.filePath(n), ziel), qPrintable(quelle.filePath(n)));
    }
    const QByteArray griechisch = griechischeSprache();
    QVERIFY(!griechisch.isEmpty());
    QVERIFY(daten::bytesSchreiben(ordner.datei(QStringLiteral("Sprachen/") + Griechisch + QStringLiteral(".lan")),
                                  griechisch));
}

// Each window's caption is its own language text.
void vergleicheTitel()
{
    const QList<QPair<QWidget *, int>> titel{{Form1, 0},   {Form2, 100}, {Form3, 105}, {Form4, 106},
                                             {Form5, 127}, {Form6, 132}, {Form7, 140}};
    for (const auto &[w, n] : titel)
        QCOMPARE(w->windowTitle(), Form1->text(n));
    if (Form1->statistikfenster())
        QCOMPARE(Form1->statistikfenster()->windowTitle(), Form1->text(statistik::text::Statistik));
}

void waehle(const QString &sprache)
{
    for (QAction *a : std::as_const(Form1->Sprachmenue)) {
        if (OhneKuerzel(a->text()) == sprache) {
            Form1->SpracheClick(a);
            QVERIFY(a->isChecked());
            vergleicheTitel();
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no language item ") + sprache));
}

// The value of a dump line, without the shortcut column and count a caption may carry.
QString kern(const QString &zeile)
{
    QString t = zeile.mid(zeile.indexOf(QLatin1Char('=')) + 1);
    t = t.section(QLatin1Char('\t'), 0, 0);
    static const QRegularExpression anzahl(QStringLiteral(" \\(\\s*\\d+\\)$"));
    return t.remove(anzahl).trimmed();
}

// What a player meets in an open menu: its entries and those of a column page in it.
QList<QAction *> eintraegeVon(QMenu *menue)
{
    QList<QAction *> liste;
    for (QAction *a : menue->actions()) {
        if (auto *w = qobject_cast<QWidgetAction *>(a)) {
            if (auto *seite = qobject_cast<Spaltenmenue *>(w->defaultWidget())) {
                for (int i : seite->eintraege())
                    liste << seite->action(i);
                continue;
            }
        }
        if (!a->isSeparator() && !a->property(Spaltenmenue::Ueberschrift).toBool())
            liste << a;
    }
    return liste;
}

// Each entry that can be chosen has a letter, and no two of one menu share it.
void pruefeBuchstaben(const QString &wo, const QList<QAction *> &eintraege, QStringList &fehler)
{
    QHash<QString, QString> belegt;
    for (const QAction *a : eintraege) {
        if (!a->isEnabled() && !a->menu())
            continue;
        const QChar c = kuerzel::buchstabe(a->text());
        if (c.isNull()) {
            fehler << wo + QStringLiteral(": no letter in \"") + a->text() + QLatin1Char('"');
            continue;
        }
        const QString k = QString(c).toCaseFolded();
        if (belegt.contains(k))
            fehler << wo + QStringLiteral(": \"%1\" and \"%2\" share %3").arg(belegt[k], a->text(), k);
        belegt.insert(k, a->text());
    }
}

// A language chosen as a player does: Alt and the letter of "Einstellungen", then the letters of
// "Sprache" and of the language.
void spracheImMenue(const QString &sprache)
{
    QAction *item = nullptr;
    for (QAction *a : std::as_const(Form1->Sprachmenue)) {
        if (OhneKuerzel(a->text()) == sprache)
            item = a;
    }
    QVERIFY2(item, qPrintable(sprache));
    QTest::keyClick(Form1, kuerzel::buchstabe(Form1->Einstellungen1->title()).toLatin1(), Qt::AltModifier);
    QTRY_VERIFY(Form1->Einstellungen1->isVisible());
    QTest::keyClick(Form1->Einstellungen1, kuerzel::buchstabe(Form1->Sprache1->title()).toLower().toLatin1());
    QTRY_VERIFY(Form1->Sprache1->isVisible());
    QTest::keyClick(Form1->Sprache1, kuerzel::buchstabe(item->text()).toLower().toLatin1());
    QTRY_VERIFY(!Form1->Einstellungen1->isVisible());
    QVERIFY(item->isChecked());
    vergleicheTitel();
}

// The action command clicked in the menu bar.
void klickeAktion()
{
    QMenuBar *leiste = Form1->menuBar();
    QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->actionGeometry(Form1->Aktionbutton1).center());
}

} // namespace

class LanguageSwitchTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { richteAnwendungEin(); }
    void cleanup()
    {
        zerstoereFenster();
        dialogtexte::zuruecksetzen();
    }
    void roundTripRestoresEveryWindow();
    void switchDuringAGameKeepsTheGame();
    void actionCommandKeepsItsStateInEveryGameKind_data();
    void actionCommandKeepsItsStateInEveryGameKind();
    void noCaptionIsClipped_data();
    void noCaptionIsClipped();
    void everyMenuHasItsOwnLetters_data() { noCaptionIsClipped_data(); }
    void everyMenuHasItsOwnLetters();
    void menusRunByAltAndLetters();
    void countsReadInTheirPlural_data();
    void countsReadInTheirPlural();
    void missingLinesShowTheErrorText();
    void standardDialogsSpeakTheLanguage();
    void menusNameTheKeysInTheLanguage_data();
    void menusNameTheKeysInTheLanguage();
    void greekNamesTheCountries();
};

void LanguageSwitchTest::roundTripRestoresEveryWindow()
{
    Datenordner ordner(true);
    kopiereSprachen(ordner);
    SkriptMeldungen meldungen;
    QVERIFY(erzeugeFenster());
    // The statistics window exists once opened; it has to follow too.
    Form1->Statistik1Click();
    QVERIFY(Form1->Sprachmenue.size() >= 3);
    const QStringList deutsch = alleTexte();
    QStringList deutscheTexte;
    for (int n = 0; n < Form1->sprachtexte.zeilen().size() - Form1->Sprachoffset; ++n)
        deutscheTexte << Form1->text(n);

    waehle(QStringLiteral("English"));
    const QStringList englisch = alleTexte();
    QSet<QString> englischeTexte;
    for (int n = 0; n < Form1->sprachtexte.zeilen().size() - Form1->Sprachoffset; ++n)
        englischeTexte << Form1->text(n);
    // No caption stays German where the English file words it differently.
    QSet<QString> nurDeutsch;
    for (const QString &t : std::as_const(deutscheTexte)) {
        if (!englischeTexte.contains(t) && t.size() > 1)
            nurDeutsch << OhneKuerzel(t).trimmed();
    }
    QStringList geblieben;
    for (const QString &z : englisch) {
        const QString k = kern(z);
        if (nurDeutsch.contains(k) || nurDeutsch.contains(OhneKuerzel(k)))
            geblieben << z;
    }
    QVERIFY2(geblieben.isEmpty(), qPrintable(geblieben.join(QLatin1Char('\n'))));
    QCOMPARE(Form1->NeuesSpiel1->text(), Form1->text(5) + QStringLiteral("\tF2"));
    QVERIFY(Form1->NeuesSpiel1->text() != deutscheTexte[5] + QStringLiteral("\tF2"));

    waehle(QStringLiteral("Français"));
    QVERIFY(alleTexte() != englisch);
    QVERIFY(meldungen.gezeigt.isEmpty());
    QCOMPARE(Form1->windowTitle(), Form1->text(0));

    // Every language and back: German again, to the letter.
    const QStringList sprachen = spielsprachen() + QStringList{Griechisch};
    for (const QString &sprache : sprachen) {
        waehle(sprache);
        QVERIFY(meldungen.gezeigt.isEmpty());
        waehle(QStringLiteral("Deutsch"));
        const QStringList zurueck = alleTexte();
        QStringList anders;
        for (int i = 0; i < qMax(zurueck.size(), deutsch.size()); ++i) {
            if (zurueck.value(i) != deutsch.value(i))
                anders << deutsch.value(i) + QStringLiteral("  ->  ") + zurueck.value(i);
        }
        QVERIFY2(anders.isEmpty(), qPrintable(sprache + QLatin1Char('\n') + anders.join(QLatin1Char('\n'))));
    }
    // Applying the same language again changes nothing either.
    waehle(QStringLiteral("Deutsch"));
    QCOMPARE(alleTexte(), deutsch);
}

void LanguageSwitchTest::switchDuringAGameKeepsTheGame()
{
    Datenordner ordner(true);
    kopiereSprachen(ordner);
    SkriptMeldungen meldungen;
    QVERIFY(erzeugeFenster());
    Form1->NeuesSpiel1Click();
    QVERIFY(Form1->Spiellaeuft);
    QCOMPARE(Form1->Aktionbutton1->text(), Form1->text(2));
    for (const char *sprache : {"English", "Français", "Deutsch"}) {
        waehle(QString::fromUtf8(sprache));
        QVERIFY(Form1->Spiellaeuft);
        QCOMPARE(Form1->Aktionbutton1->text(), Form1->text(2));
    }
    QVERIFY(meldungen.gezeigt.isEmpty());
}

void LanguageSwitchTest::actionCommandKeepsItsStateInEveryGameKind_data()
{
    QTest::addColumn<QString>("art");  // the level item
    QTest::addColumn<int>("zustand"); // the caption's text: 1 stopped, 2 running, 3 paused
    // The kinds the three-country folder can deal; the others share these rules and captions.
    for (const char *art : {"klein", "ZweiProLand", "Zeitspiel", "Memory1", "FehlerUeben1"}) {
        QTest::addRow("%s, stopped", art) << QString::fromLatin1(art) << 1;
        QTest::addRow("%s, running", art) << QString::fromLatin1(art) << 2;
        QTest::addRow("%s, paused", art) << QString::fromLatin1(art) << 3;
    }
}

// After the switch the action command still says what the game is doing, and its click does that.
void LanguageSwitchTest::actionCommandKeepsItsStateInEveryGameKind()
{
    QFETCH(QString, art);
    QFETCH(int, zustand);
    Datenordner ordner(true);
    kopiereSprachen(ordner);
    // Ten coins missed yesterday: the practice game can be chosen.
    QByteArray log = statistik::Kopfzeile + '\n';
    for (int i = 0; i < 10; ++i) {
        const QString muenze = QStringLiteral("Malta/%1c_%2.emf").arg(i < 4 ? 1 : i < 8 ? 2 : 5).arg(i % 4);
        log += statistik::zeile({seams::uhr().jetzt() - 1, 1, muenze, "MT", "SM", false, 1}) + '\n';
    }
    QVERIFY(daten::bytesSchreiben(ordner.datei(statistik::Dateiname), log));
    SkriptMeldungen meldungen;
    QVERIFY(erzeugeFenster());
    Form1->show();
    // The answer log is read once the window stands; the practice game opens when it has been.
    QTRY_VERIFY(Form1->strichliste());
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    for (QAction *a : Form1->levelItems())
        a->setEnabled(true);
    for (QAction *a : Form1->bonusItems())
        a->setEnabled(true);
    emit Form1->Anzahl1->aboutToShow();
    QAction *item = Form1->findChild<QAction *>(art);
    QVERIFY(item && item->isEnabled());
    item->trigger();
    QVERIFY(item->isChecked());
    const bool memory = art.startsWith(QLatin1String("Memory"));
    if (zustand != 1) {
        klickeAktion();
        QVERIFY(Form1->Spiellaeuft);
        if (memory)
            QTest::mouseClick(static_cast<QWidget *>(Form1->Memorybuttons[0]), Qt::LeftButton);
        if (zustand == 3)
            klickeAktion();
    }
    QCOMPARE(Form1->Aktionbutton1->text(), Form1->text(zustand));

    spracheImMenue(QStringLiteral("English"));
    QCOMPARE(Form1->Aktionbutton1->text(), Form1->text(zustand));
    QCOMPARE(Form1->Spiellaeuft, zustand != 1);
    klickeAktion();
    QCOMPARE(Form1->Aktionbutton1->text(), Form1->text(zustand == 2 ? 3 : 2));
    QVERIFY(Form1->Spiellaeuft);
    // The memory game went on: the card turned before the switch is still face up.
    if (memory && zustand != 1)
        QVERIFY(Form1->memoryregeln().offen(0));
    QVERIFY(meldungen.gezeigt.isEmpty());
}

void LanguageSwitchTest::noCaptionIsClipped_data()
{
    QTest::addColumn<QString>("sprache");
    for (const QString &sprache : spielsprachen())
        QTest::newRow(qPrintable(sprache)) << sprache;
}

// At the default window sizes, in every language, each caption fits its control; the memory column
// counts too, though it only shows during a memory game.
void LanguageSwitchTest::noCaptionIsClipped()
{
    QFETCH(QString, sprache);
    Datenordner ordner(true);
    kopiereSprachen(ordner);
    SkriptMeldungen meldungen;
    // The update window is judged as it stands after its check, which here finds no connection at
    // once: its buttons say why, and nothing leaves the machine.
    online::setzeVerbindungsstatus([] { return false; });
    const auto netz = qScopeGuard([] { online::setzeVerbindungsstatus(nullptr); });
    QVERIFY(erzeugeFenster());
    // The statistics window is first shown in another language: what it sized itself for then must not
    // clip what comes after the switch.
    waehle(sprache == QLatin1String("English") ? QStringLiteral("Deutsch") : QStringLiteral("English"));
    Form1->Statistik1Click();
    waehle(sprache);
    QStringList abgeschnitten;
    int gemessen = 0;
    const QList<QPair<QString, QWidget *>> fenster{{"Form1", Form1}, {"Form2", Form2}, {"Form4", Form4},
                                                   {"Form5", Form5}, {"Form6", Form6}, {"Form7", Form7},
                                                   {"Form9", Form1->statistikfenster()}};
    for (const auto &[n, f] : fenster) {
        const bool sichtbar = f->isVisible();
        // The collection window lays its country out when it is opened.
        if (f == Form6)
            Form6->oeffnen();
        else
            f->show();
        QCoreApplication::processEvents();
        if (f == Form7)
            QTRY_VERIFY(!Form7->Timer1->isActive() && !Form7->pruefung().uebertraegt());
        const auto pruefe = [&](const QWidget *w, const QString &text, int platz) {
            if (text.isEmpty() || !(w->isVisibleTo(f) || Form1->memorygruppe->isAncestorOf(w)))
                return;
            ++gemessen;
            const int breite = w->fontMetrics().horizontalAdvance(OhneKuerzel(text));
            if (breite > platz)
                abgeschnitten
                    << QStringLiteral("%1/%2 \"%3\": %4 > %5").arg(n, name(w), text).arg(breite).arg(platz);
        };
        for (const QLabel *l : f->findChildren<QLabel *>()) {
            if (!l->wordWrap() && l->textFormat() != Qt::RichText)
                for (const QString &zeile : l->text().split(QLatin1Char('\n')))
                    pruefe(l, zeile, l->contentsRect().width());
        }
        for (const QAbstractButton *b : f->findChildren<QAbstractButton *>()) {
            int platz = b->contentsRect().width();
            if (qobject_cast<const QCheckBox *>(b) || qobject_cast<const QRadioButton *>(b)) {
                const bool box = qobject_cast<const QCheckBox *>(b);
                platz -=
                    b->style()->pixelMetric(
                        box ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth, nullptr, b) +
                    b->style()->pixelMetric(box ? QStyle::PM_CheckBoxLabelSpacing
                                                : QStyle::PM_RadioButtonLabelSpacing,
                                            nullptr, b);
            }
            pruefe(b, b->text(), platz);
        }
        for (const QGroupBox *g : f->findChildren<QGroupBox *>())
            pruefe(g, g->title(), g->width() - 16);
        // Every entry of a drop-down can be the one shown, so each must fit the box's text field.
        for (const QComboBox *c : f->findChildren<QComboBox *>()) {
            QStyleOptionComboBox o;
            o.initFrom(c);
            o.editable = c->isEditable();
            const int platz =
                c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c).width();
            for (int i = 0; i < c->count(); ++i)
                pruefe(c, c->itemText(i), platz);
        }
        for (const QTabBar *t : f->findChildren<QTabBar *>()) {
            for (int i = 0; i < t->count(); ++i)
                pruefe(t, t->tabText(i), t->tabRect(i).width());
            // All tabs in view; only a screen too narrow for the window puts them behind scroll arrows.
            if (t->count() && t->isVisibleTo(f) && t->tabRect(t->count() - 1).right() >= t->width() &&
                !t->usesScrollButtons())
                abgeschnitten << n + QStringLiteral("/tabs: ") +
                                     QString::number(t->tabRect(t->count() - 1).right()) +
                                     QStringLiteral(" >= ") + QString::number(t->width());
        }
        // The highscore columns are as wide as their widest cell.
        for (const QHeaderView *h : f->findChildren<QHeaderView *>()) {
            if (h->orientation() != Qt::Horizontal || !h->model() || !h->parentWidget()->isVisibleTo(f))
                continue;
            for (int c = 0; c < h->count(); ++c)
                pruefe(h, h->model()->headerData(c, Qt::Horizontal).toString(), h->sectionSize(c));
        }
        // The update window's version table: every cell's text inside the cell's own margins and
        // inside the table.
        if (f == Form7) {
            const QTableWidget *t = Form7->StringGrid1;
            const int rand = t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1;
            for (int r = 0; r < t->rowCount(); ++r) {
                for (int c = 0; c < t->columnCount(); ++c) {
                    const QRect zelle = t->visualRect(t->model()->index(r, c)) & t->viewport()->rect();
                    pruefe(t, t->item(r, c)->text(), zelle.width() - 2 * rand);
                }
            }
        }
        if (!sichtbar)
            f->hide();
    }
    // The column pages of the level and coin-value menus lay out their items themselves: each
    // caption, after the check column, and its count column fit the item's place.
    for (QMenu *m : {Form1->Anzahl1, Form1->Muenze1}) {
        m->popup(Form1->geometry().topLeft());
        QTRY_VERIFY(m->isVisible());
        auto *seite = m->findChild<Spaltenmenue *>();
        QVERIFY(seite);
        for (int i : seite->eintraege()) {
            const QStyleOptionMenuItem o = seite->stiloption(i);
            const QString caption = OhneKuerzel(o.text.section(QLatin1Char('\t'), 0, 0));
            // Where the style starts a menu item's caption: after its check column.
            const int check = 7 + std::max(int(o.rect.height() * 0.79), std::max(o.maxIconWidth, 21));
            const int noetig = seite->fontMetrics().horizontalAdvance(caption) + o.reservedShortcutWidth + check;
            ++gemessen;
            if (noetig > o.rect.width())
                abgeschnitten << QStringLiteral("%1 \"%2\": %3 > %4").arg(m->objectName(), caption).arg(noetig).arg(o.rect.width());
        }
        m->close();
    }
    QVERIFY(gemessen > 20);
    QVERIFY2(abgeschnitten.isEmpty(), qPrintable(abgeschnitten.join(QLatin1Char('\n'))));
}

// Whatever the language, every menu of every window gives each of its commands a letter of its own.
void LanguageSwitchTest::everyMenuHasItsOwnLetters()
{
    QFETCH(QString, sprache);
    Datenordner ordner(true);
    kopiereSprachen(ordner);
    SkriptMeldungen meldungen;
    QVERIFY(erzeugeFenster());
    waehle(sprache);
    // The coin counts in the titles and items change with the selection; the letters follow.
    Form1->keine1->trigger();
    Form1->alle1->trigger();
    QStringList fehler;
    QList<QAction *> titel = Form1->menuBar()->actions();
    titel.removeOne(Form1->Aktionbutton1);
    pruefeBuchstaben(QStringLiteral("Form1 menu bar"), titel, fehler);
    pruefeBuchstaben(QStringLiteral("Form4 menu bar"), Form4->MainMenu1->actions(), fehler);
    pruefeBuchstaben(QStringLiteral("Form6 menu bar"), Form6->MainMenu1->actions(), fehler);
    for (QMenu *m : Form1->menuBar()->findChildren<QMenu *>() + Form1->findChildren<QMenu *>()) {
        if (m->actions().isEmpty())
            continue;
        m->popup(Form1->geometry().topLeft());
        QTRY_VERIFY(m->isVisible());
        pruefeBuchstaben(OhneKuerzel(m->title()), eintraegeVon(m), fehler);
        m->close();
    }
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(QLatin1Char('\n'))));
}

// Alt and a title's letter open its menu; the letter of an item runs it, in the column pages too.
void LanguageSwitchTest::menusRunByAltAndLetters()
{
    Datenordner ordner(true);
    kopiereSprachen(ordner);
    SkriptMeldungen meldungen;
    QVERIFY(erzeugeFenster());
    waehle(QStringLiteral("English"));
    Form1->show();
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    const auto oeffne = [](QMenu *m) {
        QTest::keyClick(Form1, kuerzel::buchstabe(m->title()).toLatin1(), Qt::AltModifier);
        QTRY_VERIFY(m->isVisible());
    };
    const auto waehleBuchstaben = [](QMenu *m, QAction *a) {
        QWidget *ziel = QApplication::focusWidget() && m->isAncestorOf(QApplication::focusWidget())
                            ? QApplication::focusWidget()
                            : static_cast<QWidget *>(m);
        QTest::keyClick(ziel, kuerzel::buchstabe(a->text()).toLower().toLatin1());
        QTRY_VERIFY(!m->isVisible());
    };
    oeffne(Form1->Anzahl1);
    QTRY_VERIFY(Form1->Anzahl1->findChild<Spaltenmenue *>()->hasFocus());
    waehleBuchstaben(Form1->Anzahl1, Form1->Memory1);
    QVERIFY(Form1->Memory1->isChecked());
    QVERIFY(Form1->memorygruppe->isVisible());

    oeffne(Form1->Einstellungen1);
    const bool ton = Form1->Sound1->isChecked();
    waehleBuchstaben(Form1->Einstellungen1, Form1->Sound1);
    QCOMPARE(Form1->Sound1->isChecked(), !ton);
    QVERIFY(meldungen.gezeigt.isEmpty());
}

void LanguageSwitchTest::countsReadInTheirPlural_data()
{
    QTest::addColumn<QString>("sprache");
    QTest::addColumn<QString>("menue");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("gelesen");
    QTest::newRow("English, 2 players") << "English" << "Anzahl1" << "ZweiSpieler1" << "2 players";
    QTest::newRow("French, 2 players") << "Fran\u00e7ais" << "Anzahl1" << "ZweiSpieler1" << "2 joueurs";
    QTest::newRow("German, 2 players") << "Deutsch" << "Anzahl1" << "ZweiSpieler1" << "2 Spieler";
    QTest::newRow("English, 5 cents") << "English" << "Muenze1" << "cent_5" << "5 cents";
    QTest::newRow("English, 2 euros") << "English" << "Muenze1" << "euro_2" << "2 euros";
}

// A count in a caption is read with its plural, in the open menu as a screen reader reads it.
void LanguageSwitchTest::countsReadInTheirPlural()
{
    QFETCH(QString, sprache);
    QFETCH(QString, menue);
    QFETCH(QString, item);
    QFETCH(QString, gelesen);
    Datenordner ordner(true);
    kopiereSprachen(ordner);
    SkriptMeldungen meldungen;
    QVERIFY(erzeugeFenster());
    waehle(sprache);
    Form1->show();
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    auto *m = Form1->findChild<QMenu *>(menue);
    QVERIFY(m);
    QTest::keyClick(Form1, kuerzel::buchstabe(m->title()).toLatin1(), Qt::AltModifier);
    QTRY_VERIFY(m->isVisible());
    QAccessibleInterface *zugang = QAccessible::queryAccessibleInterface(m);
    QVERIFY(zugang);
    QString name;
    for (int i = 0; i < zugang->childCount(); ++i) {
        if (QAccessibleInterface *c = zugang->child(i); c && c->object() && c->object()->objectName() == item)
            name = c->text(QAccessible::Name);
    }
    static const QRegularExpression anzahl(QStringLiteral(" \\(\\d+\\)$"));
    QCOMPARE(name.remove(anzahl), gelesen);
    m->close();
}

// A language file that ends early: every text it lacks reads "Error Texteinfuegen" where it is
// shown, the others are right, and the game goes on; the next language puts everything back.
void LanguageSwitchTest::missingLinesShowTheErrorText()
{
    Datenordner ordner(true);
    // Texts 0 to 97 only: the cover item and group (98), "2 Spieler" (99) and every secondary
    // window's title (100 on) are missing.
    schreibeSprache(ordner.datei(QStringLiteral("Sprachen")), QStringLiteral("Kurz.lan"),
                    sprachzeilen(QStringLiteral("Kurz")).mid(0, Standardsprachoffset + 98));
    SkriptMeldungen meldungen;
    QVERIFY(erzeugeFenster());
    Form1->show();
    // A game started and ended, so the status line says the same before and after.
    const auto spiele = [] {
        QTest::keyClick(Form1, Qt::Key_F2);
        QVERIFY(Form1->Spiellaeuft);
        QTest::keyClick(Form1, Qt::Key_Escape);
        QVERIFY(!Form1->Spiellaeuft);
    };
    spiele();
    const QStringList vorher = alleTexte();
    waehle(QStringLiteral("Kurz"));
    const QString fehlt = FehlerText;
    QCOMPARE(Form1->windowTitle(), QStringLiteral("Kurz 0"));
    QCOMPARE(OhneKuerzel(Form1->NeuesSpiel1->text()), QStringLiteral("Kurz 5\tF2"));
    QCOMPARE(OhneKuerzel(Form1->Memorydeckblatt1->text()), fehlt);
    QCOMPARE(Form1->deckblattgruppe->title(), fehlt);
    QCOMPARE(OhneKuerzel(Form1->ZweiSpieler1->text()), QStringLiteral("2 ") + fehlt);
    for (QWidget *w : std::initializer_list<QWidget *>{Form2, Form4, Form5, Form6, Form7})
        QCOMPARE(w->windowTitle(), fehlt);
    // The game goes on in the short language.
    spiele();
    QVERIFY(meldungen.gezeigt.isEmpty());
    waehle(QStringLiteral("Deutsch"));
    QCOMPARE(alleTexte(), vorher);
}

// The cover picture's file dialog, opened from the menu as the player opens it, speaks the game's
// language, and speaks English again after the switch back.
void LanguageSwitchTest::standardDialogsSpeakTheLanguage()
{
    Datenordner ordner(true);
    kopiereSprachen(ordner);
    SkriptMeldungen meldungen;
    QVERIFY(erzeugeFenster());
    Form1->show();
    const QList<QPair<QString, QStringList>> erwartet{
        {QStringLiteral("Français"), {QStringLiteral("Annuler"), QStringLiteral("Voir dans :")}},
        {QStringLiteral("Deutsch"), {QStringLiteral("Abbrechen"), QStringLiteral("Suchen in:")}},
        {QStringLiteral("English"), {QStringLiteral("Cancel"), QStringLiteral("Look in:")}}};
    for (const auto &[sprache, texte] : erwartet) {
        waehle(sprache);
        QStringList gesehen;
        QTimer blick;
        connect(&blick, &QTimer::timeout, &blick, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            const auto *knoepfe = dialog->findChild<QDialogButtonBox *>();
            const auto *suchen = dialog->findChild<QLabel *>(QStringLiteral("lookInLabel"));
            gesehen << (knoepfe && knoepfe->button(QDialogButtonBox::Cancel)
                            ? knoepfe->button(QDialogButtonBox::Cancel)->text()
                            : QString())
                    << (suchen ? suchen->text() : QString());
            dialog->reject();
        });
        blick.start(20);
        Form1->Memorydeckblatt1->trigger();
        blick.stop();
        QCOMPARE(gesehen, texte);
    }
    QVERIFY(meldungen.gezeigt.isEmpty());
}

void LanguageSwitchTest::menusNameTheKeysInTheLanguage_data()
{
    QTest::addColumn<QString>("sprache");
    QTest::addColumn<QStringList>("tasten"); // sound, animation, abort, quit, as the menus show them
    QTest::newRow("German") << "Deutsch" << QStringList{"Strg+S", "Strg+A", "Esc", "Alt+F4"};
    QTest::newRow("English") << "English" << QStringList{"Ctrl+S", "Ctrl+A", "Esc", "Alt+F4"};
    QTest::newRow("French") << "Français" << QStringList{"Ctrl+S", "Ctrl+A", "Échap", "Alt+F4"};
    QTest::newRow("Spanish") << "Español" << QStringList{"Control+S", "Control+A", "Escape", "Alt+F4"};
    // No catalogue of the toolkit's for Greek: the keys keep the names on the keyboard.
    QTest::newRow("Greek") << "Ελληνικά" << QStringList{"Ctrl+S", "Ctrl+A", "Esc", "Alt+F4"};
}

void LanguageSwitchTest::menusNameTheKeysInTheLanguage()
{
    QFETCH(QString, sprache);
    QFETCH(QStringList, tasten);
    Datenordner ordner(true);
    kopiereSprachen(ordner);
    SkriptMeldungen meldungen;
    QVERIFY(erzeugeFenster());
    Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    waehle(sprache);
    // The shortcut column as the open menu draws it: what follows the caption's tab.
    QStringList gesehen;
    for (const QAction *a : {Form1->Sound1, Form1->Animation1, Form1->Spielabbrechen1, Form1->Beenden1})
        gesehen << a->text().section(QLatin1Char('\t'), 1);
    QCOMPARE(gesehen, tasten);
    waehle(QStringLiteral("Deutsch"));
    QCOMPARE(Form1->Sound1->text().section(QLatin1Char('\t'), 1), QStringLiteral("Strg+S"));
    QVERIFY(meldungen.gezeigt.isEmpty());
}

// In Greek the answer buttons, as a screen reader and the hint say them, and the verdict after a miss
// name the countries in Greek: the system's names, and the language file's own where it has one. The
// language menu lists the languages in the speaker's order.
void LanguageSwitchTest::greekNamesTheCountries()
{
    Datenordner ordner(true);
    kopiereSprachen(ordner);
    SkriptMeldungen meldungen;
    QVERIFY(erzeugeFenster());
    Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    waehle(Griechisch);
    QCOMPARE(Form1->windowTitle(), QStringLiteral("Κυνήγι ταλίρων"));
    // Deutschland, Malta, San Marino; the test language names San Marino itself.
    const QStringList namen{QStringLiteral("Γερμανία"), QStringLiteral("Μάλτα"), QStringLiteral("Σαν Μαρίνο")};
    for (const QList<Bildknopf *> *knoepfe : {&Form1->Laenderbuttons, &Form1->Laenderbuttons2}) {
        for (int i = 0; i < namen.size(); ++i) {
            QAccessibleInterface *zugang = QAccessible::queryAccessibleInterface(knoepfe->at(i));
            QVERIFY(zugang);
            QCOMPARE(zugang->text(QAccessible::Name), namen[i]);
            QCOMPARE(knoepfe->at(i)->toolTip(), namen[i]);
        }
    }

    // A Greek speaker's collation puts the Greek alphabet first, the others' put it after the Latin.
    const auto menue = [] {
        QStringList namen;
        for (const QAction *a : Form1->Sprache1->actions())
            namen << OhneKuerzel(a->text());
        return namen;
    };
    const auto lateinVorn = [](const QStringList &namen, bool vorn) {
        const qsizetype griechisch = namen.indexOf(Griechisch);
        QVERIFY(griechisch >= 0);
        for (qsizetype i = 0; i < namen.size(); ++i) {
            if (i != griechisch && namen[i][0].script() == QChar::Script_Latin)
                QVERIFY2((i < griechisch) == vorn, qPrintable(namen.join(QLatin1Char(' '))));
        }
        QVERIFY(namen.indexOf(QStringLiteral("Deutsch")) < namen.indexOf(QStringLiteral("English")));
        QVERIFY(namen.indexOf(QStringLiteral("English")) < namen.indexOf(QStringLiteral("Français")));
    };
    lateinVorn(menue(), false);

    QTest::keyClick(Form1, Qt::Key_F2);
    QVERIFY(Form1->Spiellaeuft);
    const int land = int(Form1->spiel.Laendernamen.indexOf(Form1->spiel.Loesung));
    QVERIFY(land >= 0);
    QTest::mouseClick(Form1->Laenderbuttons[(land + 1) % Form1->Laenderanzahl], Qt::LeftButton);
    QCOMPARE(Form1->reihenlabels[1]->text(), QStringLiteral("Λάθος! Ήταν: ") + namen[land]);
    // The fonts the game uses hold Greek and Cyrillic themselves, nothing is drawn as boxes.
    for (const QWidget *w : std::initializer_list<const QWidget *>{Form1->reihenlabels[1], Form1->menuBar()}) {
        const QFontMetrics schrift(w->font());
        for (char32_t zeichen : {U'Λ', U'ή', U'Б', U'ъ'})
            QVERIFY2(schrift.inFontUcs4(zeichen), qPrintable(QFontInfo(w->font()).family()));
    }
    // Back in German the verdict names the country as its flag does.
    waehle(QStringLiteral("Deutsch"));
    QCOMPARE(Form1->reihenlabels[1]->text(), Form1->text(72) + QLatin1Char(' ') + Form1->spiel.Laendernamen[land]);
    lateinVorn(menue(), true);
    QVERIFY(meldungen.gezeigt.isEmpty());
}

QTEST_MAIN(LanguageSwitchTest)
#include "test_languageswitch.moc"
