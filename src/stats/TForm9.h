#pragma once
// The statistics window: hit rates per country and per week as charts, the countries the player mixes
// up, the coins missed most, a filter by game kind and period, deleting and exporting the log.

#include "Nebenfenster.h"
#include "Statistics.h"

#include <QList>
#include <functional>

class Diagramm;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;

class TForm9 : public Nebenfenster
{
    Q_OBJECT
public:
    explicit TForm9(QWidget *parent = nullptr);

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

private:
    void aktualisieren();
    void fuelleSpielarten();
    QString landname(const QString &kuerzel) const;

    QList<statistik::Antwort> m_antworten;
};
