// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The statistics window: hit rates per country and per week as charts, the countries the player mixes
// up, the coins missed most, a filter by game kind and period, deleting and exporting the log.

#include "stats/rules/Statistics.h"
#include "stats/rules/Tally.h"
#include "windows/Nebenfenster.h"

#include <QHash>
#include <QList>
#include <functional>

class Diagramm;
class QComboBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QAction;
class QStackedWidget;

// What the statistics window gets from the game when it is made.
struct Statistikbezug
{
    // The program folder: the answer log and the coin pictures lie in it.
    QString datenordner;
    // Text N of the main window's language.
    std::function<QString(int)> text;
    // The main window's tally of the whole log; nothing while it is still being read.
    std::function<const statistik::Strichliste *()> strichliste;
    // The country codes in the order of the country buttons, and a code's name in the language.
    std::function<QStringList()> laenderkuerzel;
    std::function<QString(const QString &)> landname;
    // A country's name in the language by its coin folder, which the log's coin keys begin with.
    std::function<QString(const QString &)> ordnerland;
};

class TForm9 : public Nebenfenster
{
    Q_OBJECT
public:
    explicit TForm9(Statistikbezug bezug, QWidget *parent = nullptr);

    // Shows the window with the figures of the log under the current filter.
    void oeffnen();
    // The main window's tally has been read or has counted an answer.
    void strichlisteGeaendert();
    void Uebersetzen();
    // The filter the two combo boxes describe, at the game clock's now.
    statistik::Filter filter() const;

    void Exportieren1Click();
    void Loeschen1Click();

    // The save dialog, replaced by tests: the chosen file or an empty text when cancelled.
    static std::function<QString(QWidget *parent, const QString &titel, const QString &vorschlag)>
        speicherdialog;

    QComboBox *Spielartfilter = nullptr, *Zeitraumfilter = nullptr;
    QLabel *Spielartlabel = nullptr, *Zeitraumlabel = nullptr, *Zusammenfassung = nullptr,
           *Leerhinweis = nullptr;
    // Busy while figures are still coming: the first reading of the log, or a filter's.
    QProgressBar *Rechnet = nullptr;
    QStackedWidget *Seiten = nullptr;
    Diagramm *Laenderdiagramm = nullptr, *Wochendiagramm = nullptr;
    QLabel *Verwechslungstitel = nullptr, *Muenzentitel = nullptr;
    QListWidget *Verwechslungsliste = nullptr, *Muenzliste = nullptr;
    QPushButton *Exportieren1 = nullptr, *Loeschen1 = nullptr, *Schliessen1 = nullptr;

signals:
    // The player has deleted the answer log.
    void statistikGeloescht();

private:
    QString sprachtext(int n) const;
    void aktualisieren();
    void zeige(const statistik::Strichliste &s);
    void beschaeftigt(int textnummer);
    void fuelleSpielarten();
    QString landname(const QString &kuerzel) const;
    QString logdatei() const;
    bool logLeer() const;

    Statistikbezug m_bezug;
    // Which filter's figures are awaited; an answer for an earlier one is dropped.
    int m_auswertung = 0;
    bool m_gezeigt = false; // figures on the page (else its hint)
};
