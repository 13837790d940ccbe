// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The command line, read before any window system is touched, so --help and --version work on a
// console without a display and a mistyped option never opens the game.

#include "localisation/rules/LanguageTexts.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace befehlszeile {

struct Ergebnis
{
    bool weiter = true; // false: the program ends now with `status`
    int status = 0;     // 0 for --help/--version, 2 for a wrong command line
    QString ausgabe;    // for stdout
    QString fehler;     // for stderr
};

// `argumente` as main() got them. `sprache` is the language file the game would start with; without
// one the lines are English.
Ergebnis lesen(const QStringList &argumente, const std::optional<Sprachtexte> &sprache);

// The file of the language saved in the data folder the game would start in (--data DIR, else the
// current directory when it is a data folder, else the player's own folder); nothing when there is
// no such folder, settings file or readable language file. Reads only: nothing is created before the
// game really starts.
std::optional<Sprachtexte> gespeicherteSprache(const QStringList &argumente, const QString &aktuell,
                                               const QString &eigen);

} // namespace befehlszeile
