// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The game clock with the end of the time games, pause, reset and abort, and choosing the next coin.

#include "quiz/rules/QuizRules.h"

#include "core/Seams.h"
#include "quiz/rules/CoinDraw.h"
#include "quiz/rules/GameClock.h"
#include "quiz/rules/QuizTexts.h"

#include <algorithm>

namespace quiz {

namespace {
double jetzt()
{
    return seams::uhr().jetzt();
}

constexpr int SoundAbbruch = 6;
constexpr int SoundPause = 9;
} // namespace

Befehle Quiz::uhrTick()
{
    Spielzustand &s = m_spiel;
    Befehle b;
    if (!istZeitspiel(s.Spielart)) {
        // A finished count game keeps its final time; the memory games run on their own.
        if (m_laeuft || !istAnzahlspiel(s.Spielart))
            m_anzeige.label2 = dauerText(jetzt() - s.Startzeit);
        return b;
    }
    if (!m_laeuft || m_anzeige.pausiert)
        return b;
    const double rest = s.Startzeit - jetzt();
    if (rest > 0) {
        m_anzeige.label9 = text(quiztext::Restzeit) + QLatin1Char(' ') + dauerText(rest);
        return b;
    }
    zeitende(b);
    return b;
}

void Quiz::zeitende(Befehle &b)
{
    Spielzustand &s = m_spiel;
    Anzeige &a = m_anzeige;
    // The coin on display when the time runs out does not count as answered.
    const int richtige = int(s.Trefferkette.size());
    const int beantwortet =
        std::max(0, int(s.Spielmuenzen.size()) - (s.Spielart == Spielart::MuenzeRaten ? 4 : 2));
    a.label8 = text(quiztext::Richtige) + QLatin1Char(' ') + QString::number(richtige);
    a.label9 = text(quiztext::ZeitAbgelaufen);
    a.label10 = text(quiztext::Muenzen) + QLatin1Char(' ') + QString::number(beantwortet);
    b.uhrLaeuft = false;
    alleSperren();
    b.pauseAktiv = false;
    b.spielLaeuft = false;
    b.aktionText = 1;
    b.spielEnde = true;
    m_laeuft = false;
    protokolliere(b, QString(), false);
    m_aktuelleMuenze.clear();
    m_rueckblickBereit = true;
    const QString t = text(quiztext::RichtigBeantwortet) + QLatin1Char(' ') + QString::number(richtige) +
                      QLatin1Char(' ') + text(quiztext::Von) + QLatin1Char(' ') +
                      QString::number(beantwortet) + QLatin1Char('\n') + text(quiztext::BenutzteJoker) +
                      QLatin1Char(' ') + QString::number(s.Jokerzaehler);
    b.meldungen.append({Meldungstyp::Information, 0, t});
    if (s.Spielart == Spielart::LandRaten)
        a.muenzknoepfe.fill(vorderseite(QStringLiteral("leer.emf")));
    b.highscore = Highscoreuebergabe{richtige, beantwortet, s.Jokerzaehler, 0.0};
}

Befehle Quiz::pause()
{
    Spielzustand &s = m_spiel;
    const bool warPausiert = m_anzeige.pausiert;
    Befehle b;
    b.sounds.append(SoundPause);
    b.uhrLaeuft = warPausiert;
    m_anzeige.pausiert = !warPausiert;
    b.pauseWechsel = m_anzeige.pausiert;
    if (m_anzeige.pausiert) {
        s.Pausenbeginn = jetzt();
        b.aktionText = 3;
    } else {
        // The pause is left out of both the elapsed time and the deadline.
        s.Startzeit = jetzt() + s.Startzeit - s.Pausenbeginn;
        m_vorgelegtUm += jetzt() - s.Pausenbeginn;
        b.aktionText = 2;
    }
    return b;
}

Befehle Quiz::entfernen()
{
    Befehle b;
    if (m_anzeige.pausiert)
        b = pause();
    Spielzustand &s = m_spiel;
    Anzeige &a = m_anzeige;
    b.uhrLaeuft = false;
    b.pauseAktiv = false;
    alleSperren();
    a.uebersicht = QList<Uebersichtsbild>(
        std::max(0, s.Muenzanzahl), Uebersichtsbild{vorderseite(QStringLiteral("fragezeichen.emf")), false});
    a.muenzknoepfe.fill(vorderseite(QStringLiteral("leer.emf")));
    a.aktuell.fill(leerbild(s.Spielart));
    a.rahmen.fill(Schwarz);
    m_stift1 = Schwarz;
    a.label1.clear();
    a.label2.clear();
    a.label3.clear();
    a.label4.clear();
    a.merkmal4.clear();
    m_merkmaldatei4.clear();
    a.label8Hintergrund.reset();
    b.aktionText = 1;
    a.flaggenland.clear();
    s.Loesung = QStringLiteral("EU");
    b.flaggeLaden = true;
    m_laeuft = false;
    m_aktuelleMuenze.clear();
    return b;
}

Befehle Quiz::abbrechen()
{
    // A pause ends first, so its sound comes before the abort's.
    Befehle b;
    if (m_anzeige.pausiert)
        b = pause();
    b.sounds.append(SoundAbbruch);
    b.anhaengen(entfernen());
    b.spielLaeuft = false;
    m_anzeige.label2 = text(quiztext::SpielAbgebrochen);
    return b;
}

Befehle Quiz::ueberblickGedrueckt(int bild, bool linkeTaste)
{
    Spielzustand &s = m_spiel;
    Anzeige &a = m_anzeige;
    const int p = s.Spielposition - 1;
    if (!linkeTaste || !m_laeuft || a.pausiert || !istAnzahlspiel(s.Spielart) || p < 0 || bild < p ||
        bild >= s.Muenzanzahl || bild >= s.Spielmuenzen.size() || bild >= a.uebersicht.size() ||
        !a.uebersicht[bild].aktiv)
        return {};
    const int t = bild;
    s.Loesung = muenzdatei(s, s.Spielmuenzen[t]);
    vorgelegt(s.Loesung);
    s.Spielmuenzen.swapItemsAt(p, t);
    a.aktuell[2] = muenzbild(s.Loesung);
    if (t == s.Spielposition)
        a.aktuell[3] = artbild(s.Spielmuenzen[t].art);
    else if (t == s.Spielposition + 1)
        a.aktuell[4] = artbild(s.Spielmuenzen[t].art);
    a.uebersicht[t].datei = kleinesArtbild(s.Spielmuenzen[t].art);
    a.uebersicht[p].datei = kleinesArtbild(s.Spielmuenzen[p].art);
    s.Loesung = landVon(s.Loesung);
    // A 50:50 joker may have closed buttons for the coin that went back; the new one needs them all.
    if (t != p)
        alleLaenderAktiv();
    return {};
}

} // namespace quiz
