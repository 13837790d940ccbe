// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The player's own data folder of an installed game: the files the game writes live there, the
// read-only pictures, sounds, language files and manual of the shared data folder are reached through
// symbolic links, so a newer installed data set shows up without copying anything.

#include <QString>
#include <QStringList>

#include <optional>

namespace spielerordner {

// True when the folder holds every file the game cannot start without.
bool istDatenordner(const QString &ordner);

// Files and folders the game writes itself; they are never linked from the shared data.
bool istEigeneDatei(const QString &name);

struct Abgleich
{
    int angelegt = 0;  // links made for new shared files
    int entfernt = 0;  // links removed because their shared file is gone
    QStringList fehler; // "path: reason", one per failure
};

// Mirrors the shared folder's tree into the player's folder: real folders, a link per file. Links to
// vanished shared files are removed; the player's own files are never touched.
Abgleich abgleichen(const QString &geteilt, const QString &eigen);

// The installed shared data folder next to the program (<prefix>/share/talerjagd), empty when the
// program does not run from an installation.
QString installierterOrdner(const QString &programmverzeichnis);

// $XDG_DATA_HOME/talerjagd, by default ~/.local/share/talerjagd.
QString eigenerOrdner();

struct Wahl
{
    QString ordner;      // the folder to run in; empty: stay in the current directory
    QString fehler;      // why the player's folder could not be prepared
};

// The folder of the first --data DIR or --data=DIR in `argumente` (argv, program name first).
std::optional<QString> datenArgument(const QStringList &argumente);

// Which data folder the game runs in: --data DIR, else the current directory when it is a data
// folder other than the installed one, else the player's own folder prepared from the installed data.
Wahl waehleDatenordner(const QStringList &argumente, const QString &aktuell, const QString &installiert,
                       const QString &eigen);

} // namespace spielerordner
