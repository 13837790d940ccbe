// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Builds small metafiles in memory, record by record, with libUEMF's record constructors, and reads
// pixels back from rendered pictures.

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

#include <uemf.h>

#include <initializer_list>
#include <vector>

namespace emftest {

// A metafile whose picture covers device pixels (0, 0) to (width, height) of a reference device with
// 4 pixels per millimetre, so rendering it at its own size maps one logical unit (MM_TEXT) to one pixel.
class EmfFile
{
public:
    // origin: the top-left corner of the picture's bounds and frame, in pixels.
    explicit EmfFile(QSize pixels = QSize(100, 100), QPoint origin = QPoint(0, 0));

    // Takes a record made by a U_EMR*_set function (and frees it).
    EmfFile &add(char *record);
    // Appends bytes as they are, for records damaged on purpose.
    EmfFile &addRaw(const QByteArray &record);
    // Appends the end-of-file record and fills in the header's byte and record counts.
    QByteArray finish();
    // The bytes so far, header counts filled in but without an end record.
    QByteArray bytes() const;

private:
    QByteArray m_data;
    quint32 m_records = 0;
};

inline U_RECTL rect(int left, int top, int right, int bottom)
{
    return U_RECTL{left, top, right, bottom};
}
inline U_POINTL point(int x, int y)
{
    return U_POINTL{x, y};
}
inline U_COLORREF color(QRgb rgb)
{
    return colorref3_set(uint8_t(qRed(rgb)), uint8_t(qGreen(rgb)), uint8_t(qBlue(rgb)));
}

// Records for the common steps of a test picture.
char *solidBrush(uint32_t handle, QRgb rgb);
char *solidPen(uint32_t handle, int width, QRgb rgb, uint32_t style = U_PS_SOLID);
// A font of the given (negative: character) height, character set and face name.
// escapement in tenths of a degree.
char *font(uint32_t handle, int height, uint8_t charSet = U_ANSI_CHARSET,
           const QString &face = QStringLiteral("DejaVu Sans"), int escapement = 0);
// Selects a null pen and a solid brush (handle 1) so shapes are filled only.
void fillOnly(EmfFile &file, QRgb rgb);

// The bytes of a record made by a U_EMR*_set function (which is freed).
QByteArray recordBytes(char *record);

// A record of the given type holding 32-bit fields; size 0 means the true size.
QByteArray rawRecord(quint32 type, std::initializer_list<quint32> fields, quint32 size = 0);

// Region data for EXTSELECTCLIPRGN and the fill-region records (the caller frees it).
PU_RGNDATA region(const std::vector<U_RECTL> &rects);

// Colour of a pixel with premultiplication undone.
QColor pixel(const QImage &image, int x, int y);
// Whether two colours differ by at most tolerance in every channel, alpha included.
bool near(const QColor &a, const QColor &b, int tolerance = 24);
// Number of pixels with alpha above one half in column x, or in row y.
int coveredInColumn(const QImage &image, int x);
int coveredInRow(const QImage &image, int y);
bool isBlank(const QImage &image);
// Share (0..1) of pixels whose colour or alpha differs by more than tolerance in some channel: a
// tolerant measure for comparing a picture with its golden drawing.
double differingShare(const QImage &a, const QImage &b, int tolerance = 64);
// The smallest rectangle holding every pixel with alpha above one half.
QRect inkBounds(const QImage &image);

} // namespace emftest
