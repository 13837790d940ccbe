// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The drawing objects a metafile creates (pens, brushes, fonts) as plain values, and how each becomes
// the Qt pen, brush or font that draws it.

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPen>
#include <QString>
#include <QTransform>
#include <QVector>

#include <variant>

namespace emf {

struct PenObject
{
    quint32 style = 0; // style, end cap, join and type bits as the file gives them
    double width = 0;  // logical units; 0 means one device pixel
    QColor color = Qt::black;
    bool extended = false;     // made by ExtCreatePen, whose cap, join and type bits count
    QVector<qreal> userDashes; // logical units, for the user-defined style
};

struct BrushObject
{
    enum class Kind
    {
        Solid,
        Null,
        Hatched,
        Pattern
    };
    Kind kind = Kind::Solid;
    QColor color = Qt::white;
    int hatch = 0;
    QImage pattern;
    // A two-colour pattern drawn in the text colour (0 bits) and the background colour (1 bits).
    bool monochrome = false;

    // The monochrome pattern in the colours last asked for.
    struct Coloured
    {
        QRgb text = 0;
        QRgb background = 0;
        QImage image;
    };
    mutable Coloured coloured;
    const QImage &patternIn(const QColor &text, const QColor &background) const;
};

struct FontObject
{
    qint32 height = 0; // logical units; negative: character height, positive: cell height
    qint32 width = 0;
    qint32 escapement = 0; // tenths of a degree
    qint32 weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    quint8 charSet = 0;
    QString family;

    // Cache of the Qt font for the pixel size last asked for.
    struct Cache
    {
        int pixelSize = -1;
        QFont font;
        double ascent = 0;
        double descent = 0;
        double averageWidth = 0;
    };
    mutable Cache cache;

    // The Qt font at the given pixel size, with its metrics in font pixels.
    const Cache &at(int pixelSize) const;
};

struct PaletteObject
{
};

using GdiObject = std::variant<std::monostate, PenObject, BrushObject, FontObject, PaletteObject>;

// Colour from a COLORREF (red in the low byte).
inline QColor colorRef(quint32 value)
{
    return QColor(int(value & 0xff), int((value >> 8) & 0xff), int((value >> 16) & 0xff));
}

// The stock object behind a handle with the high bit set, or monostate when unknown.
GdiObject stockObject(quint32 handle);

// Qt pen for a metafile pen. scale is target pixels per logical unit; widths under one target pixel
// become one-pixel cosmetic lines, as a metafile pen never vanishes.
QPen makePen(const PenObject &pen, double scale, double miterLimit);

// Qt brush for a metafile brush; pattern brushes are laid in reference-device pixels, which
// logicalToDevice maps from logical units. Monochrome patterns take the text and background colours.
QBrush makeBrush(const BrushObject &brush, const QTransform &logicalToDevice, const QColor &text = Qt::black,
                 const QColor &background = Qt::white);

} // namespace emf
