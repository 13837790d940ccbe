// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The settings file: unlock lines with their chain repair, and the lines read by their last character;
// what a finished game unlocks.

#include "core/DataFiles.h"
#include "core/Settings.h"
#include "localisation/rules/LanguageTexts.h"

#include <QTemporaryDir>

#include <QtTest>

using namespace einstellungen;

class SettingsTest : public QObject
{
    Q_OBJECT
private slots:
    void readsLines_data();
    void readsLines();
    void writesWhatItReads();
    void roundTrip_data();
    void roundTrip();
    void unlocks_data();
    void unlocks();
    void languageBeyondTheCodePage_data();
    void languageBeyondTheCodePage();
};

namespace {
// "11000": the first two items of a line unlocked.
Flags flags(const QString &text)
{
    Flags f{};
    for (int i = 0; i < 5; ++i)
        f[std::size_t(i)] = text.at(i) == QLatin1Char('1');
    return f;
}
Einstellungen mitFlags(const QString &level, const QString &bonus)
{
    Einstellungen e;
    e.level = flags(level);
    e.bonus = flags(bonus);
    return e;
}
QString text(const Flags &f)
{
    QString t;
    for (bool b : f)
        t += b ? QLatin1Char('1') : QLatin1Char('0');
    return t;
}
} // namespace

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

void SettingsTest::roundTrip_data()
{
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("bonus");
    QTest::addColumn<bool>("sound");
    QTest::addColumn<bool>("animation");
    QTest::addColumn<int>("tempo");
    QTest::addColumn<QString>("sprache");
    // Replaces an unlock line before it is read back, as an editor would; empty: left as written.
    QTest::addColumn<QString>("levelzeile");
    QTest::addColumn<QString>("bonuszeile");
    QTest::addColumn<QString>("levelDanach");
    QTest::addColumn<QString>("bonusDanach");
    QTest::addColumn<bool>("beschaedigt");
    QTest::newRow("first start") << "10000"
                                 << "10000" << true << true << 3 << "Deutsch"
                                 << ""
                                 << ""
                                 << "10000"
                                 << "10000" << false;
    QTest::newRow("all unlocked, speed 10") << "11111"
                                            << "11111" << false << true << 10 << "English"
                                            << ""
                                            << ""
                                            << "11111"
                                            << "11111" << false;
    QTest::newRow("speed 1, no sound") << "11100"
                                       << "11110" << false << false << 1 << "Fran\u00e7ais"
                                       << ""
                                       << ""
                                       << "11100"
                                       << "11110" << false;
    const QString alleLevel = freischaltzeileKodieren(Zeile::Level, flags("11111"));
    QTest::newRow("level line of the other key")
        << "11000"
        << "11000" << true << false << 5 << "English" << freischaltzeileKodieren(Zeile::Bonus, flags("11000"))
        << ""
        << "10000"
        << "11000" << true;
    QTest::newRow("checks edited") << "11000"
                                   << "11000" << true << false << 5 << "English"
                                   << QString(alleLevel).replace(2, 1, QLatin1Char('x')) << ""
                                   << "10000"
                                   << "11000" << true;
    QTest::newRow("chain broken") << "11000"
                                  << "11000" << true << true << 7 << "English"
                                  << "" << freischaltzeileKodieren(Zeile::Bonus, flags("11011")) << "11000"
                                  << "11000" << true;
    QTest::newRow("first item locked") << "11000"
                                       << "11000" << true << true << 7 << "English"
                                       << freischaltzeileKodieren(Zeile::Level, flags("01100")) << ""
                                       << "11100"
                                       << "11000" << true;
    QTest::newRow("line cut short") << "11000"
                                    << "11100" << true << true << 2 << "English"
                                    << "" << freischaltzeileKodieren(Zeile::Bonus, flags("11100")).left(4)
                                    << "11000"
                                    << "10000" << true;
}

// A model written and read back is the same model; a damaged unlock line is repaired once and the
// repair is what the next save writes, without warning again.
void SettingsTest::roundTrip()
{
    QFETCH(QString, level);
    QFETCH(QString, bonus);
    QFETCH(bool, sound);
    QFETCH(bool, animation);
    QFETCH(int, tempo);
    QFETCH(QString, sprache);
    QFETCH(QString, levelzeile);
    QFETCH(QString, bonuszeile);
    QFETCH(QString, levelDanach);
    QFETCH(QString, bonusDanach);
    QFETCH(bool, beschaedigt);
    Einstellungen e = mitFlags(level, bonus);
    e.sound = sound;
    e.animation = animation;
    e.tempo = tempo;
    e.sprache = sprache;
    QStringList zeilen = schreiben(e);
    QCOMPARE(zeilen.size(), 6);
    if (!levelzeile.isEmpty())
        zeilen[0] = levelzeile;
    if (!bonuszeile.isEmpty())
        zeilen[1] = bonuszeile;
    const Einstellungen gelesen = lesen(zeilen);
    QCOMPARE(text(gelesen.level), levelDanach);
    QCOMPARE(text(gelesen.bonus), bonusDanach);
    QCOMPARE(gelesen.beschaedigt, beschaedigt);
    QCOMPARE(gelesen.sound, sound);
    QCOMPARE(gelesen.animation, animation);
    QCOMPARE(gelesen.tempo, tempo);
    QCOMPARE(gelesen.sprache, sprache);
    const Einstellungen wieder = lesen(schreiben(gelesen));
    QVERIFY(!wieder.beschaedigt);
    QCOMPARE(schreiben(wieder), schreiben(gelesen));
}

void SettingsTest::unlocks_data()
{
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("bonus");
    // "memory" or "memory turned" for a memory game won, else the highscore table 0..2.
    QTest::addColumn<QString>("spiel");
    QTest::addColumn<double>("wert");
    QTest::addColumn<int>("laender");
    QTest::addColumn<QString>("levelDanach");
    QTest::addColumn<QString>("bonusDanach");
    // The newly unlocked items in the order they are announced: L1 is level item 1, B3 bonus item 3.
    QTest::addColumn<QString>("neu");
    QTest::newRow("count game below 6") << "10000"
                                        << "10000"
                                        << "0" << 5.0 << 20 << "10000"
                                        << "10000"
                                        << "";
    QTest::newRow("count game 6") << "10000"
                                  << "10000"
                                  << "0" << 6.0 << 20 << "11000"
                                  << "10000"
                                  << "L1";
    QTest::newRow("count game 15 climbs two") << "10000"
                                              << "10000"
                                              << "0" << 15.0 << 20 << "11100"
                                              << "10000"
                                              << "L1 L2";
    QTest::newRow("count game 24 with 20 countries") << "11100"
                                                     << "10000"
                                                     << "0" << 24.0 << 20 << "11110"
                                                     << "10000"
                                                     << "L3";
    QTest::newRow("count game 23 with 20 countries") << "11100"
                                                     << "10000"
                                                     << "0" << 23.0 << 20 << "11100"
                                                     << "10000"
                                                     << "";
    QTest::newRow("count game 30 from the start") << "10000"
                                                  << "10000"
                                                  << "0" << 30.0 << 20 << "11111"
                                                  << "10000"
                                                  << "L1 L2 L3 L4";
    // With 30 countries "50 Münzen" asks for 36: the last level has to wait for it.
    QTest::newRow("count game 30, 30 countries") << "11100"
                                                 << "10000"
                                                 << "0" << 30.0 << 30 << "11100"
                                                 << "10000"
                                                 << "";
    QTest::newRow("few countries keep the chain") << "11000"
                                                  << "10000"
                                                  << "0" << 12.0 << 5 << "11000"
                                                  << "10000"
                                                  << "";
    QTest::newRow("all levels already") << "11111"
                                        << "11111"
                                        << "0" << 99.0 << 20 << "11111"
                                        << "11111"
                                        << "";
    QTest::newRow("time game 15") << "10000"
                                  << "11000"
                                  << "1" << 15.0 << 20 << "10000"
                                  << "11100"
                                  << "B2";
    QTest::newRow("time game 14") << "10000"
                                  << "11000"
                                  << "1" << 14.0 << 20 << "10000"
                                  << "11000"
                                  << "";
    QTest::newRow("turned time game 15") << "10000"
                                         << "11110"
                                         << "2" << 15.0 << 20 << "10000"
                                         << "11111"
                                         << "B4";
    QTest::newRow("memory with pictures") << "10000"
                                          << "10000"
                                          << "memory" << 0.0 << 20 << "10000"
                                          << "11000"
                                          << "B1";
    QTest::newRow("memory with pictures again") << "10000"
                                                << "11000"
                                                << "memory" << 0.0 << 20 << "10000"
                                                << "11000"
                                                << "";
    QTest::newRow("memory with turned coins") << "10000"
                                              << "11100"
                                              << "memory turned" << 0.0 << 20 << "10000"
                                              << "11110"
                                              << "B3";
}

void SettingsTest::unlocks()
{
    QFETCH(QString, level);
    QFETCH(QString, bonus);
    QFETCH(QString, spiel);
    QFETCH(double, wert);
    QFETCH(int, laender);
    QFETCH(QString, levelDanach);
    QFETCH(QString, bonusDanach);
    QFETCH(QString, neu);
    Einstellungen e = mitFlags(level, bonus);
    e.sprache = QStringLiteral("Deutsch");
    const Freischaltung f = spiel.startsWith(QLatin1String("memory"))
                                ? nachMemory(e, spiel == QLatin1String("memory"))
                                : nachHighscore(e, spiel.toInt(), wert, laender);
    QCOMPARE(text(f.einstellungen.level), levelDanach);
    QCOMPARE(text(f.einstellungen.bonus), bonusDanach);
    QStringList punkte;
    for (const Menuepunkt &p : f.neu)
        punkte << (p.zeile == Zeile::Level ? QLatin1Char('L') : QLatin1Char('B')) + QString::number(p.index);
    QCOMPARE(punkte.join(QLatin1Char(' ')), neu);
    // Whatever a game unlocks, the file keeps it as an unedited one.
    QCOMPARE(f.einstellungen.sprache, e.sprache);
    QVERIFY(!lesen(schreiben(f.einstellungen)).beschaedigt);
}

void SettingsTest::languageBeyondTheCodePage_data()
{
    QTest::addColumn<QString>("sprache");
    QTest::addColumn<QByteArray>("gespeichert"); // the language line's bytes in the file
    QTest::newRow("German") << "Deutsch" << QByteArray("Sprache: Deutsch");
    QTest::newRow("French, in the code page") << "Fran\u00e7ais" << QByteArray("Sprache: Fran\xE7" "ais");
    QTest::newRow("Latvian, in the code page") << QString::fromUtf8("Latviešu") << QByteArray("Sprache: Latvie\x9Au");
    QTest::newRow("Greek") << QString::fromUtf8("Ελληνικά")
                           << QByteArray("Sprache: UTF-8.%CE%95%CE%BB%CE%BB%CE%B7%CE%BD%CE%B9%CE%BA%CE%AC");
    QTest::newRow("Lithuanian, one letter beyond") << QString::fromUtf8("Lietuvių")
                                                   << QByteArray("Sprache: UTF-8.Lietuvi%C5%B3");
}

// The file stays Windows-1252 and six lines long; a name it cannot hold comes back whole, and the
// form it is stored in is one that a build reading the line as before finds in no language list.
void SettingsTest::languageBeyondTheCodePage()
{
    QFETCH(QString, sprache);
    QFETCH(QByteArray, gespeichert);
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("Einstellungen.set"));
    Einstellungen e;
    e.sprache = sprache;
    QVERIFY(daten::zeilenSchreiben(datei, schreiben(e)));
    const auto bytes = daten::bytesLesen(datei);
    QVERIFY(bytes);
    QCOMPARE(bytes->split('\n').value(5), gespeichert + '\r');
    const auto zeilen = daten::zeilenLesen(datei);
    QVERIFY(zeilen && zeilen->size() == 6);
    QCOMPARE(lesen(*zeilen).sprache, sprache);

    // The earlier reading: the text after the colon and a blank, compared with the language names,
    // each its file's name up to the first ".". Nothing but the language itself can match it.
    const QString alt = zeilen->at(5).mid(zeilen->at(5).indexOf(QLatin1Char(':')) + 2);
    const QStringList dateien{QStringLiteral("Deutsch.lan"), sprache + QStringLiteral(".lan"),
                              alt + QStringLiteral(".lan")};
    QStringList treffer;
    for (const QString &d : dateien) {
        if (sprachnameAusDatei(d) == alt)
            treffer << d;
    }
    if (alt == sprache)
        QVERIFY(treffer.contains(sprache + QStringLiteral(".lan")));
    else
        QVERIFY2(treffer.isEmpty() && !alt.contains(QLatin1Char('?')), qPrintable(treffer.join(' ')));
}

QTEST_GUILESS_MAIN(SettingsTest)
#include "test_settings.moc"
