// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "core/PlayerFolder.h"

#include "core/DataFiles.h"
#include "core/InstallCheck.h"
#include "core/Settings.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

#ifndef TJ_DATEN_RELATIV
#define TJ_DATEN_RELATIV "../share/talerjagd"
#endif

namespace spielerordner {

bool istDatenordner(const QString &ordner)
{
    if (ordner.isEmpty() || !QFileInfo(ordner).isDir())
        return false;
    for (const QString &datei : installation::pflichtdateien())
        if (!QFileInfo::exists(daten::pfad(ordner, datei)))
            return false;
    return true;
}

bool istEigeneDatei(const QString &name)
{
    static const QStringList eigene{
        QStringLiteral("Einstellungen.set"), QStringLiteral("Info.vd"),  QStringLiteral("euro.hgs"),
        QStringLiteral("Memo.log"),          QStringLiteral("Sammlung.inf"), QStringLiteral("Download"),
        QStringLiteral("Statistik.csv")};
    for (const QString &e : eigene)
        if (name.compare(e, Qt::CaseInsensitive) == 0 || name.startsWith(e + QLatin1Char('.'), Qt::CaseInsensitive))
            return true;
    return false;
}

namespace {

constexpr auto alles = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;

// A link we made ourselves points at the same relative path inside the shared folder or inside some
// other "talerjagd" data folder (an older installation prefix); any other link is the player's.
bool vonUnsGemacht(const QFileInfo &link, const QString &quelle, const QString &relativ)
{
    const QString ziel = link.symLinkTarget();
    return ziel == quelle + QLatin1Char('/') + relativ || ziel.endsWith(QStringLiteral("/talerjagd/") + relativ);
}

void verlinke(const QString &basis, const QString &quelle, const QString &ziel, const QString &relativ, Abgleich &a)
{
    const QFileInfo info(ziel);
    if (info.isSymLink()) {
        if (info.symLinkTarget() == quelle)
            return;
        if (!vonUnsGemacht(info, basis, relativ))
            return;
        if (!QFile::remove(ziel)) {
            a.fehler << ziel + QStringLiteral(": cannot replace the link");
            return;
        }
    } else if (info.exists()) {
        return; // the player's own copy wins
    }
    if (QFile::link(quelle, ziel))
        ++a.angelegt;
    else
        a.fehler << ziel + QStringLiteral(": cannot create a link");
}

// A new player's folder starts with the default settings and the installed data's version file (the
// default where the installation has none), as part of making it: the "file was missing" notices of
// the installation check are for a damaged folder, not a new one.
void legeStandarddateienAn(const QString &geteilt, const QString &eigen, Abgleich &a)
{
    QString grund;
    const QString einstellungen = eigen + QStringLiteral("/Einstellungen.set");
    if (!daten::zeilenSchreiben(einstellungen, einstellungen::standardDatei(), &grund))
        a.fehler << einstellungen + QStringLiteral(": ") + grund;
    const QString info = eigen + QStringLiteral("/Info.vd");
    const QString installiert = geteilt + QStringLiteral("/Info.vd");
    const std::optional<QByteArray> vorhanden =
        QFileInfo::exists(installiert) ? daten::bytesLesen(installiert, nullptr, 4096) : std::nullopt;
    const QByteArray version =
        vorhanden ? *vorhanden
                  : installation::Verschleiern(daten::nachCp1252(installation::StandardVersion)) + "\r\n";
    if (!daten::bytesSchreiben(info, version, &grund))
        a.fehler << info + QStringLiteral(": ") + grund;
}

} // namespace

Abgleich abgleichen(const QString &geteilt, const QString &eigen)
{
    Abgleich a;
    const QString quelle = QDir(geteilt).absolutePath();
    const QDir quellDir(quelle);
    if (!QDir().mkpath(eigen)) {
        a.fehler << eigen + QStringLiteral(": cannot create the folder");
        return a;
    }

    QDirIterator neu(quelle, alles, QDirIterator::Subdirectories);
    while (neu.hasNext()) {
        neu.next();
        const QFileInfo info = neu.fileInfo();
        const QString relativ = quellDir.relativeFilePath(info.absoluteFilePath());
        // Names of the game's own files anywhere on the way stay out of the mirror.
        const QStringList teile = relativ.split(QLatin1Char('/'));
        if (std::any_of(teile.cbegin(), teile.cend(), istEigeneDatei))
            continue;
        const QString ziel = eigen + QLatin1Char('/') + relativ;
        if (info.isDir() && !info.isSymLink()) {
            if (!QFileInfo(ziel).isDir() && !QDir().mkpath(ziel))
                a.fehler << ziel + QStringLiteral(": cannot create the folder");
            continue;
        }
        verlinke(quelle, info.absoluteFilePath(), ziel, relativ, a);
    }

    // Links whose shared file has gone (an older data set) go with it.
    const QDir eigenDir(eigen);
    QDirIterator alt(eigen, alles, QDirIterator::Subdirectories);
    QStringList weg;
    while (alt.hasNext()) {
        alt.next();
        const QFileInfo info = alt.fileInfo();
        if (!info.isSymLink())
            continue;
        const QString relativ = eigenDir.relativeFilePath(info.absoluteFilePath());
        if (vonUnsGemacht(info, quelle, relativ) && !QFileInfo::exists(quelle + QLatin1Char('/') + relativ))
            weg << info.absoluteFilePath();
    }
    for (const QString &w : weg) {
        if (QFile::remove(w))
            ++a.entfernt;
        else
            a.fehler << w + QStringLiteral(": cannot remove the link");
    }
    return a;
}

QString installierterOrdner(const QString &programmverzeichnis)
{
    const QString ordner =
        QDir::cleanPath(programmverzeichnis + QLatin1Char('/') + QStringLiteral(TJ_DATEN_RELATIV));
    return QFileInfo(ordner).isDir() ? ordner : QString();
}

QString eigenerOrdner()
{
    QString basis = qEnvironmentVariable("XDG_DATA_HOME");
    if (basis.isEmpty() || QDir::isRelativePath(basis))
        basis = QDir::homePath() + QStringLiteral("/.local/share");
    return basis + QStringLiteral("/talerjagd");
}

std::optional<QString> datenArgument(const QStringList &argumente)
{
    for (int i = 1; i < argumente.size(); ++i) {
        const QString &arg = argumente[i];
        if (arg == QLatin1String("--data") && i + 1 < argumente.size())
            return argumente[i + 1];
        if (arg.startsWith(QLatin1String("--data=")))
            return arg.mid(7);
    }
    return std::nullopt;
}

Wahl waehleDatenordner(const QStringList &argumente, const QString &aktuell, const QString &installiert,
                       const QString &eigen)
{
    Wahl w;
    if (const auto ordner = datenArgument(argumente)) {
        w.ordner = QDir(*ordner).absolutePath();
        return w;
    }
    if (!istDatenordner(installiert))
        return w;
    // The shared folder belongs to the package and is never run in, however the current directory
    // names it: the game would write into it (as root) or find it read-only.
    const QString kanonisch = QFileInfo(aktuell).canonicalFilePath();
    if (istDatenordner(aktuell) && kanonisch != QFileInfo(installiert).canonicalFilePath())
        return w;
    const bool neu = !QFileInfo::exists(eigen);
    Abgleich a = abgleichen(installiert, eigen);
    if (neu)
        legeStandarddateienAn(installiert, eigen, a);
    if (!istDatenordner(eigen)) {
        w.fehler = a.fehler.isEmpty() ? eigen : a.fehler.join(QLatin1Char('\n'));
        return w;
    }
    w.ordner = eigen;
    return w;
}

} // namespace spielerordner
