// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Starting a quiz game, judging the answers and presenting the next coin.

#include "quiz/rules/QuizRules.h"

#include "core/Seams.h"
#include "quiz/rules/CoinDraw.h"
#include "quiz/rules/GameClock.h"
#include "quiz/rules/QuizTexts.h"
#include "stats/rules/StatisticsTexts.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace quiz {

namespace {
double jetzt()
{
    return seams::uhr().jetzt();
}

QString zahl(qsizetype n)
{
    return QString::number(n);
}

constexpr int SoundRichtig = 2;
constexpr int SoundFalsch = 3;
constexpr int SoundSpielende = 5;
constexpr int SoundStart = 12;
} // namespace

Quiz::Quiz(Spielzustand &spiel, Textquelle text) : m_spiel(spiel), m_text(std::move(text)) {}

int Quiz::basis() const
{
    return m_spiel.Spielart == Spielart::LandRaten ? Muenzknopfanzahl : laenderanzahl();
}

QString Quiz::fiftyFiftyText(int zahl) const
{
    return text(quiztext::FiftyFiftyJoker) + QLatin1Char(' ') + QString::number(zahl) + QLatin1Char(' ') +
           text(quiztext::RichtigeGesammelt);
}

void Quiz::alleLaenderAktiv()
{
    const int n = laenderanzahl();
    m_anzeige.laender1 = QList<bool>(n, m_spiel.Spielart != Spielart::LandRaten);
    m_anzeige.laender2 = QList<bool>(n, m_zweiSpieler);
}

void Quiz::alleSperren()
{
    const int n = laenderanzahl();
    m_anzeige.laender1 = QList<bool>(n, false);
    m_anzeige.laender2 = QList<bool>(n, false);
    m_anzeige.muenzknopfAktiv.fill(false);
    Jokeranzeige &j = m_anzeige.joker;
    j.wechsel.fill(false);
    j.freischuss = false;
    j.fiftyFifty.fill(false);
    j.aktuellSichtbar = false;
}

void Quiz::aktuellAnSlot()
{
    Jokeranzeige &j = m_anzeige.joker;
    j.aktuellSichtbar = m_spiel.FiftyFiftyAnzahl < Jokerslots;
    j.aktuellSlot = std::min(m_spiel.FiftyFiftyAnzahl, Jokerslots - 1);
}

Befehle Quiz::neuesSpiel(bool zweiSpieler)
{
    Befehle b = entfernen();
    Spielzustand &s = m_spiel;
    s.Jokererlaubt = true;
    if (istMemory(s.Spielart))
        return b;

    auto verweigern = [&b](int textnummer, Meldungstyp typ = Meldungstyp::Warnung) {
        b.meldungen.append({typ, textnummer, {}});
        return b;
    };
    // A practice game brings its own coins; the coin-kind selection does not matter.
    const bool uebung = s.Spielart == Spielart::Uebungsspiel;
    if (uebung && m_uebung.isEmpty())
        return verweigern(statistik::text::UebungLeer, Meldungstyp::Information);
    if (!uebung &&
        std::all_of(s.Muenzarten.begin(), s.Muenzarten.end(), [](const QString &e) { return e.isEmpty(); }))
        return verweigern(61);
    QList<Muenzref> pool = uebung ? QList<Muenzref>() : baueMuenzpool(s);
    // Refused before the start sound: the selection cannot fill this game.
    if (istZeitspiel(s.Spielart) && pool.isEmpty())
        return verweigern(154);
    if (s.Spielart == Spielart::LandRaten && !genugLockmuenzen(s, pool))
        return verweigern(155);
    if (!uebung && !istZeitspiel(s.Spielart) &&
        !poolReicht(s, pool, s.Muenzanzahl, s.Spielart == Spielart::ZweiProLand))
        return verweigern(75);

    b.sounds.append(SoundStart);
    rueckblickVerwerfen();
    s.Muenzpool = pool;
    m_zweiSpieler = zweiSpieler && istZweispielerlevel(s.Spielart);
    alleLaenderAktiv();
    s.Trefferkette.clear();
    s.PunkteSpieler2 = 0;
    s.Spielposition = 0;
    s.Jokerzaehler = 0;
    s.Letztetaste = '.';
    s.Tastenzahl = 0;
    s.Spielmuenzen.clear();

    Jokeranzeige &j = m_anzeige.joker;
    j.basis = basis();
    m_laeuft = true;
    b.gestartet = true;
    b.uhrLaeuft = true;
    b.pauseAktiv = true;
    b.spielLaeuft = true;
    b.aktionText = 2;

    if (s.Spielart == Spielart::LandRaten) {
        s.Spielmuenzen.append(zieheMitWiederholung(s.Muenzpool));
        j.wechsel.fill(true);
        j.freischuss = true;
        s.Startzeit = jetzt() + ZeitLandRaten;
        m_anzeige.muenzknopfAktiv.fill(true);
        praesentiereMuenze(b);
        j.fiftyFifty[0] = true;
        j.fiftyFiftyHinweis[0] = Muenzknopfanzahl - 2;
        s.FiftyFiftyAnzahl = 1;
    } else {
        if (s.Spielart == Spielart::MuenzeRaten) {
            for (int i = 0; i < 3; ++i)
                s.Spielmuenzen.append(zieheMitWiederholung(s.Muenzpool));
            j.wechsel.fill(true);
            j.freischuss = true;
        } else {
            m_ausDerMenge = 0;
            if (uebung) {
                for (const Uebungsmuenze &u : std::as_const(m_uebung))
                    s.Spielmuenzen.append(u.muenze);
            } else {
                s.Spielmuenzen =
                    zieheAnzahlspiel(s, s.Muenzpool, s.Muenzanzahl, s.Spielart == Spielart::ZweiProLand);
            }
            for (int i = 0; i < s.Spielmuenzen.size() && i < m_anzeige.uebersicht.size(); ++i)
                m_anzeige.uebersicht[i] = {kleinesArtbild(s.Spielmuenzen[i].art), true};
            const Jokervergabe v =
                uebung ? Jokervergabe{} : jokerFuerAnzahlspiel(s.Spielart, s.Muenzanzahl, m_zweiSpieler);
            for (int k = 0; k < 3; ++k)
                j.wechsel[std::size_t(k)] = k < v.wechsel;
            j.freischuss = v.freischuss;
            s.Startzeit = jetzt();
            m_anzeige.label2 = dauerText(0);
        }
        m_anzeige.aktuell[4] =
            s.Spielmuenzen.size() > 1 ? artbild(s.Spielmuenzen[1].art) : leerbild(s.Spielart);
        vorAntwortLand();
        praesentiereLand(b);
        if (s.Spielart == Spielart::MuenzeRaten) {
            // The deadline counts from the first coin on display; the line shows it at once.
            s.Startzeit = jetzt() + ZeitMuenzeRaten;
            zeitzeile();
        }
        if (s.Spielart == Spielart::Voreuro) {
            for (int k = 0; k < 2; ++k) {
                j.fiftyFifty[std::size_t(k)] = true;
                j.fiftyFiftyHinweis[std::size_t(k)] = j.basis - 2;
            }
            s.FiftyFiftyAnzahl = 2;
        } else {
            // All slots count as used: a practice game earns no 50:50 joker either.
            s.FiftyFiftyAnzahl = uebung ? Jokerslots : 0;
        }
    }
    aktuellAnSlot();
    j.fortschritt = 0;
    j.aktuellHinweis = 0;
    return b;
}

Befehle Quiz::uebungsspiel(const QList<Uebungsmuenze> &muenzen)
{
    m_uebung = muenzen;
    m_spiel.Spielart = Spielart::Uebungsspiel;
    m_spiel.Muenzanzahl = int(muenzen.size());
    return neuesSpiel(false);
}

QStringList Quiz::kommendeMuenzbilder() const
{
    const Spielzustand &s = m_spiel;
    QStringList bilder;
    // The coin-button game shows its coins on the buttons.
    if (!m_laeuft || s.Spielart == Spielart::LandRaten)
        return bilder;
    for (int pos = s.Spielposition; pos < s.Spielposition + 2 && pos < s.Spielmuenzen.size(); ++pos) {
        if (s.Spielart != Spielart::MuenzeRaten && pos >= s.Muenzanzahl)
            break;
        const QString datei = muenzdatei(s, s.Spielmuenzen[pos]);
        if (!datei.isEmpty())
            bilder << muenzbild(datei);
    }
    return bilder;
}

void Quiz::vorgelegt(const QString &muenzdatei)
{
    m_aktuelleMuenze = muenzdatei;
    m_vorgelegtUm = jetzt();
}

void Quiz::protokolliere(Befehle &b, const QString &antwortLand, bool richtig)
{
    const Spielzustand &s = m_spiel;
    if (m_aktuelleMuenze.isEmpty())
        return;
    auto kuerzel = [&s](const QString &land) { return s.Laenderkuerzel.value(s.Laendernamen.indexOf(land)); };
    statistik::Antwort a;
    a.zeit = jetzt();
    a.spielart = int(s.Spielart); // the log keeps the number
    a.muenze = QString(m_aktuelleMuenze).replace(QLatin1Char('\\'), QLatin1Char('/'));
    a.land = kuerzel(landVon(m_aktuelleMuenze));
    a.antwort = antwortLand.isEmpty() ? QString() : kuerzel(antwortLand);
    a.richtig = richtig;
    a.dauerMs = std::max<qint64>(0, std::llround((a.zeit - m_vorgelegtUm) * 86400000.0));
    b.antworten.append(a);
    m_rueckblick.append(a);
}

Befehle Quiz::antwortLand(int index)
{
    const Spielzustand &s = m_spiel;
    const int n = laenderanzahl();
    if (!m_laeuft || m_anzeige.pausiert || s.Spielart == Spielart::LandRaten || s.Spielposition <= 0 ||
        n == 0 || index < 0 || index >= 2 * n)
        return {};
    const bool spieler2 = index >= n;
    const QList<bool> &aktiv = spieler2 ? m_anzeige.laender2 : m_anzeige.laender1;
    if (!aktiv.value(index % n))
        return {};
    Befehle b;
    vorAntwortLand();
    richteLand(index, b);
    praesentiereLand(b);
    return b;
}

void Quiz::vorAntwortLand()
{
    m_spiel.Jokererlaubt = true;
    alleLaenderAktiv();
    // The last verdict moves under slot 0 before the new one is written.
    m_anzeige.label3 = m_anzeige.label4;
    m_anzeige.label3Farbe = m_anzeige.label4Farbe;
}

void Quiz::rueckblickVerwerfen()
{
    m_rueckblick.clear();
    m_rueckblickBereit = false;
}

void Quiz::setzeMerkmalquelle(std::function<QString(const QString &)> quelle)
{
    m_merkmalquelle = std::move(quelle);
}

QString Quiz::merkmal(const QString &muenzdatei) const
{
    return muenzdatei.isEmpty() || !m_merkmalquelle ? QString() : m_merkmalquelle(muenzdatei);
}

void Quiz::richteLand(int index, Befehle &b)
{
    Spielzustand &s = m_spiel;
    const int n = laenderanzahl();
    const bool spieler2 = index >= n;
    const bool richtig = s.Loesung == s.Laendernamen[index % n];
    const bool ueberblick = s.Spielart != Spielart::MuenzeRaten;
    const int j = s.Spielposition - 1;
    auto urteil = [&](const QString &bild) {
        if (ueberblick && j >= 0 && j < m_anzeige.uebersicht.size())
            m_anzeige.uebersicht[j] = {vorderseite(bild), false};
    };
    const QString spieler1Bild = QStringLiteral("Spieler1.emf"),
                  spieler2Bild = QStringLiteral("Spieler2.emf");
    // With two players every coin goes to somebody: a wrong answer hands it to the other player.
    const bool fuerSpieler2 = richtig == spieler2;
    if (m_zweiSpieler) {
        if (ueberblick) {
            urteil(fuerSpieler2 ? spieler2Bild : spieler1Bild);
            if (fuerSpieler2)
                ++s.PunkteSpieler2;
        }
    } else {
        urteil(richtig ? QStringLiteral("richtig.emf") : QStringLiteral("falsch.emf"));
    }
    const QColor farbe = richtig ? Gruen : Rot;
    m_anzeige.label4 = text(richtig ? quiztext::RichtigLoesung : quiztext::FalschLoesung) + QLatin1Char(' ') +
                       s.anzeigename(s.Loesung);
    m_anzeige.label4Farbe = farbe;
    m_merkmaldatei4 = richtig ? QString() : m_aktuelleMuenze;
    m_anzeige.merkmal4 = merkmal(m_merkmaldatei4);
    m_stift1 = farbe;
    m_anzeige.label8Hintergrund = farbe;
    b.sounds.append(richtig ? SoundRichtig : SoundFalsch);
    b.richtig = richtig;
    protokolliere(b, s.Laendernamen[index % n], richtig);
    if (richtig && s.Spielart == Spielart::Uebungsspiel && j >= 0 && j < s.Spielmuenzen.size()) {
        const Muenzref m = s.Spielmuenzen[j];
        if (std::any_of(m_uebung.cbegin(), m_uebung.cend(),
                        [m](const Uebungsmuenze &u) { return u.muenze == m && u.schonRichtig; }))
            ++m_ausDerMenge;
    }
    if (richtig) {
        if (s.Spielart == Spielart::MuenzeRaten)
            s.Startzeit += BonusMuenzeRaten;
        s.Trefferkette += QLatin1Char('R');
        fortschritt();
    }
}

void Quiz::praesentiereLand(Befehle &b)
{
    Spielzustand &s = m_spiel;
    Anzeige &a = m_anzeige;
    const int pos = s.Spielposition;
    a.aktuell[0] = a.aktuell[1];
    a.rahmen[0] = a.rahmen[1];
    a.aktuell[1] = a.aktuell[2];
    a.rahmen[1] = m_stift1;
    a.aktuell[3] = a.aktuell[4];

    if (s.Spielart != Spielart::MuenzeRaten) {
        a.label1 = zahl(s.Trefferkette.size()) + QLatin1Char(' ') + text(quiztext::RichtigeSpieler);
        a.aktuell[4] = pos + 2 < s.Muenzanzahl && pos + 2 < s.Spielmuenzen.size()
                           ? artbild(s.Spielmuenzen[pos + 2].art)
                           : leerbild(s.Spielart);
        if (pos < s.Muenzanzahl && pos < s.Spielmuenzen.size()) {
            s.Loesung = muenzdatei(s, s.Spielmuenzen[pos]);
            vorgelegt(s.Loesung);
            a.aktuell[2] = muenzbild(s.Loesung);
            b.blendeLeeren = true;
            b.zeileAnimieren = true;
            s.Loesung = landVon(s.Loesung);
        } else {
            spielende(b);
        }
    } else {
        s.Spielmuenzen.append(zieheMitWiederholung(s.Muenzpool));
        a.aktuell[4] = artbild(s.Spielmuenzen.value(pos + 2).art);
        s.Loesung = muenzdatei(s, s.Spielmuenzen.value(pos));
        vorgelegt(s.Loesung);
        a.aktuell[2] = muenzbild(s.Loesung);
        b.zeileAnimieren = true;
        s.Loesung = landVon(s.Loesung);
        zeitzeile();
    }
    s.Letztetaste = '.';
    s.Tastenzahl = 0;
    ++s.Spielposition;
}

void Quiz::spielende(Befehle &b)
{
    Spielzustand &s = m_spiel;
    Anzeige &a = m_anzeige;
    const double spielzeit = jetzt() - s.Startzeit;
    const double sekunden = spielzeit * 86400.0;
    b.uhrLaeuft = false;
    a.label2 = dauerText(spielzeit);
    alleSperren();
    b.pauseAktiv = false;
    b.sounds.append(SoundSpielende);
    a.aktuell[2] = leerbild(s.Spielart);
    a.label1.clear();
    s.Loesung.clear();
    b.spielLaeuft = false;
    b.aktionText = 1;
    b.spielEnde = true;
    m_laeuft = false;
    m_aktuelleMuenze.clear();
    m_rueckblickBereit = true;

    const qsizetype richtige = s.Trefferkette.size();
    if (m_zweiSpieler) {
        const QString t = QLatin1Char('(') + text(quiztext::Spieler) + QStringLiteral(" 1)     ") +
                          zahl(s.Muenzanzahl - s.PunkteSpieler2) + QStringLiteral(" - ") +
                          zahl(s.PunkteSpieler2) + QStringLiteral("     (") + text(quiztext::Spieler) +
                          QStringLiteral(" 2)");
        b.meldungen.append({Meldungstyp::Information, 0, t});
        return;
    }
    // Two decimals with the platform's separator, no thousands grouping.
    QLocale format = QLocale::system();
    format.setNumberOptions(QLocale::OmitGroupSeparator);
    const QString t = text(quiztext::RichtigBeantwortet) + QLatin1Char(' ') + zahl(richtige) +
                      QLatin1Char(' ') + text(quiztext::Von) + QLatin1Char(' ') + zahl(s.Muenzanzahl) +
                      QLatin1Char('\n') + text(quiztext::BenutzteJoker) + QLatin1Char(' ') +
                      zahl(s.Jokerzaehler) + QLatin1Char('\n') + text(quiztext::Spielzeit) +
                      QLatin1Char(' ') + format.toString(sekunden, 'f', 2) + QLatin1Char(' ') +
                      text(quiztext::Sekunden);
    // Practice is for learning: no highscore, so no unlock either, but the progress it made.
    if (s.Spielart == Spielart::Uebungsspiel) {
        b.meldungen.append({Meldungstyp::Information, 0,
                            t + QLatin1Char('\n') + text(statistik::text::UebungErgebnis) + QLatin1Char(' ') +
                                zahl(m_ausDerMenge)});
        return;
    }
    b.meldungen.append({Meldungstyp::Information, 0, t});
    b.highscore = Highscoreuebergabe{int(richtige), s.Muenzanzahl, s.Jokerzaehler, sekunden};
}

Befehle Quiz::antwortMuenze(int knopf)
{
    Spielzustand &s = m_spiel;
    if (!m_laeuft || m_anzeige.pausiert || s.Spielart != Spielart::LandRaten || knopf < 0 ||
        knopf >= Muenzknopfanzahl || !m_anzeige.muenzknopfAktiv[std::size_t(knopf)])
        return {};
    Befehle b;
    s.Jokererlaubt = true;
    m_anzeige.muenzknopfAktiv.fill(true);
    if (s.Spielposition > 0) {
        const bool richtig = knopf == s.Richtigerknopf;
        b.richtig = richtig;
        protokolliere(b, landVon(m_knopfdateien[std::size_t(knopf)]), richtig);
        m_anzeige.label8Hintergrund = richtig ? Gruen : Rot;
        b.sounds.append(richtig ? SoundRichtig : SoundFalsch);
        if (richtig) {
            s.Startzeit += BonusLandRaten;
            s.Trefferkette += QLatin1Char('R');
            fortschritt();
        }
    }
    praesentiereMuenze(b);
    return b;
}

void Quiz::praesentiereMuenze(Befehle &b)
{
    Spielzustand &s = m_spiel;
    s.Jokererlaubt = true;
    m_anzeige.muenzknopfAktiv.fill(true);
    s.Spielmuenzen.append(zieheMitWiederholung(s.Muenzpool));
    const Muenzref aktuell = s.Spielmuenzen.value(s.Spielposition);
    s.Loesung = muenzdatei(s, aktuell);
    vorgelegt(s.Loesung);
    belegeKnoepfe(aktuell);
    b.knoepfeEnthuellen = true;
    s.Loesung = landVon(s.Loesung);
    zeigeFlagge(b);
    zeitzeile();
    ++s.Spielposition;
}

void Quiz::belegeKnoepfe(Muenzref aktuell)
{
    Spielzustand &s = m_spiel;
    const Muenzknopfbelegung belegung = belegeMuenzknoepfe(s, aktuell);
    s.Richtigerknopf = belegung.richtigerKnopf;
    for (int j = 0; j < Muenzknopfanzahl; ++j) {
        const int index = belegung.index[std::size_t(j)];
        const bool belegt = index >= 0;
        m_knopfdateien[std::size_t(j)] = belegt ? muenzdatei(s, {aktuell.art, index}) : QString();
        m_anzeige.muenzknoepfe[std::size_t(j)] =
            belegt ? muenzbild(muenzdatei(s, {aktuell.art, index})) : vorderseite(QStringLiteral("leer.emf"));
        m_anzeige.muenzknopfAktiv[std::size_t(j)] = belegt;
    }
}

void Quiz::zeigeFlagge(Befehle &b)
{
    m_anzeige.flaggenland = m_spiel.Loesung;
    b.flaggeLaden = true;
}

void Quiz::zeitzeile()
{
    const Spielzustand &s = m_spiel;
    const qsizetype vorgezogen = s.Spielart == Spielart::MuenzeRaten ? 4 : 2;
    m_anzeige.label8 = text(quiztext::Richtige) + QLatin1Char(' ') + zahl(s.Trefferkette.size());
    m_anzeige.label9 = text(quiztext::Restzeit) + QLatin1Char(' ') + dauerText(s.Startzeit - jetzt());
    m_anzeige.label10 = text(quiztext::Muenzen) + QLatin1Char(' ') +
                        zahl(std::max<qsizetype>(0, s.Spielmuenzen.size() - vorgezogen));
}

void Quiz::zeitzeileZuruecksetzen()
{
    m_anzeige.label8 = text(quiztext::Richtige) + QStringLiteral(" 0");
    m_anzeige.label9 = text(quiztext::Restzeit) + QLatin1Char(' ') + dauerText(0);
    m_anzeige.label10 = text(quiztext::Muenzen) + QStringLiteral(" 0");
}

const QList<int> &Quiz::umformulierbareTexte()
{
    // Verdicts, the score, "aborted", the time-game line.
    static const QList<int> nummern{71, 72, 124, 62, 64, 65, 66, 67};
    return nummern;
}

void Quiz::uebersetzt(const Textquelle &vorher, const QStringList &alteLaendernamen)
{
    Anzeige &a = m_anzeige;
    // A verdict names its country after the text: in the country's name of the new language.
    auto landUmbenennen = [&](QString &label, qsizetype ab) {
        const qsizetype i = alteLaendernamen.indexOf(label.mid(ab));
        if (i >= 0)
            label = label.left(ab) + m_spiel.anzeigename(m_spiel.Laendernamen.value(i));
    };
    // Each label is one of the texts, or a text and a number or country joined by a blank.
    auto umformulieren = [&](QString &label) {
        if (label.isEmpty() || !vorher)
            return;
        for (int n : umformulierbareTexte()) {
            const QString alt = vorher(n), neu = text(n);
            if (alt.isEmpty())
                continue;
            if (label == alt) {
                label = neu;
                return;
            }
            if (label.startsWith(alt + QLatin1Char(' '))) {
                label = neu + label.mid(alt.size());
                landUmbenennen(label, neu.size() + 1);
                return;
            }
            if (label.endsWith(QLatin1Char(' ') + alt)) {
                label = label.left(label.size() - alt.size()) + neu;
                return;
            }
        }
    };
    for (QString *label : {&a.label1, &a.label2, &a.label3, &a.label4, &a.label8, &a.label9, &a.label10})
        umformulieren(*label);
    a.merkmal4 = merkmal(m_merkmaldatei4);
    Jokeranzeige &j = a.joker;
    // A held joker took basis - 2 answers to earn; an empty slot has collected nothing.
    for (int k = 0; k < Jokerslots; ++k)
        j.fiftyFiftyHinweis[std::size_t(k)] = j.fiftyFifty[std::size_t(k)] ? std::max(0, j.basis - 2) : 0;
    j.aktuellHinweis = j.fortschritt;
}

Aktion aktionFuerBeschriftung(const QString &beschriftung, const Textquelle &text)
{
    if (!text)
        return Aktion::Unbekannt;
    if (beschriftung == text(quiztext::Spielstart))
        return Aktion::Starten;
    if (beschriftung == text(quiztext::Pause) || beschriftung == text(quiztext::Weiter))
        return Aktion::Pausieren;
    return Aktion::Unbekannt;
}

} // namespace quiz
