// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "emf/EmfDeviceContext.h"

#include <cmath>

namespace emf {
namespace {

// Boolean operations on paths grow quickly; past this many elements a further operation is skipped
// rather than letting a damaged file stall the game.
constexpr int kMaxClipPathElements = 20000;

QPainterPath regionPath(const QRegion &region)
{
    QPainterPath path;
    path.addRegion(region);
    return path;
}

} // namespace

QPainterPath Clip::asPath(const QRect &universe) const
{
    switch (m_kind) {
    case Kind::None: {
        QPainterPath all;
        all.addRect(universe);
        return all;
    }
    case Kind::Region:
        return regionPath(m_region);
    case Kind::Path:
        break;
    }
    return m_path;
}

void Clip::combine(Mode mode, const QRegion &area, const QRect &universe)
{
    if (m_kind == Kind::Path) {
        combine(mode, regionPath(area), universe);
        return;
    }
    const QRegion current = m_kind == Kind::None ? QRegion(universe) : m_region;
    QRegion result;
    switch (mode) {
    case Mode::And:
        result = current.intersected(area);
        break;
    case Mode::Or:
        result = current.united(area);
        break;
    case Mode::Xor:
        result = current.xored(area);
        break;
    case Mode::Diff:
        result = current.subtracted(area);
        break;
    case Mode::Copy:
        result = area;
        break;
    }
    m_kind = Kind::Region;
    m_region = result;
}

void Clip::combine(Mode mode, const QPainterPath &area, const QRect &universe)
{
    if (mode == Mode::Copy) {
        m_kind = Kind::Path;
        m_path = area;
        return;
    }
    const QPainterPath current = asPath(universe);
    if (current.elementCount() + area.elementCount() > kMaxClipPathElements)
        return;
    QPainterPath result;
    switch (mode) {
    case Mode::And:
        result = current.intersected(area);
        break;
    case Mode::Or:
        result = current.united(area);
        break;
    case Mode::Xor:
        result = current.subtracted(area).united(area.subtracted(current));
        break;
    case Mode::Diff:
        result = current.subtracted(area);
        break;
    case Mode::Copy:
        break;
    }
    m_kind = Kind::Path;
    m_path = result;
}

void Clip::translate(const QPointF &offset)
{
    if (m_kind == Kind::Region)
        m_region.translate(qRound(qBound(-1e7, offset.x(), 1e7)), qRound(qBound(-1e7, offset.y(), 1e7)));
    else if (m_kind == Kind::Path)
        m_path.translate(offset);
}

namespace {

// Logical units per millimetre of the fixed modes; 0 for the others.
double unitsPerMm(int mode)
{
    switch (mode) {
    case 2: // MM_LOMETRIC
        return 10.0;
    case 3: // MM_HIMETRIC
        return 100.0;
    case 4: // MM_LOENGLISH
        return 100.0 / 25.4;
    case 5: // MM_HIENGLISH
        return 1000.0 / 25.4;
    case 6: // MM_TWIPS
        return 1440.0 / 25.4;
    default:
        return 0.0;
    }
}

double sign(double v)
{
    return v < 0 ? -1.0 : 1.0;
}

} // namespace

void DeviceContext::setMapMode(int mode, const ReferenceDevice &device)
{
    if (mode == mapMode)
        return;
    // MM_ANISOTROPIC after MM_ISOTROPIC keeps the extents in force, a filled-in viewport among them.
    const bool keeps = mode == 8 && scalableExtents();
    if (keeps)
        settleViewport(device);
    const QSizeF mm(device.pixels.width() / device.pixelsPerMm.width(),
                    device.pixels.height() / device.pixelsPerMm.height());
    const QSizeF deviceExt(device.pixels.width(), -device.pixels.height());
    // As GDI does: the fixed modes and MM_ISOTROPIC (from MM_LOMETRIC) bring their own extents,
    // MM_ANISOTROPIC keeps the ones in force.
    if (mode == 1) {
        windowExt = viewportExt = QSizeF(1, 1);
    } else if (const double k = unitsPerMm(mode == 7 ? 2 : mode); k > 0) {
        windowExt = mm * k;
        viewportExt = deviceExt;
    }
    mapMode = mode;
    if (!keeps)
        windowExtSet = viewportExtSet = viewportOrgSet = false;
}

bool DeviceContext::viewportFillsPicture(const ReferenceDevice &device) const
{
    return scalableExtents() && windowExtSet && !viewportExtSet && !device.picture.isEmpty();
}

QSizeF DeviceContext::pictureViewportExt(const ReferenceDevice &device) const
{
    // The orientation stays the one the mode started from (y up after a metric mode or in
    // MM_ISOTROPIC), so a picture drawn with negative y in such a mode lands inside.
    return QSizeF(sign(viewportExt.width()) * device.picture.width(),
                  sign(viewportExt.height()) * device.picture.height());
}

void DeviceContext::settleViewport(const ReferenceDevice &device)
{
    if (!viewportFillsPicture(device))
        return;
    viewportExt = pictureViewportExt(device);
    if (!viewportOrgSet)
        viewportOrg = device.picture.topLeft();
    viewportExtSet = viewportOrgSet = true;
}

QTransform DeviceContext::pageTransform(const ReferenceDevice &device) const
{
    double sx = 1;
    double sy = 1;
    QPointF vpOrg = viewportOrg;
    if (const double k = unitsPerMm(mapMode); k > 0) {
        sx = device.pixelsPerMm.width() / k;
        sy = -device.pixelsPerMm.height() / k; // y grows upwards in the metric modes
    } else if (scalableExtents()) {
        QSizeF vpExt = viewportExt;
        if (viewportFillsPicture(device)) {
            vpExt = pictureViewportExt(device);
            if (!viewportOrgSet)
                vpOrg = device.picture.topLeft();
        }
        sx = vpExt.width() / windowExt.width();
        sy = vpExt.height() / windowExt.height();
        if (mapMode == 7) {
            const double s = std::min(std::abs(sx), std::abs(sy));
            sx = std::copysign(s, sx);
            sy = std::copysign(s, sy);
        }
    }
    return QTransform(sx, 0, 0, sy, vpOrg.x() - windowOrg.x() * sx, vpOrg.y() - windowOrg.y() * sy);
}

} // namespace emf
