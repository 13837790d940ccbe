// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "core/PlayerFolder.h"
#include "localisation/MessageDialog.h"
#include "shell/CommandLine.h"
#include "shell/Startup.h"

#include <QApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char **argv)
{
    {
        // Before QApplication: --help and --version need no display, and a wrong option opens nothing.
        QStringList argumente;
        for (int i = 0; i < argc; ++i)
            argumente.append(QString::fromLocal8Bit(argv[i]));
        const befehlszeile::Ergebnis befehl = befehlszeile::lesen(
            argumente, befehlszeile::gespeicherteSprache(argumente, QDir::currentPath(), spielerordner::eigenerOrdner()));
        std::fputs(befehl.ausgabe.toLocal8Bit().constData(), stdout);
        std::fputs(befehl.fehler.toLocal8Bit().constData(), stderr);
        if (!befehl.weiter)
            return befehl.status;
    }
    QApplication app(argc, argv);
    // The game runs in its data folder. An installed game is started from the player's home, so it
    // prepares the player's own folder from the shared data and runs there.
    const spielerordner::Wahl wahl = spielerordner::waehleDatenordner(
        app.arguments(), QDir::currentPath(),
        spielerordner::installierterOrdner(QCoreApplication::applicationDirPath()),
        spielerordner::eigenerOrdner());
    if (!wahl.fehler.isEmpty()) {
        ZeigeMeldung(QStringLiteral("Der Datenordner konnte nicht angelegt werden.\n"
                                    "The data folder could not be created.\n\n") +
                         wahl.fehler,
                     Meldungsart::Fehler, NurOK);
        return 1;
    }
    if (!wahl.ordner.isEmpty() && !QDir::setCurrent(wahl.ordner)) {
        ZeigeMeldung(QStringLiteral("Der Datenordner fehlt.\nThe data folder is missing.\n\n") + wahl.ordner,
                     Meldungsart::Fehler, NurOK);
        return 1;
    }
    return starteSpiel();
}
