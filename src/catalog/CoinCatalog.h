// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The coin catalog: every coin picture in the country folders under "Muenzen", sorted into the twelve
// coin kinds, and the fixed pictures the game keeps in "Muenzen\Vorderseiten".
//
// The main window's construction calls Muenzeneinlesen() once, after the countries are known, and
// installs setzeKindnummerMeldung() so that an unknown kind picture shows language text 76. Every rule
// that needs the kinds of the selection goes through Kindnummer(); pictures are named by vorderseite(),
// artbild() and kleinesArtbild(); the memory covers come from deckblattdateien().

#include "core/GameState.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace katalog {

inline const QString Muenzordner = QStringLiteral("\\Muenzen");
inline const QString Vorderseitenordner = QStringLiteral("\\Muenzen\\Vorderseiten");

// Fixed pictures in "Muenzen\Vorderseiten".
namespace vorderseiten {
inline const QString leer = QStringLiteral("leer.emf");                 // empty coin place and coin button
inline const QString vleer = QStringLiteral("vleer.emf");               // empty coin place, pre-euro game
inline const QString fragezeichen = QStringLiteral("fragezeichen.emf"); // memory card not dealt yet
inline const QString richtig = QStringLiteral("richtig.emf");
inline const QString falsch = QStringLiteral("falsch.emf");
inline const QString Spieler1 = QStringLiteral("Spieler1.emf");
inline const QString Spieler2 = QStringLiteral("Spieler2.emf");
inline const QString deckblatt = QStringLiteral("deckblatt.emf"); // the first of "deckblatt*.emf"
} // namespace vorderseiten

// "\Muenzen\Vorderseiten\" + name, relative to Programmordner (resolve it with daten::pfad).
QString vorderseite(const QString &name);
// Kind picture ("1c.emf" ... "b.emf") and small kind picture ("k1c.emf" ...) of kind k (1..12).
QString artbild(int k);
QString kleinesArtbild(int k);

// Cover pictures "deckblatt*.emf" of "Muenzen\Vorderseiten" (case-blind), in name order, so
// "deckblatt.emf" comes first.
bool istDeckblatt(const QString &dateiname);
QStringList deckblattdateien(const QString &programmordner);

// Kind 1..12 of a file in the folder of country land, or 0 when it is no coin: the name must begin with
// the kind's prefix and end in ".emf" (both without regard to case), and must not be the country's own
// picture land + ".emf" (compared exactly). The prefixes never overlap: "10c..." is kind 4 only.
int muenzartVonDatei(const QString &dateiname, const QString &land);

// Reads the whole catalog afresh for the countries in spiel.Laendernamen: Muenzdateien and Muenzlaender
// of every kind, and muenzenProLand[k][c] for every kind and country. Entries are "<country>\<file>"
// relative to "Muenzen", grouped by country in country order, and within a country in name order
// (namensordnungVor). Each country folder is listed once; a missing folder, an empty country name and
// unreadable entries contribute no coins. Muenzpool and Muenzarten are emptied, as they refer to the
// catalog.
void Muenzeneinlesen(const QString &programmordner, Spielzustand &spiel, ProArt<QList<int>> &muenzenProLand);

inline constexpr int UnbekannteArtText = 76;
// Kind number of a kind picture name ("1c.emf" -> 1 ... "b.emf" -> 12), compared exactly.
std::optional<int> kindnummerWennBekannt(const QString &artbildname);
// As above; an unknown name goes to the installed report (language text 76, error, OK) and yields 1.
int Kindnummer(const QString &artbildname);
using Kindnummermeldung = std::function<void(int textnummer)>;
// An empty report silences it again.
void setzeKindnummerMeldung(Kindnummermeldung meldung);

} // namespace katalog
