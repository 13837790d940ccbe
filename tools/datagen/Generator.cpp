// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "Generator.h"

#include "Catalogue.h"
#include "CoinArt.h"
#include "Countries.h"
#include "Details.h"
#include "EmfCanvas.h"
#include "Flags.h"
#include "Languages.h"
#include "Manual.h"
#include "Output.h"
#include "Pictures.h"
#include "Sounds.h"
#include "core/DataFiles.h"
#include "core/InstallCheck.h"

#include <QElapsedTimer>
#include <QSet>

namespace datagen {

namespace {

const char *const kPrefixes[] = {"1c", "2c", "5c", "10c", "20c", "50c", "1e", "2e", "S", "G", "v", "b"};

QByteArray coin(const std::function<void(Canvas &)> &draw)
{
    return metafile(QSize(kCoinUnits, kCoinUnits), draw);
}

void writeCountry(Output &out, const Country &country, int index, Report &report)
{
    const QString name = QString::fromUtf8(country.name);
    const QString dir = QStringLiteral("Muenzen/") + name + QLatin1Char('/');
    QList<CoinFile> files;
    auto put = [&](const QString &file, int kind, const std::function<void(Canvas &)> &draw) {
        if (kindOfFileName(file, name) != kind)
            report.errors.append(
                QStringLiteral("%1%2: file name does not sort into kind %3").arg(dir, file).arg(kind));
        out.write(dir + file, coin(draw));
    };

    for (const Series &s : country.series) {
        for (int k = 0; k < 8; ++k) {
            if (!(s.kinds & (1u << k)))
                continue;
            const QString file =
                QStringLiteral("%1_%2.emf").arg(QLatin1String(euroKinds()[k].prefix)).arg(s.year);
            put(file, k + 1, [&](Canvas &c) { drawNationalSide(c, country, s, k); });
        }
    }
    for (const Commemorative &s : country.commemoratives)
        put(QString::fromLatin1(s.file) + QStringLiteral(".emf"), 9,
            [&](Canvas &c) { drawCommemorative(c, country, s); });
    for (const CommonIssue &g : commonIssuesOf(country))
        put(QStringLiteral("G_%1.emf").arg(g.year), 10, [&](Canvas &c) { drawCommonIssue(c, country, g); });
    for (const PreEuroCoin &p : country.preEuro) {
        const QString tag = QString::fromLatin1(p.tag);
        put(QStringLiteral("v_") + tag + QStringLiteral(".emf"), 11,
            [&](Canvas &c) { drawPreEuroValue(c, country, p, index); });
        put(QStringLiteral("b_") + tag + QStringLiteral(".emf"), 12,
            [&](Canvas &c) { drawPreEuroPicture(c, country, p, index); });
    }
    out.write(dir + name + QStringLiteral(".emf"), coin([&](Canvas &c) { drawCountryPicture(c, country); }));
    out.write(QStringLiteral("Flaggen/%1_%2.rpb").arg(name, QLatin1String(country.code)),
              flagBitmap(country.flag));
}

// Key codes are typed letter by letter: no two countries may share one.
void checkCodes(Report &report)
{
    QSet<QString> codes;
    for (const Country &c : countries()) {
        const QString code = QString::fromLatin1(c.code);
        if (code.size() != 2 || !code.at(0).isUpper() || !code.at(1).isUpper())
            report.errors.append(QStringLiteral("%1: key code \"%2\" is not two capitals")
                                     .arg(QString::fromUtf8(c.name), code));
        if (codes.contains(code))
            report.errors.append(QStringLiteral("key code %1 used twice").arg(code));
        codes.insert(code);
    }
}

} // namespace

int kindOfFileName(const QString &fileName, const QString &countryName)
{
    if (!fileName.endsWith(QLatin1String(".emf"), Qt::CaseInsensitive) ||
        fileName == countryName + QLatin1String(".emf"))
        return 0;
    int kind = 0;
    for (int k = 0; k < 12; ++k) {
        if (fileName.startsWith(QLatin1String(kPrefixes[k]), Qt::CaseInsensitive)) {
            if (kind != 0)
                return 0;
            kind = k + 1;
        }
    }
    return kind;
}

QByteArray versionFile()
{
    const QString programm = installation::StandardVersion.section(QChar(0xA7), 0, 0);
    return installation::Verschleiern(daten::nachCp1252(programm + QChar(0xA7) + CoinDataVersion)) + "\r\n";
}

Report generate(const QString &outDir, const QString &languageDir)
{
    Report report;
    Output out(outDir);
    QElapsedTimer clock;
    clock.start();
    auto lap = [&](const char *part) {
        report.seconds.append({QString::fromLatin1(part), clock.nsecsElapsed() / 1e9});
        clock.restart();
    };
    report.errors += builtInCatalogueErrors();
    checkCodes(report);

    const QList<Country> &all = countries();
    for (int i = 0; i < all.size(); ++i)
        writeCountry(out, all[i], i, report);
    out.write(QStringLiteral("Flaggen/Extra/Europa.rpb"),
              bmpBytes(flagLooks(europeFlag()).copy(0, 0, kFlagLookWidth, kFlagLookHeight)));
    out.write(DetailFileName, detailFile(all));
    lap("countries");

    for (const NamedPicture &p : fixedPictures())
        out.write(p.path, p.bytes);
    for (const NamedPicture &p : jokerPictures())
        out.write(p.path, p.bytes);
    out.write(QStringLiteral("Intro.rpj"), jpegBytes(introImage(), 90));
    lap("pictures");

    for (int n : soundNumbers()) {
        QString why;
        const QByteArray mp3 = encodeMp3(synthesiseSound(n), &why);
        if (mp3.isEmpty())
            report.errors.append(QStringLiteral("sound %1: %2").arg(n).arg(why));
        else
            out.write(QStringLiteral("Sounds/%1.rsm").arg(n), mp3);
    }
    lap("sounds");

    writeLanguages(languageDir, out, &report.warnings, &report.errors);

    QString why;
    const QByteArray pdf = manualPdf(&why);
    if (pdf.isEmpty())
        report.errors.append(QStringLiteral("manual: ") + why);
    else
        out.write(QStringLiteral("Handbuch.pdf"), pdf);
    for (const ManualFile &page : manualPages(&report.errors))
        out.write(page.path, page.bytes);
    lap("manual");
    out.write(QStringLiteral("Info.vd"), versionFile());

    report.errors += out.errors();
    report.files = int(out.files().size());
    report.written = out.written();
    return report;
}

} // namespace datagen
