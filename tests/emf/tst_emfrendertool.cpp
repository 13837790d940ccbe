// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The emfrender command: a picture in, a PNG out; a refused file or bad arguments give one line on
// stderr and exit code 1.

#include "EmfTestFile.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace emftest;

// Runs the built emfrender program as a separate process, so exit code, stderr and the written
// file are judged as a caller sees them. Qt Test calls initTestCase once before the rows, and the
// rows share its input files through m_dir.
class EmfRenderToolTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void exitCodes_data();
    void exitCodes();

private:
    QTemporaryDir m_dir;
};

void EmfRenderToolTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    EmfFile f(QSize(200, 100));
    fillOnly(f, 0xff3060c0);
    f.add(U_EMRELLIPSE_set(rect(0, 0, 200, 100)));
    QFile picture(m_dir.filePath(QStringLiteral("picture.emf")));
    QVERIFY(picture.open(QIODevice::WriteOnly));
    picture.write(f.finish());
    picture.close();
    QFile junk(m_dir.filePath(QStringLiteral("junk.emf")));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    // junk has no close call: its destructor flushes and closes it when the function returns,
    // before a row runs.
    junk.write(QByteArray(300, 'j'));
}

void EmfRenderToolTest::exitCodes_data()
{
    QTest::addColumn<QStringList>("arguments"); // file names relative to the test folder
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<int>("size"); // of the PNG written, 0: none

    // Each row names its own output, so a PNG left by one row cannot upset the check that a failed
    // run writes none.
    QTest::newRow("draws a picture") << QStringList{"picture.emf", "out.png", "64"} << 0 << 64;
    QTest::newRow("refused file") << QStringList{"junk.emf", "junk.png", "64"} << 1 << 0;
    QTest::newRow("missing file") << QStringList{"absent.emf", "absent.png", "64"} << 1 << 0;
    QTest::newRow("no size") << QStringList{"picture.emf", "nosize.png"} << 1 << 0;
    QTest::newRow("size not a number") << QStringList{"picture.emf", "word.png", "big"} << 1 << 0;
    QTest::newRow("size zero") << QStringList{"picture.emf", "zero.png", "0"} << 1 << 0;
}

void EmfRenderToolTest::exitCodes()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(int, size);

    QStringList args;
    // Only the first two arguments are paths; the size passes as text, and the row without one
    // simply ends early.
    for (int i = 0; i < arguments.size(); ++i)
        args << (i < 2 ? m_dir.filePath(arguments[i]) : arguments[i]);
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path()); // keeps Qt's start-up notices off stderr
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(EMFRENDER_PATH), args);
    // False after 60 seconds and also when the program could not start.
    QVERIFY(process.waitForFinished(60000));
    // Must come before the exit code, which means nothing after a crash.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), exitCode);

    const QStringList errorLines =
        QString::fromLocal8Bit(process.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
    if (exitCode == 0) {
        QVERIFY2(errorLines.isEmpty(), qPrintable(errorLines.join('\n')));
        const QImage image(args.at(1), "PNG");
        QCOMPARE(image.size(), QSize(size, size));
        // The 2:1 ellipse is centred: corners stay transparent, the middle is filled.
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        // At 64 pixels wide the ellipse is 32 high and fills rows 16 to 47, so row 32 is inside
        // and row 10 above it.
        QCOMPARE(qAlpha(image.pixel(32, 32)), 255);
        QCOMPARE(qAlpha(image.pixel(32, 10)), 0);
    } else {
        QCOMPARE(errorLines.size(), 1);
        QVERIFY(!QFile::exists(args.at(1)));
    }
}

QTEST_MAIN(EmfRenderToolTest)
#include "tst_emfrendertool.moc"
