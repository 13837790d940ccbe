// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Portraits and figures: kings, presidents and poets in profile, riders, sowers, statues.

#include "MotifKit.h"

#include <QtMath>
#include <cmath>

namespace datagen::kit {

namespace {

using P = QPointF;

// Head in profile facing left, roughly filling the upper two thirds of the box.
const QVector<P> kProfile = {
    {0.05, -0.78},  {-0.22, -0.72}, {-0.37, -0.56}, {-0.42, -0.38}, {-0.41, -0.29}, {-0.45, -0.22},
    {-0.56, -0.07}, {-0.46, -0.03}, {-0.47, 0.02},  {-0.44, 0.06},  {-0.46, 0.10},  {-0.41, 0.17},
    {-0.42, 0.24},  {-0.31, 0.31},  {-0.17, 0.33},  {-0.15, 0.52},  {0.30, 0.52},   {0.30, 0.30},
    {0.41, 0.05},   {0.45, -0.25},  {0.35, -0.58},
};

// Closes kProfile into one smooth outline. The neck ends at y 0.52 between x -0.15 and 0.30, and
// bustPath begins at y 0.46 with the same two x values, so head and bust overlap by 0.06 and no
// gap shows at the throat. If one of them moves, the other has to follow.
QPainterPath headPath()
{
    return smooth(kProfile, true, 0.9);
}

// The wide form gives a collar or ruff more shoulder to lie on. With w = 0.66 the lowest corners
// sit at x -0.64 and 0.70, with w = 0.6 at x -0.58 and 0.64. The neck opening does not depend on
// w, so the same head fits both forms.
QPainterPath bustPath(bool wide)
{
    const double w = wide ? 0.66 : 0.6;
    return smooth({{-0.15, 0.46},
                   {-0.42, 0.58},
                   {-w, 0.76},
                   {-w + 0.02, 0.8},
                   {w + 0.04, 0.8},
                   {w - 0.02, 0.72},
                   {0.5, 0.56},
                   {0.3, 0.46}},
                  true, 0.7);
}

// Hair: the part of the head behind the hairline, set off by an engraved edge and combed strands.
void hair(Canvas &c, const Tones &t, const QPainterPath &head, int look)
{
    // Only the hairline towards the face has to be exact. At the back both outlines deliberately
    // run past the skull, the full one as far as x 0.7 and y -1.0, and the intersection with head
    // further down trims the surplus.
    QPainterPath region;
    // The bald form leaves forehead and crown bare and keeps a patch at the back. The full form's
    // hairline passes through (0.07, -0.24), (0.2, -0.27) and (0.3, -0.1), which takes it over and
    // behind the ear that faceDetails puts at x 0.065 to 0.195.
    if (look & PortraitBald)
        region = smooth({{0.02, -0.36},
                         {0.3, -0.5},
                         {0.55, -0.3},
                         {0.5, 0.12},
                         {0.3, 0.14},
                         {0.22, -0.06},
                         {0.1, -0.24}});
    else
        region = smooth({{-0.7, -0.55},
                         {-0.38, -0.5},
                         {-0.16, -0.5},
                         {0.0, -0.4},
                         {0.07, -0.24},
                         {0.2, -0.27},
                         {0.3, -0.1},
                         {0.3, 0.22},
                         {0.7, 0.3},
                         {0.7, -1.0},
                         {-0.7, -1.0}});
    // The trim has to come before raising and engraving, or hair would spill outside the head. The
    // head passed in is the merged outline from drawPortrait, so a bun counts as part of it: it
    // reaches x 0.59, inside the 0.7 of the full region, and is covered as hair.
    region = region.intersected(head);
    raise(c, t, region);
    engrave(c, t, region, 0.025);
    QPainterPath strands;
    // The small bald patch needs fewer strands. Keep n at 2 or more, because k divides by n - 1 to
    // run from exactly 0 to exactly 1.
    const int n = (look & PortraitBald) ? 6 : 12;
    for (int i = 0; i < n; ++i) {
        const double k = double(i) / (n - 1);
        const double wave = (look & PortraitBeard) ? 0.06 : 0.03;
        // The start points move from (-0.45, -0.85) at k = 0 to (0.05, -0.75) at k = 1, while the
        // ends move from x 0.35 to x 0.60 at y 0.25. The strands therefore fan from the forehead
        // over the skull towards the nape.
        strands.moveTo(-0.45 + k * 0.5, -0.85 + k * 0.1);
        strands.cubicTo(-0.1 + k * 0.3 + wave, -0.7 + k * 0.2, 0.1 + k * 0.35 - wave, -0.4 + k * 0.3,
                        0.35 + k * 0.25, 0.25);
    }
    // The strands are open curves, which have no area to intersect. Stroking them first turns them
    // into thin closed shapes that can be clipped to the hair region.
    QPainterPathStroker stroker;
    stroker.setWidth(0.018);
    stroker.setCapStyle(Qt::RoundCap);
    // Passing the line colour for all three tones makes raise draw the strands in that single
    // colour, without relief shading. The clip region is shifted by 0.004 to the left and down, so
    // the strands are cut against a slightly offset copy of the hair outline.
    raise(c, {t.line, t.line, t.line},
          stroker.createStroke(strands).intersected(region.translated(-0.004, 0.004)));
}

// Places the crown for the head of kProfile, whose top lies near y -0.78. The positions are fixed,
// so a different skull outline would need new ones here. drawPortrait calls it after the hair, so
// that the band covers the hair beneath it.
void crownOn(Canvas &c, const Tones &t)
{
    QPainterPath band = polyPath({{-0.3, -0.66}, {0.36, -0.62}, {0.35, -0.74}, {-0.3, -0.78}});
    QPainterPath points;
    const double xs[] = {-0.28, -0.12, 0.04, 0.2, 0.34};
    // Odd points are shorter than even ones: for i = 0 the tip is at y -0.92 with its ball at
    // -0.93, for i = 1 they are at -0.86 and -0.87. The triangles start at about y -0.75, inside
    // the band, so that they merge with it.
    for (int i = 0; i < 5; ++i) {
        const double x = xs[i];
        points.addPath(polyPath({{x - 0.06, -0.75}, {x, i % 2 ? -0.86 : -0.92}, {x + 0.06, -0.74}}));
        points.addEllipse(P(x, i % 2 ? -0.87 : -0.93), 0.035, 0.035);
    }
    // Uniting band and points first gives the crown one common silhouette. Raised separately, the
    // two would show an edge where they overlap.
    raise(c, t, band.united(points));
    engrave(c, t, polyPath({{-0.28, -0.7}, {0.34, -0.67}}, false), 0.02);
    for (double x : {-0.18, 0.0, 0.18})
        cut(c, t, ellipsePath(P(x, -0.71), 0.03, 0.02));
}

void laurelOn(Canvas &c, const Tones &t)
{
    // Leaves in pairs along a band from the forehead over the crown to the nape.
    for (int i = 0; i < 9; ++i) {
        // The angles run from 200 to 352 degrees. As y grows downwards, 270 is the top of the
        // head: the first leaf pair sits at about (-0.38, -0.46) on the forehead, and the last at
        // about (0.45, -0.37) at the back.
        const double a = qDegreesToRadians(200.0 + i * 19.0);
        const P at(0.02 + 0.43 * std::cos(a), -0.3 + 0.48 * std::sin(a));
        // This is the tangent of the band in the direction of growing angle. At the top of the
        // head it is (1, 0), so leaves point away from the face. The offsets of -0.06 and 0.06 in
        // y then spread each pair into a V.
        const P dir(-std::sin(a), std::cos(a));
        raise(c, t, leaf(at, at + dir * 0.16 + P(0, -0.06), 0.045));
        raise(c, t, leaf(at, at + dir * 0.16 + P(0, 0.06), 0.045));
    }
    engrave(c, t, smooth({{-0.38, -0.42}, {-0.2, -0.7}, {0.15, -0.74}, {0.42, -0.45}, {0.45, -0.2}}, false),
            0.02);
}

// Draws the features at fixed places on the profile, so it fits only heads built on kProfile. It
// reads just the flags for long hair, hood and glasses; beard and moustache are added later by
// drawPortrait.
void faceDetails(Canvas &c, const Tones &t, int look)
{
    const double lw = 0.022;
    engrave(c, t, smooth({{-0.37, -0.25}, {-0.32, -0.27}, {-0.28, -0.24}}, false), lw);       // eye
    engrave(c, t, smooth({{-0.40, -0.33}, {-0.33, -0.35}, {-0.25, -0.32}}, false), lw * 1.2); // brow
    engrave(c, t, smooth({{-0.45, 0.06}, {-0.4, 0.065}}, false), lw);                         // mouth
    engrave(c, t, smooth({{-0.36, -0.06}, {-0.41, -0.03}}, false), lw);                       // nostril
    // Long hair and a hood cover the ear, so it is left out for both. marianne relies on this and
    // passes PortraitLongHair to get a face without an ear.
    if (!(look & (PortraitLongHair | PortraitHood)))
        engrave(c, t, ellipsePath(P(0.13, -0.12), 0.065, 0.11), lw); // ear
    // In profile a single lens is enough. The second line is the side piece, which runs from the
    // rim of the lens at x -0.25 back to x 0.08, where the ear begins.
    if (look & PortraitGlasses) {
        engrave(c, t, ellipsePath(P(-0.32, -0.23), 0.075, 0.06), lw);
        engrave(c, t, polyPath({{-0.25, -0.24}, {0.08, -0.2}}, false), lw);
    }
    engrave(c, t, smooth({{0.12, 0.05}, {0.0, 0.2}, {-0.2, 0.3}}, false), lw); // jaw
}

} // namespace

// Works in three stages: it merges hair, bun, hood and beard into one head outline, draws bust and
// head with the clothing, and then adds face, hair and headwear on top. look is a set of flags
// that may be combined. Coordinates are written for a head facing left, and the canvas transform
// is restored at the end.
void drawPortrait(Canvas &c, int look, const Tones &t)
{
    c.save();
    // Mirroring the canvas turns the finished portrait to the right, so no shape below needs a
    // second version. It has to happen before anything is drawn, and the restore at the end undoes
    // it.
    if (look & PortraitRight)
        c.scale(-1, 1);

    // The halo comes first so that the head is drawn over it and only the ring around the head
    // remains. Its brush is switched off to leave the inside of the circle empty.
    if (look & PortraitHalo) {
        c.setPen(t.relief, 0.05);
        c.noBrush();
        c.circle(P(0.02, -0.3), 0.6);
        c.noPen();
    }
    QPainterPath head = headPath();
    // This local hair hides the function of the same name, but only inside this block. The call to
    // hair further down is outside it and still reaches the function.
    if (look & PortraitLongHair) {
        const QPainterPath hair = smooth({{0.05, -0.84},
                                          {-0.3, -0.74},
                                          {-0.42, -0.5},
                                          {-0.3, -0.45},
                                          {0.1, -0.5},
                                          {0.25, -0.1},
                                          {0.2, 0.3},
                                          {0.3, 0.62},
                                          {0.55, 0.6},
                                          {0.55, 0.2},
                                          {0.52, -0.3},
                                          {0.4, -0.65}});
        head = head.united(hair);
    }
    // The bun is centred at (0.42, -0.32) with a half-width of 0.17, so it overlaps the back of
    // the skull and the union is one connected shape. The coil engraved later uses the same
    // centre; move them together.
    if (look & PortraitBun)
        head = head.united(ellipsePath(P(0.42, -0.32), 0.17, 0.16));
    if (look & PortraitHood)
        head = head.united(smooth({{-0.2, -0.86},
                                   {-0.45, -0.6},
                                   {-0.35, -0.45},
                                   {0.0, -0.55},
                                   {0.2, -0.2},
                                   {0.25, 0.4},
                                   {0.55, 0.6},
                                   {0.6, 0.0},
                                   {0.5, -0.55},
                                   {0.2, -0.86}}));
    if (look & PortraitBeard)
        head = head.united(smooth({{0.12, -0.02},
                                   {0.0, 0.25},
                                   {-0.2, 0.42},
                                   {-0.42, 0.36},
                                   {-0.5, 0.16},
                                   {-0.45, 0.07},
                                   {-0.3, 0.12},
                                   {-0.1, 0.05}}));

    // Either flag, collar or ruff, selects the wide bust. The result of the mask is converted to
    // bool, so any non-zero value counts as true.
    const QPainterPath bust = bustPath(look & (PortraitCollar | PortraitRuff));
    // Both shapes are raised before either is engraved. The head overlaps the top of the bust, and
    // the bust outline would be covered there if it were engraved before the head was raised.
    raise(c, t, bust);
    raise(c, t, head);
    engrave(c, t, head, 0.03);
    engrave(c, t, bust, 0.03);
    // Clothing: a collar and lapels, or a ruff, or a cape.
    if (look & PortraitRuff) {
        QVector<P> ruff;
        // The 28 points alternate between radius 0.82 and 1.0 on a flat ellipse around (0.07,
        // 0.5), which gives 14 pleats. Point 0 lies at x 0.365, and point 7, with the full radius,
        // at y 0.62. The count has to stay even, or two equal radii would meet where the ring
        // closes.
        for (int i = 0; i < 28; ++i) {
            const double a = 2 * M_PI * i / 28;
            const double r = i % 2 ? 1.0 : 0.82;
            ruff.append(P(0.07 + 0.36 * r * std::cos(a), 0.5 + 0.12 * r * std::sin(a)));
        }
        raise(c, t, smooth(ruff, true, 0.6));
        engrave(c, t, smooth(ruff, true, 0.6), 0.02);
    } else if (look & PortraitCollar) {
        // These branches exclude one another, with ruff before collar before skullcap. A look with
        // both ruff and collar gets only the ruff. PortraitSkullcap therefore has two effects: the
        // cape here, unless a ruff or collar is set, and the cap itself near the end.
        engrave(c, t, polyPath({{-0.2, 0.5}, {-0.05, 0.72}, {0.1, 0.5}}, false), 0.025);
        engrave(c, t, polyPath({{-0.45, 0.62}, {-0.25, 0.8}}, false), 0.025);
        engrave(c, t, polyPath({{0.45, 0.6}, {0.3, 0.8}}, false), 0.025);
        for (double x : {-0.02, -0.03})
            raise(c, t, ellipsePath(P(x, 0.74), 0.025, 0.025));
    } else if (look & PortraitSkullcap) {
        engrave(c, t, smooth({{-0.42, 0.62}, {0.05, 0.7}, {0.55, 0.6}}, false), 0.03);
        engrave(c, t, polyPath({{0.05, 0.55}, {0.05, 0.8}}, false), 0.03);
    } else {
        engrave(c, t, smooth({{-0.3, 0.52}, {-0.05, 0.66}, {0.25, 0.5}}, false), 0.025);
        engrave(c, t, polyPath({{-0.05, 0.66}, {-0.05, 0.8}}, false), 0.025);
    }

    faceDetails(c, t, look);

    // Hair and headwear.
    if (look & PortraitLongHair) {
        // Long hair gets its own five strands from the parting down to y 0.55, because the hair
        // function would draw a short hairline. With a hood, neither is used unless
        // PortraitLongHair is also set.
        for (int i = 0; i < 5; ++i) {
            QPainterPath s;
            s.moveTo(-0.25 + i * 0.08, -0.7 + i * 0.02);
            s.cubicTo(0.1 + i * 0.05, -0.6, 0.2 + i * 0.06, -0.1, 0.28 + i * 0.06, 0.55);
            engrave(c, t, s, 0.02);
        }
    } else if (!(look & PortraitHood)) {
        hair(c, t, head, look);
    }
    if (look & PortraitBun) {
        engrave(c, t, ellipsePath(P(0.42, -0.32), 0.1, 0.09), 0.02);
        engrave(c, t, ellipsePath(P(0.42, -0.32), 0.045, 0.04), 0.02);
    }
    if (look & PortraitHood) {
        engrave(c, t, smooth({{-0.34, -0.6}, {-0.05, -0.62}, {0.18, -0.25}, {0.2, 0.35}}, false), 0.03);
    }
    if (look & PortraitBeard) {
        // Each stroke starts 0.09 further left and 0.02 lower than the one before, following the
        // jaw towards the chin. They only texture the beard; its outline was already merged into
        // head above.
        for (int i = 0; i < 5; ++i)
            engrave(c, t,
                    smooth({{0.05 - i * 0.09, 0.06 + i * 0.02}, {-0.02 - i * 0.09, 0.28 + i * 0.01}}, false),
                    0.018);
    }
    if (look & PortraitMoustache) {
        raise(c, t, smooth({{-0.46, 0.0}, {-0.38, -0.02}, {-0.28, 0.03}, {-0.38, 0.05}}));
        engrave(c, t, smooth({{-0.46, 0.0}, {-0.38, -0.02}, {-0.28, 0.03}}, false), 0.015);
    }
    // Headwear comes last so that it lies over hair and head. The four tests are independent: if
    // several flags are set, the pieces are stacked in the order crown, laurel, skullcap, hat.
    if (look & PortraitCrown)
        crownOn(c, t);
    if (look & PortraitLaurel)
        laurelOn(c, t);
    if (look & PortraitSkullcap) {
        raise(c, t, smooth({{-0.12, -0.72}, {0.05, -0.82}, {0.28, -0.74}, {0.1, -0.68}}));
        engrave(c, t, smooth({{-0.12, -0.72}, {0.1, -0.68}, {0.28, -0.74}}, false), 0.02);
    }
    if (look & PortraitHat) {
        const QPainterPath hat =
            smooth({{-0.42, -0.6}, {-0.2, -0.9}, {0.3, -0.92}, {0.55, -0.68}, {0.3, -0.58}, {-0.1, -0.55}});
        raise(c, t, hat);
        engrave(c, t, hat, 0.025);
        engrave(c, t, smooth({{-0.35, -0.62}, {0.05, -0.66}, {0.5, -0.66}}, false), 0.02);
    }
    c.restore();
}

namespace {

// Draws two overlapping heads, the rear one shifted right and up and the front one left and down.
// Each is drawn inside its own save and restore, so that the second shift does not add to the
// first. The rear portrait has to come first, since the front one is meant to cover part of it.
void twoPortraits(Canvas &c, int variant, const Tones &t)
{
    static const int backLooks[] = {PortraitLongHair, PortraitBun, PortraitBald};
    static const int frontLooks[] = {PortraitBald | PortraitCollar, PortraitBald | PortraitMoustache,
                                     PortraitCollar};
    // The variant indexes both tables, so it is limited to their three entries. A variant of 7
    // gives the last pair, and a negative one gives the first.
    const int v = std::clamp(variant, 0, 2);
    c.save();
    c.translate(0.2, -0.06);
    c.scale(0.82);
    drawPortrait(c, backLooks[v], t);
    c.restore();
    c.save();
    c.translate(-0.14, 0.08);
    c.scale(0.82);
    drawPortrait(c, frontLooks[v], t);
    c.restore();
}

// Builds on the same head and bust as drawPortrait, but with hair and cap of its own. Variant 1
// faces right; every other value faces left.
void marianne(Canvas &c, int variant, const Tones &t)
{
    c.save();
    if (variant == 1)
        c.scale(-1, 1);
    const QPainterPath bust = bustPath(true);
    raise(c, t, bust);
    // Hair falling to the shoulders under the Phrygian cap, whose tip folds forward.
    const QPainterPath hair =
        smooth({{0.1, -0.5}, {0.3, -0.2}, {0.22, 0.3}, {0.35, 0.6}, {0.58, 0.55}, {0.5, 0.0}, {0.48, -0.4}});
    raise(c, t, headPath().united(hair));
    // Only the plain head is engraved here, not its union with the hair, so the line of the cheek
    // and neck stays visible against the falling hair.
    engrave(c, t, headPath(), 0.03);
    const QPainterPath cap = smooth({{-0.44, -0.42},
                                     {-0.4, -0.72},
                                     {-0.15, -0.9},
                                     {0.2, -0.88},
                                     {0.45, -0.6},
                                     {0.5, -0.3},
                                     {0.3, -0.35},
                                     {0.0, -0.5},
                                     {-0.3, -0.45}});
    const QPainterPath tip =
        smooth({{-0.15, -0.88}, {-0.45, -0.92}, {-0.62, -0.75}, {-0.5, -0.68}, {-0.3, -0.75}});
    // Cap and folded tip are united for both raise and engrave. This gives them one outline, with
    // no line running across the fold.
    raise(c, t, cap.united(tip));
    engrave(c, t, cap.united(tip), 0.025);
    engrave(c, t, smooth({{-0.42, -0.46}, {-0.05, -0.52}, {0.3, -0.38}}, false), 0.025);
    for (int i = 0; i < 4; ++i)
        engrave(c, t,
                smooth({{0.3 + i * 0.05, -0.25}, {0.28 + i * 0.06, 0.1}, {0.36 + i * 0.05, 0.55}}, false),
                0.018);
    faceDetails(c, t, PortraitLongHair);
    // Drapery on the bust.
    for (int i = 0; i < 3; ++i)
        engrave(c, t,
                smooth({{-0.4 + i * 0.25, 0.58}, {-0.3 + i * 0.25, 0.68}, {-0.35 + i * 0.25, 0.79}}, false),
                0.02);
    c.restore();
}

// The sower strides to the left, casting seed from her raised hand.
void sower(Canvas &c, int variant, const Tones &t)
{
    const QPainterPath body = smooth({{-0.1, -0.52},
                                      {0.12, -0.5},
                                      {0.18, -0.3},
                                      {0.14, -0.05},
                                      {0.24, 0.3},
                                      {0.42, 0.68},
                                      {0.3, 0.74},
                                      {0.1, 0.45},
                                      {-0.05, 0.45},
                                      {-0.3, 0.72},
                                      {-0.46, 0.7},
                                      {-0.22, 0.3},
                                      {-0.14, -0.05},
                                      {-0.16, -0.3}},
                                     true, 0.8);
    raise(c, t, body);
    raise(c, t, ellipsePath(P(-0.02, -0.64), 0.11, 0.12));
    if (variant == 0) // Phrygian cap
        raise(c, t, smooth({{-0.12, -0.7}, {0.0, -0.8}, {0.14, -0.72}, {0.1, -0.6}, {-0.1, -0.62}}));
    rod(c, t, smooth({{0.1, -0.45}, {0.35, -0.55}, {0.52, -0.72}}, false), 0.08); // casting arm
    raise(c, t, ellipsePath(P(0.54, -0.75), 0.055, 0.05));
    rod(c, t, smooth({{-0.12, -0.42}, {-0.28, -0.2}, {-0.16, -0.02}}, false), 0.07);
    raise(c, t, smooth({{-0.3, -0.12}, {-0.12, -0.16}, {-0.08, 0.06}, {-0.28, 0.08}})); // seed bag
    engrave(c, t, body, 0.025);
    engrave(c, t, smooth({{-0.05, 0.0}, {0.0, 0.3}, {-0.05, 0.45}}, false), 0.02);
    engrave(c, t, smooth({{0.05, -0.1}, {0.18, 0.3}, {0.3, 0.6}}, false), 0.02);
    rod(c, t, polyPath({{-0.75, 0.78}, {0.7, 0.78}}, false), 0.03); // furrow
    c.noPen();
    c.setBrush(t.relief);
    // Seven seeds fall in three columns: x cycles through 0.60, 0.67 and 0.74, while y sinks
    // steadily from -0.60 to -0.18. The pen is off and the brush set just above, and the stars of
    // variant 1 use these same settings.
    for (int i = 0; i < 7; ++i)
        c.circle(P(0.6 + (i % 3) * 0.07, -0.6 + i * 0.07), 0.022);
    if (variant == 1) {
        for (int i = 0; i < 6; ++i) {
            // Six stars run from 200 to 340 degrees, evenly to both sides of the top at 270. The
            // first and last lie at the same height, about (-0.68, -0.30) and (0.68, -0.30).
            const double a = qDegreesToRadians(200.0 + i * 28.0);
            c.polygon(starPolygon(P(0.72 * std::cos(a), 0.72 * std::sin(a) - 0.05), 0.07));
        }
    }
}

void vitruvian(Canvas &c, const Tones &t)
{
    // Circle and square fix the reach of the limbs. Level arms end at x -0.7 and 0.7 on the sides
    // of the square, and straight legs at y 0.78 on its base. A raised hand at (0.6, -0.62) is
    // about 0.877 from the circle's centre, just inside the radius of 0.88. Changing either frame
    // means adjusting the limb ends.
    c.setPen(t.relief, 0.04);
    c.noBrush();
    c.circle(P(0, 0.02), 0.88);
    c.rect(QRectF(-0.7, -0.62, 1.4, 1.4));
    c.noPen();
    raise(c, t, ellipsePath(P(0, -0.48), 0.1, 0.12));
    raise(c, t, smooth({{-0.12, -0.35}, {0.12, -0.35}, {0.1, 0.1}, {-0.1, 0.1}}));
    // Two positions of arms and legs, as in the drawing.
    for (const QVector<P> &limb : QVector<QVector<P>>{{{-0.1, -0.3}, {-0.7, -0.3}},
                                                      {{0.1, -0.3}, {0.7, -0.3}},
                                                      {{-0.1, -0.3}, {-0.6, -0.62}},
                                                      {{0.1, -0.3}, {0.6, -0.62}},
                                                      {{-0.05, 0.08}, {-0.08, 0.78}},
                                                      {{0.05, 0.08}, {0.08, 0.78}},
                                                      {{-0.05, 0.08}, {-0.45, 0.75}},
                                                      {{0.05, 0.08}, {0.45, 0.75}}})
        rod(c, t, polyPath(limb, false), 0.065);
}

// Both poses face left and share the rump points near (0.55, -0.05) and (0.62, 0.05). That is why
// drawHorse can use one tail for both, while legs, mane and eye need separate positions.
QPainterPath horseBody(bool rearing)
{
    if (rearing)
        return smooth({{0.55, -0.05},
                       {0.3, -0.16},
                       {0.0, -0.22},
                       {-0.2, -0.32},
                       {-0.32, -0.55},
                       {-0.4, -0.72},
                       {-0.44, -0.8},
                       {-0.5, -0.72},
                       {-0.66, -0.62},
                       {-0.8, -0.48},
                       {-0.74, -0.42},
                       {-0.58, -0.5},
                       {-0.5, -0.42},
                       {-0.46, -0.2},
                       {-0.4, 0.05},
                       {-0.1, 0.18},
                       {0.25, 0.2},
                       {0.5, 0.18},
                       {0.62, 0.05}},
                      true, 0.85);
    return smooth({{0.55, -0.05},
                   {0.3, -0.1},
                   {0.0, -0.12},
                   {-0.25, -0.15},
                   {-0.4, -0.35},
                   {-0.5, -0.5},
                   {-0.53, -0.57},
                   {-0.57, -0.5},
                   {-0.7, -0.38},
                   {-0.82, -0.2},
                   {-0.76, -0.14},
                   {-0.6, -0.22},
                   {-0.52, -0.18},
                   {-0.5, 0.0},
                   {-0.46, 0.22},
                   {-0.1, 0.3},
                   {0.25, 0.28},
                   {0.5, 0.22},
                   {0.62, 0.05}},
                  true, 0.85);
}

} // namespace

// Draws body, legs and tail, then the body outline, which stays visible over the tops of the legs.
// There is no save or restore here, so the pen and brush chosen for the eye are still set on
// return.
void drawHorse(Canvas &c, const Tones &t, bool rearing)
{
    const QPainterPath body = horseBody(rearing);
    raise(c, t, body);
    const double w = 0.075;
    if (rearing) {
        rod(c, t, smooth({{-0.38, 0.05}, {-0.6, 0.05}, {-0.62, -0.15}}, false), w);
        rod(c, t, smooth({{-0.3, 0.1}, {-0.5, 0.25}, {-0.62, 0.15}}, false), w);
        rod(c, t, smooth({{0.4, 0.15}, {0.35, 0.45}, {0.25, 0.7}}, false), w);
        rod(c, t, smooth({{0.5, 0.12}, {0.6, 0.45}, {0.55, 0.72}}, false), w);
    } else {
        rod(c, t, smooth({{-0.42, 0.22}, {-0.44, 0.48}, {-0.46, 0.72}}, false), w);
        rod(c, t, smooth({{-0.3, 0.25}, {-0.22, 0.48}, {-0.3, 0.7}}, false), w);
        rod(c, t, smooth({{0.38, 0.22}, {0.34, 0.48}, {0.4, 0.72}}, false), w);
        rod(c, t, smooth({{0.5, 0.18}, {0.56, 0.45}, {0.52, 0.72}}, false), w);
    }
    rod(c, t, smooth({{0.58, -0.04}, {0.75, 0.05}, {0.78, 0.35}}, false), 0.06); // tail
    engrave(c, t, body, 0.025);
    engrave(
        c, t,
        smooth(
            {{-0.44, rearing ? -0.7 : -0.5}, {-0.3, rearing ? -0.45 : -0.3}, {-0.2, rearing ? -0.3 : -0.14}},
            false),
        0.02); // mane
    c.noPen();
    c.setBrush(t.field);
    c.circle(rearing ? P(-0.6, -0.62) : P(-0.66, -0.38), 0.025);
}

namespace {

// Only variant 1 uses the rearing horse. The figure is given relative to seat, so it moves with
// the back of the horse, while the lion and the windmill have fixed positions.
void rider(Canvas &c, int variant, const Tones &t)
{
    const bool rearing = variant == 1;
    c.save();
    c.scale(0.95);
    c.translate(0.05, 0.1);
    drawHorse(c, t, rearing);
    // The rider sits on the horse's back.
    const P seat = rearing ? P(0.05, -0.3) : P(0.0, -0.2);
    const QPainterPath rider =
        smooth({seat + P(-0.12, 0.05), seat + P(-0.1, -0.3), seat + P(0.0, -0.42), seat + P(0.1, -0.3),
                seat + P(0.12, 0.05), seat + P(0.05, 0.25), seat + P(-0.05, 0.25)});
    raise(c, t, rider);
    raise(c, t, ellipsePath(seat + P(-0.02, -0.52), 0.08, 0.09));
    engrave(c, t, rider, 0.02);
    switch (variant) {
    case 0: // spear thrust down at the lion
        rod(c, t, polyPath({seat + P(0.0, -0.3), seat + P(-0.25, -0.2)}, false), 0.05);
        // For this variant seat is (0, -0.2), so the spear runs from (0.2, -0.55) to (-0.55,
        // 0.55). That end is exactly a point of the lion's outline in the next line, so a change
        // to the seat would make the spear miss.
        rod(c, t, polyPath({seat + P(0.2, -0.35), seat + P(-0.55, 0.75)}, false), 0.025);
        raise(c, t, smooth({{-0.72, 0.62}, {-0.55, 0.55}, {-0.4, 0.62}, {-0.45, 0.75}, {-0.7, 0.75}}));
        break;
    case 1: // sword raised, shield held forward
        rod(c, t, smooth({seat + P(0.05, -0.32), seat + P(0.2, -0.48), seat + P(0.18, -0.62)}, false), 0.05);
        // The blade starts where the sword arm ends, at seat + (0.18, -0.62). Both lines have to
        // keep this point in common, or the sword leaves the hand.
        rod(c, t, polyPath({seat + P(0.18, -0.62), seat + P(-0.15, -0.9)}, false), 0.035);
        raise(c, t, ellipsePath(seat + P(-0.17, -0.18), 0.1, 0.13));
        engrave(c, t, ellipsePath(seat + P(-0.17, -0.18), 0.06, 0.08), 0.015);
        break;
    case 2: // raised right hand
        rod(c, t, smooth({seat + P(-0.05, -0.32), seat + P(-0.2, -0.38), seat + P(-0.3, -0.5)}, false), 0.05);
        break;
    default: { // lance forward, a windmill behind
        rod(c, t, polyPath({seat + P(0.1, -0.2), seat + P(-0.8, -0.3)}, false), 0.025);
        // The inner save limits the shift to the windmill, so tower and sails can be drawn around
        // their own hub at (0, 0). The sails are turned to 45, 135, 225 and 315 degrees, forming a
        // diagonal cross.
        c.save();
        c.translate(0.55, -0.55);
        raise(c, t, polyPath({{-0.08, 0.0}, {0.08, 0.0}, {0.1, 0.3}, {-0.1, 0.3}}));
        for (int i = 0; i < 4; ++i)
            rod(c, t, rotated(polyPath({{0, 0}, {0, -0.28}}, false), 45 + i * 90), 0.04);
        c.restore();
        break;
    }
    }
    c.restore();
}

// Variants 2 and 1 each draw a complete figure and return early. Any other value falls through to
// the discus thrower at the end.
void runner(Canvas &c, int variant, const Tones &t)
{
    if (variant == 2) {
        // A figure whose arm becomes the euro sign.
        raise(c, t, ellipsePath(P(-0.1, -0.58), 0.14, 0.15));
        rod(c, t, smooth({{-0.1, -0.4}, {-0.1, 0.1}}, false), 0.12);
        rod(c, t, smooth({{-0.1, 0.1}, {-0.3, 0.45}, {-0.35, 0.75}}, false), 0.1);
        rod(c, t, smooth({{-0.1, 0.1}, {0.1, 0.45}, {0.2, 0.75}}, false), 0.1);
        rod(c, t, smooth({{-0.12, -0.28}, {-0.45, -0.1}, {-0.6, -0.35}}, false), 0.08);
        c.setBrush(t.relief);
        // The sign is drawn as text, so its exact shape depends on the font. The literal holds a
        // character outside ASCII, which means the compiler has to read this source as UTF-8.
        c.text(QStringLiteral("€"), P(0.38, 0.05), 0.75, true, Align::Center);
        return;
    }
    if (variant == 1) {
        // Striding form with flame-like muscles.
        const QPainterPath form = smooth({{-0.1, -0.75},
                                          {0.1, -0.7},
                                          {0.2, -0.45},
                                          {0.45, -0.3},
                                          {0.3, -0.2},
                                          {0.25, 0.1},
                                          {0.5, 0.45},
                                          {0.6, 0.75},
                                          {0.35, 0.75},
                                          {0.1, 0.35},
                                          {-0.15, 0.4},
                                          {-0.45, 0.75},
                                          {-0.62, 0.72},
                                          {-0.35, 0.25},
                                          {-0.2, -0.1},
                                          {-0.45, -0.25},
                                          {-0.2, -0.45}});
        raise(c, t, form);
        engrave(c, t, form, 0.025);
        for (int i = 0; i < 4; ++i)
            engrave(c, t,
                    smooth({{-0.1 + i * 0.08, -0.5 + i * 0.2},
                            {0.15 + i * 0.06, -0.35 + i * 0.2},
                            {0.4 + i * 0.03, -0.4 + i * 0.25}},
                           false),
                    0.02);
        return;
    }
    raise(c, t, ellipsePath(P(0.05, -0.62), 0.11, 0.12));
    // Trunk and legs share the hip at (-0.08, 0.05). Limbs are separate rods, so such common end
    // points are what holds the figure together.
    rod(c, t, smooth({{0.02, -0.48}, {-0.05, -0.2}, {-0.08, 0.05}}, false), 0.14);
    rod(c, t, smooth({{-0.08, 0.05}, {-0.4, 0.25}, {-0.55, 0.6}}, false), 0.09);
    rod(c, t, smooth({{-0.08, 0.05}, {0.2, 0.35}, {0.15, 0.7}, {0.35, 0.72}}, false), 0.09);
    rod(c, t, smooth({{0.0, -0.4}, {0.3, -0.3}, {0.45, -0.5}}, false), 0.07);
    rod(c, t, smooth({{-0.03, -0.38}, {-0.3, -0.3}, {-0.45, -0.12}}, false), 0.07);
    c.setPen(t.relief, 0.04);
    c.noBrush();
    // The throwing hand ends at (0.45, -0.5), about 0.106 from this centre. With a radius of 0.12
    // the ring just encloses the hand, so the discus looks held.
    c.circle(P(0.52, -0.58), 0.12); // the discus
    c.noPen();
}

// Draws one robed figure in its own coordinates, with the head at y -0.58 and the hem at y 0.8,
// then shifts it to at and scales it by s. The left arm of the picture is the same in every case;
// armUp changes only the other one and adds a flame-like tip above the hand.
void standingFigure(Canvas &c, const Tones &t, const P &at, double s, bool armUp, bool hat)
{
    c.save();
    c.translate(at.x(), at.y());
    c.scale(s);
    const QPainterPath robe =
        smooth({{-0.12, -0.45}, {0.12, -0.45}, {0.2, 0.2}, {0.32, 0.8}, {-0.32, 0.8}, {-0.2, 0.2}});
    raise(c, t, robe);
    raise(c, t, ellipsePath(P(0, -0.58), 0.11, 0.12));
    engrave(c, t, robe, 0.03);
    for (int i = -1; i <= 1; ++i)
        engrave(c, t, smooth({{i * 0.05, -0.3}, {i * 0.1, 0.3}, {i * 0.14, 0.78}}, false), 0.02);
    if (armUp) {
        rod(c, t, smooth({{0.1, -0.4}, {0.25, -0.6}, {0.28, -0.9}}, false), 0.07);
        raise(c, t, smooth({{0.22, -0.92}, {0.28, -1.08}, {0.34, -0.92}}));
    } else {
        rod(c, t, smooth({{0.1, -0.4}, {0.22, -0.1}, {0.18, 0.15}}, false), 0.07);
    }
    rod(c, t, smooth({{-0.1, -0.4}, {-0.22, -0.1}, {-0.15, 0.1}}, false), 0.07);
    if (hat) {
        raise(c, t, smooth({{-0.3, -0.66}, {0.0, -0.8}, {0.3, -0.66}, {0.0, -0.7}}));
        raise(c, t, ellipsePath(P(0.0, -0.85), 0.05, 0.05));
    }
    c.restore();
}

void statue(Canvas &c, int variant, const Tones &t)
{
    switch (variant) {
    case 2: // two figures in uniform
        // At scale 0.9 the hem reaches 0.288 to either side. Centred at x -0.28 and 0.28, the two
        // robes just touch in the middle.
        standingFigure(c, t, P(-0.28, 0.05), 0.9, false, true);
        standingFigure(c, t, P(0.28, 0.05), 0.9, false, true);
        break;
    case 3: { // mother with child
        standingFigure(c, t, P(0, 0.05), 1.0, false, false);
        raise(c, t, ellipsePath(P(-0.2, -0.22), 0.08, 0.08));
        raise(c, t, smooth({{-0.3, -0.12}, {-0.1, -0.14}, {-0.08, 0.12}, {-0.28, 0.12}}));
        c.setPen(t.relief, 0.04);
        c.noBrush();
        // The ring is a halo. The figure is shifted down by 0.05, which puts its head at y -0.53,
        // and the circle uses the same centre.
        c.circle(P(0, -0.53), 0.2);
        c.noPen();
        break;
    }
    case 1: { // a woman with a shield and a harp at her side
        standingFigure(c, t, P(-0.1, 0.05), 1.0, false, false);
        raise(c, t, ellipsePath(P(0.35, 0.35), 0.18, 0.22));
        engrave(c, t, ellipsePath(P(0.35, 0.35), 0.12, 0.15), 0.02);
        break;
    }
    default: // standing with the arm raised
        // The raised arm reaches y -1.08 in the figure's own coordinates. Scale 0.95 and shift 0.1
        // bring that to about -0.93, and the hem to 0.86, where it overlaps the base drawn next.
        standingFigure(c, t, P(0, 0.1), 0.95, true, false);
        raise(c, t, polyPath({{-0.35, 0.82}, {0.35, 0.82}, {0.3, 0.9}, {-0.3, 0.9}}));
        break;
    }
}

// The cross-shaped idol: arms out, head tilted, a small figure on its chest.
void idol(Canvas &c, const Tones &t)
{
    const QPainterPath body = smooth({{-0.12, -0.45},
                                      {-0.7, -0.2},
                                      {-0.78, -0.06},
                                      {-0.7, 0.05},
                                      {-0.15, 0.0},
                                      {-0.12, 0.55},
                                      {-0.2, 0.85},
                                      {0.2, 0.85},
                                      {0.12, 0.55},
                                      {0.15, 0.0},
                                      {0.7, 0.05},
                                      {0.78, -0.06},
                                      {0.7, -0.2},
                                      {0.12, -0.45}},
                                     true, 0.6);
    raise(c, t, body);
    // The head is turned about its own centre, given as the last argument, so it tilts without
    // moving off the neck.
    raise(c, t, rotated(ellipsePath(P(0.05, -0.62), 0.16, 0.2), -20, P(0.05, -0.62)));
    engrave(c, t, body, 0.025);
    engrave(c, t, smooth({{-0.06, -0.1}, {0.0, -0.2}, {0.06, -0.1}, {0.0, 0.1}}), 0.02);
    engrave(c, t, polyPath({{-0.1, 0.3}, {0.1, 0.3}}, false), 0.02);
}

// People holding hands, or two hands meeting.
void hands(Canvas &c, const Tones &t)
{
    for (int i = 0; i < 3; ++i) {
        const double x = -0.45 + i * 0.45;
        // The middle figure is larger: its head is centred at y -0.38, the outer ones at about
        // -0.32. The feet stay at y 0.72 regardless of s, so the three stand on one ground line.
        const double s = i == 1 ? 1.0 : 0.85;
        raise(c, t, ellipsePath(P(x, -0.38 * s), 0.12 * s, 0.13 * s));
        raise(c, t,
              smooth({{x - 0.16 * s, -0.2},
                      {x + 0.16 * s, -0.2},
                      {x + 0.2 * s, 0.4},
                      {x + 0.12, 0.72},
                      {x - 0.12, 0.72},
                      {x - 0.2 * s, 0.4}}));
    }
    rod(c, t, smooth({{-0.35, -0.12}, {-0.22, -0.45}, {-0.1, -0.12}}, false), 0.06);
    rod(c, t, smooth({{0.1, -0.12}, {0.22, -0.45}, {0.35, -0.12}}, false), 0.06);
    rod(c, t, smooth({{-0.58, -0.1}, {-0.75, 0.2}}, false), 0.06);
    rod(c, t, smooth({{0.58, -0.1}, {0.75, 0.2}}, false), 0.06);
    c.noPen();
    c.setBrush(t.relief);
    c.polygon(starPolygon(P(-0.22, -0.62), 0.08));
    c.polygon(starPolygon(P(0.22, -0.62), 0.08));
}

} // namespace

// The meaning of variant depends on the motif: for a portrait it is the set of look flags,
// elsewhere a small number choosing a design. Vitruvian, Idol and Hands ignore it. A motif without
// a case here draws nothing and reports nothing, so a new figure has to be added to this switch.
void drawPeople(Canvas &c, const MotifSpec &m, const Tones &t)
{
    switch (m.motif) {
    case Motif::Portrait:
        drawPortrait(c, m.variant, t);
        break;
    case Motif::TwoPortraits:
        twoPortraits(c, m.variant, t);
        break;
    case Motif::Marianne:
        marianne(c, m.variant, t);
        break;
    case Motif::Sower:
        sower(c, m.variant, t);
        break;
    case Motif::Vitruvian:
        vitruvian(c, t);
        break;
    case Motif::Rider:
        rider(c, m.variant, t);
        break;
    case Motif::Runner:
        runner(c, m.variant, t);
        break;
    case Motif::Statue:
        statue(c, m.variant, t);
        break;
    case Motif::Idol:
        idol(c, t);
        break;
    case Motif::Hands:
        hands(c, t);
        break;
    default:
        break;
    }
}

} // namespace datagen::kit
