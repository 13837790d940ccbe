// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The about window's rules: the installed versions read from the version file, the layout of the
// credits over the logo, and the monograms behind Shift+F10.

#include <QByteArray>
#include <QLine>
#include <QList>
#include <QRect>
#include <QString>
#include <array>

namespace ueber {

struct Versionen
{
    QString programm;
    QString muenzen;
};

// The plain text splits at its first "§": the program version before it, the coin-data version
// after it. Without one the program version is empty and the whole text is the coin-data version.
Versionen versionenAusText(const QString &klartext);
// The version label's caption: program version, a line feed, coin-data version.
QString versionszeilen(const Versionen &v);
// The plain text of the version file: its one line without the final line break, unscrambled.
QString klartextAusDatei(const QByteArray &inhalt);

// Places of the about window's controls, in the window's inner coordinates.
struct Layout
{
    QRect logo;
    std::array<QRect, 6> label{}; // Label1 .. Label5 at 1 .. 5; only their sizes count as input
    QRect bibliotheken;           // the small line of library versions under the logo
    QRect button;
    QSize monogramm; // Image2 and Image3
    QRect image2, image3;
    QSize innen;
};

inline constexpr int Rand = 8;     // logo and button from the window's edges
inline constexpr int Abstand = 10; // between the stacked labels
inline constexpr int Buttonabstand = 7;

// Lays the window out: the logo grows square when headings and values would not fit side by side,
// the labels span it and stack upwards from its bottom, the close button and the two monogram
// pictures go under it, and the window fits around everything.
void anordnen(Layout &l);

// Shift+F10: the close button makes room for the monograms on either side.
void machePlatzFuerMonogramme(Layout &l);

// Initials of a name drawn with straight lines in a box of the given size: the first letters of
// its first and last words. Letters without strokes of their own are left out.
QList<QLine> monogramm(const QString &name, QSize box);

} // namespace ueber
