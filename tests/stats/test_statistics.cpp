// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The answer log's lines and what the statistics and the practice game read from it.

#include "stats/rules/Statistics.h"
#include "stats/rules/Tally.h"

#include <QtTest>

using namespace statistik;

namespace {

// 2026-12-21 00:00 on the game's clock.
constexpr double Tag = 46377.0;

Antwort antwort(const QString &muenze, const QString &land, const QString &gegeben, double zeit = Tag,
                int spielart = 1)
{
    return {zeit, spielart, muenze, land, gegeben, gegeben == land, 1500};
}

} // namespace

class TestStatistics : public QObject
{
    Q_OBJECT

private slots:
    void zeilenHinUndZurueck_data()
    {
        QTest::addColumn<Antwort>("a");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("wrong") << Antwort{Tag + 0.5, 1, "Deutschland/2e_2007.emf", "DE", "SI", false, 2310}
                               << QByteArray("2026-12-21 12:00:00,1,Deutschland/2e_2007.emf,DE,SI,nein,2310");
        QTest::newRow("right") << Antwort{Tag, 3, "Malta/1c_2008.emf", "MT", "MT", true, 0}
                               << QByteArray("2026-12-21 00:00:00,3,Malta/1c_2008.emf,MT,MT,ja,0");
        QTest::newRow("timeout or joker") << Antwort{Tag, 4, "Malta/1c.emf", "MT", "", false, 30000}
                                          << QByteArray("2026-12-21 00:00:00,4,Malta/1c.emf,MT,,nein,30000");
        QTest::newRow("comma and quote in a file name")
            << Antwort{Tag, 1, "San Marino/2e,\"neu\".emf", "SM", "IT", false, 9}
            << QByteArray("2026-12-21 00:00:00,1,\"San Marino/2e,\"\"neu\"\".emf\",SM,IT,nein,9");
        QTest::newRow("umlaut") << Antwort{Tag, 1, "Österreich/1e_2002.emf", "AT", "DE", false, 1}
                                << QByteArray(
                                       "2026-12-21 00:00:00,1,\xc3\x96sterreich/1e_2002.emf,AT,DE,nein,1");
    }
    void zeilenHinUndZurueck()
    {
        QFETCH(Antwort, a);
        QFETCH(QByteArray, text);
        QCOMPARE(zeile(a), text);
        const auto gelesen = zeileLesen(text);
        QVERIFY(gelesen);
        QCOMPARE(zeile(*gelesen), text);
        QCOMPARE(gelesen->muenze, a.muenze);
        QCOMPARE(gelesen->richtig, a.richtig);
    }

    void beschaedigteZeilenWerdenUebersprungen()
    {
        const QByteArray gut = "2026-12-21 00:00:00,1,Malta/1c.emf,MT,MT,ja,10";
        QByteArray datei = Kopfzeile + "\r\n" + gut + "\r\n";
        const QList<QByteArray> schlecht{
            "2026-12-21 00:00:00,1,Malta/1c.emf,MT,MT,ja",        // a field short
            "2026-12-21 00:00:00,1,Malta/1c.emf,MT,MT,ja,10,x",   // a field more
            "2026-02-30 00:00:00,1,Malta/1c.emf,MT,MT,ja,10",     // no such day
            "2026-12-21 25:00:00,1,Malta/1c.emf,MT,MT,ja,10",     // no such hour
            "2026-12-21 00:00:00,x,Malta/1c.emf,MT,MT,ja,10",     // game kind
            "2026-12-21 00:00:00,1,../../etc/passwd,MT,MT,ja,10", // leaves the coin folder
            "2026-12-21 00:00:00,1,Malta\\..\\x.emf,MT,MT,ja,10", // backslashes
            "2026-12-21 00:00:00,1,Malta/1c.emf,Malta,MT,ja,10",  // not a code
            "2026-12-21 00:00:00,1,Malta/1c.emf,MT,MT,vielleicht,10",
            "2026-12-21 00:00:00,1,Malta/1c.emf,MT,MT,ja,-5",
            "2026-12-21 00:00:00,1,\"Malta/1c.emf,MT,MT,ja,10", // open quote
            "\xff\xfe garbage",
        };
        for (const QByteArray &z : schlecht)
            datei += z + "\n";
        datei += gut; // no line break at the end
        QVERIFY(!zeileLesen(QByteArrayView()));
        const Log log = lesen(datei);
        QCOMPARE(log.antworten.size(), 2);
        QCOMPARE(log.verworfen, schlecht.size());
    }

    // Lines the game never writes but a hand-edited or foreign file may hold; each follows a good line
    // of the same date, so the reader's shortcuts for repeated dates and codes are on the way.
    void ungewoehnlicheZeilen_data()
    {
        QTest::addColumn<QByteArray>("zeile");
        QTest::addColumn<QByteArray>("gelesen"); // the line as written back; empty: skipped
        const QByteArray t = "2026-12-21 08:00:00,";
        QTest::newRow("game kind with leading zero")
            << t + "01,Malta/1c.emf,MT,MT,ja,10" << t + "1,Malta/1c.emf,MT,MT,ja,10";
        QTest::newRow("game kind 100") << t + "100,Malta/1c.emf,MT,MT,ja,10" << QByteArray();
        QTest::newRow("twelve-digit time")
            << t + "1,Malta/1c.emf,MT,MT,ja,999999999999" << t + "1,Malta/1c.emf,MT,MT,ja,999999999999";
        QTest::newRow("thirteen-digit time") << t + "1,Malta/1c.emf,MT,MT,ja,1000000000000" << QByteArray();
        QTest::newRow("lower-case codes")
            << t + "1,Malta/1c.emf,mt,Mt,nein,10" << t + "1,Malta/1c.emf,mt,Mt,nein,10";
        QTest::newRow("codes of other letters") << t + "1,Malta/1c.emf,\xc3\x84\xc3\x96,MT,nein,10"
                                                << t + "1,Malta/1c.emf,\xc3\x84\xc3\x96,MT,nein,10";
        QTest::newRow("code with a digit") << t + "1,Malta/1c.emf,M1,MT,nein,10" << QByteArray();
        QTest::newRow("quoted fields")
            << t + "1,\"Malta/1c.emf\",\"MT\",\"\",nein,10" << t + "1,Malta/1c.emf,MT,,nein,10";
        QTest::newRow("quote inside a field")
            << t + "1,Malta/1\"c.emf,MT,MT,ja,10" << t + "1,\"Malta/1\"\"c.emf\",MT,MT,ja,10";
        QTest::newRow("folder named ..") << t + "1,../1c.emf,MT,MT,ja,10" << QByteArray();
        QTest::newRow("file named ..") << t + "1,Malta/..,MT,MT,ja,10" << QByteArray();
        QTest::newRow("three dots") << t + "1,.../...,MT,MT,ja,10" << t + "1,.../...,MT,MT,ja,10";
        QTest::newRow("two folders") << t + "1,Malta/a/b.emf,MT,MT,ja,10" << QByteArray();
        QTest::newRow("a header in the middle") << Kopfzeile << QByteArray();
        QTest::newRow("cut short after the date") << QByteArray("2026-12-21 08:00") << QByteArray();
        QTest::newRow("two carriage returns") << t + "1,Malta/1c.emf,MT,MT,ja,10\r\r" << QByteArray();
        QTest::newRow("no blank between date and time")
            << QByteArray("2026-12-21x08:00:00,1,Malta/1c.emf,MT,MT,ja,10") << QByteArray();
        QTest::newRow("second 60") << QByteArray("2026-12-21 08:00:60,1,Malta/1c.emf,MT,MT,ja,10")
                                   << QByteArray();
        QTest::newRow("a very long coin name") << t + "1,Malta/" + QByteArray(100000, 'x') + ",MT,MT,ja,10"
                                               << t + "1,Malta/" + QByteArray(100000, 'x') + ",MT,MT,ja,10";
    }
    void ungewoehnlicheZeilen()
    {
        QFETCH(QByteArray, zeile);
        QFETCH(QByteArray, gelesen);
        const auto einzeln = zeileLesen(zeile);
        QCOMPARE(einzeln ? statistik::zeile(*einzeln) : QByteArray(), gelesen);
        const Log log = lesen("2026-12-21 07:00:00,1,Malta/1c.emf,MT,MT,ja,10\n" + zeile + "\r\n");
        QCOMPARE(log.antworten.size(), gelesen.isEmpty() ? 1 : 2);
        QCOMPARE(log.verworfen, gelesen.isEmpty() ? 1 : 0);
        if (!gelesen.isEmpty())
            QCOMPARE(statistik::zeile(log.antworten.last()), gelesen);
    }

    // Read from disk in blocks, a file gives what its bytes give: lines across block borders, a line
    // longer than a block, the last line without a break.
    void dateiWieInhalt()
    {
        QByteArray inhalt = Kopfzeile + "\r\n";
        for (int i = 0; i < 60000; ++i) {
            inhalt += "2026-12-" + QByteArray::number(10 + i / 6000) + " 08:00:00,1,Land/" +
                      QByteArray::number(i % 97) + ".emf,DE," + (i % 3 ? "AT" : "") + ",nein," +
                      QByteArray::number(i) + (i % 2 ? "\r\n" : "\n");
            if (i % 20000 == 7)
                inhalt += "damaged\n";
        }
        inhalt += "2026-12-21 00:00:00,1,Land/" + QByteArray(3 << 20, 'x') + ",DE,DE,ja,1\n";
        inhalt += "2026-12-21 00:00:00,1,Land/ende.emf,DE,DE,ja,1";
        QTemporaryDir dir;
        const QString datei = dir.filePath(Dateiname);
        QFile f(datei);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(inhalt) == inhalt.size());
        f.close();

        const Log erwartet = lesen(inhalt);
        QCOMPARE(erwartet.antworten.size(), 60002);
        QCOMPARE(erwartet.verworfen, 3);
        const auto gelesen = dateiLesen(datei);
        QVERIFY(gelesen);
        QCOMPARE(gelesen->verworfen, erwartet.verworfen);
        QVERIFY(gelesen->antworten == erwartet.antworten);

        QString grund;
        QVERIFY(!dateiLesen(dir.filePath("fehlt.csv"), &grund));
        QVERIFY(!grund.isEmpty());
    }

    void quotenUndVerwechslungen()
    {
        const QList<Antwort> log{
            antwort("Slowakei/1e.emf", "SK", "SI"),          antwort("Slowakei/1e.emf", "SK", "SI"),
            antwort("Slowakei/2e.emf", "SK", "SK"),          antwort("Slowenien/1e.emf", "SI", "SK"),
            antwort("Slowenien/1e.emf", "SI", "SI"),         antwort("Malta/1c.emf", "MT", ""),
            antwort("Malta/1c.emf", "MT", "MT", Tag - 7, 2),
        };
        // A timeout is no answer: neither a miss nor a confusion.
        QCOMPARE(quoteProLand(log, {}), (QList<Quote>{{"MT", 1, 1}, {"SI", 1, 2}, {"SK", 1, 3}}));
        QCOMPARE(verwechslungen(log, {}, 10), (QList<Verwechslung>{{"SK", "SI", 2}, {"SI", "SK", 1}}));
        QCOMPARE(verwechslungen(log, {}, 1).size(), 1);
        const QList<Quote> verfehlt = meistVerfehlt(log, {}, 20);
        QCOMPARE(verfehlt.constFirst().schluessel, QStringLiteral("Slowakei/1e.emf"));
        QCOMPARE(verfehlt.size(), 2); // never missed: Slowakei/2e, Malta/1c
        // The filter by game kind and by period.
        QCOMPARE(quoteProLand(log, {{2}, 0}), (QList<Quote>{{"MT", 1, 1}}));
        QCOMPARE(quoteProLand(log, {{}, Tag - 1}).constFirst(), (Quote{"SI", 1, 2}));
        // Weeks start on Monday: 2026-12-21 is one, a week earlier another.
        QCOMPARE(quoteProWoche(log, {}), (QList<Quote>{{"2026-12-14", 1, 1}, {"2026-12-21", 2, 5}}));
    }

    void unbeantworteteMuenzenSindUebersprungen()
    {
        // Swapped away by the change joker or on display when the time ran out: no answer.
        const Antwort uebersprungen = antwort("Malta/1c.emf", "MT", "");
        // The free shot answers with the right country and still counts as not known.
        const Antwort freischuss{Tag, 1, "Malta/10c.emf", "MT", "MT", false, 1500};
        const QList<Antwort> log{
            antwort("Malta/1c.emf", "MT", "MT"), uebersprungen, uebersprungen,
            // Missed, then right twice with a skipped turn between: learned.
            antwort("Malta/2c.emf", "MT", "SM"), antwort("Malta/2c.emf", "MT", "MT"),
            antwort("Malta/2c.emf", "MT", ""), antwort("Malta/2c.emf", "MT", "MT"),
            antwort("Malta/5c.emf", "MT", ""), freischuss,
        };
        QCOMPARE(bilanz(log, {}), (Bilanz{3, 5, 4}));
        QCOMPARE(bilanz(log, {{5}, 0}), (Bilanz{}));
        QCOMPARE(quoteProLand(log, {}), (QList<Quote>{{"MT", 3, 5}}));
        QCOMPARE(quoteProWoche(log, {}), (QList<Quote>{{"2026-12-21", 3, 5}}));
        QCOMPARE(verwechslungen(log, {}, 10), (QList<Verwechslung>{{"MT", "SM", 1}}));
        QCOMPARE(meistVerfehlt(log, {}, 10), (QList<Quote>{{"Malta/10c.emf", 0, 1}, {"Malta/2c.emf", 2, 3}}));
        QCOMPARE(verschiedeneVerfehlte(log), 2);
        // Both misses are due tomorrow; the coins only skipped or always known are not planned.
        const QList<Faellig> morgen = strichliste(log).faellig(qint64(Tag) + 1, {});
        QCOMPARE(morgen.size(), 2);
        QCOMPARE(morgen[0].muenze, QStringLiteral("Malta/10c.emf"));
        QCOMPARE(morgen[1].muenze, QStringLiteral("Malta/2c.emf"));
        QVERIFY(uebersprungen.uebersprungen() && !uebersprungen.verfehlt());
        QVERIFY(!freischuss.uebersprungen() && freischuss.verfehlt());
    }

    void wiederholungNachTagen_data()
    {
        // Answers to one coin as "day letter": F missed, R right, S left unanswered, J the free shot.
        QTest::addColumn<QString>("verlauf");
        QTest::addColumn<int>("fach");
        QTest::addColumn<int>("faellig"); // day; -1: not planned
        QTest::newRow("never missed") << "0R 3R" << 0 << -1;
        QTest::newRow("a miss is due the next day") << "0F" << 1 << 1;
        QTest::newRow("the free shot is a miss") << "0J" << 1 << 1;
        QTest::newRow("right the same day changes nothing") << "0F 0R 0R" << 1 << 1;
        QTest::newRow("skipped changes nothing") << "0F 1S" << 1 << 1;
        QTest::newRow("right when due: 3 days") << "0F 1R" << 2 << 4;
        QTest::newRow("right before it is due changes nothing") << "0F 1R 2R 3R" << 2 << 4;
        QTest::newRow("the boxes grow 1, 3, 7, 16, 35") << "0F 1R 4R 11R 27R" << 5 << 62;
        QTest::newRow("late, one box on all the same") << "0F 30R" << 2 << 33;
        QTest::newRow("known after the last box: learned") << "0F 1R 4R 11R 27R 62R" << 0 << -1;
        QTest::newRow("a miss starts again") << "0F 1R 4R 11R 12F" << 1 << 13;
        QTest::newRow("a miss after being learned") << "0F 1R 4R 11R 27R 62R 70F" << 1 << 71;
    }

    void wiederholungNachTagen()
    {
        QFETCH(QString, verlauf);
        QFETCH(int, fach);
        QFETCH(int, faellig);
        QList<Antwort> log;
        for (const QString &schritt : verlauf.split(QLatin1Char(' '))) {
            const double zeit = Tag + schritt.chopped(1).toInt() + 0.5;
            const QChar was = schritt.back();
            log << Antwort{zeit,       1,   "Malta/1c.emf", "MT", was == 'F' ? "SM" : was == 'S' ? "" : "MT",
                           was == 'R', 1000};
        }
        const Strichliste s = strichliste(log);
        const Wiederholung w = s.muenze("Malta/1c.emf")->wiederholung;
        QCOMPARE(w.fach, fach);
        if (faellig < 0) {
            QVERIFY(!w.geplant());
            QVERIFY(s.faellig(qint64(Tag) + 400, {}).isEmpty());
            return;
        }
        QCOMPARE(w.faellig, qint64(Tag) + faellig);
        // Due from that day on, not the day before.
        QVERIFY(s.faellig(qint64(Tag) + faellig - 1, {}).isEmpty());
        QCOMPARE(s.faellig(qint64(Tag) + faellig, {}).size(), 1);
        QCOMPARE(s.faellig(qint64(Tag) + faellig + 5, {}).constFirst().ueberfaellig, 5);
        QCOMPARE(s.naechsterFaelligerTag(qint64(Tag) + faellig - 1, {}),
                 std::optional(qint64(Tag) + faellig));
    }

    // Today's review: due coins only, most overdue first, none gone from the catalog; the next due day
    // when none is due.
    void faelligeMuenzen()
    {
        const QList<Antwort> log{
            antwort("Malta/1c.emf", "MT", "SM", Tag - 9),   // due 8 days ago
            antwort("Malta/2c.emf", "MT", "SM", Tag - 3),   // due 2 days ago
            antwort("Malta/5c.emf", "MT", "SM", Tag - 1),   // due today
            antwort("Malta/10c.emf", "MT", "SM", Tag),      // due tomorrow
            antwort("Malta/alt.emf", "MT", "SM", Tag - 20), // no longer in the catalog
            antwort("Malta/gut.emf", "MT", "MT", Tag - 20), // never missed
        };
        const Strichliste s = strichliste(log);
        const auto imKatalog = [](const QString &m) { return m != QLatin1String("Malta/alt.emf"); };
        const QList<Faellig> heute = s.faellig(qint64(Tag), imKatalog);
        QCOMPARE(heute, (QList<Faellig>{{"Malta/1c.emf", "MT", 8, false},
                                        {"Malta/2c.emf", "MT", 2, false},
                                        {"Malta/5c.emf", "MT", 0, false}}));
        QCOMPARE(s.naechsterFaelligerTag(qint64(Tag), imKatalog), std::optional(qint64(Tag) + 1));
        QCOMPARE(s.faellig(qint64(Tag) - 30, imKatalog), QList<Faellig>{});
        QCOMPARE(s.naechsterFaelligerTag(qint64(Tag) + 1, [](const QString &) { return false; }),
                 std::nullopt);
    }

    // The practice game takes the due coins and sets countries the player confuses side by side.
    void uebungMischtVerwechselteLaender()
    {
        QList<Antwort> log;
        // Slovak coins taken for Slovenian ones and back, a few Maltese coins missed on their own, an
        // Austrian coin missed today.
        for (int i = 0; i < 3; ++i) {
            log << antwort(QStringLiteral("Slowakei/%1.emf").arg(i), "SK", "SI", Tag - 10 + i);
            log << antwort(QStringLiteral("Slowenien/%1.emf").arg(i), "SI", "SK", Tag - 5 + i);
            log << antwort(QStringLiteral("Malta/%1.emf").arg(i), "MT", "CY", Tag - 12 + i);
        }
        log << antwort("Oesterreich/neu.emf", "AT", "DE", Tag);
        const Strichliste s = strichliste(log);
        const QList<Faellig> faellig = s.faellig(qint64(Tag), {});
        QCOMPARE(faellig.size(), 9); // the Austrian coin waits for tomorrow
        const QList<Faellig> folge = uebungsfolge(faellig, s, Uebungsgroesse);
        QStringList muenzen;
        for (const Faellig &f : folge)
            muenzen << f.muenze;
        // The most overdue first; each Slovak coin beside a Slovenian one; Malta's coins apart while
        // another country can stand between them.
        QCOMPARE(muenzen, (QStringList{"Malta/0.emf", "Slowakei/0.emf", "Slowenien/0.emf", "Slowakei/1.emf",
                                       "Slowenien/1.emf", "Slowakei/2.emf", "Slowenien/2.emf", "Malta/1.emf",
                                       "Malta/2.emf"}));
        // At most as many as asked: the most overdue ones.
        QStringList vier;
        for (const Faellig &f : uebungsfolge(faellig, s, 4))
            vier << f.muenze;
        QCOMPARE(vier, (QStringList{"Malta/0.emf", "Slowakei/0.emf", "Malta/1.emf", "Malta/2.emf"}));
    }
};

QTEST_GUILESS_MAIN(TestStatistics)
#include "test_statistics.moc"
