// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "highscore/Spaltenbreite.h"

#include <algorithm>
#include <limits>

namespace {

constexpr qint32 Unbekannt = std::numeric_limits<qint32>::min();
// Laid out exactly: enough that texts whose estimate is near the top are all measured.
constexpr std::size_t Kandidaten = 16;

qint64 inSechzigsteln(qreal breite)
{
    return qRound64(breite * 64);
}

} // namespace

Schriftmass::Schriftmass(const QFont &schrift) : m_fm(schrift), m_fmf(schrift)
{
    for (char c = '0'; c <= '9'; ++c)
        m_ziffer = std::max(m_ziffer, m_fm.horizontalAdvance(QLatin1Char(c)));
    m_komma = m_fm.horizontalAdvance(QLatin1Char(','));
    m_punkt = m_fm.horizontalAdvance(QLatin1Char('.'));
    m_minus = m_fm.horizontalAdvance(QLatin1Char('-'));
}

qint64 Schriftmass::zeichen(char16_t c)
{
    if (c < 0x100) {
        if (m_zeichen.empty())
            m_zeichen.assign(0x100, Unbekannt);
        qint32 &w = m_zeichen[c];
        if (w == Unbekannt)
            w = qint32(inSechzigsteln(m_fmf.horizontalAdvance(QChar(c))));
        return w;
    }
    auto it = m_weitereZeichen.constFind(c);
    if (it == m_weitereZeichen.constEnd())
        it = m_weitereZeichen.insert(c, inSechzigsteln(m_fmf.horizontalAdvance(QChar(c))));
    return *it;
}

// What a pair adds beyond its two characters: kerning, or a ligature's difference.
qint64 Schriftmass::paar(char16_t a, char16_t b)
{
    const auto messen = [&] {
        const QChar zwei[] = {QChar(a), QChar(b)};
        return inSechzigsteln(m_fmf.horizontalAdvance(QString(zwei, 2))) - zeichen(a) - zeichen(b);
    };
    if (a < 0x100 && b < 0x100) {
        if (m_paare.empty())
            m_paare.assign(0x10000, Unbekannt);
        qint32 &w = m_paare[std::size_t(a) << 8 | b];
        if (w == Unbekannt)
            w = qint32(messen());
        return w;
    }
    const quint32 schluessel = quint32(a) << 16 | b;
    auto it = m_weiterePaare.constFind(schluessel);
    if (it == m_weiterePaare.constEnd())
        it = m_weiterePaare.insert(schluessel, messen());
    return *it;
}

qint64 Schriftmass::schaetzung(const QString &text)
{
    qint64 summe = 0;
    char16_t vorher = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        // Characters outside the basic plane, and the marker of alternative texts, need the layout.
        if (QChar::isSurrogate(c) || c == 0x9C)
            return -1;
        summe += zeichen(c);
        if (i > 0)
            summe += paar(vorher, c);
        vorher = c;
    }
    return summe;
}

void Spaltenbreite::nimm(const QString &t)
{
    int zahl = 0;
    bool nurZahl = true;
    for (QChar c : t) {
        if (c.isDigit())
            zahl += m_mass.ziffer();
        else if (c == QLatin1Char(','))
            zahl += m_mass.komma();
        else if (c == QLatin1Char('.'))
            zahl += m_mass.punkt();
        else if (c == QLatin1Char('-'))
            zahl += m_mass.minus();
        else {
            nurZahl = false;
            break;
        }
    }
    if (nurZahl) {
        m_genau = std::max(m_genau, zahl);
        return;
    }
    const qint64 s = m_mass.schaetzung(t);
    if (s < 0) {
        m_genau = std::max(m_genau, m_mass.metrik().horizontalAdvance(t));
        return;
    }
    if (m_kandidaten.size() == Kandidaten && s <= m_kandidaten.back().schaetzung) {
        m_uebrige = std::max(m_uebrige, s);
        return;
    }
    for (const Kandidat &k : m_kandidaten) {
        if (k.schaetzung == s && k.text == t)
            return;
    }
    const auto ort = std::upper_bound(m_kandidaten.begin(), m_kandidaten.end(), s,
                                      [](qint64 wert, const Kandidat &k) { return wert > k.schaetzung; });
    m_kandidaten.insert(ort, Kandidat{s, t});
    if (m_kandidaten.size() > Kandidaten) {
        m_uebrige = std::max(m_uebrige, m_kandidaten.back().schaetzung);
        m_kandidaten.pop_back();
    }
}

int Spaltenbreite::breite() const
{
    int b = m_genau;
    for (const Kandidat &k : m_kandidaten)
        b = std::max(b, m_mass.metrik().horizontalAdvance(k.text));
    // Below the widest few, the estimate stands; rounded as the layout rounds its width.
    if (m_uebrige >= 0)
        b = std::max(b, int((m_uebrige + 32) >> 6));
    return b;
}

int highscoreSpaltenbreite(const QFont &schrift, const QStringList &texte)
{
    Schriftmass mass(schrift);
    Spaltenbreite spalte(mass);
    for (const QString &t : texte)
        spalte.nimm(t);
    return spalte.breite();
}
