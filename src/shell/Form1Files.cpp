// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Saved data: where the game may write, what a cut-short save left behind, and how a file error
// speaks to the player.

#include "core/DataFiles.h"
#include "localisation/rules/LanguageTexts.h"
#include "shell/TForm1.h"

#include <QPointer>

namespace {

// Language texts of the file errors, one per daten::Meldung in its order; the one added later has its
// line at the end of the file.
constexpr int ErsterDateitext = 165;
constexpr int KopieFehltText = 216;

} // namespace

void TForm1::richteDateienEin()
{
    daten::setzeDatenordner(Programmordner);
    daten::restdateienImHintergrundEntfernen(Programmordner);
    daten::setzeMeldungstexte([fenster = QPointer<TForm1>(this)](daten::Meldung m) {
        if (!fenster)
            return QString();
        const QString t =
            fenster->text(m == daten::Meldung::KopieFehlt ? KopieFehltText : ErsterDateitext + int(m));
        // A language file from before these texts: the built-in wording stands in.
        return t == FehlerText ? QString() : t;
    });
    m_log.setMeldeweg([this](const QString &datei, const QString &grund) {
        if (Spiellaeuft)
            dateifehlerNachDemSpiel(datei, grund);
        else
            daten::meldeDateifehler(datei, grund);
    });
}

void TForm1::dateifehlerNachDemSpiel(const QString &datei, const QString &grund)
{
    m_aufgeschobeneDateifehler.append({datei, grund});
}

void TForm1::aufgeschobeneDateifehlerMelden()
{
    for (const auto &[datei, grund] : std::exchange(m_aufgeschobeneDateifehler, {}))
        daten::meldeDateifehler(datei, grund);
}
