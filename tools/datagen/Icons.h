// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The program's desktop icon, drawn from the common side of the 2-euro coin.

#include <QString>

namespace datagen {

// Writes <name>.svg (scalable) and <name>.png (256 px) into dir; false and a reason on failure.
bool writeIcons(const QString &dir, const QString &name, QString *error);

} // namespace datagen
