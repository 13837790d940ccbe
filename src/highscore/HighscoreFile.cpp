#include "HighscoreFile.h"

#include "DataFiles.h"
#include "MessageDialog.h"

#include <QFileInfo>
#include <QLocale>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QtEndian>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace highscore {

namespace {

constexpr char Trenner = '$';
constexpr char Tabellenende = '\xA7'; // "§" in Windows-1252
const QString Standardzeit = QStringLiteral("9999,99");

// One Windows-1252 codec pair for a whole file, so long tables do not open a converter per field;
// opened only for the few texts Latin-1 does not cover.
class Codepage
{
public:
    QString text(QByteArrayView bytes)
    {
        if (wieLatin1(bytes))
            return QString::fromLatin1(bytes);
        if (!m_decoder)
            m_decoder.emplace("windows-1252");
        if (!m_decoder->isValid())
            return QString::fromLatin1(bytes);
        return m_decoder->decode(bytes);
    }

    // The fields of long tables repeat the same short texts ("0", "99", "100", scores and times that
    // recur); they share one string each instead of one allocation per cell. A fixed table where a
    // newcomer takes the slot of what was there, so a file of distinct values costs no more memory.
    QString kurztext(QByteArrayView bytes)
    {
        if (bytes.size() > 7)
            return text(bytes);
        quint64 schluessel = quint64(bytes.size()) << 56;
        for (qsizetype i = 0; i < bytes.size(); ++i)
            schluessel |= quint64(uchar(bytes[i])) << (8 * i);
        if (m_kurz.empty())
            m_kurz.resize(Kurzplaetze);
        Kurzplatz &platz = m_kurz[std::size_t((schluessel * 0x9E3779B97F4A7C15ull) >> (64 - Kurzbits))];
        if (!platz.belegt || platz.schluessel != schluessel)
            platz = {schluessel, text(bytes), true};
        return platz.text;
    }

    QByteArray bytes(const QString &text)
    {
        if (!m_encoder)
            m_encoder.emplace("windows-1252");
        if (!m_encoder->isValid())
            return text.toLatin1();
        return m_encoder->encode(text);
    }

    // The converter substitutes 0x1A for a character it cannot hold, and 0x1A scrambles to LF, so
    // every such character is replaced by "?" before it reaches the encoder.
    bool darstellbar(char32_t codepunkt)
    {
        if (codepunkt < 0x80)
            return true;
        // Names repeat their letters: each character of the basic plane is asked once per file.
        if (codepunkt <= 0xFFFF) {
            if (m_darstellbar.empty())
                m_darstellbar.resize(0x10000);
            qint8 &bekannt = m_darstellbar[codepunkt];
            if (bekannt == 0)
                bekannt = umwandelbar(codepunkt) ? 1 : -1;
            return bekannt > 0;
        }
        return umwandelbar(codepunkt);
    }

private:
    bool umwandelbar(char32_t codepunkt)
    {
        const QString zeichen = QString::fromUcs4(&codepunkt, 1);
        const QByteArray b = bytes(zeichen);
        return b.size() == 1 && text(b) == zeichen;
    }

    // Windows-1252 differs from Latin-1 only in the codes 0x80 to 0x9F.
    static bool wieLatin1(QByteArrayView bytes)
    {
        for (const char c : bytes) {
            if (uchar(c) >= 0x80 && uchar(c) < 0xA0)
                return false;
        }
        return true;
    }

    struct Kurzplatz
    {
        quint64 schluessel = 0;
        QString text;
        bool belegt = false;
    };
    static constexpr int Kurzbits = 12;
    static constexpr std::size_t Kurzplaetze = std::size_t(1) << Kurzbits;

    std::optional<QStringDecoder> m_decoder;
    std::optional<QStringEncoder> m_encoder;
    std::vector<Kurzplatz> m_kurz;
    std::vector<qint8> m_darstellbar; // per code of the basic plane: 0 not yet asked, 1 yes, -1 no
};

bool passtUnveraendert(const QString &text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u >= 0x7F || u == Trenner)
            return false;
    }
    return true;
}

QString bereinigen(const QString &text, Codepage &cp)
{
    if (passtUnveraendert(text))
        return text;
    const bool paare = std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isSurrogate(); });
    if (!paare) {
        // One character each way: changed in place, in a copy only when one changes.
        const auto ersatz = [&cp](char16_t u) -> char16_t {
            if (u == char16_t(Trenner) || QChar::category(char32_t(u)) == QChar::Other_Control)
                return u' ';
            return cp.darstellbar(u) ? u : u'?';
        };
        qsizetype i = 0;
        while (i < text.size() && ersatz(text.at(i).unicode()) == text.at(i).unicode())
            ++i;
        if (i == text.size())
            return text;
        QString ergebnis = text;
        for (; i < ergebnis.size(); ++i)
            ergebnis[i] = QChar(ersatz(ergebnis.at(i).unicode()));
        return ergebnis;
    }
    QString ergebnis;
    ergebnis.reserve(text.size());
    for (const char32_t u : text.toUcs4()) {
        if (u == char32_t(Trenner) || QChar::category(u) == QChar::Other_Control)
            ergebnis += QLatin1Char(' ');
        else if (!cp.darstellbar(u))
            ergebnis += QLatin1Char('?');
        else
            ergebnis += QString::fromUcs4(&u, 1);
    }
    return ergebnis;
}

// A plain decimal integer with an optional minus sign that fits in 32 bits.
std::optional<qint32> ganzzahl(QByteArrayView text)
{
    const qsizetype n = text.size();
    const bool minus = n > 0 && text[0] == '-';
    qsizetype i = minus ? 1 : 0;
    if (i == n)
        return std::nullopt;
    // Digits only; a bound past 2^31 keeps any length from overflowing.
    qint64 wert = 0;
    for (; i < n; ++i) {
        const unsigned ziffer = unsigned(uchar(text[i])) - unsigned('0');
        if (ziffer > 9)
            return std::nullopt;
        wert = wert * 10 + ziffer;
        if (wert > qint64(1) << 31)
            return std::nullopt;
    }
    if (minus)
        wert = -wert;
    if (wert < std::numeric_limits<qint32>::min() || wert > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(wert);
}

std::optional<qint32> ganzzahl(const QString &text)
{
    return ganzzahl(QByteArrayView(text.toLatin1()));
}

qint64 gerundet(long double x)
{
    return qint64(std::rintl(x)); // the default rounding mode: half to even
}

void verschieben(QList<QByteArray> &zeilen, int um)
{
    for (QByteArray &zeile : zeilen) {
        for (char &c : zeile)
            c = char((uchar(c) + um) & 0xFF);
    }
}

// The time syntax on Windows-1252 bytes: every code from 0x80 up is a letter to it, as every character
// beyond ASCII is to the text form.
std::optional<double> zeitAusBytes(QByteArrayView s, int *fehlerstelle)
{
    const qsizetype n = s.size();
    qsizetype i = 0;
    auto ist = [&](char c) { return i < n && s[i] == c; };
    auto ziffern = [&] {
        const qsizetype von = i;
        while (i < n && s[i] >= '0' && s[i] <= '9')
            ++i;
        return i - von;
    };
    bool gueltig = true;
    if (ist('+') || ist('-'))
        ++i;
    qsizetype stellen = ziffern();
    if (ist('.') || ist(',')) {
        ++i;
        stellen += ziffern();
    }
    if (stellen == 0) {
        gueltig = false;
    } else if (ist('e') || ist('E')) {
        ++i;
        if (ist('+') || ist('-'))
            ++i;
        gueltig = ziffern() > 0;
    }
    if (!gueltig || i != n) {
        if (fehlerstelle)
            *fehlerstelle = int(i + 1);
        return std::nullopt;
    }
    // Short times, the only kind the game writes, convert here; anything else, and whatever lies
    // beyond the range of a double, as the C locale reads it.
    char puffer[32];
    qsizetype von = s.startsWith('+') ? 1 : 0;
    if (n - von <= qsizetype(sizeof puffer)) {
        const qsizetype laenge = n - von;
        for (qsizetype k = 0; k < laenge; ++k)
            puffer[k] = s[von + k] == ',' ? '.' : s[von + k];
        double wert = 0;
        const auto [ptr, ec] = std::from_chars(puffer, puffer + laenge, wert);
        if (ec == std::errc() && ptr == puffer + laenge)
            return wert;
    }
    // Out of range gives an infinity or 0 here, which then simply fails the score check.
    bool ok = false;
    QString t = QString::fromLatin1(s);
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return QLocale::c().toDouble(t, &ok);
}

// Whether a line is checked, its texts taken, or both.
enum class Lesart
{
    Pruefen,
    PruefenUndNehmen,
    Nehmen // a line that passed the check before
};

// Checks one line and/or takes its texts into e.
Befund eintragLesen(QByteArrayView zeile, int tabelle, Eintrag &e, Lesart art, Codepage &cp,
                    std::optional<Zeitfehler> &zeitfehler)
{
    const int anzahl = mitSpielzeit(tabelle) ? 7 : 6;
    std::array<QByteArrayView, 7> f;
    int k = 0;
    qsizetype anfang = 0;
    for (qsizetype i = 0; i < zeile.size() && k < anzahl; ++i) {
        if (zeile[i] == Trenner) {
            f[std::size_t(k++)] = zeile.sliced(anfang, i - anfang);
            anfang = i + 1;
        }
    }
    if (k < anzahl)
        return Befund::Beschaedigt;

    // Texts are taken as the next save will store them, so what the grid shows is what stays.
    const auto spielzeit = [&] { return bereinigen(cp.kurztext(f[6]), cp); };
    if (art != Lesart::Pruefen) {
        e = Eintrag{bereinigen(cp.kurztext(f[0]), cp),
                    cp.kurztext(f[1]),
                    cp.kurztext(f[2]),
                    cp.kurztext(f[3]),
                    cp.kurztext(f[4]),
                    cp.kurztext(f[5]),
                    mitSpielzeit(tabelle) ? spielzeit() : QString()};
        if (art == Lesart::Nehmen)
            return Befund::InOrdnung;
    }

    const auto gespeichert = ganzzahl(f[1]);
    const auto proz = ganzzahl(f[2]);
    const auto r = ganzzahl(f[3]);
    const auto n = ganzzahl(f[4]);
    const auto j = ganzzahl(f[5]);
    if (!gespeichert || !proz || !r || !n || !j)
        return Befund::Beschaedigt;

    std::optional<qint64> neu = grundwert(*r, *n, *j);
    if (mitSpielzeit(tabelle)) {
        // Cleaning keeps the length and never makes a character of the time syntax, so the bytes
        // tell what the stored text would.
        int stelle = 0;
        const auto zeit = zeitAusBytes(f[6], &stelle);
        if (zeit) {
            neu = punkte(tabelle, *r, *n, *j, *zeit);
        } else if (!zeitfehler) {
            zeitfehler = Zeitfehler{stelle, KommaZuPunkt(spielzeit())};
        }
    }

    // Genuine entries always carry R*100 div N; a score of 0 stands for an entry without a result.
    const bool ohneWertung = *gespeichert == 0;
    const bool stimmig = (ohneWertung || (neu && *neu == *gespeichert)) && *proz >= 0 && *proz <= 100 &&
                         *r >= 0 && *n >= 0 && *j >= 0 &&
                         (ohneWertung || *n == 0 || *proz == prozent(*r, *n));
    return stimmig ? Befund::InOrdnung : Befund::Unstimmig;
}

} // namespace

bool mitSpielzeit(int tabelle)
{
    return tabelle == 0 || tabelle == 3;
}

int spaltenanzahl(int tabelle)
{
    return mitSpielzeit(tabelle) ? 8 : 7;
}

QStringList spaltenkoepfe(int tabelle, const Textquelle &text)
{
    QStringList koepfe;
    for (int i = 0; i < 7; ++i)
        koepfe << text(text::KopfPlatz + i);
    if (mitSpielzeit(tabelle))
        koepfe << text(text::KopfSpielzeit);
    return koepfe;
}

QStringList felder(const Eintrag &e, int tabelle)
{
    QStringList f{e.name, e.punkte, e.prozent, e.richtige, e.gespielt, e.jokeranzahl};
    if (mitSpielzeit(tabelle))
        f << e.spielzeit;
    return f;
}

Eintrag eintragAusFeldern(const QStringList &felder)
{
    Eintrag e;
    QString *ziele[] = {&e.name,     &e.punkte,      &e.prozent,  &e.richtige,
                        &e.gespielt, &e.jokeranzahl, &e.spielzeit};
    for (qsizetype i = 0; i < felder.size() && i < 7; ++i)
        *ziele[i] = felder.at(i);
    return e;
}

std::optional<int> tabelleFuerSpielart(int spielart)
{
    switch (spielart) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 8:
    case 9:
    case 10:
        return 0;
    case 5:
        return 1;
    case 6:
        return 2;
    case 7:
        return 3;
    default:
        return std::nullopt;
    }
}

int HSTabelle(int spielart, const Textquelle &text)
{
    if (const auto t = tabelleFuerSpielart(spielart))
        return *t;
    ZeigeMeldung(text(text::UnbekannteSpielart), Meldungsart::Fehler, NurOK);
    return 0;
}

qint64 grundwert(qint32 r, qint32 n, qint32 j)
{
    if (n == 0)
        return 0;
    const long double wert = static_cast<long double>(qint64(r) * 1000) / n -
                             static_cast<long double>(qint64(j) * 250) / n + n * 3.5L;
    return gerundet(wert);
}

std::optional<qint64> zeitterm(double t)
{
    const long double hundertstel = std::truncl(static_cast<long double>(t) * 100.0L);
    if (!std::isfinite(hundertstel) || hundertstel < 0)
        return std::nullopt;
    const long double wurzel = std::rintl(std::sqrt(hundertstel));
    // Beyond this no 32-bit score can equal base*100 - term anyway.
    if (wurzel > 0x1p62L)
        return std::nullopt;
    return qint64(wurzel);
}

std::optional<qint64> punkte(int tabelle, qint32 r, qint32 n, qint32 j, double t)
{
    const qint64 g = grundwert(r, n, j);
    if (!mitSpielzeit(tabelle))
        return g;
    const auto term = zeitterm(t);
    if (!term)
        return std::nullopt;
    return g * 100 - *term;
}

qint32 prozent(qint32 r, qint32 n)
{
    return n == 0 ? 0 : qint32(qint64(r) * 100 / n);
}

QString KommaZuPunkt(QString text)
{
    return text.replace(QLatin1Char(','), QLatin1Char('.'));
}

std::optional<double> zeitLesen(const QString &text, int *fehlerstelle)
{
    // One byte per character, and none of the time syntax for a character beyond ASCII.
    QByteArray bytes(text.size(), '\x80');
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).unicode() < 0x80)
            bytes[i] = char(text.at(i).unicode());
    }
    return zeitAusBytes(bytes, fehlerstelle);
}

QString nameBereinigen(const QString &name)
{
    if (passtUnveraendert(name))
        return name;
    Codepage cp;
    return bereinigen(name, cp);
}

Eintrag neuerEintrag(int tabelle, qint32 r, qint32 n, qint32 j, double t, const QString &name,
                     QChar dezimaltrenner)
{
    Eintrag e;
    e.name = nameBereinigen(name);
    e.prozent = QString::number(prozent(r, n));
    e.richtige = QString::number(r);
    e.gespielt = QString::number(n);
    e.jokeranzahl = QString::number(j);
    std::optional<qint64> s;
    if (mitSpielzeit(tabelle)) {
        if (!std::isfinite(t))
            t = 0;
        e.spielzeit = QString::number(t, 'f', 2);
        if (dezimaltrenner == QLatin1Char(','))
            e.spielzeit.replace(QLatin1Char('.'), QLatin1Char(','));
        s = punkte(tabelle, r, n, j, zeitLesen(e.spielzeit).value_or(0));
    } else {
        s = punkte(tabelle, r, n, j, 0);
    }
    // A score no 32-bit field can hold cannot come from a real game; 0 keeps the file readable.
    if (!s || *s < std::numeric_limits<qint32>::min() || *s > std::numeric_limits<qint32>::max())
        s = 0;
    e.punkte = QString::number(*s);
    return e;
}

int platzFinden(const Tabelle &tabelle, int nummer, qint64 punkte, double zeit)
{
    int p = 1;
    for (const Eintrag &e : tabelle) {
        const qint64 vorhanden = ganzzahl(e.punkte).value_or(0);
        if (vorhanden < punkte)
            break;
        if (vorhanden == punkte) {
            const auto gespeichert = mitSpielzeit(nummer) ? zeitLesen(e.spielzeit) : std::nullopt;
            if (!gespeichert || !(*gespeichert < zeit))
                break;
        }
        ++p;
    }
    return p;
}

int eintragen(Tabelle &tabelle, int nummer, const Eintrag &e)
{
    const int p =
        platzFinden(tabelle, nummer, ganzzahl(e.punkte).value_or(0), zeitLesen(e.spielzeit).value_or(0));
    tabelle.insert(p - 1, e);
    return p;
}

bool istStandardeintrag(const Eintrag &e, int tabelle)
{
    const QString zeit = mitSpielzeit(tabelle) ? Standardzeit : QString();
    return e.punkte == QLatin1String("0") && e.prozent == QLatin1String("0") && e.richtige == QLatin1String("0") &&
           e.gespielt == QLatin1String("0") && e.jokeranzahl == QLatin1String("99") && e.spielzeit == zeit;
}

Tabellen standardTabellen(const QString &standardname)
{
    Tabellen t;
    for (int i = 0; i < Tabellenanzahl; ++i) {
        const QString zeit = mitSpielzeit(i) ? Standardzeit : QString();
        t[std::size_t(i)] = {Eintrag{standardname, QStringLiteral("0"), QStringLiteral("0"),
                                     QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("99"), zeit}};
    }
    return t;
}

void drehen(QList<QByteArray> &zeilen)
{
    for (QByteArray &zeile : zeilen)
        std::reverse(zeile.begin(), zeile.end());
}

void verschluesseln(QList<QByteArray> &zeilen)
{
    verschieben(zeilen, Versatz);
    drehen(zeilen);
}

void entschluesseln(QList<QByteArray> &zeilen)
{
    verschieben(zeilen, 256 - Versatz);
    drehen(zeilen);
}

QStringList klarzeilen(const Tabellen &tabellen)
{
    Codepage cp;
    QStringList zeilen;
    for (int t = 0; t < Tabellenanzahl; ++t) {
        for (const Eintrag &e : tabellen[std::size_t(t)]) {
            QString zeile;
            for (const QString &feld : felder(e, t))
                zeile += bereinigen(feld, cp) + QLatin1Char(Trenner);
            zeilen << zeile;
        }
        zeilen << QStringLiteral("\u00a7");
    }
    return zeilen;
}

QByteArray dateiinhalt(const Tabellen &tabellen)
{
    // klarzeilen() in Windows-1252, scrambled and ended, written field by field into one buffer.
    Codepage cp;
    QByteArray inhalt, zeile;
    qsizetype eintraege = 0;
    for (const Tabelle &t : tabellen)
        eintraege += t.size();
    inhalt.reserve(eintraege * 40 + 16);
    const auto anhaengen = [&] {
        const qsizetype n = zeile.size();
        const qsizetype ort = inhalt.size();
        inhalt.resize(ort + n + 2);
        char *ziel = inhalt.data() + ort;
        for (qsizetype k = 0; k < n; ++k)
            ziel[k] = char((uchar(zeile[n - 1 - k]) + Versatz) & 0xFF);
        ziel[n] = '\r';
        ziel[n + 1] = '\n';
        zeile.clear();
    };
    for (int t = 0; t < Tabellenanzahl; ++t) {
        for (const Eintrag &e : tabellen[std::size_t(t)]) {
            const QString *felder[] = {&e.name,     &e.punkte,      &e.prozent,  &e.richtige,
                                       &e.gespielt, &e.jokeranzahl, &e.spielzeit};
            for (int f = 0; f < (mitSpielzeit(t) ? 7 : 6); ++f) {
                const QString feld = bereinigen(*felder[f], cp);
                // Cleaned, every character up to U+00FF is its own Windows-1252 code.
                if (std::all_of(feld.cbegin(), feld.cend(), [](QChar c) { return c.unicode() <= 0xFF; })) {
                    for (const QChar c : feld)
                        zeile += char(c.unicode());
                } else {
                    zeile += cp.bytes(feld);
                }
                zeile += Trenner;
            }
            anhaengen();
        }
        zeile += Tabellenende;
        anhaengen();
    }
    return inhalt;
}

namespace {

// The lines of a file as stored, unscrambled one at a time into the same buffer, so a long file
// needs neither a copy per line nor a second pass.
class Dateizeilen
{
public:
    explicit Dateizeilen(const QByteArray &inhalt) : m_inhalt(inhalt)
    {
        qsizetype anfang = 0;
        const qsizetype n = inhalt.size();
        const char *d = inhalt.constData();
        // The next CR and the next LF, each looked up again once passed.
        const auto naechstes = [&](char c, qsizetype ab) {
            const void *p = ab < n ? std::memchr(d + ab, c, std::size_t(n - ab)) : nullptr;
            return p ? qsizetype(static_cast<const char *>(p) - d) : n;
        };
        qsizetype cr = naechstes('\r', 0), lf = naechstes('\n', 0);
        while (cr < n || lf < n) {
            qsizetype i = std::min(cr, lf);
            m_zeilen.push_back({anfang, i - anfang});
            if (i == cr && i + 1 < n && d[i + 1] == '\n')
                ++i;
            anfang = i + 1;
            if (cr < anfang)
                cr = naechstes('\r', anfang);
            if (lf < anfang)
                lf = naechstes('\n', anfang);
        }
        if (anfang < n)
            m_zeilen.push_back({anfang, n - anfang});
    }
    qsizetype size() const { return qsizetype(m_zeilen.size()); }
    qsizetype laenge(qsizetype z) const { return m_zeilen[std::size_t(z)].laenge; }
    bool istTabellenende(qsizetype z) const
    {
        const Zeile &l = m_zeilen[std::size_t(z)];
        return l.laenge == 1 && char((uchar(m_inhalt.at(l.anfang)) + 256 - Versatz) & 0xFF) == Tabellenende;
    }
    QByteArrayView at(qsizetype z)
    {
        const Zeile &l = m_zeilen[std::size_t(z)];
        m_klar.resize(l.laenge);
        const char *von = m_inhalt.constData() + l.anfang + l.laenge;
        char *nach = m_klar.data();
        qsizetype k = 0;
        // Eight codes at a time: reversed as one word, each byte shifted without carrying over.
        constexpr quint64 hoch = 0x8080808080808080ull, schritt = 0x0101010101010101ull * (256 - Versatz);
        for (; k + 8 <= l.laenge; k += 8) {
            von -= 8;
            quint64 w;
            std::memcpy(&w, von, 8);
            w = qbswap(w);
            w = ((w & ~hoch) + schritt) ^ (w & hoch);
            std::memcpy(nach + k, &w, 8);
        }
        for (; k < l.laenge; ++k)
            nach[k] = char((uchar(*--von) + 256 - Versatz) & 0xFF);
        return m_klar;
    }

private:
    struct Zeile
    {
        qsizetype anfang, laenge;
    };
    const QByteArray &m_inhalt;
    std::vector<Zeile> m_zeilen;
    QByteArray m_klar;
};

class Klarzeilen
{
public:
    explicit Klarzeilen(const QList<QByteArray> &zeilen) : m_zeilen(zeilen) {}
    qsizetype size() const { return m_zeilen.size(); }
    qsizetype laenge(qsizetype z) const { return m_zeilen.at(z).size(); }
    bool istTabellenende(qsizetype z) const
    {
        return m_zeilen.at(z).size() == 1 && m_zeilen.at(z).at(0) == Tabellenende;
    }
    QByteArrayView at(qsizetype z) const { return m_zeilen.at(z); }

private:
    const QList<QByteArray> &m_zeilen;
};

// An entry's line holds at least five one-digit numbers and six separators.
constexpr qsizetype Kuerzester = 11;

// Checks every line; with `tabellen`, also fills them as far as they go.
// Checks every line, and/or fills `tabellen` as far as they go.
// Taking lines that passed the check before, `nurTabelle` passes over the lines of the other tables.
template <typename Zeilen>
Befund pruefen(Zeilen &&klar, Tabellen *tabellen, std::optional<Zeitfehler> &zeitfehler,
               bool nurNehmen = false, int nurTabelle = -1)
{
    const Lesart art = !tabellen ? Lesart::Pruefen : nurNehmen ? Lesart::Nehmen : Lesart::PruefenUndNehmen;
    Codepage cp;
    const qsizetype n = klar.size();
    qsizetype z = 0;
    for (int t = 0; t < Tabellenanzahl; ++t) {
        Tabelle *tabelle = tabellen ? &(*tabellen)[std::size_t(t)] : nullptr;
        if (tabelle && (nurTabelle < 0 || t == nurTabelle)) {
            tabelle->clear();
            // Room for the lines up to the table's end that are long enough to be entries.
            qsizetype platz = 0;
            for (qsizetype k = z; k < n && (k == z || !klar.istTabellenende(k)); ++k)
                platz += klar.laenge(k) >= Kuerzester;
            tabelle->reserve(platz);
        }
        const bool uebergehen = art == Lesart::Nehmen && nurTabelle >= 0 && t != nurTabelle;
        Eintrag e; // taken by every line in turn; moved into the table, it is empty again
        for (;;) {
            if (z >= n)
                return Befund::Beschaedigt;
            if (!uebergehen) {
                const Befund b = eintragLesen(klar.at(z), t, e, art, cp, zeitfehler);
                if (b != Befund::InOrdnung)
                    return b;
                if (tabelle)
                    tabelle->append(std::move(e));
            }
            // The last two lines of a file always close a table: the next table starts past them.
            if (z >= n - 2 || klar.istTabellenende(z + 1)) {
                z += 2;
                break;
            }
            ++z;
        }
    }
    return Befund::InOrdnung;
}

// Once per file however many rows carry one: the first unreadable time.
void zeitfehlerMelden(const std::optional<Zeitfehler> &zeitfehler, const Textquelle &text)
{
    if (zeitfehler)
        ZeigeMeldung(text(text::ZeitUnlesbar) + QLatin1Char('\n') + QString::number(zeitfehler->stelle) +
                         QLatin1Char('\n') + zeitfehler->zeit,
                     Meldungsart::Fehler, NurOK);
}

} // namespace

Befund tabellenPruefen(const QList<QByteArray> &klar, Tabellen &tabellen, const Textquelle &text)
{
    std::optional<Zeitfehler> zeitfehler;
    const Befund b = pruefen(Klarzeilen(klar), &tabellen, zeitfehler);
    zeitfehlerMelden(zeitfehler, text);
    return b;
}

Befund inhaltPruefen(const QByteArray &inhalt, Tabellen &tabellen, const Textquelle &text)
{
    std::optional<Zeitfehler> zeitfehler;
    const Befund b = pruefen(Dateizeilen(inhalt), &tabellen, zeitfehler);
    zeitfehlerMelden(zeitfehler, text);
    return b;
}

bool HSschreiben(const QString &datei, const Tabellen &tabellen)
{
    return daten::bytesSchreibenOderMelden(datei, dateiinhalt(tabellen));
}

Tabellen HSloeschen(const QString &datei, const Textquelle &text, bool *geschrieben)
{
    Tabellen t = standardTabellen(text(text::Standardname));
    const bool ok = HSschreiben(datei, t);
    if (geschrieben)
        *geschrieben = ok;
    return t;
}

Tabellen tabellenAus(const QByteArray &inhalt, std::optional<int> nur)
{
    Tabellen t;
    std::optional<Zeitfehler> zeitfehler;
    pruefen(Dateizeilen(inhalt), &t, zeitfehler, true, nur.value_or(-1));
    return t;
}

Vorlesung vorlesen(const QString &datei)
{
    Vorlesung v;
    v.datei = datei;
    const QFileInfo info(datei);
    if (!info.exists())
        return v;
    v.groesse = info.size();
    v.geaendert = info.lastModified();
    // Without a reason: a failure is read again where it can be reported in the player's language.
    const auto bytes = daten::bytesLesen(datei);
    if (!bytes)
        return v;
    v.gelesen = true;
    v.inhalt = *bytes;
    v.befund = pruefen(Dateizeilen(v.inhalt), nullptr, v.zeitfehler);
    return v;
}

bool Vorlesung::gilt(const QString &pfad) const
{
    if (!gelesen || pfad != datei)
        return false;
    const QFileInfo info(pfad);
    return info.exists() && info.size() == groesse && info.lastModified() == geaendert;
}

Leseergebnis HSeinlesen(const QString &datei, const Textquelle &text)
{
    return HSeinlesen(datei, text, Vorlesung{}, Tabellenbau::Sofort);
}

Leseergebnis HSeinlesen(const QString &datei, const Textquelle &text, Vorlesung vorgelesen, Tabellenbau bau)
{
    const bool vorab = vorgelesen.gilt(datei);
    if (!vorab && !QFileInfo::exists(datei)) {
        bool geschrieben = false;
        Tabellen t = HSloeschen(datei, text, &geschrieben);
        if (!geschrieben)
            return {std::move(t), false, {}};
    }
    // Read again after a reset, as the reset file must; a second failure would only repeat itself.
    for (int versuch = 0;; ++versuch) {
        Leseergebnis ergebnis;
        Befund b = Befund::InOrdnung;
        std::optional<Zeitfehler> zeitfehler;
        if (versuch == 0 && vorab) {
            ergebnis.inhalt = std::move(vorgelesen.inhalt);
            b = vorgelesen.befund;
            zeitfehler = vorgelesen.zeitfehler;
        } else {
            QString grund;
            auto bytes = daten::bytesLesen(datei, &grund);
            if (!bytes) {
                daten::meldeDateifehler(datei, grund);
                return {standardTabellen(text(text::Standardname)), true, {}};
            }
            ergebnis.inhalt = std::move(*bytes);
            // Checked and taken in one pass when the tables are wanted now.
            if (bau == Tabellenbau::Sofort) {
                b = pruefen(Dateizeilen(ergebnis.inhalt), &ergebnis.tabellen, zeitfehler);
                ergebnis.inhalt.clear();
            } else {
                b = pruefen(Dateizeilen(ergebnis.inhalt), nullptr, zeitfehler);
            }
        }
        zeitfehlerMelden(zeitfehler, text);
        if (b == Befund::InOrdnung) {
            if (bau == Tabellenbau::Sofort && !ergebnis.inhalt.isEmpty()) {
                ergebnis.tabellen = tabellenAus(ergebnis.inhalt);
                ergebnis.inhalt.clear();
            }
            return ergebnis;
        }
        ergebnis.inhalt.clear();
        // The only copy of the player's results is not reset away: it stays beside the new file.
        const QString hinweis = versuch == 0 ? daten::beschaedigtAblegenMitHinweis(datei) : QString();
        bool geschrieben = false;
        ergebnis.tabellen = HSloeschen(datei, text, &geschrieben);
        if (b == Befund::Beschaedigt)
            ZeigeMeldung(text(text::DateiBeschaedigt) + hinweis, Meldungsart::Fehler, NurOK);
        else
            ZeigeMeldung(text(text::DateiVeraendert) + hinweis, Meldungsart::Warnung, NurOK);
        if (!geschrieben || versuch > 0)
            return ergebnis;
    }
}

} // namespace highscore
