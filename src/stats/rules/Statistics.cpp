// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "stats/rules/Statistics.h"

#include "stats/rules/Tally.h"

namespace statistik {

// Every figure is the tally's: one set of rules, whether the answers come from a list or a file.

Bilanz bilanz(const QList<Antwort> &log, const Filter &f)
{
    return strichliste(log, f).bilanz();
}

QList<Quote> quoteProLand(const QList<Antwort> &log, const Filter &f)
{
    return strichliste(log, f).quoteProLand();
}

QList<Quote> quoteProWoche(const QList<Antwort> &log, const Filter &f)
{
    return strichliste(log, f).quoteProWoche();
}

QList<Verwechslung> verwechslungen(const QList<Antwort> &log, const Filter &f, int hoechstens)
{
    return strichliste(log, f).verwechslungen(hoechstens);
}

QList<Quote> meistVerfehlt(const QList<Antwort> &log, const Filter &f, int hoechstens)
{
    return strichliste(log, f).meistVerfehlt(hoechstens);
}

int verschiedeneVerfehlte(const QList<Antwort> &log)
{
    return strichliste(log).verschiedeneVerfehlte();
}

} // namespace statistik
