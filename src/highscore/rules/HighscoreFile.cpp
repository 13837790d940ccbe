// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "highscore/rules/HighscoreFile.h"
#include "highscore/rules/HighscoreIntern.h"

#include "core/DataFiles.h"

#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace highscore {

namespace intern {

bool passtUnveraendert(const QString &text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u >= 0x7F || u == Trenner)
            return false;
    }
    return true;
}

QString bereinigen(const QString &text, Codepage &cp, Fremdzeichen fremd)
{
    if (passtUnveraendert(text))
        return text;
    const bool behalten = fremd == Fremdzeichen::Behalten;
    const bool paare = std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isSurrogate(); });
    if (!paare) {
        // One character each way: changed in place, in a copy only when one changes.
        const auto ersatz = [&cp, behalten](char16_t u) -> char16_t {
            if (u == char16_t(Trenner) || QChar::category(char32_t(u)) == QChar::Other_Control)
                return u' ';
            return behalten || cp.darstellbar(u) ? u : u'?';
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
        else if (!behalten && !cp.darstellbar(u))
            ergebnis += QLatin1Char('?');
        else
            ergebnis += QString::fromUcs4(&u, 1);
    }
    return ergebnis;
}

QString namenszusatz(const QString &name, Codepage &cp)
{
    if (passtUnveraendert(name))
        return {};
    const QString voll = bereinigen(name, cp, Fremdzeichen::Behalten);
    return bereinigen(voll, cp) == voll ? QString() : daten::mitZeichencodes(voll);
}

std::optional<QString> namenszusatzLesen(const QString &feld, const QString &namensfeld, Codepage &cp)
{
    const auto name = daten::ohneZeichencodes(feld);
    // Only the one form the game writes counts, so every name has one stored form and a stray field
    // of some other program never renames anybody.
    if (!name || bereinigen(*name, cp) != namensfeld || namenszusatz(*name, cp) != feld)
        return std::nullopt;
    return name;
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

} // namespace intern

using namespace intern;

namespace {

const QString Standardzeit = QStringLiteral("9999,99");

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

std::optional<int> tabelleFuerSpielart(Spielart spielart)
{
    switch (spielart) {
    case Spielart::Klein:
    case Spielart::Mittel:
    case Spielart::Gross:
    case Spielart::Sehrgross:
    case Spielart::Memory:
    case Spielart::MemoryLandMuenze:
    case Spielart::ZweiProLand:
        return 0;
    case Spielart::MuenzeRaten:
        return 1;
    case Spielart::LandRaten:
        return 2;
    case Spielart::Voreuro:
        return 3;
    case Spielart::Uebungsspiel:
        break;
    }
    return std::nullopt;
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
    return bereinigen(name, cp, Fremdzeichen::Behalten);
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
            const QString zusatz = namenszusatz(e.name, cp);
            if (!zusatz.isEmpty())
                zeile += zusatz + QLatin1Char(Trenner);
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
            const QString zusatz = namenszusatz(e.name, cp);
            if (!zusatz.isEmpty())
                zeile += cp.bytes(zusatz) + Trenner;
            anhaengen();
        }
        zeile += Tabellenende;
        anhaengen();
    }
    return inhalt;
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

} // namespace highscore
