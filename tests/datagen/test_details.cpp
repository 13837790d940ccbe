// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The detail file the generator writes: one line for every coin it draws, in the shape the game reads,
// naming what is on the coin.

#include "Countries.h"
#include "Details.h"
#include "Generator.h"
#include "quiz/rules/Merkmale.h"

#include <QDirIterator>
#include <QFile>
#include <QtTest>

using quiz::Merkmal;
Q_DECLARE_METATYPE(quiz::Merkmal)

class TestDetails : public QObject
{
    Q_OBJECT

private slots:
    void everyDrawnCoinHasItsLine();
    void namesWhatIsOnTheCoin_data();
    void namesWhatIsOnTheCoin();
};

void TestDetails::everyDrawnCoinHasItsLine()
{
    const QString ordner = qEnvironmentVariable("TJ_DATA_DIR");
    QVERIFY2(!ordner.isEmpty(), "TJ_DATA_DIR not set");
    QFile datei(ordner + QLatin1Char('/') + datagen::DetailFileName);
    QVERIFY(datei.open(QIODevice::ReadOnly));
    const QByteArray inhalt = datei.readAll();
    QCOMPARE(inhalt, datagen::detailFile(datagen::countries()));
    const std::optional<quiz::Merkmale> merkmale = quiz::merkmaleLesen(inhalt);
    QVERIFY(merkmale);

    QSet<QString> muenzen;
    QDirIterator it(ordner + QStringLiteral("/Muenzen"), {QStringLiteral("*.emf")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo f(it.next());
        const QString land = f.dir().dirName();
        if (land != QLatin1String("Vorderseiten") && datagen::kindOfFileName(f.fileName(), land) != 0)
            muenzen.insert(land + QLatin1Char('/') + f.fileName());
    }
    QVERIFY(muenzen.size() > 300);
    const QList<QString> zeilen = merkmale->keys();
    QCOMPARE(QSet<QString>(zeilen.cbegin(), zeilen.cend()), muenzen);
    // Each line is one coin: no coin twice.
    QCOMPARE(inhalt.count('\n') - 2, muenzen.size());
}

void TestDetails::namesWhatIsOnTheCoin_data()
{
    QTest::addColumn<QString>("muenze");
    QTest::addColumn<Merkmal>("merkmal");
    const QStringList latein{QStringLiteral("Latn")};
    QTest::newRow("legend") << "Spanien/1e_1999.emf"
                            << Merkmal{QStringLiteral("ESPAÑA"), latein, {QStringLiteral("portrait")}, {}};
    QTest::newRow("Cyrillic legend") << "Bulgarien/1c_2026.emf"
                                     << Merkmal{QStringLiteral("БЪЛГАРИЯ"),
                                                {QStringLiteral("Cyrl")},
                                                {QStringLiteral("rider")},
                                                {}};
    QTest::newRow("Greek legend, owl")
        << "Griechenland/1e_2002.emf"
        << Merkmal{
               QStringLiteral("ΕΛΛΗΝΙΚΗ ΔΗΜΟΚΡΑΤΙΑ"), {QStringLiteral("Grek")}, {QStringLiteral("owl")}, {}};
    QTest::newRow("two scripts") << "Zypern/2e_2008.emf"
                                 << Merkmal{QStringLiteral("ΚΥΠΡΟΣ KIBRIS"),
                                            {QStringLiteral("Grek"), QStringLiteral("Latn")},
                                            {QStringLiteral("idol")},
                                            {}};
    QTest::newRow("harp") << "Irland/1c_2002.emf"
                          << Merkmal{QStringLiteral("éire"), latein, {QStringLiteral("harp")}, {}};
    QTest::newRow("no legend, a monogram beside the portrait")
        << "Belgien/1c_1999.emf"
        << Merkmal{{}, {}, {QStringLiteral("portrait"), QStringLiteral("monogram")}, {}};
    QTest::newRow("commemorative") << "Deutschland/S_2006_a.emf"
                                   << Merkmal{QStringLiteral("BUNDESREPUBLIK DEUTSCHLAND"),
                                              latein,
                                              {QStringLiteral("castle")},
                                              {}};
    QTest::newRow("value side told by its unit")
        << "Deutschland/v_1DM.emf" << Merkmal{QStringLiteral("DEUTSCHE MARK"), latein, {}, {}};
}

void TestDetails::namesWhatIsOnTheCoin()
{
    QFETCH(QString, muenze);
    QFETCH(Merkmal, merkmal);
    const std::optional<quiz::Merkmale> merkmale =
        quiz::merkmaleLesen(datagen::detailFile(datagen::countries()));
    QVERIFY(merkmale);
    QVERIFY2(merkmale->contains(muenze), qPrintable(muenze));
    QCOMPARE(merkmale->value(muenze), merkmal);
}

QTEST_GUILESS_MAIN(TestDetails)
#include "test_details.moc"
