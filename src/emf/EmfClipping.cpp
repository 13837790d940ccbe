// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Clipping records: rectangles, regions and paths, kept in painter-device pixels.

#include "emf/EmfPlayback.h"

#include "emf/EmfRecordCheck.h"

#include <uemf.h>

namespace emf {
namespace {

bool axisAligned(const QTransform &t)
{
    return t.type() <= QTransform::TxScale;
}

// Device pixels whose centres lie inside the area (right and bottom edges excluded, as in clipping).
QRect pixelRect(const QRectF &area)
{
    auto edge = [](double v) { return qRound(qBound(-1e7, v, 1e7)); };
    return QRect(QPoint(edge(area.left()), edge(area.top())),
                 QPoint(edge(area.right()) - 1, edge(area.bottom()) - 1));
}

} // namespace

void Player::applyClip()
{
    m_painter.setWorldTransform(QTransform());
    m_painterTransformSet = false;
    if (m_baseClip)
        m_painter.setClipPath(*m_baseClip, Qt::ReplaceClip);
    else
        m_painter.setClipping(false);
    const Clip &clip = m_dc.clip;
    if (clip.isNone())
        return;
    const Qt::ClipOperation op = m_baseClip ? Qt::IntersectClip : Qt::ReplaceClip;
    if (clip.isRegion())
        m_painter.setClipRegion(clip.region(), op);
    else
        m_painter.setClipPath(clip.path(), op);
}

void Player::clipToLogicalRect(const QRectF &rect, Clip::Mode mode)
{
    const QTransform &t = logicalToPainter();
    if (axisAligned(t)) {
        m_dc.clip.combine(mode, QRegion(pixelRect(t.mapRect(rect.normalized()))), m_universe);
    } else {
        QPainterPath path;
        path.addRect(rect.normalized());
        m_dc.clip.combine(mode, t.map(path), m_universe);
    }
    applyClip();
}

QRegion Player::regionFromData(const RecordView &r, quint64 offset, quint32 size)
{
    if (!regionFits(r, offset, size))
        return QRegion();
    const auto header = r.get<U_RGNDATAHEADER>(offset);
    const quint64 rectsAt = offset + sizeof(U_RGNDATAHEADER);
    QVector<QRect> rects;
    rects.reserve(int(header.nCount));
    const bool aligned = axisAligned(m_deviceToPainter);
    QPainterPath path;
    for (quint32 i = 0; i < header.nCount; ++i) {
        const auto rc = r.get<U_RECTL>(rectsAt + quint64(i) * sizeof(U_RECTL));
        const QRectF area = QRectF(QPointF(rc.left, rc.top), QPointF(rc.right, rc.bottom)).normalized();
        if (aligned) {
            const QRect pixels = pixelRect(m_deviceToPainter.mapRect(area));
            if (pixels.isValid())
                rects.append(pixels);
        } else {
            path.addPolygon(m_deviceToPainter.map(QPolygonF(area)));
        }
    }
    if (!aligned)
        return QRegion(path.toFillPolygon().toPolygon());
    QRegion region;
    region.setRects(rects.constData(), int(rects.size()));
    return region;
}

void Player::clipToRegion(const RecordView &r)
{
    const quint32 cb = r.get<quint32>(8);
    const quint32 mode = r.get<quint32>(12);
    if (mode < U_RGN_AND || mode > U_RGN_COPY)
        return;
    if (cb == 0) {
        m_dc.clip.reset();
    } else {
        m_dc.clip.combine(Clip::Mode(mode), regionFromData(r, 16, cb), m_universe);
    }
    applyClip();
}

void Player::clipToPath(quint32 mode)
{
    if (mode < U_RGN_AND || mode > U_RGN_COPY)
        return;
    QPainterPath area = m_deviceToPainter.map(m_path);
    area.setFillRule(m_dc.polyFillMode == U_WINDING ? Qt::WindingFill : Qt::OddEvenFill);
    m_dc.clip.combine(Clip::Mode(mode), area, m_universe);
    m_path.clear();
    m_inPath = false;
    applyClip();
}

} // namespace emf
