// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "quiz/rules/Animation.h"

#include <algorithm>
#include <cmath>

namespace quiz {

Blendenstrich blendenstrich(int t, QSize groesse, int stift)
{
    const int w = groesse.width(), h = groesse.height();
    if (t < std::min(w, h) / 2)
        return {false, QRect(t, t, w - 2 * t, h - 2 * t), stift};
    const int halb = stift / 2;
    return {true, QRect(w / 2 - halb, h / 2 - halb, 2 * halb, 2 * halb), stift};
}

namespace {

// Distance of a point (relative to the centre) from the ellipse with half-axes a and b, negative
// inside; exact for a circle, to first order for an ellipse, which is plenty within a pen's width.
double abstand(double dx, double dy, double a, double b)
{
    if (a == b)
        return std::sqrt(dx * dx + dy * dy) - a;
    const double ia = 1 / (a * a), ib = 1 / (b * b);
    const double f = std::sqrt(dx * dx * ia + dy * dy * ib);
    if (f < 1e-9)
        return -std::min(a, b);
    return (f - 1) * f / std::sqrt(dx * dx * ia * ia + dy * dy * ib * ib);
}

// Mixes white over a premultiplied pixel (towards white) or clears it (towards transparent) by a
// cover of 0..256.
inline QRgb mitWeiss(QRgb p, int deckung)
{
    const auto k = [&](int kanal) { return (255 * deckung + kanal * (256 - deckung)) >> 8; };
    return qRgba(k(qRed(p)), k(qGreen(p)), k(qBlue(p)), k(qAlpha(p)));
}
inline QRgb ohne(QRgb p, int deckung)
{
    const auto k = [&](int kanal) { return (kanal * (256 - deckung)) >> 8; };
    return qRgba(k(qRed(p)), k(qGreen(p)), k(qBlue(p)), k(qAlpha(p)));
}

inline int deckung(double wert)
{
    return int(std::clamp(wert, 0.0, 1.0) * 256);
}

// Half the width of the ellipse with half-axes a and b at height dy from its centre; 0 outside.
double halbbreite(double a, double b, double dy)
{
    if (a <= 0 || b <= 0 || std::abs(dy) >= b)
        return 0.0;
    return a * std::sqrt(1 - (dy / b) * (dy / b));
}

} // namespace

void maleStrich(QImage &leinwand, const Blendenstrich &s)
{
    if (s.mitte) {
        // The last white spot in the middle; clearing all of it also takes the soft edges of the rings.
        leinwand.fill(Qt::transparent);
        return;
    }
    if (leinwand.format() != QImage::Format_ARGB32_Premultiplied || s.bereich.isEmpty())
        return;
    // Straight on the pixels: a ring touches only the thin band along its ellipse, and the edges get
    // their share of cover from the distance, so they are smooth at any pixel density.
    const double dpr = leinwand.devicePixelRatio();
    const double a = s.bereich.width() * dpr / 2, b = s.bereich.height() * dpr / 2;
    const double cx = s.bereich.x() * dpr + a, cy = s.bereich.y() * dpr + b;
    const double h = s.stift * dpr / 2;
    const int breite = leinwand.width(), hoehe = leinwand.height();
    auto zeilen = [&](double ry, auto &&proZeile) {
        const int y0 = std::max(0, int(std::floor(cy - ry))),
                  y1 = std::min(hoehe - 1, int(std::ceil(cy + ry)));
        for (int y = y0; y <= y1; ++y)
            proZeile(y, reinterpret_cast<QRgb *>(leinwand.scanLine(y)), y + 0.5 - cy);
    };
    auto spanne = [&](double von, double bis) {
        return std::pair{std::max(0, int(std::floor(von))), std::min(breite - 1, int(std::ceil(bis)))};
    };
    // The pictures are round, so mostly a circle: there the cover is full wherever the pixel's
    // centre lies half a pixel within the edge, which the squared radius tells without a root.
    const bool kreis = a == b;
    constexpr double knapp = 1e-6; // well above rounding, so the root below would agree
    if (s.scheibe) {
        // White inside the ellipse, with half a pixel of soft edge.
        const double voll = kreis && a > 0.5 ? (a - 0.5) * (a - 0.5) - knapp : -1;
        zeilen(b + 1, [&](int, QRgb *zeile, double dy) {
            const double w = halbbreite(a + 1, b + 1, dy);
            const auto [x0, x1] = spanne(cx - w, cx + w);
            for (int x = x0; x <= x1; ++x) {
                const double dx = x + 0.5 - cx;
                if (dx * dx + dy * dy < voll)
                    zeile[x] = 0xFFFFFFFFu;
                else if (const int d = deckung(0.5 - abstand(dx, dy, a, b)))
                    zeile[x] = mitWeiss(zeile[x], d);
            }
        });
    }
    // The ring: everything within half the pen of the outline is uncovered.
    const double aussenA = a + h + 1, aussenB = b + h + 1, innenA = a - h - 1, innenB = b - h - 1;
    // Fully uncovered: within half the pen less half a pixel of a circle's outline.
    const double kernR = a - h + 0.5;
    const double kernInnen = kernR > 0 ? kernR * kernR + knapp : -1;
    const double kernAussen = kreis ? (a + h - 0.5) * (a + h - 0.5) - knapp : -1;
    zeilen(aussenB, [&](int, QRgb *zeile, double dy) {
        const double wa = halbbreite(aussenA, aussenB, dy), wi = halbbreite(innenA, innenB, dy);
        const auto decke = [&](int x0, int x1) {
            for (int x = x0; x <= x1; ++x) {
                if (zeile[x] == 0)
                    continue;
                const double dx = x + 0.5 - cx, rr = dx * dx + dy * dy;
                if (rr > kernInnen && rr < kernAussen)
                    zeile[x] = 0;
                else if (const int d = deckung(h + 0.5 - std::abs(abstand(dx, dy, a, b))))
                    zeile[x] = ohne(zeile[x], d);
            }
        };
        if (wi <= 0) {
            const auto [x0, x1] = spanne(cx - wa, cx + wa);
            decke(x0, x1);
        } else {
            const auto [l0, l1] = spanne(cx - wa, cx - wi);
            const auto [r0, r1] = spanne(cx + wi, cx + wa);
            decke(l0, std::min(l1, r0 - 1));
            decke(std::max(r0, l1 + 1), r1);
        }
    });
}

QList<QRect> geaenderterBereich(const Blendenstrich &s, QSize groesse)
{
    const int rand = s.stift / 2 + 2; // half the pen and the soft edge
    const QRect aussen = s.bereich.adjusted(-rand, -rand, rand, rand);
    if (s.mitte)
        return {QRect(QPoint(0, 0), groesse)};
    if (s.scheibe)
        return {aussen};
    // The ring lies between the ellipse grown and shrunk by `rand`. Per band of rows the outer
    // ellipse is widest at the row nearest the middle and the inner one narrowest at the farthest.
    const double cx = s.bereich.x() + s.bereich.width() / 2.0, cy = s.bereich.y() + s.bereich.height() / 2.0;
    const double ax = s.bereich.width() / 2.0 + rand, ay = s.bereich.height() / 2.0 + rand;
    const double ix = s.bereich.width() / 2.0 - rand, iy = s.bereich.height() / 2.0 - rand;
    // Six bands or so: each rectangle costs its own paint, so a finer cut gains no time.
    const int band = std::max(s.stift, (aussen.height() + 5) / 6);
    QList<QRect> r;
    for (int y = aussen.top(); y <= aussen.bottom(); y += band) {
        const int y1 = std::min(y + band, aussen.bottom() + 1);
        const double nah = cy < y ? y - cy : (cy > y1 ? cy - y1 : 0.0);
        const double fern = std::max(std::abs(y - cy), std::abs(y1 - cy));
        const double o = std::ceil(halbbreite(ax, ay, nah));
        const double i = std::floor(halbbreite(ix, iy, fern));
        const int links = int(std::floor(cx - o)), innenLinks = int(std::ceil(cx - i));
        const int rechts = int(std::ceil(cx + o)), innenRechts = int(std::floor(cx + i));
        if (i <= 0 || innenLinks >= innenRechts) {
            r.append(QRect(links, y, rechts - links, y1 - y));
        } else {
            r.append(QRect(links, y, innenLinks - links, y1 - y));
            r.append(QRect(innenRechts, y, rechts - innenRechts, y1 - y));
        }
    }
    return r;
}

Blendenstrich Animationszaehler::naechsterStrich(QSize groesse, int stift)
{
    Blendenstrich s = blendenstrich(m_zaehler, groesse, stift);
    s.scheibe = m_scheibe && !s.mitte;
    return s;
}

Zeilenanimation::Lagen Zeilenanimation::starte(const Positionen &p, bool blendeSichtbar)
{
    Lagen lagen{};
    if (!blendeSichtbar) {
        for (std::size_t i = 0; i < lagen.size(); ++i)
            lagen[i] = p[i + 1];
        m_zaehler = 0;
        m_laeuft = false;
        return lagen;
    }
    // A coin answered mid-reveal starts over: glide first, then the reveal from the rim.
    m_zaehler = 0;
    for (std::size_t i = 0; i < lagen.size(); ++i) {
        lagen[i] = p[i + 2];
        m_zaehler = std::min(m_zaehler, p[i + 1] - p[i + 2]);
    }
    m_laeuft = true;
    m_scheibe = true;
    return lagen;
}

Zeilenanimation::Schritt Zeilenanimation::tick(const Positionen &p, const Lagen &lagen, int stift,
                                               QSize blende)
{
    Schritt s;
    s.lagen = lagen;
    if (!m_laeuft) {
        s.fertig = true;
        return s;
    }
    const int t = m_zaehler;
    if (t < 0) {
        // The picture with the farthest way moves five pen widths; the others their share of it,
        // so all arrive together.
        m_zaehler = 0;
        for (std::size_t i = 0; i < lagen.size(); ++i) {
            const int ziel = p[i + 1];
            const double anteil = double(ziel - lagen[i]) / t;
            const int schritt = int(std::lrint(5.0 * anteil * stift));
            s.lagen[i] = lagen[i] <= ziel + schritt ? ziel : lagen[i] - schritt;
            m_zaehler = std::min(m_zaehler, ziel - s.lagen[i]);
        }
        s.gleitet = true;
        return s;
    }
    s.slot2Zeigen = true;
    s.strich = naechsterStrich(blende, stift);
    m_scheibe = false;
    if (s.strich->mitte) {
        s.fertig = true;
        m_laeuft = false;
    } else {
        m_zaehler = t + stift - 1;
    }
    return s;
}

Knopfanimation::Schritt Knopfanimation::tick(const QList<QSize> &groessen, int stift)
{
    Schritt s;
    if (!m_laeuft) {
        s.fertig = true;
        return s;
    }
    for (const QSize &g : groessen) {
        s.striche.append(naechsterStrich(g, stift));
        s.fertig = s.fertig || s.striche.last().mitte;
    }
    m_scheibe = false;
    m_zaehler += stift - 1;
    m_laeuft = !s.fertig;
    return s;
}

} // namespace quiz
