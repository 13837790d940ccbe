// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "EmfTestFile.h"

#include <uemf_utf.h>

#include <cstdlib>
#include <cstring>

namespace emftest {

EmfFile::EmfFile(QSize pixels, QPoint origin)
{
    const int x = origin.x();
    const int y = origin.y();
    const U_RECTL bounds = rect(x, y, x + pixels.width() - 1, y + pixels.height() - 1);
    // 4 device pixels per millimetre: a pixel is 25 hundredths of a millimetre.
    const U_RECTL frame = rect(x * 25, y * 25, (x + pixels.width()) * 25, (y + pixels.height()) * 25);
    add(U_EMRHEADER_set(bounds, frame, nullptr, 0, nullptr, sizel_set(1000, 1000), sizel_set(250, 250), 0));
    // Room for the handles the tests use.
    const quint16 handles = 16;
    std::memcpy(m_data.data() + offsetof(U_EMRHEADER, nHandles), &handles, 2);
}

EmfFile &EmfFile::add(char *record)
{
    m_data.append(recordBytes(record));
    ++m_records;
    return *this;
}

EmfFile &EmfFile::addRaw(const QByteArray &record)
{
    m_data.append(record);
    ++m_records;
    return *this;
}

QByteArray EmfFile::bytes() const
{
    QByteArray out = m_data;
    const quint32 size = quint32(out.size());
    std::memcpy(out.data() + offsetof(U_EMRHEADER, nBytes), &size, 4);
    std::memcpy(out.data() + offsetof(U_EMRHEADER, nRecords), &m_records, 4);
    return out;
}

QByteArray EmfFile::finish()
{
    EMFTRACK track{};
    add(U_EMREOF_set(0, nullptr, &track));
    return bytes();
}

char *solidBrush(uint32_t handle, QRgb rgb)
{
    return U_EMRCREATEBRUSHINDIRECT_set(handle, logbrush_set(U_BS_SOLID, color(rgb), 0));
}

char *solidPen(uint32_t handle, int width, QRgb rgb, uint32_t style)
{
    return U_EMRCREATEPEN_set(handle, logpen_set(style, point(width, 0), color(rgb)));
}

char *font(uint32_t handle, int height, uint8_t charSet, const QString &face, int escapement)
{
    uint16_t *name = U_Utf8ToUtf16le(face.toUtf8().constData(), 0, nullptr);
    const U_LOGFONT lf =
        logfont_set(height, 0, escapement, escapement, U_FW_NORMAL, 0, 0, 0, charSet, U_OUT_DEFAULT_PRECIS,
                    U_CLIP_DEFAULT_PRECIS, U_DEFAULT_QUALITY, U_DEFAULT_PITCH | U_FF_DONTCARE, name);
    std::free(name);
    return U_EMREXTCREATEFONTINDIRECTW_set(handle, reinterpret_cast<const char *>(&lf), nullptr);
}

void fillOnly(EmfFile &file, QRgb rgb)
{
    file.add(U_EMRSELECTOBJECT_set(U_NULL_PEN)).add(solidBrush(1, rgb)).add(U_EMRSELECTOBJECT_set(1));
}

QByteArray recordBytes(char *record)
{
    if (!record)
        qFatal("libUEMF could not build a record");
    quint32 size;
    std::memcpy(&size, record + 4, 4);
    QByteArray out(record, qsizetype(size));
    std::free(record);
    return out;
}

QByteArray rawRecord(quint32 type, std::initializer_list<quint32> fields, quint32 size)
{
    QByteArray out;
    const quint32 trueSize = 8 + 4 * quint32(fields.size());
    const quint32 header[2] = {type, size ? size : trueSize};
    out.append(reinterpret_cast<const char *>(header), 8);
    for (quint32 field : fields)
        out.append(reinterpret_cast<const char *>(&field), 4);
    return out;
}

PU_RGNDATA region(const std::vector<U_RECTL> &rects)
{
    U_RECTL bound = rects.empty() ? rect(0, 0, 0, 0) : rects.front();
    for (const U_RECTL &r : rects) {
        bound.left = std::min(bound.left, r.left);
        bound.top = std::min(bound.top, r.top);
        bound.right = std::max(bound.right, r.right);
        bound.bottom = std::max(bound.bottom, r.bottom);
    }
    std::vector<U_RECTL> copy = rects;
    return rgndata_set(rgndataheader_set(U_NUM_RECTL(copy.size()), bound), copy.data());
}

QColor pixel(const QImage &image, int x, int y)
{
    return image.pixelColor(x, y);
}

bool near(const QColor &a, const QColor &b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance && std::abs(a.alpha() - b.alpha()) <= tolerance;
}

int coveredInColumn(const QImage &image, int x)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        n += qAlpha(image.pixel(x, y)) > 127;
    return n;
}

int coveredInRow(const QImage &image, int y)
{
    int n = 0;
    for (int x = 0; x < image.width(); ++x)
        n += qAlpha(image.pixel(x, y)) > 127;
    return n;
}

bool isBlank(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 0)
                return false;
        }
    }
    return true;
}

double differingShare(const QImage &a, const QImage &b, int tolerance)
{
    if (a.size() != b.size() || a.isNull())
        return 1.0;
    qint64 differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (!near(a.pixelColor(x, y), b.pixelColor(x, y), tolerance))
                ++differing;
        }
    }
    return double(differing) / (qint64(a.width()) * a.height());
}

QRect inkBounds(const QImage &image)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 127)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

} // namespace emftest
