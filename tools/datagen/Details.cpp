// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "Details.h"

#include "CoinArt.h"

#include <QStringList>

namespace datagen {

namespace {

// In the order of the Motif enumeration.
const char *const kMotifKeys[] = {
    "",       "portrait", "two-portraits", "marianne",     "sower",      "vitruvian",     "rider",
    "runner", "statue",   "idol",          "eagle",        "lion",       "swans",         "owl",
    "bull",   "marten",   "mouflon",       "chamois",      "stork",      "horses",        "bear",
    "fish",   "deer",     "wolf",          "oak-twig",     "tree",       "berry",         "flower",
    "gate",   "castle",   "tower",         "three-towers", "arches",     "cathedral",     "church",
    "temple", "columns",  "harp",          "map",          "shield",     "maltese-cross", "double-cross",
    "seal",   "monogram", "sun",           "keys",         "glagolitic", "ship",          "mountain",
    "stone",  "book",     "hands",         "stars",        "globe",      "braille",       "heart",
    "cross",  "wreath",
};
static_assert(std::size(kMotifKeys) == std::size_t(Motif::Wreath) + 1, "one key per motif");

QString motifs(std::initializer_list<MotifSpec> specs)
{
    QStringList keys;
    for (const MotifSpec &s : specs) {
        const QString key = motifKey(s.motif);
        if (!key.isEmpty() && !keys.contains(key))
            keys.append(key);
    }
    return keys.join(QLatin1Char('+'));
}

CoinDetail detail(const QString &dir, const QString &file, const QString &legend, const QString &motif)
{
    return {dir + file, legend, scriptsOf(legend), motif, {}};
}

// Tabs and line breaks would split the line; the drawn legends have neither.
QString field(const QString &text)
{
    QString t = text;
    t.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return t;
}

} // namespace

QString motifKey(Motif motif)
{
    const auto i = std::size_t(motif);
    return i < std::size(kMotifKeys) ? QString::fromLatin1(kMotifKeys[i]) : QString();
}

QString scriptsOf(const QString &text)
{
    QStringList scripts;
    for (const QChar c : text) {
        if (!c.isLetter())
            continue;
        const char *code = c.script() == QChar::Script_Cyrillic ? "Cyrl"
                           : c.script() == QChar::Script_Greek  ? "Grek"
                                                                : "Latn";
        if (!scripts.contains(QLatin1String(code)))
            scripts.append(QLatin1String(code));
    }
    return scripts.join(QLatin1Char('+'));
}

QList<CoinDetail> coinDetails(const Country &country, int countryIndex)
{
    const QString name = QString::fromUtf8(country.name);
    const QString dir = name + QLatin1Char('/');
    const QString inscription = QString::fromUtf8(country.inscription);
    const QString oldLegend = country.oldLegend ? QString::fromUtf8(country.oldLegend) : inscription;
    QList<CoinDetail> out;
    for (const Series &s : country.series) {
        for (int k = 0; k < 8; ++k) {
            if (!(s.kinds & (1u << k)))
                continue;
            const QString file = QStringLiteral("%1_%2.emf")
                                     .arg(QLatin1String(euroKinds()[std::size_t(k)].prefix))
                                     .arg(s.year);
            out.append(detail(dir, file, legendOf(country, s), motifs({s.designs[std::size_t(k)], s.badge})));
        }
    }
    // The catalogue names each commemorative's file: a letter is never given to another coin.
    for (const Commemorative &s : country.commemoratives)
        out.append(detail(dir, QString::fromLatin1(s.file) + QStringLiteral(".emf"), inscription, motifs({s.motif})));
    for (const CommonIssue &g : commonIssuesOf(country))
        out.append(detail(dir, QStringLiteral("G_%1.emf").arg(g.year), inscription, {}));
    for (const PreEuroCoin &p : country.preEuro) {
        const QString tag = QString::fromLatin1(p.tag);
        // The value side carries the old legend on every third currency only; the others are told by
        // the unit, the currency's own word.
        const bool legendOnValue = countryIndex % 3 == 2;
        out.append(detail(dir, QStringLiteral("v_") + tag + QStringLiteral(".emf"),
                          legendOnValue ? oldLegend : QString::fromUtf8(p.unit), {}));
        out.append(
            detail(dir, QStringLiteral("b_") + tag + QStringLiteral(".emf"), oldLegend, motifs({p.picture})));
    }
    return out;
}

QByteArray detailFile(const QList<Country> &countries)
{
    QByteArray out =
        "# What tells each coin's country. UTF-8, one coin a line, five fields separated by tabs:\n"
        "# coin file below Muenzen, legend, its scripts (ISO 15924), motifs, mint mark.\n";
    for (int i = 0; i < countries.size(); ++i) {
        for (const CoinDetail &d : coinDetails(countries[i], i))
            out += QStringList{field(d.file), field(d.legend), d.script, d.motif, field(d.mintMark)}
                       .join(QLatin1Char('\t'))
                       .toUtf8() +
                   '\n';
    }
    return out;
}

} // namespace datagen
