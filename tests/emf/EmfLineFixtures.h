// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Pictures made of thousands of separate line records, as some drawing programs and map exporters
// write them: shared by the drawing tests and the EMF benchmark.

#include <QByteArray>
#include <QLineF>
#include <QRgb>
#include <QSize>

#include <vector>

namespace emftest {

// One pen's share of a line picture: its segments, in picture pixels.
struct PenLines
{
    int width = 1; // logical units; 0 draws one device pixel wide
    QRgb colour = 0xff000000;
    std::vector<QLineF> lines;
};

// How the lines of a picture are written down.
enum class LineRecords
{
    MoveAndLineTo, // MOVETO at each figure's start, then one LINETO per point
    Polyline,      // one POLYLINE16 record per figure of joined segments
};

// A spiral of thousands of joined segments drawn with one pen.
PenLines spiral(QSize pixels, int turns, int pointsPerTurn, int width, QRgb colour);
// Many short segments in several pens, like the roads, rivers and borders of a map.
std::vector<PenLines> map(QSize pixels, int segmentsPerPen);

// A metafile drawing the pens' lines in order; joined segments (one ending where the next starts) form
// one figure.
QByteArray lineFile(QSize pixels, const std::vector<PenLines> &pens, LineRecords records);

} // namespace emftest
