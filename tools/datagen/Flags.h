// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Draws the flags: as vector art for the country pictures, as two-look bitmaps for the buttons.

#include "Canvas.h"
#include "Countries.h"

#include <QByteArray>
#include <QImage>

namespace datagen {

// Size of one look in a flag bitmap: the flag on top, below it room for the key label the game
// writes; the frame and the label strip have the background colour, which the buttons treat as
// transparent.
constexpr int kFlagLookWidth = 64;
constexpr int kFlagLookHeight = 60;
constexpr int kFlagWidth = 60;
constexpr int kFlagHeight = 40;
// The colour of the game's button groups (red 160, green 176, blue 192).
constexpr QRgb kBackground = 0xffa0b0c0;

// The flag filling rect.
void drawFlag(Canvas &c, const Flag &flag, const QRectF &rect);

// Normal and disabled look side by side, as BMP bytes.
QByteArray flagBitmap(const Flag &flag);
QImage flagLooks(const Flag &flag);

// The same image greyed the way a disabled button shows it; background pixels stay as they are.
QImage greyed(const QImage &image, QRgb keep);

// The country's own picture: its flag as a pennant with the name below.
void drawCountryPicture(Canvas &c, const Country &country);

Flag europeFlag();

} // namespace datagen
