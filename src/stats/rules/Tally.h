// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The answer log condensed: one small entry per coin (answers, misses, last seen, what it was taken
// for, when it is due again), kept current answer by answer, so that menus and windows never read the
// whole log. The figures of the statistics window come from it, under a filter from a tally of the
// answers that pass it.
//
// Review is spread over days by Leitner boxes: a missed coin goes into box 1 and is due a day later;
// a right answer once it is due moves it one box on (due again after 1, 3, 7, 16, 35 days); after the
// last box it is learned and leaves the schedule; any miss puts it back into box 1. Boxes rather than
// a fitted memory model: the game knows a few thousand answers per player, too few to fit one, and a
// box can be explained in one sentence ("due again in 7 days because you knew it twice").

#include "stats/rules/AnswerLog.h"
#include "stats/rules/Statistics.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace statistik {

// Days until a coin in box 1, 2, ... is due again.
inline constexpr std::array<int, 5> Abstaende{1, 3, 7, 16, 35};

struct Wiederholung
{
    int fach = 0;       // 0: never missed, or learned
    qint64 seit = 0;    // the day the coin went into its box
    qint64 faellig = 0; // the first day it is due again
    bool geplant() const { return fach > 0; }
    bool operator==(const Wiederholung &) const = default;
};
// Whole days of the game's clock: a day begins at midnight.
qint64 tagVon(double zeit);
// A day as the statistics show it ("23.12.2026").
QString datumText(qint64 tag);
// One answer to a coin on day `tag`; returns whether it left the schedule as learned.
bool wiederholen(Wiederholung &w, qint64 tag, bool richtig);

struct Muenzstrich
{
    QString muenze, land;
    int beantwortet = 0; // answers given (not a coin that went unanswered)
    int richtig = 0;
    int uebersprungen = 0;
    double zuletzt = 0;                     // last on display
    QList<QPair<QString, int>> verwechselt; // answered country, how often
    Wiederholung wiederholung;
    int fehler() const { return beantwortet - richtig; }
};

// A coin due for review today.
struct Faellig
{
    QString muenze, land;
    qint64 ueberfaellig = 0;  // days past its due day
    bool letztesFach = false; // a right answer now makes it learned
    bool operator==(const Faellig &) const = default;
};

class Strichliste
{
public:
    // One more answer, in the log's order.
    void zaehle(const Antwort &a);

    bool leer() const { return m_muenzen.isEmpty(); }
    const QList<Muenzstrich> &muenzen() const { return m_muenzen; }
    const Muenzstrich *muenze(const QString &datei) const;

    Bilanz bilanz() const { return m_bilanz; }
    // The first and last day with an answer or a skipped coin; nothing when empty.
    std::optional<qint64> ersterTag() const
    {
        return m_tage.isEmpty() ? std::nullopt : std::optional(m_tage.firstKey());
    }
    std::optional<qint64> letzterTag() const
    {
        return m_tage.isEmpty() ? std::nullopt : std::optional(m_tage.lastKey());
    }

    // Figures as the free functions of Statistics.h give them for the answers counted.
    QList<Quote> quoteProLand() const;
    QList<Quote> quoteProWoche() const;
    QList<Verwechslung> verwechslungen(int hoechstens) const;
    QList<Quote> meistVerfehlt(int hoechstens) const;

    // The coins due on day `heute` that the catalog still has, most overdue first, then by file.
    QList<Faellig> faellig(qint64 heute, const std::function<bool(const QString &)> &imKatalog) const;
    // The first day after `heute` on which a coin still in the catalog is due; nothing when none is
    // planned.
    std::optional<qint64> naechsterFaelligerTag(qint64 heute,
                                                const std::function<bool(const QString &)> &imKatalog) const;
    // Coins ever answered wrongly.
    int verschiedeneVerfehlte() const;

private:
    Muenzstrich &eintrag(const QString &muenze, const QString &land);

    QList<Muenzstrich> m_muenzen;
    QHash<QString, qsizetype> m_nachDatei;
    struct Tageszahl
    {
        int richtig = 0, beantwortet = 0;
    };
    QMap<qint64, Tageszahl> m_tage; // answered per day; a day with skipped coins only counts 0
    Bilanz m_bilanz;
};

// A tally of the answers that pass the filter.
Strichliste strichliste(const QList<Antwort> &log, const Filter &f = {});

// The practice game's coins: up to `anzahl` of the most overdue, ordered so that coins of countries the
// player takes for each other follow one another (seen side by side they are told apart sooner), and
// otherwise no two coins of one country stand next to each other where another can go between.
QList<Faellig> uebungsfolge(const QList<Faellig> &faellig, const Strichliste &s, int anzahl);

} // namespace statistik
