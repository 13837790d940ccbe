// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Pictures made of many separate line records draw as the same lines written as poly-lines would, and
// lines drawn with raster operations combine whole pixels, one pixel wide, as on the metafile's device.

#include "EmfLineFixtures.h"
#include "EmfTestFile.h"
#include "emf/EmfPlayer.h"

#include <QPainter>
#include <QtTest>

using namespace emftest;

namespace {

constexpr QRgb kBackground = 0xff336699;
constexpr QRgb kPen = 0xff80c0f0;

QImage draw(const QByteArray &file, QSize size)
{
    QString error;
    QImage image = emf::render(file, size, &error);
    if (image.isNull())
        qWarning() << "refused:" << error;
    return image;
}

// A filled background, then one hairline from (5, 20) to (95, 60) drawn with the given raster operation.
QByteArray rasterOpLine(quint32 rop2, bool clipped)
{
    EmfFile f;
    fillOnly(f, kBackground);
    f.add(U_EMRRECTANGLE_set(rect(-1, -1, 101, 101)));
    if (clipped)
        f.add(U_EMRINTERSECTCLIPRECT_set(rect(0, 0, 100, 100)));
    f.add(solidPen(2, 0, kPen)).add(U_EMRSELECTOBJECT_set(2));
    f.add(U_EMRSETROP2_set(rop2));
    f.add(U_EMRMOVETOEX_set(point(5, 20))).add(U_EMRLINETO_set(point(95, 60)));
    return f.finish();
}

// A filled background, then a star of lines from the middle, each with its own pen of the given width,
// all drawn with one raster operation; they cross each other and reach every slant and edge.
QByteArray rasterOpStar(quint32 rop2, int width, bool clipped)
{
    EmfFile f;
    fillOnly(f, kBackground);
    f.add(U_EMRRECTANGLE_set(rect(-1, -1, 101, 101)));
    if (clipped)
        f.add(U_EMRINTERSECTCLIPRECT_set(rect(-1, -1, 101, 101)));
    f.add(U_EMRSETROP2_set(rop2));
    constexpr int kRays = 24;
    for (int i = 0; i < kRays; ++i) {
        const double angle = 2 * M_PI * i / kRays + 0.1;
        const QRgb colour = qRgb(40 + 9 * i, 255 - 7 * i, 60 + 5 * i);
        f.add(solidPen(2 + (i % 2), width, colour)).add(U_EMRSELECTOBJECT_set(2 + (i % 2)));
        f.add(U_EMRMOVETOEX_set(point(50, 47)));
        f.add(U_EMRLINETO_set(point(50 + int(std::lround(60 * std::cos(angle))),
                                    47 + int(std::lround(45 * std::sin(angle))))));
        f.add(U_EMRDELETEOBJECT_set(2 + (i % 2)));
    }
    return f.finish();
}

} // namespace

class EmfLinesTest : public QObject
{
    Q_OBJECT

private slots:
    void lineRecordsDrawAsPolylines_data();
    void lineRecordsDrawAsPolylines();
    void rasterOpLinesCombineWholePixels_data();
    void rasterOpLinesCombineWholePixels();
    void rasterOpStarMatchesQtRasterOps_data();
    void rasterOpStarMatchesQtRasterOps();
};

void EmfLinesTest::lineRecordsDrawAsPolylines_data()
{
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QByteArray>("polylines");
    QTest::addColumn<QSize>("size");

    const QSize big(1000, 1000);
    for (const int width : {0, 5, 40}) {
        const std::vector<PenLines> pens = {spiral(big, 12, 150, width, 0xff205080)};
        QTest::addRow("spiral of LINETO records, pen width %d", width)
            << lineFile(big, pens, LineRecords::MoveAndLineTo) << lineFile(big, pens, LineRecords::Polyline)
            << QSize(171, 171);
    }
    const std::vector<PenLines> roads = map(big, 1500);
    for (const int size : {64, 171, 342})
        QTest::addRow("map of MOVETO and LINETO records in three pens, %d pixels", size)
            << lineFile(big, roads, LineRecords::MoveAndLineTo) << lineFile(big, roads, LineRecords::Polyline)
            << QSize(size, size);
}

void EmfLinesTest::lineRecordsDrawAsPolylines()
{
    QFETCH(QByteArray, lines);
    QFETCH(QByteArray, polylines);
    QFETCH(QSize, size);
    const QImage reference = draw(polylines, size);
    QVERIFY(!isBlank(reference));
    // The same pixels: joins of separate records neither overshoot nor blend their edges twice.
    QCOMPARE(draw(lines, size), reference);
}

void EmfLinesTest::rasterOpLinesCombineWholePixels_data()
{
    QTest::addColumn<quint32>("rop2");
    QTest::addColumn<QPainter::CompositionMode>("mode");
    QTest::addColumn<bool>("clipped");

    const struct
    {
        const char *name;
        quint32 rop2;
        QPainter::CompositionMode mode;
    } ops[] = {
        {"xor", U_R2_XORPEN, QPainter::RasterOp_SourceXorDestination},
        {"not xor", U_R2_NOTXORPEN, QPainter::RasterOp_NotSourceXorDestination},
        {"not", U_R2_NOT, QPainter::RasterOp_NotDestination},
        {"mask", U_R2_MASKPEN, QPainter::RasterOp_SourceAndDestination},
        {"merge", U_R2_MERGEPEN, QPainter::RasterOp_SourceOrDestination},
        {"not copy", U_R2_NOTCOPYPEN, QPainter::RasterOp_NotSource},
    };
    for (const auto &op : ops) {
        QTest::addRow("%s", op.name) << op.rop2 << op.mode << false;
        QTest::addRow("%s, clipped", op.name) << op.rop2 << op.mode << true;
    }
}

void EmfLinesTest::rasterOpLinesCombineWholePixels()
{
    QFETCH(quint32, rop2);
    QFETCH(QPainter::CompositionMode, mode);
    QFETCH(bool, clipped);
    const QImage image = draw(rasterOpLine(rop2, clipped), QSize(100, 100));
    QVERIFY(!image.isNull());

    // One pixel in each column the line crosses, as the device draws it: no widened edges.
    for (int x = 10; x < 90; ++x) {
        int changed = 0;
        for (int y = 0; y < 100; ++y)
            changed += image.pixel(x, y) != kBackground;
        QCOMPARE(changed, 1);
    }
    // Each pixel combined as Qt's own raster operation combines it.
    QImage reference(100, 100, QImage::Format_ARGB32_Premultiplied);
    reference.fill(kBackground);
    {
        QPainter painter(&reference);
        painter.setCompositionMode(mode);
        painter.setPen(QPen(QColor(kPen), 0));
        painter.drawLine(QPointF(5, 20), QPointF(95, 60));
    }
    QCOMPARE(image, reference);
}

void EmfLinesTest::rasterOpStarMatchesQtRasterOps_data()
{
    QTest::addColumn<quint32>("rop2");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("size");
    for (const int width : {0, 1, 3, 9}) {
        for (const int size : {64, 100, 171}) {
            QTest::addRow("xor, width %d, %d px", width, size) << quint32(U_R2_XORPEN) << width << size;
            QTest::addRow("not, width %d, %d px", width, size) << quint32(U_R2_NOT) << width << size;
        }
    }
}

// Under a clip the player leaves raster operations to Qt; without one it combines the pixels itself,
// line by line on one scratch image. Both give the same picture.
void EmfLinesTest::rasterOpStarMatchesQtRasterOps()
{
    QFETCH(quint32, rop2);
    QFETCH(int, width);
    QFETCH(int, size);
    const QImage own = draw(rasterOpStar(rop2, width, false), QSize(size, size));
    const QImage qt = draw(rasterOpStar(rop2, width, true), QSize(size, size));
    QVERIFY(!own.isNull() && !qt.isNull());
    QCOMPARE(own, qt);
}

QTEST_MAIN(EmfLinesTest)
#include "tst_emflines.moc"
