// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Pictures recorded the way other drawing programs record them, drawn as GDI plays them: every mapping
// mode and order of extents, pattern and hatch brushes, text under clipping and transforms, and paths
// built from bezier and poly-line-to runs. Most cases are checked against a golden drawing of the same
// scene in plain pixel coordinates, by a tolerant image measure.

#include "EmfTestFile.h"
#include "emf/EmfPlayer.h"

#include <QtTest>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>

using namespace emftest;

namespace {

// Opaque colours that lie far apart, so the samples compared with them under a tolerance of 16 or
// 40 cannot be taken for one another.
constexpr QRgb kRed = 0xffff0000;
constexpr QRgb kBlue = 0xff0000ff;
constexpr QRgb kGreen = 0xff00a000;
constexpr QRgb kWhite = 0xffffffff;

using Mapping = std::function<U_POINTL(double x, double y)>; // picture pixels to logical units

// A file the player refuses comes back as a null image with the reason in the log, so callers must
// check for a null or blank image before they trust a comparison. The default size shows pictures
// of 100 x 100 pixels at one to one.
QImage draw(const QByteArray &file, QSize size = QSize(100, 100))
{
    QString error;
    QImage image = emf::render(file, size, &error);
    if (image.isNull())
        qWarning() << "refused:" << error;
    return image;
}

// An empty mapping means plain pixels, which is how golden() passes nullptr. The casts cut off
// fractions, so that path is exact for whole coordinates only; the ones in scene() are whole.
U_POINTL mapped(const Mapping &m, double x, double y)
{
    return m ? m(x, y) : point(int(x), int(y));
}

// The corners are mapped one by one and not put in order again. Under scaled(5, -5) the rectangle
// 10,10 to 60,40 becomes 50,-50 to 300,-200, with its top above its bottom in value, and the
// player has to cope with that.
U_RECTL mappedRect(const Mapping &m, int l, int t, int r, int b)
{
    const U_POINTL a = mapped(m, l, t);
    const U_POINTL c = mapped(m, r, b);
    return rect(a.x, a.y, c.x, c.y);
}

// A red rectangle, a blue ellipse and a thick green line, given in picture pixels.
void scene(EmfFile &f, const Mapping &m, double penWidth = 6)
{
    fillOnly(f, kRed);
    f.add(U_EMRRECTANGLE_set(mappedRect(m, 10, 10, 60, 40)));
    f.add(solidBrush(2, kBlue)).add(U_EMRSELECTOBJECT_set(2));
    f.add(U_EMRELLIPSE_set(mappedRect(m, 40, 50, 90, 90)));
    // The green pen is selected after both filled shapes, so it cannot outline them; it draws the
    // line alone.
    f.add(solidPen(3, int(std::lround(penWidth)), kGreen)).add(U_EMRSELECTOBJECT_set(3));
    f.add(U_EMRMOVETOEX_set(mapped(m, 10, 80))).add(U_EMRLINETO_set(mapped(m, 30, 55)));
}

// The reference holds no mapping records at all, so it relies on nothing but the default text
// mode, where one unit is one pixel.
QByteArray golden()
{
    EmfFile f;
    scene(f, nullptr);
    return f.finish();
}

// The setup records go in before the scene, because a mapping mode or extent acts on the drawing
// records that follow it. The origin is where the picture's frame starts.
QByteArray mappedScene(const QList<char *> &setup, const Mapping &m, double penWidth,
                       QPoint origin = QPoint(0, 0))
{
    EmfFile f(QSize(100, 100), origin);
    for (char *record : setup)
        f.add(record);
    scene(f, m, penWidth);
    return f.finish();
}

// The offsets are in logical units and are added after scaling: scaled(20, -20, 0, 2000) sends
// pixel row 10 to 1800. Results are rounded to the nearest unit, so with 14.1732 units a pixel, 10
// becomes 142.
Mapping scaled(double sx, double sy, double dx = 0, double dy = 0)
{
    return [=](double x, double y) {
        return point(int(std::lround(x * sx + dx)), int(std::lround(y * sy + dy)));
    };
}

// An 8 x 8 pattern: the left four columns in colour index 0, the right four in index 1.
QByteArray patternBits(int bpp, const QRgb (&c)[2])
{
    // Bitmap rows are padded to a multiple of four bytes: at 1 bit per pixel (8 + 31) / 32 gives
    // one group of 4 bytes, at 24 bits 223 / 32 gives 6 groups, or 24 bytes.
    const int stride = ((8 * bpp + 31) / 32) * 4;
    // The zero fill matters: index 0, the padding and the fourth byte of 32-bit pixels are not
    // written below. All eight rows are alike, so it makes no difference whether a reader starts
    // at the top or the bottom.
    QByteArray px(stride * 8, '\0');
    for (int row = 0; row < 8; ++row) {
        char *d = px.data() + row * stride;
        for (int col = 0; col < 8; ++col) {
            const int index = col < 4 ? 0 : 1;
            const QRgb v = c[index];
            switch (bpp) {
            case 1:
                // The leftmost pixel sits in the highest bit, so columns 4 to 7 give a row byte of
                // 0x0f.
                if (index)
                    d[0] = char(d[0] | (0x80 >> col));
                break;
            case 4:
                // Two pixels share a byte, the left one in the high half, which makes the row 00
                // 00 11 11.
                d[col / 2] = char(d[col / 2] | (index << (col % 2 ? 0 : 4)));
                break;
            case 8:
                d[col] = char(index);
                break;
            case 16: {
                // Five bits per channel with red on top. The green value 160 is stored as 20,
                // which a reader expands to 160 or 165 depending on its method; the tolerance of
                // 16 in patternBrushesTile() absorbs that.
                const quint16 w = quint16(((qRed(v) >> 3) << 10) | ((qGreen(v) >> 3) << 5) | (qBlue(v) >> 3));
                std::memcpy(d + 2 * col, &w, 2);
                break;
            }
            case 24:
            case 32: {
                const int n = bpp / 8;
                // Bytes run blue, green, red. At 32 bits the step is four bytes and the fourth
                // stays zero, so a player that took it for alpha would draw nothing.
                d[n * col] = char(qBlue(v));
                d[n * col + 1] = char(qGreen(v));
                d[n * col + 2] = char(qRed(v));
                break;
            }
            }
        }
    }
    return px;
}

// A picture filled with an 8 x 8 pattern brush, text colour red and background colour blue.
QByteArray patternPicture(int bpp, const QRgb (&table)[2], bool withTable, uint32_t type, uint32_t usage)
{
    QByteArray px = patternBits(bpp, table);
    // At 4 and 8 bits the table is shorter than the depth allows; the header says so by giving its
    // length as 2, and the pattern uses indices 0 and 1 alone.
    const int colours = bpp <= 8 && withTable ? 2 : 0;
    U_RGBQUAD palette[2];
    for (int i = 0; i < 2; ++i)
        palette[i] =
            rgbquad_set(uint8_t(qRed(table[i])), uint8_t(qGreen(table[i])), uint8_t(qBlue(table[i])), 0);
    const U_BITMAPINFOHEADER header = bitmapinfoheader_set(8, 8, 1, uint16_t(bpp), U_BI_RGB,
                                                           uint32_t(px.size()), 0, 0, uint32_t(colours), 0);
    EmfFile f;
    f.add(U_EMRSETTEXTCOLOR_set(color(kRed))).add(U_EMRSETBKCOLOR_set(color(kBlue)));
    // Without a pen the rectangle has no outline that could cover pattern pixels at its edge.
    f.add(U_EMRSELECTOBJECT_set(U_NULL_PEN));
    if (bpp == 1 && !withTable) {
        // Written by hand: libUEMF always gives one-bit bitmaps a colour table.
        QByteArray record = rawRecord(type, {1, usage, 32, 40, 72, uint32_t(px.size())}, 0);
        record.append(reinterpret_cast<const char *>(&header), sizeof(header)).append(px);
        // The header and pixels were appended after the record was made, so its size field at byte
        // 4 has to be written again: 72 + 32 = 104 bytes for this pattern, still a multiple of
        // four as the format demands.
        const quint32 size = quint32(record.size());
        std::memcpy(record.data() + 4, &size, 4);
        f.addRaw(record);
    } else {
        PU_BITMAPINFO bmi = bitmapinfo_set(header, colours ? palette : nullptr);
        f.add(type == U_EMR_CREATEMONOBRUSH
                  ? U_EMRCREATEMONOBRUSH_set(1, usage, bmi, uint32_t(px.size()), px.constData())
                  : U_EMRCREATEDIBPATTERNBRUSHPT_set(1, usage, bmi, uint32_t(px.size()), px.constData()));
        std::free(bmi);
    }
    f.add(U_EMRSELECTOBJECT_set(1));
    f.add(U_EMRRECTANGLE_set(rect(0, 0, 50, 100)));
    // A pattern blit fills with the same brush.
    f.add(U_EMRBITBLT_set(rect(50, 0, 99, 99), point(50, 0), point(50, 100), point(0, 0),
                          xform_set(1, 0, 0, 1, 0, 0), colorref3_set(0, 0, 0), U_DIB_RGB_COLORS, U_PATCOPY,
                          nullptr, 0, nullptr));
    return f.finish();
}

// Every character gets the same explicit advance, in logical units, so the spacing does not hang
// on font metrics and a scaled run can match an unscaled one. The text block is built first, then
// wrapped in the record, and must be freed here.
QByteArray textRun(const U_POINTL &at, const QByteArray &chars, uint32_t advance)
{
    std::vector<uint32_t> dx(std::size_t(chars.size()), advance);
    QByteArray bytes = chars;
    char *text =
        emrtext_set(at, uint32_t(chars.size()), 1, bytes.data(), U_ETO_NONE, rect(0, 0, -1, -1), dx.data());
    QByteArray out =
        recordBytes(U_EMREXTTEXTOUTA_set(rect(0, 0, -1, -1), U_GM_ADVANCED, 1, 1, PU_EMRTEXT(text)));
    std::free(text);
    return out;
}

// The font takes handle 1. Callers pass a negative height, which GDI reads as the character height
// without internal leading. A transparent background keeps text boxes out of the ink counts. The
// escapement is in tenths of a degree.
void textSetup(EmfFile &f, int height, uint32_t align, int escapement = 0)
{
    f.add(font(1, height, U_ANSI_CHARSET, QStringLiteral("DejaVu Sans"), escapement))
        .add(U_EMRSELECTOBJECT_set(1));
    f.add(U_EMRSETTEXTCOLOR_set(color(kBlue))).add(U_EMRSETBKMODE_set(U_TRANSPARENT));
    f.add(U_EMRSETTEXTALIGN_set(align));
}

// The area must not be empty and must lie inside the image. Pixels more than half opaque count as
// ink, whatever their colour, so this works because untouched pixels stay transparent.
double inkShare(const QImage &image, const QRect &area)
{
    int ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ink += qAlpha(image.pixel(x, y)) > 127;
    }
    return double(ink) / (area.width() * area.height());
}

} // namespace

// Qt Test pairs each slot with the one of the same name ending in _data and runs it once per row,
// so the two names must be changed together. The slots share no state: each builds or fetches its
// own files.
class EmfGdiTest : public QObject
{
    Q_OBJECT

private slots:
    void mappingModesDrawLikePlainPixels_data();
    void mappingModesDrawLikePlainPixels();
    void headerFrameFillsTheTarget();
    void patternBrushesTile_data();
    void patternBrushesTile();
    void hatchBrushesFollowTheBackgroundMode_data();
    void hatchBrushesFollowTheBackgroundMode();
    void textUnderClippingAndSavedStates();
    void textDrawsLikeItsGolden_data();
    void textDrawsLikeItsGolden();
    void textAlignmentAndEscapement();
    void pathsUnderWorldTransforms_data();
    void pathsUnderWorldTransforms();
};

void EmfGdiTest::mappingModesDrawLikePlainPixels_data()
{
    QTest::addColumn<QByteArray>("file");

    // With no viewport extent given, the window is expected to fill the whole picture: 1000 units
    // over 100 pixels make ten units a pixel, and the pen 60 / 10 = 6 pixels.
    QTest::newRow("anisotropic, window extent only") << mappedScene(
        {U_EMRSETMAPMODE_set(U_MM_ANISOTROPIC), U_EMRSETWINDOWEXTEX_set(sizel_set(1000, 1000))},
        scaled(10, 10), 60);
    // Pixel row 10 is logical 1800, and (1800 - 2000) / -2000 * 100 leads back to 10.
    QTest::newRow("anisotropic, window only, y up by a negative extent")
        << mappedScene({U_EMRSETMAPMODE_set(U_MM_ANISOTROPIC), U_EMRSETWINDOWORGEX_set(point(0, 2000)),
                        U_EMRSETWINDOWEXTEX_set(sizel_set(2000, -2000))},
                       scaled(20, -20, 0, 2000), 120);
    // The window extent is positive, yet y grows upwards, because isotropic mode starts with a
    // viewport that is negative in y. Pixel row 10 is therefore logical -50.
    QTest::newRow("isotropic, window only, negative logical y")
        << mappedScene({U_EMRSETMAPMODE_set(U_MM_ISOTROPIC), U_EMRSETWINDOWEXTEX_set(sizel_set(500, 500))},
                       scaled(5, -5), 30);
    // The metric mode leaves a viewport negative in y, and switching to anisotropic must not reset
    // it.
    QTest::newRow("anisotropic after a metric mode keeps y up")
        << mappedScene({U_EMRSETMAPMODE_set(U_MM_HIMETRIC), U_EMRSETMAPMODE_set(U_MM_ANISOTROPIC),
                        U_EMRSETWINDOWEXTEX_set(sizel_set(300, 300))},
                       scaled(3, -3), 18);
    // Pixel row 10 is logical 360, and 360 / 400 * -100 + 100 gives 10 again. The next row sends
    // the same extents in the other order and must draw the same.
    QTest::newRow("viewport extent before the window extent") << mappedScene(
        {U_EMRSETMAPMODE_set(U_MM_ANISOTROPIC), U_EMRSETVIEWPORTEXTEX_set(sizel_set(100, -100)),
         U_EMRSETVIEWPORTORGEX_set(point(0, 100)), U_EMRSETWINDOWEXTEX_set(sizel_set(400, 400))},
        scaled(4, -4, 0, 400), 24);
    QTest::newRow("window extent before the viewport extent") << mappedScene(
        {U_EMRSETMAPMODE_set(U_MM_ANISOTROPIC), U_EMRSETWINDOWEXTEX_set(sizel_set(400, 400)),
         U_EMRSETVIEWPORTEXTEX_set(sizel_set(100, -100)), U_EMRSETVIEWPORTORGEX_set(point(0, 100))},
        scaled(4, -4, 0, 400), 24);
    // The factors are a numerator and a denominator for x, then for y: 50 * 2 / 1 and 25 * 4 / 1
    // both reach 100 pixels. Swapped pairs would give 200 by 50.
    QTest::newRow("scaled viewport extent") << mappedScene(
        {U_EMRSETMAPMODE_set(U_MM_ANISOTROPIC), U_EMRSETWINDOWEXTEX_set(sizel_set(1000, 1000)),
         U_EMRSETVIEWPORTEXTEX_set(sizel_set(50, 25)), U_EMRSCALEVIEWPORTEXTEX_set(2, 1, 4, 1)},
        scaled(10, 10), 60);
    // The window grows to 300 units and the unset viewport must still fill the picture, so a pixel
    // is three units. Filling it once from the first extent of 100 and then scaling would shrink
    // nothing but the expected match.
    QTest::newRow("scaled window extent, viewport never set")
        << mappedScene({U_EMRSETMAPMODE_set(U_MM_ANISOTROPIC), U_EMRSETWINDOWEXTEX_set(sizel_set(100, 100)),
                        U_EMRSCALEWINDOWEXTEX_set(3, 1, 3, 1)},
                       scaled(3, 3), 18);
    QTest::newRow("anisotropic after isotropic keeps the filled viewport")
        << mappedScene({U_EMRSETMAPMODE_set(U_MM_ISOTROPIC), U_EMRSETWINDOWEXTEX_set(sizel_set(500, 500)),
                        U_EMRSETMAPMODE_set(U_MM_ANISOTROPIC)},
                       scaled(5, -5), 30);
    // The 50 x 50 viewport must be dropped on entering isotropic mode. If it stayed, 500 units
    // would cover half the width and y would grow downwards.
    QTest::newRow("isotropic starts afresh after anisotropic")
        << mappedScene({U_EMRSETMAPMODE_set(U_MM_ANISOTROPIC), U_EMRSETVIEWPORTEXTEX_set(sizel_set(50, 50)),
                        U_EMRSETMAPMODE_set(U_MM_ISOTROPIC), U_EMRSETWINDOWEXTEX_set(sizel_set(500, 500))},
                       scaled(5, -5), 30);
    // The scales would be 100 / 200 = 0.5 across and 400 / 200 = 2 down. The smaller one holds for
    // both, so a pixel is two units, and y grows downwards because both viewport extents are
    // positive.
    QTest::newRow("isotropic keeps the smaller scale")
        << mappedScene({U_EMRSETMAPMODE_set(U_MM_ISOTROPIC), U_EMRSETWINDOWEXTEX_set(sizel_set(200, 200)),
                        U_EMRSETVIEWPORTEXTEX_set(sizel_set(100, 400))},
                       scaled(2, 2), 12);
    // At 4 pixels per millimetre a pixel is 2.5 tenths of a millimetre; y grows upwards.
    QTest::newRow("tenths of a millimetre")
        << mappedScene({U_EMRSETMAPMODE_set(U_MM_LOMETRIC)}, scaled(2.5, -2.5), 15);
    // An inch has 1440 twips, so a millimetre has 56.69 and a pixel, a quarter of that, 14.1732.
    // The pen of 85 twips comes to just under 6 pixels.
    QTest::newRow("twips") << mappedScene({U_EMRSETMAPMODE_set(U_MM_TWIPS)}, scaled(14.1732, -14.1732), 85);
    // Pixel 10 is logical 10 * 10 - 500 = -400, and taking the window origin away again gives 100
    // units, or 10 pixels.
    QTest::newRow("window origin moves the picture") << mappedScene(
        {U_EMRSETMAPMODE_set(U_MM_ANISOTROPIC), U_EMRSETWINDOWORGEX_set(point(-500, -500)),
         U_EMRSETWINDOWEXTEX_set(sizel_set(1000, 1000)), U_EMRSETVIEWPORTEXTEX_set(sizel_set(100, 100))},
        scaled(10, 10, -500, -500), 60);
    // The picture's frame starts at (20, 30): the window fills the frame wherever it lies.
    QTest::newRow("frame away from the origin") << mappedScene(
        {U_EMRSETMAPMODE_set(U_MM_ANISOTROPIC), U_EMRSETWINDOWEXTEX_set(sizel_set(1000, 1000))},
        scaled(10, 10), 60, QPoint(20, 30));
    // Text mode has no window to fit to the frame, so logical units keep counting from the device
    // origin and the scene itself has to be moved by (20, 30).
    QTest::newRow("text mode, frame away from the origin")
        << mappedScene({}, scaled(1, 1, 20, 30), 6, QPoint(20, 30));
}

void EmfGdiTest::mappingModesDrawLikePlainPixels()
{
    QFETCH(QByteArray, file);
    const QImage expected = draw(golden());
    const QImage got = draw(file);
    // A blank result gets its own failure, apart from the share of differing pixels.
    QVERIFY(!isBlank(got));
    const double share = differingShare(got, expected);
    // The image is saved before the check, because QVERIFY2 leaves the function when it fails. The
    // file in the temporary directory bears the row's name with underscores for spaces.
    if (share > 0.02)
        got.save(QDir::temp().filePath(
            QStringLiteral("emfgdi-%1.png").arg(QTest::currentDataTag()).replace(' ', '_')));
    QVERIFY2(share <= 0.02, qPrintable(QStringLiteral("%1 % of the pixels differ").arg(share * 100)));
}

void EmfGdiTest::headerFrameFillsTheTarget()
{
    // Drawn into a target twice the picture's size, a y-up picture fills it as the plain one does.
    const QByteArray file =
        mappedScene({U_EMRSETMAPMODE_set(U_MM_ISOTROPIC), U_EMRSETWINDOWEXTEX_set(sizel_set(500, 500))},
                    scaled(5, -5), 30);
    const QImage expected = draw(golden(), QSize(200, 200));
    const QImage got = draw(file, QSize(200, 200));
    QVERIFY(differingShare(got, expected) <= 0.02);
    // The rectangle's top at 10 and the ellipse's bottom at 90 picture pixels.
    const QRect ink = inkBounds(got);
    // At double size the top moves to 20 and the bottom edge to 180, whose last inked row is 179.
    // The green line lies between them and cannot shift either bound; one pixel of slack allows
    // for soft edges.
    QVERIFY2(std::abs(ink.top() - 20) <= 1 && std::abs(ink.bottom() - 179) <= 1,
             qPrintable(
                 QStringLiteral("%1,%2 %3x%4").arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())));
}

void EmfGdiTest::patternBrushesTile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QColor>("left"); // of each 8-pixel tile
    QTest::addColumn<QColor>("right");

    // The one-bit row of this group has a green and white table and must keep those colours,
    // unlike the last row below, whose black and white table gives way to the text and background
    // colours.
    const QRgb greenWhite[2] = {kGreen, kWhite};
    for (int bpp : {1, 4, 8, 16, 24, 32})
        QTest::newRow(qPrintable(QStringLiteral("%1 bits per pixel, own colours").arg(bpp)))
            << patternPicture(bpp, greenWhite, true, U_EMR_CREATEDIBPATTERNBRUSHPT, U_DIB_RGB_COLORS)
            << QColor(kGreen) << QColor(kWhite);
    // Text colour red for 0 bits, background colour blue for 1 bits.
    const QRgb blackWhite[2] = {0xff000000, kWhite};
    QTest::newRow("monochrome brush")
        << patternPicture(1, blackWhite, true, U_EMR_CREATEMONOBRUSH, U_DIB_PAL_INDICES) << QColor(kRed)
        << QColor(kBlue);
    // The depth of one bit alone has to be enough: with no table to read, the colours must still
    // come from the text and background colours.
    QTest::newRow("monochrome brush without a colour table")
        << patternPicture(1, blackWhite, false, U_EMR_CREATEMONOBRUSH, U_DIB_PAL_INDICES) << QColor(kRed)
        << QColor(kBlue);
    QTest::newRow("one-bit pattern, black and white table")
        << patternPicture(1, blackWhite, true, U_EMR_CREATEDIBPATTERNBRUSHPT, U_DIB_RGB_COLORS)
        << QColor(kRed) << QColor(kBlue);
}

void EmfGdiTest::patternBrushesTile()
{
    QFETCH(QByteArray, file);
    QFETCH(QColor, left);
    QFETCH(QColor, right);
    const QImage image = draw(file);
    QVERIFY(!image.isNull());
    // Both the rectangle (x < 50) and the pattern blit (x >= 50) tile the pattern from the origin.
    for (int tile : {0, 3, 8, 11}) {
        for (int y : {2, 45, 93}) {
            const int x = tile * 8;
            // Columns 1 and 6 keep clear of the seam at column 4 and of the tile's edges, where
            // smoothing could mix the two colours.
            QVERIFY2(near(pixel(image, x + 1, y), left, 16),
                     qPrintable(
                         QStringLiteral("(%1,%2) %3").arg(x + 1).arg(y).arg(pixel(image, x + 1, y).name())));
            QVERIFY2(near(pixel(image, x + 6, y), right, 16),
                     qPrintable(
                         QStringLiteral("(%1,%2) %3").arg(x + 6).arg(y).arg(pixel(image, x + 6, y).name())));
        }
    }
}

void EmfGdiTest::hatchBrushesFollowTheBackgroundMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("opaque fills between the lines") << int(U_OPAQUE);
    QTest::newRow("transparent leaves the gaps") << int(U_TRANSPARENT);
}

void EmfGdiTest::hatchBrushesFollowTheBackgroundMode()
{
    QFETCH(int, mode);
    EmfFile f;
    f.add(U_EMRSETBKCOLOR_set(color(kBlue))).add(U_EMRSETBKMODE_set(uint32_t(mode)));
    f.add(U_EMRSELECTOBJECT_set(U_NULL_PEN));
    f.add(U_EMRCREATEBRUSHINDIRECT_set(1, logbrush_set(U_BS_HATCHED, color(kRed), U_HS_CROSS)));
    f.add(U_EMRSELECTOBJECT_set(1)).add(U_EMRRECTANGLE_set(rect(0, 0, 100, 100)));
    const QImage image = draw(f.finish());
    int red = 0, blue = 0, clear = 0;
    // The margin of 10 pixels keeps the shape's edges out of the counts, leaving 6400 pixels.
    for (int y = 10; y < 90; ++y) {
        for (int x = 10; x < 90; ++x) {
            const QColor c = pixel(image, x, y);
            red += near(c, QColor(kRed), 40);
            blue += near(c, QColor(kBlue), 40);
            clear += c.alpha() < 20;
        }
    }
    const int all = 80 * 80;
    // A cross hatch covers a quarter or so of the area with lines.
    QVERIFY2(red > all / 8 && red < all / 2, qPrintable(QString::number(red)));
    // Opaque mode must leave no pixel uncovered, and transparent mode must not use the background
    // colour anywhere, so each branch checks one count for a majority and the other for zero.
    if (mode == U_OPAQUE)
        QVERIFY2(blue > all / 2 && clear == 0, qPrintable(QStringLiteral("%1 %2").arg(blue).arg(clear)));
    else
        QVERIFY2(blue == 0 && clear > all / 2, qPrintable(QStringLiteral("%1 %2").arg(blue).arg(clear)));
}

void EmfGdiTest::textUnderClippingAndSavedStates()
{
    // A saved state with a clip region and a world transform draws its text clipped to the left half;
    // after the state is restored the same text draws whole again.
    EmfFile f;
    // The font, colours and alignment are set before the state is saved, so they are still in
    // force after it is restored.
    textSetup(f, -20, U_TA_BASELINE);
    f.add(U_EMRSAVEDC_set());
    PU_RGNDATA left = region({rect(0, 0, 50, 50)});
    // The region is in device pixels and is selected before the transform, which must not stretch
    // it: doubled, it would cover the whole picture and let the right half through.
    f.add(U_EMREXTSELECTCLIPRGN_set(U_RGN_COPY, left));
    std::free(left);
    f.add(U_EMRMODIFYWORLDTRANSFORM_set(xform_set(2, 0, 0, 2, 0, 0), U_MWT_LEFTMULTIPLY));
    // Doubled, the run starts at (4, 40) and advances 12 pixels a glyph, so it would reach x = 100
    // if nothing clipped it.
    f.addRaw(textRun(point(2, 20), "MMMMMMMM", 6)); // 8 wide glyphs across the whole width
    f.add(U_EMRRESTOREDC_set(-1));
    f.addRaw(textRun(point(4, 90), "MMMMMMMMMMMM", 8));
    const QImage image = draw(f.finish());
    QVERIFY(!image.isNull());
    QVERIFY2(inkShare(image, QRect(2, 15, 46, 25)) > 0.15, "no text inside the clip region");
    // The area starts two pixels beyond the clip edge at 50, so the share can be demanded to be
    // exactly zero.
    QCOMPARE(inkShare(image, QRect(52, 0, 48, 50)), 0.0);
    QVERIFY2(inkShare(image, QRect(2, 75, 46, 15)) > 0.15, "restored state lost the left text");
    QVERIFY2(inkShare(image, QRect(52, 75, 44, 15)) > 0.15, "restored state kept the clip region");
}

void EmfGdiTest::textDrawsLikeItsGolden_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("expected");

    // The reference text is given straight in pixels, with no transform or mapping, and each case
    // below has to come down to the same height, position and advance.
    auto plain = [](int height, U_POINTL at, uint32_t advance, uint32_t align) {
        EmfFile f;
        textSetup(f, height, align);
        f.addRaw(textRun(at, "Taler", advance));
        return f.finish();
    };
    {
        EmfFile f;
        textSetup(f, -15, U_TA_BASELINE);
        // Twice (0, 10) plus (10, 20) is (10, 40); height 15 becomes 30 and advance 8 becomes 16.
        f.add(U_EMRSETWORLDTRANSFORM_set(xform_set(2, 0, 0, 2, 10, 20)));
        f.addRaw(textRun(point(0, 10), "Taler", 8));
        QTest::newRow("world transform") << f.finish() << plain(-30, point(10, 40), 16, U_TA_BASELINE);
    }
    {
        EmfFile f;
        // Ten units make a pixel, and the negative extent turns logical y = -500 into row 50. The
        // font height of 300 becomes 30 and must not come out mirrored.
        f.add(U_EMRSETMAPMODE_set(U_MM_ANISOTROPIC)).add(U_EMRSETWINDOWEXTEX_set(sizel_set(1000, -1000)));
        textSetup(f, -300, U_TA_BASELINE);
        f.addRaw(textRun(point(100, -500), "Taler", 160));
        QTest::newRow("y-up mapping, window only")
            << f.finish() << plain(-30, point(10, 50), 16, U_TA_BASELINE);
    }
    {
        EmfFile f;
        textSetup(f, -24, U_TA_BASELINE | U_TA_UPDATECP);
        // With U_TA_UPDATECP the point in each text record is ignored. "Ta" starts at 10 and moves
        // the position by 2 * 16 to 42, where "ler" has to begin.
        f.add(U_EMRMOVETOEX_set(point(10, 50)));
        f.addRaw(textRun(point(0, 0), "Ta", 16));
        f.addRaw(textRun(point(0, 0), "ler", 16));
        QTest::newRow("current position carries on")
            << f.finish() << plain(-24, point(10, 50), 16, U_TA_BASELINE);
    }
    {
        EmfFile f;
        textSetup(f, -24, U_TA_BASELINE | U_TA_UPDATECP | U_TA_RIGHT);
        // Each run ends at the current position and moves it to its own left end, so the last
        // letters come first: "ler" covers 42 to 90, then "Ta" covers 10 to 42.
        f.add(U_EMRMOVETOEX_set(point(90, 50)));
        f.addRaw(textRun(point(0, 0), "ler", 16));
        f.addRaw(textRun(point(0, 0), "Ta", 16));
        QTest::newRow("right-aligned current position runs leftwards")
            << f.finish() << plain(-24, point(10, 50), 16, U_TA_BASELINE);
    }
    {
        EmfFile f;
        textSetup(f, -30, U_TA_BASELINE);
        // The states are nested: the inner restore must bring back the baseline alignment and the
        // outer one the transform. A transform left over would put the text at (60, 100) instead
        // of (10, 50).
        f.add(U_EMRSAVEDC_set());
        f.add(U_EMRSETWORLDTRANSFORM_set(xform_set(1, 0, 0, 1, 50, 50)));
        f.add(U_EMRSAVEDC_set()).add(U_EMRSETTEXTALIGN_set(U_TA_TOP)).add(U_EMRRESTOREDC_set(-1));
        f.add(U_EMRRESTOREDC_set(-1));
        f.addRaw(textRun(point(10, 50), "Taler", 16));
        QTest::newRow("restored alignment and transform")
            << f.finish() << plain(-30, point(10, 50), 16, U_TA_BASELINE);
    }
}

void EmfGdiTest::textDrawsLikeItsGolden()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, expected);
    const QImage got = draw(file);
    const QImage want = draw(expected);
    // Checking the reference is enough here: if it has ink, a blank result fails the comparison,
    // while two blank images would pass it.
    QVERIFY(!isBlank(want));
    const double share = differingShare(got, want);
    if (share > 0.01)
        got.save(QDir::temp().filePath(
            QStringLiteral("emfgdi-%1.png").arg(QTest::currentDataTag()).replace(' ', '_')));
    QVERIFY2(share <= 0.01, qPrintable(QStringLiteral("%1 % of the pixels differ").arg(share * 100)));
}

void EmfGdiTest::textAlignmentAndEscapement()
{
    auto inkOf = [](int height, uint32_t align, int escapement, U_POINTL at) {
        EmfFile f;
        textSetup(f, height, align, escapement);
        f.addRaw(textRun(at, "xxxx", 12));
        return inkBounds(draw(f.finish()));
    };
    // "x" stands on the baseline and has no descender.
    const QRect baseline = inkOf(-24, U_TA_BASELINE, 0, point(10, 50));
    QVERIFY2(std::abs(baseline.bottom() - 49) <= 1, qPrintable(QString::number(baseline.bottom())));
    const QRect top = inkOf(-24, U_TA_TOP, 0, point(10, 50));
    // Top alignment puts the top of the character cell at 50, and a small x starts well below
    // that.
    QVERIFY(top.top() > 50);
    const QRect bottom = inkOf(-24, U_TA_BOTTOM, 0, point(10, 50));
    // Bottom alignment puts the cell's lower edge at 50, so the room for descenders lifts the
    // baseline, and the x with it, above row 45.
    QVERIFY(bottom.bottom() < 45);
    const QRect centred = inkOf(-24, U_TA_BASELINE | U_TA_CENTER, 0, point(50, 50));
    // Four advances of 12 make a run from 26 to 74. The slack of three pixels is there because a
    // glyph need not sit in the middle of its advance.
    QVERIFY2(std::abs(centred.center().x() - 50) <= 3, qPrintable(QString::number(centred.center().x())));
    // A quarter turn: the run goes upwards from the reference point.
    const QRect up = inkOf(-24, U_TA_BASELINE, 900, point(50, 90));
    // The turned baseline is the vertical line x = 50 with the glyphs to its left, so ink may go
    // no further right than 51 and no lower than the start at 90, give or take a pixel.
    QVERIFY2(
        up.height() > 40 && up.width() < 25 && up.bottom() <= 91 && up.right() <= 51,
        qPrintable(QStringLiteral("%1,%2 %3x%4").arg(up.x()).arg(up.y()).arg(up.width()).arg(up.height())));
}

void EmfGdiTest::pathsUnderWorldTransforms_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("expected");

    // A closed figure of a bezier run and a poly-line-to run, in logical units; transform maps to pixels.
    auto figure = [](const std::function<U_POINT16(int, int)> &p, EmfFile &f) {
        f.add(U_EMRMOVETOEX_set(point(p(10, 20).x, p(10, 20).y)));
        const U_POINT16 curve[3] = {p(30, 0), p(50, 40), p(70, 20)};
        f.add(U_EMRPOLYBEZIERTO16_set(rect(0, 0, -1, -1), 3, curve));
        const U_POINT16 lines[3] = {p(70, 60), p(40, 80), p(10, 60)};
        f.add(U_EMRPOLYLINETO16_set(rect(0, 0, -1, -1), 3, lines));
    };
    auto identity = [](int x, int y) { return U_POINT16{int16_t(x), int16_t(y)}; };
    // Undoes `twice`: 30 becomes 10, and 2 * 10 + 10 is 30 again. The division is in whole
    // numbers, so the figure's coordinates must stay even.
    auto half = [](int x, int y) { return U_POINT16{int16_t(x / 2 - 5), int16_t(y / 2 - 5)}; };
    auto turned = [](int x, int y) {
        return U_POINT16{int16_t(y), int16_t(100 - x)};
    }; // inverse of a quarter turn

    auto filled = [&](const std::function<U_POINT16(int, int)> &p, const U_XFORM *world) {
        EmfFile f;
        fillOnly(f, kRed);
        if (world)
            f.add(U_EMRSETWORLDTRANSFORM_set(*world));
        f.add(U_EMRBEGINPATH_set());
        figure(p, f);
        f.add(U_EMRCLOSEFIGURE_set()).add(U_EMRENDPATH_set()).add(U_EMRFILLPATH_set(rect(0, 0, -1, -1)));
        return f.finish();
    };
    // The pen width is in logical units and grows with the transform, so the doubled case passes 2
    // to match the plain stroke of 4.
    auto stroked = [&](const std::function<U_POINT16(int, int)> &p, const U_XFORM *world, int penWidth) {
        EmfFile f;
        f.add(solidPen(1, penWidth, kBlue)).add(U_EMRSELECTOBJECT_set(1));
        if (world)
            f.add(U_EMRSETWORLDTRANSFORM_set(*world));
        figure(p, f);
        return f.finish();
    };
    const QByteArray plainFill = filled(identity, nullptr);
    const U_XFORM twice = xform_set(2, 0, 0, 2, 10, 10);
    // It maps (x, y) to (100 - y, x): the point (10, 20) is recorded as (20, 90) and lands on (10,
    // 20) again.
    const U_XFORM quarter = xform_set(0, 1, -1, 0, 100, 0); // undoes `turned`
    QTest::newRow("filled path, scaled and moved") << filled(half, &twice) << plainFill;
    QTest::newRow("filled path, quarter turn") << filled(turned, &quarter) << plainFill;

    const QByteArray plainStroke = stroked(identity, nullptr, 4);
    QTest::newRow("runs outside a path, quarter turn") << stroked(turned, &quarter, 4) << plainStroke;
    QTest::newRow("runs outside a path, scaled and moved") << stroked(half, &twice, 2) << plainStroke;

    // The transform changes in the middle of a path: points already in it stay where they were drawn.
    {
        EmfFile f;
        fillOnly(f, kRed);
        f.add(U_EMRBEGINPATH_set());
        f.add(U_EMRMOVETOEX_set(point(10, 20)));
        const U_POINT16 curve[3] = {{30, 0}, {50, 40}, {70, 20}};
        f.add(U_EMRPOLYBEZIERTO16_set(rect(0, 0, -1, -1), 3, curve));
        f.add(U_EMRSETWORLDTRANSFORM_set(xform_set(1, 0, 0, 1, 0, 40)));
        // Moved down by 40, these become (70, 60), (40, 80) and (10, 60), the plain figure's
        // corners. A path kept in logical units until the fill would drag the curve down as well.
        const U_POINT16 lines[3] = {{70, 20}, {40, 40}, {10, 20}};
        f.add(U_EMRPOLYLINETO16_set(rect(0, 0, -1, -1), 3, lines));
        f.add(U_EMRCLOSEFIGURE_set()).add(U_EMRENDPATH_set()).add(U_EMRFILLPATH_set(rect(0, 0, -1, -1)));
        QTest::newRow("transform changed inside the path") << f.finish() << plainFill;
    }
    // The same figure from one POLYBEZIER16 and a POLYLINE16 outside a path.
    {
        EmfFile f;
        f.add(solidPen(1, 2, kBlue)).add(U_EMRSELECTOBJECT_set(1));
        f.add(U_EMRSETWORLDTRANSFORM_set(twice));
        // Unlike the "to" records, these two ignore the current position, so the curve names its
        // own start and the lines repeat its end at (70, 20).
        const U_POINT16 curve[4] = {half(10, 20), half(30, 0), half(50, 40), half(70, 20)};
        f.add(U_EMRPOLYBEZIER16_set(rect(0, 0, -1, -1), 4, curve));
        const U_POINT16 lines[4] = {half(70, 20), half(70, 60), half(40, 80), half(10, 60)};
        f.add(U_EMRPOLYLINE16_set(rect(0, 0, -1, -1), 4, lines));
        QTest::newRow("bezier and poly-line, scaled and moved") << f.finish() << plainStroke;
    }
}

void EmfGdiTest::pathsUnderWorldTransforms()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, expected);
    const QImage want = draw(expected);
    const QImage got = draw(file);
    QVERIFY(!isBlank(want));
    const double share = differingShare(got, want);
    if (share > 0.02)
        got.save(QDir::temp().filePath(
            QStringLiteral("emfgdi-%1.png").arg(QTest::currentDataTag()).replace(' ', '_')));
    QVERIFY2(share <= 0.02, qPrintable(QStringLiteral("%1 % of the pixels differ").arg(share * 100)));
}

// This supplies main(). The moc output has to be included after it because the class with Q_OBJECT
// is declared in this source file and not in a header.
QTEST_MAIN(EmfGdiTest)
#include "tst_emfgdi.moc"
