// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "Manual.h"

#include "CoinArt.h"
#include "Countries.h"
#include "Flags.h"
#include "Pictures.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextDocument>
#include <QUrl>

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

QString keyTable()
{
    // The keys of the game, as the player meets them.
    struct Row
    {
        const char *key, *what;
    };
    static const Row rows[] = {
        {"F1", "dieses Handbuch öffnen"},
        {"F2", "neues Spiel starten (wenn genug Münzen gewählt sind)"},
        {"F3 oder Pause", "Spiel anhalten und fortsetzen"},
        {"F4", "Highscores zeigen"},
        {"F5", "Fenster neu anordnen"},
        {"F6", "Münzüberblick (Sammlung)"},
        {"F7", "nach einer neuen Version suchen"},
        {"F8", "die Internetseite des Spiels öffnen"},
        {"F9", "das Startbild noch einmal zeigen"},
        {"F11", "Über Talerjagd"},
        {"Esc", "Spiel abbrechen; in anderen Fenstern: Fenster schließen"},
        {"Alt+F4", "Talerjagd beenden"},
        {"Strg+S", "Ton ein und aus"},
        {"Strg+A", "Animation ein und aus"},
        {"1, 2, 3", "Wechseljoker (neue Münze)"},
        {"4", "Freischuss"},
        {"5, 6, 7", "50:50-Joker"},
        {"zwei Buchstaben", "Antwort mit dem Länderkürzel, z. B. D und dann E für Deutschland"},
        {"zwei Ziffern (Ziffernblock)",
         "Antwort mit der Nummer auf dem Länderknopf, z. B. 1 und 0 für das erste Land"},
        {"Ziffernblock +, −, ×, ÷, Komma", "halb getippte Nummer löschen"},
    };
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" width=\"100%\">"
                                  "<tr><th align=\"left\">Taste</th><th align=\"left\">Wirkung</th></tr>");
    for (const Row &r : rows)
        html += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                    .arg(QString::fromUtf8(r.key), QString::fromUtf8(r.what));
    return html + QStringLiteral("</table>");
}

QString countryTable()
{
    QString html =
        QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\">"
                       "<tr><th align=\"left\">Flagge</th><th align=\"left\">Land</th>"
                       "<th align=\"left\">Kürzel</th><th align=\"left\">Aufschrift der Münzen</th>"
                       "<th align=\"left\">frühere Währung</th></tr>");
    for (const Country &c : countries()) {
        html += QStringLiteral("<tr><td><img src=\"flag:%1\" width=\"48\"></td><td>%1</td><td><b>%2</b></td>"
                               "<td>%3</td><td>%4</td></tr>")
                    .arg(QString::fromUtf8(c.name), QString::fromLatin1(c.code),
                         QString::fromUtf8(c.inscription), QString::fromUtf8(c.currency));
    }
    return html + QStringLiteral("</table>");
}

// One row per country: its 2 euro, a cent coin and a special coin, so the designs can be compared.
QString gallery()
{
    QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\" width=\"100%\">");
    const QList<Country> &all = countries();
    for (int i = 0; i < all.size(); ++i) {
        const QString name = QString::fromUtf8(all[i].name);
        if (i % 2 == 0)
            html += QStringLiteral("<tr>");
        html += QStringLiteral(
                    "<td><img src=\"coin:%1/8/0\" width=\"54\"></td><td><img src=\"coin:%1/4/0\" "
                    "width=\"46\"></td>"
                    "<td><img src=\"coin:%1/9/0\" width=\"54\"></td><td valign=\"middle\"><b>%1</b></td>")
                    .arg(name);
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

QByteArray manualPdf(QString *error)
{
    QFile source(QStringLiteral(":/datagen/Handbuch.html"));
    if (!source.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("manual text missing from the generator");
        return {};
    }
    QString html = QString::fromUtf8(source.readAll());
    html.replace(QStringLiteral("@TASTEN@"), keyTable());
    html.replace(QStringLiteral("@LAENDER@"), countryTable());
    html.replace(QStringLiteral("@GALERIE@"), gallery());

    QTextDocument doc;
    QFont base(QStringLiteral("DejaVu Serif"));
    base.setPointSizeF(10.5);
    doc.setDefaultFont(base);
    static const QRegularExpression img(
        QStringLiteral("src=\"((?:coin|kind|flag|joker|picture|country):[^\"]+)\""));
    QRegularExpressionMatchIterator it = img.globalMatch(html);
    QStringList done;
    while (it.hasNext()) {
        const QString url = it.next().captured(1);
        if (done.contains(url))
            continue;
        done.append(url);
        doc.addResource(QTextDocument::ImageResource, QUrl(url), resourceImage(url, 280));
    }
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

} // namespace datagen
