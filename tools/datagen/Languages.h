// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Turns the UTF-8 language sources into the game's language files.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace datagen {

class Output;

// One source text (UTF-8, one text per line) as a language file with CR LF after every line: Windows-1252
// when every character has a code there (so older games read it), otherwise UTF-8 after a byte-order
// mark. Fails when the source is no valid UTF-8.
std::optional<QByteArray> toLanguageFile(const QByteArray &utf8, QString *error);

// Converts every "*.txt" of sourceDir to "Sprachen/<name>.lan". Missing sources give warnings only;
// an unconvertible source is an error (returns false).
bool writeLanguages(const QString &sourceDir, Output &out, QStringList *warnings, QStringList *errors);

} // namespace datagen
