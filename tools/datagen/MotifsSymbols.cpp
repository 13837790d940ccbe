// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Symbols of the coin designs: harp, maps, coats of arms, crosses, seals, ships, stars and more.

#include "MotifKit.h"

#include <QtMath>
#include <cmath>

namespace datagen::kit {

namespace {

using P = QPointF;

// The frame is three closed outlines merged into one before it is raised and engraved, so no seam
// shows where neck, pillar and box overlap. The strings come afterwards because they lie over the
// neck and box. Coordinates are centred on zero with y growing downward, so the neck sits at
// negative y.
void harp(Canvas &c, const Tones &t)
{
    // Pillar, arching neck and sound box; the strings run between neck and box.
    QPainterPath pillar = smooth({{-0.42, -0.55},
                                  {-0.5, -0.1},
                                  {-0.38, 0.4},
                                  {-0.2, 0.78},
                                  {-0.1, 0.74},
                                  {-0.28, 0.38},
                                  {-0.36, -0.1},
                                  {-0.3, -0.5}},
                                 true, 0.8);
    QPainterPath neck = smooth({{-0.45, -0.6},
                                {-0.2, -0.82},
                                {0.1, -0.7},
                                {0.32, -0.55},
                                {0.5, -0.72},
                                {0.56, -0.62},
                                {0.36, -0.42},
                                {0.08, -0.52},
                                {-0.2, -0.65},
                                {-0.35, -0.48}},
                               true, 0.8);
    QPainterPath box = polyPath({{0.38, -0.5}, {0.52, -0.56}, {-0.02, 0.8}, {-0.16, 0.8}});
    raise(c, t, pillar.united(neck).united(box));
    engrave(c, t, pillar.united(neck).united(box), 0.02);
    for (int i = 0; i < 11; ++i) {
        // Dividing by 12 for 11 strings leaves out both ends of the box edge: k runs from 1/12 to
        // 11/12, so no string starts on a corner.
        const double k = (i + 1) / 12.0;
        const P onBox = P(0.45, -0.53) + (P(-0.09, 0.8) - P(0.45, -0.53)) * k;
        const double x = onBox.x();
        // The sine term works out as -0.072 at most, lifting the string tops towards the middle of
        // the neck (x = 0.075). Strings right of x = 0.1 end 0.05 lower, where the neck dips.
        const double yTop = -0.58 + 0.12 * std::sin(M_PI * (x + 0.35) / 0.85) * -0.6 + (x > 0.1 ? 0.05 : 0.0);
        // The min keeps the upper end at least 0.02 above the box point, so a string cannot shrink
        // to nothing or turn downward if the box edge is moved.
        engrave(c, t, polyPath({onBox, P(x, std::min(yTop, onBox.y() - 0.02))}, false), 0.016);
    }
    // Four small ornaments follow the lean of the pillar, from (-0.42, -0.3) to (-0.30, 0.45).
    // They need moving along with the pillar outline.
    for (int i = 0; i < 4; ++i)
        engrave(c, t, ellipsePath(P(-0.42 + i * 0.04, -0.3 + i * 0.25), 0.035, 0.05), 0.012);
}

// The variant is the numeric value of a MapShape and is cast without a range check, so the caller
// has to pass a valid one.
void map(Canvas &c, int variant, const Tones &t)
{
    const QPainterPath land = mapPath(MapShape(variant));
    if (MapShape(variant) == MapShape::Estonia || MapShape(variant) == MapShape::Croatia) {
        // A country alone on its coin: sea lines around it set it off.
        for (int i = 0; i < 5; ++i)
            engrave(c, t,
                    smooth({{-0.8, -0.55 + i * 0.28},
                            {-0.3, -0.6 + i * 0.28},
                            {0.3, -0.5 + i * 0.28},
                            {0.8, -0.55 + i * 0.28}},
                           false),
                    0.012);
        // Cutting a copy shifted by 0.03 both ways clears the sea lines next to the coast. It must
        // come after the lines and before the land is raised, since the land then covers all but a
        // thin edge to the lower right.
        cut(c, t, land.translated(0.03, 0.03));
    }
    raise(c, t, land);
    engrave(c, t, land, 0.02);
}

// One arm is drawn pointing up and turned in steps of 90 degrees to make the other three.
void maltese(Canvas &c, const Tones &t)
{
    for (int i = 0; i < 4; ++i) {
        // The arm starts 0.06 from the centre and widens to 0.42 at y = -0.82, about 27 degrees
        // off its axis. Staying under 45 degrees keeps neighbouring arms apart. The points at y =
        // -0.6 notch the outer edge.
        const QPainterPath arm =
            polyPath({{0.0, -0.06}, {-0.42, -0.82}, {-0.2, -0.6}, {0.0, -0.8}, {0.2, -0.6}, {0.42, -0.82}});
        raise(c, t, rotated(arm, i * 90.0));
        engrave(c, t, rotated(arm, i * 90.0), 0.018);
    }
}

// Variant 0 stands the cross on hills. Variant 1 is a small flat cross in the field colour, which
// only shows on something already raised beneath it. Other values give the full-size raised cross
// without hills.
void doubleCross(Canvas &c, int variant, const Tones &t)
{
    const double s = variant == 1 ? 0.55 : 1.0;
    // The save and restore pair confines the scale to this symbol, so whatever is drawn next keeps
    // its own size.
    c.save();
    c.scale(s);
    if (variant == 0) {
        // The hills go down first so that the cross stands in front. Its foot ends at -0.85 + 1.08
        // = 0.23, just below the middle hilltop at 0.2, so no gap opens between them.
        raise(c, t,
              smooth({{-0.85, 0.65},
                      {-0.55, 0.3},
                      {-0.3, 0.4},
                      {0.0, 0.2},
                      {0.3, 0.4},
                      {0.55, 0.3},
                      {0.85, 0.65},
                      {0.0, 0.8}}));
        engrave(c, t, smooth({{-0.55, 0.32}, {-0.3, 0.42}, {0.0, 0.22}, {0.3, 0.42}, {0.55, 0.32}}, false),
                0.02);
    }
    // Uniting the stem and the two bars gives a single outline, so the engraving does not run
    // through the crossings. The lower bar is the wider one, 0.92 against 0.64.
    const QPainterPath cross = rectPath(-0.08, -0.85, 0.16, 1.08)
                                   .united(rectPath(-0.32, -0.6, 0.64, 0.14))
                                   .united(rectPath(-0.46, -0.28, 0.92, 0.15));
    if (variant == 1) {
        c.setBrush(t.field);
        c.noPen();
        c.fillPath(cross);
    } else {
        raise(c, t, cross);
        engrave(c, t, cross, 0.02);
    }
    c.restore();
}

// All variants share the outer ring. Variants 3 and 0 then draw their own content and return
// early; the rest get the circle of castles, with one large shield for variant 1 and five small
// ones for any other value.
void seal(Canvas &c, int variant, const Tones &t)
{
    c.setPen(t.relief, 0.04);
    c.noBrush();
    c.circle(P(0, 0), 0.86);
    c.noPen();
    if (variant == 3) {
        // A prince's seal: a knight riding inside a ring of pearls.
        for (int i = 0; i < 36; ++i) {
            // 36 pearls put one at every 10 degrees. At radius 0.76 with a size of 0.03 they reach
            // 0.79, inside the ring at 0.86.
            const double a = 2 * M_PI * i / 36;
            raise(c, t, ellipsePath(P(0.76 * std::cos(a), 0.76 * std::sin(a)), 0.03, 0.03));
        }
        c.save();
        // At 0.68 the rider keeps within the pearls, whose inner edge is at 0.73, as long as the
        // figure stays inside a unit circle.
        c.scale(0.68);
        drawPeople(c, m(Motif::Rider, 1), t);
        c.restore();
        return;
    }
    if (variant == 0) {
        // A cross flory dividing the seal, the name in its quarters.
        const QPainterPath cross = rectPath(-0.07, -0.8, 0.14, 1.6).united(rectPath(-0.8, -0.07, 1.6, 0.14));
        raise(c, t, cross);
        // The same ellipse, placed at the top end of the cross, is turned by 90 degrees at a time
        // to cap all four ends.
        for (int i = 0; i < 4; ++i)
            raise(c, t, rotated(ellipsePath(P(0, -0.78), 0.11, 0.07), i * 90.0));
        // Text is painted with the current brush, unlike the helpers that take the tones, so the
        // colour is set just before it.
        c.setBrush(t.relief);
        c.text(QStringLiteral("PORTU"), P(-0.42, -0.3), 0.2, true, Align::Center);
        c.text(QStringLiteral("GAL"), P(0.42, 0.5), 0.2, true, Align::Center);
        return;
    }
    for (int i = 0; i < 7; ++i) {
        // Starting at -90 degrees puts the first castle at the top; the others follow about 51.4
        // degrees apart.
        const double a = qDegreesToRadians(-90.0 + i * 360.0 / 7);
        castleIcon(c, t, P(0.66 * std::cos(a), 0.66 * std::sin(a)), 0.16);
    }
    if (variant == 1) {
        raise(c, t, shield(-0.4, 0.32, 0.45));
        engrave(c, t, shield(-0.4, 0.32, 0.45), 0.02);
        for (const P &at : {P(0, -0.2), P(-0.14, 0.0), P(0, 0.0), P(0.14, 0.0), P(0, 0.2)})
            cut(c, t, ellipsePath(at, 0.05, 0.05));
        return;
    }
    // The five shields form a cross with arms of 0.3 down and 0.28 across. Each is built around
    // the origin and then moved, so its four dots can use the same offset.
    for (const P &at : {P(0, -0.3), P(-0.28, 0.0), P(0, 0.0), P(0.28, 0.0), P(0, 0.3)}) {
        const QPainterPath q = shield(-0.12, 0.1, 0.14).translated(at);
        raise(c, t, q);
        engrave(c, t, q, 0.015);
        for (const P &d : {P(0, -0.05), P(-0.04, 0.0), P(0.04, 0.0), P(0, 0.05)})
            cut(c, t, ellipsePath(at + d, 0.017, 0.017));
    }
}

// The clamp protects only the letter lookup: a negative variant gives the first entry and one
// above 5 the last. The later branches compare the unclamped variant, so an out-of-range value
// takes the plain layout with the crown.
void monogram(Canvas &c, int variant, const Tones &t)
{
    static const char *letters[] = {"B", "A", "FP", "H", "RI", "A"};
    // The upper bound 5 is the last index of the table and has to grow with it.
    const QString text = QString::fromLatin1(letters[std::clamp(variant, 0, 5)]);
    c.setBrush(t.relief);
    // Two letters take more width, so they are set at 0.85 instead of 1.1.
    const double h = text.size() > 1 ? 0.85 : 1.1;
    if (variant == MonogramMonaco) {
        // Two letters interlaced; text cannot be mirrored in a metafile, so they stand side by side.
        c.text(text, P(-0.17, 0.42), h, true, Align::Center);
        c.text(text, P(0.17, 0.42), h, true, Align::Center);
    } else {
        c.text(text, P(0.0, 0.42), h, true, Align::Center);
    }
    // Only this monogram is framed by a ring; the others carry a crown above the letters.
    if (variant != MonogramRI) {
        smallCrown(c, t, P(0.0, -0.45), 0.32);
        return;
    }
    c.setPen(t.relief, 0.04);
    c.noBrush();
    c.circle(P(0, 0.05), 0.72);
    c.noPen();
}

// A half sun rising from the sea: rays and disc share the centre (0, 0.2), which is also the
// horizon, and the waves fill the space below.
void sun(Canvas &c, const Tones &t)
{
    for (int i = 0; i < 13; ++i) {
        // Thirteen steps of 15 degrees run from 180 to 360, the upper half only, with a ray lying
        // flat at either end.
        const double a = qDegreesToRadians(180.0 + i * 15.0);
        const P d(std::cos(a), std::sin(a));
        // A ray is a triangle with its base at radius 0.42 and its tip at 0.85. The vector (-d.y,
        // d.x) is at right angles to d and gives the base its width. For i = 6, d is (0, -1), so
        // the tip is at (0, -0.65) and the base runs from x = -0.05 to 0.05 at y = -0.22.
        raise(c, t,
              polyPath({d * 0.42 + P(0, 0.2) + P(-d.y(), d.x()) * 0.05, d * 0.85 + P(0, 0.2),
                        d * 0.42 + P(0, 0.2) - P(-d.y(), d.x()) * 0.05}));
    }
    // The rectangle ends at y = -0.3 + 0.5 = 0.2, the height of the centre, so only the upper half
    // of the disc remains.
    raise(c, t, ellipsePath(P(0, 0.2), 0.36, 0.36).intersected(rectPath(-0.5, -0.3, 1.0, 0.5)));
    for (int i = 0; i < 4; ++i)
        engrave(c, t,
                smooth({{-0.75, 0.3 + i * 0.12},
                        {-0.35, 0.26 + i * 0.12},
                        {0.0, 0.3 + i * 0.12},
                        {0.35, 0.26 + i * 0.12},
                        {0.75, 0.3 + i * 0.12}},
                       false),
                0.025);
}

void keys(Canvas &c, int variant, const Tones &t)
{
    for (int k = 0; k < 2; ++k) {
        c.save();
        // Moving the origin before rotating makes (0, 0.12) the pivot. Both shafts pass through
        // it, so that is where the keys cross. The whole key is drawn upright and turned, bows
        // down and bits up.
        c.translate(0, 0.12);
        c.rotate(k == 0 ? 38 : -38);
        raise(c, t, rectPath(-0.045, -0.45, 0.09, 1.1));
        c.setPen(t.relief, 0.06);
        c.noBrush();
        c.circle(P(0, 0.7), 0.13); // bow
        c.noPen();
        raise(c, t, rectPath(-0.045, -0.5, 0.24, 0.07)); // bit
        raise(c, t, rectPath(0.1, -0.5, 0.08, 0.16));
        c.restore();
    }
    if (variant == 1) { // a bell above the keys
        raise(c, t,
              smooth({{-0.22, -0.3},
                      {-0.18, -0.62},
                      {0.0, -0.72},
                      {0.18, -0.62},
                      {0.22, -0.3},
                      {0.3, -0.22},
                      {-0.3, -0.22}}));
        raise(c, t, ellipsePath(P(0, -0.17), 0.05, 0.05));
        return;
    }
    // The tiara above.
    QPainterPath tiara;
    // With the ends at y = -0.3 and the control points at -0.72, the curve peaks at about -0.615.
    // The cross on top starts at -0.62 for that reason and must follow if the curve changes.
    tiara.moveTo(-0.24, -0.3);
    tiara.cubicTo(-0.26, -0.72, 0.26, -0.72, 0.24, -0.3);
    tiara.closeSubpath();
    raise(c, t, tiara);
    // The three bands rise by 0.11 and lose 0.02 at either end per step, following the narrowing
    // shape.
    for (int i = 0; i < 3; ++i)
        engrave(c, t,
                polyPath({{-0.24 + i * 0.02, -0.36 - i * 0.11}, {0.24 - i * 0.02, -0.36 - i * 0.11}}, false),
                0.03);
    rod(c, t, polyPath({{0.0, -0.62}, {0.0, -0.8}}, false), 0.03);
    rod(c, t, polyPath({{-0.06, -0.74}, {0.06, -0.74}}, false), 0.03);
}

void glagolitic(Canvas &c, const Tones &t)
{
    // The chequered field with the letters Ⱈ and Ⱃ (H and R) in front.
    for (int r = 0; r < 6; ++r)
        for (int k = 0; k < 6; ++k)
            if ((r + k) % 2 == 0)
                hatch(c, t,
                      rectPath(-0.75 + k * 0.25, -0.75 + r * 0.25, 0.25, 0.25)
                          .intersected(ellipsePath({}, 0.85, 0.85)),
                      45, 0.05);
    const double w = 0.09;
    // Ⱈ: a loop on two bowed legs.
    c.setPen(t.relief, w);
    // The letters are pure strokes, so the brush is off. They come after the hatching so that they
    // stand in front of the field, and the pen set here serves both letters.
    c.noBrush();
    c.strokePath(smooth({{-0.6, 0.45}, {-0.55, 0.0}, {-0.35, -0.1}, {-0.15, 0.0}, {-0.1, 0.45}}, false));
    c.circle(P(-0.35, -0.35), 0.18);
    // Ⱃ: a tall stem with a bowl and a hook.
    c.strokePath(polyPath({{0.2, -0.55}, {0.2, 0.45}}, false));
    c.strokePath(smooth({{0.2, -0.5}, {0.55, -0.45}, {0.55, -0.1}, {0.2, -0.05}}, false));
    c.strokePath(smooth({{0.2, 0.1}, {0.5, 0.15}, {0.6, 0.45}}, false));
    c.noPen();
}

// The waves are drawn first so that hulls and oars lie over them. Variant 3 has no case of its own
// and gets the merchant ship, as does any unknown value.
void ship(Canvas &c, int variant, const Tones &t)
{
    // Shared by the corvette, tanker and merchant hulls, so they sit at the same depth. The
    // trireme and the rowing boat carry their own figures.
    const double waterline = 0.35;
    for (int i = 0; i < 3; ++i)
        engrave(c, t,
                smooth({{-0.8, 0.5 + i * 0.1},
                        {-0.4, 0.46 + i * 0.1},
                        {0.0, 0.52 + i * 0.1},
                        {0.4, 0.46 + i * 0.1},
                        {0.8, 0.5 + i * 0.1}},
                       false),
                0.025);
    switch (variant) {
    case 0: { // trireme: long hull, a ram, banks of oars, one sail
        raise(c, t,
              smooth({{-0.85, 0.2},
                      {-0.6, 0.38},
                      {0.5, 0.38},
                      {0.75, 0.1},
                      {0.8, -0.05},
                      {0.6, 0.2},
                      {-0.6, 0.22}}));
        // Each oar leans back by 0.08 and dips to y = 0.58, well into the waves that start near
        // 0.46.
        for (int i = 0; i < 9; ++i)
            rod(c, t, polyPath({{-0.5 + i * 0.12, 0.3}, {-0.58 + i * 0.12, 0.58}}, false), 0.02);
        rod(c, t, polyPath({{0.0, 0.22}, {0.0, -0.72}}, false), 0.04);
        raise(c, t,
              smooth({{-0.35, -0.62}, {0.35, -0.62}, {0.38, -0.05}, {0.0, 0.0}, {-0.38, -0.05}}, true, 0.5));
        engrave(c, t, polyPath({{-0.3, -0.35}, {0.3, -0.35}}, false), 0.015);
        break;
    }
    case 1: { // corvette: three masts under sail
        raise(c, t,
              smooth({{-0.75, 0.1},
                      {-0.55, waterline},
                      {0.55, waterline},
                      {0.78, 0.05},
                      {0.4, 0.15},
                      {-0.4, 0.15}}));
        for (int m = 0; m < 3; ++m) {
            const double x = -0.4 + m * 0.4;
            // The term abs(m - 1) is 0 for the middle mast and 1 for the outer two, so the middle
            // one reaches -0.78 and the others -0.68. The sails use the same term to stay in step
            // with their mast.
            rod(c, t, polyPath({{x, 0.15}, {x, -0.78 + std::abs(m - 1) * 0.1}}, false), 0.03);
            for (int s = 0; s < 3; ++s) {
                // Sails are 0.18 high and 0.25 apart, leaving gaps of 0.07. On the outer masts the
                // lowest one ends at -0.55 + 0.5 + 0.18 = 0.13, just above the deck at 0.15.
                const double y = -0.65 + std::abs(m - 1) * 0.1 + s * 0.25;
                const double w = 0.12 + s * 0.03;
                raise(c, t,
                      smooth({{x - w, y}, {x + w, y}, {x + w + 0.03, y + 0.18}, {x - w - 0.03, y + 0.18}},
                             true, 0.4));
            }
        }
        rod(c, t, polyPath({{0.55, 0.05}, {0.85, -0.3}}, false), 0.025);
        break;
    }
    case 2: { // tanker: long low hull, bridge aft
        raise(c, t, polyPath({{-0.85, 0.1}, {-0.7, waterline}, {0.75, waterline}, {0.85, 0.1}}));
        raise(c, t, rectPath(0.4, -0.25, 0.3, 0.35));
        raise(c, t, rectPath(0.48, -0.42, 0.12, 0.18));
        for (int i = 0; i < 3; ++i)
            cut(c, t, rectPath(0.44 + i * 0.09, -0.15, 0.05, 0.06));
        // The last deck block ends at -0.65 + 5 * 0.17 + 0.08 = 0.28, short of the bridge that
        // begins at 0.4.
        for (int i = 0; i < 6; ++i)
            raise(c, t, rectPath(-0.65 + i * 0.17, 0.02, 0.08, 0.08));
        rod(c, t, polyPath({{-0.6, 0.05}, {-0.6, -0.35}}, false), 0.025);
        break;
    }
    case 4: { // a long rowing boat with its crew
        raise(c, t,
              smooth({{-0.85, 0.15}, {-0.6, 0.32}, {0.6, 0.32}, {0.85, 0.15}, {0.5, 0.22}, {-0.5, 0.22}}));
        // Head, body and oar share one x, so each rower moves as a unit. The oar reaches 0.2 to
        // the left and down to y = 0.5, below the hull.
        for (int i = 0; i < 7; ++i) {
            const double x = -0.5 + i * 0.16;
            raise(c, t, ellipsePath(P(x, -0.05), 0.05, 0.05));
            rod(c, t, polyPath({{x, 0.0}, {x, 0.2}}, false), 0.05);
            rod(c, t, polyPath({{x, 0.1}, {x - 0.2, 0.5}}, false), 0.02);
        }
        break;
    }
    default: { // an ancient merchant ship with one square sail
        raise(c, t,
              smooth({{-0.7, 0.05},
                      {-0.5, waterline},
                      {0.45, waterline},
                      {0.7, 0.0},
                      {0.6, -0.1},
                      {0.4, 0.15},
                      {-0.4, 0.15},
                      {-0.65, -0.08}}));
        rod(c, t, polyPath({{0.0, 0.15}, {0.0, -0.75}}, false), 0.04);
        rod(c, t, polyPath({{-0.45, -0.65}, {0.45, -0.65}}, false), 0.03);
        raise(c, t,
              smooth({{-0.42, -0.62}, {0.42, -0.62}, {0.45, -0.05}, {0.0, 0.05}, {-0.45, -0.05}}, true, 0.5));
        // The seams spread slightly towards the foot, from a spacing of 0.2 to 0.21, as the sail
        // itself widens.
        for (int i = 1; i < 4; ++i)
            engrave(c, t, polyPath({{-0.4 + i * 0.2, -0.6}, {-0.42 + i * 0.21, -0.05}}, false), 0.015);
        break;
    }
    }
}

// Variant 1 is a complete scene of its own and returns early; any other value draws the single
// high summit.
void mountain(Canvas &c, int variant, const Tones &t)
{
    if (variant == 1) { // three peaks, stars above, water below
        raise(c, t,
              polyPath({{-0.85, 0.4},
                        {-0.45, -0.1},
                        {-0.3, 0.05},
                        {0.0, -0.45},
                        {0.3, 0.05},
                        {0.45, -0.1},
                        {0.85, 0.4}}));
        engrave(c, t, polyPath({{-0.08, -0.3}, {0.0, -0.2}, {0.1, -0.32}}, false), 0.02);
        c.setBrush(t.relief);
        for (const P &st : {P(0.0, -0.72), P(-0.3, -0.6), P(0.3, -0.6)})
            c.polygon(starPolygon(st, 0.1));
        for (int i = 0; i < 2; ++i)
            engrave(c, t,
                    smooth({{-0.7, 0.55 + i * 0.13},
                            {-0.35, 0.5 + i * 0.13},
                            {0.0, 0.55 + i * 0.13},
                            {0.35, 0.5 + i * 0.13},
                            {0.7, 0.55 + i * 0.13}},
                           false),
                    0.03);
        return;
    }
    raise(c, t,
          polyPath({{-0.85, 0.55},
                    {-0.35, 0.0},
                    {-0.15, 0.1},
                    {0.15, -0.6},
                    {0.45, -0.05},
                    {0.6, 0.05},
                    {0.85, 0.55}}));
    // The cap shares its top with the summit, and its outer corners (0.03, -0.32) and (0.28,
    // -0.36) lie on the two slopes. Moving the summit means recomputing them, or the cut would
    // leave the mountain or fall short of its edge.
    cut(c, t, polyPath({{0.15, -0.6}, {0.03, -0.32}, {0.12, -0.38}, {0.18, -0.28}, {0.28, -0.36}}));
    for (int i = 0; i < 4; ++i)
        engrave(c, t, polyPath({{0.15 - i * 0.06, -0.4 + i * 0.18}, {0.05 - i * 0.1, -0.2 + i * 0.2}}, false),
                0.018);
    for (int i = 0; i < 3; ++i)
        rod(c, t, polyPath({{-0.6 + i * 0.2, 0.55}, {-0.6 + i * 0.2, 0.3}}, false), 0.03);
}

void book(Canvas &c, const Tones &t)
{
    // Multiplying x by side mirrors the page. Both halves keep the same points at x = 0, so they
    // meet along the spine.
    for (int side : {-1, 1}) {
        const QPainterPath page = smooth({{0.0, -0.3},
                                          {side * 0.35, -0.42},
                                          {side * 0.78, -0.35},
                                          {side * 0.8, 0.4},
                                          {side * 0.4, 0.35},
                                          {0.0, 0.45}},
                                         true, 0.4);
        raise(c, t, page);
        engrave(c, t, page, 0.02);
        for (int i = 0; i < 6; ++i)
            engrave(c, t, polyPath({{side * 0.12, -0.22 + i * 0.1}, {side * 0.68, -0.26 + i * 0.1}}, false),
                    0.015);
    }
    c.setBrush(t.relief);
    for (int i = 0; i < 5; ++i) {
        // Five stars arch over the book from -150 to -30 degrees around (0, 0.05); the middle one
        // lands at (0, -0.65).
        const double a = qDegreesToRadians(-150.0 + i * 30.0);
        c.polygon(starPolygon(P(0.7 * std::cos(a), 0.05 + 0.7 * std::sin(a)), 0.07));
    }
}

// Variant 2 is the burst. Otherwise twelve places are filled as on a clock face: variant 0 adds
// the euro sign in the middle, variant 1 turns every second star into a figure, and other values
// leave a plain ring of stars.
void stars(Canvas &c, int variant, const Tones &t)
{
    c.setBrush(t.relief);
    c.noPen();
    if (variant == 2) { // a burst: the special coins
        QVector<P> burst;
        for (int i = 0; i < 32; ++i) {
            const double a = 2 * M_PI * i / 32;
            // Even points lie at 0.85 and odd ones at 0.45, so 32 points make 16 spikes. The disc
            // cut at 0.36 stays inside the inner points and leaves a closed band.
            const double r = i % 2 ? 0.45 : 0.85;
            burst.append(P(r * std::cos(a), r * std::sin(a)));
        }
        raise(c, t, polyPath(burst));
        cut(c, t, ellipsePath({}, 0.36, 0.36));
        c.setBrush(t.relief);
        c.polygon(starPolygon(P(0, 0.02), 0.3));
        return;
    }
    for (int i = 0; i < 12; ++i) {
        const double a = qDegreesToRadians(-90.0 + i * 30.0);
        const P at(0.72 * std::cos(a), 0.72 * std::sin(a));
        if (variant == 1 && i % 2) { // the stars becoming people
            // The factors shrink the position vector, so the figure lies along the radius: head at
            // about 0.66 from the centre, body from 0.60 to 0.45, feet inward.
            raise(c, t, ellipsePath(at * 0.92, 0.06, 0.06));
            rod(c, t, polyPath({at * 0.84, at * 0.62}, false), 0.06);
        } else {
            c.setBrush(t.relief);
            // The turn is 0 for the top star and grows with its angle round the circle, so the
            // stars face outward instead of all standing upright.
            c.polygon(starPolygon(at, 0.12, qRadiansToDegrees(a) + 90));
        }
    }
    if (variant == 0) {
        c.setBrush(t.relief);
        c.text(QStringLiteral("€"), P(0, 0.22), 0.62, true, Align::Center);
    }
}

void globe(Canvas &c, int variant, const Tones &t)
{
    raise(c, t, ellipsePath({}, 0.62, 0.62));
    // Meridians are ellipses of full height whose width shrinks with the cosine: 0.62 for i = 0,
    // which is the rim, then about 0.54 and 0.34. One ellipse supplies the line on both sides of
    // the globe.
    for (int i = -2; i <= 2; ++i)
        engrave(c, t, ellipsePath({}, 0.62 * std::cos(i * 0.5), 0.62), 0.014);
    for (int i = -2; i <= 2; ++i) {
        const double y = i * 0.22;
        // Half the chord of the disc at height y, so the parallels end on the rim: for y = 0.44 it
        // is about 0.44. The max keeps the root valid if the spacing is ever widened beyond the
        // radius.
        const double w = std::sqrt(std::max(0.0, 0.62 * 0.62 - y * y));
        engrave(c, t, polyPath({{-w, y}, {w, y}}, false), 0.014);
    }
    c.save();
    c.scale(0.32);
    c.translate(0.2, -0.5);
    cut(c, t, mapPath(MapShape::Europe));
    c.restore();
    // The larger sign in relief is covered by a smaller one in the field colour at the same
    // anchor, leaving a relief edge. Swapping the two would hide the small one.
    if (variant == 1) {
        c.setBrush(t.relief);
        c.text(QStringLiteral("€"), P(0.05, 0.33), 1.05, true, Align::Center);
        c.setBrush(t.field);
        c.text(QStringLiteral("€"), P(0.05, 0.33), 0.92, true, Align::Center);
    }
    c.setPen(t.relief, 0.04);
    c.noBrush();
    c.circle({}, 0.78);
    c.noPen();
}

// Raised dots are the set ones; the unset ones appear as smaller engraved marks, so the full grid
// of each cell remains visible. The table needs six characters per entry and as many entries as
// the outer loop counts.
void braille(Canvas &c, const Tones &t)
{
    // "BRAILLE" in its own six-dot cells.
    static const char *cells[] = {"110000", "111010", "100000", "010100", "111000", "111000", "100010"};
    for (int k = 0; k < 7; ++k) {
        for (int d = 0; d < 6; ++d) {
            // Dots run down the left column and then the right: d / 3 picks the column and d % 3
            // the row. In the first cell d = 1 lies at (-0.66, -0.04) and d = 3 at (-0.58, -0.12).
            const P at(-0.66 + k * 0.22 + (d / 3) * 0.08, -0.12 + (d % 3) * 0.08);
            if (cells[k][d] == '1')
                raise(c, t, ellipsePath(at, 0.032, 0.032));
            else
                engrave(c, t, ellipsePath(at, 0.02, 0.02), 0.008);
        }
    }
    c.save();
    c.translate(0, -0.55);
    c.scale(0.35);
    drawPortrait(c, PortraitRight, t);
    c.restore();
    raise(c, t, rectPath(-0.7, 0.25, 1.4, 0.05));
}

// Two mirrored curves run from the lower tip at 0.65 * s up to the notch at -0.32 * s and back.
// All points scale about the origin, so a smaller heart nests inside a larger one.
QPainterPath heartPath(double s)
{
    QPainterPath h;
    h.moveTo(0, 0.65 * s);
    h.cubicTo(-0.95 * s, 0.0, -0.55 * s, -0.75 * s, 0.0, -0.32 * s);
    h.cubicTo(0.55 * s, -0.75 * s, 0.95 * s, 0.0, 0.0, 0.65 * s);
    h.closeSubpath();
    return h;
}

void heart(Canvas &c, int variant, const Tones &t)
{
    if (variant == 1) { // hearts and stars in a spiral: many people, one Europe
        c.setPen(t.relief, 0.04);
        c.noBrush();
        QVector<P> spiral;
        for (int i = 0; i <= 60; ++i) {
            const double a = i * 0.2;
            // Radius and angle grow together: 61 points reach 12 radians, almost two turns, while
            // the radius goes from 0.06 to 0.78, close to the ring of stars at 0.82.
            const double r = 0.06 + i * 0.012;
            spiral.append(P(r * std::cos(a), r * std::sin(a)));
        }
        c.strokePath(smooth(spiral, false));
        c.noPen();
        c.setBrush(t.relief);
        for (int i = 0; i < 12; ++i) {
            const double a = qDegreesToRadians(-90.0 + i * 30.0);
            c.polygon(starPolygon(P(0.82 * std::cos(a), 0.82 * std::sin(a)), 0.07));
        }
        // Raised last so that the heart covers the inner start of the spiral.
        raise(c, t, heartPath(0.25).translated(0.0, 0.0));
        return;
    }
    raise(c, t, heartPath(1.0));
    engrave(c, t, heartPath(0.8), 0.02);
}

void cross(Canvas &c, const Tones &t)
{
    raise(c, t, ellipsePath({}, 0.7, 0.7));
    // The corners of the cross are about 0.52 from the centre, inside the disc of 0.7, so an
    // unbroken rim surrounds the sunken shape.
    cut(c, t, rectPath(-0.14, -0.5, 0.28, 1.0).united(rectPath(-0.5, -0.14, 1.0, 0.28)));
    engrave(c, t, ellipsePath({}, 0.7, 0.7), 0.02);
}

} // namespace

// The way into this file's drawing functions, chosen by motif. The variant is passed on as it is,
// and its meaning and handling of odd values belong to the function called. A motif not listed
// here draws nothing and reports nothing, so a new symbol needs its own case.
void drawSymbol(Canvas &c, const MotifSpec &mo, const Tones &t)
{
    switch (mo.motif) {
    case Motif::Harp:
        harp(c, t);
        break;
    case Motif::Map:
        map(c, mo.variant, t);
        break;
    case Motif::Shield:
        // Coats of arms are drawn by a function outside this group; the variant is cast to Arms
        // unchecked.
        drawArms(c, Arms(mo.variant), t);
        break;
    case Motif::MalteseCross:
        maltese(c, t);
        break;
    case Motif::DoubleCross:
        doubleCross(c, mo.variant, t);
        break;
    case Motif::Seal:
        seal(c, mo.variant, t);
        break;
    case Motif::Monogram:
        monogram(c, mo.variant, t);
        break;
    case Motif::Sun:
        sun(c, t);
        break;
    case Motif::Keys:
        keys(c, mo.variant, t);
        break;
    case Motif::Glagolitic:
        glagolitic(c, t);
        break;
    case Motif::Ship:
        ship(c, mo.variant, t);
        break;
    case Motif::Mountain:
        mountain(c, mo.variant, t);
        break;
    case Motif::Book:
        book(c, t);
        break;
    case Motif::Stars:
        stars(c, mo.variant, t);
        break;
    case Motif::Globe:
        globe(c, mo.variant, t);
        break;
    case Motif::Braille:
        braille(c, t);
        break;
    case Motif::Heart:
        heart(c, mo.variant, t);
        break;
    case Motif::Cross:
        cross(c, t);
        break;
    default:
        break;
    }
}

} // namespace datagen::kit
