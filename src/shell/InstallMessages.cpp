// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/InstallMessages.h"

#include "core/DataFiles.h"
#include "core/InstallCheck.h"
#include "localisation/MessageDialog.h"
#include "localisation/rules/LanguageTexts.h"

#include <QDir>

namespace installation {

void befundeMelden(const daten::Befunde &befunde, const QString &programmordner, Sprachtexte &texte,
                   int sprachoffset)
{
    for (const daten::Befund &b : befunde) {
        switch (b.art) {
        case daten::Befund::Art::Fehlt:
            if (ladeSpracheDesSpielers(programmordner, texte))
                ZeigeMeldung(texte.textEinfuegen(sprachoffset + 96) + QLatin1Char('\n') + b.datei,
                             Meldungsart::Fehler, NurOK);
            else
                ZeigeMeldung(QStringLiteral("Daten fehlen!\nBitte installiere Talerjagd neu!\n\n"
                                            "Data missing!\nPlease reinstall Talerjagd!\n\n") +
                                 b.datei,
                             Meldungsart::Fehler, NurOK);
            break;
        case daten::Befund::Art::Angelegt:
            ZeigeMeldung(texte.textEinfuegen(sprachoffset + 97) + QDir::toNativeSeparators(b.datei),
                         Meldungsart::Information, NurOK);
            break;
        default:
            daten::meldeDateifehler(b.datei, b.grund);
            break;
        }
    }
}

} // namespace installation
