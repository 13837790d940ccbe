#include "AnswerLog.h"

#include <QDate>
#include <array>
#include <cmath>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

namespace statistik {

namespace {

// 30 December 1899, day 0 of the game's clock.
constexpr qint64 Nulltag = 2415019;

QByteArray feld(const QString &text)
{
    QByteArray b = text.toUtf8();
    if (!b.contains(',') && !b.contains('"') && !b.contains('\n') && !b.contains('\r'))
        return b;
    b.replace('"', "\"\"");
    return '"' + b + '"';
}

// Splits one CSV line into exactly seven fields; nothing when a quote is left open or the count is
// wrong. Quoted fields are unpacked into `ausgepackt`, which must outlive the views.
bool felder(QByteArrayView z, std::array<QByteArrayView, 7> &f, std::array<QByteArray, 7> &ausgepackt)
{
    qsizetype i = 0;
    for (std::size_t n = 0;; ++n) {
        if (n >= f.size())
            return false;
        if (i < z.size() && z[i] == '"') {
            QByteArray &wert = ausgepackt[n];
            wert.clear();
            ++i;
            while (true) {
                if (i >= z.size())
                    return false;
                if (z[i] == '"') {
                    if (i + 1 < z.size() && z[i + 1] == '"') {
                        wert += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                wert += z[i++];
            }
            f[n] = wert;
            if (i < z.size() && z[i] != ',')
                return false;
        } else {
            const qsizetype ende = z.indexOf(',', i);
            f[n] = z.sliced(i, (ende < 0 ? z.size() : ende) - i);
            i = ende < 0 ? z.size() : ende;
        }
        if (i >= z.size())
            return n + 1 == f.size();
        ++i; // the comma
    }
}

std::optional<qint64> ganzzahl(QByteArrayView v)
{
    if (v.isEmpty() || v.size() > 12)
        return std::nullopt;
    qint64 n = 0;
    for (char c : v) {
        if (c < '0' || c > '9')
            return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

std::optional<int> zahl(QByteArrayView v, int stellen)
{
    if (v.size() != stellen)
        return std::nullopt;
    const auto n = ganzzahl(v);
    return n ? std::optional<int>(int(*n)) : std::nullopt;
}

bool istKuerzel(const QString &s)
{
    return s.size() == 2 && s[0].isLetter() && s[1].isLetter();
}

} // namespace

// A log repeats the same coins, codes and days over and over: the reader keeps one shared string per
// distinct text and one day number per date, so a million lines allocate next to nothing.
class Leser
{
public:
    std::optional<Antwort> lies(QByteArrayView z);

private:
    QString text(QByteArrayView v)
    {
        const std::string_view k(v.data(), std::size_t(v.size()));
        auto it = m_texte.find(k);
        if (it != m_texte.end())
            return it->second;
        m_schluessel.emplace_back(k);
        const QString t = QString::fromUtf8(v);
        m_texte.emplace(m_schluessel.back(), t);
        return t;
    }
    std::optional<double> zeit(QByteArrayView t)
    {
        if (t.size() != 19)
            return std::nullopt;
        if (t.first(10) != QByteArrayView(m_datum) || m_datum.isEmpty()) {
            const auto z = zeitLesen(t);
            if (!z)
                return std::nullopt;
            m_datum = t.first(10).toByteArray();
            m_tag = std::floor(*z);
            return z;
        }
        const auto h = zahl(t.sliced(11, 2), 2), mi = zahl(t.sliced(14, 2), 2), s = zahl(t.sliced(17, 2), 2);
        if (t[13] != ':' || t[16] != ':' || !h || !mi || !s || *h > 23 || *mi > 59 || *s > 59)
            return std::nullopt;
        return m_tag + (*h * 3600 + *mi * 60 + *s) / 86400.0;
    }

    std::unordered_map<std::string_view, QString> m_texte;
    std::deque<std::string> m_schluessel; // owns the keys; a deque never moves them
    QByteArray m_datum;
    double m_tag = 0;
    std::array<QByteArray, 7> m_ausgepackt;
};

std::optional<Antwort> Leser::lies(QByteArrayView z)
{
    if (z.endsWith('\r'))
        z.chop(1);
    std::array<QByteArrayView, 7> f;
    if (!felder(z, f, m_ausgepackt))
        return std::nullopt;
    Antwort a;
    const auto t = zeit(f[0]);
    const auto art = ganzzahl(f[1]);
    const auto dauer = ganzzahl(f[6]);
    if (!t || !art || *art < 1 || *art > 99 || !dauer)
        return std::nullopt;
    a.zeit = *t;
    a.spielart = int(*art);
    a.dauerMs = *dauer;
    if (f[5] == "ja")
        a.richtig = true;
    else if (f[5] != "nein")
        return std::nullopt;
    // A coin file names a country folder and a file, never a way out of "Muenzen".
    const QByteArrayView m = f[2];
    const qsizetype strich = m.indexOf('/');
    if (strich <= 0 || strich == m.size() - 1 || m.indexOf('/', strich + 1) >= 0 || m.contains('\\') ||
        m.first(strich) == ".." || m.sliced(strich + 1) == "..")
        return std::nullopt;
    a.muenze = text(m);
    a.land = text(f[3]);
    a.antwort = text(f[4]);
    if (!istKuerzel(a.land) || (!a.antwort.isEmpty() && !istKuerzel(a.antwort)))
        return std::nullopt;
    return a;
}


QByteArray zeitText(double tage)
{
    const qint64 sekunden = qint64(std::llround(tage * 86400.0));
    const qint64 tag = sekunden >= 0 ? sekunden / 86400 : -((-sekunden + 86399) / 86400);
    const qint64 rest = sekunden - tag * 86400;
    const QDate d = QDate::fromJulianDay(Nulltag + tag);
    return QStringLiteral("%1 %2:%3:%4")
        .arg(d.toString(QStringLiteral("yyyy-MM-dd")))
        .arg(rest / 3600, 2, 10, QLatin1Char('0'))
        .arg(rest / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(rest % 60, 2, 10, QLatin1Char('0'))
        .toLatin1();
}

std::optional<double> zeitLesen(QByteArrayView t)
{
    // Hand-parsed: a year of play is a million lines, and this runs for every one of them.
    if (t.size() != 19 || t[4] != '-' || t[7] != '-' || t[10] != ' ' || t[13] != ':' || t[16] != ':')
        return std::nullopt;
    const auto j = zahl(t.sliced(0, 4), 4), m = zahl(t.sliced(5, 2), 2), d = zahl(t.sliced(8, 2), 2),
               h = zahl(t.sliced(11, 2), 2), mi = zahl(t.sliced(14, 2), 2), s = zahl(t.sliced(17, 2), 2);
    if (!j || !m || !d || !h || !mi || !s || *h > 23 || *mi > 59 || *s > 59)
        return std::nullopt;
    const QDate datum(*j, *m, *d);
    if (!datum.isValid())
        return std::nullopt;
    return double(datum.toJulianDay() - Nulltag) + (*h * 3600 + *mi * 60 + *s) / 86400.0;
}

QByteArray zeile(const Antwort &a)
{
    return zeitText(a.zeit) + ',' + QByteArray::number(a.spielart) + ',' + feld(a.muenze) + ',' +
           feld(a.land) + ',' + feld(a.antwort) + ',' + (a.richtig ? "ja" : "nein") + ',' +
           QByteArray::number(a.dauerMs);
}

std::optional<Antwort> zeileLesen(QByteArrayView z)
{
    return Leser().lies(z);
}

Log lesen(QByteArrayView inhalt)
{
    Log log;
    Leser leser;
    log.antworten.reserve(inhalt.size() / 60);
    qsizetype anfang = 0;
    bool erste = true;
    while (anfang < inhalt.size()) {
        qsizetype ende = inhalt.indexOf('\n', anfang);
        if (ende < 0)
            ende = inhalt.size();
        const QByteArrayView z = inhalt.sliced(anfang, ende - anfang);
        anfang = ende + 1;
        if (erste) {
            erste = false;
            if (z.startsWith(Kopfzeile))
                continue;
        }
        if (z.isEmpty() || z == "\r")
            continue;
        if (auto a = leser.lies(z))
            log.antworten.append(std::move(*a));
        else
            ++log.verworfen;
    }
    return log;
}

} // namespace statistik
