// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The settings file "Einstellungen.set": unlock lines that check themselves, sound, animation,
// animation speed and language.

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace einstellungen {

// The two unlock lines, each five flags in menu order; the first item is always unlocked.
enum class Zeile { Level, Bonus };
using Flags = std::array<bool, 5>;

QString freischaltzeileKodieren(Zeile zeile, const Flags &flags);

struct Dekodiert
{
    Flags flags{};
    bool beschaedigt = false;
};
// Reads a line, repairs the chain of unlocks in one pass and says whether anything was off.
Dekodiert freischaltzeileDekodieren(Zeile zeile, const QString &text);

// The file the installation check writes on a first start.
QStringList standardDatei();

// A settings file the game wrote is a few dozen bytes; only this much of one is ever read.
inline constexpr qsizetype Lesegrenze = 4096;

// What a settings file says, after the unlock lines have been checked and repaired.
struct Einstellungen
{
    Flags level{true, false, false, false, false};
    Flags bonus{true, false, false, false, false};
    bool beschaedigt = false; // shared by both unlock lines: warn once
    bool sound = false;
    bool animation = false;
    int tempo = 10;           // 1..10
    QString sprache;          // the language menu caption to tick; may match none
};

// An item of the level menu by its unlock line and its place in it.
struct Menuepunkt
{
    Zeile zeile;
    int index; // 0..4
    bool operator==(const Menuepunkt &) const = default;
};

// What a finished game earned: the settings with its unlocks, and the items newly unlocked in the
// order they are announced (the last one is the one the level menu shows).
struct Freischaltung
{
    Einstellungen einstellungen;
    std::vector<Menuepunkt> neu;
};

// A result that went into highscore table `tabelle` (0 count games, 1 time game, 2 turned time game)
// ranked by `wert`. "50 Münzen" asks for a fifth more right answers than the data folder has countries.
Freischaltung nachHighscore(const Einstellungen &e, int tabelle, double wert, int laenderanzahl);
// A memory game won unlocks its time game: the one with pictures or the one with turned coins.
Freischaltung nachMemory(const Einstellungen &e, bool mitBildern);

// Only the last character of the sound, animation and speed lines counts; missing lines mean sound
// off, animation off and speed 10.
Einstellungen lesen(const QStringList &zeilen);
QStringList schreiben(const Einstellungen &e);

// The language name of a "Sprache: " line: from the second character after the first colon, or from
// the second character of the line when it holds none; a name in its stored form is decoded.
QString sprachname(const QString &zeile);

// The file is Windows-1252. A language name it cannot hold ("Ελληνικά") is stored as "UTF-8." and
// its UTF-8 bytes percent-encoded ("UTF-8.%CE%95%CE%BB..."). A language name never holds a "." (it
// is its file's name up to the first one), so no language is ever called so: a build that knows
// nothing of the form finds no such language and keeps its first one, and a name Windows-1252 can
// hold is stored as it stands, as always.
QString sprachnameSpeichern(const QString &name);
QString sprachnameLesen(const QString &gespeichert);

// The two names credited in the about window. A file may carry them as "Designername: ..." and
// "Programmierername: ..." lines after the six fixed ones; without them the program's own apply.
inline const QString StandardDesignername = QStringLiteral("Anna Weber");
inline const QString StandardProgrammierername = QStringLiteral("Tim Keller");
struct Credits
{
    QString designername = StandardDesignername;
    QString programmierername = StandardProgrammierername;
};
Credits creditsLesen(const QStringList &zeilen);
// The lines to write after the six fixed ones: only names that differ from the program's own, so a
// file without them stays six lines long.
QStringList creditsZeilen(const Credits &c);

} // namespace einstellungen
