#include "Statistics.h"

#include <QDate>
#include <QHash>
#include <QMap>
#include <algorithm>
#include <cmath>
#include <limits>

namespace statistik {

namespace {

constexpr qint64 Nulltag = 2415019; // 30 December 1899

QString wochenanfang(double tag)
{
    const QDate d = QDate::fromJulianDay(Nulltag + qint64(std::floor(tag)));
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

} // namespace

QList<Quote> quoteProLand(const QList<Antwort> &log, const Filter &f)
{
    QMap<QString, Quote> m;
    for (const Antwort &a : log) {
        if (!f.passt(a))
            continue;
        Quote &q = m[a.land];
        ++q.gesamt;
        q.richtig += a.richtig;
    }
    return alsListe(m);
}

QList<Quote> quoteProWoche(const QList<Antwort> &log, const Filter &f)
{
    // Weeks change rarely within the log, so the date text is made once per run of days.
    QMap<QString, Quote> m;
    qint64 letzterTag = std::numeric_limits<qint64>::min();
    QString woche;
    for (const Antwort &a : log) {
        if (!f.passt(a))
            continue;
        const qint64 tag = qint64(std::floor(a.zeit));
        if (tag != letzterTag) {
            letzterTag = tag;
            woche = wochenanfang(a.zeit);
        }
        Quote &q = m[woche];
        ++q.gesamt;
        q.richtig += a.richtig;
    }
    return alsListe(m);
}

QList<Verwechslung> verwechslungen(const QList<Antwort> &log, const Filter &f, int hoechstens)
{
    QHash<QString, int> zaehler;
    for (const Antwort &a : log) {
        if (!a.richtig && !a.antwort.isEmpty() && a.antwort != a.land && f.passt(a))
            ++zaehler[a.land + QLatin1Char(' ') + a.antwort];
    }
    QList<Verwechslung> l;
    l.reserve(zaehler.size());
    for (auto it = zaehler.cbegin(); it != zaehler.cend(); ++it)
        l.append({it.key().left(2), it.key().mid(3), it.value()});
    std::sort(l.begin(), l.end(), [](const Verwechslung &x, const Verwechslung &y) {
        if (x.anzahl != y.anzahl)
            return x.anzahl > y.anzahl;
        return std::tie(x.land, x.antwort) < std::tie(y.land, y.antwort);
    });
    if (l.size() > hoechstens)
        l.resize(hoechstens);
    return l;
}

QList<Quote> meistVerfehlt(const QList<Antwort> &log, const Filter &f, int hoechstens)
{
    QHash<QString, Quote> m;
    for (const Antwort &a : log) {
        if (!f.passt(a))
            continue;
        Quote &q = m[a.muenze];
        ++q.gesamt;
        q.richtig += a.richtig;
    }
    QList<Quote> l;
    for (auto it = m.cbegin(); it != m.cend(); ++it) {
        if (it->richtig == it->gesamt)
            continue;
        Quote q = it.value();
        q.schluessel = it.key();
        l.append(q);
    }
    std::sort(l.begin(), l.end(), [](const Quote &x, const Quote &y) {
        const int fx = x.gesamt - x.richtig, fy = y.gesamt - y.richtig;
        if (fx != fy)
            return fx > fy;
        return x.schluessel < y.schluessel;
    });
    if (l.size() > hoechstens)
        l.resize(hoechstens);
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
    QHash<QString, Stand> staende;
    for (const Antwort &a : log) {
        Stand &s = staende[a.muenze];
        if (a.richtig) {
            ++s.richtigInFolge;
        } else {
            ++s.fehler;
            s.letzterFehler = std::max(s.letzterFehler, a.zeit);
            s.richtigInFolge = 0;
        }
    }
    QList<Uebungsmuenze> menge;
    for (auto it = staende.cbegin(); it != staende.cend(); ++it) {
        if (it->fehler == 0 || it->richtigInFolge >= 2 || !imKatalog(it.key()))
            continue;
        // Each miss counts; a recent one counts up to twice as much as one long ago (half after 30 days).
        const double alter = std::max(0.0, jetzt - it->letzterFehler);
        const double frische = 1.0 + std::exp2(-alter / 30.0);
        menge.append({it.key(), it->fehler, it->letzterFehler, it->fehler * frische});
    }
    std::sort(menge.begin(), menge.end(),
              [](const Uebungsmuenze &x, const Uebungsmuenze &y) { return x.muenze < y.muenze; });
    return menge;
}

int verschiedeneVerfehlte(const QList<Antwort> &log)
{
    QSet<QString> verfehlt;
    for (const Antwort &a : log)
        if (!a.richtig)
            verfehlt.insert(a.muenze);
    return int(verfehlt.size());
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
