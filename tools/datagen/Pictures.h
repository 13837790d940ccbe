// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The game's fixed pictures: kind pictures, marks, memory covers, jokers, pause and intro.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <functional>

namespace datagen {

class Canvas;

struct NamedPicture
{
    QString path; // relative to the data folder
    QByteArray bytes;
};

// Records drawing into a metafile of the given extent.
QByteArray metafile(QSize size, const std::function<void(Canvas &)> &draw);
// Paints into an image of the given size on the given background.
QImage picture(QSize size, quint32 background, const std::function<void(Canvas &)> &draw);
// The image in a file format QImageWriter knows ("BMP", "PNG", ...); quality -1 is the format's default.
QByteArray imageBytes(const QImage &image, const char *format, int quality = -1);
QByteArray bmpBytes(const QImage &image);
QByteArray jpegBytes(const QImage &image, int quality);

// "Muenzen/Vorderseiten/*.emf" and "Pause.emf".
QList<NamedPicture> fixedPictures();
// The bitmaps in "Joker/".
QList<NamedPicture> jokerPictures();
// "Intro.rpj".
QImage introImage();

// Names of the memory covers, all matching "deckblatt*.emf".
QStringList coverNames();

// The drawing of one fixed picture of "Muenzen/Vorderseiten" by its name without ".emf" ("richtig",
// "deckblatt2", ...); empty for an unknown name. Pictures are 1000 x 1000 units.
std::function<void(Canvas &)> fixedPicture(const QString &name);
// The normal look of a joker picture ("Joker_change", ...).
QImage jokerImage(const QString &name);

} // namespace datagen
