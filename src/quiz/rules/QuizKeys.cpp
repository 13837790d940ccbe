// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The keyboard's answers: joker keys, typed country codes and keypad numbers.

#include "quiz/rules/QuizKeys.h"

namespace quiz {

namespace {
bool frei(const QList<bool> &knoepfe, int i)
{
    return i >= 0 && i < knoepfe.size() && knoepfe[i];
}
} // namespace

std::optional<Jokerwahl> jokerTaste(const Jokertasten &j, int taste)
{
    if (!j.gruppeFrei)
        return std::nullopt;
    const int w = int(j.wechsel.size()), f = int(j.freischuss.size()), h = int(j.fiftyFifty.size());
    const int i = taste - taste::Ziffer1;
    if (i < 0)
        return std::nullopt;
    if (i < w)
        return frei(j.wechsel, i) ? std::optional(Jokerwahl{Jokerart::Wechsel, i}) : std::nullopt;
    if (i < w + f)
        return frei(j.freischuss, i - w) ? std::optional(Jokerwahl{Jokerart::Freischuss, i - w}) : std::nullopt;
    if (i < w + f + h) {
        if (i - w - f == j.fiftyFiftyAnzahl && j.aktuellFrei)
            return Jokerwahl{Jokerart::AktuellFiftyFifty, 0};
        return frei(j.fiftyFifty, i - w - f) ? std::optional(Jokerwahl{Jokerart::FiftyFifty, i - w - f}) : std::nullopt;
    }
    return std::nullopt;
}

std::optional<int> landTaste(Tippstand &t, const Laendertasten &l, int taste, bool befehl)
{
    if (befehl) {
        t.letztetaste = '.';
        return std::nullopt;
    }

    // The first country whose code is the pending letter and this key; a flag file may spell its
    // code in small letters.
    for (int c = 0; c < l.kuerzel.size() && taste > 0; ++c) {
        const QString &code = l.kuerzel[c];
        if (code.size() < 2 || code[0].toUpper().unicode() != uchar(t.letztetaste) || code[1].toUpper().unicode() != taste)
            continue;
        t.letztetaste = '.';
        if (frei(l.spieler1, c) && l.laenderAntworten)
            return c;
        return std::nullopt;
    }

    // Player 2 types the number shown on the buttons, 10 for the first country.
    if (taste >= taste::Block0 && taste <= taste::Block9)
        t.tastenzahl = (t.tastenzahl % 10) * 10 + (taste - taste::Block0);
    else if (taste >= taste::BlockMal && taste <= taste::BlockGeteilt)
        t.tastenzahl = 0;
    else
        t.letztetaste = char(taste & 0xFF);
    if (t.tastenzahl < 10)
        return std::nullopt;
    const int k = t.tastenzahl - 10;
    t.tastenzahl = 0;
    if (k < l.laenderanzahl && frei(l.zweiSpieler ? l.spieler2 : l.spieler1, k) && l.laenderAntworten)
        return l.zweiSpieler ? k + l.laenderanzahl : k;
    return std::nullopt;
}

} // namespace quiz
