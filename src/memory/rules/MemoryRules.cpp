// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "memory/rules/MemoryRules.h"

#include "core/CoinKindTexts.h"
#include "core/Seams.h"
#include "quiz/rules/QuizTexts.h"

#include <QLocale>

namespace memory {

namespace {

constexpr int SoundPaar = 2;
constexpr int SoundAusteilen = 12;
constexpr int ZuWenigKarten = 90;

const QString Leer = QStringLiteral("Vorderseiten\\Leer.emf");

// "Land\\S_2011_a.emf" of kind 9: "2011 a".
QString unterscheidung(const QString &datei, int art)
{
    QString name = datei.section(QLatin1Char('\\'), -1);
    const QLatin1String praefix(muenzart(art).praefix.data(), qsizetype(muenzart(art).praefix.size()));
    if (name.startsWith(praefix, Qt::CaseInsensitive))
        name.remove(0, praefix.size());
    if (name.endsWith(QLatin1String(".emf"), Qt::CaseInsensitive))
        name.chop(4);
    return name.replace(QLatin1Char('_'), QLatin1Char(' ')).trimmed();
}

double jetzt()
{
    return seams::uhr().jetzt();
}

} // namespace

int artDerBox(int box)
{
    static constexpr std::array<int, Kartenartenanzahl> arten{0, 3, 6, 7, 8, 9, 10, 11, 12};
    return box >= 1 && box < Kartenartenanzahl ? arten[std::size_t(box)] : 0;
}

QList<Muenzref> kandidaten(const Spielzustand &spiel, const Kartenarten &arten, Variante variante)
{
    QList<Muenzref> pool;
    if (arten[0] && variante == Variante::Bilder) {
        for (int k = 0; k < int(spiel.Muenzarten.size()); ++k) {
            if (!spiel.Muenzarten[std::size_t(k)].isEmpty())
                pool.append({0, k});
        }
    }
    for (int box = 1; box < Kartenartenanzahl; ++box) {
        if (!arten[std::size_t(box)])
            continue;
        const int art = artDerBox(box);
        for (int i = 0; i < spiel.Muenzdateien[std::size_t(art)].size(); ++i)
            pool.append({art, i});
    }
    return pool;
}

Memory::Memory(Spielzustand &spiel, quiz::Textquelle text) : m_spiel(spiel), m_text(std::move(text))
{
    const int n = spiel.Memoryspalten * spiel.Memoryzeilen;
    m_anzeige.kartenzahl = 0;
    m_offen = QList<bool>(n, false);
    m_herkunft = QList<Herkunft>(n);
    for (int i = 0; i < n; ++i)
        m_anzeige.karten.append({spiel.Memorykarten.value(i), true});
}

void Memory::neuesRaster(int spalten, int zeilen, const QString &bild)
{
    Spielzustand &s = m_spiel;
    s.Memoryspalten = spalten;
    s.Memoryzeilen = zeilen;
    const int n = std::max(0, spalten * zeilen);
    s.Memorykarten = QStringList(n, bild);
    s.Memorypartner.clear();
    s.Memoryfrei.clear();
    m_offen = QList<bool>(n, false);
    m_herkunft = QList<Herkunft>(n);
    m_anzeige.karten = QList<Kartenanzeige>(n, Kartenanzeige{bild, true});
    m_laeuft = false;
    m_uhrLaeuft = false;
}

Befehle Memory::entfernen()
{
    Befehle b;
    m_offen.fill(false);
    for (Kartenanzeige &k : m_anzeige.karten)
        k.bild = Leer;
    m_anzeige.kartenartenAktiv = true;
    m_anzeige.fortschritt = 0;
    m_anzeige.treffer = 0;
    m_anzeige.zuege = 0;
    m_laeuft = false;
    m_uhrLaeuft = false;
    b.umdrehuhr = false;
    return b;
}

Befehle Memory::austeilen(const Kartenarten &arten, Variante variante)
{
    Spielzustand &s = m_spiel;
    Befehle b;
    b.sounds.append(SoundAusteilen);
    QList<Muenzref> pool = kandidaten(s, arten, variante);
    const int n = int(m_offen.size());
    auto abgelehnt = [&b] {
        b.meldungen.append({quiz::Meldungstyp::Warnung, ZuWenigKarten, {}});
        b.fokusZweiEuro = true;
        return b;
    };
    if (n > 2 * pool.size())
        return abgelehnt();

    // Dealt into copies: a deal that runs out of countries half-way leaves the board as it was.
    QList<int> frei(n);
    for (int i = 0; i < n; ++i)
        frei[i] = i;
    QList<int> partner(n, 0);
    QStringList karten(n);
    QList<Herkunft> herkunft(n);
    seams::Zufall &zufall = seams::zufall();
    for (int paar = 0; paar < n / 2; ++paar) {
        if (pool.isEmpty())
            return abgelehnt();
        const int a = zufall.random(int(frei.size()));
        int bpos = zufall.random(int(frei.size()));
        while (bpos == a)
            bpos = zufall.random(int(frei.size()));
        const int kA = frei[a], kB = frei[bpos];
        partner[kA] = kB;
        partner[kB] = kA;
        const Muenzref e = pool[zufall.random(int(pool.size()))];
        if (variante == Variante::Bilder) {
            const bool vorderseite = e.art == 0;
            karten[kA] = vorderseite ? QStringLiteral("Vorderseiten\\") + s.Muenzarten[std::size_t(e.index)]
                                     : s.Muenzdateien[std::size_t(e.art)][e.index];
            karten[kB] = karten[kA];
            herkunft[kA] = herkunft[kB] =
                Herkunft{vorderseite ? Herkunft::Vorderseite : Herkunft::Muenze, e.art, e.index};
            pool.removeOne(e);
        } else {
            const QString muenze = s.Muenzdateien[std::size_t(e.art)][e.index];
            const QString land = quiz::landVon(muenze);
            const int landnummer = s.Muenzlaender[std::size_t(e.art)].value(e.index, -1);
            karten[kA] = muenze;
            karten[kB] = land + QLatin1Char('\\') + land + QStringLiteral(".emf");
            herkunft[kA] = Herkunft{Herkunft::Muenze, e.art, e.index};
            herkunft[kB] = Herkunft{Herkunft::Land, 0, landnummer};
            pool.removeIf([&s, landnummer](const Muenzref &m) {
                return s.Muenzlaender[std::size_t(m.art)].value(m.index, -1) == landnummer;
            });
        }
        frei.removeAt(std::max(a, bpos));
        frei.removeAt(std::min(a, bpos));
    }

    s.Memorykarten = karten;
    s.Memorypartner = partner;
    s.Memoryfrei = frei;
    m_herkunft = herkunft;
    m_offen.fill(false);
    for (Kartenanzeige &k : m_anzeige.karten)
        k = Kartenanzeige{QString(), true};
    m_anzeige.kartenartenAktiv = false;
    m_anzeige.kartenzahl = n;
    m_variante = variante;
    m_laeuft = true;
    m_uhrLaeuft = false;
    s.Startzeit = jetzt();
    b.gestartet = true;
    b.uhrLaeuft = true;
    b.pauseAktiv = true;
    b.spielLaeuft = true;
    b.aktionText = 2;
    return b;
}

void Memory::schliesseOffene()
{
    for (int i = 0; i < m_offen.size(); ++i) {
        if (m_offen[i]) {
            m_offen[i] = false;
            m_anzeige.karten[i].bild.clear();
        }
    }
    m_uhrLaeuft = false;
}

Befehle Memory::zurueckdrehen()
{
    Befehle b;
    schliesseOffene();
    b.umdrehuhr = false;
    return b;
}

Befehle Memory::umdrehen(int karte)
{
    Befehle b;
    const int n = int(m_offen.size());
    if (!m_laeuft || karte < 0 || karte >= n || !m_anzeige.karten[karte].aktiv)
        return b;
    Spielzustand &s = m_spiel;
    Anzeige &a = m_anzeige;
    ++a.zuege;
    // Two unmatched cards still open close before the new one opens.
    if (m_uhrLaeuft) {
        schliesseOffene();
        b.umdrehuhr = false;
    }
    int offen = 0;
    for (int i = 0; i < n; ++i) {
        offen += m_offen[i] ? 1 : 0;
        if (i != karte)
            continue;
        m_offen[i] = !m_offen[i];
        a.karten[i].bild = m_offen[i] ? s.Memorykarten.value(i) : QString();
        const int p = s.Memorypartner.value(i, -1);
        if (p >= 0 && p < n && p != i && m_offen[p]) {
            b.sounds.append(SoundPaar);
            m_offen[i] = m_offen[p] = false;
            offen = 0;
            a.karten[i].aktiv = a.karten[p].aktiv = false;
            a.fortschritt += 2;
            a.treffer = a.fortschritt;
            a.karten[p].bild = s.Memorykarten.value(p);
        }
    }
    if (offen == 1) {
        m_uhrLaeuft = true;
        b.umdrehuhr = true;
    }
    if (a.fortschritt >= n)
        spielende(b);
    return b;
}

void Memory::spielende(Befehle &b)
{
    const double sekunden = (jetzt() - m_spiel.Startzeit) * 86400.0;
    b.uhrLaeuft = false;
    b.pauseAktiv = false;
    b.spielLaeuft = false;
    b.aktionText = 1;
    b.spielEnde = true;
    m_anzeige.kartenartenAktiv = true;
    m_laeuft = false;
    // Two decimals with the platform's separator, no thousands grouping, as the quiz's result says it.
    QLocale format = QLocale::system();
    format.setNumberOptions(QLocale::OmitGroupSeparator);
    b.meldungen.append({quiz::Meldungstyp::Information, 0,
                        text(quiztext::Spielzeit) + QLatin1Char(' ') + format.toString(sekunden, 'f', 2) +
                            QLatin1Char(' ') + text(quiztext::Sekunden)});
    b.freischalten = m_variante;
}

void Memory::deckblattGewaehlt()
{
    for (Kartenanzeige &k : m_anzeige.karten) {
        if (k.aktiv)
            k.bild.clear();
    }
}

QString Memory::artname(int art) const
{
    const int zeile = muenzwahltext::artname(art);
    return zeile ? text(zeile) : QString();
}

QString Memory::kartenname(int karte) const
{
    const QString nummer = text(texte::Karte) + QLatin1Char(' ') + QString::number(karte + 1);
    const Kartenanzeige k = m_anzeige.karten.value(karte);
    const Herkunft h = m_herkunft.value(karte);
    // Only a dealt face says what it is; the cover and the blank cards before a game do not.
    if (k.bild.isEmpty() || h.art == Herkunft::Keine || k.bild != m_spiel.Memorykarten.value(karte))
        return nummer + QStringLiteral(", ") + text(texte::Verdeckt);
    const Spielzustand &s = m_spiel;
    QString zeigt;
    switch (h.art) {
    case Herkunft::Vorderseite:
        zeigt = artname(h.index + 1) + QLatin1Char(' ') + text(texte::Vorderseite);
        break;
    case Herkunft::Muenze: {
        const int land = s.Muenzlaender[std::size_t(h.muenzart)].value(h.index, -1);
        zeigt = s.anzeigename(s.Laendernamen.value(land, quiz::landVon(k.bild))) + QStringLiteral(", ") +
                artname(h.muenzart);
        // Coins of one country and kind differ by what follows the kind in the file name (the year).
        const QString merkmal = unterscheidung(k.bild, h.muenzart);
        if (!merkmal.isEmpty())
            zeigt += QStringLiteral(", ") + merkmal;
        break;
    }
    case Herkunft::Land:
        zeigt = s.anzeigename(s.Laendernamen.value(h.index, quiz::landVon(k.bild)));
        break;
    case Herkunft::Keine:
        break;
    }
    return nummer + QStringLiteral(": ") + zeigt;
}

} // namespace memory
