// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "Icons.h"

#include "Canvas.h"
#include "CoinArt.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

namespace datagen {

namespace {

constexpr int kIconPixels = 256;
constexpr int kTwoEuroCommonSide = 8;

void drawIcon(QPainter &p, int pixels)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(double(pixels) / kCoinUnits, double(pixels) / kCoinUnits);
    PainterCanvas canvas(&p);
    drawKindPicture(canvas, kTwoEuroCommonSide, false);
}

} // namespace

bool writeIcons(const QString &dir, const QString &name, QString *error)
{
    if (!QDir().mkpath(dir)) {
        *error = dir + QStringLiteral(": cannot create the folder");
        return false;
    }
    QSvgGenerator svg;
    svg.setFileName(dir + QLatin1Char('/') + name + QStringLiteral(".svg"));
    svg.setSize(QSize(kIconPixels, kIconPixels));
    svg.setViewBox(QRect(0, 0, kIconPixels, kIconPixels));
    svg.setTitle(QStringLiteral("Talerjagd"));
    {
        QPainter p;
        if (!p.begin(&svg)) {
            *error = svg.fileName() + QStringLiteral(": cannot write");
            return false;
        }
        drawIcon(p, kIconPixels);
    }

    QImage png(kIconPixels, kIconPixels, QImage::Format_ARGB32_Premultiplied);
    png.fill(Qt::transparent);
    {
        QPainter p(&png);
        drawIcon(p, kIconPixels);
    }
    const QString pngFile = dir + QLatin1Char('/') + name + QStringLiteral(".png");
    if (!png.save(pngFile, "PNG")) {
        *error = pngFile + QStringLiteral(": cannot write");
        return false;
    }
    return true;
}

} // namespace datagen
