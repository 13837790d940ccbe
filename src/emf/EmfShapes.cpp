// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Lines, curves, closed shapes, regions and paths.

#include "emf/EmfPlayback.h"

#include "emf/EmfRecordCheck.h"

#include <QPainterPathStroker>

#include <uemf.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace emf {
namespace {

// Qt's angle (degrees, counter-clockwise with y pointing down) of the radial through point on the
// ellipse inscribed in box.
double radialAngle(const QRectF &box, const QPointF &point)
{
    const QPointF c = box.center();
    const double rx = box.width() / 2.0;
    const double ry = box.height() / 2.0;
    return std::atan2(-(point.y() - c.y()) / ry, (point.x() - c.x()) / rx) * 180.0 / M_PI;
}

double positiveSweep(double from, double to)
{
    double sweep = std::fmod(to - from, 360.0);
    if (sweep <= 1e-9)
        sweep += 360.0;
    return sweep;
}

// What Qt's raster operations make of an opaque colour (rgb) and a premultiplied picture pixel.
QRgb combineRasterOp(QPainter::CompositionMode mode, QRgb rgb, QRgb pixel)
{
    const QRgb alpha = pixel & 0xff000000;
    switch (mode) {
    case QPainter::RasterOp_NotDestination:
        return (~pixel & 0x00ffffff) | alpha;
    case QPainter::RasterOp_SourceXorDestination:
        return pixel ^ rgb;
    case QPainter::RasterOp_NotSourceXorDestination:
        return (~(pixel ^ rgb) & 0x00ffffff) | alpha;
    case QPainter::RasterOp_SourceAndDestination:
        return pixel & (rgb | 0xff000000);
    case QPainter::RasterOp_SourceOrDestination:
        return pixel | rgb | 0xff000000;
    case QPainter::RasterOp_NotSource:
        return ~rgb | 0xff000000;
    default:
        return pixel;
    }
}

} // namespace

template <typename P> const QPointF *Player::loadPoints(const RecordView &r, quint64 offset, quint32 count)
{
    const char *src = r.array(offset, count, sizeof(P));
    if (!src)
        return nullptr;
    m_points.resize(count);
    for (quint32 i = 0; i < count; ++i) {
        const P p = readAt<P>(src + std::size_t(i) * sizeof(P));
        m_points[i] = QPointF(p.x, p.y);
    }
    return m_points.data();
}

void Player::drawPolyline(const QPointF *points, int count)
{
    if (count >= 2 && prepareDraw(true, false) && !rasterOpPolyline(points, count))
        m_painter.drawPolyline(points, count);
}

bool Player::rasterOpPolyline(const QPointF *points, int count)
{
    // Qt hands the spans of every raster-operation draw of some size to its worker threads, which costs
    // far more than a line's few pixels. So the line is drawn plainly into a scratch image and its
    // pixels are combined here, where the picture is an image of the usual format and unclipped.
    const QPainter::CompositionMode mode = m_painter.compositionMode();
    if (mode == QPainter::CompositionMode_SourceOver || m_painter.hasClipping() || !m_painter.device() ||
        m_painter.device()->devType() != QInternal::Image)
        return false;
    auto *picture = static_cast<QImage *>(m_painter.device());
    // A shared image would be copied by writing to it, away from the painter.
    if (picture->format() != QImage::Format_ARGB32_Premultiplied || !picture->isDetached())
        return false;

    const QTransform &t = m_painter.worldTransform();
    const QRectF reach = t.map(QPolygonF(QList<QPointF>(points, points + count))).boundingRect();
    const QPen pen = m_painter.pen();
    const double margin =
        2 + (pen.isCosmetic() ? pen.widthF() : pen.widthF() * std::sqrt(std::abs(t.determinant())));
    if (!std::isfinite(margin) || !std::isfinite(reach.width()) || !std::isfinite(reach.height()))
        return false;
    const QRect area = reach.adjusted(-margin, -margin, margin, margin)
                           .intersected(QRectF(picture->rect()))
                           .toAlignedRect() &
                       picture->rect();
    if (area.isEmpty())
        return true;
    if (m_ropScratch.width() < area.width() || m_ropScratch.height() < area.height()) {
        m_ropPainter.reset();
        m_ropScratch =
            QImage(area.size().expandedTo(m_ropScratch.size()), QImage::Format_ARGB32_Premultiplied);
        m_ropScratch.fill(Qt::transparent); // and the combining below leaves it so
    }
    if (m_ropScratch.isNull())
        return false;
    if (!m_ropPainter)
        m_ropPainter.emplace(&m_ropScratch);
    m_ropPainter->setWorldTransform(t * QTransform::fromTranslate(-area.left(), -area.top()));
    m_ropPainter->setPen(pen);
    m_ropPainter->drawPolyline(points, count);
    const QRgb colour = pen.color().rgb() & 0x00ffffff;
    uchar *maskBits = m_ropScratch.bits();
    const qsizetype maskStride = m_ropScratch.bytesPerLine();
    uchar *pictureBits = picture->bits();
    const qsizetype pictureStride = picture->bytesPerLine();
    // A single slanted segment reaches a narrow band of each row of its bounding box; scanning only
    // that band spares most of the box. Every pixel of its stroke lies within the margin of the
    // segment (no joins, and caps reach at most 0.71 pen widths), so nothing drawn is left unscanned.
    const bool segment = count == 2;
    const QPointF from = t.map(points[0]);
    const QPointF to = t.map(points[count - 1]);
    const QPointF low = from.y() <= to.y() ? from : to;
    const QPointF high = from.y() <= to.y() ? to : from;
    const bool steep = high.y() - low.y() > 1e-9;
    const double slope = steep ? (high.x() - low.x()) / (high.y() - low.y()) : 0.0;
    const auto band = [&](int y) -> std::pair<int, int> {
        if (!segment)
            return {0, area.width()};
        const double top = std::max(low.y(), area.top() + y - margin);
        const double bottom = std::min(high.y(), area.top() + y + 1 + margin);
        if (top > bottom)
            return {0, 0};
        const auto xAt = [&](double v) { return low.x() + slope * (v - low.y()); };
        const double x0 = steep ? std::min(xAt(top), xAt(bottom)) : std::min(low.x(), high.x());
        const double x1 = steep ? std::max(xAt(top), xAt(bottom)) : std::max(low.x(), high.x());
        return {std::max(0, int(std::floor(x0 - margin)) - area.left()),
                std::min(area.width(), int(std::ceil(x1 + margin)) + 1 - area.left())};
    };
    constexpr int kBlock = 8;
    for (int y = 0; y < area.height(); ++y) {
        auto *mask = reinterpret_cast<QRgb *>(maskBits + qsizetype(y) * maskStride);
        auto *line =
            reinterpret_cast<QRgb *>(pictureBits + qsizetype(area.top() + y) * pictureStride) + area.left();
        const auto [first, last] = band(y);
        for (int x0 = first; x0 < last; x0 += kBlock) {
            const int end = std::min(x0 + kBlock, last);
            QRgb any = 0;
            for (int x = x0; x < end; ++x)
                any |= mask[x];
            if (!any)
                continue;
            for (int x = x0; x < end; ++x) {
                if (mask[x]) {
                    line[x] = combineRasterOp(mode, colour, line[x]);
                    mask[x] = 0;
                }
            }
        }
    }
    return true;
}

bool Player::lineRecordJoinsRun()
{
    if (m_inPath || m_dc.rop2 == U_R2_NOP || compositionForRop2() != QPainter::CompositionMode_SourceOver)
        return false;
    // Dashes would run on across the joins of a run, where each record starts its pattern afresh.
    const PenObject &pen = m_dc.pen;
    return pen.style == U_PS_SOLID || pen.style == U_PS_NULL ||
           (pen.extended && (pen.style & U_PS_STYLE_MASK) == U_PS_SOLID);
}

void Player::addToRun(const QPointF *points, int count, bool fromCurrentPosition)
{
    if (count < 2)
        return;
    const bool joins = fromCurrentPosition && m_runAtCurrentPosition && !m_runPoints.empty() &&
                       m_runPoints.back() == points[0];
    if (!joins) {
        m_runFigures.push_back(int(m_runPoints.size()));
        m_runPoints.push_back(points[0]);
    }
    m_runPoints.insert(m_runPoints.end(), points + 1, points + count);
    m_runAtCurrentPosition = fromCurrentPosition;
}

void Player::drawRun()
{
    if (m_runFigures.empty())
        return;
    // Each figure draws exactly as the poly-line record of its points would.
    if (m_runPoints.size() >= 2 && prepareDraw(true, false)) {
        m_runFigures.push_back(int(m_runPoints.size()));
        for (std::size_t f = 0; f + 1 < m_runFigures.size(); ++f)
            m_painter.drawPolyline(m_runPoints.data() + m_runFigures[f],
                                   m_runFigures[f + 1] - m_runFigures[f]);
    }
    m_runPoints.clear();
    m_runFigures.clear();
    m_runAtCurrentPosition = false;
}

void Player::drawPolygon(const QPointF *points, int count)
{
    if (count >= 2 && prepareDraw(true, true))
        m_painter.drawPolygon(points, count,
                              m_dc.polyFillMode == U_WINDING ? Qt::WindingFill : Qt::OddEvenFill);
}

void Player::drawLogicalPath(const QPainterPath &path, bool fill, bool stroke)
{
    if (m_inPath) {
        m_path.addPath(logicalToDevice().map(path));
        return;
    }
    if (prepareDraw(stroke, fill))
        m_painter.drawPath(path);
}

void Player::startFigureIfNeeded()
{
    if (!m_figureOpen) {
        m_path.moveTo(toDevice(m_dc.currentPosition));
        m_figureOpen = true;
    }
}

void Player::polyRecord(const RecordView &r, bool small)
{
    const quint32 type = r.type();
    const quint32 count = r.get<quint32>(24);
    const bool continues = type == U_EMR_POLYLINETO || type == U_EMR_POLYLINETO16 ||
                           type == U_EMR_POLYBEZIERTO || type == U_EMR_POLYBEZIERTO16;
    const bool bezier = type == U_EMR_POLYBEZIER || type == U_EMR_POLYBEZIER16 ||
                        type == U_EMR_POLYBEZIERTO || type == U_EMR_POLYBEZIERTO16;
    const bool polygon = type == U_EMR_POLYGON || type == U_EMR_POLYGON16;

    const QPointF *pts = small ? loadPoints<U_POINT16>(r, 28, count) : loadPoints<U_POINTL>(r, 28, count);
    if (!pts || count == 0)
        return;

    if (continues)
        m_points.insert(m_points.begin(), m_dc.currentPosition);
    const int n = int(m_points.size());
    pts = m_points.data();

    if (bezier) {
        QPainterPath &path = m_scratch;
        path.clear();
        path.moveTo(pts[0]);
        int i = 1;
        for (; i + 2 < n; i += 3)
            path.cubicTo(pts[i], pts[i + 1], pts[i + 2]);
        const QPointF end = pts[i - 1];
        if (m_inPath) {
            const QTransform &t = logicalToDevice();
            if (continues)
                startFigureIfNeeded();
            else
                m_path.moveTo(t.map(pts[0]));
            for (int j = 1; j + 2 < n; j += 3)
                m_path.cubicTo(t.map(pts[j]), t.map(pts[j + 1]), t.map(pts[j + 2]));
            m_figureOpen = true;
        } else {
            drawLogicalPath(path, false, true);
        }
        if (continues)
            m_dc.currentPosition = end;
        return;
    }

    if (m_inPath) {
        const QTransform &t = logicalToDevice();
        if (continues)
            startFigureIfNeeded();
        else
            m_path.moveTo(t.map(pts[0]));
        for (int i = 1; i < n; ++i)
            m_path.lineTo(t.map(pts[i]));
        m_figureOpen = true;
        if (polygon) {
            m_path.closeSubpath();
            m_figureOpen = false;
        }
        if (continues)
            m_dc.currentPosition = pts[n - 1];
        return;
    }
    if (polygon) {
        drawPolygon(pts, n);
    } else if (lineRecordJoinsRun()) {
        addToRun(pts, n, continues);
    } else {
        drawRun();
        drawPolyline(pts, n);
    }
    if (continues)
        m_dc.currentPosition = pts[n - 1];
}

void Player::polyPolyRecord(const RecordView &r, bool small)
{
    const quint32 polys = r.get<quint32>(24);
    const quint32 total = r.get<quint32>(28);
    const quint64 pointsAt = 32 + quint64(polys) * 4;
    const QPointF *pts =
        small ? loadPoints<U_POINT16>(r, pointsAt, total) : loadPoints<U_POINTL>(r, pointsAt, total);
    if (!pts || polys == 0)
        return;
    const bool polygon = r.type() == U_EMR_POLYPOLYGON || r.type() == U_EMR_POLYPOLYGON16;

    QPainterPath &path = m_scratch;
    path.clear();
    path.setFillRule(m_dc.polyFillMode == U_WINDING ? Qt::WindingFill : Qt::OddEvenFill);
    quint64 start = 0;
    for (quint32 i = 0; i < polys; ++i) {
        const quint32 n = r.get<quint32>(32 + quint64(i) * 4);
        if (start + n > total)
            break;
        if (n >= 2) {
            if (!polygon && !m_inPath) {
                drawPolyline(pts + start, int(n));
            } else {
                path.moveTo(pts[start]);
                for (quint32 j = 1; j < n; ++j)
                    path.lineTo(pts[start + j]);
                if (polygon)
                    path.closeSubpath();
            }
        }
        start += n;
    }
    if (polygon || m_inPath)
        drawLogicalPath(path, true, true);
    m_figureOpen = false;
}

void Player::polyDraw(const RecordView &r, bool small)
{
    const quint32 count = r.get<quint32>(24);
    const quint64 pointSize = small ? 4 : 8;
    const char *types = r.array(28 + quint64(count) * pointSize, count, 1);
    const QPointF *pts = small ? loadPoints<U_POINT16>(r, 28, count) : loadPoints<U_POINTL>(r, 28, count);
    if (!pts || !types || count == 0)
        return;
    QPainterPath path;
    path.moveTo(m_dc.currentPosition);
    for (quint32 i = 0; i < count; ++i) {
        const quint8 t = quint8(types[i]);
        switch (t & 0x06) {
        case 0x06: // PT_MOVETO
            path.moveTo(pts[i]);
            break;
        case 0x02: // PT_LINETO
            path.lineTo(pts[i]);
            break;
        case 0x04: // PT_BEZIERTO, three points
            if (i + 2 < count) {
                path.cubicTo(pts[i], pts[i + 1], pts[i + 2]);
                i += 2;
            }
            break;
        default:
            break;
        }
        if (t & 0x01)
            path.closeSubpath();
    }
    m_dc.currentPosition = pts[count - 1];
    drawLogicalPath(path, false, true);
    m_figureOpen = m_inPath;
}

void Player::lineTo(const QPointF &p)
{
    if (m_inPath) {
        startFigureIfNeeded();
        m_path.lineTo(toDevice(p));
    } else {
        const QPointF line[2] = {m_dc.currentPosition, p};
        if (lineRecordJoinsRun()) {
            addToRun(line, 2, true);
        } else {
            drawRun();
            drawPolyline(line, 2);
        }
    }
    m_dc.currentPosition = p;
}

void Player::rectangle(const RecordView &r)
{
    const auto rc = r.get<U_RECTL>(8);
    QPainterPath &path = m_scratch;
    path.clear();
    path.addRect(QRectF(QPointF(rc.left, rc.top), QPointF(rc.right, rc.bottom)).normalized());
    drawLogicalPath(path, true, true);
    m_figureOpen = false;
}

void Player::roundRect(const RecordView &r)
{
    const auto rec = r.as<U_EMRROUNDRECT>();
    const QRectF box =
        QRectF(QPointF(rec.rclBox.left, rec.rclBox.top), QPointF(rec.rclBox.right, rec.rclBox.bottom))
            .normalized();
    const double rx = std::min(std::abs(double(rec.szlCorner.cx)) / 2.0, box.width() / 2.0);
    const double ry = std::min(std::abs(double(rec.szlCorner.cy)) / 2.0, box.height() / 2.0);
    QPainterPath &path = m_scratch;
    path.clear();
    path.addRoundedRect(box, rx, ry);
    drawLogicalPath(path, true, true);
    m_figureOpen = false;
}

void Player::ellipse(const RecordView &r)
{
    const auto rc = r.get<U_RECTL>(8);
    QPainterPath &path = m_scratch;
    path.clear();
    path.addEllipse(QRectF(QPointF(rc.left, rc.top), QPointF(rc.right, rc.bottom)).normalized());
    drawLogicalPath(path, true, true);
    m_figureOpen = false;
}

void Player::arcRecord(const RecordView &r)
{
    const auto rec = r.as<U_EMRARC>();
    const QRectF box =
        QRectF(QPointF(rec.rclBox.left, rec.rclBox.top), QPointF(rec.rclBox.right, rec.rclBox.bottom))
            .normalized();
    if (box.width() <= 0 || box.height() <= 0)
        return;
    const double from = radialAngle(box, QPointF(rec.ptlStart.x, rec.ptlStart.y));
    const double to = radialAngle(box, QPointF(rec.ptlEnd.x, rec.ptlEnd.y));
    // The direction is meant as seen on the device; a mirroring mapping reverses it in logical space.
    const bool counterClockwise =
        (m_dc.arcDirection != U_AD_CLOCKWISE) != (logicalToDevice().determinant() < 0);
    const double sweep = counterClockwise ? positiveSweep(from, to) : -positiveSweep(to, from);

    QPainterPath &path = m_scratch;
    path.clear();
    const quint32 type = r.type();
    if (type == U_EMR_PIE) {
        path.moveTo(box.center());
        path.arcTo(box, from, sweep);
        path.closeSubpath();
    } else if (type == U_EMR_ARCTO) {
        path.moveTo(m_dc.currentPosition);
        path.arcTo(box, from, sweep);
        m_dc.currentPosition = path.currentPosition();
    } else {
        path.arcMoveTo(box, from);
        path.arcTo(box, from, sweep);
        if (type == U_EMR_CHORD)
            path.closeSubpath();
    }
    const bool closed = type == U_EMR_PIE || type == U_EMR_CHORD;
    if (m_inPath && type == U_EMR_ARCTO) {
        startFigureIfNeeded();
        const QPainterPath mapped = logicalToDevice().map(path);
        for (int i = 1; i < mapped.elementCount(); ++i) {
            const QPainterPath::Element e = mapped.elementAt(i);
            if (e.type == QPainterPath::CurveToElement && i + 2 < mapped.elementCount()) {
                m_path.cubicTo(e, mapped.elementAt(i + 1), mapped.elementAt(i + 2));
                i += 2;
            } else {
                m_path.lineTo(e);
            }
        }
        return;
    }
    drawLogicalPath(path, closed, true);
    m_figureOpen = false;
}

void Player::angleArc(const RecordView &r)
{
    const auto rec = r.as<U_EMRANGLEARC>();
    const double radius = rec.nRadius;
    if (!std::isfinite(rec.eStartAngle) || !std::isfinite(rec.eSweepAngle) || radius <= 0 || radius > 1e9)
        return;
    const QPointF c(rec.ptlCenter.x, rec.ptlCenter.y);
    const QRectF box(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius);
    const double sweep = qBound(-720.0, double(rec.eSweepAngle), 720.0);
    const double start = std::fmod(double(rec.eStartAngle), 360.0);
    QPainterPath &path = m_scratch;
    path.clear();
    path.moveTo(m_dc.currentPosition);
    path.arcTo(box, start, sweep);
    m_dc.currentPosition = path.currentPosition();
    if (m_inPath) {
        startFigureIfNeeded();
        m_path.connectPath(logicalToDevice().map(path));
        return;
    }
    drawLogicalPath(path, false, true);
}

void Player::setPixel(const RecordView &r)
{
    if (m_dc.rop2 == U_R2_NOP)
        return;
    const auto p = r.get<U_POINTL>(8);
    const QPointF at = logicalToPainter().map(QPointF(p.x, p.y));
    m_painter.setWorldTransform(QTransform());
    m_painterTransformSet = false;
    useComposition(QPainter::CompositionMode_SourceOver);
    m_painter.fillRect(QRectF(std::floor(at.x()), std::floor(at.y()), 1, 1), colorRef(r.get<quint32>(16)));
}

QPainterPath Player::regionPath(const RecordView &r, quint64 offset, quint32 size)
{
    QPainterPath path;
    if (!regionFits(r, offset, size))
        return path;
    const auto header = r.get<U_RGNDATAHEADER>(offset);
    const quint64 rectsAt = offset + sizeof(U_RGNDATAHEADER);
    for (quint32 i = 0; i < header.nCount; ++i) {
        const auto rc = r.get<U_RECTL>(rectsAt + quint64(i) * sizeof(U_RECTL));
        path.addRect(QRectF(QPointF(rc.left, rc.top), QPointF(rc.right, rc.bottom)).normalized());
    }
    path.setFillRule(Qt::WindingFill);
    return path;
}

const BrushObject *Player::brushAt(quint32 handle, BrushObject &stockStorage)
{
    if (handle & U_STOCK_OBJECT) {
        const GdiObject stock = stockObject(handle);
        if (const auto *brush = std::get_if<BrushObject>(&stock)) {
            stockStorage = *brush;
            return &stockStorage;
        }
        return nullptr;
    }
    const GdiObject *slot = objectSlot(handle, false);
    return slot ? std::get_if<BrushObject>(slot) : nullptr;
}

void Player::fillRegion(const RecordView &r)
{
    const quint32 type = r.type();
    const quint32 cb = r.get<quint32>(24);
    const quint64 at = type == U_EMR_FILLRGN ? 32 : type == U_EMR_FRAMERGN ? 40 : 28;
    const QPainterPath area = regionPath(r, at, cb);
    if (area.isEmpty() || m_dc.rop2 == U_R2_NOP)
        return;
    applyTransform();
    m_penDirty = m_brushDirty = true;
    useComposition(QPainter::CompositionMode_SourceOver);
    if (type == U_EMR_INVERTRGN) {
        useComposition(QPainter::RasterOp_NotDestination);
        m_painter.fillPath(area, Qt::white);
        return;
    }
    BrushObject storage;
    const BrushObject *brush = type == U_EMR_PAINTRGN ? &m_dc.brush : brushAt(r.get<quint32>(28), storage);
    if (!brush)
        return;
    const QBrush qbrush = makeBrush(*brush, logicalToDevice(), m_dc.textColor, m_dc.bkColor);
    if (type == U_EMR_FRAMERGN) {
        const auto stroke = r.get<U_SIZEL>(32);
        QPen pen(qbrush, std::max(1.0, std::abs(double(stroke.cx))));
        pen.setJoinStyle(Qt::MiterJoin);
        m_painter.strokePath(area.simplified(), pen);
    } else {
        m_painter.fillPath(area, qbrush);
    }
}

bool Player::prepareDeviceDraw(bool withPen, bool withBrush)
{
    if (m_dc.rop2 == U_R2_NOP)
        return false;
    const double logicalToDeviceScale = std::sqrt(std::abs(logicalToDevice().determinant()));
    PenObject pen = m_dc.pen;
    if (std::isfinite(logicalToDeviceScale)) {
        pen.width *= logicalToDeviceScale;
        for (qreal &d : pen.userDashes)
            d *= logicalToDeviceScale;
    }
    const double deviceScale = std::sqrt(std::abs(m_deviceToPainter.determinant()));
    const QPen qpen = withPen ? makePen(pen, deviceScale, m_dc.miterLimit) : QPen(Qt::NoPen);
    const QBrush qbrush =
        withBrush ? makeBrush(m_dc.brush, QTransform(), m_dc.textColor, m_dc.bkColor) : QBrush(Qt::NoBrush);
    if (qpen.style() == Qt::NoPen && qbrush.style() == Qt::NoBrush)
        return false;
    m_painter.setWorldTransform(m_deviceToPainter);
    m_painterTransformSet = false;
    m_penDirty = m_brushDirty = true;
    m_painter.setPen(qpen);
    m_painter.setBrush(qbrush);
    m_painter.setBackgroundMode(m_dc.bkMode == U_OPAQUE ? Qt::OpaqueMode : Qt::TransparentMode);
    m_painter.setBackground(m_dc.bkColor);
    setCompositionForRop2();
    return true;
}

void Player::endPathRecord(quint32 type)
{
    if (type == U_EMR_FLATTENPATH)
        return; // Qt flattens curves itself when it draws.
    if (type == U_EMR_WIDENPATH) {
        PenObject pen = m_dc.pen;
        pen.width *= std::sqrt(std::abs(logicalToDevice().determinant()));
        QPainterPathStroker stroker(makePen(pen, 1.0, m_dc.miterLimit));
        if (m_path.elementCount() < 100000)
            m_path = stroker.createStroke(m_path);
        return;
    }
    m_inPath = false;
    m_path.setFillRule(m_dc.polyFillMode == U_WINDING ? Qt::WindingFill : Qt::OddEvenFill);
    const bool fill = type == U_EMR_FILLPATH || type == U_EMR_STROKEANDFILLPATH;
    const bool stroke = type == U_EMR_STROKEPATH || type == U_EMR_STROKEANDFILLPATH;
    if (!m_path.isEmpty() && prepareDeviceDraw(stroke, fill))
        m_painter.drawPath(m_path);
    m_path.clear();
    m_figureOpen = false;
}

} // namespace emf
