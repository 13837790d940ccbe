// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The collection window's arithmetic: where the twelve groups and the coin pictures with their
// check boxes stand, and what the count table holds. Functions from numbers to rectangles and texts.

#include "collection/rules/CollectionFile.h"
#include "core/GameState.h"

#include <QList>
#include <QRect>
#include <QStringList>
#include <array>

namespace sammlung {

inline constexpr int Bildgroesse = 171;
inline constexpr int Boxgroesse = 13;
inline constexpr int Bildlinks = 3;
inline constexpr int Bildoben = 13;
inline constexpr int Bildunten = 3;
// Right of the widest row, so the last picture does not touch the group's edge.
inline constexpr int Randzugabe = 5;
// A group without a coin of the shown country keeps only its caption in view.
inline constexpr int Leerhoehe = 24;

struct Gruppenlage
{
    QRect rahmen;        // the group in the scroll box's content
    QList<QRect> bilder; // the pictures inside the group
};
using Anordnung = std::array<Gruppenlage, Gruppenanzahl>;

// The groups one below the other with their pictures. In one row (the window just opened) or, with
// umbrechen, wrapped to the groups' width (after a tab change). Groups are as wide as the larger of
// the scroll box's client width and the widest edge that must fit (+ Randzugabe).
Anordnung anordnen(const std::array<int, Gruppenanzahl> &anzahl, int clientbreite, bool umbrechen);
// The check box at the picture's bottom right corner.
QRect boxFuer(const QRect &bild);
// The largest right edge of all pictures.
int rechterRand(const Anordnung &a);
// Every group as wide as the larger of (rechterRand + Randzugabe) and the client width.
void gruppenbreiteSetzen(Anordnung &a, int clientbreite);

// Tabs of the given widths in rows of the given height, left to right, a new row where the next
// tab would pass the right edge; a tab wider than all stands alone in its row. The row of the
// selected tab moves to the bottom, next to the page it selects.
QList<QRect> reiterreihen(const QList<int> &breiten, int reihenhoehe, int gesamtbreite, int aktuell);

// The count table, row by row: a header row with the countries, one row per kind with its caption,
// the counts ("% 0 %" for none) and the row's sum, and a row of the country sums and the total.
inline const QString Nullanzeige = QStringLiteral("% 0 %");
QList<QStringList> anzahltabelle(const QStringList &laender, const ProArt<QList<int>> &proLand,
                                 const QStringList &zeilentitel);

} // namespace sammlung
