// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Drawing state of a metafile's device context: mapping, world transform, selected objects, colours,
// modes and the clipping area; saved and restored as a whole.

#include "emf/EmfObjects.h"

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QRegion>
#include <QSizeF>
#include <QTransform>

namespace emf {

// The clipping area in painter-device pixels. "None" means the whole surface.
class Clip
{
public:
    enum class Mode
    {
        And = 1,
        Or = 2,
        Xor = 3,
        Diff = 4,
        Copy = 5
    };

    bool isNone() const { return m_kind == Kind::None; }
    bool isRegion() const { return m_kind == Kind::Region; }
    const QRegion &region() const { return m_region; }
    const QPainterPath &path() const { return m_path; }

    void reset() { *this = Clip(); }
    // Combines with an area; universe stands for "whole surface" where an operation needs it.
    void combine(Mode mode, const QRegion &area, const QRect &universe);
    void combine(Mode mode, const QPainterPath &area, const QRect &universe);
    void translate(const QPointF &offset);

private:
    enum class Kind
    {
        None,
        Region,
        Path
    };
    QPainterPath asPath(const QRect &universe) const;

    Kind m_kind = Kind::None;
    QRegion m_region;
    QPainterPath m_path;
};

// What the mapping modes need to know of the device a picture was recorded on.
struct ReferenceDevice
{
    QSizeF pixelsPerMm{96 / 25.4, 96 / 25.4};
    QSizeF pixels{1024, 768};
    QRectF picture; // the picture's area in its pixels (frame or bounds)
};

struct DeviceContext
{
    int mapMode = 1; // MM_TEXT
    QPointF windowOrg{0, 0};
    QPointF viewportOrg{0, 0};
    QSizeF windowExt{1, 1};
    QSizeF viewportExt{1, 1};
    QTransform world;
    // Whether the picture set these itself since entering MM_ISOTROPIC or MM_ANISOTROPIC.
    bool windowExtSet = false;
    bool viewportExtSet = false;
    bool viewportOrgSet = false;

    PenObject pen;
    BrushObject brush;
    FontObject font;

    QColor textColor = Qt::black;
    QColor bkColor = Qt::white;
    int bkMode = 2;       // OPAQUE
    int polyFillMode = 1; // ALTERNATE
    quint32 textAlign = 0;
    int rop2 = 13;        // R2_COPYPEN
    int arcDirection = 1; // AD_COUNTERCLOCKWISE
    int graphicsMode = 1; // GM_COMPATIBLE
    double miterLimit = 10;
    QPointF currentPosition;
    Clip clip;

    // Switches the map mode with the extents the mode starts from on the reference device.
    void setMapMode(int mode, const ReferenceDevice &device);
    bool scalableExtents() const { return mapMode == 7 || mapMode == 8; }
    // Pictures that give a window extent but never a viewport extent mean their window to fill the
    // picture; this makes that viewport (and its origin) the one in force.
    void settleViewport(const ReferenceDevice &device);
    bool viewportFillsPicture(const ReferenceDevice &device) const;
    QSizeF pictureViewportExt(const ReferenceDevice &device) const;
    // Page space to reference-device pixels for the current map mode.
    QTransform pageTransform(const ReferenceDevice &device) const;
};

} // namespace emf
