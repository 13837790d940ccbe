// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "online/rules/OnlinePolicy.h"

#include "core/Seams.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace online {

namespace {

// lesen finds a setting by these prefixes and zeilen writes them, so both sides stay in step.
// Changing one orphans the lines in existing settings files, and those settings fall back to their
// defaults. The space after the colon is part of the match.
const QString SchluesselWebadresse = QStringLiteral("Webadresse: ");
const QString SchluesselInstaller = QStringLiteral("Installationsprogramm: ");
const QString SchluesselSignatur = QStringLiteral("Signaturschluessel: ");
const QString SchluesselAutomatisch = QStringLiteral("Updatepruefung: ");

// The project's signing key for installers; the matching secret key stays with the release build.
const QString Projektschluessel = QStringLiteral("f8926fd1d94bbe929c7e94341bddab7a8fc16ee30bc1aae9e8e7f3622cb116e1");

// The first matching line wins. A missing line and an empty value both give an empty string, which
// lesen takes as "keep the default".
QString wert(const QStringList &zeilen, const QString &schluessel)
{
    for (const QString &z : zeilen) {
        if (z.startsWith(schluessel))
            return z.mid(schluessel.size()).trimmed();
    }
    return {};
}

QString basisadresse(QString text)
{
    text = text.trimmed();
    if (text.isEmpty())
        return {};
    if (!text.contains(QLatin1String("://")))
        text.prepend(QLatin1String("https://"));
    while (text.endsWith(QLatin1Char('/')))
        text.chop(1);
    return sichereAdresse(QUrl(text, QUrl::StrictMode)) ? text : QString();
}

// The settings are read at every start; plain character checks keep Qt's pattern engine (and its
// library's pages) out of the start-up.
bool istSchluessel(const QString &hex)
{
    // The length test has to stand beside all_of, which is true for an empty string.
    return hex.size() == 64 && std::all_of(hex.cbegin(), hex.cend(), [](QChar c) {
               return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
           });
}

// One or more "/name" parts, names of ASCII letters, digits, ".", "_" and "-".
bool istDateipfad(const QString &pfad)
{
    if (!pfad.startsWith(QLatin1Char('/')) || pfad.endsWith(QLatin1Char('/')) || pfad.contains(QLatin1String("//")))
        return false;
    return std::all_of(pfad.cbegin(), pfad.cend(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'.' ||
               c == u'_' || c == u'-' || c == u'/';
    });
}

} // namespace

bool sichereAdresse(const QUrl &url)
{
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

bool weiterleitungErlaubt(const QUrl &ziel)
{
    return sichereAdresse(ziel);
}

QUrl adresse(const QString &webadresse, const QString &pfad)
{
    QUrl url(webadresse);
    QString basis = url.path();
    while (basis.endsWith(QLatin1Char('/')))
        basis.chop(1);
    url.setPath(basis + (pfad.startsWith(QLatin1Char('/')) ? pfad : QLatin1Char('/') + pfad));
    return url;
}

std::optional<QUrl> browserziel(const QUrl &seite, const QString &link)
{
    // A relative link takes scheme and host from the page, so the checks below must look at the
    // resolved address, not at the link text.
    const QUrl ziel = seite.resolved(QUrl(link.trimmed()));
    const QString schema = ziel.scheme();
    if (!ziel.isValid() || ziel.host().isEmpty() ||
        (schema != QLatin1String("http") && schema != QLatin1String("https")))
        return std::nullopt;
    return ziel;
}

std::optional<QString> metaWeiterleitung(const QString &html)
{
    // Static inside the function, so the patterns are built on the first call and not at program
    // start.
    static const QRegularExpression meta(
        QStringLiteral(R"(<meta\b[^>]*\bhttp-equiv\s*=\s*["']?refresh\b[^>]*>)"),
        QRegularExpression::CaseInsensitiveOption);
    // Applied only to the tag found by the first pattern: content="5; url=seite.html" gives
    // "seite.html". The target ends at a quote, a space or ">".
    static const QRegularExpression ziel(QStringLiteral(R"(\bcontent\s*=\s*["']?\s*\d*\s*[;,]?\s*url\s*=\s*['"]?([^'"\s>]+))"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = meta.match(html);
    if (!m.hasMatch())
        return std::nullopt;
    const QRegularExpressionMatch z = ziel.match(m.captured(0));
    if (!z.hasMatch())
        return std::nullopt;
    return z.captured(1);
}

Einstellungen standard()
{
    // These values are both the starting point of lesen and the yardstick of zeilen. A changed
    // default therefore also reaches players whose file has no line for it.
    Einstellungen e;
    e.webadresse = seams::Webadresse;
#ifdef Q_OS_WIN
    e.installerpfad = QStringLiteral("/Talerjagd-Installation.exe");
#else
    e.installerpfad = QStringLiteral("/Talerjagd-Installation.deb");
#endif
    e.signaturschluessel = Projektschluessel;
    e.automatisch = true;
    return e;
}

Einstellungen lesen(const QStringList &zeilen)
{
    Einstellungen e = standard();
    const QString basis = basisadresse(wert(zeilen, SchluesselWebadresse));
    if (!basis.isEmpty())
        e.webadresse = basis;
    // Only a plain file name on the site: the path decides the file written into "Download".
    const QString installer = wert(zeilen, SchluesselInstaller);
    // Dots are allowed in names, so "/a/../b" passes istDateipfad and only the second test rejects
    // it.
    if (istDateipfad(installer) && !installer.contains(QLatin1String("/..")))
        e.installerpfad = installer;
    const QString schluessel = wert(zeilen, SchluesselSignatur);
    // Stored in lower case like the default, so the same key typed in capitals does not count as a
    // difference in zeilen.
    if (istSchluessel(schluessel))
        e.signaturschluessel = schluessel.toLower();
    // Only an exact "N" switches the check off; a missing line or any other value leaves it on,
    // matching the default in standard().
    e.automatisch = wert(zeilen, SchluesselAutomatisch) != QLatin1String("N");
    return e;
}

QStringList zeilen(const Einstellungen &e)
{
    const Einstellungen s = standard();
    QStringList z;
    if (e.webadresse != s.webadresse)
        z << SchluesselWebadresse + e.webadresse;
    if (e.installerpfad != s.installerpfad)
        z << SchluesselInstaller + e.installerpfad;
    if (e.signaturschluessel != s.signaturschluessel)
        z << SchluesselSignatur + e.signaturschluessel;
    // While the default is true, "N" is the only value that gets written here.
    if (e.automatisch != s.automatisch)
        z << SchluesselAutomatisch + QLatin1String(e.automatisch ? "J" : "N");
    return z;
}

QString installerdatei(const Einstellungen &e)
{
    // Folders on the site are dropped: "/spiel/setup.deb" gives "setup.deb".
    return QFileInfo(e.installerpfad).fileName();
}

} // namespace online
