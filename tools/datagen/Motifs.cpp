// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "Motifs.h"

#include "MotifKit.h"

#include <QtMath>
#include <cmath>

namespace datagen {

namespace kit {

QPainterPath smooth(const QVector<QPointF> &pts, bool closed, double tension)
{
    QPainterPath p;
    const int n = int(pts.size());
    if (n < 2)
        return p;
    auto at = [&](int i) {
        if (closed)
            return pts[((i % n) + n) % n];
        return pts[std::clamp(i, 0, n - 1)];
    };
    p.moveTo(pts[0]);
    const int segments = closed ? n : n - 1;
    const double k = tension / 6.0;
    for (int i = 0; i < segments; ++i) {
        const QPointF p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        p.cubicTo(p1 + (p2 - p0) * k, p2 - (p3 - p1) * k, p2);
    }
    if (closed)
        p.closeSubpath();
    return p;
}

QPainterPath polyPath(const QVector<QPointF> &pts, bool closed)
{
    QPainterPath p;
    if (pts.isEmpty())
        return p;
    p.moveTo(pts[0]);
    for (int i = 1; i < pts.size(); ++i)
        p.lineTo(pts[i]);
    if (closed)
        p.closeSubpath();
    return p;
}

QPainterPath ellipsePath(const QPointF &centre, double rx, double ry)
{
    QPainterPath p;
    p.addEllipse(centre, rx, ry);
    return p;
}

QPainterPath rectPath(double x, double y, double w, double h)
{
    QPainterPath p;
    p.addRect(x, y, w, h);
    return p;
}

QPainterPath mirrored(const QPainterPath &p)
{
    return QTransform::fromScale(-1, 1).map(p);
}

QPainterPath rotated(const QPainterPath &p, double degrees, const QPointF &around)
{
    QTransform t;
    t.translate(around.x(), around.y());
    t.rotate(degrees);
    t.translate(-around.x(), -around.y());
    return t.map(p);
}

void raise(Canvas &c, const Tones &t, const QPainterPath &p)
{
    c.noPen();
    c.setBrush(t.relief);
    c.fillPath(p);
}

void engrave(Canvas &c, const Tones &t, const QPainterPath &p, double width)
{
    c.setPen(t.line, width);
    c.strokePath(p);
    c.noPen();
}

void cut(Canvas &c, const Tones &t, const QPainterPath &p)
{
    c.noPen();
    c.setBrush(t.field);
    c.fillPath(p);
}

void rod(Canvas &c, const Tones &t, const QPainterPath &p, double width)
{
    c.setPen(t.relief, width);
    c.strokePath(p);
    c.noPen();
}

QPainterPath leaf(const QPointF &a, const QPointF &b, double width)
{
    const QPointF d = b - a;
    const QPointF n(-d.y(), d.x());
    const double len = std::hypot(d.x(), d.y());
    const QPointF side = len > 0 ? n / len * width : QPointF();
    QPainterPath p;
    p.moveTo(a);
    p.cubicTo(a + d * 0.25 + side, a + d * 0.75 + side, b);
    p.cubicTo(a + d * 0.75 - side, a + d * 0.25 - side, a);
    p.closeSubpath();
    return p;
}

} // namespace kit

QPolygonF starPolygon(const QPointF &c, double outer, double rotation)
{
    QPolygonF p;
    const double inner = outer * 0.382;
    for (int i = 0; i < 10; ++i) {
        const double a = qDegreesToRadians(rotation - 90.0 + i * 36.0);
        const double r = (i % 2) ? inner : outer;
        p.append(QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a)));
    }
    return p;
}

namespace {

struct LonLat
{
    double lon, lat;
};

// Outlines as longitude/latitude, sketched from atlas maps; fine enough to be recognised on a coin.
const QVector<QVector<LonLat>> &outline(MapShape shape)
{
    static const QVector<QVector<LonLat>> europe = {
        {{-9.5, 43.0},
         {-8, 43.7},
         {-1.8, 43.4},
         {3.2, 42.4},
         {3.2, 41.9},
         {0.5, 40.7},
         {-0.3, 39.4},
         {0.2, 38.8},
         {-0.8, 37.6},
         {-2.1, 36.7},
         {-5.6, 36.0},
         {-6.4, 36.9},
         {-7.4, 37.2},
         {-8.9, 37.0},
         {-8.8, 38.7},
         {-9.5, 39.4},
         {-8.7, 41.0},
         {-8.9, 42.1}},
        {{-1.8, 43.4}, {-1.2, 46.2}, {-2.5, 47.3}, {-4.7, 48.0},  {-1.6, 48.7}, {-1.3, 49.7}, {1.5, 50.2},
         {2.5, 51.1},  {4.0, 51.9},  {4.8, 53.2},  {7.0, 53.6},   {8.6, 53.9},  {8.5, 55.0},  {8.1, 56.8},
         {10.6, 57.7}, {10.5, 56.5}, {10.9, 56.0}, {12.0, 54.2},  {14.2, 53.9}, {16, 54.5},   {18.5, 54.8},
         {21, 55.3},   {21.2, 56.2}, {21.6, 57.2}, {22.6, 57.75}, {24.3, 57.9}, {23.5, 59.2}, {28, 59.5},
         {30, 59.9},   {32, 60},     {32, 45},     {29.6, 45.2},  {28.6, 44.2}, {27.9, 42.7}, {28.0, 41.6},
         {26.2, 40.8}, {24.0, 40.8}, {22.9, 40.6}, {23.7, 39.9},  {22.6, 39.3}, {23.0, 38.2}, {24.0, 38.0},
         {22.8, 37.6}, {22.4, 36.5}, {21.7, 36.9}, {21.1, 37.9},  {21.3, 38.4}, {20.2, 39.6}, {19.4, 40.5},
         {19.5, 41.8}, {18.5, 42.5}, {16.0, 43.5}, {15.2, 44.3},  {13.7, 45.1}, {13.6, 45.8}, {12.3, 45.3},
         {12.5, 44.4}, {13.6, 43.5}, {14.3, 42.5}, {16.0, 41.4},  {18.5, 40.1}, {18.2, 39.8}, {17.0, 40.5},
         {16.6, 39.1}, {16.1, 38.0}, {15.7, 38.2}, {15.8, 39.5},  {15.0, 40.3}, {14.0, 41.0}, {12.3, 41.7},
         {10.5, 42.9}, {10.1, 44.0}, {8.8, 44.4},  {7.5, 43.8},   {6.5, 43.1},  {4.5, 43.5},  {3.2, 42.4}},
        {{5.0, 61.5},  {5.5, 59.0},  {7.0, 58.0},  {8.5, 58.3},  {10.5, 59.3}, {11.2, 58.4}, {12.5, 56.3},
         {14.2, 55.4}, {16.4, 56.6}, {18.5, 59.5}, {17.4, 60.6}, {17.7, 62.3}, {21.3, 64.5}, {22.5, 65.8},
         {25.4, 65.0}, {21.5, 62.5}, {21.5, 60.7}, {23, 59.9},   {26, 60.4},   {30, 61},     {30, 70},
         {28, 71},     {20, 70},     {15, 68.5},   {12.5, 66},   {10.5, 64.3}, {8, 63}},
        {{-5.7, 50.0},
         {1.4, 51.2},
         {1.7, 52.7},
         {0.1, 53.5},
         {-1.6, 55.6},
         {-2.0, 57.6},
         {-3.2, 58.6},
         {-5.0, 58.6},
         {-6.2, 56.7},
         {-5.0, 55.2},
         {-3.0, 54.3},
         {-4.7, 53.3},
         {-4.5, 52.1},
         {-5.2, 51.7},
         {-3.0, 51.4}},
        {{-6.0, 52.2},
         {-6.2, 53.9},
         {-5.5, 54.6},
         {-7.0, 55.3},
         {-8.5, 55.0},
         {-10.0, 54.0},
         {-9.8, 53.0},
         {-10.4, 51.9},
         {-8.5, 51.6}},
        {{12.4, 37.8}, {13.5, 38.2}, {15.6, 38.3}, {15.1, 36.7}, {14.3, 37.0}},
        {{8.4, 39.0}, {8.2, 40.9}, {9.2, 41.2}, {9.8, 40.5}, {9.6, 39.1}, {9.0, 39.0}},
        {{8.6, 41.4}, {8.7, 42.7}, {9.4, 43.0}, {9.5, 42.0}, {9.2, 41.4}},
        {{23.5, 35.3}, {24.3, 35.4}, {25.5, 35.3}, {26.3, 35.2}, {25.8, 35.0}, {24.7, 34.9}, {23.6, 35.2}},
        {{32.3, 34.7},
         {32.3, 35.1},
         {32.9, 35.2},
         {33.6, 35.35},
         {34.6, 35.7},
         {34.0, 35.3},
         {33.9, 34.95},
         {33.0, 34.6}},
    };
    static const QVector<QVector<LonLat>> estonia = {
        {{23.5, 59.2},  {24.0, 59.4}, {24.8, 59.5}, {25.5, 59.6}, {26.5, 59.5}, {27.5, 59.4}, {28.1, 59.4},
         {27.8, 59.1},  {27.4, 58.9}, {27.5, 58.3}, {27.6, 57.9}, {27.3, 57.6}, {26.5, 57.6}, {26.0, 57.8},
         {25.3, 57.95}, {24.4, 57.9}, {24.5, 58.3}, {23.8, 58.3}, {23.5, 58.6}, {23.5, 58.9}},
        {{21.8, 58.3}, {22.3, 58.6}, {23.0, 58.6}, {23.3, 58.4}, {22.7, 58.2}, {22.2, 57.9}, {21.9, 58.1}},
        {{22.3, 58.8}, {22.5, 59.05}, {23.0, 58.95}, {22.9, 58.75}, {22.5, 58.7}},
    };
    static const QVector<QVector<LonLat>> croatia = {
        {{13.5, 45.5},  {13.6, 45.1},  {13.9, 44.8},   {14.1, 45.0},  {14.3, 45.3}, {14.6, 45.2},
         {15.0, 44.6},  {15.5, 44.2},  {15.9, 43.7},   {16.4, 43.5},  {17.0, 43.4}, {17.6, 43.0},
         {18.1, 42.7},  {18.5, 42.45}, {18.55, 42.65}, {18.2, 42.95}, {17.7, 43.2}, {17.35, 43.55},
         {16.9, 43.95}, {16.4, 44.25}, {16.15, 44.6},  {15.8, 45.1},  {15.9, 45.2}, {16.3, 45.0},
         {16.9, 45.2},  {17.6, 45.1},  {18.5, 45.05},  {19.0, 44.9},  {19.4, 45.2}, {19.0, 45.5},
         {18.9, 45.9},  {18.2, 45.8},  {17.6, 45.9},   {17.0, 46.2},  {16.6, 46.5}, {16.3, 46.5},
         {15.7, 46.2},  {15.6, 45.8},  {15.3, 45.5},   {14.6, 45.6},  {14.0, 45.5}},
    };
    static const QVector<QVector<LonLat>> cyprus = {
        {{32.3, 34.7},
         {32.3, 35.1},
         {32.9, 35.2},
         {33.0, 35.35},
         {33.6, 35.35},
         {34.1, 35.5},
         {34.6, 35.7},
         {34.0, 35.3},
         {34.0, 35.0},
         {33.9, 34.95},
         {33.6, 34.8},
         {33.0, 34.6},
         {32.7, 34.65}},
    };
    static const QVector<QVector<LonLat>> visegrad = {
        {{14.2, 53.9},
         {16, 54.5},
         {18.5, 54.8},
         {19.6, 54.4},
         {22.8, 54.4},
         {23.5, 53.9},
         {23.2, 52.3},
         {24.1, 50.8},
         {22.6, 49.1},
         {19.5, 49.4},
         {18.8, 49.5},
         {16.8, 50.2},
         {15.0, 51.0},
         {14.6, 52.6}},
        {{12.1, 50.3},
         {14.3, 51.0},
         {16.8, 50.2},
         {18.8, 49.5},
         {17.1, 48.8},
         {15.0, 49.0},
         {13.8, 48.7},
         {12.6, 49.4}},
        {{16.9, 48.6},
         {17.1, 48.8},
         {18.8, 49.5},
         {19.5, 49.4},
         {22.6, 49.1},
         {22.1, 48.4},
         {20.5, 48.3},
         {18.8, 47.8},
         {17.2, 48.0}},
        {{16.1, 46.9},
         {16.4, 47.7},
         {17.2, 48.0},
         {18.8, 47.8},
         {20.5, 48.3},
         {22.1, 48.4},
         {22.9, 47.95},
         {21.0, 46.2},
         {18.8, 45.9},
         {17.3, 46.0}},
    };
    static const QVector<QVector<LonLat>> latvia = {
        {{21.0, 56.0},   {21.05, 56.5}, {21.6, 57.2},   {22.0, 57.6},  {22.6, 57.75}, {23.2, 57.1},
         {23.5, 57.0},   {24.1, 57.1},  {24.35, 57.87}, {25.0, 58.05}, {25.8, 57.9},  {26.5, 57.55},
         {27.35, 57.55}, {27.8, 57.3},  {27.7, 56.8},   {28.2, 56.2},  {27.6, 55.8},  {26.6, 55.7},
         {25.8, 56.15},  {25.0, 56.2},  {24.0, 56.3},   {22.5, 56.4},  {21.6, 56.3}},
    };
    switch (shape) {
    case MapShape::Europe:
        return europe;
    case MapShape::Estonia:
        return estonia;
    case MapShape::Croatia:
        return croatia;
    case MapShape::Cyprus:
        return cyprus;
    case MapShape::Visegrad:
        return visegrad;
    case MapShape::Latvia:
        return latvia;
    }
    return europe;
}

} // namespace

QPainterPath mapPath(MapShape shape)
{
    const auto &parts = outline(shape);
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    double latSum = 0;
    int n = 0;
    for (const auto &part : parts) {
        for (const LonLat &p : part) {
            latSum += p.lat;
            ++n;
        }
    }
    const double squeeze = std::cos(qDegreesToRadians(latSum / std::max(1, n)));
    QVector<QVector<QPointF>> xy;
    for (const auto &part : parts) {
        QVector<QPointF> pts;
        for (const LonLat &p : part) {
            const QPointF q(p.lon * squeeze, -p.lat);
            minX = std::min(minX, q.x());
            maxX = std::max(maxX, q.x());
            minY = std::min(minY, q.y());
            maxY = std::max(maxY, q.y());
            pts.append(q);
        }
        xy.append(pts);
    }
    const double s = 1.9 / std::max(maxX - minX, maxY - minY);
    const QPointF mid((minX + maxX) / 2, (minY + maxY) / 2);
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (const auto &pts : xy) {
        QVector<QPointF> scaled;
        for (const QPointF &q : pts)
            scaled.append((q - mid) * s);
        path.addPath(kit::polyPath(scaled));
    }
    return path;
}

void drawMotif(Canvas &c, const MotifSpec &motif, const Tones &tones)
{
    switch (motif.motif) {
    case Motif::None:
        return;
    case Motif::Portrait:
    case Motif::TwoPortraits:
    case Motif::Marianne:
    case Motif::Sower:
    case Motif::Vitruvian:
    case Motif::Rider:
    case Motif::Runner:
    case Motif::Statue:
    case Motif::Idol:
    case Motif::Hands:
        kit::drawPeople(c, motif, tones);
        return;
    case Motif::Eagle:
    case Motif::Lion:
    case Motif::Swans:
    case Motif::Owl:
    case Motif::Bull:
    case Motif::Marten:
    case Motif::Mouflon:
    case Motif::Chamois:
    case Motif::Stork:
    case Motif::Horses:
    case Motif::Bear:
    case Motif::Fish:
    case Motif::Deer:
    case Motif::Wolf:
        kit::drawAnimal(c, motif, tones);
        return;
    case Motif::OakTwig:
    case Motif::Tree:
    case Motif::Berry:
    case Motif::Flower:
    case Motif::Wreath:
        kit::drawPlant(c, motif, tones);
        return;
    case Motif::Gate:
    case Motif::Castle:
    case Motif::Tower:
    case Motif::ThreeTowers:
    case Motif::Arches:
    case Motif::Cathedral:
    case Motif::Church:
    case Motif::Temple:
    case Motif::Columns:
    case Motif::Stone:
        kit::drawBuilding(c, motif, tones);
        return;
    default:
        kit::drawSymbol(c, motif, tones);
        return;
    }
}

} // namespace datagen
