// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "emf/EmfPlayback.h"

#include "emf/EmfRecordCheck.h"

#include <uemf.h>

#include <cmath>
#include <cstring>

namespace emf {
namespace {

constexpr std::size_t kMaxSavedStates = 4096;

bool finite(double v)
{
    return std::isfinite(v) && std::abs(v) < 1e9;
}

// One bad number discards the whole matrix, so the callers keep the transform they had.
std::optional<QTransform> transformFrom(const U_XFORM &x)
{
    if (!finite(x.eM11) || !finite(x.eM12) || !finite(x.eM21) || !finite(x.eM22) || !finite(x.eDx) ||
        !finite(x.eDy))
        return std::nullopt;
    return QTransform(x.eM11, x.eM12, x.eM21, x.eM22, x.eDx, x.eDy);
}

} // namespace

// Maps the picture area onto target and takes over the painter until destruction, so the painter
// must outlive the Player. The picture's width and height can be divided by because
// Metafile::parse refuses empty pictures.
Player::Player(const Metafile &metafile, QPainter &painter, const QRectF &target, const PlayOptions &options)
    : m_metafile(metafile), m_painter(painter), m_options(options)
{
    m_painter.save();
    // Read before the reset below: the clip path is given in the painter's current coordinates and
    // has to be mapped by the same transform.
    m_baseTransform = m_painter.combinedTransform();
    if (m_painter.hasClipping())
        m_baseClip = m_baseTransform.map(m_painter.clipPath());
    m_painter.resetTransform();
    if (QPaintDevice *device = m_painter.device())
        m_universe = QRect(0, 0, device->width(), device->height());
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform);
    m_painter.setRenderHint(QPainter::TextAntialiasing);

    const QRectF picture = metafile.pictureRect();
    const double sx = target.width() / picture.width();
    const double sy = target.height() / picture.height();
    // With a picture from x 100 to 300 and a target from 0 to 400, sx is 2 and the shift -200, so
    // x 150 lands at 100. The painter's earlier transform is applied last.
    m_deviceToPainter =
        QTransform(sx, 0, 0, sy, target.left() - picture.left() * sx, target.top() - picture.top() * sy) *
        m_baseTransform;

    m_device.pixelsPerMm = metafile.devicePixelsPerMm();
    m_device.pixels = metafile.deviceSize();
    m_device.picture = picture;

    m_objects.resize(std::size_t(metafile.handleCount()) + 1); // at most 65536: the count is 16 bits
    m_dc.pen = std::get<PenObject>(stockObject(U_BLACK_PEN));
    m_dc.brush = std::get<BrushObject>(stockObject(U_WHITE_BRUSH));
    m_dc.font = std::get<FontObject>(stockObject(U_SYSTEM_FONT));
}

Player::~Player()
{
    m_painter.restore();
}

bool Player::run()
{
    for (const RecordInfo &info : m_metafile.records()) {
        if (!playRecord(RecordView(m_metafile.recordData(info), info.size)))
            break;
    }
    drawRun();
    return !m_metafile.truncated();
}

bool Player::playRecord(const RecordView &r)
{
    switch (r.type()) {
    case U_EMR_MOVETOEX:
    case U_EMR_LINETO:
    case U_EMR_POLYLINE:
    case U_EMR_POLYLINE16:
    case U_EMR_POLYLINETO:
    case U_EMR_POLYLINETO16:
        break;
    default:
        drawRun();
        break;
    }

    switch (r.type()) {
    case U_EMR_EOF:
        return false;

    // Mapping and transforms
    case U_EMR_SETMAPMODE:
        setMapMode(r.get<quint32>(8));
        break;
    case U_EMR_SETWINDOWEXTEX:
    case U_EMR_SETVIEWPORTEXTEX: {
        const auto ext = r.get<U_SIZEL>(8);
        if (ext.cx == 0 || ext.cy == 0 || !m_dc.scalableExtents())
            break;
        if (r.type() == U_EMR_SETWINDOWEXTEX) {
            m_dc.windowExt = QSizeF(ext.cx, ext.cy);
            m_dc.windowExtSet = true;
        } else {
            m_dc.viewportExt = QSizeF(ext.cx, ext.cy);
            m_dc.viewportExtSet = true;
        }
        transformChanged();
        break;
    }
    case U_EMR_SETWINDOWORGEX:
    case U_EMR_SETVIEWPORTORGEX: {
        const auto org = r.get<U_POINTL>(8);
        if (r.type() == U_EMR_SETWINDOWORGEX) {
            m_dc.windowOrg = QPointF(org.x, org.y);
        } else {
            m_dc.viewportOrg = QPointF(org.x, org.y);
            m_dc.viewportOrgSet = true;
        }
        transformChanged();
        break;
    }
    case U_EMR_SCALEWINDOWEXTEX:
    case U_EMR_SCALEVIEWPORTEXTEX: {
        const auto s = r.as<U_EMRSCALEVIEWPORTEXTEX>();
        if (s.xDenom == 0 || s.yDenom == 0 || s.xNum == 0 || s.yNum == 0 || !m_dc.scalableExtents())
            break;
        // Scaling works on the extents in force, including a viewport the picture never set.
        m_dc.settleViewport(m_device);
        const bool window = r.type() == U_EMR_SCALEWINDOWEXTEX;
        QSizeF &ext = window ? m_dc.windowExt : m_dc.viewportExt;
        const QSizeF scaled(ext.width() * s.xNum / s.xDenom, ext.height() * s.yNum / s.yDenom);
        if (!finite(scaled.width()) || !finite(scaled.height()) || scaled.width() == 0 ||
            scaled.height() == 0)
            break;
        ext = scaled;
        (window ? m_dc.windowExtSet : m_dc.viewportExtSet) = true;
        transformChanged();
        break;
    }
    case U_EMR_SETWORLDTRANSFORM:
        setWorldTransform(r);
        break;
    case U_EMR_MODIFYWORLDTRANSFORM:
        modifyWorldTransform(r);
        break;
    case U_EMR_SAVEDC:
        saveDc();
        break;
    case U_EMR_RESTOREDC:
        restoreDc(r.get<qint32>(8));
        break;

    // Modes and colours
    case U_EMR_SETBKMODE:
        m_dc.bkMode = int(r.get<quint32>(8));
        break;
    case U_EMR_SETBKCOLOR:
        m_dc.bkColor = colorRef(r.get<quint32>(8));
        m_brushDirty = true; // monochrome brushes draw in it
        break;
    case U_EMR_SETTEXTCOLOR:
        m_dc.textColor = colorRef(r.get<quint32>(8));
        m_brushDirty = true;
        break;
    case U_EMR_SETTEXTALIGN:
        m_dc.textAlign = r.get<quint32>(8);
        break;
    case U_EMR_SETPOLYFILLMODE:
        m_dc.polyFillMode = int(r.get<quint32>(8));
        break;
    case U_EMR_SETROP2:
        m_dc.rop2 = int(r.get<quint32>(8));
        m_penDirty = m_brushDirty = true;
        break;
    case U_EMR_SETARCDIRECTION:
        m_dc.arcDirection = int(r.get<quint32>(8));
        break;
    case U_EMR_SETMITERLIMIT: {
        // Written as an integer by some programs and as a float by others.
        const quint32 raw = r.get<quint32>(8);
        float asFloat;
        std::memcpy(&asFloat, &raw, 4);
        const double limit = (raw > 0 && raw <= 1000) ? double(raw) : double(asFloat);
        if (std::isfinite(limit) && limit >= 1 && limit <= 1000) {
            m_dc.miterLimit = limit;
            m_penDirty = true;
        }
        break;
    }
    case U_EMR_MOVETOEX: {
        const auto p = r.get<U_POINTL>(8);
        m_dc.currentPosition = QPointF(p.x, p.y);
        m_figureOpen = false;
        m_runAtCurrentPosition = false;
        break;
    }

    // Objects
    case U_EMR_CREATEPEN:
        createPen(r);
        break;
    case U_EMR_EXTCREATEPEN:
        extCreatePen(r);
        break;
    case U_EMR_CREATEBRUSHINDIRECT:
        createBrush(r);
        break;
    case U_EMR_CREATEDIBPATTERNBRUSHPT:
    case U_EMR_CREATEMONOBRUSH:
        createPatternBrush(r);
        break;
    case U_EMR_EXTCREATEFONTINDIRECTW:
        createFont(r);
        break;
    case U_EMR_CREATEPALETTE: {
        if (GdiObject *slot = objectSlot(r.get<quint32>(8), true))
            *slot = PaletteObject{};
        break;
    }
    case U_EMR_SELECTOBJECT:
        selectObject(r.get<quint32>(8));
        break;
    case U_EMR_DELETEOBJECT:
        deleteObject(r.get<quint32>(8));
        break;

    // Clipping
    case U_EMR_INTERSECTCLIPRECT:
    case U_EMR_EXCLUDECLIPRECT: {
        const auto rc = r.get<U_RECTL>(8);
        clipToLogicalRect(QRectF(QPointF(rc.left, rc.top), QPointF(rc.right, rc.bottom)),
                          r.type() == U_EMR_INTERSECTCLIPRECT ? Clip::Mode::And : Clip::Mode::Diff);
        break;
    }
    case U_EMR_EXTSELECTCLIPRGN:
        clipToRegion(r);
        break;
    case U_EMR_SELECTCLIPPATH:
        clipToPath(r.get<quint32>(8));
        break;
    case U_EMR_OFFSETCLIPRGN: {
        const auto p = r.get<U_POINTL>(8);
        const QTransform &t = logicalToPainter();
        m_dc.clip.translate(QPointF(p.x * t.m11() + p.y * t.m21(), p.x * t.m12() + p.y * t.m22()));
        applyClip();
        break;
    }

    // Paths
    case U_EMR_BEGINPATH:
        m_inPath = true;
        m_figureOpen = false;
        m_path.clear();
        break;
    case U_EMR_ENDPATH:
        m_inPath = false;
        break;
    case U_EMR_ABORTPATH:
        m_inPath = false;
        m_path.clear();
        break;
    case U_EMR_CLOSEFIGURE:
        if (m_inPath) {
            m_path.closeSubpath();
            m_figureOpen = false;
        }
        break;
    case U_EMR_FILLPATH:
    case U_EMR_STROKEPATH:
    case U_EMR_STROKEANDFILLPATH:
    case U_EMR_WIDENPATH:
    case U_EMR_FLATTENPATH:
        endPathRecord(r.type());
        break;

    // Shapes
    case U_EMR_POLYBEZIER:
    case U_EMR_POLYGON:
    case U_EMR_POLYLINE:
    case U_EMR_POLYBEZIERTO:
    case U_EMR_POLYLINETO:
        polyRecord(r, false);
        break;
    case U_EMR_POLYBEZIER16:
    case U_EMR_POLYGON16:
    case U_EMR_POLYLINE16:
    case U_EMR_POLYBEZIERTO16:
    case U_EMR_POLYLINETO16:
        polyRecord(r, true);
        break;
    case U_EMR_POLYPOLYLINE:
    case U_EMR_POLYPOLYGON:
        polyPolyRecord(r, false);
        break;
    case U_EMR_POLYPOLYLINE16:
    case U_EMR_POLYPOLYGON16:
        polyPolyRecord(r, true);
        break;
    case U_EMR_POLYDRAW:
        polyDraw(r, false);
        break;
    case U_EMR_POLYDRAW16:
        polyDraw(r, true);
        break;
    case U_EMR_LINETO: {
        const auto p = r.get<U_POINTL>(8);
        lineTo(QPointF(p.x, p.y));
        break;
    }
    case U_EMR_RECTANGLE:
        rectangle(r);
        break;
    case U_EMR_ROUNDRECT:
        roundRect(r);
        break;
    case U_EMR_ELLIPSE:
        ellipse(r);
        break;
    case U_EMR_ARC:
    case U_EMR_ARCTO:
    case U_EMR_CHORD:
    case U_EMR_PIE:
        arcRecord(r);
        break;
    case U_EMR_ANGLEARC:
        angleArc(r);
        break;
    case U_EMR_SETPIXELV:
        setPixel(r);
        break;
    case U_EMR_FILLRGN:
    case U_EMR_PAINTRGN:
    case U_EMR_FRAMERGN:
    case U_EMR_INVERTRGN:
        fillRegion(r);
        break;

    // Bitmaps and gradients
    case U_EMR_BITBLT:
        bitBlt(r);
        break;
    case U_EMR_STRETCHBLT:
        stretchBlt(r);
        break;
    case U_EMR_STRETCHDIBITS:
        stretchDibits(r);
        break;
    case U_EMR_SETDIBITSTODEVICE:
        setDibitsToDevice(r);
        break;
    case U_EMR_ALPHABLEND:
        alphaBlend(r);
        break;
    case U_EMR_TRANSPARENTBLT:
        transparentBlt(r);
        break;
    case U_EMR_GRADIENTFILL:
        gradientFill(r);
        break;

    // Text
    case U_EMR_EXTTEXTOUTA:
        extTextOut(r, false);
        break;
    case U_EMR_EXTTEXTOUTW:
        extTextOut(r, true);
        break;

    default:
        // Comments (EMF+ among them), palettes, colour management and unknown records are skipped.
        break;
    }
    return true;
}

void Player::setMapMode(quint32 mode)
{
    if (mode < U_MM_TEXT || mode > U_MM_ANISOTROPIC || int(mode) == m_dc.mapMode)
        return;
    m_dc.setMapMode(int(mode), m_device);
    transformChanged();
}

// Stores a full copy of the state, clip and objects included. Beyond 4096 states nothing more is
// stored, which bounds the memory a file can claim.
void Player::saveDc()
{
    if (m_saved.size() < kMaxSavedStates)
        m_saved.push_back(m_dc);
}

// With three saved states, -1 picks the third and 2 the second. Zero or a number outside the list
// changes nothing.
void Player::restoreDc(qint32 which)
{
    const qint64 count = qint64(m_saved.size());
    // Negative: relative to the latest save; positive: the n-th saved state.
    const qint64 index = which < 0 ? count + which : qint64(which) - 1;
    if (which == 0 || index < 0 || index >= count)
        return;
    m_dc = m_saved[std::size_t(index)];
    // Drops the restored state together with those saved after it.
    m_saved.resize(std::size_t(index));
    transformChanged();
    applyClip();
}

void Player::setWorldTransform(const RecordView &r)
{
    if (const auto t = transformFrom(r.get<U_XFORM>(8))) {
        m_dc.world = *t;
        transformChanged();
    }
}

// Identity is tested first, as it needs no valid matrix. Qt applies the left factor of a product
// first: with a world scale of 2 and a shift of 10, x 1 becomes 22 for the left form and 12 for
// the right one.
void Player::modifyWorldTransform(const RecordView &r)
{
    const auto rec = r.as<U_EMRMODIFYWORLDTRANSFORM>();
    if (rec.iMode == U_MWT_IDENTITY) {
        m_dc.world = QTransform();
        transformChanged();
        return;
    }
    const auto t = transformFrom(rec.xform);
    if (!t)
        return;
    if (rec.iMode == U_MWT_LEFTMULTIPLY)
        m_dc.world = *t * m_dc.world;
    else if (rec.iMode == U_MWT_RIGHTMULTIPLY)
        m_dc.world = m_dc.world * *t;
    else if (rec.iMode == 4) // set
        m_dc.world = *t;
    else
        return;
    transformChanged();
}

// Pen and brush depend on the transform as well: the scale decides when a pen thins to one pixel,
// and pattern brushes hold the inverse mapping. Nothing is computed until it is next asked for, so
// a run of mapping records costs one calculation.
void Player::transformChanged()
{
    m_logicalDirty = true;
    m_transformDirty = true;
    m_penDirty = true;
    m_brushDirty = true;
}

// Brings both cached transforms up to date together, which is why logicalToPainter calls it and
// drops the result. Qt multiplies left to right, so world comes before page.
const QTransform &Player::logicalToDevice()
{
    if (m_logicalDirty) {
        m_logicalToDevice = m_dc.world * m_dc.pageTransform(m_device);
        m_logicalToPainter = m_logicalToDevice * m_deviceToPainter;
        m_logicalDirty = false;
    }
    return m_logicalToDevice;
}

const QTransform &Player::logicalToPainter()
{
    logicalToDevice();
    return m_logicalToPainter;
}

// The geometric mean of the two axis scales: 2 across and 8 down give 4. Zero, for a transform
// that is not finite, makes makePen fall back to a one-pixel line.
double Player::logicalScale()
{
    const double det = logicalToPainter().determinant();
    return std::isfinite(det) ? std::sqrt(std::abs(det)) : 0.0;
}

void Player::applyTransform()
{
    if (m_transformDirty || !m_painterTransformSet) {
        m_painter.setWorldTransform(logicalToPainter());
        m_transformDirty = false;
        m_painterTransformSet = true;
    }
}
QPainter::CompositionMode Player::compositionForRop2() const
{
    switch (m_dc.rop2) {
    case U_R2_NOT:
        return QPainter::RasterOp_NotDestination;
    case U_R2_XORPEN:
        return QPainter::RasterOp_SourceXorDestination;
    case U_R2_NOTXORPEN:
        return QPainter::RasterOp_NotSourceXorDestination;
    case U_R2_MASKPEN:
        return QPainter::RasterOp_SourceAndDestination;
    case U_R2_MERGEPEN:
        return QPainter::RasterOp_SourceOrDestination;
    case U_R2_NOTCOPYPEN:
        return QPainter::RasterOp_NotSource;
    default:
        return QPainter::CompositionMode_SourceOver;
    }
}

void Player::useComposition(QPainter::CompositionMode mode, bool smooth)
{
    if (m_painter.compositionMode() != mode)
        m_painter.setCompositionMode(mode);
    if (m_painter.testRenderHint(QPainter::Antialiasing) != smooth)
        m_painter.setRenderHint(QPainter::Antialiasing, smooth);
}

void Player::setCompositionForRop2()
{
    // A raster operation combines whole pixels, as the metafile's device does: partly covered edge
    // pixels would be combined in full, which only widens the shapes. Drawn aliased, they keep their
    // width.
    const QPainter::CompositionMode mode = compositionForRop2();
    useComposition(mode, mode == QPainter::CompositionMode_SourceOver);
}

// Call before drawing a shape, and draw only when it returns true. False means that nothing would
// show, from a no-op mode or from a pen and brush that are both unwanted or null. The early return
// for the no-op mode leaves the flags set, so the rebuild happens at the next visible shape.
bool Player::prepareDraw(bool withPen, bool withBrush)
{
    if (m_dc.rop2 == U_R2_NOP)
        return false;
    applyTransform();
    if (m_penDirty) {
        // A copy, so the selected pen keeps its colour for when the mode changes back.
        PenObject pen = m_dc.pen;
        if (m_dc.rop2 == U_R2_BLACK || m_dc.rop2 == U_R2_WHITE)
            pen.color = m_dc.rop2 == U_R2_BLACK ? Qt::black : Qt::white;
        m_qpen = makePen(pen, logicalScale(), m_dc.miterLimit);
        m_penDirty = false;
    }
    if (m_brushDirty) {
        BrushObject brush = m_dc.brush;
        if (m_dc.rop2 == U_R2_BLACK || m_dc.rop2 == U_R2_WHITE)
            brush.color = m_dc.rop2 == U_R2_BLACK ? Qt::black : Qt::white;
        m_qbrush = makeBrush(brush, logicalToDevice(), m_dc.textColor, m_dc.bkColor);
        m_brushDirty = false;
    }
    const bool penShows = withPen && m_qpen.style() != Qt::NoPen;
    const bool brushShows = withBrush && m_qbrush.style() != Qt::NoBrush;
    if (!penShows && !brushShows)
        return false;
    m_painter.setPen(penShows ? m_qpen : QPen(Qt::NoPen));
    m_painter.setBrush(brushShows ? m_qbrush : QBrush(Qt::NoBrush));
    // Opaque mode fills the gaps of hatched brushes with the background colour.
    m_painter.setBackgroundMode(m_dc.bkMode == U_OPAQUE ? Qt::OpaqueMode : Qt::TransparentMode);
    m_painter.setBackground(m_dc.bkColor);
    setCompositionForRop2();
    return true;
}
} // namespace emf
