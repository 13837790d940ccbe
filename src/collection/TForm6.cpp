// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "collection/TForm6.h"

#include "collection/Reiterleiste.h"
#include "core/DataFiles.h"
#include "core/PictureControl.h"
#include "localisation/MessageDialog.h"
#include "localisation/rules/LanguageTexts.h"
#include "shell/MenuAccelerators.h"
#include "shell/rules/Layout.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

// Captions of the groups: the coin kinds' texts, then the two pre-euro sides.
int gruppentext(int j)
{
    return j < 10 ? 23 + j : 85 + (j - 10);
}

// The style draws no focus mark on a check box without a caption; this frame around the focused box
// shows a keyboard player where Space would mark.
class Fokusrahmen : public QWidget
{
public:
    explicit Fokusrahmen(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("Fokusrahmen"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setPen(QPen(palette().color(QPalette::Highlight), 2));
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
};

QString standardSpeicherdialog(QWidget *parent, const QString &titel, const QString &vorschlag)
{
    return QFileDialog::getSaveFileName(parent, titel, vorschlag, QStringLiteral("CSV (*.csv)"));
}

} // namespace

std::function<QString(QWidget *, const QString &, const QString &)> TForm6::speicherdialog = standardSpeicherdialog;

TForm6::TForm6(Sammlungsbezug bezug, QWidget *parent)
    : Nebenfenster("Form6", QStringLiteral("Talerjagd M\u00fcnzen\u00fcberblick"), parent), m_bezug(std::move(bezug)),
      sprachtext(m_bezug.text ? m_bezug.text : [](int) { return FehlerText; })
{
    Textbasis = textbasis::Sammlung;
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    auto eintrag = [this](const char *name, const QString &text) {
        QAction *a = MainMenu1->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    Schliessen1 = eintrag("Schliessen1", QStringLiteral("Schlie\u00dfen"));
    Loeschen1 = eintrag("Loeschen1", QStringLiteral("Sammeldaten l\u00f6schen"));
    Anzahltabelle1 = eintrag("Anzahltabelle1", QStringLiteral("Anzahltabelle"));
    Anzahltabelle1->setCheckable(true);
    Exportieren1 = eintrag("Exportieren1", QStringLiteral("Sammlung exportieren\u2026"));
    const char *hinweisnamen[] = {"Strich1", "Hinweis1", "Hinweis2", "Hinweis3"};
    const QString hinweise[] = {QStringLiteral("|"), QStringLiteral("Sammlungscheck durch Checkbox an den M\u00fcnzen"),
                                QStringLiteral("eine M\u00fcnze scrollen mit Seite hoch/runter"),
                                QStringLiteral("L\u00e4nder mit n(n\u00e4chstes) und v(vorheriges) durchschalten")};
    for (std::size_t i = 0; i < Hinweise.size(); ++i) {
        Hinweise[i] = eintrag(hinweisnamen[i], hinweise[i]);
        Hinweise[i]->setEnabled(false);
    }
    connect(Schliessen1, &QAction::triggered, this, &QWidget::close);
    connect(Loeschen1, &QAction::triggered, this, &TForm6::Loeschen1Click);
    // The table follows its mark however it changes: a click, a screen reader's press or a call.
    connect(Anzahltabelle1, &QAction::toggled, this, &TForm6::anzahltabelleZeigen);
    connect(Exportieren1, &QAction::triggered, this, &TForm6::Exportieren1Click);

    m_flaeche = new QWidget(this);
    m_flaeche->installEventFilter(this);
    TabControl1 = new Reiterleiste(m_flaeche);
    TabControl1->setObjectName(QStringLiteral("TabControl1"));
    connect(TabControl1, &Reiterleiste::currentChanged, this, [this](int) { TabControl1Change(); });

    ScrollBox1 = new QScrollArea(m_flaeche);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setFocusPolicy(Qt::NoFocus);
    ScrollBox1->setWidgetResizable(false);
    // Always there, so the client width the rows wrap to does not depend on the content.
    ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ScrollBox1->viewport()->installEventFilter(this);
    for (QScrollBar *s : {ScrollBox1->verticalScrollBar(), ScrollBox1->horizontalScrollBar()})
        connect(s, &QScrollBar::valueChanged, this, [this] { naheZeigen(); });
    m_inhalt = new QWidget;
    m_inhalt->setObjectName(QStringLiteral("Inhalt"));
    for (int j = 0; j < sammlung::Gruppenanzahl; ++j) {
        auto *g = new QGroupBox(m_inhalt);
        g->setObjectName(QStringLiteral("Sammlungsgruppen_%1").arg(j));
        g->setFocusPolicy(Qt::NoFocus);
        // German until a language is applied.
        const std::string_view art = Muenzarten_Tabelle[std::size_t(j)].beschriftung;
        g->setTitle(j < 10    ? QString::fromUtf8(art.data(), qsizetype(art.size()))
                    : j == 10 ? QStringLiteral("Wertseiten der Voreurom\u00fcnzen")
                              : QStringLiteral("Bildseiten der Voreurom\u00fcnzen"));
        Sammlungsgruppen[std::size_t(j)] = g;
    }
    m_fokusrahmen = new Fokusrahmen(m_inhalt);
    ScrollBox1->setWidget(m_inhalt);

    StringGrid1 = new QTableWidget(m_flaeche);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionMode(QAbstractItemView::NoSelection);
    // The table keeps its own keys (Page Up/Down scroll it); Esc and F5 reach the window.
    StringGrid1->hide();

    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setMenuBar(MainMenu1);
    box->addWidget(m_flaeche);
    // Alt and a letter reach every command of the menu bar, in every language.
    kuerzel::pflegen(MainMenu1);
    erzeugt(6);
}

QString TForm6::land() const
{
    return m_bezug.laender.value(TabControl1->currentIndex());
}

QString TForm6::landname(const QString &land) const
{
    return m_bezug.landname ? m_bezug.landname(land) : land;
}

QString TForm6::artname(int gruppe) const
{
    return sprachtext(gruppentext(gruppe));
}

void TForm6::Uebersetzen()
{
    Textbasis = textbasis::Sammlung;
    setWindowTitle(fenstertext(sammlungstext::Titel));
    Schliessen1->setText(fenstertext(sammlungstext::Schliessen));
    Loeschen1->setText(fenstertext(sammlungstext::Loeschen));
    for (int i = 1; i <= 3; ++i)
        Hinweise[std::size_t(i)]->setText(fenstertext(sammlungstext::Hinweis1 - 1 + i));
    Anzahltabelle1->setText(fenstertext(sammlungstext::Anzahltabelle));
    Exportieren1->setText(sprachtext(sammlungstext::ExportierenText));
    for (int j = 0; j < sammlung::Gruppenanzahl; ++j)
        Sammlungsgruppen[std::size_t(j)]->setTitle(artname(j));
    for (int i = 0; i < TabControl1->count(); ++i)
        TabControl1->setTabText(i, landname(m_bezug.laender.value(i)));
    benennen();
    if (StringGrid1->isVisible())
        fuelleTabelle();
}

// Screen readers name each check box by its coin, kind caption included.
void TForm6::benennen()
{
    int k = 0;
    for (int j = 0; j < sammlung::Gruppenanzahl; ++j) {
        for (const QString &datei : m_gruppen[std::size_t(j)])
            Sammlungsboxen[k++]->setAccessibleName(sammlung::muenzname(artname(j), datei, landname(land())));
    }
}

int TForm6::clientbreite() const
{
    return ScrollBox1->width() - 2 * ScrollBox1->frameWidth() - ScrollBox1->verticalScrollBar()->sizeHint().width();
}

void TForm6::oeffnen()
{
    if (!m_bezug.hauptfenster)
        return;
    setFixedSize(m_bezug.hauptfenster->size());
    move(m_bezug.hauptfenster->pos());
    layout()->activate();
    ScrollBox1->horizontalScrollBar()->setValue(0);
    ScrollBox1->verticalScrollBar()->setValue(0);
    {
        const QSignalBlocker still(TabControl1);
        while (TabControl1->count() > 0)
            TabControl1->removeTab(TabControl1->count() - 1);
        for (const QString &land : std::as_const(m_bezug.laender))
            TabControl1->addTab(landname(land));
        TabControl1->setCurrentIndex(0);
    }
    ResizeForm();
    landAufbauen(false);
    show();
    raise();
    activateWindow();
    erstesKaestchenFokussieren();
    ResizeForm();
}

void TForm6::erweiterePool(int n)
{
    while (Sammlungsbilder.size() < n) {
        const int k = int(Sammlungsbilder.size());
        auto *bild = new Bildfeld(m_inhalt);
        bild->setObjectName(QStringLiteral("Sammlungsbilder_%1").arg(k));
        bild->resize(sammlung::Bildgroesse, sammlung::Bildgroesse);
        auto *box = new QCheckBox(m_inhalt);
        box->setObjectName(QStringLiteral("Sammlungsboxen_%1").arg(k));
        box->resize(sammlung::Boxgroesse, sammlung::Boxgroesse);
        box->setFocusPolicy(Qt::StrongFocus);
        box->installEventFilter(this);
        // toggled, not clicked: a screen reader's toggle is no click and must be stored all the same.
        // Marks set while building come from the file and are set with the signals blocked.
        connect(box, &QCheckBox::toggled, this, [this, k](bool c) { CheckBoxClick(k, c); });
        Sammlungsbilder.append(bild);
        Sammlungsboxen.append(box);
    }
}

void TForm6::landAufbauen(bool umbrechen)
{
    const QString name = land();
    const QString &programmordner = m_bezug.datenordner;
    m_gruppen =
        name.isEmpty() ? sammlung::Gruppen{} : sammlung::muenzenImOrdner(sammlung::landordner(programmordner, name), name);
    m_muenzen = sammlung::reihenfolge(m_gruppen);
    std::array<int, sammlung::Gruppenanzahl> anzahl{};
    for (int j = 0; j < sammlung::Gruppenanzahl; ++j)
        anzahl[std::size_t(j)] = int(m_gruppen[std::size_t(j)].size());
    const sammlung::Abgleich abgleich =
        name.isEmpty() ? sammlung::Abgleich{} : sammlung::landAbgleichen(sammlung::dateiVon(programmordner, name), m_muenzen);
    Memo1 = abgleich.zeilen;
    m_umgebrochen = umbrechen;
    m_anordnung = sammlung::anordnen(anzahl, clientbreite(), umbrechen);
    verdecktAnordnen([&] { landZeigen(abgleich); });
}

void TForm6::landZeigen(const sammlung::Abgleich &abgleich)
{
    const QString &programmordner = m_bezug.datenordner;
    const int n = angezeigteMuenzen();
    erweiterePool(n);
    const QString ordner = sammlung::landordner(programmordner, land());
    int k = 0;
    QWidget *vorher = nullptr;
    for (int j = 0; j < sammlung::Gruppenanzahl; ++j) {
        for (const QString &datei : m_gruppen[std::size_t(j)]) {
            Bildfeld *bild = Sammlungsbilder[k];
            QCheckBox *box = Sammlungsboxen[k];
            bild->ladeBild(ordner + QLatin1Char('/') + datei);
            bild->setToolTip(datei);
            {
                const QSignalBlocker ausDerDatei(box);
                box->setChecked(abgleich.besessen.value(k));
            }
            if (vorher)
                QWidget::setTabOrder(vorher, box);
            vorher = box;
            ++k;
        }
    }
    benennen();
    for (int i = n; i < Sammlungsbilder.size(); ++i) {
        Sammlungsbilder[i]->hide();
        Sammlungsboxen[i]->hide();
    }
    anordnungAnwenden();
}

// Runs anordnen on the hidden page and shows the page once: each control shown on a visible page
// looks for the control under the mouse through the whole page. The focus waits on the scroll box
// meanwhile, so hiding the page does not send it elsewhere.
void TForm6::verdecktAnordnen(const std::function<void()> &anordnen)
{
    if (m_inhalt->isHidden()) {
        anordnen();
        return;
    }
    const QPointer<QWidget> fokus = focusWidget();
    const bool fokusAufSeite = fokus && m_inhalt->isAncestorOf(fokus);
    if (fokusAufSeite)
        ScrollBox1->setFocus(Qt::OtherFocusReason);
    m_inhalt->hide();
    anordnen();
    m_inhalt->show();
    if (fokusAufSeite && fokus && fokus->isVisible())
        fokus->setFocus(Qt::OtherFocusReason);
}

// Places groups, pictures and check boxes where the arithmetic put them. The pictures lie on the
// scroll box's content above the groups, so one set of controls serves every country.
void TForm6::anordnungAnwenden()
{
    int k = 0;
    int hoehe = 0;
    for (int j = 0; j < sammlung::Gruppenanzahl; ++j) {
        const sammlung::Gruppenlage &lage = m_anordnung[std::size_t(j)];
        QGroupBox *g = Sammlungsgruppen[std::size_t(j)];
        g->setGeometry(lage.rahmen);
        // Each box was made after its picture, so it lies above it without being raised.
        for (const QRect &b : lage.bilder) {
            const QRect bild = b.translated(lage.rahmen.topLeft());
            Sammlungsbilder[k]->setGeometry(bild);
            Sammlungsboxen[k]->setGeometry(sammlung::boxFuer(bild));
            ++k;
        }
        hoehe = std::max(hoehe, lage.rahmen.bottom() + 1);
    }
    m_inhalt->resize(m_anordnung[0].rahmen.width(), hoehe);
    naheZeigen();
    fokusZeigen();
}

// Shows the coins in and around the view (half a view further each way) and Vorrat coins before and
// after the focused one, so Tab always finds the next box; the others wait hidden in their places.
// Thousands of shown controls on one page cost the toolkit time in the square of their number at
// each repaint; this keeps a tab change linear in its coins.
void TForm6::naheZeigen()
{
    const int n = angezeigteMuenzen();
    const QSize v = ScrollBox1->viewport()->size();
    const QPoint oben(ScrollBox1->horizontalScrollBar()->value(), ScrollBox1->verticalScrollBar()->value());
    const QRect nahe = QRect(oben, v).adjusted(-v.width() / 2, -v.height() / 2, v.width() / 2, v.height() / 2);
    const int fokus = int(Sammlungsboxen.indexOf(qobject_cast<QCheckBox *>(focusWidget())));
    const int mitte = fokus >= 0 && fokus < n ? fokus : 0;
    for (int k = 0; k < n; ++k) {
        const bool zeigen = std::abs(k - mitte) <= Vorrat || nahe.intersects(Sammlungsbilder[k]->geometry());
        if (Sammlungsbilder[k]->isHidden() == zeigen) {
            Sammlungsbilder[k]->setVisible(zeigen);
            Sammlungsboxen[k]->setVisible(zeigen);
        }
    }
}

void TForm6::fokusZeigen()
{
    auto *box = qobject_cast<QCheckBox *>(QApplication::focusWidget());
    if (!box || box->parent() != m_inhalt || !box->isVisible()) {
        m_fokusrahmen->hide();
        return;
    }
    m_fokusrahmen->setGeometry(box->geometry().adjusted(-3, -3, 3, 3));
    m_fokusrahmen->show();
    m_fokusrahmen->stackUnder(box);
}

void TForm6::erstesKaestchenFokussieren()
{
    if (angezeigteMuenzen() > 0)
        Sammlungsboxen[0]->setFocus();
}

void TForm6::TabControl1Change()
{
    ScrollBox1->horizontalScrollBar()->setValue(0);
    ScrollBox1->verticalScrollBar()->setValue(0);
    landAufbauen(true);
    erstesKaestchenFokussieren();
}

void TForm6::ResizeForm()
{
    const QRect flaeche = m_flaeche->rect();
    const int tabhoehe = TabControl1->hoeheFuer(flaeche.width());
    TabControl1->setGeometry(0, 0, flaeche.width(), tabhoehe);
    ScrollBox1->setGeometry(0, tabhoehe, flaeche.width(), std::max(0, flaeche.height() - tabhoehe));
    StringGrid1->setGeometry(flaeche);
    sammlung::gruppenbreiteSetzen(m_anordnung, clientbreite());
    verdecktAnordnen([this] { anordnungAnwenden(); });
}

void TForm6::CheckBoxClick(int k, bool besessen)
{
    if (k < 0 || k >= angezeigteMuenzen())
        return;
    const QString &programmordner = m_bezug.datenordner;
    const QString datei = sammlung::dateiVon(programmordner, land());
    switch (sammlung::markeSchreiben(datei, m_muenzen, k, besessen)) {
    case sammlung::Markenergebnis::Geschrieben:
        Memo1 = sammlung::markeSetzen(Memo1, m_muenzen, k, besessen);
        break;
    case sammlung::Markenergebnis::DateiFehlt:
        ZeigeMeldung(fenstertext(sammlungstext::Frage), Meldungsart::Information, NurOK);
        landAufbauen(m_umgebrochen);
        break;
    case sammlung::Markenergebnis::Fehlgeschlagen: {
        // The file kept its old mark; so does the screen.
        const QSignalBlocker wieGespeichert(Sammlungsboxen[k]);
        Sammlungsboxen[k]->setChecked(!besessen);
        break;
    }
    }
}

void TForm6::Loeschen1Click()
{
    if (ZeigeMeldung(fenstertext(sammlungstext::Frage), Meldungsart::Bestaetigung, JaNein) != ergebnis::Ja)
        return;
    const QString &programmordner = m_bezug.datenordner;
    QStringList dateien;
    for (int i = 0; i < TabControl1->count(); ++i)
        dateien.append(sammlung::dateiVon(programmordner, m_bezug.laender.value(i)));
    sammlung::alleLeeren(dateien);
    landAufbauen(m_umgebrochen);
}

void TForm6::fuelleTabelle()
{
    QStringList laender;
    for (int i = 0; i < TabControl1->count(); ++i)
        laender.append(TabControl1->tabText(i));
    QStringList titel;
    for (int j = 0; j < sammlung::Gruppenanzahl; ++j)
        titel.append(artname(j));
    const QList<QStringList> t = sammlung::anzahltabelle(laender, m_bezug.muenzenProLand, titel);
    const int spalten = int(laender.size()) + 2;
    StringGrid1->clear();
    StringGrid1->setRowCount(int(t.size()));
    StringGrid1->setColumnCount(spalten);
    // Qt's cells keep a margin of their own on top of the 6 pixels the table gives each column.
    const int rand = 2 * (StringGrid1->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, StringGrid1) + 1);
    const QBrush kopf = QApplication::palette().button();
    for (int s = 0; s < spalten; ++s) {
        int breite = 0;
        for (int z = 0; z < t.size(); ++z) {
            const QString &text = t[z].value(s);
            auto *zelle = new QTableWidgetItem(text);
            zelle->setFlags(Qt::ItemIsEnabled);
            if (z == 0 || s == 0)
                zelle->setBackground(kopf);
            else
                zelle->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            StringGrid1->setItem(z, s, zelle);
            breite = std::max(breite, layout::Textbreite(StringGrid1->font(), text));
        }
        StringGrid1->setColumnWidth(s, breite + 6 + rand);
    }
    // No cell is picked: the table is for reading.
    StringGrid1->setCurrentIndex(QModelIndex());
}

void TForm6::Anzahltabelle1Click()
{
    Anzahltabelle1->toggle();
}

void TForm6::anzahltabelleZeigen(bool zeigen)
{
    if (zeigen) {
        fuelleTabelle();
        StringGrid1->setGeometry(m_flaeche->rect());
        StringGrid1->show();
        StringGrid1->raise();
        StringGrid1->setFocus();
    } else {
        StringGrid1->hide();
        erstesKaestchenFokussieren();
    }
}

void TForm6::Exportieren1Click()
{
    const QString titel = OhneKuerzel(Exportieren1->text()).remove(QChar(0x2026)).trimmed();
    const QString ziel = speicherdialog ? speicherdialog(this, titel, QDir::home().filePath(QStringLiteral("Sammlung.csv")))
                                        : QString();
    if (ziel.isEmpty())
        return;
    const auto zeilen =
        sammlung::sammlungLesen(m_bezug.datenordner, m_bezug.laender, [this](int j) { return artname(j); });
    if (!zeilen)
        return;
    QStringList kopf;
    for (int i = 0; i <= sammlungstext::KopfEndeText - sammlungstext::KopfText; ++i)
        kopf.append(sprachtext(sammlungstext::KopfText + i));
    daten::bytesSchreibenOderMelden(
        ziel, sammlung::alsCsv(kopf, *zeilen, sprachtext(sammlungstext::JaText), sprachtext(sammlungstext::NeinText)));
}

void TForm6::ScrollUp()
{
    QScrollBar *s = ScrollBox1->verticalScrollBar();
    s->setValue(std::max(0, s->value() - Sammlungsgruppen[0]->height()));
}

void TForm6::ScrollDown()
{
    QScrollBar *s = ScrollBox1->verticalScrollBar();
    s->setValue(std::min(s->value() + Sammlungsgruppen[0]->height(), s->maximum()));
}

bool TForm6::FormKeyDown(int key)
{
    const int c = TabControl1->count();
    switch (key) {
    case Qt::Key_N:
    case Qt::Key_V: {
        if (c == 0)
            return true;
        const int neu = (TabControl1->currentIndex() + (key == Qt::Key_N ? 1 : c - 1)) % c;
        if (neu == TabControl1->currentIndex())
            TabControl1Change();
        else
            TabControl1->setCurrentIndex(neu);
        return true;
    }
    case Qt::Key_PageUp:
        ScrollUp();
        return true;
    case Qt::Key_PageDown:
        ScrollDown();
        return true;
    case Qt::Key_Escape:
        close();
        return true;
    case Qt::Key_F5:
        ResizeForm();
        return true;
    default:
        return false;
    }
}

void TForm6::keyPressEvent(QKeyEvent *e)
{
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier) || !FormKeyDown(e->key()))
        Nebenfenster::keyPressEvent(e);
}

bool TForm6::eventFilter(QObject *obj, QEvent *e)
{
    if (obj == m_flaeche && e->type() == QEvent::Resize && StringGrid1) {
        ResizeForm();
        return false;
    }
    if ((e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) && obj->parent() == m_inhalt) {
        if (e->type() == QEvent::FocusIn)
            naheZeigen();
        fokusZeigen();
    }
    if (e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        if (!(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && FormKeyDown(k->key()))
            return true;
    }
    if (ScrollBox1 && obj == ScrollBox1->viewport() && e->type() == QEvent::Wheel) {
        // One group step per notch; fine-grained wheels add up to a notch first.
        m_radrest += static_cast<QWheelEvent *>(e)->angleDelta().y();
        while (m_radrest >= 120) {
            m_radrest -= 120;
            ScrollUp();
        }
        while (m_radrest <= -120) {
            m_radrest += 120;
            ScrollDown();
        }
        return true;
    }
    return Nebenfenster::eventFilter(obj, e);
}

void TForm6::closeEvent(QCloseEvent *e)
{
    StringGrid1->hide();
    Anzahltabelle1->setChecked(false);
    Nebenfenster::closeEvent(e);
}
