// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "Flags.h"

#include "Motifs.h"

#include <QBuffer>
#include <QPainter>
#include <QtMath>
#include <cmath>

namespace datagen {

namespace {

// Takes a colour as 0xRRGGBB and sets the top byte, so the result is opaque: 0xFEDF00 becomes
// 0xfffedf00, which is red 254, green 223, blue 0.
QColor rgb(quint32 v)
{
    return QColor::fromRgb(QRgb(0xff000000u | v));
}

const QColor kOutline(0x30, 0x30, 0x38);

// The sides run straight down for 55% of the height, then two mirrored curves meet in a point at
// the bottom centre. In a 100 by 100 box the right curve starts at (100, 55), is pulled by (100,
// 85) and (70, 95), and ends at (50, 100). All control points lie inside r, so the path never
// leaves it.
QPainterPath shieldPath(const QRectF &r)
{
    QPainterPath p;
    p.moveTo(r.topLeft());
    p.lineTo(r.topRight());
    p.lineTo(r.right(), r.top() + r.height() * 0.55);
    p.cubicTo(r.right(), r.top() + r.height() * 0.85, r.center().x() + r.width() * 0.2,
              r.bottom() - r.height() * 0.05, r.center().x(), r.bottom());
    p.cubicTo(r.center().x() - r.width() * 0.2, r.bottom() - r.height() * 0.05, r.left(),
              r.top() + r.height() * 0.85, r.left(), r.top() + r.height() * 0.55);
    p.closeSubpath();
    return p;
}

// Three points joined by two notches: the middle one touches the top of r, the outer ones start
// 30% down and the notches 65% down. Just the brush is set here, so whatever pen the caller left
// decides whether there is an outline.
void crown(Canvas &c, const QRectF &r, const QColor &colour)
{
    QPolygonF p;
    p << QPointF(r.left(), r.bottom()) << QPointF(r.left(), r.top() + r.height() * 0.3)
      << QPointF(r.left() + r.width() * 0.25, r.top() + r.height() * 0.65) << QPointF(r.center().x(), r.top())
      << QPointF(r.right() - r.width() * 0.25, r.top() + r.height() * 0.65)
      << QPointF(r.right(), r.top() + r.height() * 0.3) << QPointF(r.right(), r.bottom());
    c.setBrush(colour);
    c.polygon(p);
}

// Simplified coats of arms in colour, drawn into box (roughly the shield's bounds).
void flagEmblem(Canvas &c, Arms arms, const QRectF &box)
{
    // The base line width is 5% of the box, but at least 0.6 so that small flags keep a visible
    // outline: a box 20 wide gives 1.0, one 10 wide gives 0.6 instead of 0.5. The cases below
    // scale this value, so a factor of 0.4 can still go under 0.6.
    const double lw = std::max(0.6, box.width() * 0.05);
    switch (arms) {
    case Arms::Andorra: {
        const QPainterPath s = shieldPath(box);
        c.setPen(kOutline, lw);
        c.setBrush(rgb(0xFEDF00));
        c.fillPath(s);
        c.noPen();
        c.setBrush(rgb(0xD50032));
        // One quarter of the shield: the upper charges use offsets from 0 to h, the lower ones add
        // a full h, and the right-hand ones add a full w.
        const double w = box.width() / 2, h = box.height() * 0.45;
        // Quarters: mitre, Foix pales, Catalan pales, cows of Béarn.
        c.polygon(QPolygonF({QPointF(box.left() + w * 0.5, box.top() + h * 0.15),
                             QPointF(box.left() + w * 0.75, box.top() + h * 0.85),
                             QPointF(box.left() + w * 0.25, box.top() + h * 0.85)}));
        // Pales start at 0.12, 0.42 and 0.72 of the quarter and are 0.16 wide, so the last ends at
        // 0.88 and both margins are 0.12.
        for (int i = 0; i < 3; ++i)
            c.rect(QRectF(box.left() + w + w * (0.12 + i * 0.3), box.top() + h * 0.08, w * 0.16, h * 0.84));
        for (int i = 0; i < 4; ++i)
            c.rect(QRectF(box.left() + w * (0.1 + i * 0.22), box.top() + h * 1.08, w * 0.12, h * 0.8));
        c.circle(QPointF(box.left() + w * 1.5, box.top() + h * 1.3), w * 0.16);
        c.circle(QPointF(box.left() + w * 1.5, box.top() + h * 1.75), w * 0.16);
        // The charges were painted over the filled shield, so its path is drawn once more with a
        // pen and no brush to put the outline back on top.
        c.setPen(kOutline, lw);
        c.noBrush();
        c.fillPath(s);
        break;
    }
    case Arms::Croatia: {
        // The shield takes the lower three quarters of the box; the top quarter is left for the
        // crown.
        const QRectF shield(box.left(), box.top() + box.height() * 0.25, box.width(), box.height() * 0.75);
        // The crown of five small shields above the chequered field.
        const double sw = box.width() / 5;
        const quint32 crownColours[] = {0x3C6EB4, 0x0F2A5E, 0x3C6EB4, 0x0F2A5E, 0xC8102E};
        c.setPen(kOutline, lw * 0.5);
        for (int i = 0; i < 5; ++i) {
            c.setBrush(rgb(crownColours[i]));
            c.fillPath(shieldPath(QRectF(box.left() + i * sw, box.top(), sw, box.height() * 0.25)));
        }
        // The whole shield is filled white first, so the loop below has to paint the red squares
        // alone.
        c.setBrush(rgb(0xFFFFFF));
        const QPainterPath s = shieldPath(shield);
        c.fillPath(s);
        c.noPen();
        c.setBrush(rgb(0xFF0000));
        const double cw = shield.width() / 5, ch = shield.height() / 6;
        for (int row = 0; row < 6; ++row) {
            for (int col = 0; col < 5; ++col) {
                // Squares with an even row and column sum are red, so row 0 has red at columns 0,
                // 2 and 4 and the top left corner is red. That makes three in even rows and two in
                // odd rows, 15 of the 30.
                if ((row + col) % 2 == 0) {
                    QPainterPath sq;
                    sq.addRect(shield.left() + col * cw, shield.top() + row * ch, cw, ch);
                    // The grid is a plain rectangle while the shield tapers, so each square is cut
                    // to the shield or the lower corners would stick out.
                    c.fillPath(sq.intersected(s));
                }
            }
        }
        // The red squares cover the inner half of the first outline, so it is drawn again over
        // them.
        c.setPen(kOutline, lw * 0.6);
        c.noBrush();
        c.fillPath(s);
        break;
    }
    case Arms::Slovakia: {
        const QPainterPath s = shieldPath(box);
        c.setPen(rgb(0xFFFFFF), lw * 1.4);
        c.setBrush(rgb(0xEE1C25));
        c.fillPath(s);
        c.noPen();
        c.setBrush(rgb(0x0B4EA2));
        const double r = box.width() * 0.2;
        QPainterPath hills;
        hills.addEllipse(QPointF(box.center().x(), box.bottom() - r * 0.7), r * 1.05, r);
        hills.addEllipse(QPointF(box.center().x() - r * 1.4, box.bottom() - r * 1.1), r, r * 0.9);
        hills.addEllipse(QPointF(box.center().x() + r * 1.4, box.bottom() - r * 1.1), r, r * 0.9);
        // Cutting the hills to the shield is needed: the middle ellipse reaches 0.3 r below the
        // box, which is 6 units for a box 100 wide, and the outer ones pass the curved sides.
        c.fillPath(hills.intersected(s));
        c.setBrush(rgb(0xFFFFFF));
        // bw is both the width of the upright and the height of the two crossbars, so the arms of
        // the cross are equally thick. The lower bar is the longer one.
        const double x = box.center().x(), bw = box.width() * 0.1;
        c.rect(QRectF(x - bw / 2, box.top() + box.height() * 0.12, bw, box.height() * 0.6));
        c.rect(QRectF(x - box.width() * 0.22, box.top() + box.height() * 0.25, box.width() * 0.44, bw));
        c.rect(QRectF(x - box.width() * 0.3, box.top() + box.height() * 0.42, box.width() * 0.6, bw));
        break;
    }
    case Arms::Slovenia: {
        const QPainterPath s = shieldPath(box);
        c.setPen(rgb(0xFF0000), lw * 1.4);
        c.setBrush(rgb(0x0000FF));
        c.fillPath(s);
        c.noPen();
        c.setBrush(rgb(0xFFFFFF));
        QPolygonF mount;
        mount << QPointF(box.left() + box.width() * 0.08, box.top() + box.height() * 0.72)
              << QPointF(box.left() + box.width() * 0.3, box.top() + box.height() * 0.5)
              << QPointF(box.left() + box.width() * 0.4, box.top() + box.height() * 0.58)
              << QPointF(box.center().x(), box.top() + box.height() * 0.32)
              << QPointF(box.right() - box.width() * 0.4, box.top() + box.height() * 0.58)
              << QPointF(box.right() - box.width() * 0.3, box.top() + box.height() * 0.5)
              << QPointF(box.right() - box.width() * 0.08, box.top() + box.height() * 0.72);
        c.polygon(mount);
        c.setBrush(rgb(0xFFDD00));
        const double sr = box.width() * 0.09;
        c.polygon(starPolygon(QPointF(box.center().x(), box.top() + box.height() * 0.13), sr));
        c.polygon(
            starPolygon(QPointF(box.center().x() - box.width() * 0.22, box.top() + box.height() * 0.2), sr));
        c.polygon(
            starPolygon(QPointF(box.center().x() + box.width() * 0.22, box.top() + box.height() * 0.2), sr));
        break;
    }
    case Arms::Spain: {
        const QRectF shield(box.left(), box.top() + box.height() * 0.25, box.width(), box.height() * 0.75);
        // The crown fills the top 22% of the box and the shield starts at 25%, which leaves a
        // narrow gap. It gets no outline because drawFlag has switched the pen off by then.
        crown(c, QRectF(box.left() + box.width() * 0.2, box.top(), box.width() * 0.6, box.height() * 0.22),
              rgb(0xF1BF00));
        const QPainterPath s = shieldPath(shield);
        c.setPen(kOutline, lw * 0.5);
        c.setBrush(rgb(0xC8102E));
        c.fillPath(s);
        c.noPen();
        c.setBrush(rgb(0xF1BF00));
        // Just the upper right and lower left quarters are added; the other two keep the red of
        // the shield underneath.
        QPainterPath q;
        q.addRect(shield.center().x(), shield.top(), shield.width() / 2, shield.height() / 2);
        q.addRect(shield.left(), shield.center().y(), shield.width() / 2, shield.height() / 2);
        c.fillPath(q.intersected(s));
        // The pillars of Hercules at both sides.
        c.setBrush(rgb(0xE0E0E0));
        // The pillars stand outside the box, reaching 30% of its width beyond each side, so
        // whoever chooses the box must leave that room free.
        c.rect(
            QRectF(box.left() - box.width() * 0.3, shield.top(), box.width() * 0.15, shield.height() * 0.8));
        c.rect(QRectF(box.right() + box.width() * 0.15, shield.top(), box.width() * 0.15,
                      shield.height() * 0.8));
        break;
    }
    case Arms::Portugal: {
        c.setPen(rgb(0xFFE900), lw * 1.3);
        c.noBrush();
        const QPointF centre = box.center();
        // The sphere and the shield are sized from the box width alone; the box height merely
        // places the centre.
        const double r = box.width() * 0.5;
        c.circle(centre, r);
        c.ellipse(centre, r, r * 0.35);
        c.ellipse(centre, r * 0.35, r);
        const QRectF shield(centre.x() - r * 0.5, centre.y() - r * 0.6, r, r * 1.15);
        c.setPen(rgb(0xFFFFFF), lw * 0.6);
        c.setBrush(rgb(0xDA291C));
        c.fillPath(shieldPath(shield));
        c.noPen();
        c.setBrush(rgb(0xFFFFFF));
        // The same outline, inset by 0.17 r on every side, leaves a red border around the white
        // field.
        c.fillPath(shieldPath(shield.adjusted(r * 0.17, r * 0.17, -r * 0.17, -r * 0.17)));
        c.setBrush(rgb(0x003399));
        const double d = r * 0.1;
        const QPointF sc = shield.center();
        // The offsets are fractions of r from the shield's centre and place five dots in a cross.
        for (const QPointF &o :
             {QPointF(0, -0.22), QPointF(-0.22, 0), QPointF(0, 0), QPointF(0.22, 0), QPointF(0, 0.24)})
            c.circle(sc + o * r, d);
        break;
    }
    case Arms::SanMarino: {
        const QPointF centre = box.center();
        c.setPen(rgb(0x4A8C2A), lw * 1.6);
        c.noBrush();
        QPainterPath wreath;
        wreath.moveTo(centre + QPointF(-box.width() * 0.5, -box.height() * 0.2));
        wreath.quadTo(centre + QPointF(-box.width() * 0.55, box.height() * 0.55),
                      centre + QPointF(0, box.height() * 0.5));
        wreath.quadTo(centre + QPointF(box.width() * 0.55, box.height() * 0.55),
                      centre + QPointF(box.width() * 0.5, -box.height() * 0.2));
        // The wreath is an open curve, so it is stroked; as a filled shape it would be closed
        // across the top.
        c.strokePath(wreath);
        const QRectF shield(centre.x() - box.width() * 0.32, box.top() + box.height() * 0.22,
                            box.width() * 0.64, box.height() * 0.66);
        c.setPen(rgb(0xD4A017), lw * 0.6);
        c.setBrush(rgb(0x5EB6E4));
        c.fillPath(shieldPath(shield));
        c.noPen();
        c.setBrush(rgb(0xFFFFFF));
        const double tw = shield.width() / 5;
        for (int i = 0; i < 3; ++i) {
            // Towers begin at 0.6, 2.2 and 3.8 times tw and are 0.8 tw wide, so the gaps are as
            // wide as the towers.
            const double tx = shield.left() + tw * (0.6 + i * 1.6);
            // All three share a foot at 75% of the shield height and the middle one is taller.
            // With a shield 100 high it runs from 20 to 75, the others from 30 to 75.
            const double th = shield.height() * (i == 1 ? 0.55 : 0.45);
            c.rect(QRectF(tx, shield.bottom() - shield.height() * 0.25 - th, tw * 0.8, th));
        }
        crown(c, QRectF(centre.x() - box.width() * 0.25, box.top(), box.width() * 0.5, box.height() * 0.2),
              rgb(0xD4A017));
        break;
    }
    case Arms::Vatican: {
        const QPointF centre = box.center();
        const double s = box.width();
        // Crossed keys: gold to the right, silver to the left, under the tiara.
        for (int k = 0; k < 2; ++k) {
            // Each key is drawn upright around the origin and then turned about a point below the
            // box centre. Saving and restoring keeps the second key from adding its rotation to
            // the first, and lets the tiara use plain coordinates again.
            c.save();
            c.translate(centre.x(), centre.y() + s * 0.15);
            c.rotate(k == 0 ? 40 : -40);
            c.setPen(kOutline, lw * 0.4);
            c.setBrush(k == 0 ? rgb(0xD4A017) : rgb(0xC0C0C0));
            c.rect(QRectF(-s * 0.05, -s * 0.45, s * 0.1, s * 0.8));
            c.rect(QRectF(-s * 0.05, s * 0.2, s * 0.22, s * 0.08));
            c.circle(QPointF(0, -s * 0.48), s * 0.1);
            c.restore();
        }
        c.setPen(kOutline, lw * 0.4);
        c.setBrush(rgb(0xF0F0F0));
        QPainterPath tiara;
        tiara.moveTo(centre + QPointF(-s * 0.2, -s * 0.05));
        tiara.cubicTo(centre + QPointF(-s * 0.2, -s * 0.45), centre + QPointF(s * 0.2, -s * 0.45),
                      centre + QPointF(s * 0.2, -s * 0.05));
        tiara.closeSubpath();
        c.fillPath(tiara);
        c.setBrush(rgb(0xD4A017));
        for (int i = 0; i < 3; ++i)
            c.rect(QRectF(centre.x() - s * 0.2, centre.y() - s * (0.1 + i * 0.11), s * 0.4, s * 0.035));
        c.circle(centre + QPointF(0, -s * 0.42), s * 0.04);
        break;
    }
    // Arms without a case here draw nothing, even though drawFlag still works out a box for them.
    default:
        break;
    }
}

void cyprusIsland(Canvas &c, const QRectF &r)
{
    // The island, sketched from its outline: the panhandle points north-east.
    QTransform place;
    // QTransform applies the later call first: the outline is scaled about its own origin and then
    // moved to a point slightly above the centre. Swapping the calls would scale the offset too.
    place.translate(r.center().x(), r.center().y() - r.height() * 0.08);
    // Both axes use the width, so the island keeps its proportions whatever the shape of the flag.
    place.scale(r.width() * 0.3, r.width() * 0.3);
    c.noPen();
    c.setBrush(rgb(0xD57800));
    c.fillPath(place.map(mapPath(MapShape::Cyprus)));
    // Two olive branches below.
    c.setPen(rgb(0x4E5B31), r.height() * 0.03);
    // The side factor mirrors the horizontal offsets, so one set of numbers gives both branches.
    for (int side : {-1, 1}) {
        QPainterPath branch;
        const QPointF a = r.center() + QPointF(side * r.width() * 0.03, r.height() * 0.32);
        const QPointF b = r.center() + QPointF(side * r.width() * 0.2, r.height() * 0.2);
        branch.moveTo(a);
        branch.quadTo(r.center() + QPointF(side * r.width() * 0.12, r.height() * 0.33), b);
        c.strokePath(branch);
        c.noPen();
        c.setBrush(rgb(0x4E5B31));
        for (int i = 1; i <= 3; ++i) {
            // Leaf pairs sit at 2/7, 4/7 and 6/7 of the straight line from a to b, not on the
            // curve itself, and the last pair stops short of the tip.
            const QPointF at = a + (b - a) * (i / 3.5);
            c.ellipse(at + QPointF(0, -r.height() * 0.03), r.width() * 0.025, r.height() * 0.03);
            c.ellipse(at + QPointF(0, r.height() * 0.035), r.width() * 0.025, r.height() * 0.03);
        }
        // The leaves were drawn without a pen, so it is set again for the next branch's stroke.
        c.setPen(rgb(0x4E5B31), r.height() * 0.03);
    }
}

} // namespace

// The Europe layout reads two colours and no band count, so the third colour is a filler. The -1
// means no emblem, since drawFlag draws arms for values from zero up.
Flag europeFlag()
{
    return {FlagLayout::Europe, {0x003399, 0xFFCC00, 0}, 0, -1};
}

// Paints the field chosen by the layout first, then the arms over it. Everything is measured from
// r, so the same code serves the small bitmap and the large country picture. The canvas's pen and
// brush are left changed, so callers set their own afterwards.
void drawFlag(Canvas &c, const Flag &flag, const QRectF &r)
{
    c.noPen();
    // The index is not checked: a banded flag needs a colour for every band.
    const auto col = [&](int i) { return rgb(flag.colours[size_t(i)]); };
    const double x = r.left(), y = r.top(), w = r.width(), h = r.height();
    switch (flag.layout) {
    case FlagLayout::Vertical: {
        const int n = flag.bands;
        // The split matters for two bands alone. It is normally half the width, but Portugal's
        // lies at 40%: on a flag 300 wide the bands are 120 and 180.
        double split = w / n;
        if (flag.emblem == int(Arms::Portugal))
            split = w * 0.4;
        for (int i = 0; i < n; ++i) {
            c.setBrush(col(i));
            const double left = n == 2 ? (i == 0 ? 0 : split) : i * w / n;
            const double width = n == 2 ? (i == 0 ? split : w - split) : w / n;
            // Every band but the last is half a unit too wide, and the next one paints over the
            // excess. This hides the seam that antialiasing would leave between touching edges,
            // without going past r. Three bands on a width of 300 start at 0, 100 and 200 and are
            // 100.5, 100.5 and 100 wide.
            c.rect(QRectF(x + left, y, width + (i < n - 1 ? 0.5 : 0), h));
        }
        break;
    }
    case FlagLayout::Horizontal:
        for (int i = 0; i < flag.bands; ++i) {
            c.setBrush(col(i));
            c.rect(QRectF(x, y + i * h / flag.bands, w, h / flag.bands + (i < flag.bands - 1 ? 0.5 : 0)));
        }
        break;
    case FlagLayout::Latvia:
        c.setBrush(col(0));
        c.rect(r);
        c.setBrush(col(1));
        // The middle stripe is a fifth of the height, which gives stripes of 2:1:2.
        c.rect(QRectF(x, y + h * 0.4, w, h * 0.2));
        break;
    case FlagLayout::Spain:
        c.setBrush(col(0));
        c.rect(r);
        c.setBrush(col(1));
        c.rect(QRectF(x, y + h * 0.25, w, h * 0.5));
        break;
    case FlagLayout::NordicCross:
        c.setBrush(col(0));
        c.rect(r);
        c.setBrush(col(1));
        // The width divides 5:3:10 and the height 4:3:4. On a flag of 180 by 110 the upright runs
        // from 50 to 80 and the bar from 40 to 70, so both are 30 thick.
        c.rect(QRectF(x + w * 5 / 18, y, w * 3 / 18, h));
        c.rect(QRectF(x, y + h * 4 / 11, w, h * 3 / 11));
        break;
    case FlagLayout::Greece: {
        for (int i = 0; i < 9; ++i) {
            c.setBrush(i % 2 ? col(1) : col(0));
            c.rect(QRectF(x, y + i * h / 9, w, h / 9 + 0.5));
        }
        // The canton is a square five stripes high and its cross is a fifth of that, exactly one
        // stripe thick. With h at 180 it measures 100, and the horizontal arm from 40 to 60 lines
        // up with the third stripe.
        const double s = h * 5 / 9;
        c.setBrush(col(0));
        c.rect(QRectF(x, y, s, s));
        c.setBrush(col(1));
        c.rect(QRectF(x + s * 2 / 5, y, s / 5, s));
        c.rect(QRectF(x, y + s * 2 / 5, s, s / 5));
        break;
    }
    case FlagLayout::Vatican:
        c.setBrush(col(0));
        c.rect(QRectF(x, y, w / 2 + 0.5, h));
        c.setBrush(col(1));
        c.rect(QRectF(x + w / 2, y, w / 2, h));
        break;
    case FlagLayout::Cyprus:
        c.setBrush(col(0));
        c.rect(r);
        cyprusIsland(c, r);
        break;
    case FlagLayout::Malta: {
        c.setBrush(col(0));
        c.rect(QRectF(x, y, w / 2 + 0.5, h));
        c.setBrush(col(1));
        c.rect(QRectF(x + w / 2, y, w / 2, h));
        // The George Cross in the canton, silver edged in red.
        const QPointF gc(x + w * 0.13, y + h * 0.19);
        const double a = h * 0.13, b = h * 0.04;
        QPainterPath cross;
        cross.addRect(gc.x() - b, gc.y() - a, 2 * b, 2 * a);
        cross.addRect(gc.x() - a, gc.y() - b, 2 * a, 2 * b);
        // The two bars overlap in the middle. The default odd-even rule would leave a hole there,
        // so the winding rule has to be set before the path is simplified.
        cross.setFillRule(Qt::WindingFill);
        c.setPen(rgb(0xCF142B), h * 0.015);
        c.setBrush(rgb(0xB8B8B8));
        // Simplifying merges the bars into one outline; otherwise the red pen would also draw the
        // edges that cross the centre.
        c.fillPath(cross.simplified());
        c.noPen();
        break;
    }
    case FlagLayout::Europe: {
        c.setBrush(col(0));
        c.rect(r);
        c.setBrush(col(1));
        for (int i = 0; i < 12; ++i) {
            // The first star is at the top, as y grows downwards and -90 degrees points up; the
            // others follow clockwise in steps of 30 degrees. With h at 180 the ring has a radius
            // of 60.
            const double a = qDegreesToRadians(-90.0 + i * 30.0);
            c.polygon(
                starPolygon(r.center() + QPointF(h / 3 * std::cos(a), h / 3 * std::sin(a)), h / 18 * 1.0));
        }
        break;
    }
    }
    if (flag.emblem >= 0) {
        const Arms arms = Arms(flag.emblem);
        QRectF box;
        switch (arms) {
        case Arms::Slovakia:
            box = QRectF(x + w * 0.2, y + h * 0.22, w * 0.22, h * 0.56);
            break;
        case Arms::Slovenia:
            box = QRectF(x + w * 0.2, y + h * 0.17, w * 0.14, h * 0.3);
            break;
        case Arms::Spain:
            box = QRectF(x + w * 0.26, y + h * 0.28, w * 0.14, h * 0.44);
            break;
        case Arms::Portugal:
            // A square centred on the seam between the two bands, which the vertical layout puts
            // at 40% of the width for these arms.
            box = QRectF(x + w * 0.4 - h * 0.22, y + h * 0.28, h * 0.44, h * 0.44);
            break;
        case Arms::Vatican:
            // Centred at three quarters of the width, the middle of the right-hand half.
            box = QRectF(x + w * 0.75 - h * 0.18, y + h * 0.3, h * 0.36, h * 0.4);
            break;
        case Arms::Croatia:
            box = QRectF(x + w / 2 - h * 0.13, y + h * 0.2, h * 0.26, h * 0.5);
            break;
        case Arms::Andorra:
            box = QRectF(x + w / 2 - h * 0.12, y + h * 0.3, h * 0.24, h * 0.36);
            break;
        default:
            box = QRectF(x + w / 2 - h * 0.2, y + h * 0.2, h * 0.4, h * 0.6);
            break;
        }
        flagEmblem(c, arms, box);
    }
}

// Returns a greyed copy and leaves the argument as it was. Pixels of the colour keep stay
// untouched, so the area around the flag still matches the background.
QImage greyed(const QImage &image, QRgb keep)
{
    // The conversion gives one 32-bit QRgb per pixel, which the cast of the scan line below relies
    // on.
    QImage out = image.convertToFormat(QImage::Format_RGB32);
    const QColor bg = QColor::fromRgb(keep);
    for (int y = 0; y < out.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            // Both sides get a full top byte, so a difference in alpha cannot stop a background
            // pixel from matching.
            if ((line[x] | 0xff000000u) == (keep | 0xff000000u))
                continue;
            const int g = qGray(line[x]);
            // Pale grey, halfway to the background: reads as "not available" on any flag.
            const int v = (g * 5 + bg.red() * 3) / 8 + 30;
            // The result can pass 255, hence the limit. With a background red of 192, black
            // becomes 576 / 8 + 30 = 102, while white comes to 261 and is cut to 255. Only the red
            // part of the background is used, which suits a neutral grey.
            const int c = std::min(255, v);
            line[x] = qRgb(c, c, std::min(255, c + 4));
        }
    }
    return out;
}

// Returns one image of double width: the normal flag on the left, its greyed form on the right.
QImage flagLooks(const Flag &flag)
{
    QImage look(kFlagLookWidth, kFlagLookHeight, QImage::Format_RGB32);
    look.fill(kBackground);
    {
        // This painter lives in its own block so that it has finished with look before the image
        // is read below.
        QPainter p(&look);
        p.setRenderHint(QPainter::Antialiasing);
        PainterCanvas c(&p);
        const QRectF r((kFlagLookWidth - kFlagWidth) / 2.0, 2, kFlagWidth, kFlagHeight);
        drawFlag(c, flag, r);
        c.setPen(kOutline, 1.0);
        c.noBrush();
        // The frame is moved out by half a pixel, so its one pixel line lies just outside the flag
        // and hides none of it.
        c.rect(r.adjusted(-0.5, -0.5, 0.5, 0.5));
    }
    // No fill is needed, as the two images drawn below cover the whole area.
    QImage both(kFlagLookWidth * 2, kFlagLookHeight, QImage::Format_RGB32);
    QPainter p(&both);
    p.drawImage(0, 0, look);
    p.drawImage(kFlagLookWidth, 0, greyed(look, kBackground));
    // The painter would otherwise still be active on the image when it is returned.
    p.end();
    return both;
}

QByteArray flagBitmap(const Flag &flag)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    flagLooks(flag).save(&buffer, "BMP");
    return bytes;
}

void drawCountryPicture(Canvas &c, const Country &country)
{
    const QPointF mid(500, 500);
    c.setPen(QColor(0x1f3a6e), 14);
    c.setBrush(QColor(0xf5f1e6));
    // With half of the 14 wide pen added, the disc reaches 493 units from the centre.
    c.circle(mid, 486);
    const QRectF flagRect(200, 210, 600, 400);
    c.noPen();
    c.setBrush(QColor(0xbdb6a6));
    // The shadow is the flag's rectangle shifted by 14 both ways; it must come before the flag,
    // which then covers all but the right and lower edges.
    c.rect(flagRect.translated(14, 14));
    drawFlag(c, country.flag, flagRect);
    c.setPen(kOutline, 4);
    c.noBrush();
    // The frame comes after the flag, whose bands would otherwise cover its inner half.
    c.rect(flagRect);
    const QString name = QString::fromUtf8(country.name);
    double h = 96;
    // Long names are shrunk to a width of 760. A name 950 wide at height 96 is set at 96 * 760 /
    // 950 = 76.8. The disc is about 845 wide at y 740, so the limit leaves some space at both
    // ends.
    const double w = Canvas::textWidth(name, h, true);
    if (w > 760)
        h *= 760 / w;
    c.noPen();
    c.setBrush(QColor(0x1f2a44));
    c.text(name, QPointF(500, 740), h, true, Align::Center);
    c.setBrush(QColor(0x5a6478));
    c.text(QString::fromLatin1(country.code), QPointF(500, 850), 70, true, Align::Center);
}

} // namespace datagen
