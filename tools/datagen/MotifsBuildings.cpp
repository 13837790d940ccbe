// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Buildings of the coin designs: gates, castles, towers, churches, temples and colonnades.

#include "MotifKit.h"

#include <QtMath>
#include <cmath>

namespace datagen::kit {

namespace {

using P = QPointF;

void ground(Canvas &c, const Tones &t, double y, double half = 0.75)
{
    raise(c, t, rectPath(-half, y, 2 * half, 0.06));
}

// Window or door openings cut back into a wall.
void openings(Canvas &c, const Tones &t, double x0, double x1, double y, double w, double h, int n,
              bool arched)
{
    for (int i = 0; i < n; ++i) {
        const double x = n == 1 ? (x0 + x1) / 2 : x0 + (x1 - x0) * i / (n - 1);
        QPainterPath p = rectPath(x - w / 2, y, w, h);
        if (arched)
            p = p.united(ellipsePath(P(x, y), w / 2, w / 2));
        cut(c, t, p);
    }
}

void gate(Canvas &c, const Tones &t)
{
    // Six columns under an attic, the quadriga on top.
    raise(c, t, rectPath(-0.72, -0.22, 1.44, 0.14)); // entablature
    raise(c, t, rectPath(-0.6, -0.36, 1.2, 0.14));   // attic
    for (int i = 0; i < 6; ++i) {
        const double x = -0.62 + i * 0.248;
        raise(c, t, rectPath(x - 0.05, -0.08, 0.1, 0.66));
        engrave(c, t, polyPath({{x, -0.06}, {x, 0.56}}, false), 0.012);
    }
    ground(c, t, 0.58);
    raise(c, t, rectPath(-0.72, 0.54, 1.44, 0.05));
    // Quadriga: four horses' heads and the chariot with the goddess.
    raise(c, t, rectPath(-0.18, -0.46, 0.36, 0.1));
    for (int i = 0; i < 4; ++i) {
        const double x = -0.15 + i * 0.1;
        raise(c, t,
              smooth({{x - 0.03, -0.46},
                      {x - 0.02, -0.56},
                      {x + 0.04, -0.62},
                      {x + 0.05, -0.56},
                      {x + 0.03, -0.46}}));
    }
    raise(c, t, ellipsePath(P(0.0, -0.68), 0.05, 0.06));
    rod(c, t, polyPath({{0.04, -0.66}, {0.08, -0.86}}, false), 0.025);
    engrave(c, t, polyPath({{-0.72, -0.15}, {0.72, -0.15}}, false), 0.015);
}

void castle(Canvas &c, int variant, const Tones &t)
{
    switch (variant) {
    case 0: { // octagonal castle with an octagonal tower at every corner, seen from above
        QVector<P> oct;
        for (int i = 0; i < 8; ++i) {
            const double a = qDegreesToRadians(22.5 + i * 45.0);
            oct.append(P(0.55 * std::cos(a), 0.55 * std::sin(a)));
        }
        raise(c, t, polyPath(oct));
        for (const P &corner : oct) {
            QVector<P> tower;
            for (int i = 0; i < 8; ++i) {
                const double a = qDegreesToRadians(22.5 + i * 45.0);
                tower.append(corner * 1.18 + P(0.16 * std::cos(a), 0.16 * std::sin(a)));
            }
            raise(c, t, polyPath(tower));
            engrave(c, t, polyPath(tower), 0.015);
        }
        QVector<P> court;
        for (int i = 0; i < 8; ++i) {
            const double a = qDegreesToRadians(22.5 + i * 45.0);
            court.append(P(0.28 * std::cos(a), 0.28 * std::sin(a)));
        }
        cut(c, t, polyPath(court));
        engrave(c, t, polyPath(oct), 0.02);
        break;
    }
    case 1: { // twin-towered town gate with pointed roofs
        for (int side : {-1, 1}) {
            raise(c, t, rectPath(side * 0.42 - 0.2, -0.3, 0.4, 0.9));
            raise(c, t,
                  polyPath({{side * 0.42 - 0.24, -0.3}, {side * 0.42, -0.85}, {side * 0.42 + 0.24, -0.3}}));
            openings(c, t, side * 0.42 - 0.1, side * 0.42 + 0.1, -0.15, 0.06, 0.1, 2, true);
            openings(c, t, side * 0.42 - 0.1, side * 0.42 + 0.1, 0.1, 0.06, 0.1, 2, true);
        }
        raise(c, t, rectPath(-0.24, -0.15, 0.48, 0.75));
        raise(c, t, polyPath({{-0.24, -0.15}, {0.0, -0.35}, {0.24, -0.15}}));
        openings(c, t, 0, 0, 0.28, 0.22, 0.32, 1, true);
        openings(c, t, -0.12, 0.12, -0.02, 0.05, 0.08, 3, true);
        ground(c, t, 0.6);
        break;
    }
    case 2: { // square block with four corner towers
        raise(c, t, rectPath(-0.5, -0.25, 1.0, 0.75));
        for (int side : {-1, 1}) {
            raise(c, t, rectPath(side * 0.5 - 0.11, -0.45, 0.22, 0.95));
            raise(c, t,
                  polyPath({{side * 0.5 - 0.13, -0.45}, {side * 0.5, -0.58}, {side * 0.5 + 0.13, -0.45}}));
        }
        raise(c, t, polyPath({{-0.4, -0.25}, {-0.3, -0.35}, {0.3, -0.35}, {0.4, -0.25}}));
        for (int row = 0; row < 3; ++row)
            openings(c, t, -0.3, 0.3, -0.15 + row * 0.2, 0.06, 0.1, 5, false);
        raise(c, t, smooth({{-0.8, 0.72}, {-0.4, 0.5}, {0.4, 0.5}, {0.8, 0.72}}));
        break;
    }
    default: { // fortress walls with towers and battlements
        raise(c, t, rectPath(-0.7, -0.05, 1.4, 0.6));
        for (int i = 0; i < 7; ++i)
            raise(c, t, rectPath(-0.7 + i * 0.22, -0.13, 0.12, 0.1));
        for (double x : {-0.55, 0.0, 0.55}) {
            raise(c, t, rectPath(x - 0.13, -0.45, 0.26, 0.5));
            for (int i = 0; i < 3; ++i)
                raise(c, t, rectPath(x - 0.13 + i * 0.1, -0.53, 0.06, 0.09));
            openings(c, t, x, x, -0.3, 0.06, 0.12, 1, true);
        }
        openings(c, t, 0, 0, 0.3, 0.2, 0.25, 1, true);
        ground(c, t, 0.55);
        break;
    }
    }
}

void tower(Canvas &c, int variant, const Tones &t)
{
    switch (variant) {
    case 1: { // the iron tower: legs, platforms and a needle
        QPainterPath legs;
        legs.moveTo(-0.55, 0.72);
        legs.cubicTo(-0.3, 0.3, -0.1, -0.2, -0.04, -0.75);
        legs.lineTo(0.04, -0.75);
        legs.cubicTo(0.1, -0.2, 0.3, 0.3, 0.55, 0.72);
        legs.lineTo(0.38, 0.72);
        legs.cubicTo(0.2, 0.45, 0.0, 0.4, -0.2, 0.45);
        legs.cubicTo(-0.3, 0.55, -0.35, 0.65, -0.38, 0.72);
        legs.closeSubpath();
        raise(c, t, legs);
        raise(c, t, rectPath(-0.36, 0.22, 0.72, 0.05));
        raise(c, t, rectPath(-0.18, -0.22, 0.36, 0.04));
        rod(c, t, polyPath({{0.0, -0.75}, {0.0, -0.92}}, false), 0.02);
        for (int i = 0; i < 6; ++i)
            engrave(c, t,
                    polyPath({{-0.3 + i * 0.06, 0.6 - i * 0.25}, {0.3 - i * 0.06, 0.6 - i * 0.25}}, false),
                    0.012);
        break;
    }
    case 2: { // a dome rising into a slender spire
        raise(c, t, rectPath(-0.5, 0.3, 1.0, 0.42));
        openings(c, t, -0.38, 0.38, 0.4, 0.06, 0.14, 7, true);
        raise(c, t, polyPath({{-0.42, 0.3}, {-0.12, -0.3}, {0.12, -0.3}, {0.42, 0.3}}));
        raise(c, t, rectPath(-0.1, -0.42, 0.2, 0.14));
        raise(c, t, polyPath({{-0.07, -0.42}, {0.0, -0.92}, {0.07, -0.42}}));
        for (int i = 0; i < 3; ++i)
            engrave(
                c, t,
                polyPath({{-0.32 + i * 0.07, 0.15 - i * 0.15}, {0.32 - i * 0.07, 0.15 - i * 0.15}}, false),
                0.014);
        ground(c, t, 0.72, 0.6);
        break;
    }
    case 3: { // a campanile
        raise(c, t, rectPath(-0.16, -0.4, 0.32, 1.15));
        raise(c, t, polyPath({{-0.2, -0.4}, {0.0, -0.8}, {0.2, -0.4}}));
        openings(c, t, -0.06, 0.06, -0.32, 0.07, 0.16, 2, true);
        openings(c, t, 0, 0, 0.0, 0.08, 0.16, 1, true);
        openings(c, t, 0, 0, 0.3, 0.08, 0.16, 1, true);
        raise(c, t, smooth({{-0.7, 0.8}, {-0.4, 0.7}, {0.4, 0.68}, {0.7, 0.8}}));
        break;
    }
    default: { // a tower with three pinnacles on a cliff
        raise(c, t,
              smooth({{-0.8, 0.75},
                      {-0.55, 0.35},
                      {-0.25, 0.22},
                      {0.2, 0.3},
                      {0.5, 0.15},
                      {0.8, 0.45},
                      {0.7, 0.8}}));
        raise(c, t, rectPath(-0.18, -0.4, 0.36, 0.68));
        for (int i = 0; i < 3; ++i)
            raise(c, t, rectPath(-0.18 + i * 0.14, -0.48, 0.08, 0.1));
        raise(c, t, rectPath(0.18, -0.15, 0.3, 0.4));
        openings(c, t, 0, 0, -0.2, 0.07, 0.14, 1, true);
        rod(c, t, polyPath({{0.0, -0.48}, {0.0, -0.7}}, false), 0.02);
        raise(c, t, smooth({{0.0, -0.7}, {0.12, -0.78}, {0.02, -0.84}}));
        break;
    }
    }
}

void threeTowers(Canvas &c, const Tones &t)
{
    raise(
        c, t,
        smooth(
            {{-0.85, 0.7}, {-0.55, 0.1}, {-0.3, 0.2}, {0.0, -0.05}, {0.3, 0.2}, {0.55, 0.05}, {0.85, 0.7}}));
    const P tops[] = {{-0.52, 0.1}, {0.0, -0.07}, {0.52, 0.05}};
    for (const P &tp : tops) {
        raise(c, t, rectPath(tp.x() - 0.1, tp.y() - 0.35, 0.2, 0.38));
        for (int i = 0; i < 3; ++i)
            raise(c, t, rectPath(tp.x() - 0.1 + i * 0.08, tp.y() - 0.42, 0.05, 0.08));
        rod(c, t, polyPath({tp + P(0, -0.42), tp + P(0, -0.6)}, false), 0.02);
        raise(c, t, smooth({tp + P(0, -0.6), tp + P(0.1, -0.68), tp + P(0.0, -0.74)}));
        openings(c, t, tp.x(), tp.x(), tp.y() - 0.22, 0.05, 0.1, 1, true);
    }
}

void arches(Canvas &c, int variant, const Tones &t)
{
    if (variant == 1) { // an aqueduct: two tiers of arches
        raise(c, t, rectPath(-0.82, -0.3, 1.64, 0.95));
        openings(c, t, -0.66, 0.66, -0.18, 0.12, 0.18, 8, true);
        openings(c, t, -0.6, 0.6, 0.22, 0.2, 0.43, 5, true);
        engrave(c, t, polyPath({{-0.82, 0.05}, {0.82, 0.05}}, false), 0.02);
        return;
    }
    // An amphitheatre: stacked arcades on an oval plan.
    QPainterPath wall;
    wall.moveTo(-0.8, 0.55);
    wall.lineTo(-0.8, -0.3);
    wall.cubicTo(-0.4, -0.5, 0.4, -0.5, 0.8, -0.3);
    wall.lineTo(0.8, 0.55);
    wall.cubicTo(0.4, 0.65, -0.4, 0.65, -0.8, 0.55);
    wall.closeSubpath();
    raise(c, t, wall);
    for (int tier = 0; tier < 3; ++tier) {
        const double y = -0.2 + tier * 0.26;
        openings(c, t, -0.66, 0.66, y + 0.04, 0.09, 0.13, 9, true);
        engrave(c, t, smooth({{-0.8, y - 0.05}, {0.0, y - 0.15}, {0.8, y - 0.05}}, false), 0.018);
    }
    if (variant == 2) {
        for (double x : {-0.55, 0.55})
            raise(c, t, rectPath(x - 0.08, -0.55, 0.16, 0.3));
    } else {
        // The broken outer ring rising higher on one side.
        raise(c, t, polyPath({{0.2, -0.42}, {0.8, -0.3}, {0.8, -0.55}, {0.55, -0.6}}));
    }
}

void cathedral(Canvas &c, int variant, const Tones &t)
{
    if (variant == 1) { // baroque front with two towers
        raise(c, t, rectPath(-0.32, -0.2, 0.64, 0.9));
        raise(c, t, polyPath({{-0.32, -0.2}, {0.0, -0.45}, {0.32, -0.2}}));
        for (int side : {-1, 1}) {
            raise(c, t, rectPath(side * 0.45 - 0.13, -0.45, 0.26, 1.15));
            raise(c, t, rectPath(side * 0.45 - 0.1, -0.6, 0.2, 0.15));
            raise(c, t, ellipsePath(P(side * 0.45, -0.65), 0.08, 0.1));
            rod(c, t, polyPath({{side * 0.45, -0.72}, {side * 0.45, -0.85}}, false), 0.02);
            openings(c, t, side * 0.45, side * 0.45, -0.3, 0.07, 0.14, 1, true);
            openings(c, t, side * 0.45, side * 0.45, 0.05, 0.07, 0.14, 1, true);
        }
        openings(c, t, 0, 0, 0.35, 0.18, 0.35, 1, true);
        openings(c, t, -0.12, 0.12, 0.0, 0.06, 0.14, 3, true);
        ground(c, t, 0.7, 0.7);
        return;
    }
    // Gothic nave with a single tall spire.
    raise(c, t,
          polyPath({{-0.75, 0.7}, {-0.75, 0.1}, {-0.2, -0.15}, {0.45, -0.15}, {0.75, 0.1}, {0.75, 0.7}}));
    raise(c, t, rectPath(-0.38, -0.35, 0.22, 1.05));
    raise(c, t, polyPath({{-0.4, -0.35}, {-0.27, -0.92}, {-0.14, -0.35}}));
    for (int i = 0; i < 5; ++i)
        engrave(c, t, polyPath({{-0.2 + i * 0.2, -0.1}, {0.0 + i * 0.2, 0.1}, {-0.2 + i * 0.2, 0.1}}, false),
                0.014);
    openings(c, t, -0.05, 0.6, 0.3, 0.07, 0.2, 5, true);
    openings(c, t, -0.27, -0.27, 0.0, 0.07, 0.2, 1, true);
}

void church(Canvas &c, int variant, const Tones &t)
{
    if (variant == 1) { // a domed church
        raise(c, t, rectPath(-0.6, 0.1, 1.2, 0.6));
        raise(c, t, rectPath(-0.32, -0.1, 0.64, 0.2));
        QPainterPath dome;
        dome.moveTo(-0.3, -0.1);
        dome.cubicTo(-0.3, -0.55, 0.3, -0.55, 0.3, -0.1);
        dome.closeSubpath();
        raise(c, t, dome);
        raise(c, t, rectPath(-0.05, -0.55, 0.1, 0.12));
        rod(c, t, polyPath({{0.0, -0.55}, {0.0, -0.78}}, false), 0.025);
        rod(c, t, polyPath({{-0.06, -0.7}, {0.06, -0.7}}, false), 0.025);
        for (int i = 0; i < 5; ++i)
            engrave(c, t, smooth({{-0.24 + i * 0.12, -0.12}, {-0.14 + i * 0.07, -0.4}}, false), 0.014);
        openings(c, t, -0.45, 0.45, 0.25, 0.07, 0.2, 6, true);
        ground(c, t, 0.7, 0.7);
        return;
    }
    // Romanesque church with a round bell tower.
    raise(c, t, polyPath({{-0.75, 0.7}, {-0.75, 0.15}, {-0.35, -0.1}, {0.05, 0.15}, {0.05, 0.7}}));
    raise(c, t, rectPath(0.15, -0.6, 0.42, 1.3));
    raise(c, t, polyPath({{0.12, -0.6}, {0.36, -0.8}, {0.6, -0.6}}));
    for (int row = 0; row < 3; ++row)
        openings(c, t, 0.26, 0.46, -0.45 + row * 0.3, 0.07, 0.12, 2, true);
    openings(c, t, -0.35, -0.35, 0.4, 0.16, 0.3, 1, true);
    ground(c, t, 0.7);
}

void temple(Canvas &c, int variant, const Tones &t)
{
    // Megalithic walls of great stones round a trilithon doorway.
    const double h = variant == 2 ? 0.5 : 0.62;
    QPainterPath wall;
    wall.moveTo(-0.82, 0.62);
    wall.cubicTo(-0.8, -h, 0.8, -h, 0.82, 0.62);
    wall.closeSubpath();
    raise(c, t, wall);
    for (int row = 0; row < 4; ++row) {
        const double y = 0.55 - row * 0.22;
        engrave(c, t, polyPath({{-0.8 + row * 0.08, y}, {0.8 - row * 0.08, y}}, false), 0.018);
        for (int k = 0; k < 6; ++k) {
            const double x = -0.65 + k * 0.26 + (row % 2) * 0.13;
            if (std::abs(x) < 0.75 - row * 0.1)
                engrave(c, t, polyPath({{x, y}, {x, y - 0.22}}, false), 0.016);
        }
    }
    cut(c, t, rectPath(-0.17, 0.0, 0.34, 0.62));
    raise(c, t, rectPath(-0.25, -0.1, 0.5, 0.12));
    if (variant == 1)
        cut(c, t, ellipsePath(P(0.0, -0.32), 0.1, 0.08));
    ground(c, t, 0.62, 0.85);
}

void columns(Canvas &c, int n, const Tones &t)
{
    if (n == 2) { // a cube under a dome of golden leaves
        raise(c, t, rectPath(-0.55, -0.05, 1.1, 0.7));
        cut(c, t, rectPath(-0.15, 0.25, 0.3, 0.4));
        raise(c, t, rectPath(-0.22, -0.2, 0.44, 0.15));
        QVector<P> dome;
        for (int i = 0; i < 16; ++i) {
            const double a = M_PI + M_PI * i / 15;
            const double r = i % 2 ? 0.42 : 0.36;
            dome.append(P(r * std::cos(a), -0.2 + r * 0.9 * std::sin(a)));
        }
        raise(c, t, smooth(dome, false).united(rectPath(-0.38, -0.22, 0.76, 0.04)));
        for (int i = 0; i < 12; ++i)
            engrave(c, t, ellipsePath(P(-0.28 + (i % 6) * 0.11, -0.32 - (i / 6) * 0.12), 0.035, 0.03), 0.012);
        ground(c, t, 0.65, 0.65);
        return;
    }
    if (n == 5) { // a long palace with domed pavilions
        raise(c, t, rectPath(-0.82, -0.05, 1.64, 0.6));
        for (double x : {-0.7, 0.0, 0.7}) {
            raise(c, t, rectPath(x - 0.14, -0.25, 0.28, 0.25));
            QPainterPath d;
            d.moveTo(x - 0.14, -0.25);
            d.cubicTo(x - 0.14, -0.45, x + 0.14, -0.45, x + 0.14, -0.25);
            d.closeSubpath();
            raise(c, t, d);
        }
        for (int row = 0; row < 2; ++row)
            openings(c, t, -0.72, 0.72, 0.05 + row * 0.22, 0.06, 0.13, 11, true);
        ground(c, t, 0.55, 0.82);
        return;
    }
    if (n == 3) { // a house with a small tower
        raise(c, t, rectPath(-0.6, -0.1, 1.2, 0.75));
        raise(c, t, polyPath({{-0.65, -0.1}, {0.0, -0.4}, {0.65, -0.1}}));
        raise(c, t, rectPath(0.25, -0.55, 0.2, 0.45));
        raise(c, t, polyPath({{0.22, -0.55}, {0.35, -0.72}, {0.48, -0.55}}));
        for (int row = 0; row < 2; ++row)
            openings(c, t, -0.42, 0.42, 0.02 + row * 0.25, 0.08, 0.13, 4, false);
        openings(c, t, 0, 0, 0.45, 0.14, 0.2, 1, true);
        ground(c, t, 0.65, 0.7);
        return;
    }
    // A portico: columns under a pediment.
    const double span = 1.3;
    raise(c, t, polyPath({{-0.72, -0.3}, {0.0, -0.62}, {0.72, -0.3}}));
    engrave(c, t, polyPath({{-0.55, -0.34}, {0.0, -0.56}, {0.55, -0.34}}), 0.015);
    raise(c, t, rectPath(-0.72, -0.3, 1.44, 0.12));
    for (int i = 0; i < n; ++i) {
        const double x = -span / 2 + span * i / std::max(1, n - 1);
        raise(c, t, rectPath(x - 0.045, -0.18, 0.09, 0.7));
        raise(c, t, rectPath(x - 0.07, -0.2, 0.14, 0.04));
    }
    raise(c, t, rectPath(-0.78, 0.52, 1.56, 0.06));
    raise(c, t, rectPath(-0.7, 0.58, 1.4, 0.06));
}

// The Prince's Stone: the capital of an Ionic column.
void stone(Canvas &c, const Tones &t)
{
    const QPainterPath body = smooth({{-0.55, -0.1},
                                      {-0.6, -0.35},
                                      {-0.4, -0.45},
                                      {0.4, -0.45},
                                      {0.6, -0.35},
                                      {0.55, -0.1},
                                      {0.35, 0.0},
                                      {0.3, 0.6},
                                      {-0.3, 0.6},
                                      {-0.35, 0.0}});
    raise(c, t, body);
    engrave(c, t, body, 0.025);
    for (int side : {-1, 1}) {
        engrave(c, t, ellipsePath(P(side * 0.42, -0.25), 0.13, 0.13), 0.025);
        engrave(c, t, ellipsePath(P(side * 0.42, -0.25), 0.06, 0.06), 0.02);
    }
    for (int i = 0; i < 4; ++i)
        engrave(c, t, polyPath({{-0.2 + i * 0.13, 0.05}, {-0.18 + i * 0.12, 0.55}}, false), 0.015);
}

} // namespace

void drawBuilding(Canvas &c, const MotifSpec &m, const Tones &t)
{
    switch (m.motif) {
    case Motif::Gate:
        gate(c, t);
        break;
    case Motif::Castle:
        castle(c, m.variant, t);
        break;
    case Motif::Tower:
        tower(c, m.variant, t);
        break;
    case Motif::ThreeTowers:
        threeTowers(c, t);
        break;
    case Motif::Arches:
        arches(c, m.variant, t);
        break;
    case Motif::Cathedral:
        cathedral(c, m.variant, t);
        break;
    case Motif::Church:
        church(c, m.variant, t);
        break;
    case Motif::Temple:
        temple(c, m.variant, t);
        break;
    case Motif::Columns:
        columns(c, std::max(2, m.variant), t);
        break;
    case Motif::Stone:
        stone(c, t);
        break;
    default:
        break;
    }
}

} // namespace datagen::kit
