// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "Manual.h"

#include "CoinArt.h"
#include "Countries.h"
#include "Flags.h"
#include "Pictures.h"

#include <QBuffer>
#include <QCollator>
#include <QDir>
#include <QHash>
#include <QLocale>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextDocument>
#include <QUrl>

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>

namespace datagen {

namespace {

const Country *countryNamed(const QString &name)
{
    for (const Country &c : countries()) {
        if (QString::fromUtf8(c.name) == name)
            return &c;
    }
    return nullptr;
}

// Pictures named in the manual's text as "coin:<Land>/<kind>/<series>", "kind:<n>", "flag:<Land>".
QImage resourceImage(const QString &url, int px)
{
    const QStringList parts = url.section(QLatin1Char(':'), 1).split(QLatin1Char('/'));
    const QString scheme = url.section(QLatin1Char(':'), 0, 0);
    if (scheme == QLatin1String("flag")) {
        const Country *c = countryNamed(parts.value(0));
        return c ? flagLooks(c->flag).copy(0, 0, kFlagLookWidth, kFlagHeight + 4) : QImage();
    }
    if (scheme == QLatin1String("joker"))
        return jokerImage(parts.value(0));
    QImage img(px, px, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(double(px) / kCoinUnits, double(px) / kCoinUnits);
    PainterCanvas canvas(&p);
    if (scheme == QLatin1String("picture")) {
        const auto draw = fixedPicture(parts.value(0));
        if (draw)
            draw(canvas);
    } else if (scheme == QLatin1String("country")) {
        if (const Country *c = countryNamed(parts.value(0)))
            drawCountryPicture(canvas, *c);
    } else if (scheme == QLatin1String("kind")) {
        drawKindPicture(canvas, parts.value(0).toInt(), parts.value(1) == QLatin1String("klein"));
    } else if (scheme == QLatin1String("coin")) {
        const Country *c = countryNamed(parts.value(0));
        if (!c)
            return {};
        const int kind = parts.value(1).toInt();
        const int series = parts.value(2).toInt();
        if (kind >= 1 && kind <= 8)
            drawNationalSide(canvas, *c, c->series.value(series, c->series.first()), kind - 1);
        else if (kind == 9 && !c->commemoratives.isEmpty())
            drawCommemorative(canvas, *c, c->commemoratives.value(series, c->commemoratives.first()));
        else if (kind == 10 && !commonIssuesOf(*c).isEmpty())
            drawCommonIssue(canvas, *c, commonIssuesOf(*c).value(series, commonIssuesOf(*c).first()));
        else if (kind == 11 && !c->preEuro.isEmpty())
            drawPreEuroValue(canvas, *c, c->preEuro.value(series, c->preEuro.first()), 0);
        else if (kind == 12 && !c->preEuro.isEmpty())
            drawPreEuroPicture(canvas, *c, c->preEuro.value(series, c->preEuro.first()), 0);
    }
    p.end();
    return img;
}

// The language-dependent words of the generated tables, read from the source.
struct Language
{
    QString code; // <html lang="..">: the locale the country names come in
    QHash<QString, QString> currencies; // by country code; German takes the generator's own
};

QString countryName(const Country &c, const QString &language)
{
    // German shows the flag files' names, which are the folder names the game shows.
    if (language == QLatin1String("de"))
        return QString::fromUtf8(c.name);
    icu::UnicodeString name;
    icu::Locale("", c.code).getDisplayCountry(icu::Locale(language.toLatin1().constData()), name);
    return QString(reinterpret_cast<const QChar *>(name.getBuffer()), name.length());
}

// The countries in the order a reader of the language looks them up.
QList<const Country *> sortedCountries(const QString &language)
{
    QList<const Country *> list;
    for (const Country &c : countries())
        list.append(&c);
    const QCollator collator{QLocale(language)};
    std::stable_sort(list.begin(), list.end(), [&](const Country *a, const Country *b) {
        return collator.compare(countryName(*a, language), countryName(*b, language)) < 0;
    });
    return list;
}

QString countryRows(const Language &lang, QStringList *errors)
{
    QString html;
    for (const Country *c : sortedCountries(lang.code)) {
        const QString code = QString::fromLatin1(c->code);
        QString currency = lang.currencies.value(code);
        if (currency.isEmpty()) {
            if (lang.code != QLatin1String("de"))
                errors->append(QStringLiteral("manual (%1): no former currency for %2").arg(lang.code, code));
            currency = QString::fromUtf8(c->currency);
        }
        html += QStringLiteral("<tr><td><img src=\"flag:%1\" width=\"48\"></td><td>%2</td><td><b>%3</b></td>"
                               "<td>%4</td><td>%5</td></tr>")
                    .arg(QString::fromUtf8(c->name), countryName(*c, lang.code), code,
                         QString::fromUtf8(c->inscription), currency);
    }
    return html;
}

// One row per country: its 2 euro, a cent coin and a special coin, so the designs can be compared.
QString gallery(const QString &language)
{
    QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\" width=\"100%\">");
    const QList<const Country *> all = sortedCountries(language);
    for (int i = 0; i < all.size(); ++i) {
        if (i % 2 == 0)
            html += QStringLiteral("<tr>");
        html += QStringLiteral(
                    "<td><img src=\"coin:%1/8/0\" width=\"54\"></td><td><img src=\"coin:%1/4/0\" "
                    "width=\"46\"></td>"
                    "<td><img src=\"coin:%1/9/0\" width=\"54\"></td><td valign=\"middle\"><b>%2</b></td>")
                    .arg(QString::fromUtf8(all[i]->name), countryName(*all[i], language));
        if (i % 2 == 1 || i + 1 == all.size())
            html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

} // namespace

QByteArray withFixedStamps(QByteArray pdf)
{
    // PDF dates "D:YYYYMMDDHHmmSS" and XMP dates "YYYY-MM-DDTHH:mm:SS".
    static const QRegularExpression pdfDate(QStringLiteral("\\(D:\\d{14}"));
    static const QRegularExpression xmpDate(QStringLiteral("\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}:\\d{2}"));
    static const QRegularExpression uuid(QStringLiteral("uuid:[0-9a-fA-F-]{36}"));
    static const QRegularExpression trailerId(
        QStringLiteral("/ID \\[\\s*<([0-9a-fA-F]+)>\\s*<([0-9a-fA-F]+)>\\s*\\]"));
    QString text = QString::fromLatin1(pdf);
    auto replaceAll = [&](const QRegularExpression &re, auto make) {
        QRegularExpressionMatchIterator it = re.globalMatch(text);
        QList<QRegularExpressionMatch> found;
        while (it.hasNext())
            found.append(it.next());
        for (auto m = found.crbegin(); m != found.crend(); ++m) {
            const QString replacement = make(*m);
            text.replace(m->capturedStart(), m->capturedLength(), replacement);
        }
    };
    replaceAll(pdfDate, [](const QRegularExpressionMatch &) { return QStringLiteral("(D:20260101120000"); });
    replaceAll(xmpDate,
               [](const QRegularExpressionMatch &) { return QStringLiteral("2026-01-01T12:00:00"); });
    replaceAll(uuid, [](const QRegularExpressionMatch &) {
        return QStringLiteral("uuid:7a1e4d2c-0b5f-4c3a-9e61-5d2f8a9c0e11");
    });
    replaceAll(trailerId, [](const QRegularExpressionMatch &m) {
        QString s = m.captured(0);
        s.replace(m.capturedStart(1) - m.capturedStart(0), m.capturedLength(1),
                  QString(m.capturedLength(1), QLatin1Char('a')));
        s.replace(m.capturedStart(2) - m.capturedStart(0), m.capturedLength(2),
                  QString(m.capturedLength(2), QLatin1Char('b')));
        return s;
    });
    return text.toLatin1();
}

namespace {

const QRegularExpression &pictureReference()
{
    static const QRegularExpression re(
        QStringLiteral("src=\"((?:coin|kind|flag|joker|picture|country):[^\"]+)\"(?: width=\"(\\d+)\")?"));
    return re;
}

struct Source
{
    QString name; // the language file's name without ".lan"
    QString html;
    Language language;
};

// Every manual text the generator carries: one per language, named like the language's file.
QList<Source> sources(QStringList *errors)
{
    static const QRegularExpression lang(QStringLiteral("<html lang=\"([a-z]{2,3}(?:_[A-Z]{2})?)\""));
    static const QRegularExpression currencies(QStringLiteral("<!--@WAEHRUNGEN\n(.*?)-->\n?"),
                                               QRegularExpression::DotMatchesEverythingOption);
    QList<Source> out;
    const QDir dir(QStringLiteral(":/datagen/manual"));
    for (const QString &file : dir.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(file));
        if (!f.open(QIODevice::ReadOnly)) {
            errors->append(QStringLiteral("manual %1: cannot read").arg(file));
            continue;
        }
        Source s{file.chopped(5), QString::fromUtf8(f.readAll()), {}};
        const QRegularExpressionMatch m = lang.match(s.html);
        if (!m.hasMatch()) {
            errors->append(QStringLiteral("manual %1: no <html lang=\"..\">").arg(file));
            continue;
        }
        s.language.code = m.captured(1);
        const QRegularExpressionMatch c = currencies.match(s.html);
        if (c.hasMatch()) {
            for (const QString &line : c.captured(1).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                s.language.currencies.insert(line.left(2), line.mid(3).trimmed());
            s.html.remove(c.capturedStart(), c.capturedLength());
        }
        out.append(s);
    }
    if (out.isEmpty())
        errors->append(QStringLiteral("manual texts missing from the generator"));
    return out;
}

// The look all pages share, as the pages link it.
QByteArray styleSheet()
{
    QFile f(QStringLiteral(":/datagen/manual/") + kManualStyle);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString filled(const Source &s, QStringList *errors)
{
    QString html = s.html;
    html.replace(QStringLiteral("@LAENDER@"), countryRows(s.language, errors));
    html.replace(QStringLiteral("@GALERIE@"), gallery(s.language.code));
    return html;
}

// "coin:Deutschland/8/0" -> "coin-DE-8-0.png": ASCII names, whatever the country is called.
QString pictureFile(const QString &url)
{
    QStringList parts = url.section(QLatin1Char(':'), 1).split(QLatin1Char('/'));
    if (const Country *c = countryNamed(parts.value(0)))
        parts[0] = QString::fromLatin1(c->code);
    return url.section(QLatin1Char(':'), 0, 0) + QLatin1Char('-') + parts.join(QLatin1Char('-')) +
           QStringLiteral(".png");
}

} // namespace

QByteArray manualPdf(QString *error)
{
    QStringList errors;
    const QList<Source> all = sources(&errors);
    const auto german = std::find_if(all.cbegin(), all.cend(), [](const Source &s) { return s.language.code == QLatin1String("de"); });
    if (german == all.cend()) {
        *error = errors.isEmpty() ? QStringLiteral("German manual text missing from the generator") : errors.join(QLatin1Char('\n'));
        return {};
    }
    const QString html = filled(*german, &errors);

    QTextDocument doc;
    QFont base(QStringLiteral("DejaVu Serif"));
    base.setPointSizeF(10.5);
    doc.setDefaultFont(base);
    QRegularExpressionMatchIterator it = pictureReference().globalMatch(html);
    QStringList done;
    while (it.hasNext()) {
        const QString url = it.next().captured(1);
        if (done.contains(url))
            continue;
        done.append(url);
        doc.addResource(QTextDocument::ImageResource, QUrl(url), resourceImage(url, 280));
    }
    doc.addResource(QTextDocument::StyleSheetResource, QUrl(kManualStyle), QString::fromUtf8(styleSheet()));
    doc.setHtml(html);

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(QStringLiteral("Talerjagd – Handbuch"));
        writer.setCreator(QStringLiteral("Talerjagd"));
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(300);
        // The document adds its own margin of 2 cm when it is printed.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        doc.print(&writer);
    }
    buffer.close();
    return withFixedStamps(bytes);
}

QList<ManualFile> manualPages(QStringList *errors)
{
    QList<ManualFile> out;
    QHash<QString, int> widest; // picture -> the widest it is shown, in pixels
    for (const Source &s : sources(errors)) {
        QString html = filled(s, errors);
        QRegularExpressionMatchIterator it = pictureReference().globalMatch(html);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            int &w = widest[m.captured(1)];
            w = std::max(w, m.captured(2).isEmpty() ? 64 : m.captured(2).toInt());
        }
        for (auto p = widest.cbegin(); p != widest.cend(); ++p)
            html.replace(QStringLiteral("src=\"%1\"").arg(p.key()),
                         QStringLiteral("src=\"%1%2\"").arg(kManualPictures, pictureFile(p.key())));
        // A browser opening the page by itself needs to be told; the game's window reads UTF-8 anyway.
        html.replace(QStringLiteral("<head>\n"), QStringLiteral("<head>\n<meta charset=\"utf-8\">\n"));
        out.append({kManualFolder + s.name + QStringLiteral(".html"), html.toUtf8()});
    }
    const QByteArray css = styleSheet();
    if (css.isEmpty())
        errors->append(QStringLiteral("manual: %1 missing from the generator").arg(kManualStyle));
    out.append({kManualFolder + kManualStyle, css});
    // Twice the shown size, so the pictures stay sharp on a screen that doubles pixels.
    QStringList names = widest.keys();
    names.sort();
    for (const QString &url : names) {
        const QImage img = resourceImage(url, 2 * widest.value(url));
        if (img.isNull())
            errors->append(QStringLiteral("manual: no picture for %1").arg(url));
        else
            out.append({kManualFolder + kManualPictures + pictureFile(url), imageBytes(img, "PNG")});
    }
    return out;
}

} // namespace datagen
