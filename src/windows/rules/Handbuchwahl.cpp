// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "windows/rules/Handbuchwahl.h"

#include "core/DataFiles.h"

#include <QFileInfo>
#include <QStringList>

namespace handbuch {

QString waehle(const QString &programmordner, const QString &sprache)
{
    QStringList kandidaten;
    // A name with a folder separator would reach outside "Handbuch".
    if (!sprache.isEmpty() && !sprache.contains(QLatin1Char('/')) && !sprache.contains(QLatin1Char('\\')))
        kandidaten << QStringLiteral("\\Handbuch\\") + sprache + QStringLiteral(".html");
    kandidaten << QStringLiteral("\\Handbuch\\") + Englisch + QStringLiteral(".html") << Pdf;
    for (const QString &k : std::as_const(kandidaten)) {
        const QString datei = daten::pfad(programmordner, k);
        const QFileInfo info(datei);
        if (info.isFile() && info.isReadable())
            return datei;
    }
    return {};
}

bool istSeite(const QString &datei)
{
    return datei.endsWith(QLatin1String(".html"), Qt::CaseInsensitive);
}

} // namespace handbuch
