// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Measures a warm in-process path: decode + draw of metafiles already read into memory, repeated in one
// process, at the game's coin sizes (171 x 171 and 64 x 64). It does not measure reading files or
// starting the game. The game's own player runs against converting with libemf2svg and drawing the SVG
// with Qt SVG, and against itself at device pixel ratio 2 (twice the pixels each way). Every folder is
// reported on its own, with its slowest files against the SVG route.
//
//   bench_emf [FOLDER...]   default: the shared EMF corpus beside the checkout (../shared/emf-corpus)
//                           and <build>/data/Muenzen; generated pictures of thousands of line records
//                           are measured after the folders either way
//
// Without arguments and without the shared corpus it stops with exit code 2: a run over fewer files
// would report goals it never measured.
//
// Goals: the player at least 3x faster than the SVG route on every file and 6x on the median file;
// ratio 2 costs at most 4x ratio 1.

#include "emf/EmfPlayer.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

#include <emf2svg.h>

#ifdef TJ_BENCH_FIXTURES
#include "EmfLineFixtures.h"
#endif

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

std::vector<Picture> collect(const QString &folder)
{
    std::vector<Picture> pictures;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!path.endsWith(QLatin1String(".emf"), Qt::CaseInsensitive))
            continue;
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            pictures.push_back(Picture{QDir(folder).relativeFilePath(path), file.readAll()});
    }
    std::sort(pictures.begin(), pictures.end(),
              [](const Picture &a, const Picture &b) { return a.path < b.path; });
    return pictures;
}

#ifdef TJ_BENCH_FIXTURES
// Pictures of thousands of separate line records, which the corpus holds only small ones of.
std::vector<Picture> fixtures()
{
    using namespace emftest;
    const QSize big(1000, 1000);
    return {
        {QStringLiteral("spiral, 4000 LINETO, hairline"),
         lineFile(big, {spiral(big, 20, 200, 0, 0xff000000)}, LineRecords::MoveAndLineTo)},
        {QStringLiteral("spiral, 4000 LINETO, 5 wide"),
         lineFile(big, {spiral(big, 20, 200, 5, 0xff205080)}, LineRecords::MoveAndLineTo)},
        {QStringLiteral("map, 3 pens x 2000 MOVETO/LINETO"),
         lineFile(big, map(big, 2000), LineRecords::MoveAndLineTo)},
        {QStringLiteral("map, 3 pens x 2000 POLYLINE16"),
         lineFile(big, map(big, 2000), LineRecords::Polyline)},
    };
}
#endif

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

struct FileRatio
{
    QString path;
    double player = 0, svg = 0;
    double ratio() const { return svg / std::max(player, 1e-6); }
};

constexpr double kEveryFileGoal = 3.0;
constexpr double kMedianFileGoal = 6.0;
constexpr int kWorstShown = 5;

// Returns whether the goals are met for this folder.
bool measureFolder(const QString &folder, const std::vector<Picture> &pictures)
{
    std::printf("\n%s: %zu files\n", qPrintable(folder), pictures.size());
    bool met = true;
    for (const int size : {171, 64}) {
        std::vector<double> player, playerCompared, svg, sharp, ratioPerFile, svgRatios;
        std::vector<FileRatio> compared;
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
                compared.push_back(FileRatio{p.path, *ours, *theirs});
                svgRatios.push_back(compared.back().ratio());
            }
        }
        const double dprCost = median(player) > 0 ? median(sharp) / median(player) : 0;
        std::printf(" %d x %d (%d refused by the player, %zu also converted by libemf2svg)\n", size, size,
                    refused, svg.size());
        printSpread("player, ratio 1:", spread(player));
        printSpread("player, ratio 2:", spread(sharp));
        printSpread("player, files svg drew:", spread(playerCompared));
        printSpread("libemf2svg + Qt SVG:", spread(svg));
        const Spread perSvg = spread(svgRatios);
        std::printf(
            "  svg / player per file:     min %.1fx  median %.1fx  max %.1fx   goal: every file %.0fx, "
            "median %.0fx\n",
            perSvg.min, perSvg.median, perSvg.max, kEveryFileGoal, kMedianFileGoal);
        std::sort(compared.begin(), compared.end(),
                  [](const FileRatio &a, const FileRatio &b) { return a.ratio() < b.ratio(); });
        for (std::size_t i = 0; i < compared.size() && i < std::size_t(kWorstShown); ++i)
            std::printf("    slowest against svg: %-36s player %8.3f  svg %8.3f ms  %.1fx\n",
                        qPrintable(compared[i].path), compared[i].player, compared[i].svg,
                        compared[i].ratio());
        const Spread perFile = spread(ratioPerFile);
        std::printf("  ratio 2 / ratio 1 (medians): %.2fx   per file min %.2fx median %.2fx max %.2fx   "
                    "goal: at most 4x\n",
                    dprCost, perFile.min, perFile.median, perFile.max);
        met = met &&
              (svgRatios.empty() || (perSvg.min >= kEveryFileGoal && perSvg.median >= kMedianFileGoal)) &&
              dprCost <= 4.0;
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
    const bool defaults = folders.isEmpty();
    if (defaults) {
        const QString corpus = QStringLiteral(TJ_BENCH_CORPUS);
        if (!QFileInfo(corpus).isDir()) {
            std::fprintf(stderr,
                         "bench_emf: the shared EMF corpus is not at %s (it belongs beside the project "
                         "checkout as ../shared/emf-corpus); name the folders to measure as arguments\n",
                         qPrintable(QDir::cleanPath(corpus)));
            return 2;
        }
        folders << QDir::cleanPath(corpus);
        if (QFileInfo(QStringLiteral(TJ_BENCH_COINS)).isDir())
            folders << QStringLiteral(TJ_BENCH_COINS);
    }
    bool goalMet = true;
    bool empty = false;
    for (const QString &folder : folders) {
        const std::vector<Picture> pictures = collect(folder);
        if (pictures.empty()) {
            std::fprintf(stderr, "bench_emf: no .emf files found in %s\n", qPrintable(folder));
            empty = true;
            continue;
        }
        goalMet = measureFolder(folder, pictures) && goalMet;
    }
#ifdef TJ_BENCH_FIXTURES
    goalMet = measureFolder(QStringLiteral("generated line pictures"), fixtures()) && goalMet;
#endif
    if (empty)
        return 2;
    std::printf("\ngoals %s\n", goalMet ? "met" : "NOT met");
    return 0;
}
