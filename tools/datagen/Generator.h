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

Report generate(const QString &outDir, const QString &languageDir);

// The kind a coin file name belongs to by the game's prefix rules, or 0 when none or several match.
int kindOfFileName(const QString &fileName, const QString &countryName);

} // namespace datagen
