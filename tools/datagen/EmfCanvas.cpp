// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "EmfCanvas.h"

#include <uemf.h>

#include <QtEndian>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace datagen {

namespace {

// Reference device: 1000 x 1000 units on 250 mm, so one logical unit is 0.25 mm.
constexpr int kRefUnits = 1000;
constexpr int kRefMillimetres = 250;

U_COLORREF colourRef(QRgb c)
{
    return colorref3_set(uint8_t(qRed(c)), uint8_t(qGreen(c)), uint8_t(qBlue(c)));
}

int16_t clamp16(double v)
{
    return int16_t(std::clamp<long>(std::lround(v), -32768, 32767));
}

U_RECTL boundsOf(const QVector<U_POINT16> &pts, int grow)
{
    U_RECTL r{0, 0, -1, -1};
    if (pts.isEmpty())
        return r;
    r.left = r.right = pts.first().x;
    r.top = r.bottom = pts.first().y;
    for (const U_POINT16 &p : pts) {
        r.left = std::min<int32_t>(r.left, p.x);
        r.right = std::max<int32_t>(r.right, p.x);
        r.top = std::min<int32_t>(r.top, p.y);
        r.bottom = std::max<int32_t>(r.bottom, p.y);
    }
    r.left -= grow;
    r.top -= grow;
    r.right += grow;
    r.bottom += grow;
    return r;
}

} // namespace

namespace {
EMFHANDLES *table(void *p)
{
    return static_cast<EMFHANDLES *>(p);
}
} // namespace

EmfCanvas::EmfCanvas(QSize size) : m_size(size)
{
    EMFHANDLES *handles = nullptr;
    emf_htable_create(64, 64, &handles);
    m_handleTable = handles;

    // The description names the maker and the picture kind, as metafile writers usually do.
    const char16_t desc[] = u"Talerjagd\0Muenzbild\0";
    QVector<uint16_t> description;
    for (char16_t c : desc)
        description.append(qToLittleEndian(uint16_t(c)));
    const U_RECTL bounds{0, 0, size.width() - 1, size.height() - 1};
    const int mm100 = kRefMillimetres * 100 / kRefUnits;
    const U_RECTL frame{0, 0, size.width() * mm100 - 1, size.height() * mm100 - 1};
    append(U_EMRHEADER_set(bounds, frame, nullptr, U_CBSTR(description.size() - 1), description.data(),
                           sizel_set(kRefUnits, kRefUnits), sizel_set(kRefMillimetres, kRefMillimetres), 0));
    append(U_EMRSETMAPMODE_set(U_MM_TEXT));
    append(U_EMRSETBKMODE_set(U_TRANSPARENT));
    setFillMode(Qt::WindingFill);
}

EmfCanvas::~EmfCanvas()
{
    if (m_handleTable) {
        EMFHANDLES *handles = table(m_handleTable);
        emf_htable_free(&handles);
    }
}

void EmfCanvas::append(char *record)
{
    if (!record)
        return;
    const auto *emr = reinterpret_cast<const U_EMR *>(record);
    m_bytes.append(record, qsizetype(emr->nSize));
    ++m_records;
    std::free(record);
}

double EmfCanvas::scaleFactor() const
{
    return std::sqrt(std::abs(m_transform.determinant()));
}

double EmfCanvas::rotationDegrees() const
{
    // Screen angle of the transformed x axis, counter-clockwise (y grows downwards).
    return qRadiansToDegrees(std::atan2(-m_transform.m12(), m_transform.m11()));
}

bool EmfCanvas::axisAligned() const
{
    return qFuzzyIsNull(m_transform.m12()) && qFuzzyIsNull(m_transform.m21());
}

void EmfCanvas::setFillMode(Qt::FillRule rule)
{
    const int mode = rule == Qt::WindingFill ? U_WINDING : U_ALTERNATE;
    if (mode == m_fillMode)
        return;
    m_fillMode = mode;
    append(U_EMRSETPOLYFILLMODE_set(uint32_t(mode)));
}

void EmfCanvas::selectPen(bool forStroke)
{
    PenKey key;
    if (m_penColour.alpha() != 0) {
        key.none = false;
        key.colour = m_penColour.rgb();
        key.width = std::max(1, int(std::lround(m_penWidth * scaleFactor())));
    } else if (forStroke) {
        return; // nothing would show
    }
    if (m_penHandle != 0 && key == m_pen)
        return;
    uint32_t handle = 0;
    const U_LOGPEN lp = logpen_set(key.none ? U_PS_NULL : U_PS_SOLID,
                                   point32_set(key.none ? 0 : key.width, 0), colourRef(key.colour));
    append(createpen_set(&handle, table(m_handleTable), lp));
    append(selectobject_set(handle, table(m_handleTable)));
    if (m_penHandle != 0)
        append(deleteobject_set(&m_penHandle, table(m_handleTable)));
    m_penHandle = handle;
    m_pen = key;
}

void EmfCanvas::selectBrush(bool fill)
{
    BrushKey key;
    if (fill && m_brushColour.alpha() != 0) {
        key.none = false;
        key.colour = m_brushColour.rgb();
    }
    if (m_brushHandle != 0 && key == m_brush)
        return;
    uint32_t handle = 0;
    const U_LOGBRUSH lb = logbrush_set(key.none ? U_BS_NULL : U_BS_SOLID, colourRef(key.colour), 0);
    append(createbrushindirect_set(&handle, table(m_handleTable), lb));
    append(selectobject_set(handle, table(m_handleTable)));
    if (m_brushHandle != 0)
        append(deleteobject_set(&m_brushHandle, table(m_handleTable)));
    m_brushHandle = handle;
    m_brush = key;
}

void EmfCanvas::selectFont(const FontKey &key)
{
    if (m_hasFont && key == m_font)
        return;
    U_LOGFONT lf;
    std::memset(&lf, 0, sizeof lf);
    lf.lfHeight = -key.height; // negative: em height, not cell height
    lf.lfEscapement = key.escapement;
    lf.lfOrientation = key.escapement;
    lf.lfWeight = key.bold ? U_FW_BOLD : U_FW_NORMAL;
    lf.lfCharSet = U_DEFAULT_CHARSET;
    lf.lfOutPrecision = U_OUT_TT_PRECIS;
    lf.lfClipPrecision = U_CLIP_DEFAULT_PRECIS;
    lf.lfQuality = 4;           // antialiased
    lf.lfPitchAndFamily = 0x22; // variable pitch, swiss
    const QString face = fontFamily();
    for (int i = 0; i < face.size() && i < U_LF_FACESIZE - 1; ++i)
        lf.lfFaceName[i] = qToLittleEndian(uint16_t(face.at(i).unicode()));
    uint32_t handle = 0;
    append(extcreatefontindirectw_set(&handle, table(m_handleTable), reinterpret_cast<const char *>(&lf),
                                      nullptr));
    append(selectobject_set(handle, table(m_handleTable)));
    if (m_hasFont)
        append(deleteobject_set(&m_fontHandle, table(m_handleTable)));
    m_fontHandle = handle;
    m_font = key;
    m_hasFont = true;
}

void EmfCanvas::emitPolygons(const QList<QPolygonF> &polygons, Qt::FillRule rule)
{
    QVector<U_POINT16> pts;
    QVector<uint32_t> counts;
    for (const QPolygonF &poly : polygons) {
        QPolygonF p = poly;
        if (p.size() > 1 && p.first() == p.last())
            p.removeLast();
        if (p.size() < 3)
            continue;
        for (const QPointF &q : p)
            pts.append(U_POINT16{clamp16(q.x()), clamp16(q.y())});
        counts.append(uint32_t(p.size()));
    }
    if (counts.isEmpty())
        return;
    setFillMode(rule);
    selectPen(false);
    selectBrush(true);
    const U_RECTL b = boundsOf(pts, m_pen.none ? 0 : m_pen.width / 2 + 1);
    if (counts.size() == 1)
        append(U_EMRPOLYGON16_set(b, uint32_t(pts.size()), pts.constData()));
    else
        append(U_EMRPOLYPOLYGON16_set(b, uint32_t(counts.size()), counts.constData(), uint32_t(pts.size()),
                                      pts.constData()));
}

void EmfCanvas::fillPath(const QPainterPath &path)
{
    emitPolygons(path.toSubpathPolygons(m_transform), path.fillRule());
}

void EmfCanvas::strokePath(const QPainterPath &path)
{
    if (m_penColour.alpha() == 0)
        return;
    selectPen(true);
    // One POLYBEZIER per subpath; straight pieces become Bezier segments with their control points on
    // the line, so curves stay curves in the metafile.
    const QPainterPath p = m_transform.map(path);
    QVector<U_POINT16> pts;
    bool curved = false;
    auto flush = [&]() {
        if (pts.size() >= 4) {
            const U_RECTL b = boundsOf(pts, m_pen.width / 2 + 1);
            append(U_EMRPOLYBEZIER16_set(b, uint32_t(pts.size()), pts.constData()));
        } else if (pts.size() >= 2 && !curved) {
            const U_RECTL b = boundsOf(pts, m_pen.width / 2 + 1);
            append(U_EMRPOLYLINE16_set(b, uint32_t(pts.size()), pts.constData()));
        }
        pts.clear();
        curved = false;
    };
    QPointF last;
    for (int i = 0; i < p.elementCount(); ++i) {
        const QPainterPath::Element e = p.elementAt(i);
        const QPointF pt(e.x, e.y);
        if (e.isMoveTo()) {
            flush();
            pts.append(U_POINT16{clamp16(pt.x()), clamp16(pt.y())});
        } else if (e.isLineTo()) {
            const QPointF c1 = last + (pt - last) / 3.0;
            const QPointF c2 = last + (pt - last) * 2.0 / 3.0;
            pts.append(U_POINT16{clamp16(c1.x()), clamp16(c1.y())});
            pts.append(U_POINT16{clamp16(c2.x()), clamp16(c2.y())});
            pts.append(U_POINT16{clamp16(pt.x()), clamp16(pt.y())});
        } else if (e.type == QPainterPath::CurveToElement) {
            const QPainterPath::Element c2 = p.elementAt(i + 1);
            const QPainterPath::Element end = p.elementAt(i + 2);
            pts.append(U_POINT16{clamp16(e.x), clamp16(e.y)});
            pts.append(U_POINT16{clamp16(c2.x), clamp16(c2.y)});
            pts.append(U_POINT16{clamp16(end.x), clamp16(end.y)});
            curved = true;
            last = QPointF(end.x, end.y);
            i += 2;
            continue;
        }
        last = pt;
    }
    flush();
}

void EmfCanvas::polygon(const QPolygonF &points)
{
    emitPolygons({m_transform.map(points)}, Qt::WindingFill);
}

void EmfCanvas::polyline(const QPolygonF &points)
{
    if (m_penColour.alpha() == 0 || points.size() < 2)
        return;
    selectPen(true);
    QVector<U_POINT16> pts;
    for (const QPointF &q : m_transform.map(points))
        pts.append(U_POINT16{clamp16(q.x()), clamp16(q.y())});
    append(U_EMRPOLYLINE16_set(boundsOf(pts, m_pen.width / 2 + 1), uint32_t(pts.size()), pts.constData()));
}

void EmfCanvas::ellipse(const QPointF &centre, double rx, double ry)
{
    if (!axisAligned()) {
        QPainterPath p;
        p.addEllipse(centre, rx, ry);
        fillPath(p);
        return;
    }
    selectPen(false);
    selectBrush(true);
    const QRectF r = m_transform.mapRect(QRectF(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry));
    const U_RECTL box{int32_t(std::lround(r.left())), int32_t(std::lround(r.top())),
                      int32_t(std::lround(r.right())), int32_t(std::lround(r.bottom()))};
    append(U_EMRELLIPSE_set(box));
}

void EmfCanvas::text(const QString &text, const QPointF &at, double height, bool bold, Align align,
                     double angle)
{
    if (text.isEmpty() || height <= 0 || m_brushColour.alpha() == 0)
        return;
    const double s = scaleFactor();
    const double rot = angle + rotationDegrees();
    FontKey key;
    key.height = std::max(1, int(std::lround(height * s)));
    key.escapement = int(std::lround(rot * 10.0));
    key.bold = bold;
    selectFont(key);

    if (!m_hasTextColour || m_textColour != m_brushColour.rgb()) {
        m_textColour = m_brushColour.rgb();
        m_hasTextColour = true;
        append(U_EMRSETTEXTCOLOR_set(colourRef(m_textColour)));
    }
    const int ta = U_TA_BASELINE | (align == Align::Left     ? U_TA_LEFT
                                    : align == Align::Center ? U_TA_CENTER
                                                             : U_TA_RIGHT);
    if (ta != m_textAlign) {
        m_textAlign = ta;
        append(U_EMRSETTEXTALIGN_set(uint32_t(ta)));
    }

    // Advances in device units, rounded so that their sum stays true to the measured width.
    QVector<uint32_t> dx;
    QVector<uint16_t> utf16;
    double exact = 0;
    long placed = 0;
    for (QChar c : text) {
        exact += charWidth(c, key.height, bold);
        const long next = std::lround(exact);
        dx.append(uint32_t(next - placed));
        placed = next;
        utf16.append(qToLittleEndian(uint16_t(c.unicode())));
    }
    const QPointF ref = m_transform.map(at);
    const U_POINTL pt = point32_set(int32_t(std::lround(ref.x())), int32_t(std::lround(ref.y())));
    // Bounds: a generous box around the reference point, enough for any rotation.
    const int32_t reach = int32_t(placed + key.height);
    const U_RECTL b{pt.x - reach, pt.y - reach, pt.x + reach, pt.y + reach};
    const U_RECTL none{0, 0, -1, -1};
    char *t = emrtext_set(pt, U_NUM_STR(utf16.size()), 2, utf16.data(), U_ETO_NONE, none, dx.data());
    if (!t)
        return;
    const float mmScale = float(kRefMillimetres * 100) / float(kRefUnits);
    append(U_EMREXTTEXTOUTW_set(b, U_GM_COMPATIBLE, mmScale, mmScale, reinterpret_cast<PU_EMRTEXT>(t)));
    std::free(t);
}

QByteArray EmfCanvas::finish()
{
    if (m_finished)
        return m_bytes;
    // Leave the device as found: stock-free, every created object deleted.
    if (m_penHandle)
        append(deleteobject_set(&m_penHandle, table(m_handleTable)));
    if (m_brushHandle)
        append(deleteobject_set(&m_brushHandle, table(m_handleTable)));
    if (m_hasFont)
        append(deleteobject_set(&m_fontHandle, table(m_handleTable)));
    EMFTRACK track;
    std::memset(&track, 0, sizeof track);
    append(U_EMREOF_set(0, nullptr, &track));
    m_finished = true;

    U_EMRHEADER header;
    std::memcpy(&header, m_bytes.constData(), sizeof header);
    header.nBytes = uint32_t(m_bytes.size());
    header.nRecords = m_records;
    header.nHandles = uint16_t(table(m_handleTable)->peak + 1);
    header.nPalEntries = 0;
    std::memcpy(m_bytes.data(), &header, sizeof header);
    return m_bytes;
}

} // namespace datagen
