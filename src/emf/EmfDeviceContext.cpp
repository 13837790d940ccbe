#include "EmfDeviceContext.h"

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

QTransform DeviceContext::pageTransform(const QSizeF &pixelsPerMm) const
{
    double sx = 1;
    double sy = 1;
    auto metric = [&](double mmPerUnit) {
        sx = pixelsPerMm.width() * mmPerUnit;
        sy = -pixelsPerMm.height() * mmPerUnit; // y grows upwards in the metric modes
    };
    switch (mapMode) {
    case 2: // MM_LOMETRIC
        metric(0.1);
        break;
    case 3: // MM_HIMETRIC
        metric(0.01);
        break;
    case 4: // MM_LOENGLISH
        metric(0.254);
        break;
    case 5: // MM_HIENGLISH
        metric(0.0254);
        break;
    case 6: // MM_TWIPS
        metric(25.4 / 1440.0);
        break;
    case 7:   // MM_ISOTROPIC
    case 8: { // MM_ANISOTROPIC
        sx = viewportExt.width() / windowExt.width();
        sy = viewportExt.height() / windowExt.height();
        if (mapMode == 7) {
            const double s = std::min(std::abs(sx), std::abs(sy));
            sx = std::copysign(s, sx);
            sy = std::copysign(s, sy);
        }
        break;
    }
    default:
        break;
    }
    return QTransform(sx, 0, 0, sy, viewportOrg.x() - windowOrg.x() * sx,
                      viewportOrg.y() - windowOrg.y() * sy);
}

} // namespace emf
