// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "stats/rules/Statistics.h"

#include <QDate>
#include <QHash>
#include <QMap>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace statistik {

namespace {

constexpr qint64 Nulltag = 2415019; // 30 December 1899

QString wochenanfang(qint64 tag)
{
    const QDate d = QDate::fromJulianDay(Nulltag + tag);
    return d.addDays(1 - d.dayOfWeek()).toString(QStringLiteral("yyyy-MM-dd"));
}

QList<Quote> alsListe(const QMap<QString, Quote> &m)
{
    QList<Quote> l;
    l.reserve(m.size());
    for (auto it = m.cbegin(); it != m.cend(); ++it) {
        Quote q = it.value();
        q.schluessel = it.key();
        l.append(q);
    }
    return l;
}

// Gives every distinct text a small number, so the figures count in arrays. The strings of a log read
// from its file share their storage, so the address answers nearly every lookup; the text itself
// settles the rest. The log does not change during one figure, so an address cannot change meaning.
class Nummern
{
public:
    int nummer(const QString &s)
    {
        const auto adresse = reinterpret_cast<std::uintptr_t>(s.constData());
        const std::size_t i = std::size_t(
            ((adresse >> 3) ^ std::uintptr_t(s.size())) * 0x9e3779b97f4a7c15ull >> (64 - Stellen));
        Merker &m = m_merker[i];
        if (m.adresse == adresse && m.laenge == quint32(s.size()))
            return m.nummer;
        auto it = m_nachText.constFind(s);
        if (it == m_nachText.cend()) {
            it = m_nachText.insert(s, int(m_texte.size()));
            m_texte.append(s);
        }
        m = {adresse, quint32(s.size()), *it};
        return *it;
    }
    const QString &text(int nummer) const { return m_texte[nummer]; }
    int anzahl() const { return int(m_texte.size()); }

private:
    struct Merker
    {
        std::uintptr_t adresse = 0; // 0: free; no string's text lies there
        quint32 laenge = 0;
        int nummer = 0;
    };
    static constexpr int Stellen = 13;
    std::vector<Merker> m_merker = std::vector<Merker>(std::size_t(1) << Stellen);
    QHash<QString, int> m_nachText;
    QList<QString> m_texte;
};

// The filter with its game kinds as a table: looking each one up in a set costs more than the rest.
class Auswahl
{
public:
    explicit Auswahl(const Filter &f) : m_f(f), m_alle(f.spielarten.isEmpty())
    {
        for (int art : f.spielarten)
            if (art >= 0 && art < int(m_arten.size()))
                m_arten[std::size_t(art)] = true;
    }
    bool passt(const Antwort &a) const
    {
        const bool art = m_alle || (a.spielart >= 0 && a.spielart < int(m_arten.size())
                                        ? m_arten[std::size_t(a.spielart)]
                                        : m_f.spielarten.contains(a.spielart));
        return art && a.zeit >= m_f.ab;
    }

private:
    const Filter &m_f;
    bool m_alle;
    std::array<bool, 128> m_arten{};
};

struct Zaehler
{
    int richtig = 0;
    int gesamt = 0;
    void zaehle(bool r)
    {
        ++gesamt;
        richtig += r;
    }
};

template <typename T> T &platz(std::vector<T> &v, int i)
{
    if (std::size_t(i) >= v.size())
        v.resize(std::size_t(i) + 1);
    return v[std::size_t(i)];
}

// Hit counts per distinct value of one text field, in the order the values first appear.
QList<Quote> quotenJe(const QList<Antwort> &log, const Filter &f, QString Antwort::*feld)
{
    const Auswahl auswahl(f);
    Nummern werte;
    std::vector<Zaehler> z;
    for (const Antwort &a : log)
        if (!a.uebersprungen() && auswahl.passt(a))
            platz(z, werte.nummer(a.*feld)).zaehle(a.richtig);
    QList<Quote> l;
    l.reserve(werte.anzahl());
    for (int i = 0; i < werte.anzahl(); ++i)
        l.append({werte.text(i), z[std::size_t(i)].richtig, z[std::size_t(i)].gesamt});
    return l;
}

} // namespace

Bilanz bilanz(const QList<Antwort> &log, const Filter &f)
{
    const Auswahl auswahl(f);
    Bilanz b;
    for (const Antwort &a : log) {
        if (!auswahl.passt(a))
            continue;
        if (a.uebersprungen()) {
            ++b.uebersprungen;
        } else {
            ++b.beantwortet;
            b.richtig += a.richtig;
        }
    }
    return b;
}

QList<Quote> quoteProLand(const QList<Antwort> &log, const Filter &f)
{
    QList<Quote> l = quotenJe(log, f, &Antwort::land);
    std::sort(l.begin(), l.end(), [](const Quote &x, const Quote &y) { return x.schluessel < y.schluessel; });
    return l;
}

QList<Quote> quoteProWoche(const QList<Antwort> &log, const Filter &f)
{
    // Counted per day first: a log runs through its days in order, so this is one lookup per day.
    const Auswahl auswahl(f);
    QHash<qint64, Zaehler> proTag;
    qint64 letzterTag = 0;
    Zaehler *z = nullptr;
    for (const Antwort &a : log) {
        if (a.uebersprungen() || !auswahl.passt(a))
            continue;
        const qint64 tag = qint64(std::floor(a.zeit));
        if (!z || tag != letzterTag) {
            letzterTag = tag;
            z = &proTag[tag];
        }
        z->zaehle(a.richtig);
    }
    QMap<QString, Quote> m;
    for (auto it = proTag.cbegin(); it != proTag.cend(); ++it) {
        Quote &q = m[wochenanfang(it.key())];
        q.richtig += it->richtig;
        q.gesamt += it->gesamt;
    }
    return alsListe(m);
}

QList<Verwechslung> verwechslungen(const QList<Antwort> &log, const Filter &f, int hoechstens)
{
    const Auswahl auswahl(f);
    Nummern laender;
    std::vector<std::vector<int>> zaehler; // [right][answered]
    for (const Antwort &a : log) {
        if (a.richtig || a.antwort.isEmpty() || !auswahl.passt(a))
            continue;
        const int l = laender.nummer(a.land), g = laender.nummer(a.antwort);
        if (l != g)
            ++platz(platz(zaehler, l), g);
    }
    QList<Verwechslung> l;
    for (std::size_t i = 0; i < zaehler.size(); ++i)
        for (std::size_t j = 0; j < zaehler[i].size(); ++j)
            if (zaehler[i][j] > 0)
                l.append({laender.text(int(i)), laender.text(int(j)), zaehler[i][j]});
    std::sort(l.begin(), l.end(), [](const Verwechslung &x, const Verwechslung &y) {
        if (x.anzahl != y.anzahl)
            return x.anzahl > y.anzahl;
        return std::tie(x.land, x.antwort) < std::tie(y.land, y.antwort);
    });
    if (l.size() > hoechstens)
        l.resize(std::max(0, hoechstens));
    return l;
}

QList<Quote> meistVerfehlt(const QList<Antwort> &log, const Filter &f, int hoechstens)
{
    QList<Quote> l = quotenJe(log, f, &Antwort::muenze);
    l.removeIf([](const Quote &q) { return q.richtig == q.gesamt; });
    const auto vorne = [](const Quote &x, const Quote &y) {
        const int fx = x.gesamt - x.richtig, fy = y.gesamt - y.richtig;
        if (fx != fy)
            return fx > fy;
        return x.schluessel < y.schluessel;
    };
    // Only the first few are shown; the order is total, so a partial sort gives the same ones.
    const qsizetype n = std::clamp<qsizetype>(hoechstens, 0, l.size());
    std::partial_sort(l.begin(), l.begin() + n, l.end(), vorne);
    l.resize(n);
    return l;
}

QList<Uebungsmuenze> uebungsmenge(const QList<Antwort> &log, double jetzt,
                                  const std::function<bool(const QString &)> &imKatalog)
{
    struct Stand
    {
        int fehler = 0;
        double letzterFehler = 0;
        int richtigInFolge = 0;
    };
    Nummern muenzen;
    std::vector<Stand> staende;
    for (const Antwort &a : log) {
        if (a.uebersprungen())
            continue;
        Stand &s = platz(staende, muenzen.nummer(a.muenze));
        if (a.richtig) {
            ++s.richtigInFolge;
        } else {
            ++s.fehler;
            s.letzterFehler = std::max(s.letzterFehler, a.zeit);
            s.richtigInFolge = 0;
        }
    }
    QList<Uebungsmuenze> menge;
    for (int i = 0; i < muenzen.anzahl(); ++i) {
        const Stand &s = staende[std::size_t(i)];
        if (s.fehler == 0 || s.richtigInFolge >= 2 || !imKatalog(muenzen.text(i)))
            continue;
        // Each miss counts; a recent one counts up to twice as much as one long ago (half after 30 days).
        const double alter = std::max(0.0, jetzt - s.letzterFehler);
        const double frische = 1.0 + std::exp2(-alter / 30.0);
        menge.append({muenzen.text(i), s.fehler, s.letzterFehler, s.fehler * frische});
    }
    std::sort(menge.begin(), menge.end(),
              [](const Uebungsmuenze &x, const Uebungsmuenze &y) { return x.muenze < y.muenze; });
    return menge;
}

int verschiedeneVerfehlte(const QList<Antwort> &log)
{
    Nummern verfehlt;
    for (const Antwort &a : log)
        if (a.verfehlt())
            verfehlt.nummer(a.muenze);
    return verfehlt.anzahl();
}

QStringList uebungZiehen(const QList<Uebungsmuenze> &menge, int anzahl, const std::function<int(int)> &zufall)
{
    // Weights in thousandths, so the draw runs on the game's integer random numbers.
    QList<QPair<QString, int>> offen;
    for (const Uebungsmuenze &m : menge)
        offen.append({m.muenze, std::max(1, int(std::lround(m.gewicht * 1000)))});
    QStringList gezogen;
    while (gezogen.size() < anzahl && !offen.isEmpty()) {
        int summe = 0;
        for (const auto &o : offen)
            summe += o.second;
        int r = zufall(summe);
        qsizetype i = 0;
        while (r >= offen[i].second) {
            r -= offen[i].second;
            ++i;
        }
        gezogen.append(offen.takeAt(i).first);
    }
    return gezogen;
}

} // namespace statistik
