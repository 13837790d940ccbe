// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "core/InstallCheck.h"

#include "core/DataFiles.h"
#include "core/EventLog.h"
#include "core/Settings.h"
#include "localisation/rules/LanguageTexts.h"

#include <QDir>
#include <QFileInfo>

namespace installation {

const QStringList &pflichtdateien()
{
    static const QStringList dateien = [] {
        QStringList l{QStringLiteral("\\Handbuch.pdf"), QStringLiteral("\\Intro.rpj"), QStringLiteral("\\Pause.emf"),
                      QStringLiteral("\\Flaggen\\Extra\\Europa.rpb")};
        for (const char *j : {"Joker_5050", "Joker_5050_close", "Joker_change", "Joker_gift", "Joker_Icon"})
            l << QStringLiteral("\\Joker\\%1.rpb").arg(QLatin1String(j));
        for (const char *v : {"1c", "1e", "2c", "2e", "5c", "10c", "20c", "50c", "b", "deckblatt", "falsch",
                              "fragezeichen", "ge", "k1c", "k1e", "k2c", "k2e", "k5c", "k10c", "k20c", "k50c", "kb",
                              "kge", "kse", "kv", "leer", "richtig", "se", "Spieler1", "Spieler2", "v", "vleer"})
            l << QStringLiteral("\\Muenzen\\Vorderseiten\\%1.emf").arg(QLatin1String(v));
        for (int s : {2, 3, 4, 5, 6, 9, 11, 12})
            l << QStringLiteral("\\Sounds\\%1.rsm").arg(s);
        l << QStringLiteral("\\Sprachen\\Deutsch.lan");
        return l;
    }();
    return dateien;
}

namespace {

// Nearest integer to zaehler / nenner (nenner > 0), halves to the even neighbour.
int gerundet(int zaehler, int nenner)
{
    int q = zaehler / nenner;
    int r = zaehler % nenner;
    if (r < 0) {
        r += nenner;
        --q;
    }
    if (2 * r > nenner || (2 * r == nenner && (q & 1)))
        ++q;
    return q;
}

} // namespace

int versatz(int p)
{
    return gerundet(7 * p * p - 45 * p + 12, 2 * p + 3);
}

QByteArray Verschleiern(const QByteArray &klartext)
{
    QByteArray s = klartext;
    for (qsizetype i = 0; i < s.size(); ++i)
        s[i] = char((uchar(s[i]) - versatz(int(i + 1))) & 0xFF);
    return s;
}

QByteArray entschleiern(const QByteArray &verschleiert)
{
    QByteArray s = verschleiert;
    for (qsizetype i = 0; i < s.size(); ++i)
        s[i] = char((uchar(s[i]) + versatz(int(i + 1))) & 0xFF);
    return s;
}

bool ladeSpracheDesSpielers(const QString &programmordner, Sprachtexte &texte)
{
    const QString einstellungen = daten::pfad(programmordner, QStringLiteral("\\Einstellungen.set"));
    if (QFileInfo::exists(einstellungen)) {
        if (const auto zeilen = daten::zeilenLesen(einstellungen)) {
            const QString sprache = einstellungen::lesen(*zeilen).sprache;
            if (!sprache.isEmpty() && !sprache.contains(QLatin1Char('/')) && !sprache.contains(QLatin1Char('\\')) &&
                texte.laden(daten::pfad(programmordner, QStringLiteral("\\Sprachen\\") + sprache +
                                                            QStringLiteral(".lan"))))
                return true;
        }
    }
    const QString deutsch = daten::pfad(programmordner, QStringLiteral("\\Sprachen\\Deutsch.lan"));
    return QFileInfo::exists(deutsch) && texte.laden(deutsch);
}

QString ersteFehlendeDatei(const QString &programmordner)
{
    for (const QString &datei : pflichtdateien()) {
        if (!QFileInfo::exists(daten::pfad(programmordner, datei)))
            return datei;
    }
    return {};
}

bool DefaultDatein(const QString &programmordner, Sprachtexte &texte, EventLog &log, daten::Befunde &befunde)
{
    // A folder without the game's files (a home directory, say) is no data folder: nothing is
    // written into it, and the finding names the file that is missing.
    const QString fehlt = ersteFehlendeDatei(programmordner);
    if (!fehlt.isEmpty()) {
        log.logeintrag(QStringLiteral("Datein fehlen"));
        befunde.append({daten::Befund::Art::Fehlt, QDir::toNativeSeparators(daten::pfad(programmordner, fehlt))});
        return false;
    }

    // Start-up has not chosen a language yet; these messages speak German.
    texte.laden(daten::pfad(programmordner, QStringLiteral("\\Sprachen\\Deutsch.lan")));

    const QString einstellungen = daten::pfad(programmordner, QStringLiteral("\\Einstellungen.set"));
    // "... was created" only after a write that worked; a failed one is said as such, in its turn.
    const auto geschrieben = [&](const QString &datei, bool ok, const QString &grund) {
        befunde.append(ok ? daten::Befund{daten::Befund::Art::Angelegt, datei}
                          : daten::Befund{daten::Befund::Art::NichtGespeichert, datei, grund});
    };
    QString grund;
    if (!QFileInfo::exists(einstellungen)) {
        const bool ok = daten::zeilenSchreiben(einstellungen, einstellungen::standardDatei(), &grund);
        geschrieben(einstellungen, ok, grund);
    }
    const QString info = daten::pfad(programmordner, QStringLiteral("\\Info.vd"));
    if (!QFileInfo::exists(info)) {
        const bool ok = daten::bytesSchreiben(info, Verschleiern(daten::nachCp1252(StandardVersion)) + "\r\n", &grund);
        geschrieben(info, ok, grund);
    }
    return true;
}

} // namespace installation
