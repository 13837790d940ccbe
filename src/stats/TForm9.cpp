// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "stats/TForm9.h"

#include "core/DataFiles.h"
#include "core/Pictures.h"
#include "core/Seams.h"
#include "localisation/MessageDialog.h"
#include "localisation/rules/LanguageTexts.h"
#include "quiz/rules/QuizTexts.h"
#include "stats/Diagramm.h"
#include "stats/rules/StatisticsTexts.h"

#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <utility>

namespace {

QString standardSpeicherdialog(QWidget *parent, const QString &titel, const QString &vorschlag)
{
    return QFileDialog::getSaveFileName(parent, titel, vorschlag, QStringLiteral("CSV (*.csv)"));
}

// Game kinds in the order of the "Level" menu, after the entry for all of them; the memory games
// log no answers.
constexpr std::optional<Spielart> Spielarten[] = {
    std::nullopt,      Spielart::Klein,       Spielart::Mittel,      Spielart::ZweiProLand,
    Spielart::Gross,   Spielart::Sehrgross,   Spielart::MuenzeRaten, Spielart::LandRaten,
    Spielart::Voreuro, Spielart::Uebungsspiel};
constexpr int Zeitraeume[] = {0, 7, 30, 365}; // days back; 0: everything

constexpr int Verwechslungsanzahl = 10;
constexpr int Muenzenanzahl = 20;
const QSize Muenzbildgroesse(56, 56);

// Day count of the game's clock as a date-time for the chart axis.
QDateTime alsDatum(const QString &tag)
{
    return QDateTime(QDate::fromString(tag, QStringLiteral("yyyy-MM-dd")), QTime(12, 0));
}

} // namespace

std::function<QString(QWidget *, const QString &, const QString &)> TForm9::speicherdialog =
    standardSpeicherdialog;

TForm9::TForm9(Statistikbezug bezug, QWidget *parent)
    : Nebenfenster("Form9", QStringLiteral("Statistik"), parent), m_bezug(std::move(bezug))
{
    auto *spalten = new QVBoxLayout(this);

    auto *filterzeile = new QHBoxLayout;
    Spielartlabel = new QLabel(this);
    Spielartlabel->setObjectName(QStringLiteral("Spielartlabel"));
    Spielartfilter = new QComboBox(this);
    Spielartfilter->setObjectName(QStringLiteral("Spielartfilter"));
    Spielartlabel->setBuddy(Spielartfilter);
    Zeitraumlabel = new QLabel(this);
    Zeitraumlabel->setObjectName(QStringLiteral("Zeitraumlabel"));
    Zeitraumfilter = new QComboBox(this);
    Zeitraumfilter->setObjectName(QStringLiteral("Zeitraumfilter"));
    Zeitraumlabel->setBuddy(Zeitraumfilter);
    // Their entries are re-worded on a language switch; sized only once, a longer language is cut off.
    Spielartfilter->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    Zeitraumfilter->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    Zusammenfassung = new QLabel(this);
    Zusammenfassung->setObjectName(QStringLiteral("Zusammenfassung"));
    filterzeile->addWidget(Spielartlabel);
    filterzeile->addWidget(Spielartfilter);
    filterzeile->addSpacing(16);
    filterzeile->addWidget(Zeitraumlabel);
    filterzeile->addWidget(Zeitraumfilter);
    filterzeile->addSpacing(16);
    filterzeile->addWidget(Zusammenfassung, 1);
    Rechnet = new QProgressBar(this);
    Rechnet->setObjectName(QStringLiteral("Rechnet"));
    Rechnet->setRange(0, 0); // no end known: the reading goes by blocks of a file of any length
    Rechnet->setTextVisible(false);
    Rechnet->setMaximumWidth(120);
    Rechnet->hide();
    filterzeile->addWidget(Rechnet);
    spalten->addLayout(filterzeile);

    Seiten = new QStackedWidget(this);
    Seiten->setObjectName(QStringLiteral("Seiten"));
    Leerhinweis = new QLabel(Seiten);
    Leerhinweis->setObjectName(QStringLiteral("Leerhinweis"));
    Leerhinweis->setAlignment(Qt::AlignCenter);
    Leerhinweis->setWordWrap(true);
    Leerhinweis->setMargin(40);
    Seiten->addWidget(Leerhinweis);

    auto *inhalt = new QWidget(Seiten);
    auto *raster = new QGridLayout(inhalt);
    raster->setContentsMargins(0, 0, 0, 0);
    Laenderdiagramm = new Diagramm(inhalt);
    Laenderdiagramm->setObjectName(QStringLiteral("Laenderdiagramm"));
    Laenderdiagramm->setMinimumSize(380, 420);
    Wochendiagramm = new Diagramm(inhalt);
    Wochendiagramm->setObjectName(QStringLiteral("Wochendiagramm"));
    Wochendiagramm->setMinimumSize(420, 240);
    Verwechslungstitel = new QLabel(inhalt);
    Verwechslungstitel->setObjectName(QStringLiteral("Verwechslungstitel"));
    Verwechslungsliste = new QListWidget(inhalt);
    Verwechslungsliste->setObjectName(QStringLiteral("Verwechslungsliste"));
    Verwechslungstitel->setBuddy(Verwechslungsliste);
    Muenzentitel = new QLabel(inhalt);
    Muenzentitel->setObjectName(QStringLiteral("Muenzentitel"));
    Muenzliste = new QListWidget(inhalt);
    Muenzliste->setObjectName(QStringLiteral("Muenzliste"));
    Muenzliste->setViewMode(QListView::IconMode);
    Muenzliste->setIconSize(Muenzbildgroesse);
    Muenzliste->setGridSize(QSize(128, 104));
    Muenzliste->setResizeMode(QListView::Adjust);
    Muenzliste->setMovement(QListView::Static);
    Muenzliste->setWordWrap(true);
    Muenzentitel->setBuddy(Muenzliste);
    auto *listen = new QGridLayout;
    listen->addWidget(Verwechslungstitel, 0, 0);
    listen->addWidget(Verwechslungsliste, 1, 0);
    listen->addWidget(Muenzentitel, 0, 1);
    listen->addWidget(Muenzliste, 1, 1);
    listen->setColumnStretch(0, 2);
    listen->setColumnStretch(1, 3);
    raster->addWidget(Laenderdiagramm, 0, 0, 2, 1);
    raster->addWidget(Wochendiagramm, 0, 1);
    raster->addLayout(listen, 1, 1);
    raster->setColumnStretch(0, 2);
    raster->setColumnStretch(1, 3);
    raster->setRowStretch(0, 2);
    raster->setRowStretch(1, 3);
    Seiten->addWidget(inhalt);
    spalten->addWidget(Seiten, 1);

    auto *knoepfe = new QHBoxLayout;
    auto knopf = [this, knoepfe](const char *name) {
        auto *k = new QPushButton(this);
        k->setObjectName(QString::fromLatin1(name));
        k->setAutoDefault(false);
        knoepfe->addWidget(k);
        return k;
    };
    Exportieren1 = knopf("Exportieren1");
    Loeschen1 = knopf("Loeschen1");
    knoepfe->addStretch(1);
    Schliessen1 = knopf("Schliessen1");
    spalten->addLayout(knoepfe);

    connect(Spielartfilter, &QComboBox::currentIndexChanged, this, [this] { aktualisieren(); });
    connect(Zeitraumfilter, &QComboBox::currentIndexChanged, this, [this] { aktualisieren(); });
    connect(Exportieren1, &QPushButton::clicked, this, &TForm9::Exportieren1Click);
    connect(Loeschen1, &QPushButton::clicked, this, &TForm9::Loeschen1Click);
    connect(Schliessen1, &QPushButton::clicked, this, &QWidget::close);

    resize(1180, 780);
    Uebersetzen();
    erzeugt(9);
}

QString TForm9::sprachtext(int n) const
{
    return m_bezug.text ? m_bezug.text(n) : FehlerText;
}

void TForm9::oeffnen()
{
    // Filled before it is shown, so that its first picture has the figures.
    aktualisieren();
    show();
    raise();
    activateWindow();
}

void TForm9::strichlisteGeaendert()
{
    const statistik::Filter f = filter();
    if (isVisible() && f.spielarten.isEmpty() && f.ab == 0)
        aktualisieren();
}

QString TForm9::logdatei() const
{
    return m_bezug.datenordner.isEmpty() ? QString() : daten::pfad(m_bezug.datenordner, statistik::Dateiname);
}

bool TForm9::logLeer() const
{
    const statistik::Strichliste *s = m_bezug.strichliste ? m_bezug.strichliste() : nullptr;
    return !s || s->leer();
}

statistik::Filter TForm9::filter() const
{
    statistik::Filter f;
    const auto art =
        Spielarten[std::clamp(Spielartfilter->currentIndex(), 0, int(std::size(Spielarten)) - 1)];
    if (art)
        f.spielarten.insert(int(*art));
    const int tage =
        Zeitraeume[std::clamp(Zeitraumfilter->currentIndex(), 0, int(std::size(Zeitraeume)) - 1)];
    if (tage != 0)
        f.ab = seams::uhr().jetzt() - tage;
    return f;
}

void TForm9::fuelleSpielarten()
{
    // The level captions as the menu shows them, so the filter speaks the menu's language.
    auto levelname = [this](std::optional<Spielart> art) {
        if (!art)
            return sprachtext(statistik::text::AlleSpielarten);
        const int laender = m_bezug.laenderkuerzel ? int(m_bezug.laenderkuerzel().size()) : 0;
        return quiztext::spielartText(*art, laender, [this](int n) { return sprachtext(n); });
    };
    const QSignalBlocker still(Spielartfilter);
    const int gewaehlt = std::max(0, Spielartfilter->currentIndex());
    Spielartfilter->clear();
    for (const auto art : Spielarten)
        Spielartfilter->addItem(OhneKuerzel(levelname(art)));
    Spielartfilter->setCurrentIndex(gewaehlt);
}

void TForm9::Uebersetzen()
{
    using namespace statistik;
    setWindowTitle(sprachtext(text::Statistik));
    Spielartlabel->setText(sprachtext(text::Spielart));
    Zeitraumlabel->setText(sprachtext(text::Zeitraum));
    Spielartfilter->setAccessibleName(OhneKuerzel(sprachtext(text::Spielart)).remove(QLatin1Char(':')));
    Zeitraumfilter->setAccessibleName(OhneKuerzel(sprachtext(text::Zeitraum)).remove(QLatin1Char(':')));
    fuelleSpielarten();
    {
        const QSignalBlocker still(Zeitraumfilter);
        const int gewaehlt = std::max(0, Zeitraumfilter->currentIndex());
        Zeitraumfilter->clear();
        for (int t : {text::GanzerZeitraum, text::Letzte7Tage, text::Letzte30Tage, text::Letzte365Tage})
            Zeitraumfilter->addItem(sprachtext(t));
        Zeitraumfilter->setCurrentIndex(gewaehlt);
    }
    Verwechslungstitel->setText(sprachtext(text::Verwechslungen));
    Verwechslungsliste->setAccessibleName(sprachtext(text::Verwechslungen));
    Muenzentitel->setText(sprachtext(text::MeistVerfehlt));
    Muenzliste->setAccessibleName(sprachtext(text::MeistVerfehlt));
    Laenderdiagramm->setAccessibleName(sprachtext(text::QuoteJeLand));
    Wochendiagramm->setAccessibleName(sprachtext(text::QuoteJeWoche));
    Exportieren1->setText(sprachtext(text::Exportieren));
    Loeschen1->setText(sprachtext(text::Loeschen));
    Schliessen1->setText(sprachtext(text::Schliessen));
    aktualisieren();
}

QString TForm9::landname(const QString &kuerzel) const
{
    return m_bezug.landname ? m_bezug.landname(kuerzel) : kuerzel;
}

void TForm9::beschaeftigt(int textnummer)
{
    const QString t = sprachtext(textnummer);
    Rechnet->setAccessibleName(t);
    Rechnet->show();
    Zusammenfassung->setText(t);
    Exportieren1->setEnabled(false);
    if (!m_gezeigt) {
        Leerhinweis->setText(t);
        Seiten->setCurrentIndex(0);
    }
}

void TForm9::aktualisieren()
{
    using namespace statistik;
    const Filter f = filter();
    const int auswertung = ++m_auswertung;
    if (f.spielarten.isEmpty() && f.ab == 0) {
        const Strichliste *s = m_bezug.strichliste ? m_bezug.strichliste() : nullptr;
        if (s)
            zeige(*s);
        else
            beschaeftigt(text::WirdGelesen); // the main window says when its tally is there
        return;
    }
    // A filter needs the answers themselves: read block by block beside the open window.
    beschaeftigt(text::Rechnet);
    QtConcurrent::run([datei = logdatei(), f] {
        Strichliste s;
        if (!datei.isEmpty())
            (void)dateiDurchgehen(datei, -1, [&](const Antwort &a) {
                if (f.passt(a))
                    s.zaehle(a);
            });
        return s;
    }).then(this, [this, auswertung](const Strichliste &s) {
        if (auswertung == m_auswertung)
            zeige(s);
    });
}

void TForm9::zeige(const statistik::Strichliste &s)
{
    using namespace statistik;
    Rechnet->hide();
    const Bilanz summe = s.bilanz();
    const int gesamt = summe.beantwortet;
    Exportieren1->setEnabled(gesamt > 0);
    Loeschen1->setEnabled(!logLeer());
    m_gezeigt = gesamt > 0;
    if (gesamt == 0) {
        Leerhinweis->setText(sprachtext(logLeer() ? text::Leer : text::AuswahlLeer));
        Zusammenfassung->clear();
        Seiten->setCurrentIndex(0);
        return;
    }
    Seiten->setCurrentIndex(1);
    QString zusammenfassung = QStringLiteral("%1 %2 \u00b7 %3 % %4")
                                  .arg(gesamt)
                                  .arg(sprachtext(text::Antworten))
                                  .arg(qRound(100.0 * summe.richtig / gesamt))
                                  .arg(sprachtext(text::Richtig));
    if (summe.uebersprungen > 0)
        zusammenfassung +=
            QStringLiteral(" \u00b7 %1 %2").arg(summe.uebersprungen).arg(sprachtext(text::Uebersprungen));
    // The days the figures cover, from the first answer to the last.
    const qint64 erster = s.ersterTag().value_or(0), letzter = s.letzterTag().value_or(0);
    const qint64 tage = letzter - erster + 1;
    zusammenfassung +=
        QStringLiteral(" \u00b7 %1 %2 (%3 \u2013 %4)")
            .arg(tage)
            .arg(sprachtext(tage == 1 ? text::Tag : text::Tage), datumText(erster), datumText(letzter));
    Zusammenfassung->setText(zusammenfassung);

    // Every country top to bottom as the country buttons stand, one without answers said so; a code
    // the catalog no longer knows goes last.
    QStringList kuerzel = m_bezug.laenderkuerzel ? m_bezug.laenderkuerzel() : QStringList();
    QHash<QString, Quote> nachLand;
    for (const Quote &q : s.quoteProLand()) {
        nachLand.insert(q.schluessel, q);
        if (!kuerzel.contains(q.schluessel))
            kuerzel.append(q.schluessel);
    }
    QList<diagramm::Balken> balken;
    for (const QString &k : std::as_const(kuerzel)) {
        const auto q = nachLand.constFind(k);
        balken.append({landname(k), q == nachLand.cend() ? 0.0 : q->prozent(), q == nachLand.cend()});
    }

    const QList<Quote> wochen = s.quoteProWoche();
    QList<diagramm::Punkt> punkte;
    for (const Quote &q : wochen)
        punkte.append({alsDatum(q.schluessel), q.prozent()});
    const QDateTime erste = alsDatum(wochen.constFirst().schluessel),
                    letzte = alsDatum(wochen.constLast().schluessel);

    Laenderdiagramm->setzeLeertext(sprachtext(text::KeineAntworten));
    Laenderdiagramm->zeigeBalken(sprachtext(text::QuoteJeLand), balken);
    // A single week still gets a span to stand in.
    Wochendiagramm->zeigeLinie(sprachtext(text::QuoteJeWoche), punkte, erste.addDays(-3),
                               std::max(letzte, erste).addDays(3), std::clamp(int(wochen.size()) + 1, 2, 8));

    Verwechslungsliste->clear();
    for (const Verwechslung &v : s.verwechslungen(Verwechslungsanzahl))
        Verwechslungsliste->addItem(QStringLiteral("%1 \u2192 %2: %3 \u00d7")
                                        .arg(landname(v.land), landname(v.antwort))
                                        .arg(v.anzahl));

    Muenzliste->clear();
    for (const Quote &q : s.meistVerfehlt(Muenzenanzahl)) {
        const QString ordner = q.schluessel.section(QLatin1Char('/'), 0, 0);
        const QString land = m_bezug.ordnerland ? m_bezug.ordnerland(ordner) : ordner;
        QString name = q.schluessel.section(QLatin1Char('/'), 1);
        name = name.left(name.lastIndexOf(QLatin1Char('.'))).replace(QLatin1Char('_'), QLatin1Char(' '));
        const QString beschriftung = land + QLatin1Char('\n') + name + QLatin1Char('\n') +
                                     QString::number(q.gesamt - q.richtig) + QStringLiteral(" \u00d7 ") +
                                     sprachtext(text::Verfehlt);
        const QString datei =
            m_bezug.datenordner.isEmpty()
                ? QString()
                : daten::pfad(m_bezug.datenordner, QStringLiteral("\\Muenzen\\") + q.schluessel);
        const QPixmap bild = Bilddienst::instanz().bild(datei, Muenzbildgroesse, {}, devicePixelRatioF());
        auto *eintrag = new QListWidgetItem(QIcon(bild), beschriftung, Muenzliste);
        eintrag->setData(Qt::UserRole, q.schluessel);
        eintrag->setToolTip(q.schluessel);
    }
}

void TForm9::Exportieren1Click()
{
    const QString titel = OhneKuerzel(sprachtext(statistik::text::Exportieren)).remove(QChar(0x2026));
    const QString vorschlag =
        m_bezug.datenordner + QLatin1Char('/') + statistik::Dateiname;
    const QString ziel = speicherdialog ? speicherdialog(this, titel, vorschlag) : QString();
    if (ziel.isEmpty())
        return;
    // What the window shows: the answers under the current filter, in the log's own format.
    const statistik::Filter f = filter();
    QByteArray inhalt = statistik::Kopfzeile + '\n';
    QString grund;
    if (!logdatei().isEmpty() && QFileInfo::exists(logdatei()) &&
        !statistik::dateiDurchgehen(
            logdatei(), -1,
            [&](const statistik::Antwort &a) {
                if (f.passt(a))
                    inhalt += statistik::zeile(a) + '\n';
            },
            {}, &grund)) {
        daten::meldeDateifehler(logdatei(), grund);
        return;
    }
    daten::bytesSchreibenOderMelden(ziel, inhalt);
}

void TForm9::Loeschen1Click()
{
    if (ZeigeMeldung(sprachtext(statistik::text::LoeschenFrage), Meldungsart::Bestaetigung, JaNein) !=
        ergebnis::Ja)
        return;
    if (m_bezug.datenordner.isEmpty())
        return;
    const QString datei = daten::pfad(m_bezug.datenordner, statistik::Dateiname);
    QString grund;
    if (!daten::dateiEntfernen(datei, &grund)) {
        daten::meldeDateifehler(datei,
                                sprachtext(statistik::text::LoeschenFehler) + QLatin1Char('\n') + grund);
        return;
    }
    emit statistikGeloescht();
    m_gezeigt = false;
    aktualisieren();
}
