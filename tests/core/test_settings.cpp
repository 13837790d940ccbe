// The settings file: unlock lines with their chain repair, and the lines read by their last character.

#include "Settings.h"

#include <QtTest>

using namespace einstellungen;

class SettingsTest : public QObject
{
    Q_OBJECT
private slots:
    void readsLines_data();
    void readsLines();
    void writesWhatItReads();
};

void SettingsTest::readsLines_data()
{
    QTest::addColumn<QStringList>("zeilen");
    QTest::addColumn<bool>("sound");
    QTest::addColumn<bool>("animation");
    QTest::addColumn<int>("tempo");
    QTest::addColumn<QString>("sprache");
    QTest::addColumn<bool>("beschaedigt");
    const QStringList std = standardDatei();
    QTest::newRow("default") << std << true << true << 3 << "Deutsch" << false;
    QTest::newRow("speed 10 as two digits")
        << QStringList{std[0], std[1], "Sound: N", "Animation: N", "Animationsgeschwindigkeit: 10", "Sprache: English"}
        << false << false << 10 << "English" << false;
    QTest::newRow("speed 0") << QStringList{std[0], std[1], "x", "y", "Animationsgeschwindigkeit: 0", "Sprache: A"}
                             << false << false << 10 << "A" << false;
    QTest::newRow("only last character counts")
        << QStringList{std[0], std[1], "Ton an? J", "J", "whatever 3", "Sprache: Deutsch"} << true << true << 3
        << "Deutsch" << false;
    QTest::newRow("no blank after colon") << QStringList{std[0], std[1], "", "", "", "Sprache:English"} << false
                                          << false << 10 << "nglish" << false;
    QTest::newRow("no colon") << QStringList{std[0], std[1], "", "", "", "XEnglish"} << false << false << 10
                              << "English" << false;
    QTest::newRow("lines missing") << QStringList{std[0], std[1]} << false << false << 10 << "" << false;
    QTest::newRow("both unlock lines broken") << QStringList{"xx", "yy"} << false << false << 10 << "" << true;
    QTest::newRow("empty file") << QStringList{} << false << false << 10 << "" << true;
}

void SettingsTest::readsLines()
{
    QFETCH(QStringList, zeilen);
    QFETCH(bool, sound);
    QFETCH(bool, animation);
    QFETCH(int, tempo);
    QFETCH(QString, sprache);
    QFETCH(bool, beschaedigt);
    const Einstellungen e = lesen(zeilen);
    QCOMPARE(e.sound, sound);
    QCOMPARE(e.animation, animation);
    QCOMPARE(e.tempo, tempo);
    QCOMPARE(e.sprache, sprache);
    QCOMPARE(e.beschaedigt, beschaedigt);
    QVERIFY(e.level[0] && e.bonus[0]);
}

void SettingsTest::writesWhatItReads()
{
    Einstellungen e;
    e.level = {true, true, true, false, false};
    e.bonus = {true, true, true, true, true};
    e.sound = false;
    e.animation = true;
    e.tempo = 10;
    e.sprache = QStringLiteral("English");
    const QStringList zeilen = schreiben(e);
    QCOMPARE(zeilen.mid(2), (QStringList{"Sound: N", "Animation: J", "Animationsgeschwindigkeit: 0", "Sprache: English"}));
    const Einstellungen wieder = lesen(zeilen);
    QCOMPARE(wieder.level, e.level);
    QCOMPARE(wieder.bonus, e.bonus);
    QVERIFY(!wieder.beschaedigt);
    QCOMPARE(wieder.tempo, 10);
    // Every combination the chain allows survives the round trip; the lines stay printable.
    for (int n = 0; n <= 4; ++n) {
        Flags f{};
        for (int i = 0; i <= n; ++i)
            f[std::size_t(i)] = true;
        for (auto z : {Zeile::Level, Zeile::Bonus}) {
            const QString zeile = freischaltzeileKodieren(z, f);
            for (QChar c : zeile)
                QVERIFY(c.unicode() >= 32 && c.unicode() < 127);
            QCOMPARE(freischaltzeileDekodieren(z, zeile).flags, f);
        }
    }
}

QTEST_GUILESS_MAIN(SettingsTest)
#include "test_settings.moc"
