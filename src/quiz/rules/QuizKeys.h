// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What a key press means to the quiz: a joker key, two letters typed one after the other naming a
// country, or two digits on the numeric keypad naming a button. The main window gathers what its
// buttons allow, asks here, and presses what comes back, so the rule can be checked without a window.

#include <QList>
#include <QStringList>
#include <optional>

namespace quiz {

// The game's key numbers (those of the platform it was first written for); letters and main-keyboard
// digits are their own character codes.
namespace taste {
inline constexpr int Ziffer1 = 49, Block0 = 96, Block9 = 105, BlockMal = 106, BlockGeteilt = 111;
} // namespace taste

enum class Jokerart
{
    Wechsel,
    Freischuss,
    FiftyFifty,
    AktuellFiftyFifty // the 50:50 joker still being earned, lying over slot FiftyFiftyAnzahl
};

struct Jokerwahl
{
    Jokerart art = Jokerart::Wechsel;
    int index = 0; // button within its kind; 0 for the one being earned
    friend bool operator==(const Jokerwahl &, const Jokerwahl &) = default;
};

// The joker buttons as the player finds them: one entry per button, true while it can be pressed.
struct Jokertasten
{
    QList<bool> wechsel, freischuss, fiftyFifty;
    bool aktuellFrei = false; // the one being earned is shown and can be pressed
    int fiftyFiftyAnzahl = 0;
    bool gruppeFrei = false; // the joker group as a whole
};

// "1" to "3" change the coin, "4" is the free shot, "5" to "7" the 50:50 jokers; the numbers follow
// how many buttons of each kind there are. Nothing when the key is none of them or its button cannot
// be pressed now. The slot a 50:50 joker is still being earned in answers with that joker.
std::optional<Jokerwahl> jokerTaste(const Jokertasten &j, int taste);

// The countries as the keyboard reaches them.
struct Laendertasten
{
    QStringList kuerzel;          // two-character code per country, either case
    int laenderanzahl = 0;
    bool zweiSpieler = false;     // keypad numbers answer for player 2
    bool laenderAntworten = true; // false in the game answered with the coin buttons
    // Per country, true while its button and that button's group can be pressed.
    QList<bool> spieler1, spieler2;
};

// What the keyboard has typed so far; lives in the game state and starts anew with every coin.
struct Tippstand
{
    char letztetaste = '.'; // last key off the keypad, the pending first letter of a code
    int tastenzahl = 0;     // keypad number being typed
};

// One key press after the joker keys: a country button to press (player 2's come after player 1's,
// at laenderanzahl + k) or nothing. befehl: the key came with Ctrl or Alt, a command and never half
// of a code. A code found but not answerable still uses up the pending letter; a keypad number
// naming no answerable button is dropped.
std::optional<int> landTaste(Tippstand &t, const Laendertasten &l, int taste, bool befehl);

} // namespace quiz
