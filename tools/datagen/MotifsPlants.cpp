// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Plants of the coin designs: oak twigs, trees, flowers, berries and wreaths.

#include "MotifKit.h"

#include <QtMath>
#include <cmath>

namespace datagen::kit {

namespace {

using P = QPointF;

// A lobed oak leaf from its stalk a to its tip b.
QPainterPath oakLeaf(const P &a, const P &b, double width)
{
    // a and b have to differ. With equal points len is 0, and the division below leaves no usable
    // direction. n is built from u in the same declaration, so u has to stay first.
    const P d = b - a;
    const double len = std::hypot(d.x(), d.y());
    const P u = d / len, n(-u.y(), u.x());
    QVector<P> pts;
    const int lobes = 4;
    pts.append(a);
    for (int side : {1, -1}) {
        QVector<P> half;
        for (int i = 0; i <= lobes * 2; ++i) {
            // Nine points per side run from k = 0.1 to 1.0. The sine makes the leaf widest near
            // the middle and brings it to zero at the tip, and odd points are pulled in to form
            // notches. With width 0.16, i = 4 lies 0.158 from the midrib and i = 3 only 0.097.
            const double k = 0.1 + 0.9 * double(i) / (lobes * 2);
            const double bulge = std::sin(k * M_PI) * width * (i % 2 ? 0.62 : 1.0);
            half.append(a + u * (k * len) + n * (side * bulge));
        }
        // The outline goes up one side to the tip and has to come back down the other. Without the
        // reversal it would jump from the tip to the stalk and cross the leaf.
        if (side == -1)
            std::reverse(half.begin(), half.end());
        pts += half;
        if (side == 1)
            pts.append(b);
    }
    return smooth(pts, true, 0.8);
}

// The nut is drawn first and the cup over its upper end. Turning the canvas about at keeps the
// acorn in place while it tilts. s scales the shapes, but the engraved line keeps its width of
// 0.015.
void acorn(Canvas &c, const Tones &t, const P &at, double s, double angle)
{
    c.save();
    c.translate(at.x(), at.y());
    c.rotate(angle);
    raise(c, t, ellipsePath(P(0, 0.06 * s), 0.07 * s, 0.1 * s));
    raise(c, t, smooth({{-0.085 * s, 0.0}, {0.0, -0.06 * s}, {0.085 * s, 0.0}, {0.0, 0.03 * s}}));
    engrave(c, t, polyPath({{-0.08 * s, 0.01 * s}, {0.08 * s, 0.01 * s}}, false), 0.015);
    c.restore();
}

void oakTwig(Canvas &c, int variant, const Tones &t)
{
    if (variant == 1) { // a young oak growing from the ground
        rod(c, t, smooth({{0.0, 0.75}, {0.02, 0.3}, {-0.02, -0.2}, {0.0, -0.55}}, false), 0.06);
        // Each pair holds stalk and tip of one leaf. The stalks lie on or close to the stem, so
        // bending the stem means moving them too. The midrib is engraved straight between the same
        // two points after the leaf is raised.
        const P leaves[][2] = {{{0.01, 0.2}, {0.45, -0.05}},
                               {{0.0, 0.05}, {-0.45, -0.2}},
                               {{0.0, -0.2}, {0.38, -0.5}},
                               {{0.0, -0.3}, {-0.35, -0.62}},
                               {{0.0, -0.5}, {0.05, -0.85}}};
        for (const auto &l : leaves) {
            raise(c, t, oakLeaf(l[0], l[1], 0.13));
            engrave(c, t, polyPath({l[0], l[1]}, false), 0.015);
        }
        rod(c, t, smooth({{-0.6, 0.78}, {0.0, 0.72}, {0.6, 0.78}}, false), 0.04);
        return;
    }
    rod(c, t, smooth({{0.1, 0.8}, {0.0, 0.4}, {-0.05, 0.0}, {0.05, -0.4}}, false), 0.05);
    const P leaves[][2] = {{{0.0, 0.35}, {0.55, 0.2}},
                           {{0.0, 0.2}, {-0.55, 0.0}},
                           {{-0.03, 0.0}, {0.5, -0.3}},
                           {{-0.04, -0.15}, {-0.5, -0.45}},
                           {{0.03, -0.35}, {0.15, -0.85}}};
    for (const auto &l : leaves) {
        raise(c, t, oakLeaf(l[0], l[1], 0.16));
        engrave(c, t, polyPath({l[0], l[1]}, false), 0.015);
    }
    acorn(c, t, P(0.3, 0.52), 1.0, -20);
    acorn(c, t, P(-0.3, 0.4), 1.0, 25);
}

void tree(Canvas &c, int variant, const Tones &t)
{
    switch (variant) {
    case 3: { // a spruce
        rod(c, t, polyPath({{0.0, 0.8}, {0.0, -0.8}}, false), 0.05);
        // Six tiers grow from a half-width of 0.15 to 0.65. Each is 0.28 high but only 0.25 below
        // the last, so they overlap by 0.03 and no gap opens. The lowest ends at y 0.71, leaving a
        // short piece of trunk down to 0.8.
        for (int i = 0; i < 6; ++i) {
            const double y = -0.7 + i * 0.25;
            const double w = 0.15 + i * 0.1;
            raise(c, t, polyPath({{0.0, y - 0.12}, {w, y + 0.16}, {-w, y + 0.16}}));
        }
        return;
    }
    case 2: { // linden with heart-shaped leaves
        rod(c, t, smooth({{0.0, 0.8}, {0.0, 0.2}, {-0.05, -0.1}}, false), 0.1);
        rod(c, t, smooth({{0.0, 0.3}, {0.3, 0.0}, {0.45, -0.2}}, false), 0.05);
        rod(c, t, smooth({{0.0, 0.2}, {-0.3, -0.05}, {-0.45, -0.25}}, false), 0.05);
        // Eleven leaves follow an arc from 190 to 350 degrees, over the top of the crown. Each
        // heart starts at its lower tip, rises to the notch at y -0.06 and returns along the
        // mirrored curve, which closes the shape.
        for (int i = 0; i < 11; ++i) {
            const double a = qDegreesToRadians(190.0 + i * 16.0);
            const P at(0.5 * std::cos(a), -0.2 + 0.48 * std::sin(a));
            QPainterPath heart;
            heart.moveTo(at + P(0, 0.1));
            heart.cubicTo(at + P(-0.16, -0.02), at + P(-0.07, -0.14), at + P(0, -0.06));
            heart.cubicTo(at + P(0.07, -0.14), at + P(0.16, -0.02), at + P(0, 0.1));
            raise(c, t, heart);
        }
        return;
    }
    case 1: { // oak and olive grown into one crown
        // The two trunks are mirror images in x and swap sides between y 0.8 and 0.45, then again
        // by 0.15, so they appear twisted together.
        rod(c, t, smooth({{-0.06, 0.8}, {0.04, 0.45}, {-0.06, 0.15}, {-0.2, -0.05}}, false), 0.1);
        rod(c, t, smooth({{0.06, 0.8}, {-0.04, 0.45}, {0.06, 0.15}, {0.2, -0.05}}, false), 0.09);
        const QPainterPath crown = smooth({{0.0, -0.85},
                                           {-0.4, -0.78},
                                           {-0.7, -0.45},
                                           {-0.65, -0.05},
                                           {-0.3, 0.12},
                                           {0.0, 0.02},
                                           {0.3, 0.12},
                                           {0.65, -0.05},
                                           {0.7, -0.45},
                                           {0.4, -0.78}});
        raise(c, t, crown);
        engrave(c, t, crown, 0.02);
        engrave(c, t, smooth({{0.0, -0.85}, {0.04, -0.4}, {0.0, 0.02}}, false), 0.025);
        // Oak leaves fill the left half of the crown and olive leaves the right. i % 3 gives the
        // column and the integer division i / 3 the row, while i % 2 staggers neighbours. Oak leaf
        // 4 lands in column 1, row 1, at (-0.34, -0.38).
        for (int i = 0; i < 7; ++i) {
            const P at(-0.5 + (i % 3) * 0.16, -0.62 + (i / 3) * 0.24 + (i % 2) * 0.05);
            engrave(c, t, oakLeaf(at, at + P(0.12, 0.1), 0.07), 0.014);
        }
        for (int i = 0; i < 9; ++i) {
            const P at(0.12 + (i % 3) * 0.16, -0.66 + (i / 3) * 0.22 + (i % 2) * 0.04);
            engrave(c, t, leaf(at, at + P(0.16, -0.04), 0.03), 0.012);
        }
        return;
    }
    default: { // a broad tree in a hexagon
        QVector<P> hex;
        for (int i = 0; i < 6; ++i) {
            // Starting at 30 degrees puts corners at 90 and 270, so the hexagon stands on a point
            // and has upright sides left and right.
            const double a = qDegreesToRadians(30.0 + i * 60.0);
            hex.append(P(0.92 * std::cos(a), 0.92 * std::sin(a)));
        }
        c.setPen(t.relief, 0.05);
        c.noBrush();
        c.polygon(QPolygonF(hex));
        c.noPen();
        rod(c, t, smooth({{0.0, 0.72}, {0.0, 0.2}, {0.0, -0.1}}, false), 0.1);
        for (int side : {-1, 1}) {
            rod(c, t, smooth({{0.0, 0.25}, {side * 0.25, 0.0}, {side * 0.42, -0.15}}, false), 0.05);
            rod(c, t, smooth({{0.0, 0.72}, {side * 0.25, 0.75}, {side * 0.45, 0.72}}, false), 0.035); // roots
        }
        QVector<P> crown;
        for (int i = 0; i < 14; ++i) {
            const double a = 2 * M_PI * i / 14;
            const double r = (i % 2) ? 0.58 : 0.5;
            crown.append(P(r * std::cos(a), -0.25 + r * 0.8 * std::sin(a)));
        }
        // The crown is raised after trunk and boughs, so it covers their upper ends. Its 14 points
        // alternate between radius 0.5 and 0.58, which gives seven bulges.
        raise(c, t, smooth(crown));
        for (int i = 0; i < 9; ++i) {
            const double a = 2 * M_PI * i / 9;
            engrave(c, t, ellipsePath(P(0.3 * std::cos(a), -0.25 + 0.22 * std::sin(a)), 0.07, 0.05), 0.016);
        }
        return;
    }
    }
}

void berry(Canvas &c, const Tones &t)
{
    rod(c, t, smooth({{0.0, 0.8}, {0.02, 0.3}, {-0.02, -0.1}}, false), 0.04);
    for (int side : {-1, 1}) {
        // A five-lobed leaf on each side.
        QVector<P> pts;
        const P centre(side * 0.38, 0.28);
        for (int i = 0; i < 10; ++i) {
            const double a = 2 * M_PI * i / 10;
            // Even points lie at 0.27 and odd ones at 0.18, so ten points make five lobes.
            const double r = i % 2 ? 0.18 : 0.27;
            pts.append(centre + P(r * std::cos(a), r * std::sin(a)));
        }
        raise(c, t, smooth(pts));
        for (int i = 0; i < 5; ++i) {
            const double a = 2 * M_PI * i / 5 + 0.3;
            engrave(c, t, polyPath({centre, centre + P(0.22 * std::cos(a), 0.22 * std::sin(a))}, false),
                    0.015);
        }
        rod(c, t, polyPath({{0.0, 0.5}, centre}, false), 0.03);
    }
    // The berry: a cluster of drupelets.
    for (int ring = 0; ring < 3; ++ring) {
        // The rings hold 1, 6 and 12 drupelets, 19 in total. Ring 0 needs its own case because
        // ring * 6 would give none. Each drupelet is engraved before the next is raised, so later
        // ones overlap earlier outlines.
        const int n = ring == 0 ? 1 : ring * 6;
        for (int i = 0; i < n; ++i) {
            const double a = 2 * M_PI * i / n;
            const P at(ring * 0.085 * std::cos(a), -0.35 + ring * 0.085 * std::sin(a));
            raise(c, t, ellipsePath(at, 0.06, 0.06));
            engrave(c, t, ellipsePath(at, 0.06, 0.06), 0.012);
        }
    }
    raise(c, t, polyPath({{-0.12, -0.1}, {0.0, -0.16}, {0.12, -0.1}, {0.0, -0.06}}));
}

// Spreads n leaf shapes evenly around at; rotation is in degrees, and -90 points the first one
// straight up. Every petal is finished with its outline before the next, so neighbours overlap in
// drawing order. With n at 0 the loop does not run.
void petals(Canvas &c, const Tones &t, const P &at, int n, double r, double width, double rotation)
{
    for (int i = 0; i < n; ++i) {
        const double a = qDegreesToRadians(rotation + i * 360.0 / n);
        raise(c, t, leaf(at, at + P(r * std::cos(a), r * std::sin(a)), width));
        engrave(c, t, leaf(at, at + P(r * std::cos(a), r * std::sin(a)), width), 0.014);
    }
}

void flower(Canvas &c, int variant, const Tones &t)
{
    switch (variant) {
    case 0: { // gentian: upright bells on short stems
        for (int k = -1; k <= 1; ++k) {
            const P base(k * 0.38, 0.55);
            // The middle bell stands 0.2 higher than the outer two. The tops are spread at 0.42
            // but the bases at 0.38, so the outer stems lean slightly outwards.
            const P top(k * 0.42, -0.35 - (k == 0 ? 0.2 : 0.0));
            rod(c, t, polyPath({base, top + P(0, 0.3)}, false), 0.04);
            const QPainterPath bell = smooth({top + P(-0.14, -0.25), top + P(-0.06, -0.15),
                                              top + P(0.0, -0.28), top + P(0.06, -0.15), top + P(0.14, -0.25),
                                              top + P(0.1, 0.2), top + P(0.0, 0.3), top + P(-0.1, 0.2)});
            raise(c, t, bell);
            engrave(c, t, bell, 0.018);
            engrave(c, t, polyPath({top + P(0.0, -0.2), top + P(0.0, 0.25)}, false), 0.014);
            raise(c, t, leaf(base + P(0, -0.15), base + P(-0.2, -0.35), 0.05));
            raise(c, t, leaf(base + P(0, -0.15), base + P(0.2, -0.35), 0.05));
        }
        break;
    }
    case 1: { // edelweiss: woolly star of bracts round a cluster
        // Nine bracts starting at -90 degrees leave straight down free: the nearest ones point to
        // 70 and 110 degrees. The stem drawn below starts in that gap.
        petals(c, t, P(0, -0.1), 9, 0.7, 0.13, -90);
        for (int i = 0; i < 6; ++i) {
            const double a = 2 * M_PI * i / 6;
            raise(c, t, ellipsePath(P(0.12 * std::cos(a), -0.1 + 0.12 * std::sin(a)), 0.08, 0.08));
        }
        raise(c, t, ellipsePath(P(0, -0.1), 0.08, 0.08));
        rod(c, t, smooth({{0.0, 0.55}, {0.05, 0.8}}, false), 0.05);
        break;
    }
    case 2: { // primula: an umbel of five-petalled blossoms
        rod(c, t, polyPath({{0.0, 0.8}, {0.0, 0.0}}, false), 0.05);
        const P heads[] = {{0.0, -0.35}, {-0.38, -0.15}, {0.38, -0.15}, {-0.22, -0.6}, {0.22, -0.6}};
        for (const P &h : heads) {
            rod(c, t, polyPath({{0.0, 0.0}, h}, false), 0.025);
            for (int i = 0; i < 5; ++i) {
                const double a = qDegreesToRadians(-90.0 + i * 72.0);
                raise(c, t, ellipsePath(h + P(0.09 * std::cos(a), 0.09 * std::sin(a)), 0.08, 0.08));
            }
            cut(c, t, ellipsePath(h, 0.035, 0.035));
        }
        raise(c, t, leaf({0.0, 0.75}, {-0.45, 0.35}, 0.1));
        raise(c, t, leaf({0.0, 0.75}, {0.45, 0.35}, 0.1));
        break;
    }
    case 3: { // cornflower: fringed florets round a head
        for (int i = 0; i < 10; ++i) {
            const double a = qDegreesToRadians(i * 36.0);
            const P tip(0.6 * std::cos(a), -0.1 + 0.6 * std::sin(a));
            const P base(0.18 * std::cos(a), -0.1 + 0.18 * std::sin(a));
            const P side(-std::sin(a) * 0.12, std::cos(a) * 0.12);
            raise(c, t, polyPath({base, tip + side, tip, tip - side}));
        }
        // The florets begin 0.18 from the centre, so a head of radius 0.2 has to come after them
        // to hide their inner ends.
        raise(c, t, ellipsePath(P(0, -0.1), 0.2, 0.2));
        engrave(c, t, ellipsePath(P(0, -0.1), 0.13, 0.13), 0.016);
        break;
    }
    case 4: { // poppy: four broad petals, a dark centre
        for (int i = 0; i < 4; ++i) {
            const double a = qDegreesToRadians(45.0 + i * 90.0);
            raise(c, t, ellipsePath(P(0.32 * std::cos(a), -0.05 + 0.32 * std::sin(a)), 0.32, 0.32));
        }
        // A second loop engraves the petals after all four are raised. Outlining them in the first
        // loop would let later petals hide parts of earlier lines.
        for (int i = 0; i < 4; ++i) {
            const double a = qDegreesToRadians(45.0 + i * 90.0);
            engrave(c, t, ellipsePath(P(0.32 * std::cos(a), -0.05 + 0.32 * std::sin(a)), 0.32, 0.32), 0.016);
        }
        cut(c, t, ellipsePath(P(0, -0.05), 0.14, 0.14));
        raise(c, t, ellipsePath(P(0, -0.05), 0.08, 0.08));
        break;
    }
    default: { // rose
        // The rings are drawn from the outside in, with lengths 0.66, 0.44 and 0.22, so smaller
        // petals lie on top. The turn of 25 degrees per ring keeps petals from lining up.
        for (int ring = 3; ring >= 1; --ring)
            petals(c, t, P(0, -0.05), 5, 0.22 * ring, 0.1 * ring, ring * 25.0);
        raise(c, t, leaf({0.0, 0.5}, {-0.5, 0.7}, 0.1));
        raise(c, t, leaf({0.0, 0.5}, {0.5, 0.7}, 0.1));
        break;
    }
    }
}

void wreath(Canvas &c, const Tones &t)
{
    // Two laurel branches rising from a bow at the bottom along the rim.
    for (int side : {-1, 1}) {
        QPainterPath stem;
        QVector<P> pts;
        for (int i = 0; i <= 10; ++i) {
            // 90 degrees is the bottom of the coin. The branches start 15 degrees to either side
            // of it and climb 110 degrees further, which leaves the wreath open at the top.
            const double a = qDegreesToRadians(90.0 + side * (15.0 + i * 11.0));
            pts.append(P(0.86 * std::cos(a), 0.86 * std::sin(a)));
        }
        c.setPen(t.relief, 0.025);
        c.noBrush();
        c.strokePath(smooth(pts, false));
        c.noPen();
        for (int i = 1; i <= 10; ++i) {
            const double a = qDegreesToRadians(90.0 + side * (15.0 + i * 11.0));
            const P at(0.86 * std::cos(a), 0.86 * std::sin(a));
            // Multiplying the tangent by side makes it follow the growth of either branch, so the
            // leaves point upwards on both. One leaf of each pair leans inwards and the other
            // outwards; the outer tip ends about 0.95 from the centre.
            const P along(-std::sin(a) * side, std::cos(a) * side);
            raise(c, t, leaf(at, at + along * 0.12 + at * -0.12, 0.035));
            raise(c, t, leaf(at, at + along * 0.12 + at * 0.1, 0.035));
        }
    }
    raise(c, t, ellipsePath(P(0, 0.86), 0.05, 0.04));
}

} // namespace

// Berry and Wreath have a single design and ignore variant. Tree and Flower treat any number they
// do not list as their default design. Motifs without a case here leave the canvas untouched.
void drawPlant(Canvas &c, const MotifSpec &m, const Tones &t)
{
    switch (m.motif) {
    case Motif::OakTwig:
        oakTwig(c, m.variant, t);
        break;
    case Motif::Tree:
        tree(c, m.variant, t);
        break;
    case Motif::Berry:
        berry(c, t);
        break;
    case Motif::Flower:
        flower(c, m.variant, t);
        break;
    case Motif::Wreath:
        wreath(c, t);
        break;
    default:
        break;
    }
}

} // namespace datagen::kit
