// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// libFuzzer target for "Info.vd": the version scramble undone and redone gives the same bytes, and
// the text the game shows from it is whole.

#include "FuzzSupport.h"
#include "core/DataFiles.h"
#include "core/InstallCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::starteQt();
    const QByteArray bytes = fuzz::eingabe(data, size);
    for (const QString &zeile : daten::zeilenTrennen(QString::fromLatin1(bytes))) {
        const QByteArray verschleiert = zeile.toLatin1();
        const QByteArray klar = installation::entschleiern(verschleiert);
        TJ_PRUEFE(klar.size() == verschleiert.size());
        TJ_PRUEFE(installation::Verschleiern(klar) == verschleiert);
        TJ_PRUEFE(daten::vonCp1252(klar).size() == klar.size());
    }
    return 0;
}
