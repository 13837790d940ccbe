// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "localisation/rules/LanguageTexts.h"

#include "core/DataFiles.h"

Sprachtexte::Sprachtexte() : m_zeilen{QStringLiteral("F\u00fcr Sprachtexte")} {}

bool Sprachtexte::laden(const QString &datei, QString *grund)
{
    // A language file is a few hundred short lines; anything far beyond is not one.
    auto zeilen = daten::zeilenLesen(datei, grund, Sprachdateigrenze);
    if (!zeilen)
        return false;
    // No caption or message comes near this; a longer line is damage, not a text to lay out.
    for (const QString &z : std::as_const(*zeilen)) {
        if (z.size() > Sprachzeilengrenze) {
            if (grund)
                *grund = daten::meldungstext(daten::Meldung::ZuGross);
            return false;
        }
    }
    m_zeilen = std::move(*zeilen);
    return true;
}

QString Sprachtexte::textEinfuegen(int zeile) const
{
    if (zeile < 0 || zeile >= m_zeilen.size())
        return FehlerText;
    return escapesAufloesen(m_zeilen.at(zeile));
}

namespace {

// The number a run of decimal digits stands for, modulo 256; -1 when it is not such a run.
int zeichencode(const QString &m)
{
    if (m.isEmpty())
        return -1;
    int code = 0;
    for (const QChar c : m) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        code = (code * 10 + (c.unicode() - '0')) % 256;
    }
    return code;
}

} // namespace

QString escapesAufloesen(QString s)
{
    const QChar raute(QLatin1Char('#'));
    for (qsizetype erste = s.indexOf(raute); erste >= 0; erste = s.indexOf(raute)) {
        const QString a = s.left(erste);
        const QString r = s.mid(erste + 1);
        const qsizetype zweite = r.indexOf(raute);
        const QString m = zweite >= 0 ? r.left(zweite) : QString();
        const QString t = zweite >= 0 ? r.mid(zweite + 1) : r;
        const int code = zeichencode(m);
        if (code >= 0)
            s = a + daten::vonCp1252(QByteArray(1, char(code))) + t;
        else
            s = a + m + t;
    }
    return s.isEmpty() ? FehlerText : s;
}

QString OhneKuerzel(QString text)
{
    for (qsizetype i = text.indexOf(QLatin1Char('&')); i >= 0; i = text.indexOf(QLatin1Char('&'))) {
        if (i == text.indexOf(QStringLiteral("&&")))
            break;
        text.remove(i, 1);
    }
    return text;
}

QString sprachnameAusDatei(const QString &dateiname)
{
    const qsizetype punkt = dateiname.indexOf(QLatin1Char('.'));
    return punkt >= 0 ? dateiname.left(punkt) : dateiname;
}
