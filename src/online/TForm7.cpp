// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "online/TForm7.h"

#include "core/DataFiles.h"
#include "localisation/MessageDialog.h"
#include "localisation/rules/LanguageTexts.h"
#include "online/UpdateTexts.h"
#include "online/rules/OnlinePolicy.h"
#include "shell/rules/Layout.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QUrl>

using aktualisierung::Auftrag;
using aktualisierung::Knopfzustand;

namespace {
const QString Seitenpfad = QStringLiteral("/Downloads.html");
const QString Seitendatei = QStringLiteral("\\Download\\Internetversion.txt");
// The grid's rows as built: three of this many pixels, lines included.
int zeilenhoehe(const QFontMetrics &fm) { return fm.height() + 10; }
} // namespace

TForm7::TForm7(Updatebezug bezug, QWidget *parent)
    : Nebenfenster("Form7", QStringLiteral("Talerjagd Update"), parent), m_bezug(std::move(bezug))
{
    if (m_bezug.datenordner.isEmpty())
        m_bezug.datenordner = QDir::currentPath();
    StringGrid1 = new QTableWidget(3, 3, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setFocusPolicy(Qt::NoFocus);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionMode(QAbstractItemView::NoSelection);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            StringGrid1->setItem(r, c, new QTableWidgetItem);
    }
    const int zeile = zeilenhoehe(StringGrid1->fontMetrics());
    for (int r = 0; r < 3; ++r)
        StringGrid1->setRowHeight(r, zeile - 2);

    CheckBox1 = new QCheckBox(this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(true);
    Button1 = new QPushButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->hide();

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setAutoFillBackground(true);
    Label1 = new QLabel(Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    Gauge1 = new QProgressBar(Panel1);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setTextVisible(false);
    Panel1->hide();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(10);
    Timer1->setSingleShot(true);

    connect(Timer1, &QTimer::timeout, this, &TForm7::Timer1Timer);
    connect(Button1, &QPushButton::clicked, this, &TForm7::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm7::Button2Click);
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool an) {
        if (m_bezug.online.einstellungen)
            m_bezug.online.einstellungen->automatisch = an;
    });

    QDir().mkpath(downloadordner());
    zeigeAnzeige();
    erzeugt(7);
}

QString TForm7::sprachtext(int n) const
{
    return fenstertext(n - (textbasis::Update - Standardsprachoffset));
}

QWidget *TForm7::newsfenster() const
{
    return m_bezug.newsfenster ? m_bezug.newsfenster() : nullptr;
}

QString TForm7::downloadordner() const
{
    return daten::pfad(m_bezug.datenordner, QStringLiteral("\\Download"));
}

QString TForm7::installerpfad() const
{
    const online::Einstellungen e = m_bezug.online.aktuell();
    return downloadordner() + QLatin1Char('/') + online::installerdatei(e);
}

void TForm7::Uebersetzen()
{
    Textbasis = textbasis::Update;
    setWindowTitle(sprachtext(updatetext::Titel));
    StringGrid1->setAccessibleName(sprachtext(updatetext::Titel));
    StringGrid1->item(1, 0)->setText(sprachtext(updatetext::Spielversion));
    StringGrid1->item(2, 0)->setText(sprachtext(updatetext::Muenzversion));
    StringGrid1->item(0, 1)->setText(sprachtext(updatetext::Installiert));
    StringGrid1->item(0, 2)->setText(sprachtext(updatetext::ImInternet));
    Button2->setText(sprachtext(updatetext::Schliessen));
    Label1->setText(sprachtext(updatetext::WirdHeruntergeladen));
    CheckBox1->setText(sprachtext(aktualisierung::texte::AutomatischText));
    zeigeAnzeige();
}

void TForm7::showEvent(QShowEvent *e)
{
    Nebenfenster::showEvent(e);
    if (e->spontaneous())
        return;
    const bool automatisch = m_bezug.online.aktuell().automatisch;
    CheckBox1->setChecked(automatisch);
    const QString versionen = m_bezug.installierteVersionen ? m_bezug.installierteVersionen() : QString();
    if (m_pruefung.zeigen(aktualisierung::installierteVersionen(versionen),
                          automatisch))
        Timer1->start();
    zeigeAnzeige();
}

void TForm7::Timer1Timer()
{
    Timer1->stop();
    fuehreAus(m_pruefung.pruefen(online::verbunden()));
}

void TForm7::Button1Click()
{
    if (m_pruefung.uebertraegt())
        return;
    if (m_pruefung.anzeige().knopf == Knopfzustand::Manuell) {
        Timer1Timer();
        return;
    }
    if (m_pruefung.anzeige().knopf == Knopfzustand::Paketverwaltung) {
        if (m_bezug.online.oeffneAmDesktop)
            m_bezug.online.oeffneAmDesktop(QUrl(m_bezug.online.aktuell().webadresse), 157, this, {});
        return;
    }
    const QString schluessel = m_bezug.online.aktuell().signaturschluessel;
    fuehreAus(m_pruefung.herunterladen(schluessel));
}

void TForm7::Button2Click()
{
    close();
}

void TForm7::closeEvent(QCloseEvent *e)
{
    // The frame's close box, Esc and the close button all end here; a transfer has to finish first.
    if (m_pruefung.uebertraegt()) {
        e->ignore();
        ZeigeMeldung(sprachtext(updatetext::BitteWarten), Meldungsart::Warnung, NurOK);
        return;
    }
    if (QWidget *news = newsfenster())
        news->close();
    Nebenfenster::closeEvent(e);
}

void TForm7::fuehreAus(const aktualisierung::Befehle &b)
{
    if (b.installerLoeschen)
        QFile::remove(installerpfad());
    zeigeAnzeige();
    if (b.laden != Auftrag::Keiner)
        starte(b.laden);
    if (b.fokusDownload)
        Button1->setFocus();
    if (b.fokusSchliessen)
        Button2->setFocus();
    if (QWidget *news = b.newsZeigen ? newsfenster() : nullptr) {
        news->show();
    }
    if (b.meldung) {
        QString text = sprachtext(b.meldung);
        if (!m_systemtext.isEmpty())
            text += QLatin1Char('\n') + m_systemtext;
        ZeigeHinweis(text);
    }
    if (b.installer && daten::bytesSchreibenOderMelden(installerpfad(), *b.installer) &&
        ZeigeMeldung(sprachtext(updatetext::JetztInstallieren), Meldungsart::Information, JaNein) ==
            ergebnis::Ja) {
        // The installer replaces the game: once it runs the game ends, writing its settings as it goes.
        // One that did not start leaves the game as it is, with a note why.
        if (m_bezug.online.oeffneAmDesktop)
            m_bezug.online.oeffneAmDesktop(QUrl::fromLocalFile(installerpfad()), 157, this, [this] {
                close();
                if (m_bezug.beenden)
                    m_bezug.beenden();
            });
    }
}

void TForm7::starte(Auftrag auftrag)
{
    const online::Einstellungen e = m_bezug.online.aktuell();
    const online::Grenzen &g = online::grenzen();
    QUrl url = online::adresse(e.webadresse, Seitenpfad);
    auto art = online::Uebertragung::Art::Laden;
    qint64 max = g.seiteBytes;
    int dauer = g.kurzMs;
    switch (auftrag) {
    case Auftrag::Keiner: return;
    case Auftrag::SeiteErreichbar: art = online::Uebertragung::Art::Kopf; break;
    case Auftrag::Seite: break;
    case Auftrag::InstallerErreichbar:
        url = online::adresse(e.webadresse, e.installerpfad);
        art = online::Uebertragung::Art::Kopf;
        break;
    case Auftrag::Installer:
        url = online::adresse(e.webadresse, e.installerpfad);
        max = g.installerBytes;
        dauer = g.langMs;
        break;
    case Auftrag::Signatur:
        url = online::adresse(e.webadresse, e.installerpfad + QStringLiteral(".sig"));
        max = 1024;
        break;
    }
    m_systemtext.clear();
    m_uebertragung = new online::Uebertragung(url, art, max, dauer, this);
    connect(m_uebertragung, &online::Uebertragung::fortschritt, this, [this](qint64 empfangen, qint64 gesamt) {
        m_pruefung.fortschritt(empfangen, gesamt);
        Gauge1->setMaximum(m_pruefung.anzeige().balken.maximum);
        Gauge1->setValue(m_pruefung.anzeige().balken.position);
    });
    connect(m_uebertragung, &online::Uebertragung::fertig, this, &TForm7::uebertragungFertig);
}

void TForm7::uebertragungFertig(online::Ergebnis e, QByteArray daten)
{
    if (m_uebertragung) {
        m_systemtext = m_uebertragung->systemtext();
        m_uebertragung->deleteLater();
    }
    if (m_pruefung.auftrag() == Auftrag::Seite && e == online::Ergebnis::Ok && !seiteUeberDatei(daten))
        e = online::Ergebnis::Fehler;
    fuehreAus(m_pruefung.erledigt(e, daten));
}

bool TForm7::seiteUeberDatei(QByteArray &daten)
{
    // The page passes through "Internetversion.txt", removed again as soon as it has been read.
    const QString datei = daten::pfad(m_bezug.datenordner, Seitendatei);
    if (!daten::bytesSchreibenOderMelden(datei, daten))
        return false;
    const std::optional<QByteArray> gelesen = daten::bytesLesen(datei);
    QFile::remove(datei);
    if (!gelesen)
        return false;
    daten = *gelesen;
    Memo1->setPlainText(daten::vonCp1252(daten));
    return true;
}

void TForm7::zeigeAnzeige()
{
    const aktualisierung::Anzeige &a = m_pruefung.anzeige();
    StringGrid1->item(1, 1)->setText(a.installiert.programm);
    StringGrid1->item(2, 1)->setText(a.installiert.muenzen);
    StringGrid1->item(1, 2)->setText(a.online ? a.online->programm : sprachtext(updatetext::Unbekannt));
    StringGrid1->item(2, 2)->setText(a.online ? a.online->muenzen : sprachtext(updatetext::Unbekannt));
    switch (a.knopf) {
    case Knopfzustand::Offen:
        Button1->setText(sprachtext(updatetext::Herunterladen));
        break;
    case Knopfzustand::Manuell: Button1->setText(sprachtext(aktualisierung::texte::JetztSuchenText)); break;
    case Knopfzustand::KeineVerbindung:
        Button1->setText(sprachtext(updatetext::KeineVerbindung));
        break;
    case Knopfzustand::NichtErreichbar:
        Button1->setText(sprachtext(updatetext::WebseiteNichtErreichbar));
        break;
    case Knopfzustand::Bereit:
        Button1->setText(sprachtext(updatetext::Herunterladen));
        break;
    case Knopfzustand::Paketverwaltung:
    case Knopfzustand::Aktuell:
        Button1->setText(sprachtext(aktualisierung::texte::PaketverwaltungText));
        break;
    }
    const bool laeuft = a.panel != 0;
    Button1->setEnabled(!laeuft && (a.knopf == Knopfzustand::Manuell || a.knopf == Knopfzustand::Bereit ||
                                    a.knopf == Knopfzustand::Paketverwaltung));
    Button1->setToolTip(a.grund ? sprachtext(a.grund) : QString());
    Button1->setAccessibleDescription(Button1->toolTip());
    CheckBox1->setEnabled(!laeuft);
    if (laeuft) {
        Label1->setText(sprachtext(a.panel));
        Gauge1->setMaximum(a.balken.maximum);
        Gauge1->setValue(a.balken.position);
    }
    Panel1->setVisible(laeuft);
    ResizeForm();
    if (laeuft) {
        Panel1->raise();
        Panel1->repaint();
    }
}

void TForm7::ResizeForm()
{
    const QFontMetrics fm = StringGrid1->fontMetrics();
    // Qt's cells keep a margin of their own on top of the 6 pixels the table gives each column.
    const int rand = 2 * (StringGrid1->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, StringGrid1) + 1);
    std::array<std::array<int, 3>, 3> breiten{};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            breiten[std::size_t(r)][std::size_t(c)] =
                layout::Textbreite(StringGrid1->font(), StringGrid1->item(r, c)->text()) + rand;
    }
    const QFont knopf = Button1->font();
    const aktualisierung::Masse m =
        aktualisierung::masse(breiten, layout::Textbreite(knopf, Button1->text()),
                              layout::Textbreite(knopf, Button2->text()), CheckBox1->sizeHint().width());
    for (int c = 0; c < 3; ++c)
        StringGrid1->setColumnWidth(c, m.spalten[std::size_t(c)]);
    const int rahmen = 2 * StringGrid1->frameWidth();
    const int tabellenhoehe = 3 * zeilenhoehe(fm) + rahmen;
    StringGrid1->setGeometry(8, 8, m.tabelle + rahmen, tabellenhoehe);
    int y = 8 + tabellenhoehe + 8;
    const int hakenhoehe = CheckBox1->sizeHint().height();
    CheckBox1->setGeometry(8, y, m.innen - 16, hakenhoehe);
    y += hakenhoehe + 8;
    const int knopfhoehe = std::max(Button1->sizeHint().height(), Button2->sizeHint().height());
    Button1->setGeometry(8, y, m.knopf1, knopfhoehe);
    Button2->setGeometry(8 + m.knopf1 + 8, y, m.knopf2, knopfhoehe);
    const QSize innen(m.innen, y + knopfhoehe + 8);
    setFixedSize(innen);
    const int balken = std::max(16, Gauge1->sizeHint().height());
    Panel1->setGeometry(0, 0, innen.width(), innen.height());
    Gauge1->setGeometry(0, innen.height() - balken, innen.width(), balken);
    Label1->setGeometry(0, 0, innen.width(), innen.height() - balken);
    if (const QWidget *haupt = hauptfenster())
        move(aktualisierung::zentriert(haupt->geometry(), size()));
}
