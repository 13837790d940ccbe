// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Lays out coin faces: metal, rim, the twelve stars, lettering and the motif.

#include "Canvas.h"
#include "Countries.h"

namespace datagen {

// All coin pictures are drawn on a square of this many units.
constexpr int kCoinUnits = 1000;

// kindIndex 0..7 stands for 1 cent ... 2 euro.
void drawNationalSide(Canvas &c, const Country &country, const Series &series, int kindIndex);
void drawCommemorative(Canvas &c, const Country &country, const Commemorative &coin);
void drawCommonIssue(Canvas &c, const Country &country, const CommonIssue &issue);
void drawPreEuroValue(Canvas &c, const Country &country, const PreEuroCoin &coin, int countryIndex);
void drawPreEuroPicture(Canvas &c, const Country &country, const PreEuroCoin &coin, int countryIndex);

// The common European side of a kind (1..12), large for the kind pictures, or reduced to a
// bold value for the small overview pictures.
void drawKindPicture(Canvas &c, int kind, bool small);

// A plain coin disc in the given metal (used by the fixed pictures and the manual).
void drawBlank(Canvas &c, Metal metal);

// The legend of a series: its own or the country's.
QString legendOf(const Country &country, const Series &series);

} // namespace datagen
