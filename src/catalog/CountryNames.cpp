// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "catalog/CountryNames.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>

namespace katalog {

namespace {

bool zweiGrossbuchstaben(const QString &s)
{
    return s.size() == 2 && std::all_of(s.cbegin(), s.cend(), [](QChar c) {
               return c >= QLatin1Char('A') && c <= QLatin1Char('Z');
           });
}

// Whether the system has texts in the language at all; without, ICU would answer in the
// process's default language instead.
bool systemKenntSprache(const icu::Locale &sprache)
{
    int32_t anzahl = 0;
    const icu::Locale *alle = icu::Locale::getAvailableLocales(anzahl);
    for (int32_t i = 0; i < anzahl; ++i) {
        if (qstrcmp(alle[i].getLanguage(), sprache.getLanguage()) == 0)
            return true;
    }
    return false;
}

} // namespace

QString isoRegion(const QString &kuerzel)
{
    if (kuerzel == QLatin1String("EL"))
        return QStringLiteral("GR");
    if (kuerzel == QLatin1String("UK"))
        return QStringLiteral("GB");
    return kuerzel;
}

QString anzeigename(const QString &flaggenname, const QString &kuerzel, const QString &sprachcode,
                    const QHash<QString, QString> &eigene)
{
    if (const QString eigen = eigene.value(kuerzel); !eigen.isEmpty())
        return eigen;
    const QString region = isoRegion(kuerzel);
    if (!zweiGrossbuchstaben(region) || sprachcode.isEmpty() || sprachcode.size() > 16)
        return flaggenname;
    const icu::Locale sprache(sprachcode.toLatin1().constData());
    const QByteArray sprachteil(sprache.getLanguage());
    if (sprache.isBogus() || sprachteil.isEmpty() || sprachteil == "de" || !systemKenntSprache(sprache))
        return flaggenname;
    const icu::Locale land("", region.toLatin1().constData());
    icu::UnicodeString name;
    land.getDisplayCountry(sprache, name);
    const QString ergebnis(reinterpret_cast<const QChar *>(name.getBuffer()), name.length());
    // A region the system does not know comes back as its code.
    return ergebnis.isEmpty() || ergebnis == region ? flaggenname : ergebnis;
}

void anzeigenamenSetzen(Spielzustand &spiel, const QString &sprachcode, const QHash<QString, QString> &eigene)
{
    spiel.Laenderanzeigenamen.clear();
    for (qsizetype i = 0; i < spiel.Laendernamen.size(); ++i)
        spiel.Laenderanzeigenamen.append(
            anzeigename(spiel.Laendernamen[i], spiel.Laenderkuerzel.value(i), sprachcode, eigene));
}

} // namespace katalog
