// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Measures decode + draw of metafiles at the game's coin sizes (171 x 171 and 64 x 64): the game's own
// player against converting with libemf2svg and drawing the SVG with Qt SVG, and the player at device
// pixel ratio 2 (twice the pixels each way) against ratio 1. Every folder is reported on its own.
//
//   bench_emf [FOLDER...]   default: the shared EMF corpus and <build>/data/Muenzen, searched recursively
//
// Goals: the player at least 5x faster than the SVG route; ratio 2 costs at most 4x ratio 1.

#include "emf/EmfPlayer.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

#include <emf2svg.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <vector>

// libemf2svg shuts fontconfig down after each conversion, which aborts once Qt holds fontconfig
// objects too. In this harness the shutdown is skipped; the process exit frees everything anyway.
extern "C" void FcFini(void) {}

namespace {

struct Picture
{
    QString path;
    QByteArray data;
};

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

// Median milliseconds of one run, repeated until about 30 ms were spent (3 to 50 runs).
// Returns nothing when a run fails.
std::optional<double> timeRuns(const std::function<bool()> &run)
{
    std::vector<double> times;
    QElapsedTimer total;
    total.start();
    while (times.size() < 3 || (times.size() < 50 && total.elapsed() < 30)) {
        QElapsedTimer t;
        t.start();
        if (!run())
            return std::nullopt;
        times.push_back(t.nsecsElapsed() / 1e6);
    }
    return median(times);
}

bool drawWithPlayer(const QByteArray &data, int size)
{
    return !emf::render(data, QSize(size, size)).isNull();
}

bool drawThroughSvg(const QByteArray &data, int size)
{
    generatorOptions options{};
    // Without a prefix: Qt SVG does not read prefixed element names.
    char ns[] = "";
    options.nameSpace = ns;
    options.svgDelimiter = true;
    options.imgWidth = size;
    options.imgHeight = size;
    char *svg = nullptr;
    size_t length = 0;
    QByteArray copy = data; // the converter takes a writable buffer
    const int ok = emf2svg(copy.data(), std::size_t(copy.size()), &svg, &length, &options);
    if (!ok || !svg) {
        std::free(svg);
        return false;
    }
    QSvgRenderer renderer(QByteArray(svg, qsizetype(length)));
    std::free(svg);
    if (!renderer.isValid())
        return false;
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, emf::fittedRect(renderer.defaultSize(), QRectF(0, 0, size, size)));
    return true;
}

std::vector<Picture> collect(const QStringList &folders)
{
    std::vector<Picture> pictures;
    for (const QString &folder : folders) {
        QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (!path.endsWith(QLatin1String(".emf"), Qt::CaseInsensitive))
                continue;
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                pictures.push_back(Picture{path, file.readAll()});
        }
    }
    std::sort(pictures.begin(), pictures.end(),
              [](const Picture &a, const Picture &b) { return a.path < b.path; });
    return pictures;
}

struct Spread
{
    double min = 0, median = 0, max = 0;
};

Spread spread(std::vector<double> values)
{
    if (values.empty())
        return {};
    std::sort(values.begin(), values.end());
    return Spread{values.front(), median(values), values.back()};
}

void printSpread(const char *what, const Spread &s)
{
    std::printf("  %-26s min %8.3f  median %8.3f  max %8.3f ms per picture\n", what, s.min, s.median, s.max);
}

// Returns whether both goals are met for this folder.
bool measureFolder(const QString &folder, const std::vector<Picture> &pictures)
{
    std::printf("\n%s: %zu files\n", qPrintable(folder), pictures.size());
    bool met = true;
    for (const int size : {171, 64}) {
        std::vector<double> player, playerCompared, svg, sharp, ratioPerFile;
        int refused = 0;
        for (const Picture &p : pictures) {
            const auto ours = timeRuns([&] { return drawWithPlayer(p.data, size); });
            if (!ours) {
                ++refused;
                continue;
            }
            const auto twice = timeRuns([&] { return drawWithPlayer(p.data, 2 * size); });
            const auto theirs = timeRuns([&] { return drawThroughSvg(p.data, size); });
            player.push_back(*ours);
            if (twice) {
                sharp.push_back(*twice);
                ratioPerFile.push_back(*twice / std::max(*ours, 1e-6));
            }
            if (theirs) {
                svg.push_back(*theirs);
                playerCompared.push_back(*ours);
            }
        }
        const double speedup = median(playerCompared) > 0 ? median(svg) / median(playerCompared) : 0;
        const double dprCost = median(player) > 0 ? median(sharp) / median(player) : 0;
        std::printf(" %d x %d (%d refused by the player, %zu also converted by libemf2svg)\n", size, size, refused,
                    svg.size());
        printSpread("player, ratio 1:", spread(player));
        printSpread("player, ratio 2:", spread(sharp));
        printSpread("player, files svg drew:", spread(playerCompared));
        printSpread("libemf2svg + Qt SVG:", spread(svg));
        const Spread perFile = spread(ratioPerFile);
        std::printf("  svg / player (medians):    %.1fx   goal: at least 5x\n", speedup);
        std::printf("  ratio 2 / ratio 1 (medians): %.2fx   per file min %.2fx median %.2fx max %.2fx   goal: at most 4x\n",
                    dprCost, perFile.min, perFile.median, perFile.max);
        met = met && speedup >= 5.0 && dprCost <= 4.0;
    }
    return met;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});

    QStringList folders = app.arguments().mid(1);
    if (folders.isEmpty()) {
        folders << QStringLiteral(TJ_BENCH_CORPUS);
        if (QFileInfo(QStringLiteral(TJ_BENCH_COINS)).isDir())
            folders << QStringLiteral(TJ_BENCH_COINS);
    }
    bool goalMet = true;
    bool any = false;
    for (const QString &folder : folders) {
        const std::vector<Picture> pictures = collect({folder});
        if (pictures.empty()) {
            std::printf("\n%s: no .emf files found\n", qPrintable(folder));
            continue;
        }
        any = true;
        goalMet = measureFolder(folder, pictures) && goalMet;
    }
    if (!any)
        return 1;
    std::printf("\ngoals %s\n", goalMet ? "met" : "NOT met");
    return 0;
}
