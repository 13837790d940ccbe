// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "stats/rules/Tally.h"

#include <QDate>
#include <algorithm>
#include <cmath>

namespace statistik {

namespace {

constexpr qint64 Nulltag = 2415019; // 30 December 1899

QString wochenanfang(qint64 tag)
{
    const QDate d = QDate::fromJulianDay(Nulltag + tag);
    return d.addDays(1 - d.dayOfWeek()).toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace

qint64 tagVon(double zeit)
{
    return qint64(std::floor(zeit));
}

QString datumText(qint64 tag)
{
    return QDate::fromJulianDay(Nulltag + tag).toString(QStringLiteral("dd.MM.yyyy"));
}

bool wiederholen(Wiederholung &w, qint64 tag, bool richtig)
{
    if (!richtig) {
        w = {1, tag, tag + Abstaende[0]};
        return false;
    }
    // Known before it was due (the same day, or early in another game): no proof of memory yet.
    if (!w.geplant() || tag < w.faellig)
        return false;
    if (w.fach >= int(Abstaende.size())) {
        w = {};
        return true;
    }
    ++w.fach;
    w.seit = tag;
    w.faellig = tag + Abstaende[std::size_t(w.fach - 1)];
    return false;
}

Muenzstrich &Strichliste::eintrag(const QString &muenze, const QString &land)
{
    auto it = m_nachDatei.constFind(muenze);
    if (it == m_nachDatei.cend()) {
        it = m_nachDatei.insert(muenze, m_muenzen.size());
        m_muenzen.append(Muenzstrich{});
        m_muenzen.last().muenze = muenze;
        m_muenzen.last().land = land;
    }
    return m_muenzen[*it];
}

const Muenzstrich *Strichliste::muenze(const QString &datei) const
{
    const auto it = m_nachDatei.constFind(datei);
    return it == m_nachDatei.cend() ? nullptr : &m_muenzen[*it];
}

void Strichliste::zaehle(const Antwort &a)
{
    Muenzstrich &e = eintrag(a.muenze, a.land);
    e.zuletzt = std::max(e.zuletzt, a.zeit);
    const qint64 tag = tagVon(a.zeit);
    Tageszahl &t = m_tage[tag];
    if (a.uebersprungen()) {
        ++e.uebersprungen;
        ++m_bilanz.uebersprungen;
        return;
    }
    ++e.beantwortet;
    ++t.beantwortet;
    ++m_bilanz.beantwortet;
    if (a.richtig) {
        ++e.richtig;
        ++t.richtig;
        ++m_bilanz.richtig;
    } else if (a.antwort != a.land) {
        auto v = std::find_if(e.verwechselt.begin(), e.verwechselt.end(),
                              [&a](const QPair<QString, int> &p) { return p.first == a.antwort; });
        if (v == e.verwechselt.end())
            e.verwechselt.append({a.antwort, 1});
        else
            ++v->second;
    }
    wiederholen(e.wiederholung, tag, a.richtig);
}

QList<Quote> Strichliste::quoteProLand() const
{
    QMap<QString, Quote> m;
    for (const Muenzstrich &e : m_muenzen) {
        if (e.beantwortet == 0)
            continue;
        Quote &q = m[e.land];
        q.richtig += e.richtig;
        q.gesamt += e.beantwortet;
    }
    QList<Quote> l;
    for (auto it = m.cbegin(); it != m.cend(); ++it)
        l.append({it.key(), it->richtig, it->gesamt});
    return l;
}

QList<Quote> Strichliste::quoteProWoche() const
{
    QMap<QString, Quote> m;
    for (auto it = m_tage.cbegin(); it != m_tage.cend(); ++it) {
        if (it->beantwortet == 0)
            continue;
        Quote &q = m[wochenanfang(it.key())];
        q.richtig += it->richtig;
        q.gesamt += it->beantwortet;
    }
    QList<Quote> l;
    for (auto it = m.cbegin(); it != m.cend(); ++it)
        l.append({it.key(), it->richtig, it->gesamt});
    return l;
}

QList<Verwechslung> Strichliste::verwechslungen(int hoechstens) const
{
    QMap<std::pair<QString, QString>, int> paare;
    for (const Muenzstrich &e : m_muenzen)
        for (const auto &[antwort, anzahl] : e.verwechselt)
            paare[{e.land, antwort}] += anzahl;
    QList<Verwechslung> l;
    for (auto it = paare.cbegin(); it != paare.cend(); ++it)
        l.append({it.key().first, it.key().second, it.value()});
    // Stable over the pairs' order, so ties stay by codes.
    std::stable_sort(l.begin(), l.end(),
                     [](const Verwechslung &x, const Verwechslung &y) { return x.anzahl > y.anzahl; });
    if (l.size() > hoechstens)
        l.resize(std::max(0, hoechstens));
    return l;
}

QList<Quote> Strichliste::meistVerfehlt(int hoechstens) const
{
    QList<const Muenzstrich *> l;
    for (const Muenzstrich &e : m_muenzen)
        if (e.fehler() > 0)
            l.append(&e);
    const auto vorne = [](const Muenzstrich *x, const Muenzstrich *y) {
        if (x->fehler() != y->fehler())
            return x->fehler() > y->fehler();
        return x->muenze < y->muenze;
    };
    const qsizetype n = std::clamp<qsizetype>(hoechstens, 0, l.size());
    std::partial_sort(l.begin(), l.begin() + n, l.end(), vorne);
    QList<Quote> q;
    for (qsizetype i = 0; i < n; ++i)
        q.append({l[i]->muenze, l[i]->richtig, l[i]->beantwortet});
    return q;
}

QList<Faellig> Strichliste::faellig(qint64 heute, const std::function<bool(const QString &)> &imKatalog) const
{
    QList<Faellig> l;
    for (const Muenzstrich &e : m_muenzen) {
        const Wiederholung &w = e.wiederholung;
        if (w.geplant() && w.faellig <= heute && (!imKatalog || imKatalog(e.muenze)))
            l.append({e.muenze, e.land, heute - w.faellig, w.fach == int(Abstaende.size())});
    }
    std::sort(l.begin(), l.end(), [](const Faellig &x, const Faellig &y) {
        if (x.ueberfaellig != y.ueberfaellig)
            return x.ueberfaellig > y.ueberfaellig;
        return x.muenze < y.muenze;
    });
    return l;
}

std::optional<qint64>
Strichliste::naechsterFaelligerTag(qint64 heute, const std::function<bool(const QString &)> &imKatalog) const
{
    std::optional<qint64> naechster;
    for (const Muenzstrich &e : m_muenzen) {
        const Wiederholung &w = e.wiederholung;
        if (w.geplant() && w.faellig > heute && (!naechster || w.faellig < *naechster) &&
            (!imKatalog || imKatalog(e.muenze)))
            naechster = w.faellig;
    }
    return naechster;
}

int Strichliste::verschiedeneVerfehlte() const
{
    return int(std::count_if(m_muenzen.cbegin(), m_muenzen.cend(),
                             [](const Muenzstrich &e) { return e.fehler() > 0; }));
}

Strichliste strichliste(const QList<Antwort> &log, const Filter &f)
{
    Strichliste s;
    for (const Antwort &a : log)
        if (f.passt(a))
            s.zaehle(a);
    return s;
}

QList<Faellig> uebungsfolge(const QList<Faellig> &faellig, const Strichliste &s, int anzahl)
{
    QList<Faellig> offen = faellig.mid(0, std::max(0, anzahl));
    // How often the player took one country for the other, either way round.
    QHash<QString, QHash<QString, int>> paar;
    for (const Muenzstrich &e : s.muenzen())
        for (const auto &[antwort, n] : e.verwechselt) {
            paar[e.land][antwort] += n;
            paar[antwort][e.land] += n;
        }
    QList<Faellig> folge;
    while (!offen.isEmpty()) {
        qsizetype wahl = 0;
        if (!folge.isEmpty()) {
            const QString &vorher = folge.last().land;
            const QHash<QString, int> partner = paar.value(vorher);
            int bestes = 0;
            qsizetype anderes = -1;
            for (qsizetype i = 0; i < offen.size(); ++i) {
                if (offen[i].land == vorher)
                    continue;
                if (anderes < 0)
                    anderes = i;
                const int n = partner.value(offen[i].land);
                if (n > bestes) {
                    bestes = n;
                    wahl = i;
                }
            }
            if (bestes == 0)
                wahl = std::max<qsizetype>(anderes, 0);
        }
        folge.append(offen.takeAt(wahl));
    }
    return folge;
}

} // namespace statistik
