// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "highscore/TForm4.h"

#include "core/DataFiles.h"
#include "core/GameState.h"
#include "highscore/HighscoreMessages.h"
#include "highscore/HighscoreTexts.h"
#include "highscore/Spaltenbreite.h"
#include "localisation/MessageDialog.h"
#include "localisation/rules/LanguageTexts.h"
#include "shell/MenuAccelerators.h"
#include "shell/rules/Layout.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <future>
#include <system_error>

namespace {

// Language texts 38..40: the level menu's names of the time game, the twisted time game and the
// pre-euro game, whose tables follow the count games' one.
constexpr int Spielnamentext = 38;

std::future<highscore::Vorlesung> &vorlesung()
{
    static std::future<highscore::Vorlesung> v;
    return v;
}

} // namespace

void TForm4::vorlesen()
{
    const QString datei = daten::pfad(QDir::currentPath(), QLatin1Char('\\') + highscore::Dateiname);
    try {
        vorlesung() = std::async(std::launch::async, [datei] { return highscore::vorlesen(datei); });
    } catch (const std::system_error &) {
        // No thread to be had: the window reads the file itself.
        vorlesung() = {};
    }
}

highscore::Vorlesung TForm4::vorgelesen()
{
    std::future<highscore::Vorlesung> &v = vorlesung();
    return v.valid() ? v.get() : highscore::Vorlesung{};
}

// Shows one table as it is; the rank column is drawn like a header.
class Highscoremodell : public QAbstractTableModel
{
public:
    Highscoremodell(const highscore::Tabelle &tabelle, int nummer, const highscore::Textquelle &sprachtext,
                    QObject *parent)
        : QAbstractTableModel(parent), sprachtext(sprachtext), m_tabelle(tabelle), m_nummer(nummer)
    {
    }
    void neu()
    {
        beginResetModel();
        m_koepfe = highscore::spaltenkoepfe(m_nummer, sprachtext);
        endResetModel();
    }
    int rowCount(const QModelIndex &p = {}) const override { return p.isValid() ? 0 : int(m_tabelle.size()); }
    int columnCount(const QModelIndex &p = {}) const override
    {
        return p.isValid() ? 0 : highscore::spaltenanzahl(m_nummer);
    }
    QString zelle(int zeile, int spalte) const
    {
        if (spalte == 0)
            return QString::number(zeile + 1) + QLatin1Char('.');
        return highscore::felder(m_tabelle[zeile], m_nummer).value(spalte - 1);
    }
    QVariant data(const QModelIndex &i, int rolle) const override
    {
        if (rolle == Qt::DisplayRole)
            return zelle(i.row(), i.column());
        // An elided name shows in full as the hint.
        if (rolle == Qt::ToolTipRole && i.column() == 1)
            return zelle(i.row(), i.column());
        if (rolle == Qt::BackgroundRole && i.column() == 0)
            return QApplication::palette().button();
        return {};
    }
    QVariant headerData(int s, Qt::Orientation o, int rolle) const override
    {
        return o == Qt::Horizontal && rolle == Qt::DisplayRole ? QVariant(m_koepfe.value(s)) : QVariant();
    }
    Qt::ItemFlags flags(const QModelIndex &i) const override
    {
        return i.column() == 0 ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    }
    const QStringList &koepfe() const { return m_koepfe; }

private:
    const highscore::Textquelle &sprachtext;
    const highscore::Tabelle &m_tabelle;
    int m_nummer;
    QStringList m_koepfe;
};

TForm4::TForm4(Highscorebezug bezug, QWidget *parent)
    : Nebenfenster("Form4", QStringLiteral("Talerjagd Highscore"), parent), m_bezug(std::move(bezug)),
      sprachtext(m_bezug.text ? m_bezug.text : [](int) { return FehlerText; })
{
    // This window looks up texts while it is built, before any language has been applied.
    Textbasis = textbasis::Highscore;
    setModal(true);
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    Lschen1 = MainMenu1->addAction(QStringLiteral("L\u00f6schen"));
    Lschen1->setObjectName(QStringLiteral("Lschen1"));
    Schlieen1 = MainMenu1->addAction(QStringLiteral("Schlie\u00dfen"));
    Schlieen1->setObjectName(QStringLiteral("Schlieen1"));
    connect(Lschen1, &QAction::triggered, this, &TForm4::Lschen1Click);
    connect(Schlieen1, &QAction::triggered, this, &QWidget::close);

    TabControl1 = new QTabWidget(this);
    TabControl1->setObjectName(QStringLiteral("TabControl1"));
    TabControl1->setFocusPolicy(Qt::NoFocus);
    TabControl1->tabBar()->setFocusPolicy(Qt::NoFocus);
    // All four tabs stay in view; the window grows to hold them.
    TabControl1->setUsesScrollButtons(false);
    TabControl1->tabBar()->setExpanding(false);
    const QStringList tabs{QStringLiteral("Anzahlspiele"), QStringLiteral("Zeitspiel"),
                           QStringLiteral("Zeitspiel(verdreht)"), QStringLiteral("Voreurom\u00fcnzen")};
    for (int t = 0; t < highscore::Tabellenanzahl; ++t) {
        auto *grid = new QTableView;
        grid->setObjectName(QStringLiteral("StringGrid%1").arg(t + 1));
        // The grid gets its model when its table is first needed (tabelle()): binding a model is
        // most of what an item view costs to set up, and at start no table is shown.
        m_modelle[std::size_t(t)] = new Highscoremodell(m_tabellen[std::size_t(t)], t, sprachtext, this);
        grid->verticalHeader()->hide();
        grid->verticalHeader()->setDefaultSectionSize(24);
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid->setSelectionMode(QAbstractItemView::SingleSelection);
        grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grid->installEventFilter(this);
        StringGrid[std::size_t(t)] = grid;
        TabControl1->addTab(grid, tabs[t]);
    }
    connect(TabControl1, &QTabWidget::currentChanged, this, [this](int) { ResizeForm(); });

    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setMenuBar(MainMenu1);
    box->addWidget(TabControl1);

    // Checked now, so its messages come at start; the strings of long tables wait for the window.
    highscore::Leseergebnis gelesen =
        highscore::HSeinlesen(datei(), sprachtext, vorgelesen(), highscore::Tabellenbau::Aufgeschoben);
    highscore::befundeMelden(gelesen.befunde, sprachtext);
    m_tabellen = gelesen.tabellen;
    m_ausstehend = std::move(gelesen.inhalt);
    m_offen.fill(!m_ausstehend.isEmpty());
    m_nichtSchreiben = gelesen.unlesbar;
    // A missing file whose reset could not be written is still owed its tables.
    m_geaendert = !gelesen.unlesbar && !QFileInfo::exists(datei());
    for (int t = 0; t < highscore::Tabellenanzahl; ++t)
        fuelleGrid(t);
    // Alt and a letter reach every command of the menu bar, in every language.
    kuerzel::pflegen(MainMenu1);
    erzeugt(4);
}

QString TForm4::datei() const
{
    return daten::pfad(m_bezug.datenordner, QLatin1Char('\\') + highscore::Dateiname);
}

void TForm4::fuelleGrid(int t)
{
    m_modelle[std::size_t(t)]->neu();
    m_textbreiten[std::size_t(t)].clear();
}

const std::vector<int> &TForm4::textbreiten(int t)
{
    std::vector<int> &breiten = m_textbreiten[std::size_t(t)];
    const QFont schrift = StringGrid[std::size_t(t)]->font();
    if (!breiten.empty() && m_breitenSchrift[std::size_t(t)] == schrift)
        return breiten;
    const highscore::Tabelle &tabelle = m_tabellen[std::size_t(t)];
    Schriftmass mass(schrift);
    std::vector<Spaltenbreite> spalten(std::size_t(highscore::spaltenanzahl(t)), Spaltenbreite(mass));
    // The rank column counts up to the number of rows: the last rank has the most digits.
    if (!tabelle.isEmpty())
        spalten[0].nimm(QString::number(tabelle.size()) + QLatin1Char('.'));
    for (const highscore::Eintrag &e : tabelle) {
        const QString *felder[] = {&e.name,     &e.punkte,      &e.prozent,  &e.richtige,
                                   &e.gespielt, &e.jokeranzahl, &e.spielzeit};
        for (std::size_t s = 1; s < spalten.size(); ++s)
            spalten[s].nimm(*felder[s - 1]);
    }
    breiten.clear();
    for (const Spaltenbreite &s : spalten)
        breiten.push_back(s.breite());
    m_breitenSchrift[std::size_t(t)] = schrift;
    return breiten;
}

int TForm4::aktuelleTabelle() const
{
    return TabControl1->currentIndex();
}

void TForm4::zeigeTabelle(int t)
{
    TabControl1->setCurrentIndex(t);
}

void TForm4::Uebersetzen()
{
    Textbasis = textbasis::Highscore;
    setWindowTitle(fenstertext(highscoretext::Titel));
    Schlieen1->setText(fenstertext(highscoretext::Schliessen));
    Lschen1->setText(fenstertext(highscoretext::Loeschen));
    TabControl1->setTabText(0, fenstertext(highscoretext::Anzahlspiele));
    // The other tabs are named as the level menu names their game kinds.
    for (int t = 1; t < highscore::Tabellenanzahl; ++t)
        TabControl1->setTabText(t, OhneKuerzel(sprachtext(Spielnamentext + t - 1)));
    for (int t = 0; t < highscore::Tabellenanzahl; ++t) {
        if (m_offen[std::size_t(t)])
            m_standardnamenFaellig[std::size_t(t)] = true;
        else
            standardnamenSetzen(t);
        fuelleGrid(t);
    }
    // Start-up applies the language to the hidden window; long tables must not slow that down.
    if (isVisible())
        ResizeForm();
    else
        m_layoutFaellig = true;
}

void TForm4::standardnamenSetzen(int t)
{
    // The default entries carry the language's name for nobody; a real result keeps its name, even
    // one that scored below them.
    m_standardnamenFaellig[std::size_t(t)] = false;
    const QString niemand = highscore::nameBereinigen(sprachtext(highscore::text::Standardname));
    for (highscore::Eintrag &e : m_tabellen[std::size_t(t)]) {
        if (highscore::istStandardeintrag(e, t))
            e.name = niemand;
    }
}

highscore::Tabelle &TForm4::tabelle(int t)
{
    if (QTableView *grid = StringGrid[std::size_t(t)]; grid->model() != m_modelle[std::size_t(t)])
        grid->setModel(m_modelle[std::size_t(t)]);
    if (m_offen[std::size_t(t)]) {
        m_tabellen[std::size_t(t)] = std::move(highscore::tabellenAus(m_ausstehend, t)[std::size_t(t)]);
        m_offen[std::size_t(t)] = false;
        if (m_standardnamenFaellig[std::size_t(t)])
            standardnamenSetzen(t);
        fuelleGrid(t);
        if (std::none_of(m_offen.cbegin(), m_offen.cend(), [](bool o) { return o; }))
            m_ausstehend.clear();
    }
    return m_tabellen[std::size_t(t)];
}

const highscore::Tabellen &TForm4::tabellen()
{
    for (int t = 0; t < highscore::Tabellenanzahl; ++t)
        tabelle(t);
    return m_tabellen;
}

void TForm4::setVisible(bool sichtbar)
{
    if (sichtbar && m_layoutFaellig)
        ResizeForm();
    Nebenfenster::setVisible(sichtbar);
}

void TForm4::HSoeffnen(int r, int n, int j, double t)
{
    if (r <= 0 || j < 0) {
        if (r == 0) {
            ZeigeMeldung(sprachtext(highscoretext::KeineRichtigeText), Meldungsart::Information, NurOK);
            zeigeTabelle(highscore::HSTabelle(m_bezug.spiel->Spielart, sprachtext));
        } else if (r != -1 && j != -1) {
            ZeigeMeldung(sprachtext(highscoretext::UngueltigText), Meldungsart::Fehler, NurOK);
        }
    } else {
        const int tabelle = highscore::HSTabelle(m_bezug.spiel->Spielart, sprachtext);
        highscore::Tabelle &eintraege = TForm4::tabelle(tabelle);
        const QChar trenner = QLocale::system().decimalPoint().at(0);
        highscore::Eintrag neu = highscore::neuerEintrag(tabelle, r, n, j, t, QString(), trenner);
        const int platz = highscore::eintragen(eintraege, tabelle, neu);
        m_neuerEintrag = true;
        m_geaendert = true;
        const QString name = m_bezug.frageName ? m_bezug.frageName(platz) : QString();
        schalteFrei(tabelle, r);
        emit ergebnisEingetragen();
        eintraege[platz - 1].name = name;
        fuelleGrid(tabelle);
        zeigeTabelle(tabelle);
        QTableView *grid = StringGrid[std::size_t(tabelle)];
        const QModelIndex zeile = grid->model()->index(platz - 1, 1);
        grid->setCurrentIndex(zeile);
        grid->scrollTo(zeile);
    }
    ResizeForm();
    StringGrid[std::size_t(aktuelleTabelle())]->setFocus();
    zeigeModal();
}

void TForm4::schalteFrei(int tabelle, int r)
{
    // The rule is the main window's: it keeps the unlock before the player hears of it.
    if (QAction *neu = m_bezug.freischalten ? m_bezug.freischalten(tabelle, r) : nullptr)
        Freigeschaltet = neu;
}

void TForm4::Lschen1Click()
{
    if (ZeigeMeldung(sprachtext(highscoretext::AlleLoeschenFrageText), Meldungsart::Bestaetigung, JaNein) !=
        ergebnis::Ja)
        return;
    bool geschrieben = false;
    m_tabellen = highscore::HSloeschen(datei(), sprachtext, &geschrieben);
    m_ausstehend.clear();
    m_offen.fill(false);
    m_standardnamenFaellig.fill(false);
    m_nichtSchreiben = false;
    m_geaendert = !geschrieben;
    for (int t = 0; t < highscore::Tabellenanzahl; ++t)
        fuelleGrid(t);
    ResizeForm();
}

void TForm4::done(int r)
{
    Nebenfenster::done(r);
    if (!m_nichtSchreiben) {
        if (m_geaendert && highscore::HSschreiben(datei(), tabellen()))
            m_geaendert = false;
    } else if (m_neuerEintrag)
        // The unreadable file is kept; the player hears that the new entry could not go into it.
        daten::meldeDateifehler(datei(), daten::meldungstext(daten::Meldung::NichtGespeichert) + QLatin1Char('\n') +
                                             daten::meldungstext(daten::Meldung::UnlesbarBehalten));
    m_neuerEintrag = false;
    if (QAction *item = Freigeschaltet) {
        Freigeschaltet = nullptr;
        emit geschlossenNachFreischaltung(item);
    }
}

void TForm4::ResizeForm()
{
    if (m_layoutLaeuft)
        return;
    m_layoutLaeuft = true;
    m_layoutFaellig = false;
    tabelle(std::max(0, aktuelleTabelle()));
    // Only the table in view: another tab's columns are sized when it is chosen, which lays out again.
    for (int t = 0; t < highscore::Tabellenanzahl; ++t) {
        if (t != aktuelleTabelle())
            continue;
        QTableView *grid = StringGrid[std::size_t(t)];
        const Highscoremodell *modell = m_modelle[std::size_t(t)];
        const std::vector<int> &texte = textbreiten(t);
        int summe = 15;
        for (int s = 0; s < modell->columnCount(); ++s) {
            int breite = std::max(texte[std::size_t(s)], layout::Textbreite(grid->horizontalHeader()->font(),
                                                                            modell->koepfe().value(s)));
            // Over-long names (also from old files) are elided rather than widening the window.
            if (s == 1)
                breite = std::min(breite, layout::Textbreite(grid->font(), QString(20, QLatin1Char('M'))));
            // Qt's cells keep a margin of their own on top of the 6 pixels the table gives each column.
            const int rand = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
            grid->setColumnWidth(s, breite + 6 + rand);
            summe += breite + 6 + rand + 1;
        }
        grid->setMinimumWidth(summe + grid->verticalScrollBar()->sizeHint().width() + 2 * grid->frameWidth());
    }
    QTableView *grid = StringGrid[std::size_t(std::max(0, aktuelleTabelle()))];
    const int kopf = grid->horizontalHeader()->sizeHint().height();
    const int hoehe = kopf + 4 + 25 * grid->model()->rowCount();
    const int breite = std::max({300, grid->minimumWidth() + 8, TabControl1->tabBar()->sizeHint().width() + 8});
    int gesamt = hoehe + TabControl1->tabBar()->sizeHint().height() + MainMenu1->sizeHint().height() + 12;
    const QWidget *haupt = m_bezug.hauptfenster;
    if (haupt && gesamt > haupt->height() - 15)
        gesamt = std::max(100, haupt->height() - 15);
    // Never beyond the screen's available area, so the menu and every column stay reachable.
    const QScreen *schirm = haupt && haupt->screen() ? haupt->screen() : QGuiApplication::primaryScreen();
    const QRect flaeche = schirm ? schirm->availableGeometry() : QRect(0, 0, breite, gesamt);
    setFixedSize(std::min(breite, flaeche.width()), std::min(gesamt, flaeche.height()));
    // On a screen too narrow for the longest language's tab row, the cut-off tabs stay reachable.
    TabControl1->setUsesScrollButtons(TabControl1->tabBar()->sizeHint().width() + 8 > width());
    if (haupt) {
        const QRect rahmen = haupt->frameGeometry();
        QPoint ort(rahmen.left() + (rahmen.width() - width()) / 2, rahmen.top() + (rahmen.height() - height()) / 2);
        ort.setX(std::clamp(ort.x(), flaeche.left(), std::max(flaeche.left(), flaeche.right() + 1 - width())));
        ort.setY(std::clamp(ort.y(), flaeche.top(), std::max(flaeche.top(), flaeche.bottom() + 1 - height())));
        move(ort);
    }
    m_layoutLaeuft = false;
}

void TForm4::keyPressEvent(QKeyEvent *e)
{
    const int n = highscore::Tabellenanzahl;
    if (e->key() == Qt::Key_N) {
        zeigeTabelle((aktuelleTabelle() + 1) % n);
        return;
    }
    if (e->key() == Qt::Key_V) {
        zeigeTabelle((aktuelleTabelle() + n - 1) % n);
        return;
    }
    Nebenfenster::keyPressEvent(e);
}

bool TForm4::eventFilter(QObject *obj, QEvent *e)
{
    // The grids pass N, V, Esc and F5 on to the window.
    if (e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        if (k->key() == Qt::Key_N || k->key() == Qt::Key_V || k->key() == Qt::Key_Escape || k->key() == Qt::Key_F5) {
            keyPressEvent(k);
            return true;
        }
    }
    return Nebenfenster::eventFilter(obj, e);
}
