// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The answer log on disk: appended without rewriting, header once, a cut-short line never swallowing
// the next, and the same refusals as every other write of the game.

#include "core/DataFiles.h"
#include "stats/rules/AnswerLog.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using statistik::Antwort;

namespace {
constexpr double Tag = 46377.0; // 21 December 2026

QByteArray inhalt(const QString &datei)
{
    QFile f(datei);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class AnswerLogFileTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_ordner = std::make_unique<QTemporaryDir>();
        QVERIFY(m_ordner->isValid());
        daten::setzeDatenordner(m_ordner->path());
    }
    void cleanup()
    {
        daten::setzeDatenordner(QString());
        m_ordner.reset();
    }

    void appendsBehindTheHeaderAndReadsBack()
    {
        const QString datei = m_ordner->filePath(statistik::Dateiname);
        const QList<Antwort> antworten{{Tag + 0.25, 1, "Deutschland/2e_2007.emf", "DE", "AT", false, 2310},
                                       {Tag + 0.26, 5, "Malta/1c.emf", "MT", "MT", true, 800},
                                       {Tag + 0.27, 6, "Österreich/1e.emf", "AT", "", false, 0}};
        QVERIFY(daten::zeilenAnhaengen(datei, statistik::Kopfzeile, {statistik::zeile(antworten[0])}));
        QVERIFY(daten::zeilenAnhaengen(datei, statistik::Kopfzeile,
                                       {statistik::zeile(antworten[1]), statistik::zeile(antworten[2])}));
        const QByteArray bytes = inhalt(datei);
        QVERIFY(bytes.startsWith(statistik::Kopfzeile + '\n'));
        QCOMPARE(bytes.count(statistik::Kopfzeile), 1);
        QVERIFY(bytes.endsWith('\n'));
        const statistik::Log log = statistik::lesen(bytes);
        QCOMPARE(log.antworten, antworten);
        QCOMPARE(log.verworfen, 0);
    }

    void cutShortLineIsEndedBeforeTheNext()
    {
        // A crash in the middle of a line: the next answer must not run into it.
        const QString datei = m_ordner->filePath(statistik::Dateiname);
        QFile f(datei);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(statistik::Kopfzeile + "\n2026-12-21 06:00:00,1,Deutschland/2e");
        f.close();
        const Antwort a{Tag + 0.3, 2, "Malta/2e.emf", "MT", "SM", false, 1200};
        QVERIFY(daten::zeilenAnhaengen(datei, statistik::Kopfzeile, {statistik::zeile(a)}));
        const statistik::Log log = statistik::lesen(inhalt(datei));
        QCOMPARE(log.antworten, QList<Antwort>{a});
        QCOMPARE(log.verworfen, 1);
    }

    void refusesWhatOtherWritesRefuse_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<daten::Meldung>("grund");
        QTest::newRow("folder in its place") << "ordner" << daten::Meldung::IstOrdner;
        QTest::newRow("link out of the data folder") << "verweis" << daten::Meldung::VerweisNachAussen;
    }
    void refusesWhatOtherWritesRefuse()
    {
        QFETCH(QString, art);
        QFETCH(daten::Meldung, grund);
        QTemporaryDir draussen;
        const QString fremd = draussen.filePath(QStringLiteral("fremd.txt"));
        QFile f(fremd);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("bleibt\n");
        f.close();
        const QString datei = m_ordner->filePath(statistik::Dateiname);
        if (art == QLatin1String("ordner"))
            QVERIFY(QDir(m_ordner->path()).mkdir(statistik::Dateiname));
        else
            QVERIFY(QFile::link(fremd, datei));
        QString warum;
        QVERIFY(!daten::zeilenAnhaengen(datei, statistik::Kopfzeile, {"x"}, &warum));
        QVERIFY2(warum.contains(daten::meldungstext(grund)), qPrintable(warum));
        QCOMPARE(inhalt(fremd), QByteArray("bleibt\n"));
    }

    void removesTheLogOnly()
    {
        const QString datei = m_ordner->filePath(statistik::Dateiname);
        QVERIFY(daten::dateiEntfernen(datei)); // nothing there is nothing to remove
        QVERIFY(daten::zeilenAnhaengen(datei, statistik::Kopfzeile, {"x"}));
        QVERIFY(daten::dateiEntfernen(datei));
        QVERIFY(!QFileInfo::exists(datei));
        QVERIFY(QDir(m_ordner->path()).mkdir(statistik::Dateiname));
        QString warum;
        QVERIFY(!daten::dateiEntfernen(datei, &warum));
        QCOMPARE(warum, daten::meldungstext(daten::Meldung::IstOrdner));
    }

private:
    std::unique_ptr<QTemporaryDir> m_ordner; // fresh for every test
};

QTEST_GUILESS_MAIN(AnswerLogFileTest)
#include "test_answerlogfile.moc"
