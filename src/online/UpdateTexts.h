// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Language texts of the update window, as main-window text numbers.

namespace updatetext {
inline constexpr int Titel = 140;
inline constexpr int Spielversion = 141;
inline constexpr int Muenzversion = 142;
inline constexpr int Installiert = 143;
inline constexpr int ImInternet = 144;
inline constexpr int Unbekannt = 145; // a version not known
inline constexpr int Herunterladen = 146;
inline constexpr int WebseiteNichtErreichbar = 147;
inline constexpr int KeineVerbindung = 148;
inline constexpr int Schliessen = 149;
inline constexpr int WirdHeruntergeladen = 150;
inline constexpr int JetztInstallieren = 151;
inline constexpr int BitteWarten = 152; // while a download runs
} // namespace updatetext
