// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The fonts the game's windows were designed with, mapped to the nearest free fonts of a Linux
// desktop: metric-compatible ones where they exist (Liberation Sans for Arial).

#include <QFont>
#include <QString>

// Registers the substitutes once; the windows keep asking for the designed family names.
void richteSchriftersatzEin();

// A font of the designed family at a pixel height.
QFont schrift(const QString &familie, int pixel, QFont::Weight gewicht = QFont::Normal);
