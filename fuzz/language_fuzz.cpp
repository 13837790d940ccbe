// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// libFuzzer target for language files, Windows-1252 and UTF-8: every line through the escapes, the
// country lines, captions through OhneKuerzel, file names through sprachnameAusDatei. Nothing may
// crash, and no text comes out empty.

#include "FuzzSupport.h"
#include "core/DataFiles.h"
#include "localisation/rules/LanguageTexts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::starteQt();
    const QByteArray bytes = fuzz::eingabe(data, size);
    if (bytes.size() > Sprachdateigrenze)
        return 0;
    Sprachtexte texte;
    bool unicode = false;
    texte.setzeZeilen(sprachzeilen(bytes, &unicode), unicode);
    const int n = int(texte.zeilen().size());
    for (int z = -1; z <= n; ++z) {
        const QString t = texte.textEinfuegen(z);
        TJ_PRUEFE(!t.isEmpty());
        const QString ohne = OhneKuerzel(t);
        TJ_PRUEFE(ohne.size() <= t.size());
    }
    for (const QString &name : texte.laendernamen())
        TJ_PRUEFE(!name.isEmpty());
    sprachnameAusDatei(daten::vonCp1252(bytes.left(255)));
    return 0;
}
