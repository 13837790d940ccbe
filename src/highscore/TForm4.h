// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The highscore window: four tables on four tabs, where a finished game becomes an entry and earns
// further game kinds. The tables themselves are plain data; the grids only show them.

#include "highscore/rules/HighscoreFile.h"
#include "windows/Nebenfenster.h"

#include <QFont>
#include <QPointer>
#include <array>
#include <functional>
#include <vector>

class QAction;
class QMenuBar;
class QTableView;
class QTabWidget;
class Highscoremodell;
struct Spielzustand;

// What the highscore window gets from the game around it when it is made; it reaches the main window
// no further, so it builds and reads without one.
struct Highscorebezug
{
    // Centred over it and no taller; its screen bounds the window.
    QPointer<QWidget> hauptfenster;
    // The highscore file lies there.
    QString datenordner;
    // Language text N.
    highscore::Textquelle text;
    // The game whose result comes in; its kind picks the table.
    const Spielzustand *spiel = nullptr;
    // Asks the player the name of a new entry at this place.
    std::function<QString(int platz)> frageName;
    // Unlocks what a result of R in table T earns; gives the item unlocked last, if any.
    std::function<QAction *(int tabelle, int r)> freischalten;
};

class TForm4 : public Nebenfenster
{
    Q_OBJECT
public:
    explicit TForm4(Highscorebezug bezug, QWidget *parent = nullptr);
    // Starts reading the highscore file of the current folder on a worker thread; the next window
    // built takes what it found instead of reading the file itself, if the file is still the same.
    static void vorlesen();

    // Opens the window, with the result of a game (R right answers of N coins, J jokers, T seconds)
    // or, with -1 everywhere, just to look.
    void HSoeffnen(int r, int n, int j, double t);
    void Uebersetzen();
    void ResizeForm() override;
    void Lschen1Click();

    // Made from the checked file when first asked for.
    const highscore::Tabellen &tabellen();
    int aktuelleTabelle() const;

    QMenuBar *MainMenu1 = nullptr;
    QAction *Lschen1 = nullptr, *Schlieen1 = nullptr;
    QTabWidget *TabControl1 = nullptr;
    std::array<QTableView *, highscore::Tabellenanzahl> StringGrid{};
    // The item unlocked last, the level menu's highlight when it opens after this window.
    QAction *Freigeschaltet = nullptr;

public slots:
    void done(int r) override;

signals:
    // A result went into the tables: the game it ended is over, nothing left to pause.
    void ergebnisEingetragen();
    // The window closed after a result unlocked `item`: the player is shown where it lies.
    void geschlossenNachFreischaltung(QAction *item);

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void setVisible(bool sichtbar) override;
    bool eventFilter(QObject *obj, QEvent *e) override;

private:
    QString datei() const;
    static highscore::Vorlesung vorgelesen();
    void fuelleGrid(int t);
    // The widest text of each column of table t, measured when the table or the font changed.
    const std::vector<int> &textbreiten(int t);
    void zeigeTabelle(int t);
    void schalteFrei(int tabelle, int r);
    void standardnamenSetzen(int t);
    // Table t, made from the checked file when first needed: a tab shown, a result, a save.
    highscore::Tabelle &tabelle(int t);

    Highscorebezug m_bezug;
    // The language's texts, or the error text while there is none.
    highscore::Textquelle sprachtext;
    highscore::Tabellen m_tabellen;
    // The checked file's bytes while some of its tables have not been made yet.
    QByteArray m_ausstehend;
    std::array<bool, highscore::Tabellenanzahl> m_offen{};
    // A language came while the table was waiting.
    std::array<bool, highscore::Tabellenanzahl> m_standardnamenFaellig{};
    std::array<Highscoremodell *, highscore::Tabellenanzahl> m_modelle{};
    // The file could not be read: it is not overwritten unless the player resets the tables.
    bool m_nichtSchreiben = false;
    bool m_neuerEintrag = false; // a result went into the tables since the last save
    // The tables differ from the file as last read or written; closing writes only then, so a mere
    // look leaves the file and its date alone.
    bool m_geaendert = false;
    bool m_layoutLaeuft = false;
    std::array<std::vector<int>, highscore::Tabellenanzahl> m_textbreiten;
    std::array<QFont, highscore::Tabellenanzahl> m_breitenSchrift;
    // The layout measures every entry: a hidden window has it done when it next shows.
    bool m_layoutFaellig = false;
};
