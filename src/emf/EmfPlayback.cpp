#include "EmfPlayback.h"

#include "EmfRecordCheck.h"

#include <uemf.h>

#include <cmath>
#include <cstring>

namespace emf {
namespace {

constexpr std::size_t kMaxSavedStates = 4096;
constexpr std::size_t kMaxObjects = 65536;

bool finite(double v)
{
    return std::isfinite(v) && std::abs(v) < 1e9;
}

std::optional<QTransform> transformFrom(const U_XFORM &x)
{
    if (!finite(x.eM11) || !finite(x.eM12) || !finite(x.eM21) || !finite(x.eM22) || !finite(x.eDx)
        || !finite(x.eDy))
        return std::nullopt;
    return QTransform(x.eM11, x.eM12, x.eM21, x.eM22, x.eDx, x.eDy);
}

bool axisAligned(const QTransform &t)
{
    return t.type() <= QTransform::TxScale;
}

// Device pixels whose centres lie inside the area (right and bottom edges excluded, as in clipping).
QRect pixelRect(const QRectF &area)
{
    auto edge = [](double v) { return qRound(qBound(-1e7, v, 1e7)); };
    return QRect(QPoint(edge(area.left()), edge(area.top())), QPoint(edge(area.right()) - 1, edge(area.bottom()) - 1));
}

} // namespace

Player::Player(const Metafile &metafile, QPainter &painter, const QRectF &target, const PlayOptions &options)
    : m_metafile(metafile), m_painter(painter), m_options(options),
      m_ansiDecoder("windows-1252", QStringConverter::Flag::Stateless)
{
    m_painter.save();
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
    m_deviceToPainter = QTransform(sx, 0, 0, sy, target.left() - picture.left() * sx,
                                   target.top() - picture.top() * sy)
                        * m_baseTransform;

    m_objects.resize(std::min<std::size_t>(metafile.handleCount(), kMaxObjects) + 1);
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
    return !m_metafile.truncated();
}

bool Player::playRecord(const RecordView &r)
{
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
        if (ext.cx == 0 || ext.cy == 0 || (m_dc.mapMode != U_MM_ISOTROPIC && m_dc.mapMode != U_MM_ANISOTROPIC))
            break;
        (r.type() == U_EMR_SETWINDOWEXTEX ? m_dc.windowExt : m_dc.viewportExt) = QSizeF(ext.cx, ext.cy);
        transformChanged();
        break;
    }
    case U_EMR_SETWINDOWORGEX:
    case U_EMR_SETVIEWPORTORGEX: {
        const auto org = r.get<U_POINTL>(8);
        (r.type() == U_EMR_SETWINDOWORGEX ? m_dc.windowOrg : m_dc.viewportOrg) = QPointF(org.x, org.y);
        transformChanged();
        break;
    }
    case U_EMR_SCALEWINDOWEXTEX:
    case U_EMR_SCALEVIEWPORTEXTEX: {
        const auto s = r.as<U_EMRSCALEVIEWPORTEXTEX>();
        if (s.xDenom == 0 || s.yDenom == 0 || s.xNum == 0 || s.yNum == 0)
            break;
        QSizeF &ext = r.type() == U_EMR_SCALEWINDOWEXTEX ? m_dc.windowExt : m_dc.viewportExt;
        ext = QSizeF(ext.width() * s.xNum / s.xDenom, ext.height() * s.yNum / s.yDenom);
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
        break;
    case U_EMR_SETTEXTCOLOR:
        m_dc.textColor = colorRef(r.get<quint32>(8));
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
    case U_EMR_POLYBEZIER: case U_EMR_POLYGON: case U_EMR_POLYLINE: case U_EMR_POLYBEZIERTO:
    case U_EMR_POLYLINETO:
        polyRecord(r, false);
        break;
    case U_EMR_POLYBEZIER16: case U_EMR_POLYGON16: case U_EMR_POLYLINE16: case U_EMR_POLYBEZIERTO16:
    case U_EMR_POLYLINETO16:
        polyRecord(r, true);
        break;
    case U_EMR_POLYPOLYLINE: case U_EMR_POLYPOLYGON:
        polyPolyRecord(r, false);
        break;
    case U_EMR_POLYPOLYLINE16: case U_EMR_POLYPOLYGON16:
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
    case U_EMR_ARC: case U_EMR_ARCTO: case U_EMR_CHORD: case U_EMR_PIE:
        arcRecord(r);
        break;
    case U_EMR_ANGLEARC:
        angleArc(r);
        break;
    case U_EMR_SETPIXELV:
        setPixel(r);
        break;
    case U_EMR_FILLRGN: case U_EMR_PAINTRGN: case U_EMR_FRAMERGN: case U_EMR_INVERTRGN:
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
    if (mode == U_MM_ISOTROPIC || mode == U_MM_ANISOTROPIC) {
        // Switching keeps the scale the previous mode had until new extents arrive.
        const QTransform page = m_dc.pageTransform(m_metafile.devicePixelsPerMm());
        m_dc.windowExt = QSizeF(1000, 1000);
        m_dc.viewportExt = QSizeF(1000 * page.m11(), 1000 * page.m22());
    }
    m_dc.mapMode = int(mode);
    transformChanged();
}

void Player::saveDc()
{
    if (m_saved.size() < kMaxSavedStates)
        m_saved.push_back(m_dc);
}

void Player::restoreDc(qint32 which)
{
    const qint64 count = qint64(m_saved.size());
    // Negative: relative to the latest save; positive: the n-th saved state.
    const qint64 index = which < 0 ? count + which : qint64(which) - 1;
    if (which == 0 || index < 0 || index >= count)
        return;
    m_dc = m_saved[std::size_t(index)];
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

void Player::transformChanged()
{
    m_logicalDirty = true;
    m_transformDirty = true;
    m_penDirty = true;
    m_brushDirty = true;
}

const QTransform &Player::logicalToDevice()
{
    if (m_logicalDirty) {
        m_logicalToDevice = m_dc.world * m_dc.pageTransform(m_metafile.devicePixelsPerMm());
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

void Player::setCompositionForRop2()
{
    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
    switch (m_dc.rop2) {
    case U_R2_NOT:
        mode = QPainter::RasterOp_NotDestination;
        break;
    case U_R2_XORPEN:
        mode = QPainter::RasterOp_SourceXorDestination;
        break;
    case U_R2_NOTXORPEN:
        mode = QPainter::RasterOp_NotSourceXorDestination;
        break;
    case U_R2_MASKPEN:
        mode = QPainter::RasterOp_SourceAndDestination;
        break;
    case U_R2_MERGEPEN:
        mode = QPainter::RasterOp_SourceOrDestination;
        break;
    case U_R2_NOTCOPYPEN:
        mode = QPainter::RasterOp_NotSource;
        break;
    default:
        break;
    }
    if (m_painter.compositionMode() != mode)
        m_painter.setCompositionMode(mode);
}

bool Player::prepareDraw(bool withPen, bool withBrush)
{
    if (m_dc.rop2 == U_R2_NOP)
        return false;
    applyTransform();
    if (m_penDirty) {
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
        m_qbrush = makeBrush(brush, logicalToDevice());
        m_brushDirty = false;
    }
    const bool penShows = withPen && m_qpen.style() != Qt::NoPen;
    const bool brushShows = withBrush && m_qbrush.style() != Qt::NoBrush;
    if (!penShows && !brushShows)
        return false;
    m_painter.setPen(penShows ? m_qpen : QPen(Qt::NoPen));
    m_painter.setBrush(brushShows ? m_qbrush : QBrush(Qt::NoBrush));
    m_painter.setBackgroundMode(m_dc.bkMode == U_OPAQUE ? Qt::OpaqueMode : Qt::TransparentMode);
    m_painter.setBackground(m_dc.bkColor);
    setCompositionForRop2();
    return true;
}

GdiObject *Player::objectSlot(quint32 index, bool create)
{
    if (index == 0 || index >= kMaxObjects)
        return nullptr;
    if (index >= m_objects.size()) {
        if (!create)
            return nullptr;
        m_objects.resize(index + 1);
    }
    return &m_objects[index];
}

void Player::selectObject(quint32 handle)
{
    GdiObject stock;
    const GdiObject *object = nullptr;
    if (handle & U_STOCK_OBJECT) {
        stock = stockObject(handle);
        object = &stock;
    } else {
        object = objectSlot(handle, false);
    }
    if (!object)
        return;
    if (const auto *pen = std::get_if<PenObject>(object)) {
        m_dc.pen = *pen;
        m_penDirty = true;
    } else if (const auto *brush = std::get_if<BrushObject>(object)) {
        m_dc.brush = *brush;
        m_brushDirty = true;
    } else if (const auto *font = std::get_if<FontObject>(object)) {
        m_dc.font = *font;
    }
}

void Player::deleteObject(quint32 handle)
{
    if (handle & U_STOCK_OBJECT)
        return;
    if (GdiObject *slot = objectSlot(handle, false))
        *slot = std::monostate{};
}

QRectF fittedRect(const QSizeF &picture, const QRectF &bounds)
{
    if (picture.isEmpty() || bounds.isEmpty())
        return QRectF();
    const double scale = std::min(bounds.width() / picture.width(), bounds.height() / picture.height());
    const QSizeF size = picture * scale;
    return QRectF(bounds.left() + (bounds.width() - size.width()) / 2.0,
                  bounds.top() + (bounds.height() - size.height()) / 2.0, size.width(), size.height());
}

bool play(const Metafile &metafile, QPainter &painter, const QRectF &target, const PlayOptions &options)
{
    if (!painter.isActive() || !std::isfinite(target.width()) || !std::isfinite(target.height())
        || !(target.width() > 0) || !(target.height() > 0) || !std::isfinite(target.left())
        || !std::isfinite(target.top()))
        return false;
    Player player(metafile, painter, target, options);
    return player.run();
}

QImage render(const Metafile &metafile, QSize size, QString *error)
{
    if (size.isEmpty() || size.width() > 16384 || size.height() > 16384) {
        if (error)
            *error = QStringLiteral("image size %1 x %2 is not usable").arg(size.width()).arg(size.height());
        return QImage();
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        if (error)
            *error = QStringLiteral("no memory for the image");
        return QImage();
    }
    image.fill(Qt::transparent);
    bool complete = false;
    {
        QPainter painter(&image);
        complete = play(metafile, painter, fittedRect(metafile.pictureRect().size(), QRectF(QPointF(0, 0), size)));
    }
    if (!complete && error)
        *error = metafile.truncated() ? metafile.truncationReason() : QStringLiteral("picture could not be played");
    return image;
}

QImage render(const QByteArray &data, QSize size, QString *error)
{
    const std::optional<Metafile> metafile = Metafile::parse(data, error);
    if (!metafile)
        return QImage();
    return render(*metafile, size, error);
}

QSizeF naturalSize(const QByteArray &data, QString *error)
{
    const std::optional<Metafile> metafile = Metafile::parse(data, error);
    return metafile ? metafile->naturalSize() : QSizeF();
}

} // namespace emf
