// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Pictures on a screen of scale 2: metafiles drawn as vectors at device pixels, bitmaps scaled smoothly,
// the picture cache kept apart by device size.

#include "EmfTestFile.h"
#include "core/PictureControl.h"
#include "core/Pictures.h"
#include "emf/EmfPlayer.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace emftest;

namespace {

// A blue disc with a red bar: edges everywhere, so any upscaling shows.
QByteArray coinPicture()
{
    EmfFile f(QSize(100, 100));
    fillOnly(f, 0xff2040c0);
    f.add(U_EMRELLIPSE_set(rect(2, 2, 98, 98)));
    f.add(solidBrush(2, 0xffe02020)).add(U_EMRSELECTOBJECT_set(2));
    f.add(U_EMRRECTANGLE_set(rect(20, 45, 80, 55)));
    return f.finish();
}

QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &data)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
        return {};
    return path;
}

// The picture drawn straight at the given device size over the colour of the control's background.
QImage expectedOn(const QColor &background, const QByteArray &emf, QSize pixels)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    QPainter p(&image);
    p.drawImage(0, 0, emf::render(emf, pixels));
    return image;
}

} // namespace

class PicturesDprTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { Bilddienst::instanz().leeren(); }
    void cacheKeepsDeviceSizesApart();
    void pictureControlDrawsAtDevicePixels();
    void bitmapsAreScaledSmoothly();
};

void PicturesDprTest::cacheKeepsDeviceSizesApart()
{
    QTemporaryDir dir;
    const QByteArray emf = coinPicture();
    const QString datei = writeFile(dir, QStringLiteral("1e_2002.emf"), emf);
    QVERIFY(!datei.isEmpty());
    Bilddienst &d = Bilddienst::instanz();

    const QImage scharf = d.bildImage(datei, QSize(50, 50), {}, 2.0);
    QCOMPARE(scharf.size(), QSize(100, 100));
    QCOMPARE(scharf.devicePixelRatio(), 2.0);
    QCOMPARE(scharf.deviceIndependentSize(), QSizeF(50, 50));
    // Vectors at device pixels: exactly what the player draws at that size, not an enlargement.
    QImage direkt = emf::render(emf, QSize(100, 100));
    direkt.setDevicePixelRatio(2.0);
    QCOMPARE(scharf, direkt);

    const QImage einfach = d.bildImage(datei, QSize(50, 50));
    QCOMPARE(einfach.size(), QSize(50, 50));
    QCOMPARE(einfach.devicePixelRatio(), 1.0);
    QCOMPARE(d.dekodiert(), 2);
    d.bildImage(datei, QSize(50, 50), {}, 2.0);
    d.bildImage(datei, QSize(50, 50));
    QCOMPARE(d.dekodiert(), 2);
    // The pixmap form carries the ratio as well.
    QCOMPARE(d.bild(datei, QSize(30, 30), {}, 1.5).size(), QSize(45, 45));
    QCOMPARE(d.bild(datei, QSize(30, 30), {}, 1.5).devicePixelRatio(), 1.5);
}

void PicturesDprTest::pictureControlDrawsAtDevicePixels()
{
    QTemporaryDir dir;
    const QByteArray emf = coinPicture();
    const QString datei = writeFile(dir, QStringLiteral("2e_2002.emf"), emf);
    QWidget fenster;
    fenster.setStyleSheet(QStringLiteral("background: #a0b0c0"));
    fenster.resize(100, 100);
    auto *feld = new Bildfeld(&fenster);
    feld->setGeometry(10, 10, 60, 60);
    feld->ladeBild(datei);
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    QCOMPARE(feld->devicePixelRatioF(), 2.0);

    const QImage gezeigt = feld->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(gezeigt.size(), QSize(120, 120));
    const QImage erwartet = expectedOn(gezeigt.pixelColor(0, 0), emf, QSize(120, 120));
    const double anteil = differingShare(gezeigt, erwartet, 8);
    QVERIFY2(anteil < 0.002, qPrintable(QString::number(anteil)));
}

void PicturesDprTest::bitmapsAreScaledSmoothly()
{
    // Two pixels, red and blue, stretched over a control: the seam between them blends.
    QImage bitmap(2, 1, QImage::Format_RGB32);
    bitmap.setPixel(0, 0, qRgb(255, 0, 0));
    bitmap.setPixel(1, 0, qRgb(0, 0, 255));
    QWidget fenster;
    fenster.resize(100, 60);
    auto *feld = new Bildfeld(&fenster);
    feld->setGeometry(0, 0, 80, 40);
    feld->setzeBild(bitmap);
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    const QImage gezeigt = feld->grab().toImage();
    QCOMPARE(gezeigt.size(), QSize(160, 80));
    int gemischt = 0;
    for (int x = 0; x < gezeigt.width(); ++x) {
        const QColor c = gezeigt.pixelColor(x, 40);
        gemischt += c.red() > 40 && c.blue() > 40;
    }
    QVERIFY2(gemischt > 10, qPrintable(QString::number(gemischt)));

    // A bitmap asked for at a size on a screen of scale 2 holds twice the pixels.
    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("Joker_gift.rpb"));
    QVERIFY(bitmap.save(datei, "BMP"));
    const QImage gross = Bilddienst::instanz().bildImage(datei, QSize(40, 20), {}, 2.0);
    QCOMPARE(gross.size(), QSize(80, 40));
    QCOMPARE(gross.devicePixelRatio(), 2.0);
    // Bitmaps at their natural size stay as they are.
    QCOMPARE(Bilddienst::instanz().bildImage(datei, {}, {}, 2.0).size(), QSize(2, 1));

    // A button's two looks drawn for scale 2 keep the button at its size in control units.
    QImage zweiLooks(80, 20, QImage::Format_RGB32);
    zweiLooks.fill(Qt::red);
    zweiLooks.setDevicePixelRatio(2.0);
    Bildknopf knopf;
    knopf.setzeBild(zweiLooks, true);
    QCOMPARE(knopf.bildgroesse(), QSize(20, 10));
    QCOMPARE(knopf.iconSize(), QSize(20, 10));
    QCOMPARE(knopf.icon().pixmap(QSize(20, 10), 2.0).size(), QSize(40, 20));
}

int main(int argc, char **argv)
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    PicturesDprTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_picturesdpr.moc"
