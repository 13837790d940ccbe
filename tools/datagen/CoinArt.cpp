// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "CoinArt.h"

#include "Motifs.h"

#include <QtMath>
#include <algorithm>
#include <cmath>

namespace datagen {

namespace {

constexpr double kCentre = kCoinUnits / 2.0;
constexpr double kR = kCoinUnits / 2.0 - 4.0;
constexpr double kRelief = 5.0; // shadow offset of raised parts, in coin units

struct MetalTones
{
    QColor edge, rim, field, relief, shadow, line;
};

MetalTones tonesOf(Metal metal)
{
    switch (metal) {
    case Metal::Copper:
        return {QColor(0x6b3418), QColor(0xc27541), QColor(0xb0663a),
                QColor(0xe39a66), QColor(0x6e3417), QColor(0x86441f)};
    case Metal::NordicGold:
    case Metal::BimetalGoldRing:
        return {QColor(0x7a5e18), QColor(0xd9b64e), QColor(0xc8a33e),
                QColor(0xf2da80), QColor(0x7f6216), QColor(0x96761f)};
    case Metal::Brass:
        return {QColor(0x7c6410), QColor(0xdcc24a), QColor(0xcdb13a),
                QColor(0xf6e47e), QColor(0x806812), QColor(0x9a7e18)};
    case Metal::Aluminium:
        return {QColor(0x85878c), QColor(0xd6d8dc), QColor(0xc9cbcf),
                QColor(0xf3f4f6), QColor(0x8c8e93), QColor(0x9c9ea3)};
    case Metal::Silver:
    case Metal::BimetalSilverRing:
        return {QColor(0x5f6167), QColor(0xc3c5ca), QColor(0xafb1b7),
                QColor(0xe9eaee), QColor(0x64666c), QColor(0x75777d)};
    }
    return {};
}

// The two metals of a coin: ring and core (equal for one-metal coins).
std::pair<Metal, Metal> metalsOf(Metal metal)
{
    if (metal == Metal::BimetalGoldRing)
        return {Metal::NordicGold, Metal::Silver};
    if (metal == Metal::BimetalSilverRing)
        return {Metal::Silver, Metal::NordicGold};
    return {metal, metal};
}

bool isBimetal(Metal metal)
{
    return metal == Metal::BimetalGoldRing || metal == Metal::BimetalSilverRing;
}

const QPointF kMid(kCentre, kCentre);

// Draws raised work twice: a dark copy a little down and right, then the bright relief on top.
template <typename Draw> void raised(Canvas &c, const MetalTones &t, Draw draw, double offset = kRelief)
{
    c.save();
    c.translate(offset, offset);
    draw(Tones{t.shadow, t.shadow, t.shadow});
    c.restore();
    draw(Tones{t.relief, t.line, t.field});
}

QPainterPath circlePath(double r, const QPointF &centre = kMid)
{
    QPainterPath p;
    p.addEllipse(centre, r, r);
    return p;
}

// The 20-cent piece has seven notches in its edge.
QPainterPath notchedDisc(double r)
{
    QPainterPath disc = circlePath(r);
    QPainterPath notches;
    for (int i = 0; i < 7; ++i) {
        const double a = qDegreesToRadians(-90.0 + i * 360.0 / 7);
        notches.addEllipse(QPointF(kCentre + r * 1.02 * std::cos(a), kCentre + r * 1.02 * std::sin(a)),
                           r * 0.07, r * 0.07);
    }
    return disc.subtracted(notches);
}

// Metal disc with edge, rim and field; returns the field radius.
double disc(Canvas &c, const MetalTones &t, double r, bool notched = false)
{
    c.noPen();
    c.setBrush(t.edge);
    if (notched)
        c.fillPath(notchedDisc(r));
    else
        c.circle(kMid, r);
    c.setBrush(t.rim);
    if (notched)
        c.fillPath(notchedDisc(r - 7));
    else
        c.circle(kMid, r - 7);
    // A highlight on the upper left of the rim suggests the round edge.
    c.setBrush(t.relief);
    c.fillPath(circlePath(r - 12).subtracted(circlePath(r - 12, kMid + QPointF(14, 14))));
    const double field = r * 0.9;
    c.setBrush(t.line);
    c.circle(kMid, field + 3);
    c.setBrush(t.field);
    c.circle(kMid, field);
    return field;
}

// Bimetal coin: ring in one metal, core in the other. Returns the core radius.
double bimetalDisc(Canvas &c, const MetalTones &ring, const MetalTones &core, double coreShare)
{
    disc(c, ring, kR);
    const double rc = kR * coreShare;
    c.noPen();
    c.setBrush(ring.shadow);
    c.circle(kMid, rc + 6);
    c.setBrush(core.rim);
    c.circle(kMid, rc);
    c.setBrush(core.field);
    c.circle(kMid, rc - 6);
    return rc;
}

void twelveStars(Canvas &c, const MetalTones &t, double radius, double size)
{
    raised(
        c, t,
        [&](const Tones &tones) {
            c.noPen();
            c.setBrush(tones.relief);
            for (int i = 0; i < 12; ++i) {
                const double a = qDegreesToRadians(-90.0 + i * 30.0);
                c.polygon(starPolygon(kMid + QPointF(radius * std::cos(a), radius * std::sin(a)), size));
            }
        },
        3.0);
}

// Text along an arc around the coin's centre: over the top (reading clockwise, letters standing
// outwards) or under the bottom (reading anticlockwise, letters standing inwards). The letters
// shrink when the text would need more than maxSweep degrees.
void arcText(Canvas &c, const MetalTones &t, const QString &text, double radius, double height, bool top,
             double maxSweep = 250.0, double centreAngle = -1)
{
    if (text.isEmpty())
        return;
    double h = height;
    double width = Canvas::textWidth(text, h, true);
    const double maxLength = qDegreesToRadians(maxSweep) * radius;
    if (width > maxLength) {
        h *= maxLength / width;
        width = maxLength;
    }
    const double mid = centreAngle >= 0 ? centreAngle : (top ? 90.0 : 270.0);
    raised(
        c, t,
        [&](const Tones &tones) {
            c.setBrush(tones.relief);
            double x = 0;
            for (QChar ch : text) {
                const double w = Canvas::charWidth(ch, h, true);
                const double along = (x + w / 2 - width / 2) / radius; // radians from the middle
                const double a = top ? mid - qRadiansToDegrees(along) : mid + qRadiansToDegrees(along);
                const double ar = qDegreesToRadians(a);
                const QPointF at = kMid + QPointF(radius * std::cos(ar), -radius * std::sin(ar));
                c.text(QString(ch), at, h, true, Align::Center, top ? a - 90.0 : a - 270.0);
                x += w;
            }
        },
        3.0);
}

void straightText(Canvas &c, const MetalTones &t, const QString &text, const QPointF &at, double height,
                  double maxWidth = 0)
{
    double h = height;
    if (maxWidth > 0) {
        const double w = Canvas::textWidth(text, h, true);
        if (w > maxWidth)
            h *= maxWidth / w;
    }
    raised(
        c, t,
        [&](const Tones &tones) {
            c.setBrush(tones.relief);
            c.text(text, at, h, true, Align::Center);
        },
        3.0);
}

void motifAt(Canvas &c, const MetalTones &t, const MotifSpec &motif, const QPointF &centre, double half)
{
    raised(c, t, [&](const Tones &tones) {
        c.save();
        c.translate(centre.x(), centre.y());
        c.scale(half);
        drawMotif(c, motif, tones);
        c.restore();
    });
}

// A series' small emblem, on the side of the main motif where a portrait has the back of its head.
void badgeAt(Canvas &c, const MetalTones &t, const Series &series, double offset, double half)
{
    if (series.badge.motif == Motif::None)
        return;
    const MotifSpec &main = series.designs[0];
    const bool facingRight = main.motif == Motif::Portrait && (main.variant & PortraitRight);
    motifAt(c, t, series.badge, kMid + QPointF(facingRight ? -offset : offset, -offset * 0.15), half);
}

// A ring of small beads inside the rim, as older coins had.
void beads(Canvas &c, const MetalTones &t, double radius, int count, double size)
{
    raised(
        c, t,
        [&](const Tones &tones) {
            c.noPen();
            c.setBrush(tones.relief);
            for (int i = 0; i < count; ++i) {
                const double a = 2 * M_PI * i / count;
                c.circle(kMid + QPointF(radius * std::cos(a), radius * std::sin(a)), size);
            }
        },
        2.0);
}

} // namespace

QString legendOf(const Country &country, const Series &series)
{
    return QString::fromUtf8(series.legend ? series.legend : country.inscription);
}

void drawBlank(Canvas &c, Metal metal)
{
    const auto [ringMetal, coreMetal] = metalsOf(metal);
    if (isBimetal(metal))
        bimetalDisc(c, tonesOf(ringMetal), tonesOf(coreMetal), 0.71);
    else
        disc(c, tonesOf(metal), kR);
}

void drawNationalSide(Canvas &c, const Country &country, const Series &series, int kindIndex)
{
    const EuroKind &kind = euroKinds()[kindIndex];
    const MotifSpec motif = series.designs[kindIndex];
    const QString legend = legendOf(country, series);
    const QString year = QString::number(series.year);
    if (kind.kind >= 7) {
        const auto [ringMetal, coreMetal] = metalsOf(kind.metal);
        const MetalTones ring = tonesOf(ringMetal), core = tonesOf(coreMetal);
        const double rc = bimetalDisc(c, ring, core, kind.kind == 8 ? 0.728 : 0.70);
        twelveStars(c, ring, (kR * 0.9 + rc) / 2 + 4, kR * 0.055);
        motifAt(c, core, motif, kMid + QPointF(0, -rc * 0.04), rc * 0.66);
        badgeAt(c, core, series, rc * 0.62, rc * 0.17);
        arcText(c, core, legend, rc * 0.80, rc * 0.14, true, 200);
        straightText(c, core, year, kMid + QPointF(0, rc * 0.86), rc * 0.13);
        return;
    }
    const MetalTones t = tonesOf(kind.metal);
    const double field = disc(c, t, kR, kind.kind == 5);
    twelveStars(c, t, field * 0.9, field * 0.055);
    motifAt(c, t, motif, kMid + QPointF(0, -field * 0.03), field * 0.58);
    badgeAt(c, t, series, field * 0.6, field * 0.15);
    arcText(c, t, legend, field * 0.7, field * 0.11, true, 200);
    straightText(c, t, year, kMid + QPointF(0, field * 0.76), field * 0.1);
}

void drawCommemorative(Canvas &c, const Country &country, const Commemorative &coin)
{
    const MetalTones ring = tonesOf(Metal::Silver), core = tonesOf(Metal::NordicGold);
    const double rc = bimetalDisc(c, ring, core, 0.728);
    twelveStars(c, ring, (kR * 0.9 + rc) / 2 + 4, kR * 0.055);
    motifAt(c, core, coin.motif, kMid + QPointF(0, -rc * 0.02), rc * 0.62);
    arcText(c, core, QString::fromUtf8(coin.caption), rc * 0.80, rc * 0.12, true, 220);
    arcText(c, core,
            QString::fromUtf8(country.inscription) + QStringLiteral("  ") + QString::number(coin.year),
            rc * 0.88, rc * 0.11, false, 140);
}

void drawCommonIssue(Canvas &c, const Country &country, const CommonIssue &issue)
{
    const MetalTones ring = tonesOf(Metal::Silver), core = tonesOf(Metal::NordicGold);
    const double rc = bimetalDisc(c, ring, core, 0.728);
    twelveStars(c, ring, (kR * 0.9 + rc) / 2 + 4, kR * 0.055);
    motifAt(c, core, issue.motif, kMid, rc * 0.62);
    arcText(c, core, QString::fromUtf8(country.inscription), rc * 0.80, rc * 0.12, true, 220);
    arcText(c, core, QString::fromUtf8(issue.caption), rc * 0.88, rc * 0.11, false, 140);
}

void drawPreEuroValue(Canvas &c, const Country &country, const PreEuroCoin &coin, int countryIndex)
{
    const auto [ringMetal, coreMetal] = metalsOf(coin.metal);
    const MetalTones t = tonesOf(coreMetal);
    double field;
    if (isBimetal(coin.metal)) {
        field = bimetalDisc(c, tonesOf(ringMetal), t, 0.7);
        beads(c, tonesOf(ringMetal), kR * 0.82, 40, 5);
    } else {
        field = disc(c, t, kR);
        beads(c, t, field * 0.93, 60, 4.5);
    }
    // Each currency gets its own ornament so the value sides can be told apart as well.
    const int style = countryIndex % 3;
    if (style == 0)
        motifAt(c, t, m(Motif::Wreath), kMid + QPointF(0, field * 0.05), field * 0.78);
    else if (style == 1)
        twelveStars(c, t, field * 0.8, field * 0.04);
    const QString value = QString::fromUtf8(coin.value);
    straightText(c, t, value, kMid + QPointF(0, field * 0.12), field * 0.62, field * 1.1);
    straightText(c, t, QString::fromUtf8(coin.unit), kMid + QPointF(0, field * 0.45), field * 0.15,
                 field * 1.2);
    if (style == 2)
        arcText(c, t, QString::fromUtf8(country.oldLegend ? country.oldLegend : country.inscription),
                field * 0.74, field * 0.12, true, 160);
    else
        straightText(c, t, QString::number(coin.year), kMid + QPointF(0, -field * 0.52), field * 0.12);
}

void drawPreEuroPicture(Canvas &c, const Country &country, const PreEuroCoin &coin, int countryIndex)
{
    const auto [ringMetal, coreMetal] = metalsOf(coin.metal);
    const MetalTones t = tonesOf(coreMetal);
    double field;
    if (isBimetal(coin.metal))
        field = bimetalDisc(c, tonesOf(ringMetal), t, 0.7);
    else
        field = disc(c, t, kR);
    if (countryIndex % 2 == 0 && !isBimetal(coin.metal))
        beads(c, t, field * 0.95, 72, 3.5);
    const QString legend = QString::fromUtf8(country.oldLegend ? country.oldLegend : country.inscription);
    motifAt(c, t, coin.picture, kMid + QPointF(0, -field * 0.02), field * 0.56);
    arcText(c, t, legend, field * 0.72, field * 0.13, true, 210);
    straightText(c, t, QString::number(coin.year), kMid + QPointF(0, field * 0.82), field * 0.11);
}

void drawKindPicture(Canvas &c, int kind, bool small)
{
    static const char *values[] = {"", "1", "2", "5", "10", "20", "50", "1", "2", "2", "2", "", ""};
    if (kind < 1 || kind > 12)
        return;
    Metal metal = kind <= 3   ? Metal::Copper
                  : kind <= 6 ? Metal::NordicGold
                  : kind == 7 ? Metal::BimetalGoldRing
                              : Metal::BimetalSilverRing;
    if (kind == 11)
        metal = Metal::Silver;
    if (kind == 12)
        metal = Metal::Brass;
    const auto [ringMetal, coreMetal] = metalsOf(metal);
    const MetalTones t = tonesOf(coreMetal);
    const MetalTones ringTones = tonesOf(ringMetal);
    double field = isBimetal(metal) ? bimetalDisc(c, ringTones, t, 0.72) : disc(c, t, kR, kind == 5);
    const QString value = QString::fromUtf8(values[kind]);

    if (small) {
        // The overview pictures are tiny: a bold value or sign is all that reads there.
        QString label = value;
        if (kind == 9)
            motifAt(c, t, m(Motif::Stars, 2), kMid, field * 0.7);
        else if (kind == 10)
            motifAt(c, t, m(Motif::Stars), kMid, field * 0.8);
        else if (kind == 11)
            label = QStringLiteral("1");
        else if (kind == 12)
            motifAt(c, t, m(Motif::Eagle), kMid, field * 0.7);
        if (kind <= 8 || kind == 11) {
            const double h = label.size() > 1 ? field * 1.05 : field * 1.35;
            straightText(c, t, label, kMid + QPointF(0, h * 0.36), h, field * 1.6);
        }
        if (kind == 11)
            beads(c, t, field * 0.9, 36, 9);
        return;
    }

    if (kind <= 8) {
        // Common side: the map, the value large beside it and the word below.
        const bool euro = kind >= 7;
        const double side = euro ? -1.0 : 1.0; // where the value stands
        motifAt(c, t, m(Motif::Map, MapShape::Europe), kMid + QPointF(-side * field * 0.4, -field * 0.12),
                field * 0.38);
        const QPointF at = kMid + QPointF(side * field * 0.36, field * 0.2);
        straightText(c, t, value, at, field * 0.72, field * 0.62);
        straightText(c, t, euro ? QStringLiteral("EURO") : QStringLiteral("EURO CENT"),
                     kMid + QPointF(side * field * 0.3, field * 0.5), field * 0.14, field * 0.8);
        // The lines that tie the stars to the map.
        raised(
            c, t,
            [&](const Tones &tones) {
                c.setPen(tones.line, 5);
                for (int i = 0; i < 6; ++i) {
                    const double y = kCentre - field * 0.55 + i * field * 0.09;
                    c.polyline(QPolygonF({QPointF(kCentre - side * field * 0.05, y),
                                          QPointF(kCentre + side * field * 0.75, y)}));
                }
                c.noPen();
            },
            2.0);
        if (euro)
            twelveStars(c, ringTones, (kR * 0.9 + field) / 2 + 4, kR * 0.05);
        else
            twelveStars(c, t, field * 0.88, field * 0.045);
        return;
    }
    if (kind == 9 || kind == 10) {
        twelveStars(c, ringTones, (kR * 0.9 + field) / 2 + 4, kR * 0.05);
        motifAt(c, t, kind == 9 ? m(Motif::Stars, 2) : m(Motif::Stars), kMid + QPointF(0, -field * 0.1),
                field * 0.6);
        straightText(c, t, QStringLiteral("2 EURO"), kMid + QPointF(0, field * 0.72), field * 0.2);
        return;
    }
    beads(c, t, field * 0.93, 60, 4.5);
    if (kind == 11) {
        motifAt(c, t, m(Motif::Wreath), kMid, field * 0.78);
        straightText(c, t, QStringLiteral("1"), kMid + QPointF(0, field * 0.25), field * 0.75);
    } else {
        motifAt(c, t, m(Motif::Eagle), kMid, field * 0.62);
    }
}

} // namespace datagen
