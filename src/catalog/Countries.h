// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The countries of the game: one per flag file, its name and key code taken from the file name.
//
// The main window's construction lists the flags with flaggendateien() and, for file i, runs AddFlagge,
// which calls landHinzufuegen() and builds both answer buttons: laenderknopfgroesse() for their size,
// spieler1Beschriftung()/spieler2Beschriftung() written at beschriftungsorte() on a background of
// beschriftungsfarbe(), and knopfhinweis() as their hint. The coin presentation and the jokers find a
// country's flag again with flaggeDesLandes().

#include "core/GameState.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <array>

namespace katalog {

inline const QString Flaggenordner = QStringLiteral("\\Flaggen");
// Not a country: the search for countries does not enter "Extra".
inline const QString Europaflagge = QStringLiteral("\\Flaggen\\Extra\\Europa.rpb");

// Player 2 types the country's index plus this number on the keypad.
inline constexpr int Spieler2Nummernbasis = 10;

struct Flaggenname
{
    QString name;    // also the name of the country's coin folder
    QString kuerzel; // typed by player 1 to answer
};

// "Belgien_BE.rpb" and "Belgien BE.rpb" both give Belgien and BE: the name is the file name without its
// last 7 characters (empty when it is shorter), the code the two characters before the extension.
Flaggenname flaggennameZerlegen(const QString &dateiname);

// File names of the flags "Flaggen\*.rpb" (extension in any case, plain files only), in name order
// (namensordnungVor); their positions are the country indices. No folder gives no countries.
QStringList flaggendateien(const QString &programmordner);

// The game-state part of AddFlagge: appends the country of one flag file and returns its index, so that
// the lists stay parallel and Laenderanzahl is their length.
int landHinzufuegen(Spielzustand &spiel, const QString &flaggendatei);

// Texts on and over the answer buttons of country i.
QString spieler1Beschriftung(const Spielzustand &spiel, int i);
int spieler2Nummer(int i);
QString spieler2Beschriftung(int i);
QString knopfhinweis(const Spielzustand &spiel, int i);

// A flag picture holds the normal and the disabled look side by side.
QSize laenderknopfgroesse(QSize bild);
// Where the label goes on each half: bottom-left corner, the text ending at the picture's bottom.
std::array<QPoint, 2> beschriftungsorte(QSize bild, int texthoehe);
// The bottom-left pixel is what the button treats as transparent, so the label shows without a box.
QColor beschriftungsfarbe(const QImage &bild);

// The first flag file (in the given listing) whose name is the country name followed by anything and
// ".rpb", compared without regard to case; empty when there is none.
QString flaggeDesLandes(const QStringList &flaggendateien, const QString &land);

} // namespace katalog
