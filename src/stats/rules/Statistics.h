// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What the answer log tells the player: hit rates per country and per week, the countries they mix
// up and the coins they miss most, over a list of answers (the game itself keeps a tally: Tally.h).

#include "stats/rules/AnswerLog.h"

#include <QList>
#include <QSet>
#include <QString>

namespace statistik {

struct Filter
{
    QSet<int> spielarten; // empty: every game kind
    double ab = 0;        // only answers at or after this day count (0: all)
    bool passt(const Antwort &a) const
    {
        return (spielarten.isEmpty() || spielarten.contains(a.spielart)) && a.zeit >= ab;
    }
};

struct Quote
{
    QString schluessel; // country code, coin file or week start (yyyy-MM-dd)
    int richtig = 0;
    int gesamt = 0;
    double prozent() const { return gesamt ? 100.0 * richtig / gesamt : 0.0; }
    bool operator==(const Quote &) const = default;
};

// The figures below count answers only; a coin that went unanswered (Antwort::uebersprungen) is counted
// apart and is never a miss.
struct Bilanz
{
    int richtig = 0;
    int beantwortet = 0;
    int uebersprungen = 0;
    bool operator==(const Bilanz &) const = default;
};
Bilanz bilanz(const QList<Antwort> &log, const Filter &f);

// Per right country, sorted by code.
QList<Quote> quoteProLand(const QList<Antwort> &log, const Filter &f);
// Per week (Monday to Sunday), oldest first; the key is the Monday's date.
QList<Quote> quoteProWoche(const QList<Antwort> &log, const Filter &f);

struct Verwechslung
{
    QString land, antwort; // right country, answered country
    int anzahl = 0;
    bool operator==(const Verwechslung &) const = default;
};
// Wrong answers by (right, answered) pair, most frequent first, then by codes.
QList<Verwechslung> verwechslungen(const QList<Antwort> &log, const Filter &f, int hoechstens);

// Coins by wrong answers (the free shot counts as wrong), most missed first; ties by file.
QList<Quote> meistVerfehlt(const QList<Antwort> &log, const Filter &f, int hoechstens);

// Coins ever answered wrongly.
int verschiedeneVerfehlte(const QList<Antwort> &log);

// Coins in one practice game at most.
inline constexpr int Uebungsgroesse = 20;

} // namespace statistik
