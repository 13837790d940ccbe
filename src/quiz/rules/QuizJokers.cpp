// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The three jokers and the progress towards the next 50:50 joker.

#include "quiz/rules/QuizRules.h"

#include "core/Seams.h"
#include "quiz/rules/CoinDraw.h"
#include "quiz/rules/QuizTexts.h"

#include <algorithm>

namespace quiz {

namespace {
constexpr int SoundJoker = 4;
}

Befehle Quiz::wechseljoker(int knopf)
{
    Spielzustand &s = m_spiel;
    Jokeranzeige &j = m_anzeige.joker;
    if (!m_laeuft || m_anzeige.pausiert || knopf < 0 || knopf >= int(j.wechsel.size()) ||
        !j.wechsel[std::size_t(knopf)] || !s.Jokererlaubt || s.Spielposition <= 0)
        return {};
    Befehle b;
    b.sounds.append(SoundJoker);
    if (s.Muenzpool.isEmpty()) {
        // Nothing to swap in: the joker stays available.
        b.meldungen.append({Meldungstyp::Information, quiztext::KeinTauschUebrig, {}});
        return b;
    }
    ++s.Jokerzaehler;
    j.wechsel[std::size_t(knopf)] = false;
    // The coin swapped away goes into the log unanswered: skipped, not missed.
    protokolliere(b, QString(), false);

    const int p = s.Spielposition - 1;
    const Muenzref alt = s.Spielmuenzen[p];
    const int k = seams::zufall().random(int(s.Muenzpool.size()));
    const Muenzref neu = s.Muenzpool[k];
    s.Spielmuenzen[p] = neu;
    s.Loesung = muenzdatei(s, neu);
    vorgelegt(s.Loesung);
    if (s.Spielart == Spielart::LandRaten) {
        belegeKnoepfe(neu);
        b.knoepfeAufdecken = true;
        s.Loesung = landVon(s.Loesung);
        zeigeFlagge(b);
    } else {
        m_anzeige.aktuell[2] = muenzbild(s.Loesung);
        if (s.Spielart != Spielart::MuenzeRaten) {
            if (p < m_anzeige.uebersicht.size())
                m_anzeige.uebersicht[p].datei = kleinesArtbild(neu.art);
            // The coin swapped out may come back through a later change.
            s.Muenzpool[k] = alt;
        }
        s.Loesung = landVon(s.Loesung);
    }
    s.Jokererlaubt = false;
    return b;
}

Befehle Quiz::freischuss()
{
    Spielzustand &s = m_spiel;
    Jokeranzeige &j = m_anzeige.joker;
    if (!m_laeuft || m_anzeige.pausiert || !j.freischuss || !s.Jokererlaubt || s.Spielposition <= 0)
        return {};
    Befehle b;
    b.sounds.append(SoundJoker);
    ++s.Jokerzaehler;
    j.freischuss = false;
    // The free shot answers for the player, who did not know the coin: the log keeps it as a miss,
    // with the joker's answer, so it is not taken for a coin that went unanswered.
    auto alsJoker = [](Befehle &&antwort) {
        for (statistik::Antwort &a : antwort.antworten)
            a.richtig = false;
        return std::move(antwort);
    };
    if (s.Spielart == Spielart::LandRaten) {
        b.anhaengen(alsJoker(antwortMuenze(s.Richtigerknopf)));
        return b;
    }
    const int land = int(s.Laendernamen.indexOf(s.Loesung));
    if (land < 0) {
        b.meldungen.append({Meldungstyp::Fehler, quiztext::FreischussOhneFlagge, {}});
        return b;
    }
    b.anhaengen(alsJoker(antwortLand(land)));
    return b;
}

Befehle Quiz::fiftyFifty()
{
    Spielzustand &s = m_spiel;
    Jokeranzeige &j = m_anzeige.joker;
    const int a = s.FiftyFiftyAnzahl;
    if (!m_laeuft || m_anzeige.pausiert || a <= 0 || a > Jokerslots || !j.fiftyFifty[std::size_t(a - 1)] ||
        !s.Jokererlaubt || s.Spielposition <= 0)
        return {};
    Befehle b;
    b.sounds.append(SoundJoker);
    ++s.Jokerzaehler;
    if (a == Jokerslots) {
        j.fiftyFiftyHinweis[1] = j.fiftyFiftyHinweis[2];
        j.fiftyFiftyHinweis[2] = 0;
    } else {
        j.fiftyFiftyHinweis[std::size_t(a - 1)] = j.fiftyFiftyHinweis[std::size_t(a)];
        j.fiftyFiftyHinweis[std::size_t(a)] = 0;
    }
    s.FiftyFiftyAnzahl = a - 1;
    j.fiftyFifty[std::size_t(a - 1)] = false;
    // The answers collected so far move with the button onto the freed slot.
    j.aktuellSichtbar = true;
    j.aktuellSlot = s.FiftyFiftyAnzahl;
    entferneFalsche(j.basis - 2, b);
    s.Jokererlaubt = false;
    return b;
}

Befehle Quiz::aktuellFiftyFifty()
{
    Spielzustand &s = m_spiel;
    Jokeranzeige &j = m_anzeige.joker;
    if (!m_laeuft || m_anzeige.pausiert || !j.aktuellSichtbar || !s.Jokererlaubt || s.Spielposition <= 0)
        return {};
    Befehle b;
    b.sounds.append(SoundJoker);
    ++s.Jokerzaehler;
    entferneFalsche(j.fortschritt, b);
    j.fortschritt = 0;
    s.Jokererlaubt = false;
    return b;
}

void Quiz::fortschritt()
{
    Spielzustand &s = m_spiel;
    Jokeranzeige &j = m_anzeige.joker;
    if (s.FiftyFiftyAnzahl >= Jokerslots)
        return;
    if (j.fortschritt < j.basis - 3) {
        ++j.fortschritt;
    } else {
        // Answer number basis - 2 since the last joker: it is earned.
        j.fiftyFiftyHinweis[std::size_t(s.FiftyFiftyAnzahl)] = j.fortschritt + 1;
        ++s.FiftyFiftyAnzahl;
        j.fiftyFifty[std::size_t(s.FiftyFiftyAnzahl - 1)] = true;
        aktuellAnSlot();
        j.fortschritt = 0;
    }
    j.aktuellHinweis = j.fortschritt;
}

void Quiz::entferneFalsche(int n, Befehle &b)
{
    Spielzustand &s = m_spiel;
    Anzeige &a = m_anzeige;
    const int richtig = int(s.Laendernamen.indexOf(s.Loesung));
    if (richtig < 0) {
        b.meldungen.append({Meldungstyp::Fehler, quiztext::FiftyFiftyOhneFlagge, {}});
        return;
    }
    // Drawn among the answers still open, so every draw removes one.
    QList<int> offen;
    if (s.Spielart == Spielart::LandRaten) {
        for (int k = 0; k < Muenzknopfanzahl; ++k) {
            if (k != s.Richtigerknopf && a.muenzknopfAktiv[std::size_t(k)])
                offen.append(k);
        }
    } else {
        for (int k = 0; k < a.laender1.size(); ++k) {
            if (k != richtig && a.laender1[k])
                offen.append(k);
        }
    }
    for (int i = 0; i < n && !offen.isEmpty(); ++i) {
        const int weg = offen.takeAt(seams::zufall().random(int(offen.size())));
        if (s.Spielart == Spielart::LandRaten) {
            a.muenzknopfAktiv[std::size_t(weg)] = false;
            a.muenzknoepfe[std::size_t(weg)] = vorderseite(QStringLiteral("leer.emf"));
        } else {
            a.laender1[weg] = false;
            if (weg < a.laender2.size())
                a.laender2[weg] = false;
        }
    }
}

int fuellzeilen(int hoehe, int fortschritt, int basis)
{
    if (basis - 2 <= 0 || hoehe <= 0 || fortschritt <= 0)
        return 0;
    return std::min(hoehe, int(qint64(hoehe) * fortschritt / (basis - 2)));
}

} // namespace quiz
