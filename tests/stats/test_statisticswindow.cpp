// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The answer log as the player meets it: games write it, the statistics window shows, filters,
// exports and deletes it, and "Fehler üben" practises the coins it remembers as missed. A failed
// write of the answer log or the event log waits for the game's end.

#include "TestSupport.h"
#include "core/DataFiles.h"
#include "core/PictureControl.h"
#include "core/Seams.h"
#include "highscore/TForm4.h"
#include "localisation/Werkzeugsprache.h"
#include "shell/ColumnMenu.h"
#include "shell/Forms.h"
#include "shell/MenuAccelerators.h"
#include "shell/Startup.h"
#include "shell/TForm1.h"
#include "stats/Diagramm.h"
#include "stats/TForm9.h"
#include "stats/rules/AnswerLog.h"
#include "stats/rules/StatisticsTexts.h"
#include "windows/TForm3.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace testsupport;
using statistik::Antwort;

namespace {

constexpr double Heute = 46377.5; // 21 December 2026, noon

class FesteUhr : public seams::Uhr
{
public:
    double jetzt() const override { return zeit; }
    double zeit = Heute;
};

// The game kinds' places in the window's filter.
constexpr int FilterZeitspiel = 6;
constexpr int FilterLetzte7Tage = 1;

QString text(int n)
{
    return QStringLiteral("Text %1").arg(n);
}

// "8 answers · 38 % right" in the test language, with " · 1 skipped" when a coin went unanswered,
// then the days covered: " · 8 days (14.12.2026 – 21.12.2026)".
QString zusammenfassung(int antworten, int prozent, int uebersprungen, int tage, const char *von,
                        const char *bis = "21.12.2026")
{
    QString t = QStringLiteral("%1 %2 \u00b7 %3 % %4")
                    .arg(antworten)
                    .arg(text(statistik::text::Antworten))
                    .arg(prozent)
                    .arg(text(statistik::text::Richtig));
    if (uebersprungen > 0)
        t += QStringLiteral(" \u00b7 %1 %2").arg(uebersprungen).arg(text(statistik::text::Uebersprungen));
    return t + QStringLiteral(" \u00b7 %1 %2 (%3 \u2013 %4)")
                   .arg(tage)
                   .arg(text(tage == 1 ? statistik::text::Tag : statistik::text::Tage), QLatin1String(von),
                        QLatin1String(bis));
}

// The chart's accessible name, then its table's rows as "name: value".
QStringList diagrammtabelle(Diagramm *d)
{
    QAccessibleInterface *zugang = QAccessible::queryAccessibleInterface(d);
    QAccessibleTableInterface *tabelle = zugang ? zugang->tableInterface() : nullptr;
    if (!tabelle)
        return {};
    QStringList zeilen{zugang->text(QAccessible::Name)};
    for (int z = 0; z < tabelle->rowCount(); ++z)
        zeilen << tabelle->cellAt(z, 0)->text(QAccessible::Name) + QStringLiteral(": ") +
                      tabelle->cellAt(z, 1)->text(QAccessible::Name);
    return zeilen;
}

// The i-th of twelve distinct coins of one country (four each of 1, 2 and 5 cent).
QString muenze(const char *land, int i)
{
    static const char *const arten[] = {"1c", "2c", "5c"};
    return QStringLiteral("%1/%2_%3.emf").arg(QLatin1String(land), QLatin1String(arten[i / 4])).arg(i % 4);
}

} // namespace

class StatisticsWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void showsTheFiguresOfTheLog();
    void emptyLogShowsAHintInsteadOfCharts();
    void filterLeavingNothingSaysSo();
    void countryWithoutAnswersIsNotZeroPercent();
    void countriesAreNamedInTheLanguage();
    void answersDuringTheFirstReadingCountOnce();
    void gameKindFilterSaysWhatTheLevelMenuSays_data();
    void gameKindFilterSaysWhatTheLevelMenuSays();
    void deleteOnlyAfterConfirmation_data();
    void deleteOnlyAfterConfirmation();
    void exportWritesTheShownAnswers();
    void swappedCoinIsSkippedNotMissed();
    void failedAppendIsReportedOnceAndTheGameGoesOn_data();
    void failedAppendIsReportedOnceAndTheGameGoesOn();
    void practiceOpensWhenACoinIsDue_data();
    void practiceOpensWhenACoinIsDue();
    void practiceChosenFromTheLevelMenu_data();
    void practiceChosenFromTheLevelMenu();
    void practiceGameMakesNoHighscoreEntryAndNoUnlock();

private:
    void schreibeLog(const QList<Antwort> &antworten, const QByteArray &zusatz = {}) const;
    QString logdatei() const { return m_ordner->datei(statistik::Dateiname); }
    TForm9 *oeffne();
    void spieleZehnMuenzen(bool richtig);
    void antworte(bool richtig);
    // "Level" opened as a player opens it: by mouse on its menu-bar entry, or by Alt and its letter.
    Spaltenmenue *oeffneLevel(bool maus = false);
    // "Fehler üben" as a screen reader finds it in the open menu.
    QAccessibleInterface *uebungImMenue() const;
    // Drawn and read as open or locked, with the number due in its caption and, greyed, the reason.
    void pruefeUebung(bool offen, int faellig = -1, const QString &hinweis = {});
    // Opens "Level" and chooses "Fehler üben" by mouse, letter or the screen reader's press.
    void waehleUebung(const QString &weg);

    std::unique_ptr<Datenordner> m_ordner;
    std::unique_ptr<SkriptMeldungen> m_meldungen;
    FesteUhr *m_uhr = nullptr;
    int m_modal = 0;
};

void StatisticsWindowTest::init()
{
    auto uhr = std::make_unique<FesteUhr>();
    m_uhr = uhr.get();
    seams::setzeUhr(std::move(uhr));
    m_ordner = std::make_unique<Datenordner>(true);
    // The test language names every text, the window's too.
    QStringList zeilen = sprachzeilen();
    while (zeilen.size() <= dialogtexte::Anzahl + statistik::text::Uebersprungen)
        zeilen << text(int(zeilen.size()) - dialogtexte::Anzahl);
    schreibeSprache(m_ordner->datei(QStringLiteral("Sprachen")), QStringLiteral("Deutsch.lan"), zeilen);
    m_meldungen = std::make_unique<SkriptMeldungen>();
    m_modal = 0;
    Nebenfenster::modalHook = [this](Nebenfenster *f) {
        ++m_modal;
        f->reject();
        return f->result();
    };
    richteAnwendungEin();
}

void StatisticsWindowTest::cleanup()
{
    zerstoereFenster();
    Nebenfenster::modalHook = nullptr;
    TForm9::speicherdialog = nullptr;
    m_meldungen.reset();
    m_ordner.reset();
    seams::setzeUhr(nullptr);
}

void StatisticsWindowTest::schreibeLog(const QList<Antwort> &antworten, const QByteArray &zusatz) const
{
    QByteArray inhalt = statistik::Kopfzeile + '\n';
    for (const Antwort &a : antworten)
        inhalt += statistik::zeile(a) + '\n';
    QVERIFY(daten::bytesSchreiben(logdatei(), inhalt + zusatz));
}

TForm9 *StatisticsWindowTest::oeffne()
{
    QTest::keyClick(Form1, Qt::Key_F12);
    TForm9 *f = Form1->statistikfenster();
    // The log is read beside the open window; the busy mark goes when its figures are there.
    if (!f || !f->isVisible() ||
        !QTest::qWaitFor([&] { return Form1->strichliste() && !f->Rechnet->isVisible(); }))
        return nullptr;
    return f;
}

void StatisticsWindowTest::antworte(bool richtig)
{
    const int land = int(Form1->spiel.Laendernamen.indexOf(Form1->spiel.Loesung));
    QVERIFY(land >= 0);
    Form1->Laenderbuttons[richtig ? land : (land + 1) % Form1->Laenderanzahl]->click();
}

void StatisticsWindowTest::spieleZehnMuenzen(bool richtig)
{
    for (int i = 0; i < 10 && Form1->Spiellaeuft; ++i)
        antworte(richtig);
}

Spaltenmenue *StatisticsWindowTest::oeffneLevel(bool maus)
{
    Form1->show();
    Form1->activateWindow();
    if (!QTest::qWaitForWindowActive(Form1))
        return nullptr;
    QMenuBar *bar = Form1->menuBar();
    if (maus)
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(Form1->Anzahl1->menuAction()).center());
    else
        QTest::keyClick(Form1, kuerzel::buchstabe(Form1->Anzahl1->title()).toLatin1(), Qt::AltModifier);
    auto *seite = Form1->Anzahl1->findChild<Spaltenmenue *>();
    // The answer log is read once the window stands; the menu follows when it is.
    return QTest::qWaitFor(
               [&] { return Form1->Anzahl1->isVisible() && seite->hasFocus() && Form1->strichliste(); })
               ? seite
               : nullptr;
}

QAccessibleInterface *StatisticsWindowTest::uebungImMenue() const
{
    QAccessibleInterface *menue = QAccessible::queryAccessibleInterface(Form1->Anzahl1);
    for (int i = 0; menue && i < menue->childCount(); ++i) {
        QAccessibleInterface *c = menue->child(i);
        if (c && c->text(QAccessible::Name).startsWith(text(statistik::text::FehlerUeben)))
            return c;
    }
    return nullptr;
}

void StatisticsWindowTest::pruefeUebung(bool offen, int faellig, const QString &hinweis)
{
    Spaltenmenue *level = oeffneLevel();
    QVERIFY(level);
    QAccessibleInterface *item = uebungImMenue();
    QVERIFY2(item, "the level menu does not list the practice game");
    QCOMPARE(item->state().disabled, !offen);
    const QString titel =
        text(statistik::text::FehlerUeben) + (faellig > 0 ? QStringLiteral(" (%1)").arg(faellig) : QString());
    if (faellig >= 0)
        QCOMPARE(item->text(QAccessible::Name), titel);
    // Greyed, it says why: as its tooltip, and to a screen reader as its description.
    if (!hinweis.isEmpty()) {
        QCOMPARE(item->text(QAccessible::Description), hinweis);
        QCOMPARE(Form1->FehlerUeben1->toolTip(), hinweis);
    }
    QCOMPARE(item->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()), offen);
    const QRect platz(level->mapFromGlobal(item->rect().topLeft()), item->rect().size());
    int gezeichnet = -1;
    for (int i : level->eintraege()) {
        if (level->platz(i) == platz)
            gezeichnet = i;
    }
    QVERIFY(gezeichnet >= 0);
    const QStyleOptionMenuItem o = level->stiloption(gezeichnet);
    QVERIFY(OhneKuerzel(o.text).startsWith(text(statistik::text::FehlerUeben)));
    if (faellig >= 0)
        QCOMPARE(OhneKuerzel(o.text), titel);
    QCOMPARE(bool(o.state & QStyle::State_Enabled), offen);
    // Its letter is its own in the menu.
    const QChar buchstabe = kuerzel::buchstabe(level->action(gezeichnet)->text());
    QVERIFY(!buchstabe.isNull());
    for (int i : level->eintraege()) {
        if (i != gezeichnet)
            QVERIFY(QString(kuerzel::buchstabe(level->action(i)->text())).toCaseFolded() !=
                    QString(buchstabe).toCaseFolded());
    }
    Form1->Anzahl1->close();
    QTRY_VERIFY(!Form1->Anzahl1->isVisible());
}

void StatisticsWindowTest::waehleUebung(const QString &weg)
{
    Spaltenmenue *level = oeffneLevel(weg == QLatin1String("mouse"));
    QVERIFY(level);
    QAccessibleInterface *item = uebungImMenue();
    QVERIFY2(item, "the level menu does not list the practice game");
    if (weg == QLatin1String("mouse")) {
        const QPoint mitte = level->mapFromGlobal(item->rect().center());
        QTest::mouseMove(level, mitte);
        QTest::mouseClick(level, Qt::LeftButton, {}, mitte);
    } else if (weg == QLatin1String("letter")) {
        QTest::keyClick(QApplication::focusWidget(), kuerzel::buchstabe(Form1->FehlerUeben1->text()).toLower().toLatin1());
    } else {
        item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
}

void StatisticsWindowTest::showsTheFiguresOfTheLog()
{
    const double vorigeWoche = Heute - 7.2; // the Monday before, early
    schreibeLog({{vorigeWoche, 1, "Deutschland/20c_0.emf", "DE", "MT", false, 900},
                 {vorigeWoche, 1, "Deutschland/20c_0.emf", "DE", "MT", false, 900},
                 {Heute - 0.1, 1, "Deutschland/20c_0.emf", "DE", "MT", false, 900},
                 {Heute - 0.1, 1, "Deutschland/20c_0.emf", "DE", "DE", true, 900},
                 {Heute - 0.1, 5, "Malta/20c_1.emf", "MT", "MT", true, 900},
                 {Heute - 0.1, 5, "Malta/20c_1.emf", "MT", "MT", true, 900},
                 {Heute - 0.1, 1, "Malta/20c_1.emf", "MT", "SM", false, 900},
                 // A free shot: a miss, but no confusion.
                 {Heute - 0.1, 5, "San Marino/1c_0.emf", "SM", "SM", false, 900}},
                "2026-12-21 kaputt\n");
    QVERIFY(erzeugeFenster());
    TForm9 *f = oeffne();
    QVERIFY(f);
    QCOMPARE(f->Seiten->currentIndex(), 1);
    QCOMPARE(f->Zusammenfassung->text(), zusammenfassung(8, 38, 0, 8, "14.12.2026"));
    // The damaged line is skipped and named once in the game's log.
    QCOMPARE(Form1->LogMemo().filter(QStringLiteral("Statistik.csv: 1 ")).size(), 1);

    // The charts as a screen reader reads them: countries top to bottom as the country buttons
    // stand, then the weeks in order.
    QCOMPARE(diagrammtabelle(f->Laenderdiagramm).mid(0, 4),
             (QStringList{"Text 198", "Deutschland: 25 %", "Malta: 67 %", "San Marino: 0 %"}));
    QCOMPARE(diagrammtabelle(f->Wochendiagramm), (QStringList{"Text 199", "14.12.26: 0 %", "21.12.26: 50 %"}));

    QCOMPARE(f->Verwechslungsliste->count(), 2);
    QCOMPARE(f->Verwechslungsliste->item(0)->text(), QStringLiteral("Deutschland \u2192 Malta: 3 \u00d7"));
    QCOMPARE(f->Verwechslungsliste->item(1)->text(), QStringLiteral("Malta \u2192 San Marino: 1 \u00d7"));

    QCOMPARE(f->Muenzliste->count(), 3);
    QCOMPARE(f->Muenzliste->item(0)->data(Qt::UserRole).toString(), QStringLiteral("Deutschland/20c_0.emf"));
    QVERIFY(f->Muenzliste->item(0)->text().endsWith(QStringLiteral("3 \u00d7 ") +
                                                    text(statistik::text::Verfehlt)));
    for (int i = 0; i < f->Muenzliste->count(); ++i)
        QVERIFY(!f->Muenzliste->item(i)->icon().isNull());

    // The filters: only the coin time game, then only the last seven days.
    // A filter's figures come from the log, read beside the window, which says so meanwhile.
    f->Spielartfilter->setCurrentIndex(FilterZeitspiel);
    // (The mark may be gone already when the log is short.)
    QCOMPARE(f->Rechnet->accessibleName(), text(statistik::text::Rechnet));
    QTRY_VERIFY(!f->Rechnet->isVisible());
    QCOMPARE(f->Spielartfilter->currentText(), Form1->Zeitspiel->text());
    QCOMPARE(f->Zusammenfassung->text(), zusammenfassung(3, 67, 0, 1, "21.12.2026"));
    QCOMPARE(f->Verwechslungsliste->count(), 0);
    f->Spielartfilter->setCurrentIndex(0);
    f->Zeitraumfilter->setCurrentIndex(FilterLetzte7Tage);
    QTRY_VERIFY(!f->Rechnet->isVisible());
    QCOMPARE(f->Zusammenfassung->text(), zusammenfassung(6, 50, 0, 1, "21.12.2026"));

    QTest::keyClick(f, Qt::Key_Escape);
    QVERIFY(!f->isVisible());
}

void StatisticsWindowTest::gameKindFilterSaysWhatTheLevelMenuSays_data()
{
    QTest::addColumn<int>("eintrag");
    QTest::addColumn<QString>("item");
    const char *items[] = {"klein",     "mittel",     "ZweiProLand",     "gross",       "sehrgross",
                           "Zeitspiel", "Zeitspiel1", "Voreuromuenzen1", "FehlerUeben1"};
    for (int i = 0; i < int(std::size(items)); ++i)
        QTest::newRow(items[i]) << i + 1 << QString::fromLatin1(items[i]);
}

// The filter names each game kind as the "Level" menu does, the two-per-country count included.
void StatisticsWindowTest::gameKindFilterSaysWhatTheLevelMenuSays()
{
    QFETCH(int, eintrag);
    QFETCH(QString, item);
    QVERIFY(erzeugeFenster());
    TForm9 *f = oeffne();
    QVERIFY(f);
    const auto *level = Form1->findChild<QAction *>(item);
    QVERIFY(level);
    QCOMPARE(f->Spielartfilter->itemText(eintrag), OhneKuerzel(level->text()));
    QCOMPARE(f->Spielartfilter->itemText(0), text(statistik::text::AlleSpielarten));
}

void StatisticsWindowTest::emptyLogShowsAHintInsteadOfCharts()
{
    QVERIFY(erzeugeFenster());
    TForm9 *f = oeffne();
    QVERIFY(f);
    QCOMPARE(f->Seiten->currentIndex(), 0);
    QCOMPARE(f->Leerhinweis->text(), text(statistik::text::Leer));
    QVERIFY(!f->Exportieren1->isEnabled());
    QVERIFY(!f->Loeschen1->isEnabled());
    QVERIFY(m_meldungen->gezeigt.isEmpty());
}

void StatisticsWindowTest::filterLeavingNothingSaysSo()
{
    schreibeLog({{Heute - 30, 1, "Malta/1c_0.emf", "MT", "MT", true, 1}});
    QVERIFY(erzeugeFenster());
    TForm9 *f = oeffne();
    QVERIFY(f);
    QCOMPARE(f->Seiten->currentIndex(), 1);
    f->Zeitraumfilter->setCurrentIndex(FilterLetzte7Tage);
    QTRY_COMPARE(f->Seiten->currentIndex(), 0);
    QCOMPARE(f->Leerhinweis->text(), text(statistik::text::AuswahlLeer));
    QVERIFY(!f->Exportieren1->isEnabled());
    QVERIFY(f->Loeschen1->isEnabled());
    QVERIFY(m_meldungen->gezeigt.isEmpty());
}

// A country nobody was asked about says so, in the picture and to a screen reader; a country always
// missed shows 0 % with a sliver of bar.
void StatisticsWindowTest::countryWithoutAnswersIsNotZeroPercent()
{
    schreibeLog({{Heute - 1, 1, "Deutschland/1c_0.emf", "DE", "MT", false, 1},
                 {Heute - 1, 1, "Malta/1c_0.emf", "MT", "MT", true, 1}});
    QVERIFY(erzeugeFenster());
    TForm9 *f = oeffne();
    QVERIFY(f);
    const QStringList tabelle = diagrammtabelle(f->Laenderdiagramm);
    QCOMPARE(tabelle.size(), 1 + Form1->spiel.Laenderkuerzel.size());
    const QString keine = text(statistik::text::KeineAntworten);
    for (qsizetype i = 0; i < Form1->spiel.Laenderkuerzel.size(); ++i) {
        const QString &kuerzel = Form1->spiel.Laenderkuerzel[i];
        const QString name = Form1->spiel.Laendernamen[i];
        const QString wert = kuerzel == "DE"   ? QStringLiteral("0 %")
                             : kuerzel == "MT" ? QStringLiteral("100 %")
                                               : keine;
        QCOMPARE(tabelle[i + 1], name + QStringLiteral(": ") + wert);
    }
    // On screen: a row without answers carries its words where the bar would be; a 0 % row is empty.
    f->resize(1180, 780);
    QApplication::processEvents();
    const QImage bild = f->Laenderdiagramm->grab().toImage();
    const auto beschriftet = [&](int zeile) {
        const QRect r = f->Laenderdiagramm->zeilenfeld(zeile);
        // Right of the value axis, the chart's one line in its axis grey.
        int achse = r.left();
        while (achse < r.right() && bild.pixelColor(achse, r.center().y()) != QColor(0xd6, 0xd6, 0xd6))
            ++achse;
        int punkte = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = achse + 1; x <= r.right(); ++x) {
                const QColor c = bild.pixelColor(x, y);
                punkte += c.red() < 0xc0 && c != QColor(0x20, 0x9f, 0xdf);
            }
        return punkte;
    };
    const int de = int(Form1->spiel.Laenderkuerzel.indexOf("DE")),
              sm = int(Form1->spiel.Laenderkuerzel.indexOf("SM"));
    QVERIFY(de >= 0 && sm >= 0);
    QCOMPARE(beschriftet(de), 0);
    QVERIFY(beschriftet(sm) > 0);
}

// Answers given while the log is first read are counted once: neither lost nor twice.
void StatisticsWindowTest::countriesAreNamedInTheLanguage()
{
    // An English language file: its code names the countries, in every list of the window.
    QStringList zeilen = sprachzeilen();
    while (zeilen.size() <= dialogtexte::Anzahl + werkzeugsprache::WerkzeugspracheText)
        zeilen << text(int(zeilen.size()) - dialogtexte::Anzahl);
    zeilen[dialogtexte::Anzahl + werkzeugsprache::WerkzeugspracheText] = QStringLiteral("en");
    schreibeSprache(m_ordner->datei(QStringLiteral("Sprachen")), QStringLiteral("Deutsch.lan"), zeilen);
    schreibeLog({{Heute - 0.1, 1, "Deutschland/20c_0.emf", "DE", "MT", false, 900},
                 {Heute - 0.1, 1, "Deutschland/20c_0.emf", "DE", "MT", false, 900}});
    QVERIFY(erzeugeFenster());
    TForm9 *f = oeffne();
    QVERIFY(f);
    QCOMPARE(diagrammtabelle(f->Laenderdiagramm).value(1), QStringLiteral("Germany: 0 %"));
    QCOMPARE(f->Verwechslungsliste->item(0)->text(), QStringLiteral("Germany \u2192 Malta: 2 \u00d7"));
    QVERIFY2(f->Muenzliste->item(0)->text().startsWith(QStringLiteral("Germany\n")),
             qPrintable(f->Muenzliste->item(0)->text()));
    // What the list points at stays the coin's file.
    QCOMPARE(f->Muenzliste->item(0)->data(Qt::UserRole).toString(), QStringLiteral("Deutschland/20c_0.emf"));
}

void StatisticsWindowTest::answersDuringTheFirstReadingCountOnce()
{
    QList<Antwort> log;
    for (int i = 0; i < 12; ++i)
        log.append({Heute - 2, 1, muenze("Malta", i), "MT", i % 2 ? "SM" : "MT", i % 2 == 0, 1});
    schreibeLog(log);
    QVERIFY(erzeugeFenster());
    if (Form1->strichliste())
        QSKIP("the window was painted and its log read before the game began");
    Form1->NeuesSpiel1->trigger();
    QVERIFY(Form1->Spiellaeuft);
    // The reading starts; the game's answers come before its result can arrive.
    Form1->leseStrichlisteImHintergrund();
    spieleZehnMuenzen(false);
    QVERIFY(!Form1->Spiellaeuft);
    QTRY_VERIFY(Form1->strichliste());
    const statistik::Log datei = statistik::lesen(*daten::bytesLesen(logdatei()));
    QCOMPARE(datei.antworten.size(), log.size() + 10);
    const statistik::Strichliste neu = statistik::strichliste(datei.antworten);
    QCOMPARE(Form1->strichliste()->bilanz(), neu.bilanz());
    QCOMPARE(Form1->strichliste()->bilanz().beantwortet, int(log.size()) + 10);
    for (const statistik::Muenzstrich &m : neu.muenzen()) {
        const statistik::Muenzstrich *gezaehlt = Form1->strichliste()->muenze(m.muenze);
        QVERIFY(gezaehlt);
        QCOMPARE(gezaehlt->beantwortet, m.beantwortet);
        QCOMPARE(gezaehlt->wiederholung, m.wiederholung);
    }
}

void StatisticsWindowTest::deleteOnlyAfterConfirmation_data()
{
    QTest::addColumn<int>("antwort");
    QTest::addColumn<bool>("geloescht");
    QTest::newRow("confirmed") << ergebnis::Ja << true;
    QTest::newRow("cancelled") << ergebnis::Nein << false;
}

void StatisticsWindowTest::deleteOnlyAfterConfirmation()
{
    QFETCH(int, antwort);
    QFETCH(bool, geloescht);
    QList<Antwort> log;
    for (int i = 0; i < 10; ++i)
        log.append({Heute - 1, 1, QStringLiteral("Malta/1c_%1.emf").arg(i), "MT", "SM", false, 1});
    schreibeLog(log);
    const QByteArray vorher = *daten::bytesLesen(logdatei());
    QVERIFY(erzeugeFenster());
    pruefeUebung(true);
    TForm9 *f = oeffne();
    QVERIFY(f);

    m_meldungen->gezeigt.clear();
    m_meldungen->antworten = {antwort};
    f->Loeschen1->click();
    QCOMPARE(m_meldungen->gezeigt.size(), 1);
    QCOMPARE(m_meldungen->gezeigt[0].text, text(statistik::text::LoeschenFrage));
    QCOMPARE(QFileInfo::exists(logdatei()), !geloescht);
    if (!geloescht)
        QCOMPARE(*daten::bytesLesen(logdatei()), vorher);
    QCOMPARE(f->Seiten->currentIndex(), geloescht ? 0 : 1);
    QTest::keyClick(f, Qt::Key_Escape);
    QTRY_VERIFY(!f->isVisible());
    pruefeUebung(!geloescht);
}

void StatisticsWindowTest::exportWritesTheShownAnswers()
{
    const QList<Antwort> log{{Heute - 1, 5, "Malta/1c_0.emf", "MT", "MT", true, 700},
                             {Heute - 1, 1, "Malta/1c_1.emf", "MT", "DE", false, 800},
                             {Heute - 1, 5, "Deutschland/1c_1.emf", "DE", "", false, 900}};
    schreibeLog(log);
    QVERIFY(erzeugeFenster());
    TForm9 *f = oeffne();
    QVERIFY(f);
    QTemporaryDir ziel;
    QString gefragt;
    QString antwort;
    TForm9::speicherdialog = [&](QWidget *, const QString &titel, const QString &) {
        gefragt = titel;
        return antwort;
    };
    // Cancelled: nothing is written.
    f->Exportieren1->click();
    QCOMPARE(gefragt, text(statistik::text::Exportieren));
    QCOMPARE(QDir(ziel.path()).entryList(QDir::Files).size(), 0);

    antwort = ziel.filePath(QStringLiteral("export.csv"));
    f->Spielartfilter->setCurrentIndex(FilterZeitspiel);
    // Offered again once the filter's figures are there.
    QTRY_VERIFY(f->Exportieren1->isEnabled());
    f->Exportieren1->click();
    const auto inhalt = daten::bytesLesen(antwort);
    QVERIFY(inhalt);
    QCOMPARE(*inhalt,
             statistik::Kopfzeile + '\n' + statistik::zeile(log[0]) + '\n' + statistik::zeile(log[2]) + '\n');
    QVERIFY(m_meldungen->gezeigt.isEmpty());
}

void StatisticsWindowTest::swappedCoinIsSkippedNotMissed()
{
    QVERIFY(erzeugeFenster());
    QTest::keyClick(Form1, Qt::Key_F2);
    QVERIFY(Form1->Spiellaeuft);
    QCOMPARE(Form1->spiel.Spielmuenzen.size(), 10);
    antworte(true);
    // The first change joker by its key: the coin on display goes, another takes its place.
    QVERIFY(Form1->Joker.Wechsel[0]->isEnabled());
    QTest::keyClick(Form1, '1');
    QVERIFY(!Form1->Joker.Wechsel[0]->isEnabled());
    antworte(false);
    while (Form1->Spiellaeuft)
        antworte(true);

    const statistik::Log log = statistik::lesen(*daten::bytesLesen(logdatei()));
    QCOMPARE(log.antworten.size(), 11);
    QString getauscht, verfehlt;
    for (const Antwort &a : log.antworten) {
        if (a.antwort.isEmpty())
            getauscht = a.muenze;
        else if (!a.richtig)
            verfehlt = a.muenze;
    }
    QVERIFY(!getauscht.isEmpty() && !verfehlt.isEmpty());

    // Nine of ten answers right, the swapped coin counted apart and nowhere a miss.
    TForm9 *f = oeffne();
    QVERIFY(f);
    QCOMPARE(f->Zusammenfassung->text(), zusammenfassung(10, 90, 1, 1, "21.12.2026"));
    QCOMPARE(f->Muenzliste->count(), 1);
    QCOMPARE(f->Muenzliste->item(0)->data(Qt::UserRole).toString(), verfehlt);
    QCOMPARE(f->Verwechslungsliste->count(), 1);
    // Only the missed coin is up for review, from tomorrow.
    const QList<statistik::Faellig> morgen = Form1->strichliste()->faellig(qint64(Heute) + 1, {});
    QCOMPARE(morgen.size(), 1);
    QCOMPARE(morgen[0].muenze, verfehlt);
}

void StatisticsWindowTest::failedAppendIsReportedOnceAndTheGameGoesOn_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QString>("fall");
    QTest::newRow("answer log: folder in its place") << statistik::Dateiname << "ordner";
    QTest::newRow("answer log: chain of links out of the data folder") << statistik::Dateiname << "kette";
    QTest::newRow("answer log: full disk") << statistik::Dateiname << "voll";
    QTest::newRow("event log: folder in its place") << "Memo.log"
                                                     << "ordner";
}

void StatisticsWindowTest::failedAppendIsReportedOnceAndTheGameGoesOn()
{
    QFETCH(QString, datei);
    QFETCH(QString, fall);
    const QString pfad = m_ordner->datei(datei);
    QTemporaryDir draussen;
    const QString fremd = draussen.filePath(QStringLiteral("neu.csv"));
    // A data folder part on a small file system of its own, filled to the last byte, the log's last
    // block nearly full: an append fails part way.
    std::unique_ptr<KleinesDateisystem> platte;
    QByteArray vorher;
    if (fall == QLatin1String("voll")) {
        platte = std::make_unique<KleinesDateisystem>("size=64k", m_ordner->datei(QStringLiteral("Platte")));
        if (!platte->gemountet())
            QSKIP("no permission to mount a small file system here");
        vorher = statistik::Kopfzeile + '\n';
        while (vorher.size() < 4096 - 60)
            vorher += statistik::zeile({Heute - 1, 1, "Malta/1c_0.emf", "MT", "MT", true, 900}) + '\n';
        vorher += QByteArray(4096 - 10 - vorher.size(), 'x') + '\n';
        QVERIFY(daten::bytesSchreiben(platte->pfad() + QStringLiteral("/Statistik.csv"), vorher));
        QVERIFY(QFile::link(QStringLiteral("Platte/Statistik.csv"), pfad));
        platte->fuellen();
    } else if (fall == QLatin1String("kette")) {
        QVERIFY(QFile::link(QStringLiteral("x"), pfad));
        QVERIFY(QFile::link(fremd, m_ordner->datei(QStringLiteral("x"))));
    } else if (datei == statistik::Dateiname) {
        QVERIFY(QDir(m_ordner->pfad()).mkdir(datei));
    }
    Dateifehler fehler;
    QVERIFY(erzeugeFenster());
    m_meldungen->gezeigt.clear();
    Form1->NeuesSpiel1->trigger();
    QVERIFY(Form1->Spiellaeuft);
    // The event log fails from here on; the splash window closed by the player during the game writes
    // its line.
    if (datei != statistik::Dateiname) {
        QVERIFY(QFile::remove(pfad));
        QVERIFY(QDir(m_ordner->pfad()).mkdir(datei));
        QTest::keyClick(Form3, Qt::Key_Escape);
    }
    // Nothing interrupts the running game; the report waits for its end.
    Form1->Laenderbuttons[int(Form1->spiel.Laendernamen.indexOf(Form1->spiel.Loesung))]->click();
    QVERIFY(Form1->Spiellaeuft);
    QVERIFY(fehler.dateien.isEmpty());
    QVERIFY(m_meldungen->gezeigt.isEmpty());
    spieleZehnMuenzen(true);
    QVERIFY(!Form1->Spiellaeuft);
    QCOMPARE(Form1->spiel.Trefferkette.size(), 10);
    // The game's result and its highscore came as always, the report once.
    QVERIFY(m_meldungen->gezeigt.value(0).text.startsWith(QStringLiteral("Text 68 10 Text 69 10")));
    QVERIFY(m_modal > 0);
    QCOMPARE(fehler.dateien, QStringList{QDir::toNativeSeparators(pfad)});
    Form1->NeuesSpiel1->trigger();
    spieleZehnMuenzen(false);
    QVERIFY(!Form1->Spiellaeuft);
    QCOMPARE(fehler.dateien.size(), 1);
    if (fall == QLatin1String("ordner"))
        QVERIFY(QFileInfo(pfad).isDir());
    // Nothing was written outside the data folder, and every link is still one.
    QVERIFY(!QFileInfo::exists(fremd));
    if (fall != QLatin1String("ordner"))
        QVERIFY(QFileInfo(pfad).isSymLink());
    // The file is as it was: no line cut off at the full disk.
    if (fall == QLatin1String("voll"))
        QCOMPARE(*daten::bytesLesen(pfad), vorher);
}

void StatisticsWindowTest::practiceOpensWhenACoinIsDue_data()
{
    QTest::addColumn<int>("verfehlt");      // coins missed two days ago: due today
    QTest::addColumn<int>("heuteVerfehlt"); // coins missed today: due tomorrow
    QTest::addColumn<int>("uebersprungen"); // coins only ever swapped away or timed out
    QTest::addColumn<bool>("ausDemKatalog"); // the due coins are no longer in the catalog
    QTest::addColumn<int>("hinweis");        // greyed: the reason; 0 when open
    QTest::newRow("nothing missed") << 0 << 0 << 1 << false << int(statistik::text::NochNichtsVerfehlt);
    QTest::newRow("one due") << 1 << 0 << 0 << false << 0;
    QTest::newRow("twelve due") << 12 << 3 << 0 << false << 0;
    QTest::newRow("missed today: due tomorrow")
        << 0 << 2 << 0 << false << int(statistik::text::NichtsFaelligBis);
    QTest::newRow("due coins gone from the catalog")
        << 3 << 0 << 0 << true << int(statistik::text::UebungLeer);
}

void StatisticsWindowTest::practiceOpensWhenACoinIsDue()
{
    QFETCH(int, verfehlt);
    QFETCH(int, heuteVerfehlt);
    QFETCH(int, uebersprungen);
    QFETCH(bool, ausDemKatalog);
    QFETCH(int, hinweis);
    QList<Antwort> log;
    for (int i = 0; i < verfehlt; ++i) {
        // Known again the same day: not yet proof, the coin stays due.
        const QString m = ausDemKatalog ? QStringLiteral("Atlantis/%1.emf").arg(i) : muenze("Deutschland", i);
        log.append({Heute - 2, 1, m, "DE", "MT", false, 1});
        log.append({Heute - 2, 1, m, "DE", "DE", true, 1});
    }
    for (int i = 0; i < heuteVerfehlt; ++i)
        log.append({Heute - 0.1, 1, muenze("Malta", i), "MT", "SM", false, 1});
    for (int i = 0; i < uebersprungen; ++i)
        log.append({Heute - 1, 5, muenze("Malta", i), "MT", "", false, 1});
    schreibeLog(log);
    QVERIFY(erzeugeFenster());
    QString grund;
    if (hinweis == statistik::text::NichtsFaelligBis)
        grund = text(hinweis) + QStringLiteral(" 22.12.2026");
    else if (hinweis != 0)
        grund = text(hinweis);
    pruefeUebung(hinweis == 0, ausDemKatalog ? 0 : verfehlt, grund);
    if (hinweis != statistik::text::NichtsFaelligBis)
        return;
    // The next day the coins missed today are due, and the menu says so when opened.
    m_uhr->zeit = Heute + 1;
    pruefeUebung(true, heuteVerfehlt, {});
}

void StatisticsWindowTest::practiceChosenFromTheLevelMenu_data()
{
    QTest::addColumn<QString>("weg");
    QTest::addColumn<double>("verfehlt"); // when the coins were missed
    for (const char *weg : {"mouse", "letter", "screen reader"}) {
        QTest::addRow("%s, open", weg) << QString::fromLatin1(weg) << Heute - 1;
        QTest::addRow("%s, locked", weg) << QString::fromLatin1(weg) << Heute;
    }
}

// Chosen as a player chooses it, the practice game is next; while locked, nothing changes.
void StatisticsWindowTest::practiceChosenFromTheLevelMenu()
{
    QFETCH(QString, weg);
    QFETCH(double, verfehlt);
    const bool offen = verfehlt < Heute;
    QList<Antwort> log;
    for (int i = 0; i < 10; ++i)
        log.append({verfehlt - 0.1, 1, muenze("Malta", i), "MT", "SM", false, 1});
    schreibeLog(log);
    QVERIFY(erzeugeFenster());
    waehleUebung(weg);
    QCOMPARE(Form1->Anzahl1->isVisible(), !offen);
    Form1->Anzahl1->close();
    QCOMPARE(Form1->FehlerUeben1->isChecked(), offen);
    QCOMPARE(Form1->klein->isChecked(), !offen);
    QCOMPARE(Form1->Muenze1->isEnabled(), !offen);
    QTest::keyClick(Form1, Qt::Key_F2);
    QVERIFY(Form1->Spiellaeuft);
    QCOMPARE(Form1->spiel.Spielart, offen ? Spielart::Uebungsspiel : Spielart::Klein);
    QVERIFY(m_meldungen->gezeigt.isEmpty());
}

void StatisticsWindowTest::practiceGameMakesNoHighscoreEntryAndNoUnlock()
{
    // Ten coins due; the first has been known each time it was due since its miss and stands in the
    // last box, so one more right answer makes it learned.
    QList<Antwort> log;
    double tag = Heute - 63;
    log.append({tag, 1, muenze("Malta", 0), "MT", "SM", false, 1});
    for (int abstand : {1, 3, 7, 16}) {
        tag += abstand;
        log.append({tag, 2, muenze("Malta", 0), "MT", "MT", true, 1});
    }
    for (int i = 1; i < 10; ++i)
        log.append({Heute - 3, 1, muenze("Malta", i), "MT", "SM", false, 1});
    schreibeLog(log);
    QVERIFY(erzeugeFenster());
    const highscore::Tabellen vorher = Form4->tabellen();
    QVERIFY(!Form1->mittel->isEnabled());
    waehleUebung(QStringLiteral("letter"));
    QTRY_VERIFY(!Form1->Anzahl1->isVisible());
    QVERIFY(Form1->FehlerUeben1->isChecked());
    QVERIFY(!Form1->Muenze1->isEnabled());
    QVERIFY(Form1->NeuesSpiel1->isEnabled());

    Form1->NeuesSpiel1->trigger();
    QVERIFY(Form1->Spiellaeuft);
    QCOMPARE(Form1->spiel.Spielmuenzen.size(), 10);
    for (const Bildknopf *k : Form1->Joker.Wechsel + Form1->Joker.Freischuss + Form1->Joker.FiftyFifty)
        QVERIFY(!k->isEnabled());
    m_meldungen->gezeigt.clear();
    spieleZehnMuenzen(true);
    QVERIFY(!Form1->Spiellaeuft);

    // The result with the coins learned, no highscore window, no new level.
    QCOMPARE(m_meldungen->gezeigt.size(), 1);
    QVERIFY2(m_meldungen->gezeigt[0].text.endsWith(QLatin1Char('\n') + text(statistik::text::UebungErgebnis) +
                                                   QStringLiteral(" 1")),
             qPrintable(m_meldungen->gezeigt[0].text));
    QCOMPARE(m_modal, 0);
    QCOMPARE(Form4->tabellen(), vorher);
    QVERIFY(!Form1->mittel->isEnabled());
    const statistik::Log danach = statistik::lesen(*daten::bytesLesen(logdatei()));
    QCOMPARE(danach.antworten.size(), log.size() + 10);
    QCOMPARE(danach.antworten.last().spielart, 11);
    QVERIFY(danach.antworten.last().richtig);
}

QTEST_MAIN(StatisticsWindowTest)
#include "test_statisticswindow.moc"
