// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Pictures and sound effects: disguised files load as stored, damage is reported once, one sound
// at a time.

#include "TestSupport.h"
#include "core/DataFiles.h"
#include "core/Pictures.h"
#include "core/Sound.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using testsupport::kleinerKlang;
using testsupport::kleinesBmp;

// Checks the picture service and the sound layer from outside, through sizes, colours, decode
// counts, memory use, playback state and failure reports. Each test writes its inputs into a
// temporary folder of its own; the effects test also reads real files from the folder named by
// TJ_DATA_DIR. Bilddienst, the failure callback and the active sound system are global to the
// process, so tests set them, use them and put them back before they end. The functions ending in
// _data fill the table whose rows the function of the same name fetches one at a time.
class AssetsTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and each data row. Clearing also sets
    // dekodiert() back to zero, which is why the tests can compare it with absolute numbers.
    void init() { Bilddienst::instanz().leeren(); }
    void disguisedPicturesLoadWithoutRenaming();
    void damagedPictureIsEmptyAndReportedOnce_data();
    void damagedPictureIsEmptyAndReportedOnce();
    void picturesAreCachedByFileAndSize();
    void aPreparedPictureIsTheOneAskedFor();
    void aBoundedCacheDropsWhatNoControlHolds_data();
    void aBoundedCacheDropsWhatNoControlHolds();
    void aNewSoundCutsOffTheOneBefore();
    void brokenSoundIsReported();
    void theGamesEffectsDecode_data();
    void theGamesEffectsDecode();
    void noAudioDeviceRunsSilently();
    void soundWorkWaitsForTheDeviceAtStartUp();
};

void AssetsTest::disguisedPicturesLoadWithoutRenaming()
{
    // JPEG is lossy, so only the BMP is checked for an exact colour; for the JPEG the size has to
    // do.
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("Flaggen"));
    QImage flagge(40, 10, QImage::Format_RGB32);
    flagge.fill(Qt::red);
    QVERIFY(flagge.save(dir.filePath(QStringLiteral("Flaggen/Malta_MT.rpb")), "BMP"));
    QImage intro(30, 20, QImage::Format_RGB32);
    intro.fill(Qt::blue);
    QVERIFY(intro.save(dir.filePath(QStringLiteral("Intro.rpj")), "JPEG"));
    // A data folder that cannot be written still shows its pictures.
    QFile::setPermissions(dir.filePath(QStringLiteral("Flaggen")), QFile::ReadOwner | QFile::ExeOwner);

    QImage geladen;
    // The path comes with backslashes and a leading separator, relative to the data folder. The
    // plain .bmp name does not exist on disk, so the picture has to come from the .rpb file
    // itself.
    QVERIFY(LadeGetarntesBild(dir.path(), QStringLiteral("\\Flaggen\\Malta_MT.rpb"),
                              QStringLiteral("\\Flaggen\\Flagge.bmp"), geladen));
    QCOMPARE(geladen.size(), QSize(40, 10));
    QCOMPARE(geladen.pixelColor(5, 5), QColor(Qt::red));
    // Asks for intro.RPJ while the file is called Intro.rpj: the lookup must ignore case even on a
    // file system that does not.
    QVERIFY(LadeGetarntesBild(dir.path(), QStringLiteral("\\intro.RPJ"), QStringLiteral("\\Intro.jpg"), geladen));
    QCOMPARE(geladen.size(), QSize(30, 20));

    QFile::setPermissions(dir.filePath(QStringLiteral("Flaggen")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Loading must leave no trace: the folder still holds the one file under its stored name, and
    // no Intro.jpg has appeared beside the other.
    QCOMPARE(QDir(dir.filePath(QStringLiteral("Flaggen"))).entryList(QDir::Files), QStringList{"Malta_MT.rpb"});
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("Intro.jpg"))));
}

void AssetsTest::damagedPictureIsEmptyAndReportedOnce_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("inhalt");
    // Empty content means the test writes no file at all, so this row covers a path that does not
    // exist.
    QTest::newRow("missing") << "fehlt.rpb" << QByteArray();
    QTest::newRow("bmp garbage") << "kaputt.rpb" << QByteArray("BM not really a bitmap");
    QTest::newRow("jpeg as bmp") << "falsch.rpb" << QByteArray("\xff\xd8\xff\xe0 jpeg bytes");
    QTest::newRow("emf garbage") << "kaputt.emf" << QByteArray(100, 'x');
}

void AssetsTest::damagedPictureIsEmptyAndReportedOnce()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, inhalt);
    QTemporaryDir dir;
    const QString datei = dir.filePath(name);
    if (!inhalt.isEmpty())
        QVERIFY(daten::bytesSchreiben(datei, inhalt));
    QStringList gemeldet;
    daten::setzeFehlerbericht([&](const QString &d, const QString &) { gemeldet << d; });
    // Two different sizes, so the second request cannot be answered by a picture cached for the
    // first. One report for both shows that reporting goes by file, not by file and size.
    QVERIFY(Bilddienst::instanz().bild(datei, QSize(50, 50)).isNull());
    QVERIFY(Bilddienst::instanz().bild(datei, QSize(60, 60)).isNull());
    daten::setzeFehlerbericht(nullptr);
    QCOMPARE(gemeldet.size(), 1);
}

void AssetsTest::picturesAreCachedByFileAndSize()
{
    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("Joker_gift.rpb"));
    QImage bild(20, 10, QImage::Format_RGB32);
    bild.fill(Qt::green);
    QVERIFY(bild.save(datei, "BMP"));
    Bilddienst &d = Bilddienst::instanz();
    QCOMPARE(d.bild(datei, QSize(40, 20)).size(), QSize(40, 20));
    QCOMPARE(d.bild(datei, QSize(40, 20)).size(), QSize(40, 20));
    QCOMPARE(d.dekodiert(), 1);
    // Without a size the picture comes in its own 20 x 10, and that is a cache entry apart from
    // the 40 x 20 one, hence a second decode.
    QCOMPARE(d.bild(datei).size(), QSize(20, 10));
    QCOMPARE(d.dekodiert(), 2);
    // One needed once is not kept.
    const qint64 belegt = d.belegt();
    // The last argument, false, asks for a picture that is not kept: belegt() stays as it was. The
    // same request without it must decode again, which makes four: 40 x 20, own size, 60 x 30
    // unkept, 60 x 30 kept.
    QCOMPARE(d.bildImage(datei, QSize(60, 30), {}, 1.0, false).size(), QSize(60, 30));
    QCOMPARE(d.belegt(), belegt);
    QCOMPARE(d.bildImage(datei, QSize(60, 30)).size(), QSize(60, 30));
    QCOMPARE(d.dekodiert(), 4);
}

void AssetsTest::aPreparedPictureIsTheOneAskedFor()
{
    // Made on a worker, taken by the first control that asks for it: the same picture, decoded once,
    // and a damaged file reported as without preparing.
    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("Flagge.rpb"));
    QVERIFY(daten::bytesSchreiben(datei, kleinesBmp(QSize(20, 10), qRgb(255, 0, 0))));
    Bilddienst &d = Bilddienst::instanz();
    // The reference is made unkept, so it counts as one decode but leaves nothing in the cache
    // that could answer the prepared requests.
    const QImage erwartet = d.bildImage(datei, QSize(40, 20), {}, 1.0, false);
    d.vorbereiten(datei, QSize(40, 20));
    d.vorbereiten(datei, QSize(40, 20));
    QCOMPARE(d.bildImage(datei, QSize(40, 20)), erwartet);
    QCOMPARE(d.bildImage(datei, QSize(40, 20)), erwartet);
    // One decode for the reference and one for the prepared picture. The second vorbereiten() call
    // and the second request add none.
    QCOMPARE(d.dekodiert(), 2);
    // Kept now: preparing it again does nothing.
    d.vorbereiten(datei, QSize(40, 20));
    QCOMPARE(d.bildImage(datei, QSize(40, 20)), erwartet);
    QCOMPARE(d.dekodiert(), 2);

    const QString kaputt = dir.filePath(QStringLiteral("kaputt.emf"));
    QVERIFY(daten::bytesSchreiben(kaputt, QByteArray(100, 'x')));
    QStringList gemeldet;
    daten::setzeFehlerbericht([&](const QString &f, const QString &) { gemeldet << f; });
    d.vorbereiten(kaputt, QSize(50, 50));
    // The report has to be there by the time this call returns, because the callback is removed
    // right after it.
    QVERIFY(d.bildImage(kaputt, QSize(50, 50)).isNull());
    daten::setzeFehlerbericht(nullptr);
    QCOMPARE(gemeldet, QStringList{kaputt});

    // Clearing drops a picture still being made.
    d.vorbereiten(datei, QSize(80, 40));
    // Clearing also resets the counter, so the 1 below is the decode for the request that follows;
    // the one abandoned here must not show up in it.
    d.leeren();
    QCOMPARE(d.bildImage(datei, QSize(80, 40)).size(), QSize(80, 40));
    QCOMPARE(d.dekodiert(), 1);
}

void AssetsTest::aBoundedCacheDropsWhatNoControlHolds_data()
{
    QTest::addColumn<int>("grenze");       // in pictures
    QTest::addColumn<QString>("gefragt");  // pictures asked for, in order
    QTest::addColumn<QString>("gehalten"); // of those, what a control still holds
    QTest::addColumn<QString>("behalten"); // what the cache still has
    QTest::addColumn<QString>("verloren"); // what must be decoded again
    QTest::newRow("oldest dropped") << 2 << "a b c" << "" << "b c" << "a";
    // The second request for a makes b the one unused for longest, so b goes when c arrives.
    QTest::newRow("recently used kept") << 2 << "a b a c" << "" << "a c" << "b";
    QTest::newRow("held never dropped") << 1 << "a b c" << "a" << "a c" << "b";
    // With a and b held, only c and d count against the limit of one, and d pushes c out.
    QTest::newRow("held not counted") << 1 << "a b c d" << "a b" << "a b d" << "c";
    QTest::newRow("nothing kept") << 0 << "a b" << "" << "" << "a b";
}

void AssetsTest::aBoundedCacheDropsWhatNoControlHolds()
{
    QFETCH(int, grenze);
    QFETCH(QString, gefragt);
    QFETCH(QString, gehalten);
    QFETCH(QString, behalten);
    QFETCH(QString, verloren);
    QTemporaryDir dir;
    const auto datei = [&](const QString &name) { return dir.filePath(name + QStringLiteral(".bmp")); };
    QImage muster(10, 10, QImage::Format_RGB32);
    muster.fill(Qt::yellow);
    for (const QString n : {"a", "b", "c", "d"})
        QVERIFY(muster.save(datei(n), "BMP"));
    Bilddienst &d = Bilddienst::instanz();
    const qint64 vorher = d.grenze();
    // The size of one picture is measured on a loaded one, so the limit fits whatever format the
    // service returns. The clearing after it removes this extra picture and its decode from the
    // count.
    const qint64 bytes = d.bildImage(datei(QStringLiteral("a"))).sizeInBytes();
    d.leeren();
    d.setzeGrenze(grenze * bytes);

    QList<QImage> gezeigt; // what the controls hold
    for (const QString &n : gefragt.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QImage bild = d.bildImage(datei(n));
        QCOMPARE(bild.size(), QSize(10, 10));
        // QImage copies share their pixels, so the copy in gezeigt keeps the picture in use after
        // bild goes out of scope, as a control would.
        if (gehalten.split(QLatin1Char(' ')).contains(n))
            gezeigt << bild;
    }
    const int dekodiert = d.dekodiert();
    // Kept pictures are checked first. Asking for a lost one decodes it and may push out another,
    // which would spoil this check.
    for (const QString &n : behalten.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        QVERIFY2(!d.bildImage(datei(n)).isNull() && d.dekodiert() == dekodiert, qPrintable(n));
    int wieder = 0;
    for (const QString &n : verloren.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        QVERIFY(!d.bildImage(datei(n)).isNull());
        // Each lost picture must cost exactly one more decode. In the row "nothing kept" the count
        // goes up by one for a and by two after b.
        QVERIFY2(d.dekodiert() == dekodiert + ++wieder, qPrintable(n));
    }
    // The service outlives this test, so the earlier limit is put back for the next row and the
    // tests after it.
    d.setzeGrenze(vorher);
}

void AssetsTest::aNewSoundCutsOffTheOneBefore()
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("Sounds"));
    QVERIFY(daten::bytesSchreiben(dir.filePath(QStringLiteral("Sounds/2.rsm")), kleinerKlang(3000)));
    QVERIFY(daten::bytesSchreiben(dir.filePath(QStringLiteral("Sounds/3.rsm")), kleinerKlang(1500)));
    Medienspieler spieler(0);
    SpieleSound(spieler, dir.path(), 2);
    QVERIFY(spieler.spielt());
    // The number passed to SpieleSound() picks Sounds/2.rsm. The two lengths lie far enough apart
    // for the 50 ms tolerance to tell which sound is loaded.
    QVERIFY(qAbs(spieler.laengeMs() - 3000) < 50);
    SpieleSound(spieler, dir.path(), 3);
    QVERIFY(spieler.spielt());
    QVERIFY(spieler.datei().endsWith(QStringLiteral("3.rsm")));
    QVERIFY(qAbs(spieler.laengeMs() - 1500) < 50);
    QVERIFY(spieler.positionMs() < 150);
    // Played to its end: the completion notice comes on the UI thread.
    QSignalSpy fertig(&spieler, &Medienspieler::fertig);
    // A late notice for the cut-off sound would end this wait early, and spielt() would then still
    // be true for the second one.
    QVERIFY(fertig.wait(5000));
    QCOMPARE(fertig.count(), 1);
    QVERIFY(!spieler.spielt());
    QCOMPARE(spieler.positionMs(), spieler.laengeMs());
    QCOMPARE(QDir(dir.filePath(QStringLiteral("Sounds"))).entryList(QDir::Files), (QStringList{"2.rsm", "3.rsm"}));
}

void AssetsTest::brokenSoundIsReported()
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("Sounds"));
    QVERIFY(daten::bytesSchreiben(dir.filePath(QStringLiteral("Sounds/4.rsm")), "not a sound at all"));
    QStringList gemeldet;
    daten::setzeFehlerbericht([&](const QString &d, const QString &) { gemeldet << d; });
    Medienspieler spieler(1);
    SpieleSound(spieler, dir.path(), 4);
    // Number 4 exists but holds no sound, number 5 has no file. Each is reported, and neither
    // leaves the player open.
    SpieleSound(spieler, dir.path(), 5);
    daten::setzeFehlerbericht(nullptr);
    QCOMPARE(gemeldet.size(), 2);
    QVERIFY(!spieler.offen());
    QVERIFY(!spieler.spielt());
}

void AssetsTest::theGamesEffectsDecode_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<int>("teil"); // of the file, in percent
    QTest::addColumn<bool>("klingt");
    const QDir klaenge(qEnvironmentVariable("TJ_DATA_DIR") + QStringLiteral("/Sounds"));
    const QStringList effekte = klaenge.entryList({QStringLiteral("*.rsm")}, QDir::Files, QDir::Name);
    // Leaves before first() is called on an empty list, and keeps a wrong TJ_DATA_DIR from passing
    // as a test without effects.
    QVERIFY(!effekte.isEmpty());
    for (const QString &e : effekte)
        QTest::newRow(qPrintable(e)) << klaenge.filePath(e) << 100 << true;
    const QString erster = klaenge.filePath(effekte.first());
    // A file cut off in the middle must still load, with a length that matches the bytes left.
    QTest::newRow("first half") << erster << 50 << true;
    QTest::newRow("its first frame header only") << erster << 0 << false;
}

void AssetsTest::theGamesEffectsDecode()
{
    QFETCH(QString, datei);
    QFETCH(int, teil);
    QFETCH(bool, klingt);
    QFile f(datei);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray ganz = f.readAll();
    // "0 percent": the four bytes of a frame header and nothing of the frame.
    const QByteArray bytes = teil == 0 ? ganz.left(4) : ganz.left(ganz.size() * teil / 100);
    QTemporaryDir dir;
    const QString kopie = dir.filePath(QStringLiteral("klang.rsm"));
    QVERIFY(daten::bytesSchreiben(kopie, bytes));
    // The argument of the next call is built before the call replaces anything, so the old system
    // is taken out first and the two never overlap here.
    ton::setzeSystem(nullptr);
    ton::setzeSystem(ton::sdlTonsystem());
    QString grund;
    const auto klang = ton::system().laden(kopie, &grund);
    QCOMPARE(bool(klang), klingt);
    if (klingt) {
        // 64 kbit/s: the length the file's size promises, give or take the encoder's padding.
        const qint64 erwartet = qint64(bytes.size()) * 8 / 64;
        QVERIFY2(qAbs(klang->laengeMs() - erwartet) < erwartet / 5 + 60,
                 qPrintable(QStringLiteral("%1 ms for %2 bytes").arg(klang->laengeMs()).arg(bytes.size())));
    } else {
        QVERIFY(!grund.isEmpty());
    }
    ton::setzeSystem(nullptr);
}

void AssetsTest::noAudioDeviceRunsSilently()
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("Sounds"));
    QVERIFY(daten::bytesSchreiben(dir.filePath(QStringLiteral("Sounds/2.rsm")), kleinerKlang(500)));
    int hinweise = 0;
    ton::setzeHinweis([&] { ++hinweise; });
    ton::setzeSystem(nullptr);
    // SDL reads its driver name from this variable. It must be set before the system is made, and
    // is changed to the dummy driver afterwards for the tests that follow.
    qputenv("SDL_AUDIODRIVER", "no-such-driver");
    ton::setzeSystem(ton::sdlTonsystem());
    qputenv("SDL_AUDIODRIVER", "dummy");
    Medienspieler spieler(0);
    SpieleSound(spieler, dir.path(), 2);
    // Played twice on purpose: the missing device is announced once, not once per sound.
    SpieleSound(spieler, dir.path(), 2);
    QVERIFY(!spieler.spielt());
    QCOMPARE(hinweise, 1);
    ton::setzeSystem(nullptr);
    ton::setzeHinweis(nullptr);
}

void AssetsTest::soundWorkWaitsForTheDeviceAtStartUp()
{
    ton::setzeSystem(nullptr);
    ton::oeffneGeraetSpaeter();
    QStringList gelaufen;
    QObject kontext;
    // Allocated on its own so that it can be deleted while its work is still waiting. That work
    // must then be dropped, not run later.
    auto *weg = new QObject;
    ton::wennBereit(&kontext, [&] { gelaufen << QStringLiteral("erster"); });
    ton::wennBereit(weg, [&] { gelaufen << QStringLiteral("ohne Kontext"); });
    ton::wennBereit(&kontext, [&] { gelaufen << QStringLiteral("zweiter"); });
    delete weg;
    // Nothing opens the device before the main window asks for it.
    QTest::qWait(50);
    QVERIFY(gelaufen.isEmpty());
    ton::oeffneGeraetImVoraus();
    // Opening may finish later, so the list is polled. It must show the waiting work in the order
    // it was handed in, without the entry whose context is gone.
    QTRY_COMPARE(gelaufen, QStringList({QStringLiteral("erster"), QStringLiteral("zweiter")}));
    // Once it is open, work runs at once, and the device is the one opened.
    ton::wennBereit(&kontext, [&] { gelaufen << QStringLiteral("sofort"); });
    // No event loop runs between the two lines, so the work must have run inside wennBereit()
    // itself.
    QCOMPARE(gelaufen.last(), QStringLiteral("sofort"));
    QVERIFY(ton::bibliotheksversion().startsWith(QStringLiteral("SDL 2.")));
    ton::system();
    ton::setzeSystem(nullptr);
}

QTEST_MAIN(AssetsTest)
#include "test_assets.moc"
