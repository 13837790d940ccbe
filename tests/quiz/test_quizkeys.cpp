// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The keyboard's answers without a window: joker keys, typed country codes and keypad numbers.

#include "quiz/rules/QuizKeys.h"

#include <QtTest>

using quiz::Jokerart;
using quiz::Jokerwahl;

namespace {
// Key numbers as the main window hands them on.
constexpr int Block0 = 96, BlockPlus = 107, F1 = 112;

// 45 countries, so that keypad numbers up to 54 name one; country 3 spells its code in small letters.
quiz::Laendertasten laender(bool zweiSpieler, bool laenderAntworten, bool brettFrei, const QList<int> &gesperrt)
{
    quiz::Laendertasten l;
    l.kuerzel = {QStringLiteral("DE"), QStringLiteral("AT"), QStringLiteral("FR"), QStringLiteral("es"),
                 QStringLiteral("NL")};
    for (char c = 'A'; l.kuerzel.size() < 45; ++c)
        l.kuerzel << QStringLiteral("Z") + QChar(c) << QStringLiteral("Y") + QChar(c);
    l.laenderanzahl = int(l.kuerzel.size());
    l.zweiSpieler = zweiSpieler;
    l.laenderAntworten = laenderAntworten;
    for (int c = 0; c < l.laenderanzahl; ++c) {
        l.spieler1 << (brettFrei && !gesperrt.contains(c));
        l.spieler2 << (brettFrei && !gesperrt.contains(c));
    }
    return l;
}

struct Taste
{
    int nummer = 0;
    bool befehl = false;
};

// "D" a letter or digit, "#5" / "#+" the keypad, "^S" with Ctrl, "F5" a function key, "?" a key the
// game has no number for.
QList<Taste> tasten(const QString &folge)
{
    QList<Taste> t;
    for (const QString &s : folge.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (s == QLatin1String("?"))
            t << Taste{0};
        else if (s.startsWith(QLatin1Char('#')))
            t << Taste{s[1] == QLatin1Char('+') ? BlockPlus : Block0 + s[1].digitValue()};
        else if (s.startsWith(QLatin1Char('^')))
            t << Taste{s[1].unicode(), true};
        else if (s.size() > 1 && s.startsWith(QLatin1Char('F')))
            t << Taste{F1 + s.mid(1).toInt() - 1};
        else
            t << Taste{s[0].unicode()};
    }
    return t;
}

// Each joker key names a button; the used ones are given as the keys that pressed them.
quiz::Jokertasten jokerbrett(int fiftyFiftyAnzahl, bool aktuellFrei, bool gruppeFrei, const QString &benutzt)
{
    quiz::Jokertasten j;
    j.wechsel = {!benutzt.contains(QLatin1Char('1')), !benutzt.contains(QLatin1Char('2')),
                 !benutzt.contains(QLatin1Char('3'))};
    j.freischuss = {!benutzt.contains(QLatin1Char('4'))};
    for (int i = 0; i < 3; ++i)
        j.fiftyFifty << (i < fiftyFiftyAnzahl);
    j.fiftyFiftyAnzahl = fiftyFiftyAnzahl;
    j.aktuellFrei = aktuellFrei;
    j.gruppeFrei = gruppeFrei;
    return j;
}
} // namespace

Q_DECLARE_METATYPE(std::optional<Jokerwahl>)

class QuizKeysTest : public QObject
{
    Q_OBJECT
private slots:
    void typedKeysAnswer_data();
    void typedKeysAnswer();
    void jokerKeys_data();
    void jokerKeys();
};

void QuizKeysTest::typedKeysAnswer_data()
{
    QTest::addColumn<QString>("folge");
    QTest::addColumn<bool>("zweiSpieler");
    QTest::addColumn<bool>("laenderAntworten"); // false in the game answered with the coin buttons
    QTest::addColumn<bool>("brettFrei");        // false with no game running or while paused
    QTest::addColumn<QList<int>>("gesperrt");   // countries a 50:50 joker took away
    QTest::addColumn<QList<int>>("antworten");  // buttons pressed; player 2's after the 45 of player 1
    QTest::addColumn<int>("offen");             // keypad digit still waiting for its second one

    const QList<int> keine;
    QTest::newRow("code") << "D E" << false << true << true << keine << QList<int>{0} << 0;
    QTest::newRow("letters the wrong way round") << "E D" << false << true << true << keine << keine << 0;
    QTest::newRow("answer uses up the letter") << "D E E" << false << true << true << keine << QList<int>{0} << 0;
    QTest::newRow("code in small letters") << "E S" << false << true << true << keine << QList<int>{3} << 0;
    QTest::newRow("two codes in a row") << "D E A T" << false << true << true << keine << QList<int>{0, 1} << 0;
    QTest::newRow("a new letter replaces the waiting one")
        << "A D E" << false << true << true << keine << QList<int>{0} << 0;
    QTest::newRow("letter no code goes on waits all the same")
        << "D X E" << false << true << true << keine << keine << 0;
    QTest::newRow("Ctrl key drops the waiting letter") << "D ^S E" << false << true << true << keine << keine << 0;
    QTest::newRow("Ctrl key is never the second letter") << "D ^E" << false << true << true << keine << keine << 0;
    QTest::newRow("function key drops the waiting letter") << "D F5 E" << false << true << true << keine << keine << 0;
    QTest::newRow("key without a number drops the waiting letter")
        << "D ? E" << false << true << true << keine << keine << 0;
    QTest::newRow("keypad digit leaves the letter waiting")
        << "D #1 E" << false << true << true << keine << QList<int>{0} << 1;
    QTest::newRow("codes answer for player 1 with two players")
        << "D E" << true << true << true << keine << QList<int>{0} << 0;
    QTest::newRow("keypad alone") << "#1 #3" << false << true << true << keine << QList<int>{3} << 0;
    QTest::newRow("keypad for player 2") << "#1 #3" << true << true << true << keine << QList<int>{48} << 0;
    QTest::newRow("leading zero waits") << "#0 #5" << false << true << true << keine << keine << 5;
    QTest::newRow("leading zero then a digit") << "#0 #5 #2" << false << true << true << keine << QList<int>{42} << 0;
    QTest::newRow("keypad plus clears") << "#1 #+ #3" << false << true << true << keine << keine << 3;
    QTest::newRow("number of no country is dropped") << "#9 #9 #1 #2" << false << true << true << keine
                                                     << QList<int>{2} << 0;
    QTest::newRow("removed country: code used up, next one answers")
        << "D E A T" << false << true << true << QList<int>{0} << QList<int>{1} << 0;
    QTest::newRow("removed country: number dropped")
        << "#1 #0 #1 #1" << true << true << true << QList<int>{0} << QList<int>{46} << 0;
    QTest::newRow("coin-button game") << "D E #1 #0" << false << false << true << keine << keine << 0;
    QTest::newRow("no game or paused") << "D E #1 #0 A T" << true << true << false << keine << keine << 0;
}

void QuizKeysTest::typedKeysAnswer()
{
    QFETCH(QString, folge);
    QFETCH(bool, zweiSpieler);
    QFETCH(bool, laenderAntworten);
    QFETCH(bool, brettFrei);
    QFETCH(QList<int>, gesperrt);
    QFETCH(QList<int>, antworten);
    QFETCH(int, offen);

    const quiz::Laendertasten l = laender(zweiSpieler, laenderAntworten, brettFrei, gesperrt);
    quiz::Tippstand t;
    QList<int> gedrueckt;
    for (const Taste &taste : tasten(folge))
        if (const auto knopf = quiz::landTaste(t, l, taste.nummer, taste.befehl))
            gedrueckt << *knopf;
    QCOMPARE(gedrueckt, antworten);
    QCOMPARE(t.tastenzahl, offen);
}

void QuizKeysTest::jokerKeys_data()
{
    QTest::addColumn<char>("taste");
    QTest::addColumn<int>("fiftyFiftyAnzahl");
    QTest::addColumn<bool>("aktuellFrei"); // the 50:50 joker being earned is shown and can be pressed
    QTest::addColumn<bool>("gruppeFrei");
    QTest::addColumn<QString>("benutzt");
    QTest::addColumn<std::optional<Jokerwahl>>("wahl");

    const std::optional<Jokerwahl> keine;
    QTest::newRow("1 first change joker") << '1' << 0 << true << true << "" << std::optional(Jokerwahl{Jokerart::Wechsel, 0});
    QTest::newRow("3 third change joker") << '3' << 0 << true << true << "" << std::optional(Jokerwahl{Jokerart::Wechsel, 2});
    QTest::newRow("4 free shot") << '4' << 0 << true << true << "" << std::optional(Jokerwahl{Jokerart::Freischuss, 0});
    QTest::newRow("used change joker") << '2' << 0 << true << true << "2" << keine;
    QTest::newRow("used free shot") << '4' << 0 << true << true << "14" << keine;
    QTest::newRow("5 joker being earned") << '5' << 0 << true << true << ""
                                          << std::optional(Jokerwahl{Jokerart::AktuellFiftyFifty, 0});
    QTest::newRow("5 joker being earned, used for this coin") << '5' << 0 << false << true << "" << keine;
    QTest::newRow("6 second held 50:50") << '6' << 2 << true << true << ""
                                         << std::optional(Jokerwahl{Jokerart::FiftyFifty, 1});
    QTest::newRow("7 joker being earned over slot 3") << '7' << 2 << true << true << ""
                                                      << std::optional(Jokerwahl{Jokerart::AktuellFiftyFifty, 0});
    QTest::newRow("7 third held 50:50") << '7' << 3 << false << true << ""
                                        << std::optional(Jokerwahl{Jokerart::FiftyFifty, 2});
    QTest::newRow("6 slot not held yet") << '6' << 0 << true << true << "" << keine;
    QTest::newRow("8 no joker") << '8' << 3 << false << true << "" << keine;
    QTest::newRow("0 no joker") << '0' << 3 << false << true << "" << keine;
    QTest::newRow("letter") << 'D' << 3 << true << true << "" << keine;
    QTest::newRow("jokers closed") << '1' << 1 << true << false << "" << keine;
}

void QuizKeysTest::jokerKeys()
{
    QFETCH(char, taste);
    QFETCH(int, fiftyFiftyAnzahl);
    QFETCH(bool, aktuellFrei);
    QFETCH(bool, gruppeFrei);
    QFETCH(QString, benutzt);
    QFETCH(std::optional<Jokerwahl>, wahl);

    const auto gewaehlt = quiz::jokerTaste(jokerbrett(fiftyFiftyAnzahl, aktuellFrei, gruppeFrei, benutzt), taste);
    QCOMPARE(gewaehlt.has_value(), wahl.has_value());
    if (wahl) {
        QCOMPARE(int(gewaehlt->art), int(wahl->art));
        QCOMPARE(gewaehlt->index, wahl->index);
    }
}

QTEST_GUILESS_MAIN(QuizKeysTest)
#include "test_quizkeys.moc"
