// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "stats/rules/AnswerLog.h"

#include <QDate>
#include <QFile>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <utility>
#include <vector>
#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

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

// The two-letter codes in their usual form, as text that lives as long as the program: a code taken
// from here costs a million lines no allocation and no reference count.
QString asciiKuerzel(char a, char b)
{
    static const std::array<char16_t, 52 * 52 * 2> tabelle = [] {
        std::array<char16_t, 52 * 52 * 2> t{};
        const auto buchstabe = [](int i) { return char16_t(i < 26 ? 'A' + i : 'a' + i - 26); };
        for (int i = 0; i < 52; ++i)
            for (int j = 0; j < 52; ++j) {
                t[std::size_t(i * 52 + j) * 2] = buchstabe(i);
                t[std::size_t(i * 52 + j) * 2 + 1] = buchstabe(j);
            }
        return t;
    }();
    const auto stelle = [](char c) { return c >= 'a' ? c - 'a' + 26 : c - 'A'; };
    return QString::fromRawData(
        reinterpret_cast<const QChar *>(&tabelle[std::size_t(stelle(a) * 52 + stelle(b)) * 2]), 2);
}

bool asciiBuchstabe(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Two digits at p, or -1.
int zweiZiffern(const char *p)
{
    const unsigned a = unsigned(p[0] - '0'), b = unsigned(p[1] - '0');
    return a < 10 && b < 10 ? int(a * 10 + b) : -1;
}

std::uint64_t streuwert(QByteArrayView v)
{
    const char *p = v.data();
    std::size_t n = std::size_t(v.size());
    std::uint64_t h = 0x9e3779b97f4a7c15ull ^ n;
    for (; n >= 8; p += 8, n -= 8) {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        h = (h ^ w) * 0xbf58476d1ce4e5b9ull;
        h ^= h >> 31;
    }
    std::uint64_t w = 0;
    if (n > 0)
        std::memcpy(&w, p, n);
    h = (h ^ w) * 0x94d049bb133111ebull;
    return h ^ (h >> 29);
}

// One shared string per distinct text: a log names the same few thousand coins over and over.
class Texte
{
public:
    QString text(QByteArrayView v)
    {
        if (2 * (m_eintraege.size() + 1) > m_plaetze.size())
            wachsen();
        const std::uint64_t h = streuwert(v);
        const std::size_t maske = m_plaetze.size() - 1;
        for (std::size_t i = h & maske;; i = (i + 1) & maske) {
            const int e = m_plaetze[i];
            if (e < 0) {
                m_plaetze[i] = int(m_eintraege.size());
                m_eintraege.push_back({h, v.toByteArray(), QString::fromUtf8(v)});
                return m_eintraege.back().text;
            }
            const Eintrag &x = m_eintraege[std::size_t(e)];
            if (x.streuwert == h && x.schluessel == v)
                return x.text;
        }
    }

private:
    struct Eintrag
    {
        std::uint64_t streuwert;
        QByteArray schluessel;
        QString text;
    };
    void wachsen()
    {
        m_plaetze.assign(std::max<std::size_t>(64, m_plaetze.size() * 2), -1);
        const std::size_t maske = m_plaetze.size() - 1;
        for (std::size_t e = 0; e < m_eintraege.size(); ++e) {
            std::size_t i = m_eintraege[e].streuwert & maske;
            while (m_plaetze[i] >= 0)
                i = (i + 1) & maske;
            m_plaetze[i] = int(e);
        }
    }
    std::vector<Eintrag> m_eintraege;
    std::vector<int> m_plaetze; // index into m_eintraege, -1 free; a power of two long
};

} // namespace

// Reads line after line, keeping what repeats between them: the coin texts and the last date.
class Leser
{
public:
    std::optional<Antwort> lies(QByteArrayView z)
    {
        Antwort a;
        if (!lies(z, a))
            return std::nullopt;
        return a;
    }
    bool lies(QByteArrayView z, Antwort &a);

private:
    bool schnell(QByteArrayView z, Antwort &a);
    bool zeit(QByteArrayView t, double &ergebnis);
    QString kuerzel(QByteArrayView v)
    {
        if (v.size() == 2 && asciiBuchstabe(v[0]) && asciiBuchstabe(v[1]))
            return asciiKuerzel(v[0], v[1]);
        return v.isEmpty() ? QString() : m_texte.text(v);
    }

    Texte m_texte;
    std::array<char, 10> m_datum{}; // the date of the last line read, "yyyy-MM-dd"
    bool m_datumGueltig = false;
    double m_tag = 0;
    std::array<QByteArray, 7> m_ausgepackt;
};

bool Leser::zeit(QByteArrayView t, double &ergebnis)
{
    if (t.size() != 19 || t[10] != ' ' || t[13] != ':' || t[16] != ':')
        return false;
    if (!m_datumGueltig || std::memcmp(t.data(), m_datum.data(), m_datum.size()) != 0) {
        const auto z = zeitLesen(t);
        if (!z)
            return false;
        std::memcpy(m_datum.data(), t.data(), m_datum.size());
        m_datumGueltig = true;
        m_tag = std::floor(*z);
        ergebnis = *z;
        return true;
    }
    const int h = zweiZiffern(t.data() + 11), mi = zweiZiffern(t.data() + 14), s = zweiZiffern(t.data() + 17);
    if (h < 0 || mi < 0 || s < 0 || h > 23 || mi > 59 || s > 59)
        return false;
    ergebnis = m_tag + (h * 3600 + mi * 60 + s) / 86400.0;
    return true;
}

bool Leser::lies(QByteArrayView z, Antwort &a)
{
    if (z.endsWith('\r'))
        z.chop(1);
    if (schnell(z, a))
        return true;
    std::array<QByteArrayView, 7> f;
    if (!felder(z, f, m_ausgepackt))
        return false;
    const auto art = ganzzahl(f[1]);
    const auto dauer = ganzzahl(f[6]);
    if (!art || *art < 1 || *art > 99 || !dauer || !zeit(f[0], a.zeit))
        return false;
    a.spielart = int(*art);
    a.dauerMs = *dauer;
    if (f[5] == "ja")
        a.richtig = true;
    else if (f[5] == "nein")
        a.richtig = false;
    else
        return false;
    // A coin file names a country folder and a file, never a way out of "Muenzen".
    const QByteArrayView m = f[2];
    const qsizetype strich = m.indexOf('/');
    if (strich <= 0 || strich == m.size() - 1 || m.indexOf('/', strich + 1) >= 0 || m.contains('\\') ||
        m.first(strich) == ".." || m.sliced(strich + 1) == "..")
        return false;
    a.land = kuerzel(f[3]);
    a.antwort = kuerzel(f[4]);
    if (!istKuerzel(a.land) || (!a.antwort.isEmpty() && !istKuerzel(a.antwort)))
        return false;
    a.muenze = m_texte.text(m);
    return true;
}

// The lines the game writes itself, in one walk: no quotes, a game kind without leading zero, codes of
// two ASCII letters. It accepts only what the general path above accepts, with the same values, and
// leaves every other line to it.
bool Leser::schnell(QByteArrayView z, Antwort &a)
{
    const auto ziffer = [](char c) { return c >= '0' && c <= '9'; };
    if (z.size() < 20 || z[19] != ',' || !zeit(z.first(19), a.zeit))
        return false;
    const char *p = z.data() + 20, *const ende = z.data() + z.size();
    if (p == ende || *p < '1' || *p > '9')
        return false;
    a.spielart = *p++ - '0';
    if (p < ende && ziffer(*p))
        a.spielart = a.spielart * 10 + (*p++ - '0');
    if (p == ende || *p++ != ',')
        return false;

    const char *const muenze = p, *strich = nullptr;
    for (; p < ende && *p != ','; ++p) {
        if (*p == '\\' || *p == '"' || (*p == '/' && strich))
            return false;
        if (*p == '/')
            strich = p;
    }
    if (p == ende || !strich || strich == muenze || strich + 1 == p ||
        (strich - muenze == 2 && muenze[0] == '.' && muenze[1] == '.') ||
        (p - strich == 3 && strich[1] == '.' && strich[2] == '.'))
        return false;
    const QByteArrayView m(muenze, p - muenze);
    ++p;

    const auto code = [&](QString &ziel, bool leerErlaubt) {
        if (leerErlaubt && p < ende && *p == ',') {
            ziel = QString();
            ++p;
            return true;
        }
        if (ende - p < 3 || !asciiBuchstabe(p[0]) || !asciiBuchstabe(p[1]) || p[2] != ',')
            return false;
        ziel = asciiKuerzel(p[0], p[1]);
        p += 3;
        return true;
    };
    if (!code(a.land, false) || !code(a.antwort, true))
        return false;

    if (ende - p >= 3 && std::memcmp(p, "ja,", 3) == 0) {
        a.richtig = true;
        p += 3;
    } else if (ende - p >= 5 && std::memcmp(p, "nein,", 5) == 0) {
        a.richtig = false;
        p += 5;
    } else {
        return false;
    }
    if (p == ende || ende - p > 12)
        return false;
    qint64 dauer = 0;
    for (; p < ende; ++p) {
        if (!ziffer(*p))
            return false;
        dauer = dauer * 10 + (*p - '0');
    }
    a.dauerMs = dauer;
    a.muenze = m_texte.text(m);
    return true;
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

namespace {

// Takes a file's lines in order, from one buffer or block by block, into a list or, one at a time,
// to a receiver that keeps what it needs of them.
class Sammler
{
public:
    explicit Sammler(qint64 bytes)
    {
        // The shortest line the game can write has 35 bytes; the room never touched costs no memory.
        log.antworten.reserve(qsizetype(bytes / 35 + 2));
    }
    explicit Sammler(const std::function<void(const Antwort &)> &je) : m_je(&je) {}
    // Reads every line in [p, ende) that ends in a line break, and with `bisZumEnde` the rest too;
    // returns where the unread rest starts.
    const char *zeilen(const char *p, const char *ende, bool bisZumEnde)
    {
        while (p < ende) {
            const char *umbruch = static_cast<const char *>(std::memchr(p, '\n', std::size_t(ende - p)));
            if (!umbruch && !bisZumEnde)
                break;
            zeile(QByteArrayView(p, (umbruch ? umbruch : ende) - p));
            p = umbruch ? umbruch + 1 : ende;
        }
        return p;
    }
    Log log;

private:
    void zeile(QByteArrayView z)
    {
        if (std::exchange(m_erste, false) && z.startsWith(Kopfzeile))
            return;
        if (z.isEmpty() || z == "\r")
            return;
        if (m_je) {
            if (m_leser.lies(z, m_eine))
                (*m_je)(m_eine);
            else
                ++log.verworfen;
            return;
        }
        vorbereiten();
        if (!m_leser.lies(z, log.antworten.emplaceBack())) {
            log.antworten.removeLast();
            ++log.verworfen;
        }
    }
    // A million answers fill a hundred megabytes. Mapping the next few megabytes of the list in one
    // call costs less than a page fault for every 4 kB of it (and 2 MB pages can stall on first use).
    void vorbereiten()
    {
#if defined(Q_OS_LINUX) && defined(MADV_POPULATE_WRITE)
        constexpr std::uintptr_t Seite = 4096, Schritt = std::uintptr_t(8) << 20;
        const auto anfang = reinterpret_cast<std::uintptr_t>(log.antworten.constData());
        const std::uintptr_t belegt = anfang + std::uintptr_t(log.antworten.size() + 1) * sizeof(Antwort);
        if (anfang != m_anfang) { // a fresh or a moved list
            m_anfang = anfang;
            m_bereit = (belegt + Seite - 1) & ~(Seite - 1);
        }
        if (belegt + Seite <= m_bereit)
            return;
        const std::uintptr_t ende =
            (anfang + std::uintptr_t(log.antworten.capacity()) * sizeof(Antwort)) & ~(Seite - 1);
        const std::uintptr_t bis = std::min(m_bereit + Schritt, ende);
        if (bis > m_bereit)
            madvise(reinterpret_cast<void *>(m_bereit), bis - m_bereit, MADV_POPULATE_WRITE);
        m_bereit = std::max(bis, m_bereit);
#endif
    }

    Leser m_leser;
    const std::function<void(const Antwort &)> *m_je = nullptr;
    Antwort m_eine;
    bool m_erste = true;
    std::uintptr_t m_anfang = 0, m_bereit = 0; // the list's memory mapped up to m_bereit
};

// The file's first `bis` bytes (all with -1) through the collector, a block at a time; false with
// *grund set when reading fails, or when `weiter` says stop.
bool bloeckeLesen(QFile &f, qint64 bis, Sammler &s, const std::function<bool()> &weiter, QString *grund)
{
    std::vector<char> block(std::size_t(1) << 20);
    std::size_t belegt = 0;
    qint64 offen = bis < 0 ? std::numeric_limits<qint64>::max() : bis;
    while (offen > 0) {
        if (weiter && !weiter())
            return false;
        if (belegt == block.size()) // a line longer than a block
            block.resize(block.size() * 2);
        const qint64 n = f.read(block.data() + belegt, std::min(offen, qint64(block.size() - belegt)));
        if (n < 0) {
            if (grund)
                *grund = f.errorString();
            return false;
        }
        if (n == 0)
            break;
        offen -= n;
        belegt += std::size_t(n);
        const char *rest = s.zeilen(block.data(), block.data() + belegt, false);
        belegt -= std::size_t(rest - block.data());
        std::memmove(block.data(), rest, belegt);
    }
    s.zeilen(block.data(), block.data() + belegt, true);
    return true;
}

} // namespace

Log lesen(QByteArrayView inhalt)
{
    Sammler s(inhalt.size());
    s.zeilen(inhalt.data(), inhalt.data() + inhalt.size(), true);
    return std::move(s.log);
}

std::optional<Log> dateiLesen(const QString &datei, QString *grund)
{
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) {
        if (grund)
            *grund = f.errorString();
        return std::nullopt;
    }
    Sammler s(f.size());
    if (!bloeckeLesen(f, -1, s, {}, grund))
        return std::nullopt;
    return std::move(s.log);
}

std::optional<int> dateiDurchgehen(const QString &datei, qint64 bis,
                                   const std::function<void(const Antwort &)> &je,
                                   const std::function<bool()> &weiter, QString *grund)
{
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) {
        if (grund)
            *grund = f.errorString();
        return std::nullopt;
    }
    Sammler s(je);
    if (!bloeckeLesen(f, bis, s, weiter, grund))
        return std::nullopt;
    return s.log.verworfen;
}

} // namespace statistik
