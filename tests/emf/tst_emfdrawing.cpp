// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// What the player draws for small metafiles built record by record: pens, clipping, mappings and world
// transforms, gradients, bitmaps of every depth in both row orders, and text in a code page.

#include "EmfTestFile.h"
#include "emf/EmfPlayer.h"

#include <QtTest>

#include <cstdlib>
#include <cstring>

using namespace emftest;

Q_DECLARE_METATYPE(QList<QPoint>)

namespace {

constexpr QRgb kRed = 0xffff0000;
constexpr QRgb kGreen = 0xff00ff00;
constexpr QRgb kBlue = 0xff0000ff;
constexpr QRgb kWhite = 0xffffffff;

QImage draw(const QByteArray &file, QSize size = QSize(100, 100))
{
    QString error;
    QImage image = emf::render(file, size, &error);
    if (image.isNull())
        qWarning() << "refused:" << error;
    return image;
}

double inkInColumn(const QImage &image, int x)
{
    double ink = 0;
    for (int y = 0; y < image.height(); ++y)
        ink += qAlpha(image.pixel(x, y)) / 255.0;
    return ink;
}

double inkInRow(const QImage &image, int y)
{
    double ink = 0;
    for (int x = 0; x < image.width(); ++x)
        ink += qAlpha(image.pixel(x, y)) / 255.0;
    return ink;
}

void fullRectangle(EmfFile &f)
{
    f.add(U_EMRRECTANGLE_set(rect(0, 0, 100, 100)));
}

void checkCoverage(const QImage &image, const QList<QPoint> &inside, const QList<QPoint> &outside)
{
    QVERIFY(!image.isNull());
    for (const QPoint &p : inside)
        QVERIFY2(qAlpha(image.pixel(p)) > 200,
                 qPrintable(QStringLiteral("(%1,%2) not drawn").arg(p.x()).arg(p.y())));
    for (const QPoint &p : outside)
        QVERIFY2(qAlpha(image.pixel(p)) < 50,
                 qPrintable(QStringLiteral("(%1,%2) drawn").arg(p.x()).arg(p.y())));
}

QByteArray horizontalLine(char *pen, int fromX, int toX, int y, void (*setup)(EmfFile &) = nullptr,
                          QSize picture = QSize(100, 100))
{
    EmfFile f(picture);
    if (setup)
        setup(f);
    f.add(pen).add(U_EMRSELECTOBJECT_set(1));
    f.add(U_EMRMOVETOEX_set(point(fromX, y))).add(U_EMRLINETO_set(point(toX, y)));
    return f.finish();
}

void halfScale(EmfFile &f)
{
    f.add(U_EMRSETMAPMODE_set(U_MM_ANISOTROPIC));
    f.add(U_EMRSETWINDOWEXTEX_set(sizel_set(200, 200))).add(U_EMRSETVIEWPORTEXTEX_set(sizel_set(100, 100)));
}

// 2 x 2 bitmap: top-left, top-right, bottom-left, bottom-right. 1-bit bitmaps use only the first two
// colours, as (c0 c1 / c1 c0).
QByteArray stretchDibits(int bpp, bool bottomUp, const QRgb (&c)[4], bool alphaBlend = false)
{
    const int stride = ((2 * bpp + 31) / 32) * 4;
    QByteArray px(stride * 2, '\0');
    auto rowData = [&](int imageRow) { return px.data() + (bottomUp ? 1 - imageRow : imageRow) * stride; };
    const int index[2][2] = {{0, 1}, {2, 3}};
    for (int row = 0; row < 2; ++row) {
        char *d = rowData(row);
        for (int col = 0; col < 2; ++col) {
            const QRgb v = c[index[row][col]];
            switch (bpp) {
            case 1:
                if ((row + col) % 2 == 1)
                    d[0] = char(d[0] | (0x80 >> col));
                break;
            case 4:
                d[0] = char(d[0] | (index[row][col] << (col == 0 ? 4 : 0)));
                break;
            case 8:
                d[col] = char(index[row][col]);
                break;
            case 16: {
                const quint16 w = quint16(((qRed(v) >> 3) << 10) | ((qGreen(v) >> 3) << 5) | (qBlue(v) >> 3));
                std::memcpy(d + 2 * col, &w, 2);
                break;
            }
            case 24:
                d[3 * col] = char(qBlue(v));
                d[3 * col + 1] = char(qGreen(v));
                d[3 * col + 2] = char(qRed(v));
                break;
            case 32: {
                // Premultiplied for per-pixel alpha, as AlphaBlend expects.
                const int a = qAlpha(v);
                d[4 * col] = char(qBlue(v) * a / 255);
                d[4 * col + 1] = char(qGreen(v) * a / 255);
                d[4 * col + 2] = char(qRed(v) * a / 255);
                d[4 * col + 3] = char(alphaBlend ? a : 0);
                break;
            }
            }
        }
    }
    const int colours = bpp <= 8 ? (bpp == 1 ? 2 : 4) : 0;
    U_RGBQUAD palette[4];
    for (int i = 0; i < 4; ++i)
        palette[i] = rgbquad_set(uint8_t(qRed(c[i])), uint8_t(qGreen(c[i])), uint8_t(qBlue(c[i])), 0);
    const U_BITMAPINFOHEADER header = bitmapinfoheader_set(2, bottomUp ? 2 : -2, 1, uint16_t(bpp), U_BI_RGB,
                                                           uint32_t(px.size()), 0, 0, uint32_t(colours), 0);
    PU_BITMAPINFO bmi = bitmapinfo_set(header, colours ? palette : nullptr);
    EmfFile f;
    if (alphaBlend) {
        const U_BLEND blend{0 /* AC_SRC_OVER */, 0, 255, U_AC_SRC_ALPHA};
        f.add(U_EMRALPHABLEND_set(rect(0, 0, 99, 99), point(0, 0), point(100, 100), point(0, 0), point(2, 2),
                                  xform_set(1, 0, 0, 1, 0, 0), colorref3_set(0, 0, 0), U_DIB_RGB_COLORS,
                                  blend, bmi, uint32_t(px.size()), px.data()));
    } else {
        f.add(U_EMRSTRETCHDIBITS_set(rect(0, 0, 99, 99), point(0, 0), point(100, 100), point(0, 0),
                                     point(2, 2), U_DIB_RGB_COLORS, U_SRCCOPY, bmi, uint32_t(px.size()),
                                     px.data()));
    }
    std::free(bmi);
    return f.finish();
}

QByteArray textFile(const QByteArray &ansi, const QString &wide, uint8_t charSet)
{
    const bool isWide = ansi.isEmpty();
    const int chars = isWide ? int(wide.size()) : int(ansi.size());
    std::vector<uint32_t> dx(std::size_t(chars), 9);
    EmfFile f(QSize(200, 40));
    f.add(font(1, -24, charSet)).add(U_EMRSELECTOBJECT_set(1));
    f.add(U_EMRSETTEXTCOLOR_set(color(kBlue))).add(U_EMRSETBKMODE_set(U_TRANSPARENT));
    f.add(U_EMRSETTEXTALIGN_set(U_TA_BASELINE));
    QByteArray bytes = isWide ? QByteArray(reinterpret_cast<const char *>(wide.utf16()), chars * 2) : ansi;
    char *text = emrtext_set(point(5, 30), uint32_t(chars), isWide ? 2 : 1, bytes.data(), U_ETO_NONE,
                             rect(0, 0, -1, -1), dx.data());
    f.add(isWide ? U_EMREXTTEXTOUTW_set(rect(0, 0, 199, 39), U_GM_COMPATIBLE, 1, 1, PU_EMRTEXT(text))
                 : U_EMREXTTEXTOUTA_set(rect(0, 0, 199, 39), U_GM_COMPATIBLE, 1, 1, PU_EMRTEXT(text)));
    std::free(text);
    return f.finish();
}

} // namespace

class EmfDrawingTest : public QObject
{
    Q_OBJECT

private slots:
    void penWidths_data();
    void penWidths();
    void clipping_data();
    void clipping();
    void mappingAndWorldTransforms_data();
    void mappingAndWorldTransforms();
    void gradients_data();
    void gradients();
    void bitmapsKeepTheirOrientation_data();
    void bitmapsKeepTheirOrientation();
    void codePageTextDecodesLikeUnicodeText_data();
    void codePageTextDecodesLikeUnicodeText();
    void textBackgroundFollowsTheMode_data();
    void textBackgroundFollowsTheMode();
    void renderKeepsAspectAndCentres();
};

void EmfDrawingTest::penWidths_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("columnInk"); // line thickness at x = 50
    QTest::addColumn<double>("rowInk");    // line length along y = 50, -1: not checked

    QTest::newRow("zero width is one pixel")
        << horizontalLine(solidPen(1, 0, kRed), 10, 90, 50) << QSize(100, 100) << 1.0 << -1.0;
    QTest::newRow("width one") << horizontalLine(solidPen(1, 1, kRed), 10, 90, 50) << QSize(100, 100) << 1.0
                               << -1.0;
    QTest::newRow("width ten, round caps")
        << horizontalLine(solidPen(1, 10, kRed), 10, 90, 50) << QSize(100, 100) << 10.0 << 90.0;
    QTest::newRow("halved by the mapping")
        << horizontalLine(solidPen(1, 20, kRed), 20, 180, 100, halfScale) << QSize(100, 100) << 10.0 << -1.0;
    QTest::newRow("halved by the picture size")
        << horizontalLine(solidPen(1, 20, kRed), 20, 180, 100, nullptr, QSize(200, 200)) << QSize(100, 100)
        << 10.0 << -1.0;
    QTest::newRow("tiny pen never vanishes")
        << horizontalLine(solidPen(1, 1, kRed), 20, 180, 100, nullptr, QSize(200, 200)) << QSize(50, 50)
        << 1.0 << -1.0;
    PU_EXTLOGPEN flat =
        extlogpen_set(U_PS_GEOMETRIC | U_PS_ENDCAP_FLAT, 10, U_BS_SOLID, color(kRed), 0, 0, nullptr);
    QTest::newRow("extended pen, flat caps")
        << horizontalLine(U_EMREXTCREATEPEN_set(1, nullptr, 0, nullptr, flat), 10, 90, 50) << QSize(100, 100)
        << 10.0 << 80.0;
    std::free(flat);
    PU_EXTLOGPEN square =
        extlogpen_set(U_PS_GEOMETRIC | U_PS_ENDCAP_SQUARE, 10, U_BS_SOLID, color(kRed), 0, 0, nullptr);
    QTest::newRow("extended pen, square caps")
        << horizontalLine(U_EMREXTCREATEPEN_set(1, nullptr, 0, nullptr, square), 10, 90, 50)
        << QSize(100, 100) << 10.0 << 90.0;
    std::free(square);
    QTest::newRow("null pen draws nothing")
        << horizontalLine(solidPen(1, 10, kRed, U_PS_NULL), 10, 90, 50) << QSize(100, 100) << 0.0 << 0.0;
}

void EmfDrawingTest::penWidths()
{
    QFETCH(QByteArray, file);
    QFETCH(QSize, size);
    QFETCH(double, columnInk);
    QFETCH(double, rowInk);
    const QImage image = draw(file, size);
    QVERIFY(!image.isNull());
    const int middle = size.width() / 2;
    QVERIFY2(std::abs(inkInColumn(image, middle) - columnInk) < 0.4,
             qPrintable(QString::number(inkInColumn(image, middle))));
    if (rowInk >= 0)
        QVERIFY2(std::abs(inkInRow(image, middle) - rowInk) < 1.5,
                 qPrintable(QString::number(inkInRow(image, middle))));
}

void EmfDrawingTest::clipping_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QList<QPoint>>("inside");
    QTest::addColumn<QList<QPoint>>("outside");

    {
        EmfFile f;
        fillOnly(f, kRed);
        f.add(U_EMRINTERSECTCLIPRECT_set(rect(20, 20, 60, 60)));
        fullRectangle(f);
        QTest::newRow("intersect") << f.finish() << QList<QPoint>{{40, 40}, {21, 21}}
                                   << QList<QPoint>{{70, 70}, {10, 40}, {61, 40}};
    }
    {
        EmfFile f;
        fillOnly(f, kRed);
        f.add(U_EMREXCLUDECLIPRECT_set(rect(20, 20, 60, 60)));
        fullRectangle(f);
        QTest::newRow("exclude") << f.finish() << QList<QPoint>{{70, 70}, {10, 40}}
                                 << QList<QPoint>{{40, 40}};
    }
    {
        EmfFile f;
        fillOnly(f, kRed);
        PU_RGNDATA rgn = region({rect(0, 0, 30, 100), rect(70, 0, 100, 100)});
        f.add(U_EMREXTSELECTCLIPRGN_set(U_RGN_COPY, rgn));
        std::free(rgn);
        fullRectangle(f);
        QTest::newRow("region") << f.finish() << QList<QPoint>{{15, 50}, {85, 50}} << QList<QPoint>{{50, 50}};
    }
    {
        EmfFile f;
        fillOnly(f, kRed);
        f.add(U_EMRBEGINPATH_set()).add(U_EMRELLIPSE_set(rect(20, 20, 80, 80))).add(U_EMRENDPATH_set());
        f.add(U_EMRSELECTCLIPPATH_set(U_RGN_COPY));
        fullRectangle(f);
        QTest::newRow("path") << f.finish() << QList<QPoint>{{50, 50}, {50, 22}}
                              << QList<QPoint>{{23, 23}, {90, 90}, {50, 10}};
    }
    {
        EmfFile f;
        fillOnly(f, kRed);
        f.add(U_EMRSAVEDC_set())
            .add(U_EMRINTERSECTCLIPRECT_set(rect(0, 0, 10, 10)))
            .add(U_EMRRESTOREDC_set(-1));
        fullRectangle(f);
        QTest::newRow("restored with the saved state")
            << f.finish() << QList<QPoint>{{50, 50}} << QList<QPoint>{};
    }
    {
        EmfFile f;
        fillOnly(f, kRed);
        f.add(U_EMRINTERSECTCLIPRECT_set(rect(0, 0, 10, 10)));
        f.addRaw(rawRecord(U_EMR_EXTSELECTCLIPRGN, {0, U_RGN_COPY}));
        fullRectangle(f);
        QTest::newRow("empty copy region resets") << f.finish() << QList<QPoint>{{50, 50}} << QList<QPoint>{};
    }
    {
        // Clipping lives in device space: a transform set afterwards does not move it.
        EmfFile f;
        fillOnly(f, kRed);
        f.add(U_EMRINTERSECTCLIPRECT_set(rect(0, 0, 50, 100)));
        f.add(U_EMRSETWORLDTRANSFORM_set(xform_set(1, 0, 0, 1, 30, 0)));
        fullRectangle(f);
        QTest::newRow("kept through a later transform")
            << f.finish() << QList<QPoint>{{40, 50}} << QList<QPoint>{{10, 50}, {60, 50}};
    }
}

void EmfDrawingTest::clipping()
{
    QFETCH(QByteArray, file);
    QFETCH(QList<QPoint>, inside);
    QFETCH(QList<QPoint>, outside);
    checkCoverage(draw(file), inside, outside);
}

void EmfDrawingTest::mappingAndWorldTransforms_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QList<QPoint>>("inside");
    QTest::addColumn<QList<QPoint>>("outside");

    auto shape = [](const QList<char *> &setup, U_RECTL r) {
        EmfFile f;
        fillOnly(f, kRed);
        for (char *record : setup)
            f.add(record);
        f.add(U_EMRRECTANGLE_set(r));
        return f.finish();
    };
    QTest::newRow("scale and move") << shape({U_EMRSETWORLDTRANSFORM_set(xform_set(2, 0, 0, 2, 10, 10))},
                                             rect(0, 0, 20, 20))
                                    << QList<QPoint>{{30, 30}, {48, 48}} << QList<QPoint>{{60, 60}, {5, 5}};
    QTest::newRow("quarter turn") << shape({U_EMRSETWORLDTRANSFORM_set(xform_set(0, 1, -1, 0, 100, 0))},
                                           rect(10, 0, 30, 20))
                                  << QList<QPoint>{{90, 20}} << QList<QPoint>{{20, 20}, {20, 90}};
    QTest::newRow("left multiply scales first")
        << shape({U_EMRSETWORLDTRANSFORM_set(xform_set(1, 0, 0, 1, 10, 0)),
                  U_EMRMODIFYWORLDTRANSFORM_set(xform_set(2, 0, 0, 2, 0, 0), U_MWT_LEFTMULTIPLY)},
                 rect(0, 0, 10, 10))
        << QList<QPoint>{{25, 10}} << QList<QPoint>{{35, 10}};
    QTest::newRow("right multiply moves first")
        << shape({U_EMRSETWORLDTRANSFORM_set(xform_set(1, 0, 0, 1, 10, 0)),
                  U_EMRMODIFYWORLDTRANSFORM_set(xform_set(2, 0, 0, 2, 0, 0), U_MWT_RIGHTMULTIPLY)},
                 rect(0, 0, 10, 10))
        << QList<QPoint>{{35, 10}} << QList<QPoint>{{15, 10}};
    QTest::newRow("anisotropic, y up")
        << shape({U_EMRSETMAPMODE_set(U_MM_ANISOTROPIC), U_EMRSETWINDOWEXTEX_set(sizel_set(200, 200)),
                  U_EMRSETVIEWPORTEXTEX_set(sizel_set(100, -100)), U_EMRSETVIEWPORTORGEX_set(point(0, 100))},
                 rect(0, 0, 100, 100))
        << QList<QPoint>{{25, 75}} << QList<QPoint>{{25, 25}, {75, 75}};
    QTest::newRow("isotropic keeps squares")
        << shape({U_EMRSETMAPMODE_set(U_MM_ISOTROPIC), U_EMRSETWINDOWEXTEX_set(sizel_set(100, 100)),
                  U_EMRSETVIEWPORTEXTEX_set(sizel_set(200, 100))},
                 rect(0, 0, 100, 50))
        << QList<QPoint>{{90, 25}} << QList<QPoint>{{50, 75}};
    // 0.01 mm units at 4 pixels per millimetre, y up from the window origin.
    QTest::newRow("hundredths of a millimetre")
        << shape({U_EMRSETMAPMODE_set(U_MM_HIMETRIC)}, rect(0, 0, 1250, -1250)) << QList<QPoint>{{25, 25}}
        << QList<QPoint>{{75, 75}, {75, 25}};
    QTest::newRow("window origin") << shape({U_EMRSETWINDOWORGEX_set(point(50, 50))}, rect(50, 50, 70, 70))
                                   << QList<QPoint>{{10, 10}} << QList<QPoint>{{60, 60}};
}

void EmfDrawingTest::mappingAndWorldTransforms()
{
    QFETCH(QByteArray, file);
    QFETCH(QList<QPoint>, inside);
    QFETCH(QList<QPoint>, outside);
    checkCoverage(draw(file), inside, outside);
}

void EmfDrawingTest::gradients_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QList<QPoint>>("points");
    QTest::addColumn<QList<QColor>>("colors");

    auto vertex = [](int x, int y, QRgb c) {
        return U_TRIVERTEX{x, y, uint16_t(qRed(c) << 8), uint16_t(qGreen(c) << 8), uint16_t(qBlue(c) << 8),
                           0};
    };
    auto file = [](std::vector<U_TRIVERTEX> v, std::vector<uint32_t> objects, uint32_t mode) {
        EmfFile f;
        const uint32_t count =
            mode == U_GRADIENT_FILL_TRIANGLE ? uint32_t(objects.size() / 3) : uint32_t(objects.size() / 2);
        f.add(U_EMRGRADIENTFILL_set(rect(0, 0, 99, 99), uint32_t(v.size()), count, mode, v.data(),
                                    objects.data()));
        return f.finish();
    };
    const QColor purple(128, 0, 128);
    QTest::newRow("rectangle, left to right")
        << file({vertex(0, 0, kRed), vertex(100, 100, kBlue)}, {0, 1}, U_GRADIENT_FILL_RECT_H)
        << QList<QPoint>{{1, 50}, {98, 50}, {50, 20}, {50, 80}}
        << QList<QColor>{QColor(kRed), QColor(kBlue), purple, purple};
    QTest::newRow("rectangle, top to bottom")
        << file({vertex(0, 0, kRed), vertex(100, 100, kBlue)}, {0, 1}, U_GRADIENT_FILL_RECT_V)
        << QList<QPoint>{{50, 1}, {50, 98}, {20, 50}} << QList<QColor>{QColor(kRed), QColor(kBlue), purple};
    QTest::newRow("triangle") << file({vertex(0, 0, kRed), vertex(100, 0, kGreen), vertex(0, 100, kBlue)},
                                      {0, 1, 2}, U_GRADIENT_FILL_TRIANGLE)
                              << QList<QPoint>{{1, 1}, {96, 1}, {1, 96}, {33, 33}, {80, 80}}
                              << QList<QColor>{QColor(kRed), QColor(kGreen), QColor(kBlue),
                                               QColor(87, 85, 85), QColor(Qt::transparent)};
    QTest::newRow("vertex index out of range is skipped")
        << file({vertex(0, 0, kRed), vertex(100, 100, kBlue)}, {0, 7}, U_GRADIENT_FILL_RECT_H)
        << QList<QPoint>{{50, 50}} << QList<QColor>{QColor(Qt::transparent)};
}

void EmfDrawingTest::gradients()
{
    QFETCH(QByteArray, file);
    QFETCH(QList<QPoint>, points);
    QFETCH(QList<QColor>, colors);
    const QImage image = draw(file);
    QVERIFY(!image.isNull());
    for (int i = 0; i < points.size(); ++i) {
        const QColor got = pixel(image, points[i].x(), points[i].y());
        const QColor want = colors[i].alpha() == 0 ? QColor(0, 0, 0, 0) : colors[i];
        QVERIFY2(near(got, want, 20),
                 qPrintable(QStringLiteral("(%1,%2): %3, expected %4")
                                .arg(points[i].x())
                                .arg(points[i].y())
                                .arg(QString::number(got.rgba(), 16), QString::number(want.rgba(), 16))));
    }
}

void EmfDrawingTest::bitmapsKeepTheirOrientation_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QList<QColor>>("corners"); // top-left, top-right, bottom-left, bottom-right

    const QRgb four[4] = {kRed, kGreen, kBlue, kWhite};
    const QList<QColor> fourColours{QColor(kRed), QColor(kGreen), QColor(kBlue), QColor(kWhite)};
    const QRgb two[4] = {kRed, kBlue, 0, 0};
    const QList<QColor> twoColours{QColor(kRed), QColor(kBlue), QColor(kBlue), QColor(kRed)};
    for (bool bottomUp : {true, false}) {
        const char *order = bottomUp ? "bottom-up" : "top-down";
        QTest::newRow(qPrintable(QStringLiteral("1 bit, %1").arg(order)))
            << stretchDibits(1, bottomUp, two) << twoColours;
        for (int bpp : {4, 8, 16, 24, 32})
            QTest::newRow(qPrintable(QStringLiteral("%1 bits, %2").arg(bpp).arg(order)))
                << stretchDibits(bpp, bottomUp, four) << fourColours;
    }
    const QRgb translucent[4] = {kRed, qRgba(0, 255, 0, 128), kBlue, qRgba(0, 0, 0, 0)};
    QTest::newRow("alpha blend, per-pixel alpha")
        << stretchDibits(32, true, translucent, true)
        << QList<QColor>{QColor(kRed), QColor(0, 255, 0, 128), QColor(kBlue), QColor(0, 0, 0, 0)};

    // BitBlt copies pixel for pixel; the world transform blows the 2 x 2 bitmap up to the picture.
    const QByteArray px("\xff\x00\x00\xff\xff\xff\x00\x00"
                        "\x00\x00\xff\x00\xff\x00\x00\x00",
                        16);
    const U_BITMAPINFOHEADER header = bitmapinfoheader_set(2, 2, 1, 24, U_BI_RGB, 16, 0, 0, 0, 0);
    PU_BITMAPINFO bmi = bitmapinfo_set(header, nullptr);
    EmfFile f;
    f.add(U_EMRSETWORLDTRANSFORM_set(xform_set(50, 0, 0, 50, 0, 0)));
    QByteArray bits = px;
    f.add(U_EMRBITBLT_set(rect(0, 0, 99, 99), point(0, 0), point(2, 2), point(0, 0),
                          xform_set(1, 0, 0, 1, 0, 0), colorref3_set(0, 0, 0), U_DIB_RGB_COLORS, U_SRCCOPY,
                          bmi, 16, bits.data()));
    std::free(bmi);
    // Stored bottom row first: (blue, white) then (red, green).
    QTest::newRow("bitblt through a world transform") << f.finish() << fourColours;
}

void EmfDrawingTest::bitmapsKeepTheirOrientation()
{
    QFETCH(QByteArray, file);
    QFETCH(QList<QColor>, corners);
    const QImage image = draw(file);
    QVERIFY(!image.isNull());
    const QPoint at[4] = {{25, 25}, {75, 25}, {25, 75}, {75, 75}};
    for (int i = 0; i < 4; ++i) {
        const QColor got = pixel(image, at[i].x(), at[i].y());
        QVERIFY2(near(got, corners[i], 10), qPrintable(QStringLiteral("corner %1: %2, expected %3")
                                                           .arg(i)
                                                           .arg(QString::number(got.rgba(), 16),
                                                                QString::number(corners[i].rgba(), 16))));
    }
}

void EmfDrawingTest::codePageTextDecodesLikeUnicodeText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("charSet");
    QTest::addColumn<QString>("text");

    QTest::newRow("Windows-1252: euro and section sign")
        << QByteArray("Preis 2\x80 \xa7 3") << int(U_ANSI_CHARSET)
        << QStringLiteral("Preis 2\u20ac \u00a7 3");
    QTest::newRow("Windows-1252: letters above 0x7f")
        << QByteArray("M\xfcnze \x84\x93") << int(U_DEFAULT_CHARSET)
        << QStringLiteral("M\u00fcnze \u201e\u201c");
    QTest::newRow("Cyrillic font") << QByteArray("\xcc\xee\xed\xe5\xf2\xe0") << int(U_RUSSIAN_CHARSET)
                                   << QStringLiteral("\u041c\u043e\u043d\u0435\u0442\u0430");
}

void EmfDrawingTest::codePageTextDecodesLikeUnicodeText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, charSet);
    QFETCH(QString, text);

    const auto metafile = emf::Metafile::parse(textFile(bytes, QString(), uint8_t(charSet)));
    QVERIFY(metafile);
    QStringList seen;
    emf::PlayOptions options;
    options.textObserver = [&](const QString &run, const QPointF &) { seen << run; };
    QImage fromBytes(200, 40, QImage::Format_ARGB32_Premultiplied);
    fromBytes.fill(Qt::transparent);
    {
        QPainter painter(&fromBytes);
        QVERIFY(emf::play(*metafile, painter, QRectF(0, 0, 200, 40), options));
    }
    QCOMPARE(seen, QStringList{text});

    // The same text as UTF-16 must draw exactly the same glyphs.
    const QImage fromUnicode = draw(textFile(QByteArray(), text, uint8_t(charSet)), QSize(200, 40));
    QVERIFY(!isBlank(fromBytes));
    QCOMPARE(fromBytes, fromUnicode);
}

void EmfDrawingTest::textBackgroundFollowsTheMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QColor>("aboveTheDashes");

    QTest::newRow("opaque fills the character cells") << int(U_OPAQUE) << QColor(kWhite);
    QTest::newRow("transparent keeps what lies below") << int(U_TRANSPARENT) << QColor(kRed);
}

void EmfDrawingTest::textBackgroundFollowsTheMode()
{
    QFETCH(int, mode);
    QFETCH(QColor, aboveTheDashes);

    // A shape drawn in opaque mode first, so no background setting may linger from it.
    EmfFile f;
    fillOnly(f, kRed);
    fullRectangle(f);
    f.add(U_EMRSETBKCOLOR_set(color(kWhite))).add(U_EMRSETBKMODE_set(uint32_t(mode)));
    f.add(font(2, -40)).add(U_EMRSELECTOBJECT_set(2)).add(U_EMRSETTEXTCOLOR_set(color(kBlue)));
    uint32_t dx[3] = {24, 24, 24};
    char *text =
        emrtext_set(point(10, 30), 3, 1, const_cast<char *>("---"), U_ETO_NONE, rect(0, 0, -1, -1), dx);
    f.add(U_EMREXTTEXTOUTA_set(rect(0, 0, 99, 99), U_GM_COMPATIBLE, 1, 1, PU_EMRTEXT(text)));
    std::free(text);
    const QImage image = draw(f.finish());
    QVERIFY(!image.isNull());
    // Top of the cell (text is top-aligned at y = 30), clear of the dashes at mid-height.
    QVERIFY2(near(pixel(image, 40, 34), aboveTheDashes, 8), qPrintable(pixel(image, 40, 34).name()));
    QVERIFY(near(pixel(image, 40, 90), QColor(kRed), 0));
}

void EmfDrawingTest::renderKeepsAspectAndCentres()
{
    EmfFile f(QSize(200, 100));
    fillOnly(f, kRed);
    f.add(U_EMRRECTANGLE_set(rect(0, 0, 200, 100)));
    const QByteArray file = f.finish();

    const QImage image = draw(file, QSize(100, 100));
    QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(coveredInColumn(image, 50), 50);
    QCOMPARE(coveredInRow(image, 50), 100);
    QVERIFY(qAlpha(image.pixel(50, 10)) == 0 && qAlpha(image.pixel(50, 90)) == 0);
    QVERIFY(near(pixel(image, 50, 50), QColor(kRed), 0));

    // 200 x 100 pixels at 4 pixels per millimetre are 50 x 25 mm, shown at 96 dots per inch.
    const QSizeF natural = emf::naturalSize(file);
    QCOMPARE(qRound(natural.width()), 189);
    QCOMPARE(qRound(natural.height()), 94);
}

QTEST_MAIN(EmfDrawingTest)
#include "tst_emfdrawing.moc"
