// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Bitmap transfers and gradient fills.

#include "emf/EmfDib.h"
#include "emf/EmfPlayback.h"

#include <QLinearGradient>

#include <uemf.h>

#include <cmath>

namespace emf {
namespace {

// Raster operations that occur in real files; the rest draw as a plain copy.
constexpr quint32 kSrcCopy = 0x00CC0020;
constexpr quint32 kSrcPaint = 0x00EE0086;
constexpr quint32 kSrcAnd = 0x008800C6;
constexpr quint32 kSrcInvert = 0x00660046;
constexpr quint32 kSrcErase = 0x00440328;
constexpr quint32 kNotSrcCopy = 0x00330008;
constexpr quint32 kNotSrcErase = 0x001100A6;
constexpr quint32 kMergePaint = 0x00BB0226;
constexpr quint32 kPatInvert = 0x005A0049;
constexpr quint32 kDstInvert = 0x00550009;
constexpr quint32 kBlackness = 0x00000042;
constexpr quint32 kWhiteness = 0x00FF0062;
constexpr quint32 kDestination = 0x00AA0029; // leaves the destination as it is

// Triangles are shaded pixel by pixel; this caps the work one triangle may ask for.
constexpr qint64 kMaxTrianglePixels = qint64(2048) * 2048;
constexpr quint32 kMaxGradientShapes = 100000;

QPainter::CompositionMode compositionFor(quint32 rop)
{
    switch (rop) {
    case kSrcPaint:
        return QPainter::RasterOp_SourceOrDestination;
    case kSrcAnd:
        return QPainter::RasterOp_SourceAndDestination;
    case kSrcInvert:
        return QPainter::RasterOp_SourceXorDestination;
    case kSrcErase:
        return QPainter::RasterOp_SourceAndNotDestination;
    case kNotSrcCopy:
        return QPainter::RasterOp_NotSource;
    case kNotSrcErase:
        return QPainter::RasterOp_NotSourceAndNotDestination;
    case kMergePaint:
        return QPainter::RasterOp_NotSourceOrDestination;
    default:
        return QPainter::CompositionMode_SourceOver;
    }
}

QRectF destRect(const U_POINTL &dest, const U_POINTL &size)
{
    return QRectF(dest.x, dest.y, size.x, size.y);
}

// Source rectangle inside an image whose rows were turned top-down; bottom-up DIBs count y from the
// bottom in the records that address them directly.
QRectF sourceRect(const QImage &image, double x, double y, double w, double h, bool fromBottom)
{
    if (fromBottom)
        y = image.height() - y - h;
    const QRectF wanted = QRectF(x, y, w, h).normalized();
    const QRectF clipped = wanted.intersected(QRectF(image.rect()));
    return clipped.isEmpty() ? QRectF(image.rect()) : clipped;
}

QColor vertexColor(const U_TRIVERTEX &v)
{
    return QColor(v.Red >> 8, v.Green >> 8, v.Blue >> 8);
}

} // namespace

void Player::blit(const QRectF &dest, const QImage &image, const QRectF &source, quint32 rop)
{
    if (image.isNull() || source.isEmpty() || dest.width() == 0 || dest.height() == 0)
        return;
    const double sx = dest.width() / source.width();
    const double sy = dest.height() / source.height();
    // Map source pixels onto the destination; a negative extent mirrors, as in the file's intent.
    const QTransform place(sx, 0, 0, sy, dest.left() - source.left() * sx, dest.top() - source.top() * sy);
    m_painter.setWorldTransform(place * logicalToPainter());
    m_painterTransformSet = false;
    useComposition(compositionFor(rop));
    m_painter.drawImage(source.topLeft(), image, source);
    useComposition(QPainter::CompositionMode_SourceOver);
}

void Player::fillWithBrush(const QRectF &dest, quint32 rop)
{
    if (dest.width() == 0 || dest.height() == 0)
        return;
    applyTransform();
    m_penDirty = m_brushDirty = true;
    const QRectF area = dest.normalized();
    switch (rop) {
    case kDestination:
        return;
    case kBlackness:
        useComposition(QPainter::CompositionMode_SourceOver);
        m_painter.fillRect(area, Qt::black);
        return;
    case kWhiteness:
        useComposition(QPainter::CompositionMode_SourceOver);
        m_painter.fillRect(area, Qt::white);
        return;
    case kDstInvert:
        useComposition(QPainter::RasterOp_NotDestination);
        m_painter.fillRect(area, Qt::white);
        useComposition(QPainter::CompositionMode_SourceOver);
        return;
    default:
        break;
    }
    const QBrush brush = makeBrush(m_dc.brush, logicalToDevice(), m_dc.textColor, m_dc.bkColor);
    if (brush.style() == Qt::NoBrush)
        return;
    m_painter.setBackgroundMode(m_dc.bkMode == U_OPAQUE ? Qt::OpaqueMode : Qt::TransparentMode);
    m_painter.setBackground(m_dc.bkColor);
    useComposition(rop == kPatInvert ? QPainter::RasterOp_SourceXorDestination
                                                   : QPainter::CompositionMode_SourceOver);
    m_painter.fillRect(area, brush);
    useComposition(QPainter::CompositionMode_SourceOver);
}

void Player::bitBlt(const RecordView &r)
{
    const auto rec = r.as<U_EMRBITBLT>();
    const QRectF dest = destRect(rec.Dest, rec.cDest);
    if (rec.cbBmiSrc == 0) {
        fillWithBrush(dest, rec.dwRop);
        return;
    }
    const QImage image =
        decodeDib(r, rec.offBmiSrc, rec.cbBmiSrc, rec.offBitsSrc, rec.cbBitsSrc, rec.iUsageSrc);
    if (image.isNull())
        return;
    blit(dest, image,
         sourceRect(image, rec.Src.x, rec.Src.y, std::abs(double(rec.cDest.x)), std::abs(double(rec.cDest.y)),
                    false),
         rec.dwRop);
}

void Player::stretchBlt(const RecordView &r)
{
    const auto rec = r.as<U_EMRSTRETCHBLT>();
    const QRectF dest = destRect(rec.Dest, rec.cDest);
    if (rec.cbBmiSrc == 0) {
        fillWithBrush(dest, rec.dwRop);
        return;
    }
    const QImage image =
        decodeDib(r, rec.offBmiSrc, rec.cbBmiSrc, rec.offBitsSrc, rec.cbBitsSrc, rec.iUsageSrc);
    if (image.isNull())
        return;
    blit(dest, image, sourceRect(image, rec.Src.x, rec.Src.y, rec.cSrc.x, rec.cSrc.y, false), rec.dwRop);
}

void Player::stretchDibits(const RecordView &r)
{
    const auto rec = r.as<U_EMRSTRETCHDIBITS>();
    const QRectF dest = destRect(rec.Dest, rec.cDest);
    if (rec.cbBmiSrc == 0) {
        fillWithBrush(dest, rec.dwRop);
        return;
    }
    const QImage image =
        decodeDib(r, rec.offBmiSrc, rec.cbBmiSrc, rec.offBitsSrc, rec.cbBitsSrc, rec.iUsageSrc);
    if (image.isNull())
        return;
    const bool bottomUp = dibIsBottomUp(r, rec.offBmiSrc, rec.cbBmiSrc);
    blit(dest, image, sourceRect(image, rec.Src.x, rec.Src.y, rec.cSrc.x, rec.cSrc.y, bottomUp), rec.dwRop);
}

void Player::setDibitsToDevice(const RecordView &r)
{
    const auto rec = r.as<U_EMRSETDIBITSTODEVICE>();
    const QImage image =
        decodeDib(r, rec.offBmiSrc, rec.cbBmiSrc, rec.offBitsSrc, rec.cbBitsSrc, rec.iUsageSrc);
    if (image.isNull())
        return;
    const bool bottomUp = dibIsBottomUp(r, rec.offBmiSrc, rec.cbBmiSrc);
    blit(destRect(rec.Dest, rec.cSrc), image,
         sourceRect(image, rec.Src.x, rec.Src.y, rec.cSrc.x, rec.cSrc.y, bottomUp), kSrcCopy);
}

void Player::alphaBlend(const RecordView &r)
{
    const auto rec = r.as<U_EMRALPHABLEND>();
    const bool perPixel = rec.Blend.Op & 0x01; // AC_SRC_ALPHA
    const QImage image = decodeDib(r, rec.offBmiSrc, rec.cbBmiSrc, rec.offBitsSrc, rec.cbBitsSrc,
                                   rec.iUsageSrc, perPixel ? DibAlpha::Premultiplied : DibAlpha::Ignore);
    if (image.isNull() || rec.Blend.Global == 0)
        return;
    m_painter.setOpacity(rec.Blend.Global / 255.0);
    blit(destRect(rec.Dest, rec.cDest), image,
         sourceRect(image, rec.Src.x, rec.Src.y, rec.cSrc.x, rec.cSrc.y, false), kSrcCopy);
    m_painter.setOpacity(1.0);
}

void Player::transparentBlt(const RecordView &r)
{
    const auto rec = r.as<U_EMRTRANSPARENTBLT>();
    QImage image = decodeDib(r, rec.offBmiSrc, rec.cbBmiSrc, rec.offBitsSrc, rec.cbBitsSrc, rec.iUsageSrc);
    if (image.isNull())
        return;
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRgb key = colorRef(rec.TColor).rgb();
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] == key)
                line[x] = 0;
        }
    }
    blit(destRect(rec.Dest, rec.cDest), image,
         sourceRect(image, rec.Src.x, rec.Src.y, rec.cSrc.x, rec.cSrc.y, false), kSrcCopy);
}

void Player::gradientFill(const RecordView &r)
{
    const auto rec = r.as<U_EMRGRADIENTFILL>();
    const quint64 verticesAt = sizeof(U_EMRGRADIENTFILL);
    const quint64 objectsAt = verticesAt + quint64(rec.nTriVert) * sizeof(U_TRIVERTEX);
    auto vertex = [&](quint32 index, U_TRIVERTEX &out) {
        if (index >= rec.nTriVert)
            return false;
        out = r.get<U_TRIVERTEX>(verticesAt + quint64(index) * sizeof(U_TRIVERTEX));
        return true;
    };
    const quint32 shapes = std::min(rec.nGradObj, kMaxGradientShapes);
    m_penDirty = m_brushDirty = true;
    useComposition(QPainter::CompositionMode_SourceOver);

    if (rec.ulMode == U_GRADIENT_FILL_RECT_H || rec.ulMode == U_GRADIENT_FILL_RECT_V) {
        applyTransform();
        m_painter.setPen(Qt::NoPen);
        for (quint32 i = 0; i < shapes; ++i) {
            const auto g = r.get<U_GRADIENT4>(objectsAt + quint64(i) * sizeof(U_GRADIENT4));
            U_TRIVERTEX a, b;
            if (!vertex(g.UpperLeft, a) || !vertex(g.LowerRight, b))
                continue;
            const QRectF area = QRectF(QPointF(a.x, a.y), QPointF(b.x, b.y)).normalized();
            if (area.isEmpty())
                continue;
            QLinearGradient gradient(QPointF(a.x, a.y), rec.ulMode == U_GRADIENT_FILL_RECT_H
                                                            ? QPointF(b.x, a.y)
                                                            : QPointF(a.x, b.y));
            gradient.setColorAt(0, vertexColor(a));
            gradient.setColorAt(1, vertexColor(b));
            m_painter.fillRect(area, gradient);
        }
    } else if (rec.ulMode == U_GRADIENT_FILL_TRIANGLE) {
        const QTransform &t = logicalToPainter();
        for (quint32 i = 0; i < shapes; ++i) {
            const auto g = r.get<U_GRADIENT3>(objectsAt + quint64(i) * sizeof(U_GRADIENT3));
            U_TRIVERTEX v[3];
            if (!vertex(g.Vertex1, v[0]) || !vertex(g.Vertex2, v[1]) || !vertex(g.Vertex3, v[2]))
                continue;
            const QPointF points[3] = {t.map(QPointF(v[0].x, v[0].y)), t.map(QPointF(v[1].x, v[1].y)),
                                       t.map(QPointF(v[2].x, v[2].y))};
            const QColor colors[3] = {vertexColor(v[0]), vertexColor(v[1]), vertexColor(v[2])};
            gradientTriangle(points, colors);
        }
    }
}

void Player::gradientTriangle(const QPointF (&p)[3], const QColor (&c)[3])
{
    // Shaded in painter-device pixels: every pixel centre within half a pixel of the triangle gets the
    // interpolated colour, so neighbouring triangles meet without seams.
    const double area =
        (p[1].x() - p[0].x()) * (p[2].y() - p[0].y()) - (p[2].x() - p[0].x()) * (p[1].y() - p[0].y());
    if (!std::isfinite(area) || std::abs(area) < 1e-9)
        return;
    QRectF box = QPolygonF({p[0], p[1], p[2]}).boundingRect().adjusted(-1, -1, 1, 1);
    box = box.intersected(QRectF(m_universe));
    if (box.isEmpty())
        return;
    const QRect pixels = box.toAlignedRect();
    if (qint64(pixels.width()) * pixels.height() > kMaxTrianglePixels)
        return;
    QImage image(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return;
    image.fill(Qt::transparent);

    double edgeLength[3];
    for (int k = 0; k < 3; ++k) {
        const QPointF e = p[(k + 2) % 3] - p[(k + 1) % 3];
        edgeLength[k] = std::hypot(e.x(), e.y());
    }
    for (int y = 0; y < pixels.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        const double py = pixels.top() + y + 0.5;
        for (int x = 0; x < pixels.width(); ++x) {
            const double px = pixels.left() + x + 0.5;
            double w[3];
            bool inside = true;
            for (int k = 0; k < 3; ++k) {
                const QPointF &a = p[(k + 1) % 3];
                const QPointF &b = p[(k + 2) % 3];
                w[k] = ((b.x() - a.x()) * (py - a.y()) - (px - a.x()) * (b.y() - a.y())) / area;
                // w[k] * |2 area| / edge length is the distance to the opposite edge.
                if (w[k] * std::abs(area) / std::max(edgeLength[k], 1e-9) < -0.5) {
                    inside = false;
                    break;
                }
            }
            if (!inside)
                continue;
            double red = 0, green = 0, blue = 0;
            for (int k = 0; k < 3; ++k) {
                const double wk = qBound(0.0, w[k], 1.0);
                red += wk * c[k].red();
                green += wk * c[k].green();
                blue += wk * c[k].blue();
            }
            const double sum = qBound(0.0, w[0], 1.0) + qBound(0.0, w[1], 1.0) + qBound(0.0, w[2], 1.0);
            if (sum <= 0)
                continue;
            line[x] = qRgb(qBound(0, int(red / sum + 0.5), 255), qBound(0, int(green / sum + 0.5), 255),
                           qBound(0, int(blue / sum + 0.5), 255));
        }
    }
    m_painter.setWorldTransform(QTransform());
    m_painterTransformSet = false;
    m_painter.drawImage(pixels.topLeft(), image);
}

} // namespace emf
