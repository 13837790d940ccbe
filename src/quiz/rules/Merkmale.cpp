// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "quiz/rules/Merkmale.h"

#include "quiz/rules/RueckblickTexte.h"

#include <QStringDecoder>

namespace quiz {

namespace {

QStringList liste(const QString &feld)
{
    return feld.split(QLatin1Char('+'), Qt::SkipEmptyParts);
}

// Motifs worth naming: the ones a player can learn a country by.
int motivtext(const QString &motiv)
{
    static const QHash<QString, int> texte{
        {QStringLiteral("harp"), rueckblicktext::Harfe},
        {QStringLiteral("marianne"), rueckblicktext::Marianne},
        {QStringLiteral("eagle"), rueckblicktext::Adler},
        {QStringLiteral("monogram"), rueckblicktext::Monogramm},
        {QStringLiteral("maltese-cross"), rueckblicktext::Malteserkreuz},
        {QStringLiteral("keys"), rueckblicktext::Schluessel},
        {QStringLiteral("owl"), rueckblicktext::Eule},
        {QStringLiteral("gate"), rueckblicktext::Tor},
        {QStringLiteral("vitruvian"), rueckblicktext::Vitruv},
        {QStringLiteral("rider"), rueckblicktext::Reiter},
    };
    return texte.value(motiv, 0);
}

// A legend of a few letters ("RF", "BE") is a hint only to those who already know it.
constexpr qsizetype KurzeAufschrift = 3;

} // namespace

std::optional<Merkmale> merkmaleLesen(QByteArrayView inhalt)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(inhalt);
    if (utf8.hasError())
        return std::nullopt;
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    Merkmale merkmale;
    for (QString zeile : text.split(QLatin1Char('\n'))) {
        if (zeile.endsWith(QLatin1Char('\r')))
            zeile.chop(1);
        if (zeile.isEmpty() || zeile.startsWith(QLatin1Char('#')))
            continue;
        const QStringList felder = zeile.split(QLatin1Char('\t'));
        if (felder.size() != 5 || felder[0].isEmpty() || !felder[0].contains(QLatin1Char('/')))
            return std::nullopt;
        merkmale.insert(felder[0],
                        {felder[1].trimmed(), liste(felder[2]), liste(felder[3]), felder[4].trimmed()});
    }
    return merkmale;
}

QString merkmalzeile(const Merkmal &m, const Textquelle &text)
{
    QStringList teile;
    if (!m.aufschrift.isEmpty()) {
        QString teil = text(rueckblicktext::Aufschrift) + QLatin1Char(' ') + m.aufschrift;
        QStringList schriften;
        if (m.schriften.contains(QLatin1String("Cyrl")))
            schriften << text(rueckblicktext::Kyrillisch);
        if (m.schriften.contains(QLatin1String("Grek")))
            schriften << text(rueckblicktext::Griechisch);
        if (!schriften.isEmpty())
            teil += QStringLiteral(" (") + schriften.join(QStringLiteral(", ")) + QLatin1Char(')');
        teile << teil;
    }
    if (m.aufschrift.size() <= KurzeAufschrift) {
        for (const QString &motiv : m.motive) {
            if (const int n = motivtext(motiv)) {
                teile << text(rueckblicktext::Motiv) + QLatin1Char(' ') + text(n);
                break;
            }
        }
    }
    if (!m.muenzzeichen.isEmpty())
        teile << text(rueckblicktext::Muenzzeichen) + QLatin1Char(' ') + m.muenzzeichen;
    if (teile.isEmpty())
        return {};
    return text(rueckblicktext::ErkennbarAn) + QLatin1Char(' ') + teile.join(QStringLiteral(", "));
}

} // namespace quiz
