// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Coats of arms in relief, and the heraldic pieces the other motifs borrow: shields, crowns, castles.

#include "MotifKit.h"

#include <QtMath>
#include <cmath>

namespace datagen::kit {

using P = QPointF;

QPainterPath shield(double top, double half, double bottom)
{
    const double mid = top + (bottom - top) * 0.55;
    QPainterPath p;
    p.moveTo(-half, top);
    p.lineTo(half, top);
    p.lineTo(half, mid);
    p.cubicTo(half, bottom - 0.15, 0.2, bottom - 0.02, 0.0, bottom);
    p.cubicTo(-0.2, bottom - 0.02, -half, bottom - 0.15, -half, mid);
    p.closeSubpath();
    return p;
}

// Heraldic hatching: parallel engraved lines clipped to an area.
void hatch(Canvas &c, const Tones &t, const QPainterPath &area, double angle, double step)
{
    const QRectF r = area.boundingRect();
    const double reach = std::hypot(r.width(), r.height());
    QPainterPath lines;
    for (double d = -reach; d <= reach; d += step) {
        QPainterPath l = polyPath({{d, -reach}, {d, reach}}, false);
        lines.addPath(rotated(l, angle).translated(r.center()));
    }
    // Clip by intersecting each stroke's outline with the area, then engrave the pieces.
    QPainterPathStroker s;
    s.setWidth(0.018);
    raise(c, {t.line, t.line, t.line}, s.createStroke(lines).intersected(area));
}

void smallCrown(Canvas &c, const Tones &t, const P &at, double w)
{
    QVector<P> pts = {at + P(-w, 0.0),        at + P(-w, -w * 0.5),      at + P(-w * 0.5, -w * 0.2),
                      at + P(0.0, -w * 0.75), at + P(w * 0.5, -w * 0.2), at + P(w, -w * 0.5),
                      at + P(w, 0.0)};
    raise(c, t, polyPath(pts));
    for (int i = -1; i <= 1; ++i)
        raise(c, t, ellipsePath(at + P(i * w, i == 0 ? -w * 0.8 : -w * 0.55), w * 0.1, w * 0.1));
}

void smallLion(Canvas &c, const Tones &t, const P &at, double s, bool passant)
{
    c.save();
    c.translate(at.x(), at.y());
    c.scale(s);
    if (passant) {
        raise(c, t,
              smooth({{-0.6, -0.2},
                      {-0.45, -0.4},
                      {-0.25, -0.25},
                      {0.4, -0.2},
                      {0.6, -0.35},
                      {0.55, -0.1},
                      {0.45, 0.1},
                      {0.45, 0.35},
                      {0.3, 0.15},
                      {-0.3, 0.15},
                      {-0.4, 0.35},
                      {-0.5, 0.1}}));
    } else {
        raise(c, t,
              smooth({{-0.2, -0.6},
                      {0.1, -0.55},
                      {0.15, -0.2},
                      {0.3, 0.2},
                      {0.35, 0.6},
                      {0.1, 0.5},
                      {-0.1, 0.6},
                      {-0.2, 0.2},
                      {-0.4, -0.1},
                      {-0.3, -0.35}}));
        rod(c, t, smooth({{0.25, 0.3}, {0.5, 0.0}, {0.45, -0.4}}, false), 0.1);
    }
    c.restore();
}

void castleIcon(Canvas &c, const Tones &t, const P &at, double s)
{
    c.save();
    c.translate(at.x(), at.y());
    c.scale(s);
    raise(c, t, rectPath(-0.5, -0.2, 1.0, 0.7));
    for (double x : {-0.5, -0.1, 0.3})
        raise(c, t, rectPath(x, -0.55, 0.2, 0.4));
    cut(c, t, rectPath(-0.12, 0.15, 0.24, 0.35));
    c.restore();
}

void drawArms(Canvas &c, Arms arms, const Tones &t)
{
    const QPainterPath s = shield();
    switch (arms) {
    case Arms::Vatican:
        drawSymbol(c, m(Motif::Keys), t);
        return;
    case Arms::Slovakia:
        raise(c, t, s);
        engrave(c, t, s, 0.03);
        cut(c, t, smooth({{-0.45, 0.5}, {-0.25, 0.2}, {0.0, 0.1}, {0.25, 0.2}, {0.45, 0.5}, {0.0, 0.65}}));
        drawSymbol(c, m(Motif::DoubleCross, 1), t);
        return;
    default:
        break;
    }
    raise(c, t, s);
    engrave(c, t, s, 0.035);
    switch (arms) {
    case Arms::Latvia: {
        const QPainterPath top = s.intersected(rectPath(-0.6, -0.7, 1.2, 0.5));
        hatch(c, t, top, 90);
        engrave(c, t, polyPath({{-0.52, -0.2}, {0.52, -0.2}}, false), 0.025);
        engrave(c, t, polyPath({{0.0, -0.2}, {0.0, 0.72}}, false), 0.025);
        raise(c, t, ellipsePath(P(0, -0.2), 0.2, 0.2).intersected(rectPath(-0.3, -0.5, 0.6, 0.3)));
        smallLion(c, t, P(-0.26, 0.2), 0.35, false);
        smallLion(c, t, P(0.26, 0.2), 0.35, false);
        for (int i = -1; i <= 1; ++i) {
            c.setBrush(t.relief);
            c.polygon(starPolygon(P(i * 0.25, -0.8 + std::abs(i) * 0.05), 0.08));
        }
        break;
    }
    case Arms::Malta: {
        hatch(c, t, s.intersected(rectPath(0.0, -0.7, 0.6, 1.5)), 90);
        QPainterPath cross = rectPath(-0.38, -0.5, 0.08, 0.3).united(rectPath(-0.49, -0.39, 0.3, 0.08));
        raise(c, t, cross);
        engrave(c, t, cross, 0.015);
        castleIcon(c, t, P(0.0, -0.78), 0.35);
        break;
    }
    case Arms::Andorra: {
        engrave(c, t, polyPath({{0.0, -0.62}, {0.0, 0.72}}, false), 0.025);
        engrave(c, t, polyPath({{-0.52, 0.0}, {0.52, 0.0}}, false), 0.025);
        raise(c, t, polyPath({{-0.26, -0.5}, {-0.14, -0.2}, {-0.38, -0.2}})); // mitre
        for (int i = 0; i < 3; ++i)
            hatch(c, t, rectPath(0.08 + i * 0.15, -0.6, 0.07, 0.58), 90, 0.05);
        for (int i = 0; i < 4; ++i)
            hatch(c, t, s.intersected(rectPath(-0.5 + i * 0.12, 0.02, 0.06, 0.7)), 90, 0.05);
        smallLion(c, t, P(0.26, 0.2), 0.3, true);
        smallLion(c, t, P(0.26, 0.45), 0.25, true);
        smallCrown(c, t, P(0.0, -0.66), 0.25);
        break;
    }
    case Arms::Monaco: {
        for (int row = 0; row < 4; ++row) {
            for (int col = 0; col < 4; ++col) {
                const P at(-0.39 + col * 0.26, -0.45 + row * 0.3);
                const QPainterPath lozenge =
                    polyPath({at + P(0, -0.15), at + P(0.13, 0), at + P(0, 0.15), at + P(-0.13, 0)});
                if ((row + col) % 2 == 0)
                    hatch(c, t, lozenge.intersected(s), 90, 0.045);
                engrave(c, t, lozenge.intersected(s), 0.015);
            }
        }
        smallCrown(c, t, P(0.0, -0.66), 0.3);
        break;
    }
    case Arms::SanMarino: {
        cut(c, t, shield(-0.52, 0.42, 0.6));
        c.save();
        c.scale(0.55);
        c.translate(0, 0.1);
        drawBuilding(c, m(Motif::ThreeTowers), t);
        c.restore();
        smallCrown(c, t, P(0.0, -0.66), 0.3);
        break;
    }
    case Arms::Slovenia: {
        hatch(c, t, s, 0, 0.06);
        raise(c, t,
              polyPath({{-0.45, 0.3},
                        {-0.22, -0.05},
                        {-0.12, 0.05},
                        {0.0, -0.2},
                        {0.12, 0.05},
                        {0.22, -0.05},
                        {0.45, 0.3}}));
        for (int i = 0; i < 2; ++i)
            engrave(c, t,
                    smooth({{-0.4, 0.42 + i * 0.1},
                            {-0.2, 0.38 + i * 0.1},
                            {0.0, 0.42 + i * 0.1},
                            {0.2, 0.38 + i * 0.1},
                            {0.4, 0.42 + i * 0.1}},
                           false),
                    0.025);
        c.setBrush(t.relief);
        for (const P &st : {P(0.0, -0.45), P(-0.2, -0.35), P(0.2, -0.35)})
            c.polygon(starPolygon(st, 0.08));
        break;
    }
    case Arms::Croatia: {
        for (int row = 0; row < 5; ++row) {
            for (int col = 0; col < 5; ++col) {
                if ((row + col) % 2 == 0)
                    hatch(c, t, rectPath(-0.52 + col * 0.208, -0.62 + row * 0.27, 0.208, 0.27).intersected(s),
                          90, 0.04);
            }
        }
        for (int i = 0; i < 5; ++i) {
            const QPainterPath small = shield(-0.95, 0.08, -0.68).translated(-0.4 + i * 0.2, 0);
            raise(c, t, small);
            engrave(c, t, small, 0.012);
        }
        break;
    }
    case Arms::Portugal: {
        cut(c, t, shield(-0.48, 0.36, 0.56));
        for (const P &at : {P(0, -0.25), P(-0.18, 0.0), P(0, 0.0), P(0.18, 0.0), P(0, 0.25)}) {
            const QPainterPath q = shield(-0.09, 0.065, 0.1).translated(at);
            raise(c, t, q);
            hatch(c, t, q, 90, 0.03);
        }
        for (int i = 0; i < 7; ++i) {
            const double a = qDegreesToRadians(-160.0 + i * 47.0);
            castleIcon(c, t, P(0.45 * std::cos(a) * 1.05, 0.05 + 0.55 * std::sin(a)), 0.1);
        }
        break;
    }
    case Arms::Spain: {
        engrave(c, t, polyPath({{0.0, -0.62}, {0.0, 0.72}}, false), 0.025);
        engrave(c, t, polyPath({{-0.52, 0.0}, {0.52, 0.0}}, false), 0.025);
        castleIcon(c, t, P(-0.26, -0.3), 0.3);
        smallLion(c, t, P(0.26, -0.3), 0.3, false);
        for (int i = 0; i < 4; ++i)
            hatch(c, t, rectPath(-0.48 + i * 0.12, 0.03, 0.06, 0.6).intersected(s), 90, 0.05);
        engrave(c, t, smooth({{0.1, 0.15}, {0.26, 0.05}, {0.42, 0.15}, {0.26, 0.4}}), 0.02);
        smallCrown(c, t, P(0.0, -0.66), 0.32);
        for (int side : {-1, 1}) {
            raise(c, t, rectPath(side * 0.7 - 0.06, -0.3, 0.12, 0.85));
            raise(c, t, rectPath(side * 0.7 - 0.1, -0.36, 0.2, 0.07));
        }
        break;
    }
    case Arms::Lithuania: {
        cut(c, t, shield(-0.52, 0.42, 0.6));
        c.save();
        c.scale(0.55);
        drawPeople(c, m(Motif::Rider, 1), t);
        c.restore();
        break;
    }
    case Arms::Estonia: {
        hatch(c, t, s, 0, 0.06);
        for (int i = 0; i < 3; ++i)
            smallLion(c, t, P(0.0, -0.35 + i * 0.35), 0.38, true);
        for (int side : {-1, 1}) {
            for (int i = 0; i < 5; ++i) {
                const double a = qDegreesToRadians(90.0 + side * (40.0 + i * 25.0));
                const P at(0.75 * std::cos(a), 0.05 + 0.75 * std::sin(a));
                raise(c, t, leaf(at, at * 1.2, 0.04));
            }
        }
        break;
    }
    case Arms::Luxembourg: {
        for (int i = 0; i < 5; ++i)
            hatch(c, t, rectPath(-0.55, -0.62 + i * 0.27, 1.1, 0.135).intersected(s), 0, 0.04);
        smallLion(c, t, P(0.0, 0.05), 0.6, false);
        smallCrown(c, t, P(0.0, -0.66), 0.3);
        break;
    }
    case Arms::Bulgaria: {
        hatch(c, t, s, 90, 0.06);
        smallLion(c, t, P(0.0, 0.05), 0.65, false);
        smallCrown(c, t, P(0.0, -0.66), 0.3);
        break;
    }
    case Arms::Austria: {
        cut(c, t, shield(-0.52, 0.42, 0.6));
        c.save();
        c.scale(0.6);
        drawAnimal(c, m(Motif::Eagle), t);
        c.restore();
        raise(c, t, shield(-0.1, 0.1, 0.15));
        engrave(c, t, polyPath({{-0.1, 0.02}, {0.1, 0.02}}, false), 0.04);
        break;
    }
    default:
        break;
    }
}

} // namespace datagen::kit
