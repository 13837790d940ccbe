// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The public entry points: play onto a painter, render into an image, natural size.

#include "emf/EmfPlayer.h"

#include "emf/EmfPlayback.h"

#include <cmath>

namespace emf {

QRectF fittedRect(const QSizeF &picture, const QRectF &bounds)
{
    if (picture.isEmpty() || bounds.isEmpty())
        return QRectF();
    const double scale = std::min(bounds.width() / picture.width(), bounds.height() / picture.height());
    const QSizeF size = picture * scale;
    return QRectF(bounds.left() + (bounds.width() - size.width()) / 2.0,
                  bounds.top() + (bounds.height() - size.height()) / 2.0, size.width(), size.height());
}

bool play(const Metafile &metafile, QPainter &painter, const QRectF &target, const PlayOptions &options)
{
    if (!painter.isActive() || !std::isfinite(target.width()) || !std::isfinite(target.height()) ||
        !(target.width() > 0) || !(target.height() > 0) || !std::isfinite(target.left()) ||
        !std::isfinite(target.top()))
        return false;
    Player player(metafile, painter, target, options);
    return player.run();
}

QImage render(const Metafile &metafile, QSize size, QString *error)
{
    if (size.isEmpty() || size.width() > 16384 || size.height() > 16384) {
        if (error)
            *error = QStringLiteral("image size %1 x %2 is not usable").arg(size.width()).arg(size.height());
        return QImage();
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        if (error)
            *error = QStringLiteral("no memory for the image");
        return QImage();
    }
    image.fill(Qt::transparent);
    // A picture without drawing records (one carried only in EMF+ comments) leaves the image as it is;
    // setting up a painter and walking its records would cost more than the peer's whole route.
    bool complete = !metafile.truncated();
    if (metafile.plainDrawingRecords() > 0) {
        QPainter painter(&image);
        complete =
            play(metafile, painter, fittedRect(metafile.pictureRect().size(), QRectF(QPointF(0, 0), size)));
    }
    if (!complete && error)
        *error = metafile.truncated() ? metafile.truncationReason()
                                      : QStringLiteral("picture could not be played");
    return image;
}

QImage render(const QByteArray &data, QSize size, QString *error)
{
    const std::optional<Metafile> metafile = Metafile::parse(data, error);
    if (!metafile)
        return QImage();
    return render(*metafile, size, error);
}

QSizeF naturalSize(const QByteArray &data, QString *error)
{
    const std::optional<Metafile> metafile = Metafile::parse(data, error);
    return metafile ? metafile->naturalSize() : QSizeF();
}

} // namespace emf
