// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "online/rules/UpdateRules.h"

#include "core/DataFiles.h"

#include <algorithm>

namespace aktualisierung {

Versionen installierteVersionen(const QString &versionslabel)
{
    const qsizetype lf = versionslabel.indexOf(QLatin1Char('\n'));
    // No line feed: everything is the rest, and the program version is empty.
    if (lf < 0)
        return {QString(), versionslabel};
    return {versionslabel.left(lf), versionslabel.mid(lf + 1)};
}

namespace {

// One cut of the page: from the name on, past the first `">`, up to the next "<". A missing name
// leaves the text as it is; a missing marker drops only the first character; a missing "<" gives
// an empty value. The text is left after the marker, so the next search continues from there.
QString schneide(QString &t, const QString &name)
{
    const qsizetype n = t.indexOf(name);
    if (n >= 0)
        t = t.mid(n);
    const qsizetype marke = t.indexOf(QLatin1String("\">"));
    t = t.mid(marke < 0 ? 1 : marke + 2);
    const qsizetype ende = t.indexOf(QLatin1Char('<'));
    return ende < 0 ? QString() : t.left(ende);
}

} // namespace

Versionen downloadseiteLesen(const QByteArray &seite)
{
    // The page goes through the same buffer as a text file: its lines joined by line breaks.
    QString t = daten::zeilenTrennen(daten::vonCp1252(seite)).join(QLatin1Char('\n'));
    Versionen v;
    v.programm = schneide(t, QStringLiteral("Programmversion"));
    v.muenzen = schneide(t, QStringLiteral("Münzversion"));
    return v;
}

void Balken::melden(qint64 empfangen, qint64 gesamt)
{
    if (gesamt > 0 && empfangen >= 0 && maximum > 0) {
        // A real share: the bar never goes back, and the end is left for the finished transfer.
        const qint64 ziel = qint64(maximum - 1) * std::min(empfangen, gesamt) / gesamt;
        position = std::max(position, int(ziel));
        return;
    }
    if (maximum == position + 1)
        ++maximum;
    ++position;
}

Masse masse(const std::array<std::array<int, 3>, 3> &zellen, int knopftext1, int knopftext2, int haken)
{
    Masse m;
    int tabelle = 1;
    for (std::size_t r = 0; r < 3; ++r) {
        for (std::size_t c = 0; c < 3; ++c) {
            const int w = zellen[r][c] + 6;
            m.spalten[c] = r == 0 ? w : std::max(m.spalten[c], w);
        }
        tabelle = std::max(tabelle, m.spalten[0] + m.spalten[1] + m.spalten[2]);
    }
    m.innen = tabelle + 16;
    m.knopf1 = knopftext1 + 10;
    m.knopf2 = knopftext2 + 10;
    const int v = m.knopf1 + m.knopf2 + 24;
    m.innen = std::max({m.innen, v, haken + 16});
    const int e = m.innen - v;
    m.knopf1 += e / 2 + e % 2;
    m.knopf2 += e / 2;
    // The columns share what the window has to spare, one pixel each left for the grid lines.
    const int g = m.innen - 16;
    const int d = g - tabelle;
    for (std::size_t c = 0; c < 3; ++c) {
        m.spalten[c] += d / 3;
        if (int(c) >= d % 3)
            m.spalten[c] -= 1;
    }
    m.tabelle = g;
    return m;
}

QPoint zentriert(const QRect &haupt, QSize eigene)
{
    return {haupt.left() + std::max(0, (haupt.width() - eigene.width()) / 2),
            haupt.top() + std::max(0, (haupt.height() - eigene.height()) / 2)};
}

QRect newsfenster(const QRect &haupt)
{
    const int hoehe = std::min(820, haupt.height());
    const int breite = std::min(297, haupt.width());
    return {haupt.left() + haupt.width() - breite, haupt.top() + (haupt.height() - hoehe) / 2, breite, hoehe};
}

} // namespace aktualisierung
