// The answer log as the player meets it: games write it, the statistics window shows, filters,
// exports and deletes it, and "Fehler üben" practises the coins it remembers as missed.

#include "AnswerLog.h"
#include "DataFiles.h"
#include "Diagramm.h"
#include "Forms.h"
#include "PictureControl.h"
#include "Seams.h"
#include "Startup.h"
#include "StatisticsTexts.h"
#include "TForm1.h"
#include "TForm4.h"
#include "TForm9.h"
#include "TestSupport.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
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

// "8 answers · 38 % right" in the test language.
QString zusammenfassung(int antworten, int prozent)
{
    return QStringLiteral("%1 %2 \u00b7 %3 % %4")
        .arg(antworten)
        .arg(text(statistik::text::Antworten))
        .arg(prozent)
        .arg(text(statistik::text::Richtig));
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
    void deleteOnlyAfterConfirmation_data();
    void deleteOnlyAfterConfirmation();
    void exportWritesTheShownAnswers();
    void failedAppendIsReportedOnceAndTheGameGoesOn();
    void practiceOpensAtTenMissedCoins_data();
    void practiceOpensAtTenMissedCoins();
    void practiceGameMakesNoHighscoreEntryAndNoUnlock();

private:
    void schreibeLog(const QList<Antwort> &antworten, const QByteArray &zusatz = {}) const;
    QString logdatei() const { return m_ordner->datei(statistik::Dateiname); }
    TForm9 *oeffne();
    void spieleZehnMuenzen(bool richtig);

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
    while (zeilen.size() <= dialogtexte::Anzahl + statistik::text::Verfehlt)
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
    return f && f->isVisible() ? f : nullptr;
}

void StatisticsWindowTest::spieleZehnMuenzen(bool richtig)
{
    for (int i = 0; i < 10 && Form1->Spiellaeuft; ++i) {
        const int land = int(Form1->spiel.Laendernamen.indexOf(Form1->spiel.Loesung));
        QVERIFY(land >= 0);
        Form1->Laenderbuttons[richtig ? land : (land + 1) % Form1->Laenderanzahl]->click();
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
                 {Heute - 0.1, 5, "San Marino/1c_0.emf", "SM", "", false, 900}},
                "2026-12-21 kaputt\n");
    QVERIFY(erzeugeFenster());
    TForm9 *f = oeffne();
    QVERIFY(f);
    QCOMPARE(f->Seiten->currentIndex(), 1);
    QCOMPARE(f->Zusammenfassung->text(), zusammenfassung(8, 38));
    // The damaged line is skipped and named once in the game's log.
    QCOMPARE(Form1->LogMemo().filter(QStringLiteral("Statistik.csv: 1 ")).size(), 1);

    // The charts as a screen reader reads them: countries top to bottom as the country buttons
    // stand, then the weeks in order.
    QCOMPARE(diagrammtabelle(f->Laenderdiagramm),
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
    f->Spielartfilter->setCurrentIndex(FilterZeitspiel);
    QCOMPARE(f->Spielartfilter->currentText(), Form1->Zeitspiel->text());
    QCOMPARE(f->Zusammenfassung->text(), zusammenfassung(3, 67));
    QCOMPARE(f->Verwechslungsliste->count(), 0);
    f->Spielartfilter->setCurrentIndex(0);
    f->Zeitraumfilter->setCurrentIndex(FilterLetzte7Tage);
    QCOMPARE(f->Zusammenfassung->text(), zusammenfassung(6, 50));

    QTest::keyClick(f, Qt::Key_Escape);
    QVERIFY(!f->isVisible());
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
    // A filter that leaves nothing says so.
    f->zeigeAntworten({{Heute - 30, 1, "Malta/1c_0.emf", "MT", "MT", true, 1}});
    QCOMPARE(f->Seiten->currentIndex(), 1);
    f->Zeitraumfilter->setCurrentIndex(FilterLetzte7Tage);
    QCOMPARE(f->Seiten->currentIndex(), 0);
    QCOMPARE(f->Leerhinweis->text(), text(statistik::text::AuswahlLeer));
    QVERIFY(m_meldungen->gezeigt.isEmpty());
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
    TForm9 *f = oeffne();
    QVERIFY(f);
    emit Form1->Anzahl1->aboutToShow();
    QVERIFY(Form1->FehlerUeben1->isEnabled());

    m_meldungen->gezeigt.clear();
    m_meldungen->antworten = {antwort};
    f->Loeschen1->click();
    QCOMPARE(m_meldungen->gezeigt.size(), 1);
    QCOMPARE(m_meldungen->gezeigt[0].text, text(statistik::text::LoeschenFrage));
    QCOMPARE(QFileInfo::exists(logdatei()), !geloescht);
    if (!geloescht)
        QCOMPARE(*daten::bytesLesen(logdatei()), vorher);
    QCOMPARE(f->Seiten->currentIndex(), geloescht ? 0 : 1);
    QCOMPARE(Form1->FehlerUeben1->isEnabled(), !geloescht);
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
    f->Exportieren1->click();
    const auto inhalt = daten::bytesLesen(antwort);
    QVERIFY(inhalt);
    QCOMPARE(*inhalt,
             statistik::Kopfzeile + '\n' + statistik::zeile(log[0]) + '\n' + statistik::zeile(log[2]) + '\n');
    QVERIFY(m_meldungen->gezeigt.isEmpty());
}

void StatisticsWindowTest::failedAppendIsReportedOnceAndTheGameGoesOn()
{
    QVERIFY(QDir(m_ordner->pfad()).mkdir(statistik::Dateiname));
    Dateifehler fehler;
    QVERIFY(erzeugeFenster());
    m_meldungen->gezeigt.clear();
    Form1->NeuesSpiel1->trigger();
    QVERIFY(Form1->Spiellaeuft);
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
    QCOMPARE(fehler.dateien, QStringList{QDir::toNativeSeparators(logdatei())});
    Form1->NeuesSpiel1->trigger();
    spieleZehnMuenzen(false);
    QVERIFY(!Form1->Spiellaeuft);
    QCOMPARE(fehler.dateien.size(), 1);
    QVERIFY(QFileInfo(logdatei()).isDir());
}

void StatisticsWindowTest::practiceOpensAtTenMissedCoins_data()
{
    QTest::addColumn<int>("verfehlt");
    QTest::addColumn<bool>("offen");
    QTest::newRow("9 coins") << 9 << false;
    QTest::newRow("10 coins") << 10 << true;
}

void StatisticsWindowTest::practiceOpensAtTenMissedCoins()
{
    QFETCH(int, verfehlt);
    QFETCH(bool, offen);
    QList<Antwort> log;
    for (int i = 0; i < verfehlt; ++i) {
        // The same coin missed twice counts once; being learned since does not close the game again.
        const QString m = muenze("Deutschland", i);
        log.append({Heute - 2, 1, m, "DE", "MT", false, 1});
        log.append({Heute - 2, 1, m, "DE", "MT", false, 1});
        log.append({Heute - 1, 1, m, "DE", "DE", true, 1});
    }
    schreibeLog(log);
    QVERIFY(erzeugeFenster());
    QVERIFY(!Form1->FehlerUeben1->isEnabled());
    emit Form1->Anzahl1->aboutToShow();
    QCOMPARE(Form1->FehlerUeben1->isEnabled(), offen);
    if (offen)
        return;
    // One more coin missed in a game opens it at once.
    Form1->NeuesSpiel1->trigger();
    spieleZehnMuenzen(false);
    QVERIFY(Form1->FehlerUeben1->isEnabled());
}

void StatisticsWindowTest::practiceGameMakesNoHighscoreEntryAndNoUnlock()
{
    // Ten missed coins; the first was right once since, so one more right answer takes it out.
    QList<Antwort> log;
    for (int i = 0; i < 10; ++i)
        log.append({Heute - 3, 1, muenze("Malta", i), "MT", "SM", false, 1});
    log.append({Heute - 2, 2, "Malta/1c_0.emf", "MT", "MT", true, 1});
    schreibeLog(log);
    QVERIFY(erzeugeFenster());
    const highscore::Tabellen vorher = Form4->tabellen();
    QVERIFY(!Form1->mittel->isEnabled());
    emit Form1->Anzahl1->aboutToShow();
    Form1->FehlerUeben1->trigger();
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
