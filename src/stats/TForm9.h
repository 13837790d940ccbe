// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The statistics window: hit rates per country and per week as charts, the countries the player mixes
// up, the coins missed most, a filter by game kind and period, deleting and exporting the log.

#include "stats/rules/Statistics.h"
#include "windows/Nebenfenster.h"

#include <QHash>
#include <QList>
#include <functional>

class Diagramm;
class QComboBox;
class QLabel;
class QListWidget;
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
    // The answer log as the main window reads it (a damaged file is reported there).
    std::function<QList<statistik::Antwort>()> leseAntworten;
    // The country codes in the order of the country buttons, and a code's name in the language.
    std::function<QStringList()> laenderkuerzel;
    std::function<QString(const QString &)> landname;
};

class TForm9 : public Nebenfenster
{
    Q_OBJECT
public:
    explicit TForm9(Statistikbezug bezug, QWidget *parent = nullptr);

    // Reads the log again and shows the window.
    void oeffnen();
    // Shows these answers (the log as read) under the current filter.
    void zeigeAntworten(QList<statistik::Antwort> antworten);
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
    void fuelleSpielarten();
    QString landname(const QString &kuerzel) const;

    Statistikbezug m_bezug;
    QList<statistik::Antwort> m_antworten;
};
