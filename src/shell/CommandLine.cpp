// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/CommandLine.h"

#include "core/DataFiles.h"
#include "core/PlayerFolder.h"
#include "core/Settings.h"
#include "shell/CommandLineTexts.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

#include <iterator>

namespace befehlszeile {

namespace {

// Built in for a data folder without the chosen language's file; otherwise every line comes from that
// file, and only a text an older file lacks falls back to its English here.
constexpr const char *englisch[] = {
    "Usage: %1 [options]",
    "A quiz game about euro coins: name the country of each coin.",
    "Options:",
    "Show this help and exit.",
    "Show the program version and exit.",
    "Use DIR as the data folder.",
    "DIR",
    "unknown option '%1'",
    "unexpected argument '%1'",
    "missing value after '%1'",
    "Try '%1 --help' for more information.",
};
static_assert(std::size(englisch) == befehlszeilentext::Tipp - befehlszeilentext::Aufruf + 1);

class Texte
{
public:
    explicit Texte(const std::optional<Sprachtexte> &sprache) : m_sprache(sprache) {}
    QString operator()(int n) const
    {
        if (m_sprache) {
            const QString t = m_sprache->textEinfuegen(Standardsprachoffset + n);
            if (t != FehlerText)
                return t;
        }
        return QString::fromUtf8(englisch[n - befehlszeilentext::Aufruf]);
    }

private:
    const std::optional<Sprachtexte> &m_sprache;
};

// Options QApplication takes itself; they pass through untouched so a player's -style or -platform
// still works.
const QStringList qtOptionenMitWert = {
    QStringLiteral("platform"),     QStringLiteral("platformpluginpath"), QStringLiteral("platformtheme"),
    QStringLiteral("plugin"),       QStringLiteral("qwindowgeometry"),    QStringLiteral("qwindowicon"),
    QStringLiteral("qwindowtitle"), QStringLiteral("session"),            QStringLiteral("style"),
    QStringLiteral("stylesheet"),   QStringLiteral("display"),            QStringLiteral("geometry"),
    QStringLiteral("title"),        QStringLiteral("name"),               QStringLiteral("qmljsdebugger"),
};
const QStringList qtSchalter = {QStringLiteral("reverse"), QStringLiteral("widgetcount"), QStringLiteral("nograb"),
                                QStringLiteral("dograb"), QStringLiteral("sync")};

QString programmname(const QStringList &argumente)
{
    const QString name = argumente.isEmpty() ? QString() : QFileInfo(argumente.first()).fileName();
    return name.isEmpty() ? QStringLiteral("talerjagd") : name;
}

QString hilfetext(const Texte &t, const QString &programm)
{
    using namespace befehlszeilentext;
    const QString daten = QStringLiteral("--data ") + t(Ordner);
    const auto zeile = [](const QString &option, const QString &text) {
        return QStringLiteral("  ") + option.leftJustified(20) + QLatin1Char(' ') + text + QLatin1Char('\n');
    };
    return t(Aufruf).arg(programm) + QStringLiteral("\n") + t(Beschreibung) + QStringLiteral("\n\n") +
           t(Optionen) + QLatin1Char('\n') + zeile(QStringLiteral("-h, --help"), t(Hilfe)) +
           zeile(QStringLiteral("-v, --version"), t(Version)) + zeile(daten, t(Daten));
}

void fehlerErgebnis(const Texte &t, const QString &programm, const QString &meldung, Ergebnis &e)
{
    e.weiter = false;
    e.status = 2;
    e.fehler = programm + QStringLiteral(": ") + meldung + QLatin1Char('\n') +
               t(befehlszeilentext::Tipp).arg(programm) + QLatin1Char('\n');
}

} // namespace

Ergebnis lesen(const QStringList &argumente, const std::optional<Sprachtexte> &sprache)
{
    using namespace befehlszeilentext;
    const Texte t(sprache);
    const QString programm = programmname(argumente);
    Ergebnis e;

    QCommandLineParser parser;
    // Qt's own options are single-dash words (-platform, -style).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption hilfe(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption daten(QStringLiteral("data"), {}, QStringLiteral("DIR"));
    parser.addOptions({hilfe, version, daten});
    for (const QString &name : qtOptionenMitWert)
        parser.addOption(QCommandLineOption(name, {}, QStringLiteral("value")));
    for (const QString &name : qtSchalter)
        parser.addOption(QCommandLineOption(name));

    if (!parser.parse(argumente)) {
        // The parser's own message is English only; the offending argument is named again here.
        const QStringList unbekannt = parser.unknownOptionNames();
        if (!unbekannt.isEmpty()) {
            const QString name = unbekannt.first();
            fehlerErgebnis(
                t, programm,
                t(Unbekannt).arg((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name), e);
        } else {
            // The only other failure: an option that takes a value came last, without one.
            fehlerErgebnis(t, programm, t(OhneWert).arg(argumente.last()), e);
        }
        return e;
    }
    if (parser.isSet(hilfe)) {
        e.weiter = false;
        e.ausgabe = hilfetext(t, programm);
        return e;
    }
    if (parser.isSet(version)) {
        e.weiter = false;
        e.ausgabe = QStringLiteral("talerjagd " TJ_VERSION "\n");
        return e;
    }
    if (!parser.positionalArguments().isEmpty())
        fehlerErgebnis(t, programm, t(Zuviel).arg(parser.positionalArguments().first()), e);
    return e;
}

std::optional<Sprachtexte> gespeicherteSprache(const QStringList &argumente, const QString &aktuell,
                                               const QString &eigen)
{
    const auto daten = spielerordner::datenArgument(argumente);
    const QString gewaehlt = daten ? *daten : spielerordner::istDatenordner(aktuell) ? aktuell : eigen;
    const QString ordner = QDir(gewaehlt).absolutePath();
    const QString einstellungen = daten::pfad(ordner, QStringLiteral("\\Einstellungen.set"));
    if (!QFileInfo::exists(einstellungen))
        return std::nullopt;
    const auto zeilen = daten::zeilenLesen(einstellungen);
    const QString name = zeilen ? einstellungen::lesen(*zeilen).sprache : QString();
    // A name that would leave the language folder names no language.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return std::nullopt;
    Sprachtexte texte;
    if (!texte.laden(daten::pfad(ordner, QStringLiteral("\\Sprachen\\") + name + QStringLiteral(".lan"))))
        return std::nullopt;
    return texte;
}

} // namespace befehlszeile
