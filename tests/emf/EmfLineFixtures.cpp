// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "EmfLineFixtures.h"

#include "EmfTestFile.h"

#include <cmath>

namespace emftest {
namespace {

U_POINTL logical(const QPointF &p)
{
    return point(int(std::lround(p.x())), int(std::lround(p.y())));
}

U_POINT16 logical16(const QPointF &p)
{
    return point16_set(int16_t(std::lround(p.x())), int16_t(std::lround(p.y())));
}

// Splits the lines into figures of joined segments, as point lists.
std::vector<std::vector<QPointF>> figures(const std::vector<QLineF> &lines)
{
    std::vector<std::vector<QPointF>> out;
    for (const QLineF &line : lines) {
        if (out.empty() || out.back().back() != line.p1())
            out.push_back({line.p1()});
        out.back().push_back(line.p2());
    }
    return out;
}

} // namespace

PenLines spiral(QSize pixels, int turns, int pointsPerTurn, int width, QRgb colour)
{
    PenLines pen{width, colour, {}};
    const QPointF centre(pixels.width() / 2.0, pixels.height() / 2.0);
    const double outer = std::min(pixels.width(), pixels.height()) * 0.48;
    const int count = turns * pointsPerTurn;
    QPointF last = centre;
    for (int i = 1; i <= count; ++i) {
        const double angle = 2 * M_PI * i / pointsPerTurn;
        const double radius = outer * i / count;
        const QPointF next(std::round(centre.x() + radius * std::cos(angle)),
                           std::round(centre.y() + radius * std::sin(angle)));
        if (next == last)
            continue;
        pen.lines.emplace_back(last, next);
        last = next;
    }
    return pen;
}

std::vector<PenLines> map(QSize pixels, int segmentsPerPen)
{
    // Thin borders, middle rivers and wide roads, each a random walk of short steps that breaks off
    // now and then, as exported maps cut their lines at tile edges.
    std::vector<PenLines> pens = {{0, 0xff505050, {}}, {3, 0xff2060c0, {}}, {6, 0xffc04020, {}}};
    quint32 seed = 12345;
    const auto next = [&seed](int range) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 16) % quint32(range));
    };
    for (PenLines &pen : pens) {
        QPointF at(next(pixels.width()), next(pixels.height()));
        for (int i = 0; i < segmentsPerPen; ++i) {
            if (next(16) == 0)
                at = QPointF(next(pixels.width()), next(pixels.height()));
            const QPointF step(qBound(0, int(at.x()) + next(21) - 10, pixels.width() - 1),
                               qBound(0, int(at.y()) + next(21) - 10, pixels.height() - 1));
            if (step == at)
                continue;
            pen.lines.emplace_back(at, step);
            at = step;
        }
    }
    return pens;
}

QByteArray lineFile(QSize pixels, const std::vector<PenLines> &pens, LineRecords records)
{
    EmfFile f(pixels);
    quint32 handle = 1;
    for (const PenLines &pen : pens) {
        f.add(solidPen(handle, pen.width, pen.colour)).add(U_EMRSELECTOBJECT_set(handle));
        for (const std::vector<QPointF> &figure : figures(pen.lines)) {
            if (records == LineRecords::MoveAndLineTo) {
                f.add(U_EMRMOVETOEX_set(logical(figure.front())));
                for (std::size_t i = 1; i < figure.size(); ++i)
                    f.add(U_EMRLINETO_set(logical(figure[i])));
            } else {
                std::vector<U_POINT16> points;
                for (const QPointF &p : figure)
                    points.push_back(logical16(p));
                f.add(U_EMRPOLYLINE16_set(rect(0, 0, pixels.width() - 1, pixels.height() - 1),
                                          U_NUM_POINT16(points.size()), points.data()));
            }
        }
        f.add(U_EMRSELECTOBJECT_set(U_BLACK_PEN)).add(U_EMRDELETEOBJECT_set(handle));
        handle = handle % 15 + 1;
    }
    return f.finish();
}

} // namespace emftest
