// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Damaged and foreign input: files are refused or drawn up to the damaged record, never read out of
// bounds; and the shared corpus of real-world files draws without trouble.

#include "EmfTestFile.h"
#include "emf/EmfPlayer.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace emftest;

namespace {

constexpr QRgb kRed = 0xffff0000;
constexpr QRgb kBlue = 0xff0000ff;

// Red top half, the record under test, then a blue bottom half: how far playback got shows in the picture.
QByteArray aroundRecord(const QByteArray &record)
{
    EmfFile f;
    fillOnly(f, kRed);
    f.add(U_EMRRECTANGLE_set(rect(0, 0, 100, 50)));
    f.addRaw(record);
    f.add(solidBrush(2, kBlue)).add(U_EMRSELECTOBJECT_set(2));
    f.add(U_EMRRECTANGLE_set(rect(0, 50, 100, 100)));
    return f.finish();
}

QByteArray textRecord()
{
    uint32_t dx[3] = {7, 7, 7};
    const char16_t chars[3] = {u'E', u'\u20ac', u'M'};
    char *text =
        emrtext_set(point(10, 20), 3, 2, const_cast<char16_t *>(chars), U_ETO_NONE, rect(0, 0, -1, -1), dx);
    QByteArray out =
        recordBytes(U_EMREXTTEXTOUTW_set(rect(0, 0, 99, 99), U_GM_ADVANCED, 1, 1, PU_EMRTEXT(text)));
    std::free(text);
    return out;
}

QByteArray extremeFont()
{
    uint16_t name[] = {'A', 0};
    const U_LOGFONT lf =
        logfont_set(INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, 1, 1, 1, 255, 0, 0, 0, 0, name);
    return recordBytes(U_EMREXTCREATEFONTINDIRECTW_set(3, reinterpret_cast<const char *>(&lf), nullptr)) +
           recordBytes(U_EMRSELECTOBJECT_set(3));
}

QString corpusFolder(const char *kind)
{
    return QDir(qEnvironmentVariable("TJ_SOURCE_DIR"))
        .filePath(QStringLiteral("../shared/emf-corpus/%1").arg(kind));
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void addCorpusRows(const char *kind)
{
    QTest::addColumn<QString>("path");
    const QDir dir(corpusFolder(kind));
    if (!dir.exists())
        return;
    for (const QString &name : dir.entryList({QStringLiteral("*.emf")}, QDir::Files, QDir::Name))
        QTest::newRow(qPrintable(name)) << dir.filePath(name);
}

} // namespace

class EmfDamageTest : public QObject
{
    Q_OBJECT

private slots:
    void damagedRecordEndsPlayback_data();
    void damagedRecordEndsPlayback();
    void unusableFileIsRefused_data();
    void unusableFileIsRefused();
    void everyTruncationOfAFileIsSafe();
    void corpusValidFilesDraw_data();
    void corpusValidFilesDraw();
    void corpusDamagedFilesAreSafe_data();
    void corpusDamagedFilesAreSafe();
};

void EmfDamageTest::damagedRecordEndsPlayback_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("truncated");

    QTest::newRow("size below 8") << aroundRecord(rawRecord(U_EMR_RECTANGLE, {}, 4)) << true;
    QTest::newRow("size not a multiple of 4")
        << aroundRecord(rawRecord(U_EMR_RECTANGLE, {0, 0, 10, 10}, 26)) << true;
    QTest::newRow("size past the end of the file")
        << aroundRecord(rawRecord(U_EMR_RECTANGLE, {0, 0, 10, 10}, 0x7ffffff0)) << true;
    QTest::newRow("too short for its type") << aroundRecord(rawRecord(U_EMR_RECTANGLE, {0})) << true;
    // bounds, count, then two points where 1000 are claimed
    QTest::newRow("point count past the record")
        << aroundRecord(rawRecord(U_EMR_POLYLINE16, {0, 0, 10, 10, 1000, 0x00050005, 0x00500050})) << true;
    QTest::newRow("point count times size wraps")
        << aroundRecord(rawRecord(U_EMR_POLYLINE, {0, 0, 10, 10, 0x20000001, 5, 5})) << true;
    QTest::newRow("polygon counts beyond the points")
        << aroundRecord(rawRecord(U_EMR_POLYPOLYGON16, {0, 0, 10, 10, 1, 2, 50, 0x00050005, 0x00500050}))
        << true;
    // bounds, graphics mode, scales, reference, count, string offset, options, rectangle, dx offset, text
    QTest::newRow("text length past the record")
        << aroundRecord(rawRecord(U_EMR_EXTTEXTOUTW,
                                  {0, 0, 10, 10, 1, 0, 0, 5, 5, 100000, 76, 0, 0, 0, 10, 10, 0, 0x00420041}))
        << true;
    QTest::newRow("text offset wraps")
        << aroundRecord(rawRecord(U_EMR_EXTTEXTOUTA, {0, 0, 10, 10, 1, 0, 0, 5, 5, 16, 0xfffffff8, 0, 0, 0,
                                                      10, 10, 0, 0x41414141}))
        << true;
    QTest::newRow("advances past the record")
        << aroundRecord(rawRecord(U_EMR_EXTTEXTOUTA,
                                  {0, 0, 10, 10, 1, 0, 0, 5, 5, 4, 76, 0, 0, 0, 10, 10, 80, 0x41414141}))
        << true;
    // StretchDIBits: bounds, dest, src, cSrc, offBmi, cbBmi, offBits, cbBits, usage, rop, cDest
    QTest::newRow("bitmap header offset wraps")
        << aroundRecord(rawRecord(U_EMR_STRETCHDIBITS, {0, 0, 10, 10, 0, 0, 0, 0, 2, 2, 0xffffff00, 0x200, 80,
                                                        0, 0, U_SRCCOPY, 10, 10}))
        << true;
    QTest::newRow("bitmap bits outside the record")
        << aroundRecord(rawRecord(U_EMR_STRETCHDIBITS,
                                  {0, 0,         10, 10, 0,  0, 0, 0,          2, 2,  80, 40, 120, 4096,
                                   0, U_SRCCOPY, 10, 10, 40, 2, 2, 0x00180001, 0, 16, 0,  0,  0,   0}))
        << true;
    QTest::newRow("region past the record")
        << aroundRecord(rawRecord(U_EMR_EXTSELECTCLIPRGN, {1000, U_RGN_COPY, 32, 1, 1, 16})) << true;
    QTest::newRow("region counts more rectangles than it holds")
        << aroundRecord(rawRecord(U_EMR_EXTSELECTCLIPRGN,
                                  {48, U_RGN_COPY, 32, 1, 1000, 16000, 0, 0, 10, 10, 0, 0, 10, 10}))
        << true;
    QTest::newRow("gradient vertices past the record")
        << aroundRecord(rawRecord(U_EMR_GRADIENTFILL, {0, 0, 10, 10, 1000, 1, U_GRADIENT_FILL_RECT_H}))
        << true;
    QTest::newRow("pen style entries past the record")
        << aroundRecord(rawRecord(U_EMR_EXTCREATEPEN,
                                  {3, 0, 0, 0, 0, U_PS_USERSTYLE | U_PS_GEOMETRIC, 1, 0, 0, 0, 5000}))
        << true;
    QTest::newRow("comment longer than the record")
        << aroundRecord(rawRecord(U_EMR_COMMENT, {4096, 0x2B464D45})) << true;

    // What playback cannot use but that stays inside itself is skipped, and playback goes on.
    QTest::newRow("unknown record type") << aroundRecord(rawRecord(250, {1, 2, 3})) << false;
    QTest::newRow("object handle far out of range")
        << aroundRecord(rawRecord(U_EMR_SELECTOBJECT, {0x7ffffff0})) << false;
    QTest::newRow("restore of a state never saved")
        << aroundRecord(rawRecord(U_EMR_RESTOREDC, {quint32(-5)})) << false;
    QTest::newRow("world transform of infinities")
        << aroundRecord(rawRecord(U_EMR_SETWORLDTRANSFORM, {0x7f800000, 0, 0, 0x7f800000, 0, 0})) << false;
    // Found by fuzzing: extreme font fields, and glyphs under transforms the font engine cannot rasterise.
    QTest::newRow("font fields at their limits") << aroundRecord(extremeFont() + textRecord()) << false;
    QTest::newRow("text under a shearing transform")
        << aroundRecord(recordBytes(U_EMRSETWORLDTRANSFORM_set(xform_set(1, 0, 60, 1, 0, 0))) + textRecord() +
                        recordBytes(U_EMRSETWORLDTRANSFORM_set(xform_set(1, 0, 0, 1, 0, 0))))
        << false;
    QTest::newRow("text squashed flat")
        << aroundRecord(recordBytes(U_EMRSETWORLDTRANSFORM_set(xform_set(300, 0, 0, 0.001f, 0, 0))) +
                        textRecord() + recordBytes(U_EMRSETWORLDTRANSFORM_set(xform_set(1, 0, 0, 1, 0, 0))))
        << false;
    QTest::newRow("zero window extent") << aroundRecord(rawRecord(U_EMR_SETMAPMODE, {U_MM_ANISOTROPIC}) +
                                                        rawRecord(U_EMR_SETWINDOWEXTEX, {0, 0}))
                                        << false;
}

void EmfDamageTest::damagedRecordEndsPlayback()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, truncated);

    QString error;
    const auto metafile = emf::Metafile::parse(file, &error);
    QVERIFY2(metafile, qPrintable(error));
    QCOMPARE(metafile->truncated(), truncated);
    QCOMPARE(metafile->truncationReason().isEmpty(), !truncated);

    const QImage image = emf::render(file, QSize(100, 100), &error);
    QVERIFY(!image.isNull());
    QCOMPARE(error.isEmpty(), !truncated);
    // What came before the damage is drawn; what came after only when nothing was damaged.
    QVERIFY(near(pixel(image, 50, 25), QColor(kRed), 0));
    if (truncated)
        QCOMPARE(qAlpha(image.pixel(50, 75)), 0);
    else
        QVERIFY(near(pixel(image, 50, 75), QColor(kBlue), 0));
}

void EmfDamageTest::unusableFileIsRefused_data()
{
    QTest::addColumn<QByteArray>("file");

    const QByteArray good = aroundRecord(QByteArray());
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not a metafile") << QByteArray(200, 'x');
    QTest::newRow("only the first bytes") << good.left(40);
    QByteArray signature = good;
    signature[offsetof(U_EMRHEADER, dSignature)] = 'X';
    QTest::newRow("wrong signature") << signature;
    QByteArray headerSize = good;
    const quint32 huge = 0x10000000;
    std::memcpy(headerSize.data() + 4, &huge, 4);
    QTest::newRow("header larger than the file") << headerSize;
    QByteArray noSize = good;
    const U_RECTL empty[2] = {rect(0, 0, -1, -1), rect(0, 0, 0, 0)}; // bounds and frame
    std::memcpy(noSize.data() + offsetof(U_EMRHEADER, rclBounds), empty, sizeof(empty));
    QTest::newRow("header gives no picture size") << noSize;
}

void EmfDamageTest::unusableFileIsRefused()
{
    QFETCH(QByteArray, file);
    QString error;
    QVERIFY(!emf::Metafile::parse(file, &error));
    QVERIFY(!error.isEmpty());
    error.clear();
    QVERIFY(emf::render(file, QSize(64, 64), &error).isNull());
    QVERIFY(!error.isEmpty());
    QVERIFY(emf::naturalSize(file).isEmpty());
}

void EmfDamageTest::everyTruncationOfAFileIsSafe()
{
    // A file cut off anywhere is refused or drawn in part (the sanitizer build checks the reads).
    EmfFile f;
    f.add(font(1, -12)).add(U_EMRSELECTOBJECT_set(1));
    uint32_t dx[3] = {6, 6, 6};
    char *text =
        emrtext_set(point(5, 20), 3, 1, const_cast<char *>("abc"), U_ETO_NONE, rect(0, 0, -1, -1), dx);
    f.add(U_EMREXTTEXTOUTA_set(rect(0, 0, 99, 99), U_GM_COMPATIBLE, 1, 1, PU_EMRTEXT(text)));
    std::free(text);
    const U_POINT16 pts[3] = {{1, 1}, {50, 90}, {90, 10}};
    f.add(U_EMRPOLYGON16_set(rect(0, 0, 99, 99), 3, pts));
    const QByteArray whole = f.finish();
    for (int length = 0; length < whole.size(); ++length) {
        const QByteArray cut = whole.left(length);
        QString error;
        const QImage image = emf::render(cut, QSize(32, 32), &error);
        QVERIFY(image.isNull() || !error.isEmpty());
    }
    QString error;
    QVERIFY(!emf::render(whole, QSize(32, 32), &error).isNull());
    QVERIFY(error.isEmpty());
}

void EmfDamageTest::corpusValidFilesDraw_data()
{
    addCorpusRows("valid");
}

void EmfDamageTest::corpusValidFilesDraw()
{
    if (!QDir(corpusFolder("valid")).exists())
        QSKIP("the shared EMF corpus is not beside this checkout");
    QFETCH(QString, path);
    QString error;
    const auto metafile = emf::Metafile::parse(readFile(path), &error);
    QVERIFY2(metafile, qPrintable(error));
    QVERIFY2(!metafile->truncated(), qPrintable(metafile->truncationReason()));
    const QImage image = emf::render(*metafile, QSize(128, 128), &error);
    QVERIFY2(!image.isNull(), qPrintable(error));
    QVERIFY(metafile->naturalSize().width() > 0 && metafile->naturalSize().height() > 0);
    // Pictures carried only in EMF+ comments have nothing for this player to draw.
    if (metafile->plainDrawingRecords() == 0)
        QVERIFY(metafile->hasEmfPlus());
    else
        QVERIFY2(!isBlank(image), "drew nothing");
}

void EmfDamageTest::corpusDamagedFilesAreSafe_data()
{
    addCorpusRows("corrupt");
}

void EmfDamageTest::corpusDamagedFilesAreSafe()
{
    if (!QDir(corpusFolder("corrupt")).exists())
        QSKIP("the shared EMF corpus is not beside this checkout");
    QFETCH(QString, path);
    QString error;
    const QByteArray data = readFile(path);
    QVERIFY(!data.isEmpty());
    for (const QSize size : {QSize(171, 171), QSize(64, 64)}) {
        const QImage image = emf::render(data, size, &error);
        if (image.isNull())
            QVERIFY(!error.isEmpty());
        else
            QCOMPARE(image.size(), size);
    }
}

QTEST_MAIN(EmfDamageTest)
#include "tst_emfdamage.moc"
