// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Drawing helpers shared by the motif files: smooth outlines through points, relief and engraving.

#include "Canvas.h"
#include "Motifs.h"

#include <QPainterPath>
#include <initializer_list>

namespace datagen::kit {

// Closed or open curve through the points (Catmull-Rom, drawn as cubic Beziers).
QPainterPath smooth(const QVector<QPointF> &points, bool closed = true, double tension = 1.0);
QPainterPath polyPath(const QVector<QPointF> &points, bool closed = true);
QPainterPath ellipsePath(const QPointF &centre, double rx, double ry);
QPainterPath rectPath(double x, double y, double w, double h);
// The same path mirrored at the vertical axis x = 0.
QPainterPath mirrored(const QPainterPath &p);
QPainterPath rotated(const QPainterPath &p, double degrees, const QPointF &around = {});

// Raised part of the motif.
void raise(Canvas &c, const Tones &t, const QPainterPath &p);
// Engraved line on the relief.
void engrave(Canvas &c, const Tones &t, const QPainterPath &p, double width = 0.025);
// Cut back to the field (holes, gaps between parts).
void cut(Canvas &c, const Tones &t, const QPainterPath &p);
// Raised line: for strings, spears, stems.
void rod(Canvas &c, const Tones &t, const QPainterPath &p, double width);

// A leaf: pointed oval from a to b, half as wide as given.
QPainterPath leaf(const QPointF &a, const QPointF &b, double width);

// Heraldic pieces.
QPainterPath shield(double top = -0.62, double half = 0.52, double bottom = 0.72);
// Parallel engraved lines clipped to an area, as heraldry marks a colour on metal.
void hatch(Canvas &c, const Tones &t, const QPainterPath &area, double angle, double step = 0.07);
void smallCrown(Canvas &c, const Tones &t, const QPointF &at, double w);
void smallLion(Canvas &c, const Tones &t, const QPointF &at, double s, bool passant);
void castleIcon(Canvas &c, const Tones &t, const QPointF &at, double s);

// Motif groups, one file each.
void drawPeople(Canvas &c, const MotifSpec &m, const Tones &t);
void drawAnimal(Canvas &c, const MotifSpec &m, const Tones &t);
void drawPlant(Canvas &c, const MotifSpec &m, const Tones &t);
void drawBuilding(Canvas &c, const MotifSpec &m, const Tones &t);
void drawSymbol(Canvas &c, const MotifSpec &m, const Tones &t);
void drawArms(Canvas &c, Arms arms, const Tones &t);
void drawPortrait(Canvas &c, int look, const Tones &t);
void drawHorse(Canvas &c, const Tones &t, bool rearing);

} // namespace datagen::kit
