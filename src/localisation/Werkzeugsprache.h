// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The toolkit's own texts (the standard file dialogs, their buttons and labels) in the game's
// language: Qt's catalogues for the language a language file names.

#include <QString>

namespace werkzeugsprache {

// Language text naming the language for the toolkit: a code as Qt's catalogues are named ("de", "fr").
inline constexpr int WerkzeugspracheText = 223;

// Puts the catalogues for `code` in place of the ones before. A code that names no language, or one
// without a catalogue, leaves the toolkit in its own English. True when a catalogue was loaded.
bool setzen(const QString &code);

} // namespace werkzeugsprache
