// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "highscore/HighscoreMessages.h"

#include "core/DataFiles.h"
#include "localisation/MessageDialog.h"

namespace highscore {

// Shows one message box per finding, in list order, and maps a game kind to its table number.
// Wordings come from the caller's text source, except that any other kind of finding is passed to
// daten::meldeDateifehler with its file and reason.
void befundeMelden(const daten::Befunde &befunde, const Textquelle &text)
{
    for (const daten::Befund &b : befunde) {
        switch (b.art) {
        case daten::Befund::Art::WertUnlesbar:
            ZeigeMeldung(text(text::ZeitUnlesbar) + QLatin1Char('\n') + QString::number(b.stelle) + QLatin1Char('\n') +
                             b.wert,
                         Meldungsart::Fehler, NurOK);
            break;
        case daten::Befund::Art::Beschaedigt:
            ZeigeMeldung(text(text::DateiBeschaedigt) + b.hinweis, Meldungsart::Fehler, NurOK);
            break;
        case daten::Befund::Art::Unstimmig:
            ZeigeMeldung(text(text::DateiVeraendert) + b.hinweis, Meldungsart::Warnung, NurOK);
            break;
        default:
            daten::meldeDateifehler(b.datei, b.grund);
            break;
        }
    }
}

int HSTabelle(Spielart spielart, const Textquelle &text)
{
    if (const auto t = tabelleFuerSpielart(spielart))
        return *t;
    ZeigeMeldung(text(text::UnbekannteSpielart), Meldungsart::Fehler, NurOK);
    // Still a usable index after the error, as TForm4 picks a grid with it unchecked; the caller
    // cannot tell it from a real table 0.
    return 0;
}

} // namespace highscore
