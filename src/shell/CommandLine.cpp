// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/CommandLine.h"

#include "core/DataFiles.h"
#include "core/PlayerFolder.h"
#include "core/Settings.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

namespace befehlszeile {

namespace {

// The language files hold the game's own texts only; these few lines for the console are kept here.
struct Texte
{
    const char *sprache;
    const char *aufruf, *beschreibung, *optionen;
    const char *hilfe, *version, *daten, *ordner;
    const char *unbekannt, *zuviel, *ohneWert, *tipp;
};

constexpr Texte englisch = {
    "English",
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

constexpr Texte texteListe[] = {
    englisch,
    {
        "Deutsch",
        "Aufruf: %1 [Optionen]",
        "Ein Quizspiel über Euromünzen: Nenne das Land jeder Münze.",
        "Optionen:",
        "Diese Hilfe zeigen und beenden.",
        "Die Programmversion zeigen und beenden.",
        "ORDNER als Datenordner nehmen.",
        "ORDNER",
        "unbekannte Option „%1“",
        "unerwartetes Argument „%1“",
        "fehlender Wert nach „%1“",
        "„%1 --help“ zeigt mehr.",
    },
    {
        "Français",
        "Usage : %1 [options]",
        "Un jeu de quiz sur les pièces en euros : nommez le pays de chaque pièce.",
        "Options :",
        "Afficher cette aide et quitter.",
        "Afficher la version du programme et quitter.",
        "Utiliser DOSSIER comme dossier de données.",
        "DOSSIER",
        "option inconnue « %1 »",
        "argument inattendu « %1 »",
        "valeur manquante après « %1 »",
        "Essayez « %1 --help » pour plus d'informations.",
    },
};

const Texte &texteFuer(const QString &sprache)
{
    for (const Texte &t : texteListe) {
        if (sprache == QString::fromUtf8(t.sprache))
            return t;
    }
    return englisch;
}

QString tr(const char *text) { return QString::fromUtf8(text); }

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
    const QString daten = QStringLiteral("--data ") + tr(t.ordner);
    const auto zeile = [](const QString &option, const QString &text) {
        return QStringLiteral("  ") + option.leftJustified(20) + QLatin1Char(' ') + text + QLatin1Char('\n');
    };
    return tr(t.aufruf).arg(programm) + QStringLiteral("\n") + tr(t.beschreibung) + QStringLiteral("\n\n") +
           tr(t.optionen) + QLatin1Char('\n') + zeile(QStringLiteral("-h, --help"), tr(t.hilfe)) +
           zeile(QStringLiteral("-v, --version"), tr(t.version)) + zeile(daten, tr(t.daten));
}

void fehlerErgebnis(const Texte &t, const QString &programm, const QString &meldung, Ergebnis &e)
{
    e.weiter = false;
    e.status = 2;
    e.fehler = programm + QStringLiteral(": ") + meldung + QLatin1Char('\n') + tr(t.tipp).arg(programm) +
               QLatin1Char('\n');
}

} // namespace

Ergebnis lesen(const QStringList &argumente, const QString &sprache)
{
    const Texte &t = texteFuer(sprache);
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
            fehlerErgebnis(t, programm,
                           tr(t.unbekannt).arg((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name),
                           e);
        } else {
            // The only other failure: an option that takes a value came last, without one.
            fehlerErgebnis(t, programm, tr(t.ohneWert).arg(argumente.last()), e);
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
        fehlerErgebnis(t, programm, tr(t.zuviel).arg(parser.positionalArguments().first()), e);
    return e;
}

QString gespeicherteSprache(const QStringList &argumente, const QString &aktuell, const QString &eigen)
{
    const auto daten = spielerordner::datenArgument(argumente);
    const QString ordner = daten ? *daten : spielerordner::istDatenordner(aktuell) ? aktuell : eigen;
    const QString einstellungen = daten::pfad(QDir(ordner).absolutePath(), QStringLiteral("\\Einstellungen.set"));
    if (!QFileInfo::exists(einstellungen))
        return {};
    const auto zeilen = daten::zeilenLesen(einstellungen);
    return zeilen ? einstellungen::lesen(*zeilen).sprache : QString();
}

} // namespace befehlszeile
