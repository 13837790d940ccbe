// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// What the main window tells the player of the installation check's findings.

#include "core/Findings.h"

#include <QString>

class Sprachtexte;

namespace installation {

// Each finding in its turn: a missing file (error 96 in the player's language, or in German and
// English when no language can be read), a default file written (information 97), a failed write to
// the general error report.
void befundeMelden(const daten::Befunde &befunde, const QString &programmordner, Sprachtexte &texte,
                   int sprachoffset);

} // namespace installation
