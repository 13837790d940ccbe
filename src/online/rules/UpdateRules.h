// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The update check's rules without a window: the versions it shows, the download page it reads, its
// progress bar and the arithmetic of its layout.

#include <QByteArray>
#include <QRect>
#include <QString>
#include <array>
#include <optional>

namespace aktualisierung {

struct Versionen
{
    QString programm;
    QString muenzen;
    bool operator==(const Versionen &) const = default;
};

// The about window's version label: the program version before the first line feed, the coin
// version after it.
Versionen installierteVersionen(const QString &versionslabel);

// The site's versions from the download page, an 8-bit page in the game's own code page. A page
// without the markers gives whatever the cuts leave; it never fails.
Versionen downloadseiteLesen(const QByteArray &seite);

// The progress bar of a transfer. With a known size the bar shows the share received; without one
// it creeps on by one step per notice and never reaches its end before the transfer does.
struct Balken
{
    int position = 0;
    int maximum = 0;
    void melden(qint64 empfangen, qint64 gesamt);
};

// Widths of the version table and the two buttons below it, from the measured texts.
struct Masse
{
    std::array<int, 3> spalten{};
    int tabelle = 0;      // the grid's inner width
    int innen = 0;        // the window's inner width
    int knopf1 = 0, knopf2 = 0;
};
// zellen[r][c]: the text width of cell (c, r); knopftexte: caption widths of the two buttons;
// haken: the width the check box below the table needs, the window is never narrower than it.
Masse masse(const std::array<std::array<int, 3>, 3> &zellen, int knopftext1, int knopftext2, int haken = 0);

// Left top corner of a window of `eigene` size centred over the main window, never left of or
// above it.
QPoint zentriert(const QRect &haupt, QSize eigene);

// The news window: at most 820 high, 297 wide, its right edge on the main window's right edge.
QRect newsfenster(const QRect &haupt);

} // namespace aktualisierung
