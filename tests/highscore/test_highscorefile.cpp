// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The highscore file: scramble, score formula, reading with its checks and resets, writing, placement
// of a new result and names that would break a line.

#include "TestSupport.h"
#include "core/DataFiles.h"
#include "highscore/HighscoreMessages.h"
#include "highscore/rules/HighscoreFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace highscore;

namespace {

QString sprachtext(int n)
{
    return QStringLiteral("T%1").arg(n);
}

const Textquelle texte = sprachtext;

// Read as the highscore window reads: its findings said as its messages.
Leseergebnis eingelesen(const QString &datei, Vorlesung v = {}, Tabellenbau bau = Tabellenbau::Sofort)
{
    Leseergebnis r = HSeinlesen(datei, texte, std::move(v), bau);
    befundeMelden(r.befunde, texte);
    return r;
}

// The file as the format defines it, built here independently of the writer: every Windows-1252 code
// shifted by the offset, each line reversed, CR LF after each line.
QByteArray verwuerfelt(const QStringList &klar)
{
    QByteArray inhalt;
    for (const QString &zeile : klar) {
        QByteArray b = daten::nachCp1252(zeile);
        for (char &c : b)
            c = char((uchar(c) + Versatz) % 256);
        std::reverse(b.begin(), b.end());
        inhalt += b + "\r\n";
    }
    return inhalt;
}

QStringList standardzeilen()
{
    const QString s = QStringLiteral("\u00a7");
    return {"T118$0$0$0$0$99$9999,99$", s, "T118$0$0$0$0$99$",         s,
            "T118$0$0$0$0$99$",         s, "T118$0$0$0$0$99$9999,99$", s};
}

QByteArray dateiBytes(const QString &datei)
{
    return daten::bytesLesen(datei).value_or(QByteArray("<unlesbar>"));
}

QStringList meldungstexte(const testsupport::SkriptMeldungen &m)
{
    QStringList liste;
    for (const auto &g : m.gezeigt) {
        const char *art = g.art == Meldungsart::Fehler ? "F:" : g.art == Meldungsart::Warnung ? "W:" : "?:";
        liste << QLatin1String(art) + g.text;
    }
    return liste;
}

// A genuine entry of table 0, as the file holds it.
const QString Echt = QStringLiteral("Ann$80924$80$8$10$1$57,31$");

QStringList mitTabelle0(const QString &zeile)
{
    QStringList z = standardzeilen();
    z.insert(0, zeile);
    return z;
}

} // namespace

class HighscoreFileTest : public QObject
{
    Q_OBJECT
private slots:
    void missingFileBecomesTheDefaultFile();
    void acceptedFilesRewriteToThemselves_data();
    void acceptedFilesRewriteToThemselves();
    void scrambleNeverMakesLineBreaks();
    void score_data();
    void score();
    void newEntryStoresWhatTheCheckRecomputes_data();
    void newEntryStoresWhatTheCheckRecomputes();
    void genuineEntriesAlwaysPassTheCheck();
    void readsAndChecks_data();
    void readsAndChecks();
    void readAheadOfAChangedFileReadsItAgain();
    void readingFindsAndShowsNothing_data();
    void readingFindsAndShowsNothing();
    void placement_data();
    void placement();
    void eintragenInsertsAtThePlace();
    void writeFailureKeepsThePreviousFile_data();
    void writeFailureKeepsThePreviousFile();
    void damagedFileThatCannotBeReplaced();
    void unreadableFileIsLeftAlone();
    void namesThatWouldBreakALine_data();
    void namesThatWouldBreakALine();
    void namesBeyondTheCodePage_data();
    void namesBeyondTheCodePage();
    void storedNamesReadAsBefore_data();
    void storedNamesReadAsBefore();
    void tableOfGameKind_data();
    void tableOfGameKind();
};

void HighscoreFileTest::missingFileBecomesTheDefaultFile()
{
    QTemporaryDir dir;
    const QString datei = dir.filePath(Dateiname);
    testsupport::SkriptMeldungen meldungen;
    const Leseergebnis r = eingelesen(datei);
    QVERIFY(meldungen.gezeigt.isEmpty());
    QVERIFY(!r.unlesbar);
    QCOMPARE(r.tabellen, standardTabellen(QStringLiteral("T118")));
    QCOMPARE(dateiBytes(datei), verwuerfelt(standardzeilen()));
    QCOMPARE(dateiBytes(datei).count("\r\n"), 8);

    // The defaults pass the check only through their score of 0 (tables 0 and 3 recompute -1000).
    QCOMPARE(punkte(0, 0, 0, 99, 9999.99), std::optional<qint64>(-1000));
    QCOMPARE(eingelesen(datei).tabellen, r.tabellen);
    QVERIFY(meldungen.gezeigt.isEmpty());
}

void HighscoreFileTest::scrambleNeverMakesLineBreaks()
{
    QList<QByteArray> zeilen{QByteArray("ab$"), QByteArray("\xa7")};
    verschluesseln(zeilen);
    QCOMPARE(zeilen, (QList<QByteArray>{QByteArray("\x14RQ"), QByteArray("\x97")}));

    QByteArray alle;
    for (int c = 0; c < 256; ++c)
        alle += char(c);
    QList<QByteArray> rund{alle};
    verschluesseln(rund);
    entschluesseln(rund);
    QCOMPARE(rund.first(), alle);

    // Every character a stored field can hold stays clear of NUL, LF and CR.
    for (int c = 0x20; c < 256; ++c) {
        if (c == 0x7F || (c >= 0x80 && c <= 0x9F))
            continue;
        QList<QByteArray> z{QByteArray(1, char(c))};
        verschluesseln(z);
        const uchar s = uchar(z.first().at(0));
        QVERIFY2(s != 0 && s != '\n' && s != '\r', qPrintable(QString::number(c)));
    }
}

void HighscoreFileTest::score_data()
{
    QTest::addColumn<int>("tabelle");
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("j");
    QTest::addColumn<double>("t");
    QTest::addColumn<qint64>("erwartet");
    QTest::newRow("worked example") << 0 << 8 << 10 << 1 << 57.31 << qint64(80924);
    // 57.01 is 57.00999... as a double: T*100 stays below 5701 in extended precision (term 75), while
    // double arithmetic would round it up to 5701 (term 76).
    QTest::newRow("extended precision time") << 0 << 8 << 10 << 1 << 57.01 << qint64(80925);
    QTest::newRow("pre-euro table has a time") << 3 << 8 << 10 << 1 << 57.31 << qint64(80924);
    QTest::newRow("time games take the base value") << 1 << 8 << 10 << 1 << 57.31 << qint64(810);
    QTest::newRow("no coins") << 2 << 0 << 0 << 99 << 0.0 << qint64(0);
    QTest::newRow("tie 200.5 to even") << 1 << 0 << 343 << 1372 << 0.0 << qint64(200);
    QTest::newRow("tie 201.5 to even") << 2 << 1 << 4 << 1 << 0.0 << qint64(202);
    QTest::newRow("tie then time") << 0 << 1 << 4 << 1 << 1.0 << qint64(20190);
    QTest::newRow("no time") << 0 << 10 << 10 << 0 << 0.0 << qint64(103500);
    QTest::newRow("jokers below zero") << 1 << 0 << 10 << 10 << 0.0 << qint64(-215);
}

void HighscoreFileTest::score()
{
    QFETCH(int, tabelle);
    QFETCH(int, r);
    QFETCH(int, n);
    QFETCH(int, j);
    QFETCH(double, t);
    QFETCH(qint64, erwartet);
    QCOMPARE(punkte(tabelle, r, n, j, t), std::optional<qint64>(erwartet));
}

void HighscoreFileTest::newEntryStoresWhatTheCheckRecomputes_data()
{
    QTest::addColumn<int>("tabelle");
    QTest::addColumn<double>("t");
    QTest::addColumn<QChar>("trenner");
    QTest::addColumn<QString>("zeile");
    QTest::newRow("worked example") << 0 << 57.31 << QChar(',') << "namenlos$80924$80$8$10$1$57,31$";
    QTest::newRow("period format") << 3 << 57.31 << QChar('.') << "namenlos$80924$80$8$10$1$57.31$";
    QTest::newRow("other separators become periods")
        << 0 << 57.31 << QChar(0x66B) << "namenlos$80924$80$8$10$1$57.31$";
    // 10.566 s gives trunc 1056 and a time term of 32; the stored 10,57 gives 1057 and 33.
    QTest::newRow("rounding moves the time term")
        << 0 << 10.566 << QChar(',') << "namenlos$80967$80$8$10$1$10,57$";
    QTest::newRow("no time column") << 2 << 0.0 << QChar(',') << "namenlos$810$80$8$10$1$";
}

void HighscoreFileTest::newEntryStoresWhatTheCheckRecomputes()
{
    QFETCH(int, tabelle);
    QFETCH(double, t);
    QFETCH(QChar, trenner);
    QFETCH(QString, zeile);
    Tabellen tabellen = standardTabellen(QStringLiteral("T118"));
    tabellen[std::size_t(tabelle)] = {
        neuerEintrag(tabelle, 8, 10, 1, t, QStringLiteral("namenlos"), trenner)};
    QCOMPARE(klarzeilen(tabellen).at(2 * tabelle), zeile);

    QTemporaryDir dir;
    const QString datei = dir.filePath(Dateiname);
    QVERIFY(HSschreiben(datei, tabellen));
    testsupport::SkriptMeldungen meldungen;
    QCOMPARE(eingelesen(datei).tabellen, tabellen);
    QCOMPARE(meldungstexte(meldungen), QStringList());
}

void HighscoreFileTest::genuineEntriesAlwaysPassTheCheck()
{
    // Every millisecond across a minute, nudged by hundredths of one, with results varying alongside.
    Tabellen tabellen = standardTabellen(QStringLiteral("T118"));
    for (int i = 0; i < 60000; ++i) {
        const int n = 10 + i % 91;
        const int r = 1 + i % n;
        const double t = i * 0.001 + (i % 7) * 0.00001;
        tabellen[0].append(neuerEintrag(0, r, n, i % 4, t, QStringLiteral("A"), QChar(',')));
        if (i % 10 == 0)
            tabellen[3].append(neuerEintrag(3, 1 + i % 50, 50, 0, t * 3.7, QStringLiteral("B"), QChar('.')));
    }
    QTemporaryDir dir;
    const QString datei = dir.filePath(Dateiname);
    QVERIFY(HSschreiben(datei, tabellen));
    testsupport::SkriptMeldungen meldungen;
    const Leseergebnis r = eingelesen(datei);
    QCOMPARE(meldungstexte(meldungen), QStringList());
    QCOMPARE(r.tabellen[0].size(), 60001);
    QCOMPARE(r.tabellen, tabellen);
}

void HighscoreFileTest::readsAndChecks_data()
{
    QTest::addColumn<QStringList>("zeilen");
    QTest::addColumn<QStringList>("meldungen");
    // What the tables write back when they load; empty when the file is reset.
    QTest::addColumn<QStringList>("gespeichert");
    const QStringList beschaedigt{"F:T114"};
    const QStringList veraendert{"W:T116"};
    const QStringList st = standardzeilen();

    QTest::newRow("genuine entry") << mitTabelle0(Echt) << QStringList() << mitTabelle0(Echt);
    QTest::newRow("period time reads like comma") << mitTabelle0("Bo$80924$80$8$10$1$57.31$") << QStringList()
                                                  << mitTabelle0("Bo$80924$80$8$10$1$57.31$");
    QTest::newRow("score 0 accepts any result")
        << mitTabelle0("Z$0$100$50$3$7$12,00$") << QStringList() << mitTabelle0("Z$0$100$50$3$7$12,00$");
    QTest::newRow("surplus fields dropped")
        << st.mid(0, 2) + QStringList{"A$810$80$8$10$1$mehr$noch$"} + st.mid(2) << QStringList()
        << st.mid(0, 2) + QStringList{"A$810$80$8$10$1$"} + st.mid(2);
    QTest::newRow("text after the fourth table ignored") << st + QStringList{"Rest"} << QStringList() << st;
    QTest::newRow("last table without its line") << st.mid(0, 7) << QStringList() << st;
    QTest::newRow("unreadable time with the base value as score")
        << mitTabelle0("U$810$80$8$10$1$5x7$") << QStringList{"F:T115\n2\n5x7"}
        << mitTabelle0("U$810$80$8$10$1$5x7$");

    QTest::newRow("field too few in table 0")
        << mitTabelle0("A$80924$80$8$10$1$") << beschaedigt << QStringList();
    QTest::newRow("field too few in table 1")
        << st.mid(0, 2) + QStringList{"A$810$80$8$10$"} + st.mid(2) << beschaedigt << QStringList();
    QTest::newRow("three tables") << st.mid(0, 6) << beschaedigt << QStringList();
    QTest::newRow("empty file") << QStringList() << beschaedigt << QStringList();
    QTest::newRow("empty line") << mitTabelle0(QString()) << beschaedigt << QStringList();
    QTest::newRow("letters in a number")
        << mitTabelle0("A$80924$80$8$1O$1$57,31$") << beschaedigt << QStringList();
    QTest::newRow("empty number") << mitTabelle0("A$80924$$8$10$1$57,31$") << beschaedigt << QStringList();
    QTest::newRow("fraction in a number")
        << mitTabelle0("A$80924$80$8.0$10$1$57,31$") << beschaedigt << QStringList();
    QTest::newRow("number beyond 32 bits")
        << mitTabelle0("A$0$0$0$0$4294967296$9999,99$") << beschaedigt << QStringList();

    QTest::newRow("score raised") << mitTabelle0("A$80925$80$8$10$1$57,31$") << veraendert << QStringList();
    QTest::newRow("more right answers")
        << mitTabelle0("A$80924$80$9$10$1$57,31$") << veraendert << QStringList();
    QTest::newRow("fewer coins") << mitTabelle0("A$80924$80$8$9$1$57,31$") << veraendert << QStringList();
    QTest::newRow("jokers hidden") << mitTabelle0("A$80924$80$8$10$0$57,31$") << veraendert << QStringList();
    QTest::newRow("percent raised") << mitTabelle0("A$80924$90$8$10$1$57,31$") << veraendert << QStringList();
    QTest::newRow("time shortened") << mitTabelle0("A$80924$80$8$10$1$7,31$") << veraendert << QStringList();
    QTest::newRow("time games too") << st.mid(0, 4) + QStringList{"A$811$80$8$10$1$"} + st.mid(4)
                                    << veraendert << QStringList();
    QTest::newRow("score 0 with percent over 100")
        << mitTabelle0("A$0$101$0$0$0$1,00$") << veraendert << QStringList();
    QTest::newRow("score 0 with negative answers")
        << mitTabelle0("A$0$0$-1$0$0$1,00$") << veraendert << QStringList();
    QTest::newRow("unreadable time") << mitTabelle0("A$80924$80$8$10$1$57,3x$")
                                     << QStringList{"F:T115\n5\n57.3x", "W:T116"} << QStringList();
    // One report per file and cause, however many rows carry it.
    QStringList vieleZeiten;
    for (int i = 0; i < 300; ++i)
        vieleZeiten << QStringLiteral("A$0$0$0$0$99$x%1$").arg(i);
    QTest::newRow("300 unreadable times")
        << vieleZeiten + st.mid(1) << QStringList{"F:T115\n1\nx0"} << vieleZeiten + st.mid(1);
}

void HighscoreFileTest::readsAndChecks()
{
    QFETCH(QStringList, zeilen);
    QFETCH(QStringList, meldungen);
    QFETCH(QStringList, gespeichert);
    // Read at once, and read ahead with the tables made later: the same messages, tables and file.
    for (const bool vorab : {false, true}) {
        QTemporaryDir dir;
        const QString datei = dir.filePath(Dateiname);
        QVERIFY(daten::bytesSchreiben(datei, verwuerfelt(zeilen)));

        testsupport::SkriptMeldungen skript;
        Leseergebnis r;
        if (vorab) {
            r = eingelesen(datei, vorlesen(datei), Tabellenbau::Aufgeschoben);
            if (!r.inhalt.isEmpty())
                r.tabellen = tabellenAus(r.inhalt);
        } else {
            r = eingelesen(datei);
        }
        // A reset file is first kept beside it, and the message says where.
        const QString kopie = datei + QStringLiteral(".beschaedigt");
        const QString hinweis = QStringLiteral("\n\n") + daten::meldungstext(daten::Meldung::KopieAbgelegt) +
                                QLatin1Char('\n') + QDir::toNativeSeparators(kopie);
        const bool zurueckgesetzt =
            meldungen.contains(QStringLiteral("F:T114")) || meldungen.contains(QStringLiteral("W:T116"));
        QStringList gezeigt = meldungstexte(skript);
        if (zurueckgesetzt) {
            QVERIFY(gezeigt.last().endsWith(hinweis));
            gezeigt.last().chop(hinweis.size());
            QCOMPARE(dateiBytes(kopie), verwuerfelt(zeilen));
        } else {
            QVERIFY(!QFile::exists(kopie));
        }
        QCOMPARE(gezeigt, meldungen);
        QVERIFY(!r.unlesbar);
        if (gespeichert.isEmpty()) {
            QCOMPARE(r.tabellen, standardTabellen(QStringLiteral("T118")));
            QCOMPARE(dateiBytes(datei), verwuerfelt(standardzeilen()));
        } else {
            QCOMPARE(klarzeilen(r.tabellen), gespeichert);
            QCOMPARE(dateiBytes(datei), verwuerfelt(zeilen)); // reading alone never rewrites
        }
    }
}

void HighscoreFileTest::readAheadOfAChangedFileReadsItAgain()
{
    QTemporaryDir dir;
    const QString datei = dir.filePath(Dateiname);
    QVERIFY(daten::bytesSchreiben(datei, verwuerfelt(mitTabelle0(Echt))));
    Vorlesung v = vorlesen(datei);
    QVERIFY(v.gilt(datei));
    // Replaced since, or gone: what was read ahead no longer counts.
    QVERIFY(daten::bytesSchreiben(datei, verwuerfelt(standardzeilen())));
    QVERIFY(!v.gilt(datei));
    QCOMPARE(eingelesen(datei, v, Tabellenbau::Sofort).tabellen,
             standardTabellen(QStringLiteral("T118")));
    v = vorlesen(datei);
    QFile::remove(datei);
    testsupport::SkriptMeldungen skript;
    QCOMPARE(eingelesen(datei, v, Tabellenbau::Sofort).tabellen,
             standardTabellen(QStringLiteral("T118")));
    QVERIFY(skript.gezeigt.isEmpty());
    QCOMPARE(dateiBytes(datei), verwuerfelt(standardzeilen()));
}

void HighscoreFileTest::readingFindsAndShowsNothing_data()
{
    QTest::addColumn<QStringList>("zeilen"); // of the file as it lies; "-" none, "/" a folder in its place
    QTest::addColumn<bool>("schreibenScheitert");
    QTest::addColumn<QList<int>>("befunde"); // kinds, in order
    QTest::addColumn<bool>("unlesbar");
    using A = daten::Befund::Art;
    const QStringList st = standardzeilen();
    const QStringList kaputt = st.mid(0, 3);
    const QStringList unstimmig = mitTabelle0("A$80925$80$8$10$1$57,31$");
    QTest::newRow("genuine") << mitTabelle0(Echt) << false << QList<int>{} << false;
    QTest::newRow("missing") << QStringList{"-"} << false << QList<int>{} << false;
    QTest::newRow("missing, reset not written") << QStringList{"-"} << true << QList<int>{int(A::NichtGespeichert)} << false;
    QTest::newRow("unreadable time") << mitTabelle0("U$810$80$8$10$1$5x7$") << false
                                     << QList<int>{int(A::WertUnlesbar)} << false;
    QTest::newRow("damaged, reset") << kaputt << false << QList<int>{int(A::Beschaedigt)} << false;
    QTest::newRow("damaged, reset not written")
        << kaputt << true << QList<int>{int(A::NichtGespeichert), int(A::Beschaedigt)} << false;
    QTest::newRow("inconsistent, reset") << unstimmig << false << QList<int>{int(A::Unstimmig)} << false;
    QTest::newRow("unreadable time, inconsistent") << mitTabelle0("A$80924$80$8$10$1$57,3x$") << false
                                                   << QList<int>{int(A::WertUnlesbar), int(A::Unstimmig)} << false;
    QTest::newRow("unreadable file") << QStringList{"/"} << false << QList<int>{int(A::Unlesbar)} << true;
}

void HighscoreFileTest::readingFindsAndShowsNothing()
{
    QFETCH(QStringList, zeilen);
    QFETCH(bool, schreibenScheitert);
    QFETCH(QList<int>, befunde);
    QFETCH(bool, unlesbar);
    QTemporaryDir dir;
    const QString datei = dir.filePath(Dateiname);
    if (zeilen == QStringList{"/"})
        QVERIFY(QDir(dir.path()).mkpath(Dateiname + QStringLiteral("/inhalt")));
    else if (zeilen != QStringList{"-"})
        QVERIFY(daten::bytesSchreiben(datei, verwuerfelt(zeilen)));
    const QByteArray vorher = dateiBytes(datei);
    if (schreibenScheitert)
        daten::setzeSchreibeingriff([](const QString &, daten::Schreibschritt s) {
            return s == daten::Schreibschritt::VorDemUmbenennen ? QStringLiteral("voll") : QString();
        });
    const auto aufraeumen = qScopeGuard([] { daten::setzeSchreibeingriff(nullptr); });

    // The reader itself tells nobody: neither a message nor the general error report.
    testsupport::Dateifehler fehler;
    testsupport::SkriptMeldungen meldungen;
    const Leseergebnis r = HSeinlesen(datei, texte);
    QVERIFY(meldungen.gezeigt.isEmpty());
    QVERIFY(fehler.dateien.isEmpty());

    QList<int> arten;
    for (const daten::Befund &b : r.befunde) {
        arten << int(b.art);
        QCOMPARE(b.datei, datei);
        switch (b.art) {
        case daten::Befund::Art::NichtGespeichert:
            QVERIFY(b.grund.endsWith(QStringLiteral("\nvoll")));
            break;
        case daten::Befund::Art::Unlesbar:
            QVERIFY(!b.grund.isEmpty());
            break;
        case daten::Befund::Art::Beschaedigt:
        case daten::Befund::Art::Unstimmig:
            // Where the old file went, or why it could not be kept.
            QVERIFY(b.hinweis.contains(schreibenScheitert ? QStringLiteral("voll") : datei + QStringLiteral(".beschaedigt")));
            break;
        case daten::Befund::Art::WertUnlesbar:
            QVERIFY(b.stelle > 0 && !b.wert.isEmpty());
            break;
        default:
            QFAIL("a finding the highscore file has not");
        }
    }
    QCOMPARE(arten, befunde);
    QCOMPARE(r.unlesbar, unlesbar);
    // A reset that could not be written leaves the file as it was.
    if (schreibenScheitert || unlesbar)
        QCOMPARE(dateiBytes(datei), vorher);
}

void HighscoreFileTest::placement_data()
{
    QTest::addColumn<int>("tabelle");
    QTest::addColumn<qint64>("punkte");
    QTest::addColumn<double>("zeit");
    QTest::addColumn<int>("platz");
    QTest::newRow("best") << 0 << qint64(95000) << 80.0 << 1;
    QTest::newRow("tie, equal time goes above") << 0 << qint64(81000) << 57.31 << 2;
    QTest::newRow("tie, shorter time goes above") << 0 << qint64(81000) << 20.0 << 2;
    QTest::newRow("tie, longer time goes below") << 0 << qint64(81000) << 58.0 << 3;
    QTest::newRow("tie, longer than both ties") << 0 << qint64(81000) << 61.0 << 4;
    QTest::newRow("lower than every score") << 0 << qint64(-5000) << 1.0 << 7;
    QTest::newRow("tie with unreadable time goes above") << 0 << qint64(70000) << 1e9 << 5;
    QTest::newRow("time games: tie goes above") << 1 << qint64(81000) << 0.0 << 2;
}

void HighscoreFileTest::placement()
{
    QFETCH(int, tabelle);
    QFETCH(qint64, punkte);
    QFETCH(double, zeit);
    QFETCH(int, platz);
    const auto e = [](const char *p, const char *z) { return Eintrag{"x", p, "0", "0", "0", "0", z}; };
    // Stored times with either separator, as files of any number format hold them.
    const Tabelle t{e("90000", "50,00"), e("81000", "57,31"), e("81000", "60.00"),
                    e("75000", "1,00"),  e("70000", "??"),    e("0", "9999,99")};
    QCOMPARE(platzFinden(t, tabelle, punkte, zeit), platz);
}

void HighscoreFileTest::eintragenInsertsAtThePlace()
{
    Tabelle t = standardTabellen(QStringLiteral("T118"))[0];
    // Lower than the default's 0: appended.
    QCOMPARE(eintragen(t, 0, neuerEintrag(0, 1, 10, 9, 50.0, QStringLiteral("a"), QChar(','))), 2);
    QCOMPARE(eintragen(t, 0, neuerEintrag(0, 8, 10, 1, 57.31, QStringLiteral("b"), QChar(','))), 1);
    // 57.314 is stored as 57,31 and so ties the entry above on score and on the time shown.
    QCOMPARE(eintragen(t, 0, neuerEintrag(0, 8, 10, 1, 57.314, QStringLiteral("c"), QChar(','))), 1);
    QCOMPARE(eintragen(t, 0, neuerEintrag(0, 8, 10, 1, 57.4, QStringLiteral("d"), QChar(','))), 3);
    QStringList namen;
    for (const Eintrag &x : t)
        namen << x.name;
    QCOMPARE(namen, (QStringList{"c", "b", "d", "T118", "a"}));
}

void HighscoreFileTest::writeFailureKeepsThePreviousFile_data()
{
    // Tests run as root, so permissions stop nothing: block the write by what stands in the way.
    QTest::addColumn<QString>("relativ");
    QTest::addColumn<QString>("vorhanden");
    QTest::newRow("folder is a file") << "ordner/euro.hgs"
                                      << "ordner";
    QTest::newRow("file is a folder") << "euro.hgs"
                                      << "euro.hgs/inhalt";
}

void HighscoreFileTest::writeFailureKeepsThePreviousFile()
{
    QFETCH(QString, relativ);
    QFETCH(QString, vorhanden);
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QFileInfo(dir.filePath(vorhanden)).path());
    QVERIFY(daten::bytesSchreiben(dir.filePath(vorhanden), "vorher"));

    testsupport::Dateifehler fehler;
    Tabellen t = standardTabellen(QStringLiteral("T118"));
    t[0].prepend(neuerEintrag(0, 8, 10, 1, 57.31, QStringLiteral("neu"), QChar(',')));
    QVERIFY(!HSschreiben(dir.filePath(relativ), t));
    QCOMPARE(fehler.dateien.size(), 1);
    QVERIFY(fehler.dateien.first().endsWith(relativ));
    QCOMPARE(dateiBytes(dir.filePath(vorhanden)), QByteArray("vorher"));
}

void HighscoreFileTest::damagedFileThatCannotBeReplaced()
{
    QTemporaryDir dir;
    const QString datei = dir.filePath(Dateiname);
    const QByteArray kaputt = verwuerfelt(standardzeilen().mid(0, 3));
    QVERIFY(daten::bytesSchreiben(datei, kaputt));

    // Every write fails at the last step, as on a disk that has just filled up.
    daten::setzeSchreibeingriff([](const QString &, daten::Schreibschritt s) {
        return s == daten::Schreibschritt::VorDemUmbenennen ? QStringLiteral("voll") : QString();
    });
    const auto aufraeumen = qScopeGuard([] { daten::setzeSchreibeingriff(nullptr); });
    testsupport::Dateifehler fehler;
    testsupport::SkriptMeldungen meldungen;
    const Leseergebnis r = eingelesen(datei);
    // The message says that no copy was kept, and why.
    QCOMPARE(meldungstexte(meldungen),
             QStringList{QStringLiteral("F:T114\n\n") + daten::meldungstext(daten::Meldung::KopieFehlt) +
                         QStringLiteral("\nvoll")});
    QCOMPARE(fehler.dateien.size(), 1);
    QCOMPARE(r.tabellen, standardTabellen(QStringLiteral("T118")));
    QCOMPARE(dateiBytes(datei), kaputt);
}

void HighscoreFileTest::unreadableFileIsLeftAlone()
{
    QTemporaryDir dir;
    const QString datei = dir.filePath(Dateiname);
    QVERIFY(QDir(dir.path()).mkpath(Dateiname + QStringLiteral("/inhalt")));

    testsupport::Dateifehler fehler;
    testsupport::SkriptMeldungen meldungen;
    const Leseergebnis r = eingelesen(datei);
    QVERIFY(r.unlesbar);
    QCOMPARE(fehler.dateien, QStringList{QDir::toNativeSeparators(datei)});
    QVERIFY(meldungen.gezeigt.isEmpty());
    QCOMPARE(r.tabellen, standardTabellen(QStringLiteral("T118")));
    QVERIFY(QFileInfo(datei + QStringLiteral("/inhalt")).isDir());
}

void HighscoreFileTest::namesThatWouldBreakALine_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("gespeichert");
    QTest::newRow("field end") << "Ann$80924$"
                               << "Ann 80924 ";
    QTest::newRow("line breaks") << "Ann\r\nBob\rCy\nDi"
                                 << "Ann  Bob Cy Di";
    // These three scramble to NUL, LF and CR.
    QTest::newRow("controls") << QString::fromLatin1("a\x10"
                                                     "b\x1a"
                                                     "c\x1d")
                              << "a b c ";
    // The file keeps them whole beside the name field (namesBeyondTheCodePage).
    QTest::newRow("outside the code page") << QString::fromUtf8("Ωmega 😀") << QString::fromUtf8("Ωmega 😀");
    QTest::newRow("code page kept") << QString::fromUtf8("Jörg € „Ü“ §") << QString::fromUtf8("Jörg € „Ü“ §");
    QTest::newRow("empty") << ""
                           << "";
}

void HighscoreFileTest::namesThatWouldBreakALine()
{
    QFETCH(QString, name);
    QFETCH(QString, gespeichert);
    QCOMPARE(nameBereinigen(name), gespeichert);

    // Even a name that reaches the writer unchecked never breaks the file.
    Tabellen t = standardTabellen(QStringLiteral("T118"));
    Eintrag e = neuerEintrag(1, 8, 10, 1, 0.0, QString(), QChar(','));
    e.name = name;
    t[1].prepend(e);
    QTemporaryDir dir;
    const QString datei = dir.filePath(Dateiname);
    QVERIFY(HSschreiben(datei, t));
    QCOMPARE(daten::bytesLesen(datei)->count("\r\n"), 9);
    testsupport::SkriptMeldungen meldungen;
    const Leseergebnis r = eingelesen(datei);
    QVERIFY(meldungen.gezeigt.isEmpty());
    QCOMPARE(r.tabellen[1].first().name, gespeichert);
    QCOMPARE(r.tabellen[1].size(), 2);
}

void HighscoreFileTest::namesBeyondTheCodePage_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("namensfeld"); // the name field, as an older game reads and shows it
    QTest::addColumn<QString>("zusatz");     // the field after the entry's last
    QTest::newRow("Greek") << "Κανείς"
                           << "??????"
                           << "#922##945##957##949##943##962#";
    QTest::newRow("Bulgarian") << "Иван Петров"
                               << "???? ??????"
                               << "#1048##1074##1072##1085# #1055##1077##1090##1088##1086##1074#";
    // "š" is in the code page.
    QTest::newRow("Latvian") << "Jānis Bērziņš"
                             << "J?nis B?rzi?š"
                             << "J#257#nis B#275#rzi#326#š";
    QTest::newRow("with a mark") << "Ωmega #1 ä"
                                 << "?mega #1 ä"
                                 << "#937#mega #35#1 ä";
    QTest::newRow("beyond the first plane") << "Ann 😀"
                                            << "Ann ?"
                                            << "Ann #128512#";
}

// A fresh table in Greek (its default entries named "Κανείς") and a player's name from beyond the code
// page come back whole; the entry's fields stay where every game reads them.
void HighscoreFileTest::namesBeyondTheCodePage()
{
    QFETCH(QString, name);
    QFETCH(QString, namensfeld);
    QFETCH(QString, zusatz);
    QTemporaryDir dir;
    const QString datei = dir.filePath(Dateiname);
    bool geschrieben = false;
    HSloeschen(
        datei, [&](int n) { return n == text::Standardname ? name : sprachtext(n); }, &geschrieben);
    QVERIFY(geschrieben);
    Tabellen t = eingelesen(datei).tabellen;
    for (const Tabelle &tabelle : t)
        QCOMPARE(tabelle.first().name, name);
    t[1].prepend(neuerEintrag(1, 8, 10, 1, 0.0, name, QChar(',')));
    QVERIFY(HSschreiben(datei, t));

    const QString s = QStringLiteral("\u00a7");
    const QStringList klar{namensfeld + "$0$0$0$0$99$9999,99$" + zusatz + "$",
                           s,
                           namensfeld + "$810$80$8$10$1$" + zusatz + "$",
                           namensfeld + "$0$0$0$0$99$" + zusatz + "$",
                           s,
                           namensfeld + "$0$0$0$0$99$" + zusatz + "$",
                           s,
                           namensfeld + "$0$0$0$0$99$9999,99$" + zusatz + "$",
                           s};
    QCOMPARE(dateiBytes(datei), verwuerfelt(klar));
    testsupport::SkriptMeldungen meldungen;
    const Leseergebnis r = eingelesen(datei);
    QVERIFY(meldungen.gezeigt.isEmpty());
    QCOMPARE(r.tabellen, t);
    QCOMPARE(r.tabellen[1].first().name, name);
    // The field names what it keeps for an older game too, which takes what it needs of the line.
    Tabellen alt;
    daten::Befunde befunde;
    QList<QByteArray> zeilen;
    for (const QString &z : klar)
        zeilen << daten::nachCp1252(z.section(QLatin1Char('$'), 0, z.startsWith(s) ? 0 : -3) +
                                    (z == s ? QString() : QStringLiteral("$")));
    QCOMPARE(tabellenPruefen(zeilen, alt, befunde), Befund::InOrdnung);
    QCOMPARE(alt[1].first().name, namensfeld);
}

void HighscoreFileTest::storedNamesReadAsBefore_data()
{
    QTest::addColumn<QString>("zeile"); // the first entry of table 0, as a file holds it
    QTest::addColumn<QString>("name");
    QTest::newRow("escape in a name") << "Nr#937#$0$0$0$0$99$9999,99$"
                                      << "Nr#937#";
    QTest::newRow("another field after") << "?mega$0$0$0$0$99$9999,99$Anna$"
                                         << "?mega";
    QTest::newRow("name field differs") << "?nna$0$0$0$0$99$9999,99$#937#mega$"
                                        << "?nna";
    QTest::newRow("escape not as written") << "A?$0$0$0$0$99$9999,99$#65##937#$"
                                           << "A?";
    QTest::newRow("nothing to add") << "Anna$0$0$0$0$99$9999,99$Anna$"
                                    << "Anna";
    QTest::newRow("broken escape") << "??$0$0$0$0$99$9999,99$#937##93$"
                                   << "??";
    QTest::newRow("a line break") << "?$0$0$0$0$99$9999,99$#10#$"
                                  << "?";
    QTest::newRow("beyond Unicode") << "?$0$0$0$0$99$9999,99$#1114112#$"
                                    << "?";
    QTest::newRow("the form written") << "?mega$0$0$0$0$99$9999,99$#937#mega$"
                                      << "Ωmega";
}

// Only the one field the game writes renames an entry: every other file reads as it always did.
void HighscoreFileTest::storedNamesReadAsBefore()
{
    QFETCH(QString, zeile);
    QFETCH(QString, name);
    QTemporaryDir dir;
    const QString datei = dir.filePath(Dateiname);
    QVERIFY(daten::bytesSchreiben(datei, verwuerfelt(mitTabelle0(zeile))));
    testsupport::SkriptMeldungen meldungen;
    const Leseergebnis r = eingelesen(datei);
    QVERIFY(meldungen.gezeigt.isEmpty());
    QCOMPARE(r.tabellen[0].first().name, name);
}

void HighscoreFileTest::tableOfGameKind_data()
{
    QTest::addColumn<int>("spielart");
    QTest::addColumn<int>("tabelle");
    QTest::addColumn<bool>("meldung");
    for (int s : {1, 2, 3, 4, 8, 9, 10})
        QTest::addRow("kind %d", s) << s << 0 << false;
    QTest::newRow("coin time game") << 5 << 1 << false;
    QTest::newRow("country time game") << 6 << 2 << false;
    QTest::newRow("pre-euro") << 7 << 3 << false;
    QTest::newRow("unknown 0") << 0 << 0 << true;
    QTest::newRow("unknown 11") << 11 << 0 << true;
}

void HighscoreFileTest::tableOfGameKind()
{
    QFETCH(int, spielart);
    QFETCH(int, tabelle);
    QFETCH(bool, meldung);
    testsupport::SkriptMeldungen meldungen;
    QCOMPARE(HSTabelle(Spielart(spielart), texte), tabelle);
    QCOMPARE(meldungstexte(meldungen), meldung ? QStringList{"F:T110"} : QStringList());
}

void HighscoreFileTest::acceptedFilesRewriteToThemselves_data()
{
    // Real files and what fuzzing found: any file the game accepts is one it would write itself.
    QTest::addColumn<QString>("datei");
    const QString quelle = qEnvironmentVariable("TJ_SOURCE_DIR");
    for (const QString &ordner : {QStringLiteral("/fuzz/corpus/highscore"), QStringLiteral("/tests/highscore/fuzzfunde")}) {
        const QDir dir(quelle + ordner);
        for (const QString &name : dir.entryList(QDir::Files))
            QTest::newRow(qPrintable(name)) << dir.filePath(name);
    }
}

void HighscoreFileTest::acceptedFilesRewriteToThemselves()
{
    QFETCH(QString, datei);
    const auto inhalt = daten::bytesLesen(datei);
    QVERIFY(inhalt);
    daten::Befunde befunde;
    Tabellen gelesen;
    QCOMPARE(inhaltPruefen(*inhalt, gelesen, befunde), Befund::InOrdnung);
    const QByteArray geschrieben = dateiinhalt(gelesen);
    Tabellen wieder;
    QCOMPARE(inhaltPruefen(geschrieben, wieder, befunde), Befund::InOrdnung);
    QCOMPARE(wieder, gelesen);
    QCOMPARE(dateiinhalt(wieder), geschrieben);
}

QTEST_MAIN(HighscoreFileTest)
#include "test_highscorefile.moc"
