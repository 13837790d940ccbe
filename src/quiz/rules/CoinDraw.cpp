// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "quiz/rules/CoinDraw.h"

#include "core/Seams.h"

#include <QHash>
#include <algorithm>

namespace quiz {

namespace {
int laenderanzahl(const Spielzustand &s)
{
    return int(s.Laendernamen.size());
}

bool artGewaehlt(const Spielzustand &s, int art)
{
    return std::any_of(s.Muenzarten.begin(), s.Muenzarten.end(),
                       [art](const QString &e) { return artVonBild(e) == art; });
}
} // namespace

int artVonBild(const QString &bild)
{
    if (bild.isEmpty())
        return 0;
    for (const Muenzart &m : Muenzarten_Tabelle) {
        if (bild.compare(QLatin1String(m.bild.data(), qsizetype(m.bild.size())), Qt::CaseInsensitive) == 0)
            return m.art;
    }
    return 0;
}

QList<Muenzref> baueMuenzpool(const Spielzustand &s)
{
    QList<Muenzref> pool;
    for (int art = 1; art <= Muenzartanzahl; ++art) {
        const bool zumSpiel = art <= 10 ? s.Spielart != Spielart::Voreuro : s.Spielart == Spielart::Voreuro;
        if (!zumSpiel || !artGewaehlt(s, art))
            continue;
        const qsizetype n = s.Muenzdateien[std::size_t(art)].size();
        for (int i = 0; i < n; ++i)
            pool.append({art, i});
    }
    return pool;
}

bool poolReicht(const Spielzustand &s, const QList<Muenzref> &pool, int anzahl, bool zweiProLand)
{
    if (anzahl <= 0)
        return false;
    if (!zweiProLand)
        return pool.size() >= anzahl;
    const int laender = laenderanzahl(s);
    if (anzahl > 2 * laender)
        return false;
    QList<int> jeLand(laender, 0);
    for (const Muenzref &m : pool) {
        const int land = landVon(s, m);
        if (land >= 0 && land < laender)
            ++jeLand[land];
    }
    return std::all_of(jeLand.begin(), jeLand.end(), [](int n) { return n >= 2; });
}

QList<Muenzref> zieheAnzahlspiel(const Spielzustand &s, QList<Muenzref> &pool, int anzahl, bool zweiProLand)
{
    QList<Muenzref> gezogen;
    QList<int> zaehler(laenderanzahl(s), 0);
    for (int j = 0; j < anzahl && !pool.isEmpty(); ++j) {
        const int k = seams::zufall().random(int(pool.size()));
        const Muenzref m = pool[k];
        gezogen.append(m);
        const int land = landVon(s, m);
        if (zweiProLand && land >= 0 && land < zaehler.size() && ++zaehler[land] == 2)
            pool.removeIf([&](const Muenzref &r) { return landVon(s, r) == land; });
        else
            pool.removeAt(k);
    }
    return gezogen;
}

Muenzref zieheMitWiederholung(const QList<Muenzref> &pool)
{
    if (pool.isEmpty())
        return {};
    return pool[seams::zufall().random(int(pool.size()))];
}

QList<int> lockmuenzen(const Spielzustand &s, Muenzref m)
{
    QList<int> liste;
    if (m.art < 1 || m.art > Muenzartanzahl)
        return liste;
    const int land = landVon(s, m);
    const QList<int> &laender = s.Muenzlaender[std::size_t(m.art)];
    const qsizetype n = std::min(laender.size(), s.Muenzdateien[std::size_t(m.art)].size());
    for (int i = 0; i < n; ++i) {
        if (i != m.index && laender[i] != land)
            liste.append(i);
    }
    return liste;
}

bool genugLockmuenzen(const Spielzustand &s, const QList<Muenzref> &pool)
{
    // Coins per (kind, country); a coin's decoys are the coins of its kind from the other countries.
    QHash<quint64, int> jeArtUndLand;
    auto schluessel = [](int art, int land) { return (quint64(quint32(art)) << 32) | quint32(land); };
    for (int art = 1; art <= Muenzartanzahl; ++art) {
        for (int land : s.Muenzlaender[std::size_t(art)])
            ++jeArtUndLand[schluessel(art, land)];
    }
    for (const Muenzref &m : pool) {
        const qsizetype andere =
            s.Muenzlaender[std::size_t(m.art)].size() - jeArtUndLand.value(schluessel(m.art, landVon(s, m)));
        if (andere < Muenzknopfanzahl - 1)
            return false;
    }
    return true;
}

Muenzknopfbelegung belegeMuenzknoepfe(const Spielzustand &s, Muenzref aktuell)
{
    Muenzknopfbelegung b;
    QList<int> liste = lockmuenzen(s, aktuell);
    b.richtigerKnopf = seams::zufall().random(Muenzknopfanzahl);
    for (int j = 0; j < Muenzknopfanzahl; ++j) {
        if (j == b.richtigerKnopf) {
            b.index[std::size_t(j)] = aktuell.index;
        } else if (liste.isEmpty()) {
            b.index[std::size_t(j)] = -1;
        } else {
            const int k = seams::zufall().random(int(liste.size()));
            b.index[std::size_t(j)] = liste.takeAt(k);
        }
    }
    return b;
}

Jokervergabe jokerFuerAnzahlspiel(Spielart spielart, int muenzanzahl, bool zweiSpieler)
{
    Jokervergabe v;
    if (spielart != Spielart::ZweiProLand)
        v.wechsel = spielart == Spielart::Voreuro ? 3 : std::clamp((muenzanzahl + 50) / 75 + 1, 0, 3);
    v.freischuss = (muenzanzahl + 1) / 51 == 1 && !zweiSpieler;
    return v;
}

} // namespace quiz
