// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The width of a highscore column: its widest text in the grid's font, found in one pass over the
// cells without laying out every text.
//
// Numbers (digits, separators, signs) are summed from the advances of their characters, each digit
// counted as the widest digit, so they need no text layout. Every other text is estimated from the
// advances of its characters and of each pair of neighbours, which is what the layout adds up for a
// line of plain text; the widest few by that estimate are then laid out exactly.

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

// What one font's characters and pairs measure, asked once each.
class Schriftmass
{
public:
    explicit Schriftmass(const QFont &schrift);

    const QFontMetrics &metrik() const { return m_fm; }
    int ziffer() const { return m_ziffer; }
    int komma() const { return m_komma; }
    int punkt() const { return m_punkt; }
    int minus() const { return m_minus; }
    // In 1/64 pixel, as the text layout adds up advances; negative for a text it cannot estimate.
    qint64 schaetzung(const QString &text);

private:
    qint64 zeichen(char16_t c);
    qint64 paar(char16_t a, char16_t b);

    QFontMetrics m_fm;
    QFontMetricsF m_fmf;
    int m_ziffer = 0, m_komma = 0, m_punkt = 0, m_minus = 0;
    std::vector<qint32> m_zeichen, m_paare; // Latin-1 and its pairs, filled as they occur
    QHash<char16_t, qint64> m_weitereZeichen;
    QHash<quint32, qint64> m_weiterePaare;
};

class Spaltenbreite
{
public:
    explicit Spaltenbreite(Schriftmass &mass) : m_mass(mass) {}

    void nimm(const QString &text);
    // The widest of all texts taken so far.
    int breite() const;

private:
    struct Kandidat
    {
        qint64 schaetzung;
        QString text;
    };
    Schriftmass &m_mass;
    int m_genau = 0;                    // numbers, and texts laid out at once
    std::vector<Kandidat> m_kandidaten; // the widest by estimate, the widest first
    qint64 m_uebrige = -1;              // the widest estimate of the texts not kept
};

// The widest of a grid column's texts in `schrift`, as the window sizes its columns.
int highscoreSpaltenbreite(const QFont &schrift, const QStringList &texte);
