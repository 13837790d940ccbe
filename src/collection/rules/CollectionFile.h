// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The player's collection: per country a file "Sammlung.inf" in the country's coin folder, one line
// per coin ("<file name> J" owned, "<file name> N" not), lined up with the coin files actually there.
//
// The line rules are plain functions over lists of lines; the file functions around them read and
// write each change at once through the game's atomic write, because a collection takes hours to
// build and a crash must never cost a mark.

#include "core/CoinKinds.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

namespace sammlung {

inline const QString Dateiname = QStringLiteral("Sammlung.inf");
inline constexpr int Gruppenanzahl = Muenzartanzahl;

// The coin files of one country folder, one list per kind in kind order, each in name order; the
// country's own picture is no coin.
using Gruppen = std::array<QStringList, Gruppenanzahl>;
Gruppen muenzenImOrdner(const QString &ordner, const QString &land);
// All coins of the groups in collection order.
QStringList reihenfolge(const Gruppen &gruppen);

// "Muenzen\<land>" and its "Sammlung.inf", resolved below the program folder without regard to case.
QString landordner(const QString &programmordner, const QString &land);
QString dateiVon(const QString &programmordner, const QString &land);

struct Abgleich
{
    QStringList zeilen;    // the repaired lines, to be written back
    QList<bool> besessen;  // per coin in collection order
};

// Lines the file up with the coins: where line k does not name coin k (exactly, case-sensitive), the
// coin's line further down moves up to k with its mark, and where there is none a line "<coin> N" is
// inserted before it. Marks stay with their coins; lines of vanished coins drift behind the last coin
// and stay untouched. Only an upper-case "J" counts as owned.
Abgleich SammlungAbgleichen(QStringList zeilen, const QStringList &muenzen);

// The lines with coin k's mark set to owned or not, after lining them up.
QStringList markeSetzen(QStringList zeilen, const QStringList &muenzen, int k, bool besessen);

// Reads a country's file (none yet: no lines), lines it up and writes it back when that changed a
// line or the file was missing. A file that exists but cannot be read is reported and left alone;
// then no coin counts as owned.
Abgleich landAbgleichen(const QString &datei, const QStringList &muenzen);

enum class Markenergebnis { Geschrieben, DateiFehlt, Fehlgeschlagen };
// Sets coin k's mark in the file at once. A missing file is left to the caller, who says so and
// builds the country anew; a failed read or write is reported and the file stays as it was.
Markenergebnis markeSchreiben(const QString &datei, const QStringList &muenzen, int k, bool besessen);

// Empties every given file (deleting all marks). Failures are reported together; true if all went.
bool alleLeeren(const QStringList &dateien);

// One coin in the export: country, kind caption, file name, owned.
struct Exportzeile
{
    QString land;
    QString art;
    QString datei;
    bool besessen = false;
};
// Every coin of the given countries with its mark, read without changing any file. Nothing when a
// country's file exists but cannot be read (reported): an export must not claim a coin is missing.
// artname(j) is the caption of group j.
std::optional<QList<Exportzeile>> sammlungLesen(const QString &programmordner, const QStringList &laender,
                                                const std::function<QString(int)> &artname);
// The collection as CSV: UTF-8, a header line, CR LF line ends, fields quoted where they need it.
QByteArray alsCsv(const QStringList &kopf, const QList<Exportzeile> &zeilen, const QString &ja,
                  const QString &nein);

// What a screen reader says for a coin's check box: "2 Euro 2007, Deutschland" from the kind caption,
// the file name without its kind prefix and extension, and the country.
QString muenzname(const QString &artname, const QString &datei, const QString &land);

} // namespace sammlung
