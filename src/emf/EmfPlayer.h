// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Plays an Enhanced Metafile onto a QPainter, and renders one into an image.

#include "emf/EmfMetafile.h"

#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

#include <functional>

namespace emf {

struct PlayOptions
{
    // Sees every text run as it is decoded from the file, with its reference point in painter
    // coordinates, before it is drawn (for searching a picture's text or checking its decoding).
    std::function<void(const QString &text, const QPointF &reference)> textObserver;
};

// Plays the records scaled so that the picture's area fills target (the caller keeps the aspect).
// Returns false when playback stopped early at a damaged record or the picture cannot be shown at all;
// what was drawn up to that point stays drawn.
bool play(const Metafile &metafile, QPainter &painter, const QRectF &target, const PlayOptions &options = {});

// The picture scaled into size with its aspect kept and centred, on a transparent background, as
// ARGB32 premultiplied. A refused file gives a null image and *error says why; a file that ends in a
// damaged record gives the part before it, and *error says where it stopped.
QImage render(const QByteArray &data, QSize size, QString *error = nullptr);
QImage render(const Metafile &metafile, QSize size, QString *error = nullptr);

// The rectangle inside bounds where render() puts the picture: aspect kept, centred.
QRectF fittedRect(const QSizeF &picture, const QRectF &bounds);

// The picture's size at 96 dots per inch; an empty size when the file is refused.
QSizeF naturalSize(const QByteArray &data, QString *error = nullptr);

} // namespace emf
