// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The record interpreter behind emf::play: one instance plays one metafile onto one painter.
// Its member functions are spread over files by topic (state, clipping, objects, shapes, bitmaps, text).

#include "emf/EmfDeviceContext.h"
#include "emf/EmfMetafile.h"
#include "emf/EmfObjects.h"
#include "emf/EmfPlayer.h"
#include "emf/EmfRecordView.h"

#include <QPainter>
#include <QPainterPath>
#include <QStringDecoder>

#include <optional>
#include <vector>

namespace emf {

class Player
{
public:
    Player(const Metafile &metafile, QPainter &painter, const QRectF &target, const PlayOptions &options);
    ~Player();
    Player(const Player &) = delete;
    Player &operator=(const Player &) = delete;

    bool run();

private:
    // Returns false when playback must end (end-of-file record).
    bool playRecord(const RecordView &r);

    // State (EmfPlayback.cpp)
    void setMapMode(quint32 mode);
    void saveDc();
    void restoreDc(qint32 which);
    void setWorldTransform(const RecordView &r);
    void modifyWorldTransform(const RecordView &r);
    void transformChanged();
    const QTransform &logicalToDevice();
    const QTransform &logicalToPainter();
    double logicalScale();
    QPointF toDevice(const QPointF &logical) { return logicalToDevice().map(logical); }
    void applyTransform();

    // Clipping (EmfClipping.cpp)
    void applyClip();
    void clipToLogicalRect(const QRectF &rect, Clip::Mode mode);
    void clipToRegion(const RecordView &r);
    void clipToPath(quint32 mode);
    QRegion regionFromData(const RecordView &r, quint64 offset, quint32 size);

    // Prepares the painter to draw with the selected pen and/or brush; false when nothing would show.
    bool prepareDraw(bool withPen, bool withBrush);
    void setCompositionForRop2();
    QPainter::CompositionMode compositionForRop2() const;
    // Sets the painter's composition mode and antialiasing where they differ.
    void useComposition(QPainter::CompositionMode mode, bool smooth = true);

    // Objects (EmfObjectRecords.cpp): records that fill and use the handle table
    GdiObject *objectSlot(quint32 index, bool create);
    void createPen(const RecordView &r);
    void extCreatePen(const RecordView &r);
    void createBrush(const RecordView &r);
    void createPatternBrush(const RecordView &r);
    void createFont(const RecordView &r);
    void selectObject(quint32 handle);
    void deleteObject(quint32 handle);

    // Shapes and paths (EmfShapes.cpp)
    template <typename P> const QPointF *loadPoints(const RecordView &r, quint64 offset, quint32 count);
    void polyRecord(const RecordView &r, bool small);
    void polyPolyRecord(const RecordView &r, bool small);
    void polyDraw(const RecordView &r, bool small);
    void lineTo(const QPointF &p);
    void rectangle(const RecordView &r);
    void roundRect(const RecordView &r);
    void ellipse(const RecordView &r);
    void arcRecord(const RecordView &r);
    void angleArc(const RecordView &r);
    void setPixel(const RecordView &r);
    void fillRegion(const RecordView &r);
    QPainterPath regionPath(const RecordView &r, quint64 offset, quint32 size);
    const BrushObject *brushAt(quint32 handle, BrushObject &stockStorage);
    void drawLogicalPath(const QPainterPath &path, bool fill, bool stroke);
    void drawPolyline(const QPointF *points, int count);
    bool rasterOpPolyline(const QPointF *points, int count);
    void drawPolygon(const QPointF *points, int count);
    void startFigureIfNeeded();
    // Runs of line records: consecutive lines of one pen are drawn in one call, since each call costs
    // far more than its few pixels. Any record that is not a line ends the run, so the pen, brush,
    // transform, clip and raster operation stay those the run began with.
    bool lineRecordJoinsRun();
    void addToRun(const QPointF *points, int count, bool fromCurrentPosition);
    void drawRun();
    void endPathRecord(quint32 type);
    // Prepares the painter to draw geometry given in reference-device pixels (recorded paths).
    bool prepareDeviceDraw(bool withPen, bool withBrush);

    // Bitmaps and gradients (EmfBitmaps.cpp)
    void bitBlt(const RecordView &r);
    void stretchBlt(const RecordView &r);
    void stretchDibits(const RecordView &r);
    void setDibitsToDevice(const RecordView &r);
    void alphaBlend(const RecordView &r);
    void transparentBlt(const RecordView &r);
    void blit(const QRectF &dest, const QImage &image, const QRectF &source, quint32 rop);
    void fillWithBrush(const QRectF &dest, quint32 rop);
    void gradientFill(const RecordView &r);
    void gradientTriangle(const QPointF (&points)[3], const QColor (&colors)[3]);

    // Text (EmfText.cpp)
    void extTextOut(const RecordView &r, bool wide);
    void drawText(const QString &text, const QPointF &reference, const std::vector<QPointF> &advances,
                  quint32 options, const QRectF &rect, bool hasRect);
    QStringDecoder &decoderFor(quint8 charSet);

    const Metafile &m_metafile;
    QPainter &m_painter;
    const PlayOptions &m_options;

    ReferenceDevice m_device;
    DeviceContext m_dc;
    std::vector<DeviceContext> m_saved;
    std::vector<GdiObject> m_objects;

    QTransform m_deviceToPainter; // reference-device pixels to painter coordinates
    QTransform m_baseTransform;   // the painter's own transform when playback began
    QRect m_universe;             // the paint device's area, in device pixels
    std::optional<QPainterPath> m_baseClip;

    bool m_transformDirty = true;
    bool m_logicalDirty = true;
    QTransform m_logicalToDevice;
    QTransform m_logicalToPainter;
    bool m_painterTransformSet = false;
    bool m_penDirty = true;
    bool m_brushDirty = true;
    QPen m_qpen;
    QBrush m_qbrush;

    bool m_inPath = false;
    bool m_figureOpen = false;
    QPainterPath m_path; // reference-device pixels, as the metafile records paths

    std::vector<QPointF> m_points;       // reused for every point list
    std::vector<QPointF> m_runPoints;    // logical units
    std::vector<int> m_runFigures;       // where each figure of the run starts in m_runPoints
    bool m_runAtCurrentPosition = false; // the run's last figure ends at the current position
    QPainterPath m_scratch;              // reused for shapes built from segments
    QImage m_ropScratch;                 // lines drawn with raster operations, before they are combined
    // On m_ropScratch, kept open: beginning a painter for each line costs more than the line.
    std::optional<QPainter> m_ropPainter;

    QStringDecoder m_ansiDecoder;
    QStringDecoder m_otherDecoder;
    quint8 m_otherCharSet = 0;
};

} // namespace emf
