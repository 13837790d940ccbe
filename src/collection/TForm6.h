// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The collection window: every coin of one country at a time, grouped by kind, each with the check box
// that records whether the player owns it; one tab per country, and the count table of the catalog.

#include "collection/rules/CollectionLayout.h"
#include "core/GameState.h"
#include "windows/Nebenfenster.h"

#include <QPointer>
#include <QStringList>
#include <array>
#include <functional>

class Bildfeld;
class QAction;
class QCheckBox;
class QGroupBox;
class QMenuBar;
class QScrollArea;
class Reiterleiste;
class QTableWidget;

// Texts of this window: plain names count from the window's first line, names ending in "Text" are
// main-window language texts.
namespace sammlungstext {
inline constexpr int Titel = 0;
inline constexpr int Schliessen = 1;
inline constexpr int Loeschen = 2;
inline constexpr int Frage = 3;               // window text: delete all marks? / file missing
inline constexpr int Hinweis1 = 4;            // 4..6: the three key hints
inline constexpr int Anzahltabelle = 7;
inline constexpr int SpielfrageText = 81;     // a game runs: open anyway?
inline constexpr int ExportierenText = 158;   // menu: export the collection
inline constexpr int KopfText = 159;          // 159..162: CSV header country, kind, file, owned
inline constexpr int KopfEndeText = 162;
inline constexpr int JaText = 163;
inline constexpr int NeinText = 164;
} // namespace sammlungstext

// What the collection window gets from the game around it when it is made; the countries and the
// catalog's counts are read once at start-up, before it.
struct Sammlungsbezug
{
    // The window covers it exactly.
    QPointer<QWidget> hauptfenster;
    // The countries' coin folders and the collection files lie there.
    QString datenordner;
    // Language text N.
    std::function<QString(int)> text;
    // One tab each, in this order: the coin folders' names.
    QStringList laender;
    // What a tab says for a country of `laender`, in the active language; without it, the folder name.
    std::function<QString(const QString &land)> landname;
    // The catalog's coins of each kind, per country: the count table.
    ProArt<QList<int>> muenzenProLand;
};

class TForm6 : public Nebenfenster
{
    Q_OBJECT
public:
    explicit TForm6(Sammlungsbezug bezug, QWidget *parent = nullptr);

    // Shows the window over the main window on the first country (asked for by Muenzenueberblick1).
    void oeffnen();
    void Uebersetzen();
    void ResizeForm() override;

    void TabControl1Change();
    void CheckBoxClick(int k, bool besessen);
    void Loeschen1Click();
    void Anzahltabelle1Click();
    void Exportieren1Click();
    void ScrollUp();
    void ScrollDown();
    // N, V, Page Up/Down, Esc and F5; true when the key was the window's.
    bool FormKeyDown(int key);

    // The save dialog for the export; tests answer it. Empty: the player cancelled.
    static std::function<QString(QWidget *parent, const QString &titel, const QString &vorschlag)> speicherdialog;

    QMenuBar *MainMenu1 = nullptr;
    QAction *Schliessen1 = nullptr, *Loeschen1 = nullptr, *Anzahltabelle1 = nullptr, *Exportieren1 = nullptr;
    std::array<QAction *, 4> Hinweise{}; // "|" and the three usage hints
    Reiterleiste *TabControl1 = nullptr;
    QScrollArea *ScrollBox1 = nullptr;
    std::array<QGroupBox *, sammlung::Gruppenanzahl> Sammlungsgruppen{};
    // Picture and check box k belong to coin k of the shown country; only the first
    // angezeigteMuenzen() are in use, the rest wait hidden for the next country. Of a country of
    // thousands, those near the view and the Vorrat around the focused box are shown.
    QList<Bildfeld *> Sammlungsbilder;
    QList<QCheckBox *> Sammlungsboxen;
    QTableWidget *StringGrid1 = nullptr;
    // The shown country's file lines.
    QStringList Memo1;

    int angezeigteMuenzen() const { return int(m_muenzen.size()); }
    const QStringList &muenzen() const { return m_muenzen; }

protected:
    bool eventFilter(QObject *obj, QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    QString land() const;
    // What the player reads for a country: its tab, its coins' names for a screen reader.
    QString landname(const QString &land) const;
    QString artname(int gruppe) const;
    void landAufbauen(bool umbrechen);
    void landZeigen(const sammlung::Abgleich &abgleich);
    void verdecktAnordnen(const std::function<void()> &anordnen);
    void anordnungAnwenden();
    void naheZeigen();
    void fuelleTabelle();
    void anzahltabelleZeigen(bool zeigen);
    void erstesKaestchenFokussieren();
    void erweiterePool(int n);
    void benennen();
    void fokusZeigen();
    int clientbreite() const;

    Sammlungsbezug m_bezug;
    // The language's texts, or the error text while there is none.
    std::function<QString(int)> sprachtext;
    QWidget *m_flaeche = nullptr;
    QWidget *m_inhalt = nullptr;
    QWidget *m_fokusrahmen = nullptr;
    QStringList m_muenzen;
    sammlung::Gruppen m_gruppen;
    sammlung::Anordnung m_anordnung;
    static constexpr int Vorrat = 100;
    bool m_umgebrochen = false;
    int m_radrest = 0; // wheel movement not yet turned into a step
};
