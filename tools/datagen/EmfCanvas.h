// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Canvas that records its drawing as an enhanced metafile, built from libUEMF's record builders.

#include "Canvas.h"

#include <QByteArray>
#include <QSize>

namespace datagen {

class EmfCanvas final : public Canvas
{
public:
    // size: the picture's extent in logical units (one unit is 0.25 mm on the reference device).
    explicit EmfCanvas(QSize size);
    ~EmfCanvas() override;
    EmfCanvas(const EmfCanvas &) = delete;
    EmfCanvas &operator=(const EmfCanvas &) = delete;

    void fillPath(const QPainterPath &path) override;
    void strokePath(const QPainterPath &path) override;
    void polygon(const QPolygonF &points) override;
    void polyline(const QPolygonF &points) override;
    void ellipse(const QPointF &centre, double rx, double ry) override;
    void text(const QString &text, const QPointF &at, double height, bool bold, Align align,
              double angle = 0.0) override;

    // Ends the metafile and returns its bytes; the canvas cannot be drawn on afterwards.
    QByteArray finish();

private:
    struct PenKey
    {
        QRgb colour = 0;
        int width = -1;
        bool none = true;
        bool operator==(const PenKey &) const = default;
    };
    struct BrushKey
    {
        QRgb colour = 0;
        bool none = true;
        bool operator==(const BrushKey &) const = default;
    };
    struct FontKey
    {
        int height = 0;
        int escapement = 0;
        bool bold = false;
        bool operator==(const FontKey &) const = default;
    };

    void append(char *record);
    void selectPen(bool forStroke);
    void selectBrush(bool fill);
    void selectFont(const FontKey &key);
    void setFillMode(Qt::FillRule rule);
    double scaleFactor() const;
    double rotationDegrees() const;
    bool axisAligned() const;
    void emitPolygons(const QList<QPolygonF> &polygons, Qt::FillRule rule);

    QSize m_size;
    QByteArray m_bytes;
    quint32 m_records = 0;
    void *m_handleTable = nullptr; // libUEMF's handle table (an anonymous struct, so untyped here)
    bool m_finished = false;

    quint32 m_penHandle = 0;
    PenKey m_pen;
    quint32 m_brushHandle = 0;
    BrushKey m_brush;
    quint32 m_fontHandle = 0;
    FontKey m_font;
    bool m_hasFont = false;
    int m_fillMode = -1;
    int m_textAlign = -1;
    QRgb m_textColour = 0;
    bool m_hasTextColour = false;
};

} // namespace datagen
