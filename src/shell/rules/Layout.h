// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Layout arithmetic of the main window: pure functions from sizes to rectangles, so that every
// placement rule can be checked without a window.
//
// Rectangles are (left, top, width, height) in the coordinates of the control's parent; "right edge"
// and "bottom edge" mean left + width and top + height. All divisions truncate toward zero. A group's
// client size is its own size, since children of a group are placed from its top-left corner. No
// function ever returns a negative width or height, whatever the input.

#include "core/Spielart.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>

class QFont;
class QString;

namespace layout {

// ---- Spacing, fonts, measuring ----------------------------------------------------------------

// `Abstand` from the window's outer width (FormCreate, FormResize).
int abstand(int aussenBreite);
// Font size of the main window, in points (FormCreate, FormResize).
int fensterSchriftgrad(int abstand);
// Font size of the time labels Label8 to Label10, in points (FormCreate, FormResize).
int zeitlabelSchriftgrad(int aussenBreite);
// Size of a button showing a picture that holds two looks side by side (AddFlagge, the joker
// buttons of FormCreate).
QSize knopfgroesse(QSize doppelbild);
// Top-left corner of a text of the given size centred in an area (Pausentextbild, the pause cards
// of Pause1Click, Uebersetzen).
QPoint zentriert(QSize flaeche, QSize text);

// Pixel width of a text in a font, without margin; callers add their own (Uebersetzen, HSoeffnen,
// the coin-kind menu, the update window).
int Textbreite(const QFont &font, const QString &text);
// Line height of a font (check boxes and buttons of the memory column, the time labels).
int Texthoehe(const QFont &font);

// ---- Joker row (GroupBox4) ----------------------------------------------------------------------

inline constexpr int Jokeranzahl = 7;      // three Wechsel, one Freischuss, three FiftyFifty
inline constexpr int ersterFreischuss = 3; // index of the Freischuss button in the row
inline constexpr int ersterFiftyFifty = 4; // index of the first FiftyFifty button

struct Jokerreihe
{
    std::array<QRect, Jokeranzahl> knoepfe; // in the order Wechsel, Freischuss, FiftyFifty
    QPoint aktuellFiftyFifty;               // top-left of AktuellFiftyFiftyButton
    int gruppenHoehe = 0;                   // GroupBox4
    QList<QRect> icons;                     // Jokericons, in the order they are added
};

// The seven joker buttons flowed into centred rows, the place of AktuellFiftyFiftyButton over the
// slot being earned, the height of GroupBox4 and the decorative icons (FormCreate, FormResize; the
// jokers of the quiz move AktuellFiftyFiftyButton with the same rule).
// gruppenBreite: width of GroupBox4; fensterBreite: client width W of the main window.
Jokerreihe jokerReihe(int gruppenBreite, int fensterBreite, int abstand,
                      const std::array<QSize, Jokeranzahl> &knoepfe, QSize icon, int fiftyFiftyAnzahl);

// ---- Country buttons (GroupBox1, GroupBox7) -----------------------------------------------------

struct Laenderreihen
{
    QList<QRect> knoepfe; // Laenderbuttons; Laenderbuttons2 take the same rectangles
    int gruppenHoehe = 0; // GroupBox1 and GroupBox7
};

// Country buttons, each of its own size, flowed into rows that are centred once finished
// (FormCreate, FormResize).
Laenderreihen laenderReihen(int clientBreite, int abstand, const QList<QSize> &knoepfe);

// ---- Current-coin row (GroupBox3) ---------------------------------------------------------------

struct Aktuellreihe
{
    int seite = 0;               // side of the square coin pictures; drawing size is seite + 1
    std::array<QRect, 5> bilder; // Aktuellimages
    std::array<QRect, 5> rahmen; // Rahmenimages
    std::array<QRect, 5> labels; // Label3 to Label7
    QRect blende;                // Blendenbild and Pausentextbild, over the middle coin
    QRect merkmal;               // the detail of a miss, in the gap after the coin answered last
    std::array<int, 7> Bildpositionen{};
    int gruppenHoehe = 0; // GroupBox3
};

// gruppenBreite: width of GroupBox3; labelHoehe: height of Label3 (FormCreate, FormResize).
Aktuellreihe aktuellReihe(int gruppenBreite, int fensterBreite, int labelHoehe);

// ---- Coin overview (GroupBox2) ------------------------------------------------------------------

inline constexpr int Ueberblickbilder = 100;

struct Ueberblickraster
{
    int zeilen = 1;
    int spalten = 1;
    int seite = 0;       // width and height of every picture; drawing size is seite + 1
    QList<QRect> bilder; // Muenzimages 0 .. bilder - 1
    int sichtbar = 0;    // pictures 0 .. sichtbar - 1 are shown, the others hidden
};

// The overview pictures for `Muenzanzahl` coins in a GroupBox2 of the given size (Entfernen,
// FormResize).
Ueberblickraster ueberblickRaster(QSize gruppe, int abstand, int anzahl, int bilder = Ueberblickbilder);

// ---- Flag and coin buttons (GroupBox5) ----------------------------------------------------------

inline constexpr int Muenzbuttonanzahl = 14;

struct Muenzbuttonring
{
    int seite = 0;                                // side of the square Muenzbuttons
    std::array<QRect, Muenzbuttonanzahl> knoepfe; // clockwise from the top-left corner
    QRect bildImKnopf; // Muenzbuttonimages i and i + 14 inside their button (picture: drawing size + 1)
    QRect flagge;      // Flaggenbild at its natural size, centred
    QRect rahmen;      // Flaggenrahmen, filling the inside of the ring; Pausenbild alike
    QRect flaggenrand; // frame line 5 pixels outside the flag, in Flaggenrahmen's coordinates
    QPoint text;       // where `Loesung` is written, in Flaggenrahmen's coordinates
};

// The ring of 6 x 3 coin-button places around the flag, centred in GroupBox5 (FormCreate,
// FormResize, Entfernen for the flag, the flag time game when it shows a new flag).
Muenzbuttonring muenzbuttonRing(QSize gruppe, QSize flagge);

// ---- Memory group (GroupBox6) -------------------------------------------------------------------

inline constexpr int Memorycheckboxanzahl = 9;

struct Memoryspaltenmasse
{
    std::array<QSize, Memorycheckboxanzahl> checkboxTexte; // caption sizes in the window's font
    QSize button1Text;                                     // "alle wählen"
    QSize button2Text;                                     // "keine wählen"
    int hoehe61 = 45;                                      // designed heights of GroupBox61, 63, 64
    int hoehe63 = 45;
    int hoehe64 = 45;
};

struct Memoryspalte
{
    QRect gruppe61, gruppe62, gruppe63, gruppe64, gruppe65; // in GroupBox6
    std::array<QRect, Memorycheckboxanzahl> checkboxen;     // Memorycheckboxes, in GroupBox62
    QRect button1, button2;                                 // in GroupBox62
    int innenBreite = 0;                                    // ComboBox1, Gauge1 and Gauge2
};

// The column of small groups at the right of GroupBox6 (FormCreate, FormResize, Uebersetzen).
Memoryspalte memorySpalte(QSize gruppe6, int abstand, const Memoryspaltenmasse &masse);

struct Memoryraster
{
    int seite = 0;       // side of the square card buttons
    QList<QRect> karten; // Memorybuttons, row by row
    QRect bildImKnopf;   // Memoryimages inside their button
};

// The centred card grid left of GroupBox61 (FormCreate, FormResize, ComboBox1Change, Uebersetzen).
// links61: left edge of GroupBox61.
Memoryraster memoryRaster(QSize gruppe6, int links61, int spalten, int zeilen, int abstand);

// Side of the largest square thumbnails for `anzahl` covers in an area (the cover thumbnails).
int Kachelgroesse(int hoehe, int breite, int anzahl, int abstand);

struct Deckblattraster
{
    int seite = 0;
    QList<QRect> bilder; // Deckblattimages, in GroupBox65
    QRect rahmen;        // Deckblattrahmen behind the chosen cover; null when none is chosen
};

// The cover thumbnails of GroupBox65 and the frame behind cover `gewaehlt` (-1: none; the frame then
// stays where it was) (FormCreate, Uebersetzen).
Deckblattraster deckblattRaster(QSize gruppe65, int anzahl, int gewaehlt, int abstand);

// ---- The whole main window ----------------------------------------------------------------------

struct Hauptfenstermasse
{
    QSize client;         // client size of the main window (below the menu bar)
    int aussenBreite = 0; // outer width of the main window
    bool zweiSpieler = false;
    Spielart spielart = Spielart::Klein;
    int muenzanzahl = 10;
    int fiftyFiftyAnzahl = 0;
    std::array<QSize, Jokeranzahl> joker;
    QSize jokericon;
    QList<QSize> laender; // country button sizes
    QSize label1, label2; // status labels
    int aktuellLabelHoehe = 0;
    int zeitlabelHoehe = 0; // largest text height of the captions of Label8 to Label10
    QSize flagge;           // natural size of the picture in Flaggenbild
    int memorySpalten = 5;
    int memoryZeilen = 4;
    Memoryspaltenmasse memory;
};

struct Hauptfensterlayout
{
    int Abstand = 1;
    int schriftgrad = 8;      // main window font, points
    int zeitSchriftgrad = 12; // Label8 to Label10, points
    QRect label1, label2;
    QRect gruppe1, gruppe2, gruppe3, gruppe4, gruppe5, gruppe6, gruppe7; // GroupBox1 .. GroupBox7
    Jokerreihe joker;
    Laenderreihen laender;
    Aktuellreihe aktuell;
    QRect zeitlabel; // Label8, Label9 and Label10, in GroupBox2
    Ueberblickraster ueberblick;
    Muenzbuttonring ring;
    Memoryspalte memoryspalte;
    Memoryraster memoryraster;
};

// Everything FormResize places, in one go; FormCreate places the same once. The cover thumbnails are
// not part of it (deckblattRaster).
Hauptfensterlayout hauptfenster(const Hauptfenstermasse &masse);

} // namespace layout
