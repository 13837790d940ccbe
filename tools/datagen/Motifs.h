// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The vector motifs of the coin designs: eagles, harps, buildings, portraits and the rest.

#include "Canvas.h"
#include "Countries.h"

#include <QColor>

namespace datagen {

// Colours of one relief pass: the raised parts, the engraved lines and the flat field around them.
struct Tones
{
    QColor relief;
    QColor line;
    QColor field;
};

// Draws the motif into the box -1..1 (y downwards) of the canvas's current transform; the motif
// stays within the unit circle.
void drawMotif(Canvas &c, const MotifSpec &motif, const Tones &tones);

// A map's land areas, centred and scaled into the unit box.
QPainterPath mapPath(MapShape shape);

// A five-pointed star centred at c.
QPolygonF starPolygon(const QPointF &c, double outer, double rotation = 0.0);

} // namespace datagen
