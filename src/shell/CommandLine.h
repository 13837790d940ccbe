// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The command line, read before any window system is touched, so --help and --version work on a
// console without a display and a mistyped option never opens the game.

#include <QString>
#include <QStringList>

namespace befehlszeile {

struct Ergebnis
{
    bool weiter = true; // false: the program ends now with `status`
    int status = 0;     // 0 for --help/--version, 2 for a wrong command line
    QString ausgabe;    // for stdout
    QString fehler;     // for stderr
};

// `argumente` as main() got them. `sprache` is the language name of the data folder's settings
// ("Deutsch", "Français", ...); any other name or none gives English.
Ergebnis lesen(const QStringList &argumente, const QString &sprache);

// The language saved in the data folder the game would start in (--data DIR, else the current
// directory when it is a data folder, else the player's own folder); empty when there is none.
// Reads only: nothing is created before the game really starts.
QString gespeicherteSprache(const QStringList &argumente, const QString &aktuell, const QString &eigen);

} // namespace befehlszeile
