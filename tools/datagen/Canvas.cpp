// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "Canvas.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>

namespace datagen {

QString fontFamily()
{
    return QStringLiteral("DejaVu Sans");
}

namespace {

// Advances are measured once at a large size and scaled, so every run lays text out alike.
constexpr double kMeasureSize = 1000.0;

QFont measuringFont(bool bold)
{
    QFont f(fontFamily());
    f.setPixelSize(int(kMeasureSize));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::ForceOutline);
    return f;
}

} // namespace

double Canvas::charWidth(QChar c, double height, bool bold)
{
    static QHash<quint32, double> cache;
    const quint32 key = c.unicode() | (bold ? 0x10000u : 0u);
    auto it = cache.constFind(key);
    if (it == cache.constEnd()) {
        const QFontMetricsF fm(measuringFont(bold));
        it = cache.insert(key, fm.horizontalAdvance(c));
    }
    return it.value() * height / kMeasureSize;
}

double Canvas::textWidth(const QString &text, double height, bool bold)
{
    double w = 0;
    for (QChar c : text)
        w += charWidth(c, height, bold);
    return w;
}

PainterCanvas::PainterCanvas(QPainter *painter) : m_painter(painter)
{
    m_transform = painter->worldTransform();
}

void PainterCanvas::applyState(bool fill)
{
    m_painter->setWorldTransform(m_transform);
    if (m_penColour.alpha() == 0) {
        m_painter->setPen(Qt::NoPen);
    } else {
        QPen pen(m_penColour, m_penWidth);
        pen.setJoinStyle(Qt::RoundJoin);
        pen.setCapStyle(Qt::RoundCap);
        m_painter->setPen(pen);
    }
    if (fill && m_brushColour.alpha() != 0)
        m_painter->setBrush(m_brushColour);
    else
        m_painter->setBrush(Qt::NoBrush);
}

void PainterCanvas::fillPath(const QPainterPath &path)
{
    applyState(true);
    m_painter->drawPath(path);
}

void PainterCanvas::strokePath(const QPainterPath &path)
{
    applyState(false);
    m_painter->drawPath(path);
}

void PainterCanvas::polygon(const QPolygonF &points)
{
    applyState(true);
    m_painter->drawPolygon(points, Qt::WindingFill);
}

void PainterCanvas::polyline(const QPolygonF &points)
{
    applyState(false);
    m_painter->drawPolyline(points);
}

void PainterCanvas::ellipse(const QPointF &centre, double rx, double ry)
{
    applyState(true);
    m_painter->drawEllipse(centre, rx, ry);
}

void PainterCanvas::text(const QString &text, const QPointF &at, double height, bool bold, Align align,
                         double angle)
{
    if (text.isEmpty() || height <= 0)
        return;
    // Lay the characters out with the same advances the metafiles get, so both look alike.
    const double w = textWidth(text, height, bold);
    double x = align == Align::Left ? 0.0 : align == Align::Center ? -w / 2 : -w;
    QTransform t = m_transform;
    t.translate(at.x(), at.y());
    t.rotate(-angle);
    m_painter->setWorldTransform(t);
    QFont f(fontFamily());
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    // Large glyphs are drawn from a normalised size so tiny pictures and the manual agree.
    f.setPixelSize(100);
    const double k = height / 100.0;
    m_painter->scale(k, k);
    m_painter->setFont(f);
    m_painter->setPen(m_brushColour);
    x /= k;
    for (QChar c : text) {
        m_painter->drawText(QPointF(x, 0), QString(c));
        x += charWidth(c, 100.0, bold);
    }
    m_painter->setWorldTransform(m_transform);
}

} // namespace datagen
