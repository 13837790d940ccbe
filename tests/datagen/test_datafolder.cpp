// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Checks the generated default data folder: every file the game needs, in its real format, and a
// coin catalogue that fills every coin kind for every country, save the common issues a country
// never took part in.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <algorithm>

#include "collection/rules/CollectionFile.h"

#ifdef TJ_HAVE_EMF_PLAYER
#include "emf/EmfPlayer.h"
#endif

namespace {

QString dataDir()
{
    return qEnvironmentVariable("TJ_DATA_DIR");
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool isEmf(const QByteArray &b)
{
    if (b.size() < 88)
        return false;
    const quint32 type = qFromLittleEndian<quint32>(b.constData());
    const quint32 bytes = qFromLittleEndian<quint32>(b.constData() + 48);
    return type == 1 && b.mid(40, 4) == " EMF" && bytes == quint32(b.size());
}

bool isMp3(const QByteArray &b)
{
    return b.startsWith("ID3") || (b.size() > 4 && quint8(b[0]) == 0xFF && (quint8(b[1]) & 0xE0) == 0xE0);
}

QImage readImage(const QString &path, const char *format)
{
    QImageReader r(path, format);
    return r.read();
}

const char *const kPrefixes[] = {"1c", "2c", "5c", "10c", "20c", "50c", "1e", "2e", "S", "G", "v", "b"};

// The kind a file in a country folder counts as, as the game sorts them; 0 for none, -1 for several.
int kindOf(const QString &file, const QString &country)
{
    if (!file.endsWith(QLatin1String(".emf"), Qt::CaseInsensitive) || file == country + QLatin1String(".emf"))
        return 0;
    int kind = 0;
    for (int k = 0; k < 12; ++k) {
        if (file.startsWith(QLatin1String(kPrefixes[k]), Qt::CaseInsensitive))
            kind = kind ? -1 : k + 1;
    }
    return kind;
}

struct Flag
{
    QString file, name, code;
};

QList<Flag> flags()
{
    QList<Flag> out;
    const QStringList files = QDir(dataDir() + QStringLiteral("/Flaggen"))
                                  .entryList({QStringLiteral("*.rpb")}, QDir::Files, QDir::Name);
    for (const QString &f : files)
        out.append({f, f.left(f.size() - 7), f.mid(f.size() - 6, 2)});
    return out;
}

} // namespace

class TestDataFolder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(!dataDir().isEmpty(), "TJ_DATA_DIR not set");
        QVERIFY2(QDir(dataDir()).exists(), qPrintable(dataDir()));
    }

    void requiredFile_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("format");
        const auto row = [](const QString &p, const char *f) {
            QTest::newRow(qPrintable(p)) << p << QString::fromLatin1(f);
        };
        row(QStringLiteral("Handbuch.pdf"), "pdf");
        row(QStringLiteral("Intro.rpj"), "jpeg");
        row(QStringLiteral("Pause.emf"), "emf");
        row(QStringLiteral("Flaggen/Extra/Europa.rpb"), "bmp");
        for (const char *j : {"Joker_5050", "Joker_5050_close", "Joker_change", "Joker_gift", "Joker_Icon"})
            row(QStringLiteral("Joker/%1.rpb").arg(QLatin1String(j)), "bmp");
        for (const char *v :
             {"1c",  "1e",        "2c",      "2e",           "5c",       "10c",      "20c", "50c",
              "b",   "deckblatt", "falsch",  "fragezeichen", "ge",       "k1c",      "k1e", "k2c",
              "k2e", "k5c",       "k10c",    "k20c",         "k50c",     "kb",       "kge", "kse",
              "kv",  "leer",      "richtig", "se",           "Spieler1", "Spieler2", "v",   "vleer"})
            row(QStringLiteral("Muenzen/Vorderseiten/%1.emf").arg(QLatin1String(v)), "emf");
        for (int n : {2, 3, 4, 5, 6, 9, 11, 12})
            row(QStringLiteral("Sounds/%1.rsm").arg(n), "mp3");
        row(QStringLiteral("Sprachen/Deutsch.lan"), "lan");
        row(QStringLiteral("Sprachen/English.lan"), "lan");
        // More covers than the one the game insists on.
        for (const char *d : {"deckblatt2", "deckblatt3", "deckblatt4"})
            row(QStringLiteral("Muenzen/Vorderseiten/%1.emf").arg(QLatin1String(d)), "emf");
    }

    void requiredFile()
    {
        QFETCH(QString, path);
        QFETCH(QString, format);
        const QString full = dataDir() + QLatin1Char('/') + path;
        QVERIFY2(QFile::exists(full), qPrintable(full));
        const QByteArray b = readAll(full);
        if (format == QLatin1String("emf")) {
            QVERIFY(isEmf(b));
        } else if (format == QLatin1String("mp3")) {
            QVERIFY(isMp3(b));
            QVERIFY(b.size() > 2000);
        } else if (format == QLatin1String("pdf")) {
            QVERIFY(b.startsWith("%PDF-"));
            QVERIFY(b.contains("%%EOF"));
        } else if (format == QLatin1String("jpeg")) {
            QVERIFY(b.startsWith("\xFF\xD8\xFF"));
            QVERIFY(!readImage(full, "jpg").isNull());
        } else if (format == QLatin1String("bmp")) {
            QVERIFY(b.startsWith("BM"));
            QVERIFY(!readImage(full, "bmp").isNull());
        } else if (format == QLatin1String("lan")) {
            QVERIFY(b.endsWith("\r\n"));
            QList<QByteArray> lines = b.split('\n');
            lines.removeLast(); // empty: after the last line break
            QVERIFY2(lines.size() >= 171, qPrintable(QString::number(lines.size())));
            for (int i = 0; i < lines.size(); ++i) {
                QVERIFY2(lines[i].endsWith('\r') && lines[i].size() > 1,
                         qPrintable(QStringLiteral("line %1").arg(i)));
                QVERIFY(!lines[i].chopped(1).contains('\r'));
            }
        }
    }

    // Two looks of equal size side by side where the buttons need them.
    void twoLookPictures()
    {
        QStringList paths;
        for (const Flag &f : flags())
            paths.append(QStringLiteral("Flaggen/") + f.file);
        paths << QStringLiteral("Joker/Joker_change.rpb") << QStringLiteral("Joker/Joker_gift.rpb")
              << QStringLiteral("Joker/Joker_5050.rpb");
        for (const QString &p : paths) {
            const QImage img = readImage(dataDir() + QLatin1Char('/') + p, "bmp");
            QVERIFY2(!img.isNull(), qPrintable(p));
            QVERIFY2(img.width() % 2 == 0, qPrintable(p));
            const int half = img.width() / 2;
            const QImage normal = img.copy(0, 0, half, img.height()),
                         disabled = img.copy(half, 0, half, img.height());
            QVERIFY2(normal != disabled, qPrintable(p));
            // The disabled look is grey: no pixel there is more colourful than a faint tint.
            for (int y = 0; y < disabled.height(); ++y) {
                for (int x = 0; x < disabled.width(); ++x) {
                    const QColor c = disabled.pixelColor(x, y);
                    if (c != normal.pixelColor(x, y)) // the shared background keeps its colour
                        QVERIFY2(c.hsvSaturation() < 40,
                                 qPrintable(QStringLiteral("%1 at %2,%3").arg(p).arg(x).arg(y)));
                }
            }
            // The bottom-left pixel is the colour the buttons treat as transparent: the same in both looks.
            QCOMPARE(normal.pixel(0, normal.height() - 1), disabled.pixel(0, disabled.height() - 1));
        }
    }

    void manualPage_data()
    {
        QTest::addColumn<QString>("sprache");
        for (const char *s : {"Deutsch", "English", "Français"})
            QTest::newRow(s) << QString::fromUtf8(s);
    }

    // Each language's page is the whole manual: the sections, lists and tables of the German one, a
    // row for every country, and nothing it shows or links is missing.
    void manualPage()
    {
        QFETCH(QString, sprache);
        const QString ordner = dataDir() + QStringLiteral("/Handbuch/");
        const QString html = QString::fromUtf8(readAll(ordner + sprache + QStringLiteral(".html")));
        const QString deutsch = QString::fromUtf8(readAll(ordner + QStringLiteral("Deutsch.html")));
        QVERIFY2(!html.isEmpty(), qPrintable(sprache));
        for (const char *tag : {"<h2>", "<h3>", "<table", "<tr>", "<li>", "<img "})
            QVERIFY2(html.count(QLatin1String(tag)) == deutsch.count(QLatin1String(tag)), tag);
        for (const Flag &f : flags())
            QVERIFY2(html.contains(QStringLiteral("<b>%1</b>").arg(f.code)), qPrintable(f.code));
        QVERIFY(!html.contains(QLatin1Char('@')));
        const QRegularExpression verweis(QStringLiteral("(?:src|href)=\"([^\"#:]+)\""));
        int bilder = 0;
        for (QRegularExpressionMatchIterator it = verweis.globalMatch(html); it.hasNext();) {
            const QString datei = ordner + it.next().captured(1);
            QVERIFY2(QFile::exists(datei), qPrintable(datei));
            if (datei.endsWith(QLatin1String(".png"))) {
                QVERIFY2(!readImage(datei, "png").isNull(), qPrintable(datei));
                ++bilder;
            }
        }
        QCOMPARE(bilder, html.count(QLatin1String("<img ")));
    }

    void countries()
    {
        const QList<Flag> all = flags();
        QCOMPARE(all.size(), 25);
        QSet<QString> codes;
        const QRegularExpression capitals(QStringLiteral("^[A-Z]{2}$"));
        for (const Flag &f : all) {
            QVERIFY2(capitals.match(f.code).hasMatch(), qPrintable(f.file));
            QVERIFY2(!codes.contains(f.code), qPrintable(f.code));
            codes.insert(f.code);
            QVERIFY2(QDir(dataDir() + QStringLiteral("/Muenzen/") + f.name).exists(), qPrintable(f.name));
        }
        for (const char *name :
             {"Deutschland", "Österreich", "Vatikanstadt", "Bulgarien", "San Marino", "Kroatien"})
            QVERIFY2(std::any_of(all.begin(), all.end(),
                                 [&](const Flag &f) { return f.name == QString::fromUtf8(name); }),
                     name);
    }

    void coinsOfEveryKind()
    {
        int preEuro = 0;
        QSet<QString> commonIssues;
        for (const Flag &f : flags()) {
            const QDir dir(dataDir() + QStringLiteral("/Muenzen/") + f.name);
            QVERIFY2(isEmf(readAll(dir.filePath(f.name + QStringLiteral(".emf")))), qPrintable(f.name));
            int count[13] = {};
            for (const QString &file : dir.entryList(QDir::Files)) {
                if (file == f.name + QStringLiteral(".emf") || !file.endsWith(QLatin1String(".emf")))
                    continue;
                const int kind = kindOf(file, f.name);
                QVERIFY2(kind > 0, qPrintable(f.name + QLatin1Char('/') + file));
                QVERIFY2(QRegularExpression(QStringLiteral("^[\\x21-\\x7e]+$")).match(file).hasMatch(),
                         qPrintable(file));
                QVERIFY2(isEmf(readAll(dir.filePath(file))), qPrintable(file));
                ++count[kind];
                if (kind == 10)
                    commonIssues.insert(file);
            }
            // A country that joined after the last common issue, or never took part, has none.
            for (int k = 1; k <= 9; ++k)
                QVERIFY2(count[k] > 0,
                         qPrintable(QStringLiteral("%1 has no coin of kind %2").arg(f.name).arg(k)));
            preEuro += count[11] + count[12];
        }
        QVERIFY2(preEuro >= 50, qPrintable(QString::number(preEuro)));
        QCOMPARE(commonIssues,
                 (QSet<QString>{"G_2007.emf", "G_2009.emf", "G_2012.emf", "G_2015.emf", "G_2022.emf"}));
    }

    // A player's marks from the previous data set, lined up with the folder as generated now, stay on
    // the coins they were on, and no new coin gets one. The coins taken out (stand-ins no public list
    // knows) keep their lines, behind the last coin's.
    void oldMarksStayOnTheirCoins_data()
    {
        QTest::addColumn<QString>("land");
        QTest::addColumn<QStringList>("before"); // the folder's coin names as the previous data set had them
        QTest::addColumn<QStringList>("owned");
        QTest::addColumn<QStringList>("ownedAfter");
        const auto euro = [](const QStringList &years) {
            QStringList names;
            for (const char *k : {"1c", "2c", "5c", "10c", "20c", "50c", "1e", "2e"}) {
                for (const QString &y : years)
                    names.append(QString::fromLatin1(k) + QLatin1Char('_') + y + QStringLiteral(".emf"));
            }
            return names;
        };
        const auto preEuro = [](const QStringList &tags) {
            QStringList names;
            for (const char *side : {"v_", "b_"}) {
                for (const QString &t : tags)
                    names.append(QLatin1String(side) + t + QStringLiteral(".emf"));
            }
            return names;
        };
        const QStringList de = euro({"2002"}) +
                               QStringList{"S_2006_a.emf", "S_2015_a.emf", "S_2019_a.emf", "G_2007.emf",
                                           "G_2009.emf",   "G_2012.emf",   "G_2015.emf",   "G_2022.emf"} +
                               preEuro({"10Pf", "1DM", "2DM", "5DM"});
        const QStringList deOwned = {"2e_2002.emf",  "S_2006_a.emf", "S_2015_a.emf",
                                     "S_2019_a.emf", "G_2015.emf",   "b_2DM.emf"};
        QTest::newRow("Deutschland") << QStringLiteral("Deutschland") << de << deOwned << deOwned;
        const QStringList bg = euro({"2026"}) + QStringList{"S_2026_a.emf", "S_2026_b.emf", "G_2022.emf"} +
                               preEuro({"1Lw", "2Lw", "50St"});
        QTest::newRow("Bulgarien") << QStringLiteral("Bulgarien") << bg
                                   << QStringList{"S_2026_a.emf", "S_2026_b.emf", "G_2022.emf", "b_50St.emf"}
                                   << QStringList{"S_2026_b.emf", "b_50St.emf"};
        QTest::newRow("Kroatien") << QStringLiteral("Kroatien")
                                  << euro({"2023"}) +
                                         QStringList{"S_2023_a.emf", "S_2024_a.emf", "S_2025_a.emf",
                                                     "G_2022.emf"} +
                                         preEuro({"1kn", "20lp", "5kn"})
                                  << QStringList{"S_2025_a.emf", "G_2022.emf", "v_1kn.emf", "b_5kn.emf"}
                                  << QStringList{"S_2025_a.emf", "v_1kn.emf", "b_5kn.emf"};
        QTest::newRow("Andorra") << QStringLiteral("Andorra")
                                 << euro({"2014"}) +
                                        QStringList{"S_2014_a.emf", "S_2017_a.emf", "S_2019_a.emf",
                                                    "G_2022.emf"} +
                                        preEuro({"1Di", "25Di"})
                                 << QStringList{"G_2022.emf", "b_25Di.emf"} << QStringList{"b_25Di.emf"};
        QTest::newRow("Monaco") << QStringLiteral("Monaco")
                                << euro({"2001", "2006"}) +
                                       QStringList{"S_2011_a.emf", "S_2015_a.emf", "S_2019_a.emf",
                                                   "G_2022.emf"} +
                                       preEuro({"10F", "1F"})
                                << QStringList{"G_2022.emf", "v_1F.emf", "b_10F.emf"}
                                << QStringList{"v_1F.emf", "b_10F.emf"};
        for (const char *land : {"San Marino", "Vatikanstadt"}) {
            const QStringList years = qstrcmp(land, "San Marino") == 0 ? QStringList{"2002", "2017"}
                                                                       : QStringList{"2002", "2006", "2017"};
            const QString first = qstrcmp(land, "San Marino") == 0 ? QStringLiteral("S_2005_a.emf")
                                                                   : QStringLiteral("S_2004_a.emf");
            QTest::newRow(land) << QString::fromUtf8(land)
                                << euro(years) +
                                       QStringList{first, "S_2015_a.emf", "S_2019_a.emf", "G_2022.emf"} +
                                       preEuro({"100L", "500L"})
                                << QStringList{"G_2022.emf", "v_100L.emf", "b_500L.emf"}
                                << QStringList{"v_100L.emf", "b_500L.emf"};
        }
    }

    void oldMarksStayOnTheirCoins()
    {
        QFETCH(QString, land);
        QFETCH(QStringList, before);
        QFETCH(QStringList, owned);
        QFETCH(QStringList, ownedAfter);
        // The old file as the game wrote it: one line per coin of the old folder, in the game's order.
        QTemporaryDir old;
        QDir().mkpath(old.filePath(land));
        for (const QString &coin : before) {
            QFile f(old.filePath(land + QLatin1Char('/') + coin));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QStringList lines;
        for (const QString &coin : sammlung::reihenfolge(sammlung::muenzenImOrdner(old.filePath(land), land)))
            lines.append(coin + (owned.contains(coin) ? QStringLiteral(" J") : QStringLiteral(" N")));
        QCOMPARE(lines.size(), before.size());

        const QStringList now = sammlung::reihenfolge(
            sammlung::muenzenImOrdner(dataDir() + QStringLiteral("/Muenzen/") + land, land));
        const sammlung::Abgleich a = sammlung::SammlungAbgleichen(lines, now);
        QStringList markedNow;
        for (int k = 0; k < now.size(); ++k) {
            if (a.besessen[k])
                markedNow.append(now[k]);
        }
        std::sort(markedNow.begin(), markedNow.end());
        std::sort(ownedAfter.begin(), ownedAfter.end());
        QCOMPARE(markedNow, ownedAfter);
        // A coin taken out keeps its mark in the file, behind the coins there are.
        for (const QString &coin : owned) {
            if (!now.contains(coin))
                QVERIFY2(a.zeilen.indexOf(coin + QStringLiteral(" J")) >= now.size(), qPrintable(coin));
        }
    }

#ifdef TJ_HAVE_EMF_PLAYER
    void everyPictureDraws()
    {
        QStringList files;
        QDirIterator it(dataDir(), {QStringLiteral("*.emf")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files.append(it.next());
        QVERIFY(files.size() > 300);
        for (const QString &file : files) {
            QString error;
            const QImage img = emf::render(readAll(file), QSize(48, 48), &error);
            QVERIFY2(!img.isNull() && error.isEmpty(), qPrintable(file + QStringLiteral(": ") + error));
            // Something visible in the middle: the picture is not blank.
            QVERIFY2(qAlpha(img.pixel(24, 24)) > 0, qPrintable(file));
        }
    }
#endif
};

QTEST_MAIN(TestDataFolder)
#include "test_datafolder.moc"
