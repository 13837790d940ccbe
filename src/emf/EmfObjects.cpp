// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "emf/EmfObjects.h"

#include <QFontMetricsF>

#include <cmath>

namespace emf {
namespace {

// A pen style packs four fields: 0x00011201 is a geometric pen with a bevel join, a flat cap and
// dashes.
constexpr quint32 kStyleMask = 0x0000000f;
constexpr quint32 kEndCapMask = 0x00000f00;
constexpr quint32 kJoinMask = 0x0000f000;
constexpr quint32 kTypeMask = 0x000f0000;
constexpr quint32 kGeometric = 0x00010000;

enum PenStyle
{
    Solid = 0,
    Dash = 1,
    Dot = 2,
    DashDot = 3,
    DashDotDot = 4,
    Null = 5,
    InsideFrame = 6,
    UserStyle = 7,
    Alternate = 8
};

PenObject stockPen(QColor color, bool null)
{
    PenObject pen;
    pen.color = color;
    pen.style = null ? Null : Solid;
    return pen;
}

BrushObject stockBrush(QColor color, bool null)
{
    BrushObject brush;
    brush.color = color;
    brush.kind = null ? BrushObject::Kind::Null : BrushObject::Kind::Solid;
    return brush;
}

FontObject stockFont(bool fixed)
{
    FontObject font;
    font.height = -12;
    font.family = fixed ? QStringLiteral("Courier New") : QStringLiteral("Arial");
    return font;
}

} // namespace

// Rebuilds the font and its metrics only when the size differs from the last one. Size is the
// whole key, so the other fields must not change once this has been called, and a call with
// another size overwrites what an earlier reference shows.
const FontObject::Cache &FontObject::at(int pixelSize) const
{
    if (cache.pixelSize == pixelSize)
        return cache;
    QFont f(family.isEmpty() ? QStringLiteral("Arial") : family);
    f.setPixelSize(pixelSize);
    f.setWeight(QFont::Weight(qBound(1, weight <= 0 ? 400 : weight, 1000)));
    f.setItalic(italic);
    f.setUnderline(underline);
    f.setStrikeOut(strikeOut);
    // Sizes are exact fractions of logical units; hinting would shift glyphs off the file's positions.
    f.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetricsF metrics(f);
    cache.pixelSize = pixelSize;
    cache.font = f;
    cache.ascent = metrics.ascent();
    cache.descent = metrics.descent();
    cache.averageWidth = metrics.averageCharWidth();
    return cache;
}

// The high bit is dropped first, so 0x80000007 gives case 7, the black pen. Selecting an unknown
// number, such as 9, leaves the current object in place.
GdiObject stockObject(quint32 handle)
{
    switch (handle & 0x7fffffff) {
    case 0:
        return stockBrush(Qt::white, false);
    case 1:
        return stockBrush(QColor(0xc0, 0xc0, 0xc0), false);
    case 2:
        return stockBrush(QColor(0x80, 0x80, 0x80), false);
    case 3:
        return stockBrush(QColor(0x40, 0x40, 0x40), false);
    case 4:
        return stockBrush(Qt::black, false);
    case 5:
        return stockBrush(Qt::black, true);
    case 6:
        return stockPen(Qt::white, false);
    case 7:
        return stockPen(Qt::black, false);
    case 8:
        return stockPen(Qt::black, true);
    case 10:
    case 11:
    case 16:
        return stockFont(true);
    case 12:
    case 13:
    case 14:
    case 17:
        return stockFont(false);
    case 15:
        return PaletteObject{};
    case 18: // DC_BRUSH
        return stockBrush(Qt::white, false);
    case 19: // DC_PEN
        return stockPen(Qt::black, false);
    default:
        return std::monostate{};
    }
}

QPen makePen(const PenObject &pen, double scale, double miterLimit)
{
    const quint32 style = pen.style & kStyleMask;
    if (style == Null)
        return QPen(Qt::NoPen);

    QPen result(pen.color);
    // Old pens carry no type bits, so a width above 1 makes them wide: width 5 with a dash style
    // ends up solid.
    const bool geometric = pen.extended ? (pen.style & kTypeMask) == kGeometric : pen.width > 1;
    const double targetWidth = pen.width * scale;
    // A width of 3 at scale 0.2 covers 0.6 pixels and becomes a one-pixel line. The other branch
    // keeps logical units, which the painter's transform scales, and can divide by scale because
    // it is above zero there.
    if (pen.width <= 0 || !std::isfinite(targetWidth) || targetWidth < 1.0) {
        result.setCosmetic(true);
        result.setWidthF(1.0);
    } else {
        // Wider than any picture: a damaged width, kept from making the stroker build huge outlines.
        result.setWidthF(std::min(pen.width, 1e5 / scale));
    }

    if (pen.extended && geometric) {
        switch (pen.style & kEndCapMask) {
        case 0x100:
            result.setCapStyle(Qt::SquareCap);
            break;
        case 0x200:
            result.setCapStyle(Qt::FlatCap);
            break;
        default:
            result.setCapStyle(Qt::RoundCap);
            break;
        }
        switch (pen.style & kJoinMask) {
        case 0x1000:
            result.setJoinStyle(Qt::BevelJoin);
            break;
        case 0x2000:
            result.setJoinStyle(Qt::MiterJoin);
            // The metafile limit is miter length over line width; Qt measures from the join point.
            result.setMiterLimit(qBound(0.5, miterLimit / 2.0, 50.0));
            break;
        default:
            result.setJoinStyle(Qt::RoundJoin);
            break;
        }
    } else {
        result.setCapStyle(Qt::RoundCap);
        result.setJoinStyle(Qt::RoundJoin);
    }

    // Wide pens of the old kind draw solid whatever style they name.
    const bool styled = pen.extended || !geometric;
    if (!styled)
        return result;
    switch (style) {
    case Dash:
        result.setStyle(Qt::DashLine);
        break;
    case Dot:
    case Alternate:
        result.setStyle(Qt::DotLine);
        break;
    case DashDot:
        result.setStyle(Qt::DashDotLine);
        break;
    case DashDotDot:
        result.setStyle(Qt::DashDotDotLine);
        break;
    case UserStyle: {
        // Qt counts dashes in pen widths; skip patterns that would be absurdly fine or empty.
        const double unit = result.isCosmetic() ? (scale > 0 ? 1.0 / scale : 1.0) : pen.width;
        QVector<qreal> dashes;
        bool anyLength = false;
        // With a pen width of 4, entries 8 and 4 become 2 and 1. For a cosmetic line the unit is
        // one pixel, so 6 at scale 2 becomes 12.
        for (qreal entry : pen.userDashes) {
            const qreal d = entry / unit;
            if (!std::isfinite(d) || d > 1e4)
                return result;
            // Zero entries become tiny dashes, and a pattern with no entry of half a unit or more
            // leaves the line solid.
            dashes.append(qMax<qreal>(d, 0.01));
            anyLength = anyLength || d >= 0.5;
        }
        // Qt needs dash and gap in pairs, so three entries are repeated to make six.
        if (dashes.size() % 2 == 1)
            dashes += dashes;
        if (!dashes.isEmpty() && anyLength)
            result.setDashPattern(dashes);
        break;
    }
    default:
        break;
    }
    return result;
}

// For a monochrome pattern the result refers to the cached image and holds only until the next
// call with other colours.
const QImage &BrushObject::patternIn(const QColor &text, const QColor &background) const
{
    if (!monochrome)
        return pattern;
    if (coloured.image.isNull() || coloured.text != text.rgb() || coloured.background != background.rgb()) {
        QImage two = pattern;
        two.setColorTable({text.rgb(), background.rgb()});
        // As a full-colour image: Qt would draw a one-bit texture as a stipple in the brush colour.
        coloured = Coloured{text.rgb(), background.rgb(), two.convertToFormat(QImage::Format_RGB32)};
    }
    return coloured.image;
}

QBrush makeBrush(const BrushObject &brush, const QTransform &logicalToDevice, const QColor &text,
                 const QColor &background)
{
    switch (brush.kind) {
    case BrushObject::Kind::Null:
        return QBrush(Qt::NoBrush);
    case BrushObject::Kind::Solid:
        return QBrush(brush.color);
    case BrushObject::Kind::Hatched: {
        static constexpr Qt::BrushStyle styles[] = {Qt::HorPattern,   Qt::VerPattern,   Qt::FDiagPattern,
                                                    Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
        if (brush.hatch < 0 || brush.hatch > 5)
            return QBrush(brush.color);
        return QBrush(brush.color, styles[brush.hatch]);
    }
    case BrushObject::Kind::Pattern: {
        if (brush.pattern.isNull())
            return QBrush(brush.color);
        QBrush result(brush.patternIn(text, background));
        bool invertible = false;
        const QTransform inverse = logicalToDevice.inverted(&invertible);
        // The painter applies the logical transform to the texture too, and the inverse cancels
        // it. At 0.1 device pixels per unit the brush is scaled by 10, so 8 pattern pixels span 80
        // units, or 8 device pixels. Dropping the shift ties the pattern to the logical origin.
        if (invertible)
            result.setTransform(QTransform(inverse.m11(), inverse.m12(), inverse.m21(), inverse.m22(), 0, 0));
        return result;
    }
    }
    return QBrush(brush.color);
}

} // namespace emf
