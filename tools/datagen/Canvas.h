// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Drawing surface shared by the EMF writer and QPainter, so every coin, flag and picture is drawn once.

#include <QColor>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>
#include <QTransform>
#include <QVector>

class QPainter;

namespace datagen {

enum class Align
{
    Left,
    Center,
    Right
};

// Shapes are given in the canvas's own coordinates; the current transform maps them to the output.
// Fills use the brush, outlines the pen; a transparent colour stands for "none".
class Canvas
{
public:
    virtual ~Canvas() = default;

    void setPen(const QColor &colour, double width = 1.0)
    {
        m_penColour = colour;
        m_penWidth = width;
    }
    void noPen() { m_penColour = Qt::transparent; }
    void setBrush(const QColor &colour) { m_brushColour = colour; }
    void noBrush() { m_brushColour = Qt::transparent; }

    void save() { m_stack.append(m_transform); }
    void restore()
    {
        if (!m_stack.isEmpty())
            m_transform = m_stack.takeLast();
    }
    void translate(double dx, double dy) { m_transform = QTransform::fromTranslate(dx, dy) * m_transform; }
    void scale(double sx, double sy) { m_transform = QTransform::fromScale(sx, sy) * m_transform; }
    void scale(double s) { scale(s, s); }
    void rotate(double degrees) { m_transform = QTransform().rotate(degrees) * m_transform; }
    const QTransform &transform() const { return m_transform; }

    // Filled (and outlined, if a pen is set) shape; curves allowed.
    virtual void fillPath(const QPainterPath &path) = 0;
    // Outline only: open curves such as feathers, hair or leaf veins.
    virtual void strokePath(const QPainterPath &path) = 0;
    virtual void polygon(const QPolygonF &points) = 0;
    virtual void polyline(const QPolygonF &points) = 0;
    virtual void ellipse(const QPointF &centre, double rx, double ry) = 0;
    void circle(const QPointF &centre, double r) { ellipse(centre, r, r); }
    void rect(const QRectF &r) { polygon(QPolygonF(r)); }
    // Text in the brush colour; at is the reference point on the baseline, height the em size,
    // angle counter-clockwise in degrees as seen on screen.
    virtual void text(const QString &text, const QPointF &at, double height, bool bold, Align align,
                      double angle = 0.0) = 0;

    // Width of text at the given em size, for laying out inscriptions along arcs.
    static double textWidth(const QString &text, double height, bool bold);
    static double charWidth(QChar c, double height, bool bold);

protected:
    QColor m_penColour = Qt::transparent;
    double m_penWidth = 1.0;
    QColor m_brushColour = Qt::transparent;
    QTransform m_transform;
    QVector<QTransform> m_stack;
};

// Draws on a QPainter (images for flags, jokers, the splash picture and the manual).
class PainterCanvas final : public Canvas
{
public:
    explicit PainterCanvas(QPainter *painter);
    void fillPath(const QPainterPath &path) override;
    void strokePath(const QPainterPath &path) override;
    void polygon(const QPolygonF &points) override;
    void polyline(const QPolygonF &points) override;
    void ellipse(const QPointF &centre, double rx, double ry) override;
    void text(const QString &text, const QPointF &at, double height, bool bold, Align align,
              double angle = 0.0) override;

private:
    void applyState(bool fill);
    QPainter *m_painter;
};

// The face used for all lettering, in pictures and metafiles alike.
QString fontFamily();

} // namespace datagen
