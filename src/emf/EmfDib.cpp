// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "emf/EmfDib.h"

#include "emf/EmfRecordCheck.h"

#include <QVector>

#include <uemf.h>

#include <bit>
#include <cstring>

namespace emf {
namespace {

// Larger bitmaps are refused: a coin picture never needs them and RLE data could otherwise make a
// few bytes expand into gigabytes.
constexpr qint64 kMaxPixels = qint64(1) << 24;
constexpr qint64 kMaxSide = 32768;

struct Channel
{
    quint32 mask = 0;
    int shift = 0;
    int bits = 0;

    explicit Channel(quint32 m = 0) : mask(m), shift(m ? std::countr_zero(m) : 0), bits(std::popcount(m)) {}

    int value(quint32 pixel) const
    {
        if (!mask)
            return 0;
        const quint32 v = (pixel & mask) >> shift;
        if (bits >= 8)
            return int(v >> (bits - 8));
        return int(v * 255 / ((1u << bits) - 1));
    }
};

struct Header
{
    qint64 width = 0;
    qint64 height = 0; // always positive
    bool bottomUp = true;
    int bitCount = 0;
    quint32 compression = 0;
    quint32 size = 0;
    quint32 colorsUsed = 0;
};

bool readHeader(const RecordView &r, quint32 offBmi, quint32 cbBmi, Header &h)
{
    if (cbBmi < sizeof(U_BITMAPINFOHEADER) || !r.contains(offBmi, cbBmi))
        return false;
    const auto bih = r.get<U_BITMAPINFOHEADER>(offBmi);
    if (bih.biSize < sizeof(U_BITMAPINFOHEADER) || bih.biSize > cbBmi)
        return false;
    h.size = bih.biSize;
    h.width = bih.biWidth;
    h.bottomUp = bih.biHeight > 0;
    h.height = bih.biHeight < 0 ? -qint64(bih.biHeight) : qint64(bih.biHeight);
    h.bitCount = bih.biBitCount;
    h.compression = bih.biCompression;
    h.colorsUsed = bih.biClrUsed;
    return h.width > 0 && h.height > 0 && h.width <= kMaxSide && h.height <= kMaxSide &&
           h.width * h.height <= kMaxPixels;
}

QVector<QRgb> readPalette(const RecordView &r, quint32 offBmi, quint32 cbBmi, const Header &h, quint32 usage)
{
    QVector<QRgb> palette;
    if (h.bitCount > 8 || h.bitCount < 1)
        return palette;
    quint64 count = h.colorsUsed ? h.colorsUsed : (1u << h.bitCount);
    count = std::min<quint64>(count, 256);
    const quint64 entrySize = usage == U_DIB_PAL_COLORS ? 2 : 4;
    count = std::min<quint64>(count, (cbBmi - h.size) / entrySize);
    palette.reserve(int(count));
    const quint64 at = quint64(offBmi) + h.size;
    for (quint64 i = 0; i < count; ++i) {
        if (entrySize == 2) {
            // Indices into a logical palette the player does not keep: show them as grey levels.
            const int index = r.get<quint16>(at + i * 2) & 0xff;
            palette.append(qRgb(index, index, index));
        } else {
            const auto q = r.get<U_RGBQUAD>(at + i * 4);
            palette.append(qRgb(q.Red, q.Green, q.Blue));
        }
    }
    return palette;
}

QRgb paletteColor(const QVector<QRgb> &palette, int index)
{
    return index < palette.size() ? palette[index] : qRgb(0, 0, 0);
}

QImage decodeRle(const unsigned char *src, quint32 length, const Header &h, const QVector<QRgb> &palette)
{
    const bool four = h.compression == U_BI_RLE4;
    QImage image(int(h.width), int(h.height), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(Qt::transparent); // pixels the data skips stay transparent
    qint64 x = 0;
    qint64 y = 0; // counted from the bottom
    auto put = [&](int index) {
        if (x < h.width && y < h.height)
            reinterpret_cast<QRgb *>(image.scanLine(int(h.height - 1 - y)))[x] = paletteColor(palette, index);
        ++x;
    };
    quint32 i = 0;
    while (i + 1 < length && y < h.height) {
        const int count = src[i];
        const int value = src[i + 1];
        i += 2;
        if (count > 0) {
            for (int k = 0; k < count && x < h.width; ++k)
                put(four ? ((k % 2 == 0) ? value >> 4 : value & 0x0f) : value);
            continue;
        }
        if (value == 0) { // end of line
            x = 0;
            ++y;
        } else if (value == 1) { // end of bitmap
            break;
        } else if (value == 2) { // delta
            if (i + 1 >= length)
                break;
            x += src[i];
            y += src[i + 1];
            i += 2;
        } else { // absolute run of `value` pixels, padded to 16 bits
            const quint32 bytes = four ? (quint32(value) + 1) / 2 : quint32(value);
            if (bytes > length - i)
                break;
            for (int k = 0; k < value; ++k) {
                const int b = src[i + (four ? k / 2 : k)];
                put(four ? ((k % 2 == 0) ? b >> 4 : b & 0x0f) : b);
            }
            i += (bytes + 1) & ~1u;
        }
    }
    return image;
}

QImage decodeEmbedded(const RecordView &r, quint32 offBits, quint32 cbBits, const char *format)
{
    if (cbBits == 0 || !r.contains(offBits, cbBits))
        return QImage();
    QImage image = QImage::fromData(reinterpret_cast<const uchar *>(r.data() + offBits), int(cbBits), format);
    if (image.isNull() || image.width() > kMaxSide || image.height() > kMaxSide)
        return QImage();
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32);
}

} // namespace

bool dibIsBottomUp(const RecordView &r, quint32 offBmi, quint32 cbBmi)
{
    Header h;
    return readHeader(r, offBmi, cbBmi, h) && h.bottomUp;
}

QImage decodeMonochromeDib(const RecordView &r, quint32 offBmi, quint32 cbBmi, quint32 offBits,
                           quint32 cbBits, quint32 usage, bool *plainTable)
{
    Header h;
    if (!bitmapFits(r, offBmi, cbBmi, offBits, cbBits) || !readHeader(r, offBmi, cbBmi, h) ||
        h.bitCount != 1 || h.compression != U_BI_RGB || cbBits == 0)
        return QImage();
    const qint64 stride = ((h.width + 31) / 32) * 4;
    const qint64 rows = std::min<qint64>(h.height, cbBits / stride);
    if (rows <= 0)
        return QImage();
    if (plainTable) {
        const QVector<QRgb> table =
            usage == U_DIB_RGB_COLORS ? readPalette(r, offBmi, cbBmi, h, usage) : QVector<QRgb>();
        *plainTable = table.size() < 2 ||
                      (qRgb(qRed(table[0]), qGreen(table[0]), qBlue(table[0])) == qRgb(0, 0, 0) &&
                       qRgb(qRed(table[1]), qGreen(table[1]), qBlue(table[1])) == qRgb(255, 255, 255));
    }
    QImage image(int(h.width), int(h.height), QImage::Format_Mono);
    if (image.isNull())
        return image;
    image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    image.fill(0);
    const auto *bits = reinterpret_cast<const unsigned char *>(r.data() + offBits);
    const qint64 rowBytes = (h.width + 7) / 8;
    for (qint64 row = 0; row < rows; ++row) {
        uchar *d = image.scanLine(int(h.bottomUp ? h.height - 1 - row : row));
        std::memcpy(d, bits + row * stride, std::size_t(rowBytes));
    }
    return image;
}

QImage decodeDib(const RecordView &r, quint32 offBmi, quint32 cbBmi, quint32 offBits, quint32 cbBits,
                 quint32 usage, DibAlpha alpha)
{
    if (!bitmapFits(r, offBmi, cbBmi, offBits, cbBits))
        return QImage();
    const auto compression = r.get<U_BITMAPINFOHEADER>(offBmi).biCompression;
    if (compression == U_BI_JPEG)
        return decodeEmbedded(r, offBits, cbBits, "JPEG");
    if (compression == U_BI_PNG)
        return decodeEmbedded(r, offBits, cbBits, "PNG");
    Header h;
    if (!readHeader(r, offBmi, cbBmi, h) || cbBits == 0)
        return QImage();
    const auto *bits = reinterpret_cast<const unsigned char *>(r.data() + offBits);
    const QVector<QRgb> palette = readPalette(r, offBmi, cbBmi, h, usage);

    if (h.compression == U_BI_RLE8 || h.compression == U_BI_RLE4) {
        if (!h.bottomUp || (h.compression == U_BI_RLE8 ? h.bitCount != 8 : h.bitCount != 4))
            return QImage();
        return decodeRle(bits, cbBits, h, palette);
    }
    if (h.compression != U_BI_RGB && h.compression != U_BI_BITFIELDS)
        return QImage();
    const int bpp = h.bitCount;
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32)
        return QImage();
    if (bpp <= 8 && palette.isEmpty())
        return QImage();

    Channel red, green, blue, alphaChannel;
    if (h.compression == U_BI_BITFIELDS) {
        if (bpp != 16 && bpp != 32)
            return QImage();
        // The masks follow a plain header, or sit inside the larger header versions.
        const quint64 at = quint64(offBmi) + (h.size >= 52 ? 40 : h.size);
        red = Channel(r.get<quint32>(at));
        green = Channel(r.get<quint32>(at + 4));
        blue = Channel(r.get<quint32>(at + 8));
        if (h.size >= 56)
            alphaChannel = Channel(r.get<quint32>(at + 12));
    } else if (bpp == 16) {
        red = Channel(0x7c00);
        green = Channel(0x03e0);
        blue = Channel(0x001f);
    }

    const qint64 stride = ((h.width * bpp + 31) / 32) * 4;
    const qint64 rows = std::min<qint64>(h.height, cbBits / stride);
    if (rows <= 0)
        return QImage();
    const bool premultiplied = alpha == DibAlpha::Premultiplied && bpp == 32;
    QImage image(int(h.width), int(h.height),
                 premultiplied || rows < h.height ? QImage::Format_ARGB32_Premultiplied
                                                  : QImage::Format_RGB32);
    if (image.isNull())
        return image;
    if (rows < h.height)
        image.fill(Qt::transparent);

    for (qint64 row = 0; row < rows; ++row) {
        const unsigned char *s = bits + row * stride;
        auto *d = reinterpret_cast<QRgb *>(image.scanLine(int(h.bottomUp ? h.height - 1 - row : row)));
        for (qint64 x = 0; x < h.width; ++x) {
            switch (bpp) {
            case 1:
                d[x] = paletteColor(palette, (s[x >> 3] >> (7 - (x & 7))) & 1);
                break;
            case 4:
                d[x] = paletteColor(palette, (x & 1) ? s[x >> 1] & 0x0f : s[x >> 1] >> 4);
                break;
            case 8:
                d[x] = paletteColor(palette, s[x]);
                break;
            case 16: {
                const quint32 v = quint32(s[2 * x]) | (quint32(s[2 * x + 1]) << 8);
                d[x] = qRgb(red.value(v), green.value(v), blue.value(v));
                break;
            }
            case 24:
                d[x] = qRgb(s[3 * x + 2], s[3 * x + 1], s[3 * x]);
                break;
            case 32: {
                const unsigned char *p = s + 4 * x;
                const quint32 v =
                    quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
                int cr = p[2], cg = p[1], cb = p[0], ca = 255;
                if (h.compression == U_BI_BITFIELDS) {
                    cr = red.value(v);
                    cg = green.value(v);
                    cb = blue.value(v);
                }
                if (premultiplied) {
                    ca = alphaChannel.mask ? alphaChannel.value(v) : p[3];
                    // Premultiplied colour never exceeds its alpha.
                    cr = std::min(cr, ca);
                    cg = std::min(cg, ca);
                    cb = std::min(cb, ca);
                }
                d[x] = qRgba(cr, cg, cb, ca);
                break;
            }
            default:
                break;
            }
        }
    }
    return image;
}

} // namespace emf
