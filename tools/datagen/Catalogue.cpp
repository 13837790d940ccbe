// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "Catalogue.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <deque>
#include <memory>

namespace datagen {

namespace {

// The kit's motifs in the order of the Motif enumeration, with the highest variant each draws
// differently (a variant above it would look like another coin's and is refused).
struct MotifName
{
    const char *name;
    int maxVariant;
};
const MotifName kMotifs[] = {
    {"None", 0},         {"Portrait", (1 << 15) - 1},
    {"TwoPortraits", 2}, {"Marianne", 1},
    {"Sower", 1},        {"Vitruvian", 0},
    {"Rider", 3},        {"Runner", 2},
    {"Statue", 3},       {"Idol", 0},
    {"Eagle", 0},        {"Lion", 0},
    {"Swans", 0},        {"Owl", 0},
    {"Bull", 1},         {"Marten", 0},
    {"Mouflon", 0},      {"Chamois", 0},
    {"Stork", 1},        {"Horses", 0},
    {"Bear", 0},         {"Fish", 0},
    {"Deer", 0},         {"Wolf", 0},
    {"OakTwig", 1},      {"Tree", 3},
    {"Berry", 0},        {"Flower", 5},
    {"Gate", 0},         {"Castle", 3},
    {"Tower", 3},        {"ThreeTowers", 0},
    {"Arches", 2},       {"Cathedral", 1},
    {"Church", 1},       {"Temple", 2},
    {"Columns", 12},     {"Harp", 0},
    {"Map", 5},          {"Shield", 15},
    {"MalteseCross", 0}, {"DoubleCross", 1},
    {"Seal", 3},         {"Monogram", 5},
    {"Sun", 0},          {"Keys", 1},
    {"Glagolitic", 0},   {"Ship", 4},
    {"Mountain", 1},     {"Stone", 0},
    {"Book", 0},         {"Hands", 0},
    {"Stars", 1},        {"Globe", 1},
    {"Braille", 0},      {"Heart", 1},
    {"Cross", 0},        {"Wreath", 0},
};
static_assert(std::size(kMotifs) == int(Motif::Wreath) + 1, "one name per motif");

const char *const kPortraitLooks[] = {"Right",   "Crown",    "Laurel", "Skullcap",  "Halo",
                                      "Beard",   "LongHair", "Bald",   "Ruff",      "Hood",
                                      "Glasses", "Hat",      "Bun",    "Moustache", "Collar"};
const char *const kMapShapes[] = {"Europe", "Estonia", "Croatia", "Cyprus", "Visegrad", "Latvia"};
const char *const kArms[] = {"Latvia",   "Malta",      "Andorra",  "Monaco",   "SanMarino", "Vatican",
                             "Slovakia", "Slovenia",   "Croatia",  "Portugal", "Spain",     "Lithuania",
                             "Estonia",  "Luxembourg", "Bulgaria", "Austria"};
const char *const kMonograms[] = {"Beatrix", "Albert", "Philippe", "Henri", "RI", "Monaco"};
const char *const kMetals[] = {"Copper",    "NordicGold",        "Silver",         "Brass",
                               "Aluminium", "BimetalSilverRing", "BimetalGoldRing"};
const char *const kLayouts[] = {"Vertical", "Horizontal", "Latvia", "Spain", "NordicCross",
                                "Greece",   "Vatican",    "Cyprus", "Malta", "Europe"};

template <size_t N> int indexOf(const char *const (&names)[N], const QString &name)
{
    for (size_t i = 0; i < N; ++i) {
        if (name == QLatin1String(names[i]))
            return int(i);
    }
    return -1;
}

// Named variants of the motifs that have them; others take a number.
const char *const *namedVariants(Motif m, size_t *count)
{
    switch (m) {
    case Motif::Map:
        *count = std::size(kMapShapes);
        return kMapShapes;
    case Motif::Shield:
        *count = std::size(kArms);
        return kArms;
    case Motif::Monogram:
        *count = std::size(kMonograms);
        return kMonograms;
    default:
        *count = 0;
        return nullptr;
    }
}

// Keeps the texts the structures point at alive as long as the catalogue.
class Strings
{
public:
    const char *keep(const QString &s)
    {
        if (s.isEmpty())
            return nullptr;
        return m_pool.emplace_back(s.toUtf8()).constData();
    }
    const char *keepAlways(const QString &s) { return m_pool.emplace_back(s.toUtf8()).constData(); }

private:
    std::deque<QByteArray> m_pool;
};

struct Reader
{
    Catalogue &out;
    QStringList *errors;
    std::shared_ptr<Strings> strings;
    QString where;
    QHash<QString, int> countryIndex; // two capitals -> index in out.countries

    void fail(const QString &what) { errors->append(where + QStringLiteral(": ") + what); }

    std::optional<int> number(const QString &field, const char *what, int low, int high)
    {
        bool ok = false;
        const int n = field.toInt(&ok);
        if (!ok || n < low || n > high) {
            fail(QStringLiteral("%1 \"%2\" is not a number from %3 to %4")
                     .arg(QLatin1String(what), field)
                     .arg(low)
                     .arg(high));
            return std::nullopt;
        }
        return n;
    }

    std::optional<MotifSpec> motif(const QString &field)
    {
        QString why;
        const auto m = parseMotif(field, &why);
        if (!m)
            fail(why);
        return m;
    }

    Country *country(const QString &code)
    {
        const auto it = countryIndex.constFind(code);
        if (it == countryIndex.cend()) {
            fail(QStringLiteral("country %1 has no \"country\" line before this one").arg(code));
            return nullptr;
        }
        return &out.countries[*it];
    }

    void line(const QStringList &f);
    void countryLine(const QStringList &f);
    void flagLine(const QStringList &f);
    void seriesLine(const QStringList &f);
    void commemorativeLine(const QStringList &f);
    void commonLine(const QStringList &f);
    void issueLine(const QStringList &f);
    void preEuroLine(const QStringList &f);
};

// Field counts of each kind of line: kind;country;year;subject;motif;source;...
struct LineKind
{
    const char *kind;
    int fields;
    void (Reader::*read)(const QStringList &);
};
const LineKind kLineKinds[] = {
    {"country", 8, &Reader::countryLine}, {"flag", 6, &Reader::flagLine},
    {"series", 8, &Reader::seriesLine},   {"commemorative", 8, &Reader::commemorativeLine},
    {"common", 7, &Reader::commonLine},   {"issue", 6, &Reader::issueLine},
    {"preeuro", 9, &Reader::preEuroLine},
};

void Reader::line(const QStringList &f)
{
    for (const LineKind &k : kLineKinds) {
        if (f[0] != QLatin1String(k.kind))
            continue;
        if (f.size() != k.fields) {
            fail(QStringLiteral("a \"%1\" line has %2 fields, not %3")
                     .arg(QLatin1String(k.kind))
                     .arg(f.size())
                     .arg(k.fields));
            return;
        }
        (this->*k.read)(f);
        return;
    }
    fail(QStringLiteral("unknown kind of line \"%1\"").arg(f[0]));
}

// country;<code>;<name>;<inscription>;<former currency>;<euro since>;member|associate;<old legend>
void Reader::countryLine(const QStringList &f)
{
    if (!QRegularExpression(QStringLiteral("^[A-Z]{2}$")).match(f[1]).hasMatch()) {
        fail(QStringLiteral("country code \"%1\" is not two capitals").arg(f[1]));
        return;
    }
    if (countryIndex.contains(f[1])) {
        fail(QStringLiteral("country %1 is listed twice").arg(f[1]));
        return;
    }
    if (f[2].isEmpty() || f[3].isEmpty()) {
        fail(QStringLiteral("a country needs a name and an inscription"));
        return;
    }
    const auto since = number(f[5], "year", 1999, 2100);
    if (!since)
        return;
    if (f[6] != QLatin1String("member") && f[6] != QLatin1String("associate")) {
        fail(QStringLiteral("\"%1\" is neither member nor associate").arg(f[6]));
        return;
    }
    Country c{};
    c.code = strings->keepAlways(f[1]);
    c.name = strings->keepAlways(f[2]);
    c.inscription = strings->keepAlways(f[3]);
    c.currency = strings->keepAlways(f[4]);
    c.euroSince = *since;
    c.member = f[6] == QLatin1String("member");
    c.oldLegend = strings->keep(f[7]);
    c.flag = {FlagLayout::Vertical, {0, 0, 0}, 3, -1};
    countryIndex.insert(f[1], int(out.countries.size()));
    out.countries.append(c);
}

// flag;<code>;<layout>;<colours RRGGBB, space-separated>;<bands>;<arms on the flag or empty>
void Reader::flagLine(const QStringList &f)
{
    Country *c = country(f[1]);
    if (!c)
        return;
    const int layout = indexOf(kLayouts, f[2]);
    if (layout < 0) {
        fail(QStringLiteral("unknown flag layout \"%1\"").arg(f[2]));
        return;
    }
    const QStringList colours = f[3].split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (colours.isEmpty() || colours.size() > 3) {
        fail(QStringLiteral("a flag has one to three colours"));
        return;
    }
    Flag flag{FlagLayout(layout), {0, 0, 0}, 3, -1};
    for (int i = 0; i < colours.size(); ++i) {
        bool ok = false;
        flag.colours[size_t(i)] = colours[i].toUInt(&ok, 16);
        if (!ok || colours[i].size() != 6) {
            fail(QStringLiteral("colour \"%1\" is not RRGGBB").arg(colours[i]));
            return;
        }
    }
    const auto bands = number(f[4], "band count", 1, 9);
    if (!bands)
        return;
    flag.bands = *bands;
    if (!f[5].isEmpty()) {
        flag.emblem = indexOf(kArms, f[5]);
        if (flag.emblem < 0) {
            fail(QStringLiteral("unknown arms \"%1\"").arg(f[5]));
            return;
        }
    }
    c->flag = flag;
}

// series;<code>;<first year>;<legend, empty: the inscription>;<1, 3, 4 or 8 motifs>;<source>;
// <kinds: all|euro>;<badge motif or empty>
void Reader::seriesLine(const QStringList &f)
{
    Country *c = country(f[1]);
    const auto year = number(f[2], "year", 1999, 2100);
    if (!c || !year)
        return;
    QList<MotifSpec> m;
    for (const QString &part : f[4].split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const auto drawn = motif(part);
        if (!drawn)
            return;
        m.append(*drawn);
    }
    Designs d{};
    switch (m.size()) {
    case 1:
        d = same(m[0]);
        break;
    case 3:
        d = three(m[0], m[1], m[2]);
        break;
    case 4:
        d = four(m[0], m[1], m[2], m[3]);
        break;
    case 8:
        std::copy(m.begin(), m.end(), d.begin());
        break;
    default:
        fail(QStringLiteral("a series has 1, 3, 4 or 8 motifs, not %1").arg(m.size()));
        return;
    }
    Series s{*year, d};
    // An empty legend field keeps the inscription; "-" draws none.
    s.legend = f[3] == QLatin1String("-") ? "" : strings->keep(f[3]);
    if (f[6] == QLatin1String("euro"))
        s.kinds = 0xC0;
    else if (f[6] != QLatin1String("all")) {
        fail(QStringLiteral("series kinds \"%1\" is neither all nor euro").arg(f[6]));
        return;
    }
    if (!f[7].isEmpty()) {
        const auto badge = motif(f[7]);
        if (!badge)
            return;
        s.badge = *badge;
    }
    s.source = strings->keep(f[5]);
    if (!c->series.isEmpty() && c->series.last().year >= s.year) {
        fail(QStringLiteral("series of %1 are not in the order of their years").arg(f[1]));
        return;
    }
    c->series.append(s);
}

// commemorative;<code>;<year>;<legend as on the coin>;<motif>;<source>;<file name>;<topic>
void Reader::commemorativeLine(const QStringList &f)
{
    Country *c = country(f[1]);
    const auto year = number(f[2], "year", 2004, 2100);
    if (!c || !year)
        return;
    const auto m = motif(f[4]);
    if (!m)
        return;
    if (f[3].isEmpty() || f[5].isEmpty()) {
        fail(QStringLiteral("a commemorative needs its legend and its source"));
        return;
    }
    const QString file = f[6];
    if (!QRegularExpression(QStringLiteral("^S_%1_[a-z]$").arg(*year)).match(file).hasMatch()) {
        fail(QStringLiteral("file name \"%1\" is not S_%2_ and a letter").arg(file).arg(*year));
        return;
    }
    for (const Commemorative &o : c->commemoratives) {
        if (QLatin1String(o.file) == file) {
            fail(QStringLiteral("%1 is used twice").arg(file));
            return;
        }
        // Two coins of one year must be told apart by their picture, not only by their legend.
        if (o.year == *year && o.motif.motif == m->motif && o.motif.variant == m->variant) {
            fail(QStringLiteral("%1 draws the same motif as %2").arg(file, QLatin1String(o.file)));
            return;
        }
    }
    Commemorative coin{*year, *m, strings->keepAlways(f[3])};
    coin.source = strings->keep(f[5]);
    coin.file = strings->keepAlways(file);
    coin.topic = strings->keep(f[7]);
    c->commemoratives.append(coin);
}

// common;<code>;<year>;;;<source>;<file name>: the country's coin of that year's common issue.
void Reader::commonLine(const QStringList &f)
{
    Country *c = country(f[1]);
    const auto year = number(f[2], "year", 2004, 2100);
    if (!c || !year)
        return;
    if (f[6] != QStringLiteral("G_%1").arg(*year)) {
        fail(QStringLiteral("file name \"%1\" is not G_%2").arg(f[6]).arg(*year));
        return;
    }
    if (!std::any_of(out.commonIssues.cbegin(), out.commonIssues.cend(),
                     [&](const CommonIssue &i) { return i.year == *year; })) {
        fail(QStringLiteral("there is no common issue of %1").arg(*year));
        return;
    }
    if (c->commonIssueYears.contains(*year)) {
        fail(QStringLiteral("G_%1 is listed twice").arg(*year));
        return;
    }
    c->commonIssueYears.append(*year);
}

// issue;;<year>;<caption>;<motif>;<source>: a design all member states issued together.
void Reader::issueLine(const QStringList &f)
{
    const auto year = number(f[2], "year", 2004, 2100);
    const auto m = motif(f[4]);
    if (!year || !m)
        return;
    CommonIssue issue{*year, *m, strings->keepAlways(f[3])};
    issue.source = strings->keep(f[5]);
    out.commonIssues.append(issue);
}

// preeuro;<code>;<year>;<unit>;<picture motif>;<source>;<tag>;<value>;<metal>
void Reader::preEuroLine(const QStringList &f)
{
    Country *c = country(f[1]);
    const auto year = number(f[2], "year", 1900, 2100);
    const auto m = motif(f[4]);
    if (!c || !year || !m)
        return;
    const int metal = indexOf(kMetals, f[8]);
    if (metal < 0) {
        fail(QStringLiteral("unknown metal \"%1\"").arg(f[8]));
        return;
    }
    if (!QRegularExpression(QStringLiteral("^[A-Za-z0-9]+$")).match(f[6]).hasMatch()) {
        fail(QStringLiteral("tag \"%1\" is not letters and digits").arg(f[6]));
        return;
    }
    PreEuroCoin p{strings->keepAlways(f[6]),
                  strings->keepAlways(f[7]),
                  strings->keepAlways(f[3]),
                  Metal(metal),
                  *m,
                  *year};
    p.source = strings->keep(f[5]);
    c->preEuro.append(p);
}

} // namespace

std::optional<MotifSpec> parseMotif(const QString &text, QString *why)
{
    const QString name = text.section(QLatin1Char(':'), 0, 0);
    const QString variant = text.section(QLatin1Char(':'), 1);
    int motif = -1;
    for (size_t i = 0; i < std::size(kMotifs); ++i) {
        if (name == QLatin1String(kMotifs[i].name))
            motif = int(i);
    }
    if (motif < 0) {
        *why = QStringLiteral("unknown motif \"%1\"").arg(name);
        return std::nullopt;
    }
    MotifSpec m{Motif(motif), 0};
    if (variant.isEmpty())
        return m;
    size_t named = 0;
    const char *const *names = namedVariants(m.motif, &named);
    if (m.motif == Motif::Portrait) {
        for (const QString &look : variant.split(QLatin1Char('+'))) {
            const int bit = indexOf(kPortraitLooks, look);
            if (bit < 0) {
                *why = QStringLiteral("unknown portrait look \"%1\"").arg(look);
                return std::nullopt;
            }
            m.variant |= 1 << bit;
        }
        return m;
    }
    for (size_t i = 0; i < named; ++i) {
        if (variant == QLatin1String(names[i])) {
            m.variant = int(i);
            return m;
        }
    }
    bool ok = false;
    m.variant = variant.toInt(&ok);
    if (!ok || m.variant < 0 || m.variant > kMotifs[motif].maxVariant) {
        *why = QStringLiteral("motif %1 has no variant \"%2\"").arg(name, variant);
        return std::nullopt;
    }
    return m;
}

QString motifText(const MotifSpec &m)
{
    const QString name = QLatin1String(kMotifs[int(m.motif)].name);
    if (m.motif == Motif::Portrait) {
        QStringList looks;
        for (size_t bit = 0; bit < std::size(kPortraitLooks); ++bit) {
            if (m.variant & (1 << bit))
                looks.append(QLatin1String(kPortraitLooks[bit]));
        }
        return looks.isEmpty() ? name : name + QLatin1Char(':') + looks.join(QLatin1Char('+'));
    }
    size_t named = 0;
    const char *const *names = namedVariants(m.motif, &named);
    if (names && m.variant >= 0 && size_t(m.variant) < named)
        return name + QLatin1Char(':') + QLatin1String(names[m.variant]);
    return m.variant == 0 ? name : name + QLatin1Char(':') + QString::number(m.variant);
}

Catalogue parseCatalogue(const QList<QPair<QString, QByteArray>> &files, QStringList *errors)
{
    Catalogue out;
    auto strings = std::make_shared<Strings>();
    out.keepAlive = strings;
    Reader r{out, errors, strings, QString(), {}};
    for (const auto &[fileName, bytes] : files) {
        const QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i) {
            const QString text = lines[i].trimmed();
            if (text.isEmpty() || text.startsWith(QLatin1Char('#')))
                continue;
            r.where = QStringLiteral("%1:%2").arg(fileName).arg(i + 1);
            QStringList fields = text.split(QLatin1Char(';'));
            for (QString &field : fields)
                field = field.trimmed();
            r.line(fields);
        }
    }
    return out;
}

namespace {

struct BuiltIn
{
    Catalogue catalogue;
    QStringList errors;

    BuiltIn()
    {
        // The common issues come first: the countries' "common" lines name them.
        const QString dir = QStringLiteral(":/datagen/catalogue/");
        QStringList names = QDir(dir).entryList({QStringLiteral("*.csv")}, QDir::Files, QDir::Name);
        names.removeOne(QStringLiteral("common.csv"));
        names.prepend(QStringLiteral("common.csv"));
        QList<QPair<QString, QByteArray>> files;
        for (const QString &name : names) {
            QFile f(dir + name);
            if (!f.open(QIODevice::ReadOnly)) {
                errors.append(QStringLiteral("data/catalogue/%1: cannot be read").arg(name));
                continue;
            }
            files.append({QStringLiteral("data/catalogue/") + name, f.readAll()});
        }
        catalogue = parseCatalogue(files, &errors);
        // In the order of their names, as the flag buttons and the coin folders stand.
        QCollator collator{QLocale(QLocale::German, QLocale::Germany)};
        std::stable_sort(
            catalogue.countries.begin(), catalogue.countries.end(), [&](const Country &a, const Country &b) {
                return collator.compare(QString::fromUtf8(a.name), QString::fromUtf8(b.name)) < 0;
            });
        if (catalogue.countries.isEmpty())
            errors.append(QStringLiteral("data/catalogue: no country"));
    }
};

const BuiltIn &builtIn()
{
    static const BuiltIn b;
    return b;
}

} // namespace

const Catalogue &builtInCatalogue()
{
    return builtIn().catalogue;
}

const QStringList &builtInCatalogueErrors()
{
    return builtIn().errors;
}

} // namespace datagen
