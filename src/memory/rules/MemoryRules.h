// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The rules of the two memory games over the shared game state: the deal from the card kinds, turning
// cards, pairs, the hit rate and the end. Each call updates the state and the Anzeige and returns what
// the window must then do.

#include "core/GameState.h"
#include "quiz/rules/QuizTypes.h"

#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace memory {

// The nine card-kind boxes, top to bottom; box 0 is the common sides, box 4 "2 Euro".
inline constexpr int Kartenartenanzahl = 9;
inline constexpr int ZweiEuroBox = 4;
using Kartenarten = std::array<bool, Kartenartenanzahl>;

enum class Variante
{
    Bilder,       // "Memory": two cards with the same picture
    LandUndMuenze // "Memory - Land&&Münze": a coin and the picture of its country
};

// Language texts of the game's own beyond the fixed ones.
namespace texte {
inline constexpr int Karte = 173;       // "Karte", the card's number follows
inline constexpr int Verdeckt = 174;    // "verdeckt"
inline constexpr int Vorderseite = 175; // "Vorderseite", after the coin kind of a common side
} // namespace texte

struct Kartenanzeige
{
    QString bild;      // below the "Muenzen" folder; empty: the chosen cover
    bool aktiv = true; // the card's button is enabled
    friend bool operator==(const Kartenanzeige &, const Kartenanzeige &) = default;
};

struct Anzeige
{
    QList<Kartenanzeige> karten;
    int kartenzahl = 0;  // maximum of the progress gauge
    int fortschritt = 0; // cards in found pairs
    int zuege = 0;       // cards turned this game: maximum of the hit-rate gauge
    int treffer = 0;     // progress of the hit-rate gauge
    bool kartenartenAktiv = true;
};

// Orders of the quiz kind (sounds, messages, clock, pause, action caption) and the memory's own.
struct Befehle : quiz::Befehle
{
    std::optional<bool> umdrehuhr; // start (true) or stop the 1000 ms turn-back timer
    bool fokusZweiEuro = false;    // the deal failed: the "2 Euro" box takes the focus
    // The game was completed: this variant's time game is unlocked, if it is not yet.
    std::optional<Variante> freischalten;
};

class Memory
{
public:
    Memory(Spielzustand &spiel, quiz::Textquelle text);

    const Anzeige &anzeige() const { return m_anzeige; }
    bool laeuft() const { return m_laeuft; }
    // The card lies face up and is not part of a found pair.
    bool offen(int karte) const { return m_offen.value(karte, false); }
    int kartenzahl() const { return int(m_offen.size()); }

    // A new grid of the given size; every card shows `bild`, is enabled and closed.
    void neuesRaster(int spalten, int zeilen, const QString &bild);
    // The board without a game: cards closed and blank, gauges empty, card kinds selectable.
    Befehle entfernen();
    // A new game from the ticked card kinds; refused with a warning when they cannot fill the grid.
    Befehle austeilen(const Kartenarten &arten, Variante variante);
    // The player turns card `karte` (the focused one) of the running game.
    Befehle umdrehen(int karte);
    // The turn-back timer's tick: open cards that are not a pair are turned face down.
    Befehle zurueckdrehen();
    // A new cover was chosen: every card still in play shows it, open ones too (they stay open).
    void deckblattGewaehlt();

    // What a screen reader says for the card: its number and "verdeckt", or what it shows.
    QString kartenname(int karte) const;

private:
    // What a dealt card shows, for its name.
    struct Herkunft
    {
        enum Art
        {
            Keine,
            Vorderseite, // index: entry of Muenzarten
            Muenze,      // art and index of the coin
            Land         // index: the country
        } art = Keine;
        int muenzart = 0;
        int index = 0;
    };

    QString text(int n) const { return m_text ? m_text(n) : QString(); }
    QString artname(int art) const;
    void schliesseOffene();
    void spielende(Befehle &b);

    Spielzustand &m_spiel;
    quiz::Textquelle m_text;
    Anzeige m_anzeige;
    QList<bool> m_offen;
    QList<Herkunft> m_herkunft;
    Variante m_variante = Variante::Bilder;
    bool m_laeuft = false;
    bool m_uhrLaeuft = false;
};

// The candidates of a deal: (0, k) for the common side Muenzarten[k] (box 0, "Memory" only), then every
// coin of the kind each further ticked box stands for, boxes in order.
QList<Muenzref> kandidaten(const Spielzustand &spiel, const Kartenarten &arten, Variante variante);
// The coin kind box 1 .. 8 stands for.
int artDerBox(int box);

} // namespace memory
