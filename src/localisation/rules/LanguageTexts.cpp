// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "localisation/rules/LanguageTexts.h"

#include "core/DataFiles.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

namespace {
const QByteArray Unicodemarke = QByteArrayLiteral("\xEF\xBB\xBF");
}

Sprachtexte::Sprachtexte() : m_zeilen{QStringLiteral("F\u00fcr Sprachtexte")} {}

bool Sprachtexte::laden(const QString &datei, QString *grund)
{
    // A language file is a few hundred short lines; anything far beyond is not one.
    const auto bytes = daten::bytesLesen(datei, grund, Sprachdateigrenze);
    if (!bytes)
        return false;
    bool unicode = false;
    QStringList zeilen = sprachzeilen(*bytes, &unicode);
    // No caption or message comes near this; a longer line is damage, not a text to lay out.
    for (const QString &z : std::as_const(zeilen)) {
        if (z.size() > Sprachzeilengrenze) {
            if (grund)
                *grund = daten::meldungstext(daten::Meldung::ZuGross);
            return false;
        }
    }
    m_zeilen = std::move(zeilen);
    m_unicode = unicode;
    return true;
}

QStringList sprachzeilen(QByteArrayView inhalt, bool *unicode)
{
    *unicode = inhalt.startsWith(Unicodemarke);
    return daten::zeilenTrennen(*unicode ? QString::fromUtf8(inhalt.sliced(Unicodemarke.size()))
                                         : daten::vonCp1252(inhalt));
}

QString Sprachtexte::textEinfuegen(int zeile) const
{
    if (zeile < 0 || zeile >= m_zeilen.size())
        return FehlerText;
    return escapesAufloesen(m_zeilen.at(zeile), m_unicode);
}

namespace {

constexpr char32_t KeinZeichen = 0xFFFD;

// The character a run of decimal digits stands for; -1 when it is not such a run. A byte is taken
// modulo 256; a Unicode number beyond the last character, or a surrogate half, names none.
qint64 zeichencode(const QString &m, bool unicode)
{
    if (m.isEmpty())
        return -1;
    qint64 code = 0;
    for (const QChar c : m) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        code = code * 10 + (c.unicode() - '0');
        if (!unicode)
            code %= 256;
        else if (code > 0x10FFFF)
            code = 0x110000; // stays too large, however many digits follow
    }
    if (unicode && (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)))
        return KeinZeichen;
    return code;
}

bool istLaenderzeile(const QString &z)
{
    return z.size() > 3 && z[0] >= QLatin1Char('A') && z[0] <= QLatin1Char('Z') && z[1] >= QLatin1Char('A') &&
           z[1] <= QLatin1Char('Z') && z[2] == QLatin1Char('=');
}

} // namespace

qsizetype textzeilen(const QStringList &zeilen)
{
    qsizetype n = zeilen.size();
    while (n > 0 && istLaenderzeile(zeilen[n - 1]))
        --n;
    return n;
}

QHash<QString, QString> Sprachtexte::laendernamen() const
{
    QHash<QString, QString> namen;
    for (qsizetype i = textzeilen(m_zeilen); i < m_zeilen.size(); ++i) {
        const QString name = escapesAufloesen(m_zeilen[i].mid(3), m_unicode);
        if (name != FehlerText)
            namen.insert(m_zeilen[i].left(2), name);
    }
    return namen;
}

QString escapesAufloesen(QString s, bool unicode)
{
    const QChar raute(QLatin1Char('#'));
    for (qsizetype erste = s.indexOf(raute); erste >= 0; erste = s.indexOf(raute)) {
        const QString a = s.left(erste);
        const QString r = s.mid(erste + 1);
        const qsizetype zweite = r.indexOf(raute);
        const QString m = zweite >= 0 ? r.left(zweite) : QString();
        const QString t = zweite >= 0 ? r.mid(zweite + 1) : r;
        const qint64 code = zeichencode(m, unicode);
        if (code >= 0 && unicode) {
            const char32_t zeichen = char32_t(code);
            s = a + QString::fromUcs4(&zeichen, 1) + t;
        } else if (code >= 0)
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

QList<int> sprachordnung(const QStringList &namen, const QString &sprachcode)
{
    const QCollator ordnung{QLocale(sprachcode)};
    QList<int> folge;
    for (int i = 0; i < namen.size(); ++i)
        folge << i;
    std::stable_sort(folge.begin(), folge.end(),
                     [&](int a, int b) { return ordnung.compare(namen[a], namen[b]) < 0; });
    return folge;
}

QString sprachnameAusDatei(const QString &dateiname)
{
    const qsizetype punkt = dateiname.indexOf(QLatin1Char('.'));
    return punkt >= 0 ? dateiname.left(punkt) : dateiname;
}
