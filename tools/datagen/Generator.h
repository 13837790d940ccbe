// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Writes the complete default data folder.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace datagen {

struct Report
{
    int files = 0;
    int written = 0;
    QStringList warnings;
    QStringList errors;
    QList<QPair<QString, double>> seconds; // time spent per part, for the build log
};

// Names of the coin files a country gets, with the kind (1..12) each belongs to.
struct CoinFile
{
    QString name;
    int kind;
};

// The version of the coin data this generator draws, shown by the about and update windows; raise it
// whenever the generated coins change.
inline const QString CoinDataVersion = QStringLiteral("1.5");

Report generate(const QString &outDir, const QString &languageDir);

// The data folder's version file: the game version the installation check knows, the coin data's own.
QByteArray versionFile();

// The kind a coin file name belongs to by the game's prefix rules, or 0 when none or several match.
int kindOfFileName(const QString &fileName, const QString &countryName);

} // namespace datagen
