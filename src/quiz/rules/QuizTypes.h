// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Plain descriptions the quiz rules hand to the main window: the state of the quiz controls and the
// one-off orders (sounds, messages, timers, highscore) a handler has to carry out.

#include "core/CoinKinds.h"
#include "core/GameState.h"
#include "stats/rules/AnswerLog.h"

#include <QColor>
#include <QList>
#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace quiz {

// Language text N.
using Textquelle = std::function<QString(int)>;

inline constexpr int Muenzknopfanzahl = 14;
inline constexpr int Jokerslots = 3;

inline const QColor Gruen{0, 128, 0};
inline const QColor Rot{255, 0, 0};
inline const QColor Schwarz{0, 0, 0};

enum class Meldungstyp
{
    Information,
    Warnung,
    Fehler
};

// A modal message with an OK button. textnummer is 0 when the text is put together from several texts.
struct Meldung
{
    Meldungstyp typ = Meldungstyp::Information;
    int textnummer = 0;
    QString text;
};

// The four values the highscore window rates.
struct Highscoreuebergabe
{
    int richtige = 0;
    int muenzen = 0;
    int joker = 0;
    double sekunden = 0.0;
};

struct Uebersichtsbild
{
    QString datei; // below the program folder
    bool aktiv = false;
    friend bool operator==(const Uebersichtsbild &, const Uebersichtsbild &) = default;
};

// The joker group: which buttons are usable and what their hints count.
struct Jokeranzeige
{
    std::array<bool, 3> wechsel{};
    bool freischuss = false;
    std::array<bool, Jokerslots> fiftyFifty{};
    // Hint of a 50:50 slot: language text 50, this number, language text 51.
    std::array<int, Jokerslots> fiftyFiftyHinweis{};
    // The button that fills up towards the next 50:50 joker, lying over slot aktuellSlot.
    bool aktuellSichtbar = false;
    int aktuellSlot = 0;
    int fortschritt = 0;    // right answers collected towards the next joker
    int aktuellHinweis = 0; // number in its hint; lags behind fortschritt after it was used
    int basis = 0;          // answers a 50:50 joker chooses from
};

// Everything the quiz rules decide about the quiz controls. The main window shows it after each call;
// picture paths are relative to the program folder, with "\" as separator.
struct Anzeige
{
    std::array<QString, 5> aktuell; // current-coin row, slot 2 is the coin to name
    std::array<QColor, 5> rahmen{Schwarz, Schwarz, Schwarz, Schwarz, Schwarz};
    QString label1, label2, label3, label4, label8, label9, label10;
    QColor label3Farbe = Schwarz, label4Farbe = Schwarz;
    // Beside the coin just missed: what tells its country; empty after a right answer.
    QString merkmal4;
    std::optional<QColor> label8Hintergrund; // none: transparent
    QList<Uebersichtsbild> uebersicht;       // one per coin of the game
    QList<bool> laender1, laender2;          // country buttons enabled, per player
    std::array<QString, Muenzknopfanzahl> muenzknoepfe;
    std::array<bool, Muenzknopfanzahl> muenzknopfAktiv{};
    QString flaggenland; // empty: the European flag with "EU" below it
    Jokeranzeige joker;
    bool pausiert = false; // check mark of "Pause"
};

// Orders of one handler call, in the order they are to be carried out after showing the Anzeige.
struct Befehle
{
    bool gestartet = false;      // a new game runs
    std::optional<bool> richtig; // verdict of the answer just judged
    bool spielEnde = false;
    QList<int> sounds; // played only while "Sound" is ticked
    QList<Meldung> meldungen;
    std::optional<bool> uhrLaeuft;    // start or stop Timer1
    std::optional<bool> pauseAktiv;   // enable or disable "Pause"
    std::optional<bool> pauseWechsel; // the pause began (true) or ended (false)
    std::optional<int> aktionText;    // caption of the action command := language text N
    std::optional<bool> spielLaeuft;  // Spiellaeuft
    bool blendeLeeren = false;        // clear the reveal picture before the row animation
    bool zeileAnimieren = false;      // slide the row and reveal the new current coin
    bool knoepfeEnthuellen = false;   // clear the coin-button overlays and start their reveal
    bool knoepfeAufdecken = false;    // clear the coin-button overlays without a reveal
    bool flaggeLaden = false;         // show the flag of Anzeige::flaggenland
    std::optional<Highscoreuebergabe> highscore;
    // Coins answered (or skipped, or timed out) in this call, for the answer log.
    QList<statistik::Antwort> antworten;

    void anhaengen(const Befehle &danach);
};

// Pictures of the data folder.
QString vorderseite(const QString &datei);             // "\Muenzen\Vorderseiten\" + datei
QString artbild(int art);                              // kind picture of kind 1..12
QString kleinesArtbild(int art);                       // small kind picture, shown in the overview
QString leerbild(Spielart spielart);                   // empty slot; the pre-euro game has its own
QString muenzdatei(const Spielzustand &s, Muenzref m); // "Land\datei.emf", empty when out of range
QString muenzbild(const QString &datei);               // "\Muenzen\" + datei
// The country folder of a coin file: its text before the first backslash.
QString landVon(const QString &datei);
// Country index of a coin, -1 when out of range.
int landVon(const Spielzustand &s, Muenzref m);

} // namespace quiz
