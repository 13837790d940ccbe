// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The name of a country in the player's language, from the system's territory names (ICU).

#include "core/GameState.h"

#include <QHash>
#include <QString>

namespace katalog {

// The region code behind a flag's two-letter code: the flags use the ISO codes, but a data folder
// may follow the European Union's own abbreviations (EL for Greece, UK for the United Kingdom).
QString isoRegion(const QString &kuerzel);

// What a player of language `sprachcode` (a locale code such as "en", "fr", "pt_BR") reads for the
// country of a flag: the language file's own name for the flag's code (`eigene`) first, then the
// system's name for the region in that language; the flag file's name where neither knows one, for
// every German language (the flags are named in German) and for a code the system has no names in.
QString anzeigename(const QString &flaggenname, const QString &kuerzel, const QString &sprachcode,
                    const QHash<QString, QString> &eigene = {});

// Fills spiel.Laenderanzeigenamen for the countries of spiel.Laendernamen.
void anzeigenamenSetzen(Spielzustand &spiel, const QString &sprachcode,
                        const QHash<QString, QString> &eigene);

} // namespace katalog
