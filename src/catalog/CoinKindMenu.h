// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Rules of the coin-kind menu "Münzwerte": captions with counts, ticks, quick selections, the count
// check and the selection list Muenzarten. Ticks are plain booleans; the main window mirrors them in
// the check marks of cent_1 ... euro_g.
//
// How the main window uses it:
// - construction: designbeschriftungen() for the menu, then the toggle handler for kinds 1 to 8 with the
//   window as trigger (tag Einzeltag); Uebersetzen: sprachbeschriftungen() and Muenze1Beschriftung().
// - toggle handler of kind k (cent_1Click ...): Entfernen, artUmschalten(), Anzahlcheck() with the
//   trigger's tag, then the item's picture opaque when ticked; cent_1Click2 ... add OeffneMuenzmenu.
// - alle1Click ... Centmuenzen1Click: run the toggle handler for each kind of schnellauswahlPlan() with
//   the quick item (tag Stapeltag) as trigger; then, when the plan says so, Anzahlcheck with cent_1 as
//   trigger and OeffneMuenzmenu, else focus back to the main window.
// - Anzahlcheck result: show text `warnung` (warning, OK) when set, enable Aktionbutton1 and
//   NeuesSpiel1 as `startErlaubt`, caption Muenze1 with Muenze1Beschriftung(text 15, auswahlanzahl).
// - game-kind handlers and the memory game: MuenzartenUpdate().

#include "core/GameState.h"

#include <QList>
#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace katalog {

// The menu offers kinds 1 to 10; the ticks hold kind k at k-1.
inline constexpr int Menuearten = 10;
using Angehakt = std::array<bool, Menuearten>;

// Menu-item tags: quick selections are batch triggers and never warn; single items and the main
// window itself do.
inline constexpr int Stapeltag = 10;
inline constexpr int Einzeltag = -1;
inline constexpr int Ueberschriftstag = 0;

inline constexpr int MuenzwerteText = 15;
inline constexpr int ZuWenigMuenzenText = 75;
inline const QString Muenzmenuehinweis =
    QStringLiteral("In Klammern ist die Anzahl der M\u00fcnzen angezeigt.");
// The same hint in the active language.
inline constexpr int MuenzmenuehinweisText = 184;

// Language text N.
using Textquelle = std::function<QString(int)>;

// n(k) for k 1..12: the number of coin files of each kind (slot 0 is 0).
ProArt<int> artanzahlen(const Spielzustand &spiel);

struct Muenzmenuebeschriftungen
{
    QString Schnellauswahl1, alle1, keine1, Standardauswahl1, Euromuenzen1, Centmuenzen1, Einzelauswahl1;
    std::array<QString, Menuearten> einzeln; // cent_1 ... euro_g, kind k at k-1
};
// The captions the menu is built with (German, counts aligned in a column by tabs).
Muenzmenuebeschriftungen designbeschriftungen(const ProArt<int> &n);
// The captions a language gives it (texts 16 to 32 with the same counts).
Muenzmenuebeschriftungen sprachbeschriftungen(const Textquelle &text, const ProArt<int> &n);
// The menu-bar entry: text 15, " (", the selected coins, ")".
QString Muenze1Beschriftung(const QString &text15, int auswahlanzahl);

// The kinds that take part: Kindnummer of every non-empty entry of Muenzarten, in entry order.
QList<int> teilnehmendeArten(const Spielzustand &spiel);
// Coins in all kinds that take part.
int Auswahlanzahl(const Spielzustand &spiel);
// Coins of the kinds that take part, per country (Laenderanzahl entries).
QList<int> muenzenJeLand(const Spielzustand &spiel);
// Countries with fewer than 2 coins in the kinds that take part.
int laenderMitWenigerAlsZwei(const Spielzustand &spiel);

// Flips kind k (1..10) and its entry of Muenzarten; answers the new tick. The caller resets the display
// first and runs Anzahlcheck after.
bool artUmschalten(Angehakt &angehakt, Spielzustand &spiel, int k);

enum class Schnellauswahl
{
    Alle,
    Keine,
    Standard,
    Euro,
    Cent
};
struct Schnellauswahlplan
{
    // Kinds to toggle, in order: first those to tick, then those to untick, each ascending. Empty when
    // the selection is already there, so nothing is reset.
    QList<int> umschalten;
    // "keine wählen" ends with a warning-capable check and re-opens the menu; the others give the focus
    // back to the main window.
    bool pruefenUndOeffnen = false;
};
Schnellauswahlplan schnellauswahlPlan(Schnellauswahl auswahl, const Angehakt &angehakt);

struct Anzahlergebnis
{
    int auswahlanzahl = 0;
    int laenderMitZuWenig = 0;  // only counted for two coins per country
    bool startErlaubt = false;  // Aktionbutton1 and NeuesSpiel1 enabled
    std::optional<int> warnung; // language text to show as a warning with OK
};
// Enough coins for the level (spiel.Muenzanzahl) and, in the two-per-country game or when ZweiProLand is
// ticked, at least two of every country. A trigger with the batch tag never warns.
Anzahlergebnis Anzahlcheck(const Spielzustand &spiel, bool zweiProLandAngehakt, int ausloesertag);

// Recomputes Muenzarten from the ticks and the game kind: the quiz games use the ticked kinds, the
// pre-euro game kinds 11 and 12 only, the memory game Memory1 kinds 1 to 8, 11 and 12.
void MuenzartenUpdate(Spielzustand &spiel, const Angehakt &angehakt, bool voreuroAngehakt,
                      bool memory1Angehakt);

} // namespace katalog
