// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "windows/Schriften.h"

#include <QStringList>

void richteSchriftersatzEin()
{
    static bool erledigt = false;
    if (erledigt)
        return;
    erledigt = true;
    // Several candidates each, so a desktop without the first still gets a close look.
    QFont::insertSubstitutions(
        QStringLiteral("Arial"),
        {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("DejaVu Sans")});
    // No free font shares Arial Black's metrics; a wide bold sans comes nearest in look.
    QFont::insertSubstitutions(QStringLiteral("Arial Black"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    QFont::insertSubstitutions(QStringLiteral("Lucida Blackletter"),
                               {QStringLiteral("Blankenburg_UNZ1A"), QStringLiteral("UnifrakturMaguntia"),
                                QStringLiteral("DejaVu Serif")});
    QFont::insertSubstitutions(QStringLiteral("MS Reference Sans Serif"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
}

QFont schrift(const QString &familie, int pixel, QFont::Weight gewicht)
{
    richteSchriftersatzEin();
    QFont f(familie);
    f.setPixelSize(pixel);
    f.setWeight(gewicht);
    return f;
}
