// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Text output: ExtTextOutW (UTF-16) and ExtTextOutA (bytes in the font's character set).

#include "emf/EmfPlayback.h"

#include "emf/EmfRecordCheck.h"

#include <QFontMetricsF>
#include <QPainterPath>

#include <uemf.h>

#include <cmath>

namespace emf {
namespace {

// Pixel sizes past this are drawn at this size and scaled, so a damaged font height cannot make
// the font engine rasterise gigantic glyphs.
constexpr int kMaxFontPixels = 1024;
constexpr double kDefaultFontDevicePixels = 16.0;

const char *codecForCharSet(quint8 charSet)
{
    switch (charSet) {
    case 77:
        return "macintosh";
    case 128:
        return "Shift_JIS";
    case 129:
        return "windows-949";
    case 134:
        return "GBK";
    case 136:
        return "Big5";
    case 161:
        return "windows-1253";
    case 162:
        return "windows-1254";
    case 163:
        return "windows-1258";
    case 177:
        return "windows-1255";
    case 178:
        return "windows-1256";
    case 186:
        return "windows-1257";
    case 204:
        return "windows-1251";
    case 222:
        return "windows-874";
    case 238:
        return "windows-1250";
    case 255:
        return "IBM437";
    default:
        return nullptr; // ANSI, default and symbol fonts: Windows-1252
    }
}

// How far the glyph transform departs from drawing glyphs at their own pixel size: the larger of its
// largest scale and its ratio of largest to smallest scale; 0 when it collapses the glyphs.
double glyphStretch(const QTransform &t)
{
    const double a = t.m11(), b = t.m12(), c = t.m21(), d = t.m22();
    const double sum = a * a + b * b + c * c + d * d;
    const double det = std::abs(a * d - b * c);
    if (!std::isfinite(sum) || !std::isfinite(det) || det < 1e-12 || t.isAffine() == false)
        return 0;
    const double root = std::sqrt(std::max(0.0, sum * sum - 4 * det * det));
    const double largest = std::sqrt((sum + root) / 2);
    const double smallest = det / largest;
    return std::max(largest, largest / smallest);
}

} // namespace

QStringDecoder &Player::decoderFor(quint8 charSet)
{
    // Opened on first use: most pictures carry no byte-coded text.
    if (!m_ansiDecoder.isValid())
        m_ansiDecoder = QStringDecoder("windows-1252", QStringConverter::Flag::Stateless);
    const char *name = codecForCharSet(charSet);
    if (!name)
        return m_ansiDecoder;
    if (!m_otherDecoder.isValid() || m_otherCharSet != charSet) {
        m_otherDecoder = QStringDecoder(name, QStringConverter::Flag::Stateless);
        m_otherCharSet = charSet;
    }
    return m_otherDecoder.isValid() ? m_otherDecoder : m_ansiDecoder;
}

void Player::extTextOut(const RecordView &r, bool wide)
{
    const auto text = r.get<U_EMRTEXT>(kExtTextOutTextOffset);
    const bool hasRect = !(text.fOptions & U_ETO_NO_RECT);
    const quint64 rectAt = kExtTextOutTextOffset + sizeof(U_EMRTEXT);
    const auto rc = r.get<U_RECTL>(rectAt);
    const QRectF rect =
        hasRect ? QRectF(QPointF(rc.left, rc.top), QPointF(rc.right, rc.bottom)).normalized() : QRectF();
    const quint32 offDx = r.get<quint32>(rectAt + (hasRect ? sizeof(U_RECTL) : 0));

    const quint32 chars = text.nChars;
    const char *raw = r.array(text.offString, chars, wide ? 2 : 1);
    if (!raw)
        return;
    QString string;
    if (wide) {
        string.resize(qsizetype(chars));
        std::memcpy(string.data(), raw, std::size_t(chars) * 2);
    } else {
        string = decoderFor(m_dc.font.charSet).decode(QByteArrayView(raw, qsizetype(chars)));
    }

    // Glyph indices only mean something with the exact font file the picture was made with.
    if (text.fOptions & U_ETO_GLYPH_INDEX)
        string.clear();

    std::vector<QPointF> advances;
    const bool pdy = text.fOptions & U_ETO_PDY;
    if (offDx != 0 && chars > 0 && qsizetype(chars) == string.size()) {
        const quint64 step = pdy ? 8 : 4;
        if (r.contains(offDx, quint64(chars) * step)) {
            advances.resize(chars);
            for (quint32 i = 0; i < chars; ++i) {
                const qint32 dx = r.get<qint32>(offDx + quint64(i) * step);
                const qint32 dy = pdy ? r.get<qint32>(offDx + quint64(i) * step + 4) : 0;
                advances[i] = QPointF(dx, dy);
            }
        }
    }
    // Trailing terminators carry no glyph.
    while (!string.isEmpty() && string.back() == QChar(0)) {
        string.chop(1);
        if (!advances.empty() && advances.size() > std::size_t(string.size()))
            advances.pop_back();
    }

    QPointF reference(text.ptlReference.x, text.ptlReference.y);
    if (m_dc.textAlign & U_TA_UPDATECP)
        reference = m_dc.currentPosition;
    drawText(string, reference, advances, text.fOptions, rect, hasRect);
}

void Player::drawText(const QString &text, const QPointF &reference, const std::vector<QPointF> &advances,
                      quint32 options, const QRectF &rect, bool hasRect)
{
    const QTransform &t = logicalToPainter();
    m_penDirty = m_brushDirty = true;
    useComposition(QPainter::CompositionMode_SourceOver);

    if (hasRect && (options & U_ETO_OPAQUE) && !rect.isEmpty()) {
        applyTransform();
        m_painter.fillRect(rect, m_dc.bkColor);
    }
    if (text.isEmpty())
        return;
    if (m_options.textObserver)
        m_options.textObserver(text, t.map(reference));

    const FontObject &font = m_dc.font;
    const double sy = std::hypot(t.m21(), t.m22());
    if (!std::isfinite(sy) || sy <= 0)
        return;
    double height = std::abs(double(font.height));
    if (height == 0)
        height = kDefaultFontDevicePixels * std::hypot(m_deviceToPainter.m21(), m_deviceToPainter.m22()) / sy;
    const double targetPixels = height * sy;
    if (!std::isfinite(targetPixels) || targetPixels < 0.5)
        return;
    const int pixelSize = int(std::lround(std::min(targetPixels, double(kMaxFontPixels))));
    const FontObject::Cache &cache = font.at(std::max(1, pixelSize));
    const double cell = cache.ascent + cache.descent;
    // Logical units per font pixel: a negative height is the character height, a positive one the cell.
    const double k = (font.height > 0 && cell > 0) ? height / cell : height / std::max(1, pixelSize);
    double kx = k;
    if (font.width > 0 && cache.averageWidth > 0)
        kx = qBound(k / 10.0, double(font.width) / cache.averageWidth, k * 10.0);

    const QFontMetricsF metrics(cache.font);

    std::vector<double> xs;
    double width = 0;
    if (!advances.empty()) {
        double spaced = 0;
        for (const QPointF &a : advances)
            spaced += a.x();
        // A stand-in font wider than the one the picture was made with would make neighbouring glyphs
        // collide at the file's positions; such glyphs are narrowed to fit.
        const double natural = metrics.horizontalAdvance(text) * kx;
        if (spaced > 0 && natural > spaced * 1.05)
            kx *= std::max(0.6, spaced / natural);
        xs.reserve(advances.size());
        for (const QPointF &a : advances) {
            xs.push_back(width);
            width += a.x() / kx;
        }
    } else {
        width = metrics.horizontalAdvance(text);
    }

    // Glyphs stand upright on the device whatever the mapping's orientation. local maps font pixels
    // to logical units; the positions above are in font pixels.
    const double flip = t.determinant() < 0 ? -1.0 : 1.0;
    QTransform local = QTransform::fromScale(kx, k);
    if (font.escapement != 0)
        local *= QTransform().rotate(-double(font.escapement) / 10.0);
    local *= QTransform(1, 0, 0, flip, reference.x(), reference.y());

    double x0 = 0;
    const quint32 align = m_dc.textAlign;
    if ((align & U_TA_CENTER) == U_TA_CENTER)
        x0 = -width / 2.0;
    else if ((align & U_TA_CENTER) == U_TA_RIGHT)
        x0 = -width;
    double baseline = cache.ascent; // top alignment
    if ((align & U_TA_BASELINE) == U_TA_BASELINE)
        baseline = 0;
    else if ((align & U_TA_BASELINE) == U_TA_BOTTOM)
        baseline = -cache.descent;

    if (m_dc.textAlign & U_TA_UPDATECP) {
        // The position moves past the run: rightwards for left-aligned text, leftwards for right-aligned
        // text (which ends at it); centred text leaves it where it is.
        const QPointF advance = local.map(QPointF(width, 0)) - local.map(QPointF(0, 0));
        if ((align & U_TA_CENTER) == U_TA_LEFT)
            m_dc.currentPosition = reference + advance;
        else if ((align & U_TA_CENTER) == U_TA_RIGHT)
            m_dc.currentPosition = reference - advance;
    }

    const QTransform glyphs = local * t;
    const double stretch = glyphStretch(glyphs);
    if (!(stretch > 0))
        return; // the mapping squashes the text to nothing
    // The font engine rasterises glyphs under mild transforms only; strongly stretched, sheared or
    // enlarged text is filled from outlines instead (the engine fails on such glyphs).
    const bool outlines = stretch > 4.0;

    m_painter.save();
    if (hasRect && (options & U_ETO_CLIPPED)) {
        m_painter.setWorldTransform(t);
        m_painter.setClipRect(rect, Qt::IntersectClip);
    }
    m_painter.setWorldTransform(glyphs);
    m_painterTransformSet = false;
    m_painter.setFont(cache.font);
    // The background is filled here when asked for; Qt's own opaque mode would fill per glyph.
    m_painter.setBackgroundMode(Qt::TransparentMode);
    if (m_dc.bkMode == U_OPAQUE)
        m_painter.fillRect(QRectF(x0, baseline - cache.ascent, width, cell), m_dc.bkColor);
    m_painter.setPen(m_dc.textColor);
    QPainterPath path;
    auto put = [&](const QPointF &at, const QString &piece) {
        if (outlines)
            path.addText(at, cache.font, piece);
        else
            m_painter.drawText(at, piece);
    };
    if (advances.empty()) {
        put(QPointF(x0, baseline), text);
    } else {
        double y = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const qsizetype n = (text.at(i).isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
            put(QPointF(x0 + xs[std::size_t(i)], baseline + y), text.mid(i, n));
            // Vertical advances (PDY) move later glyphs; logical y grows the same way as font y here.
            y += advances[std::size_t(i)].y() / k * flip;
            if (n == 2)
                y += advances[std::size_t(i + 1)].y() / k * flip;
            i += n - 1;
        }
    }
    if (outlines)
        m_painter.fillPath(path, m_dc.textColor);
    m_painter.restore();
}

} // namespace emf
