// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The game clock's arithmetic: points in time are days with a fraction, durations show as "n:ss".

#include <QString>

namespace quiz {

inline constexpr double SekundeInTagen = 1.0 / 86400.0;

// Initial time of the two time games; the extra tenth lets the first tick show the full time.
inline constexpr double ZeitMuenzeRaten = 60.1 * SekundeInTagen;
inline constexpr double ZeitLandRaten = 120.1 * SekundeInTagen;
inline constexpr double BonusMuenzeRaten = 1.0 * SekundeInTagen;
inline constexpr double BonusLandRaten = 2.0 * SekundeInTagen;

// Minutes and two-digit seconds ("3:07"); an hour and more keeps counting minutes ("75:00").
// Negative durations show as "0:00".
QString dauerText(double tage);

// Seed of the random numbers from a point in time: its milliseconds, taken modulo 2^32 (the count
// itself no longer fits in 32 bits). Non-finite or negative times give 0.
unsigned zufallssaat(double tage);

} // namespace quiz
