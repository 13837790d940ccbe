// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// "Merkmale.txt" as the game reads it, and the line a miss's verdict gets from it.

#include "quiz/rules/Merkmale.h"
#include "quiz/rules/RueckblickTexte.h"

#include <QtTest>

using quiz::Merkmal;
Q_DECLARE_METATYPE(quiz::Merkmal)

namespace {
// The German wording of the texts the line is made of.
QString deutsch(int n)
{
    static const QHash<int, QString> t{{rueckblicktext::ErkennbarAn, QStringLiteral("Erkennbar an:")},
                                       {rueckblicktext::Aufschrift, QStringLiteral("Aufschrift")},
                                       {rueckblicktext::Kyrillisch, QStringLiteral("kyrillische Schrift")},
                                       {rueckblicktext::Griechisch, QStringLiteral("griechische Schrift")},
                                       {rueckblicktext::Motiv, QStringLiteral("Motiv")},
                                       {rueckblicktext::Muenzzeichen, QStringLiteral("Münzzeichen")},
                                       {rueckblicktext::Harfe, QStringLiteral("Harfe")},
                                       {rueckblicktext::Monogramm, QStringLiteral("Monogramm")},
                                       {rueckblicktext::Marianne, QStringLiteral("Marianne")}};
    return t.value(n, QStringLiteral("?"));
}
} // namespace

class MerkmaleTest : public QObject
{
    Q_OBJECT
private slots:
    void readsTheFile_data();
    void readsTheFile();
    void lineAfterAMiss_data();
    void lineAfterAMiss();
};

void MerkmaleTest::readsTheFile_data()
{
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<bool>("gelesen");
    QTest::addColumn<int>("anzahl");

    const QByteArray spanien = "Spanien/1e_1999.emf\tESPA\xC3\x91"
                               "A\tLatn\tportrait\t\n";
    QTest::newRow("one coin") << spanien << true << 1;
    QTest::newRow("comments, CR LF and a byte order mark")
        << QByteArray("\xEF\xBB\xBF# what tells a coin\r\n") + QByteArray(spanien).replace("\n", "\r\n") +
               "\nZypern/2e_2008.emf\t\xCE\x9A\xCE\xA5\xCE\xA0\xCE\xA1\xCE\x9F\xCE\xA3 "
               "KIBRIS\tGrek+Latn\tidol\t\n"
        << true << 2;
    QTest::newRow("empty file") << QByteArray() << true << 0;
    QTest::newRow("not UTF-8") << QByteArray("Spanien/1e_1999.emf\tESPA\xD1"
                                             "A\tLatn\t\t\n")
                               << false << 0;
    QTest::newRow("a field missing") << QByteArray("Spanien/1e_1999.emf\tESPANA\tLatn\t\n") << false << 0;
    QTest::newRow("a field too many") << spanien + "Irland/1c_2002.emf\t\xC3\xA9ire\tLatn\tharp\t\tx\n"
                                      << false << 0;
    QTest::newRow("no coin file") << QByteArray("ESPANA\tLatn\tportrait\t\t\n") << false << 0;
    QTest::newRow("binary junk") << QByteArray("\x00\x01\x02\xFF\xFE", 5) << false << 0;
}

void MerkmaleTest::readsTheFile()
{
    QFETCH(QByteArray, inhalt);
    QFETCH(bool, gelesen);
    QFETCH(int, anzahl);
    const std::optional<quiz::Merkmale> m = quiz::merkmaleLesen(inhalt);
    QCOMPARE(m.has_value(), gelesen);
    if (!m)
        return;
    QCOMPARE(m->size(), anzahl);
    if (anzahl > 0)
        QCOMPARE(
            m->value(QStringLiteral("Spanien/1e_1999.emf")),
            (Merkmal{QStringLiteral("ESPAÑA"), {QStringLiteral("Latn")}, {QStringLiteral("portrait")}, {}}));
}

void MerkmaleTest::lineAfterAMiss_data()
{
    QTest::addColumn<Merkmal>("merkmal");
    QTest::addColumn<QString>("zeile");

    const QStringList latein{QStringLiteral("Latn")};
    QTest::newRow("legend") << Merkmal{QStringLiteral("ESPAÑA"), latein, {QStringLiteral("portrait")}, {}}
                            << QStringLiteral("Erkennbar an: Aufschrift ESPAÑA");
    QTest::newRow("Cyrillic legend") << Merkmal{QStringLiteral("БЪЛГАРИЯ"), {QStringLiteral("Cyrl")}, {}, {}}
                                     << QStringLiteral(
                                            "Erkennbar an: Aufschrift БЪЛГАРИЯ (kyrillische Schrift)");
    QTest::newRow("Greek and Latin legend")
        << Merkmal{QStringLiteral("ΚΥΠΡΟΣ KIBRIS"), {QStringLiteral("Grek"), QStringLiteral("Latn")}, {}, {}}
        << QStringLiteral("Erkennbar an: Aufschrift ΚΥΠΡΟΣ KIBRIS (griechische Schrift)");
    QTest::newRow("a long legend needs no motif")
        << Merkmal{QStringLiteral("éire"), latein, {QStringLiteral("harp")}, {}}
        << QStringLiteral("Erkennbar an: Aufschrift éire");
    QTest::newRow("a short legend is helped by a telling motif")
        << Merkmal{QStringLiteral("RF"), latein, {QStringLiteral("sower"), QStringLiteral("marianne")}, {}}
        << QStringLiteral("Erkennbar an: Aufschrift RF, Motiv Marianne");
    QTest::newRow("no legend, the badge tells")
        << Merkmal{{}, {}, {QStringLiteral("portrait"), QStringLiteral("monogram")}, {}}
        << QStringLiteral("Erkennbar an: Motiv Monogramm");
    QTest::newRow("mint mark")
        << Merkmal{QStringLiteral("BUNDESREPUBLIK DEUTSCHLAND"), latein, {}, QStringLiteral("A")}
        << QStringLiteral("Erkennbar an: Aufschrift BUNDESREPUBLIK DEUTSCHLAND, Münzzeichen A");
    QTest::newRow("nothing that tells") << Merkmal{{}, {}, {QStringLiteral("portrait")}, {}} << QString();
}

void MerkmaleTest::lineAfterAMiss()
{
    QFETCH(Merkmal, merkmal);
    QFETCH(QString, zeile);
    QCOMPARE(quiz::merkmalzeile(merkmal, &deutsch), zeile);
}

QTEST_GUILESS_MAIN(MerkmaleTest)
#include "test_merkmale.moc"
