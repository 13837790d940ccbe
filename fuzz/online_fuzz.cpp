// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// libFuzzer target for what the game reads from the project site: the download page, the news
// page's refresh and links, the settings lines of the online part and the version label. Each input
// must be read without a crash, and what comes out must keep the game's address rules.

#include "FuzzSupport.h"
#include "core/DataFiles.h"
#include "online/rules/OnlinePolicy.h"
#include "online/rules/UpdateRules.h"

#include <QUrl>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::starteQt();
    const QByteArray bytes = fuzz::eingabe(data, size);
    const aktualisierung::Versionen v = aktualisierung::downloadseiteLesen(bytes);
    TJ_PRUEFE(!v.programm.contains(QLatin1Char('<')) && !v.muenzen.contains(QLatin1Char('<')));

    const QString text = QString::fromUtf8(bytes);
    const QUrl seite(QStringLiteral("https://talerjagd.example.org/news/heute.html"));
    if (const auto ziel = online::metaWeiterleitung(text))
        online::browserziel(seite, *ziel);
    for (const QString &link : daten::zeilenTrennen(text)) {
        // Only web addresses leave the game, and never without a host.
        if (const auto ziel = online::browserziel(seite, link))
            TJ_PRUEFE((ziel->scheme() == QLatin1String("http") || ziel->scheme() == QLatin1String("https")) &&
                   !ziel->host().isEmpty());
    }

    const online::Einstellungen e = online::lesen(daten::zeilenTrennen(daten::vonCp1252(bytes)));
    TJ_PRUEFE(online::sichereAdresse(QUrl(e.webadresse)));
    TJ_PRUEFE(!online::installerdatei(e).isEmpty() && !online::installerdatei(e).contains(QLatin1Char('/')));
    TJ_PRUEFE(online::lesen(online::zeilen(e)) == e);
    aktualisierung::installierteVersionen(daten::vonCp1252(bytes));
    return 0;
}
