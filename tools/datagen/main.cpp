// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// datagen: writes the game's default data folder (coins, flags, pictures, sounds, languages, manual).

#include "Generator.h"
#include "Icons.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHashSeed>
#include <cstdio>
#include <cstdlib>
#include <ctime>

int main(int argc, char **argv)
{
    // The manual carries a date; a fixed zone keeps its stamp the same length everywhere.
    setenv("TZ", "UTC", 1);
    // The PDF writer walks hash tables when it embeds fonts; a fixed seed keeps their order.
    QHashSeed::setDeterministicGlobalSeed();
    tzset();
    if (!getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("datagen"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes the Talerjagd data folder."));
    parser.addHelpOption();
    const QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("Data folder to write."),
                                       QStringLiteral("dir"));
    const QCommandLineOption langOption(
        QStringLiteral("lang"), QStringLiteral("Folder of the language sources."), QStringLiteral("dir"));
    const QCommandLineOption iconsOption(QStringLiteral("icons"),
                                         QStringLiteral("Write only the desktop icons into this folder."),
                                         QStringLiteral("dir"));
    parser.addOption(outOption);
    parser.addOption(langOption);
    parser.addOption(iconsOption);
    parser.process(app);
    if (parser.isSet(iconsOption)) {
        QString error;
        if (datagen::writeIcons(parser.value(iconsOption), QStringLiteral("de.talerjagd.Talerjagd"), &error))
            return 0;
        std::fprintf(stderr, "datagen: error: %s\n", qPrintable(error));
        return 1;
    }
    if (!parser.isSet(outOption)) {
        std::fprintf(stderr, "datagen: --out is required\n");
        return 2;
    }

    QElapsedTimer timer;
    timer.start();
    const datagen::Report report = datagen::generate(parser.value(outOption), parser.value(langOption));
    for (const QString &w : report.warnings)
        std::fprintf(stderr, "datagen: warning: %s\n", qPrintable(w));
    for (const QString &e : report.errors)
        std::fprintf(stderr, "datagen: error: %s\n", qPrintable(e));
    QStringList parts;
    for (const auto &[part, seconds] : report.seconds)
        parts.append(QStringLiteral("%1 %2").arg(part).arg(seconds, 0, 'f', 2));
    std::printf("datagen: %d files, %d written, %.2f s (%s)\n", report.files, report.written,
                timer.elapsed() / 1000.0, qPrintable(parts.join(QStringLiteral(", "))));
    return report.errors.isEmpty() ? 0 : 1;
}
