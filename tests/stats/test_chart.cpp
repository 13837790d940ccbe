// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The statistics window's chart: what a screen reader reads of it (every bar's and point's name and
// value in a table) and that its bars stand on screen, sharp at device pixel ratios 1 and 2.

#include "stats/Diagramm.h"

#include <QAccessible>
#include <QImage>
#include <QtTest>

using diagramm::Balken;
using diagramm::Punkt;

namespace {

const QRgb Blau = qRgb(0x20, 0x9f, 0xdf);

QDateTime tag(int y, int m, int d)
{
    return QDateTime(QDate(y, m, d), QTime(12, 0));
}

// The accessible table as rows of "name|value", after its name.
QStringList tabelle(Diagramm *d)
{
    QAccessibleInterface *zugang = QAccessible::queryAccessibleInterface(d);
    if (!zugang || zugang->role() != QAccessible::Table || !zugang->tableInterface())
        return {QStringLiteral("no table")};
    QAccessibleTableInterface *t = zugang->tableInterface();
    QStringList zeilen{zugang->text(QAccessible::Name)};
    for (int z = 0; z < t->rowCount(); ++z) {
        QStringList zelle;
        for (int s = 0; s < t->columnCount(); ++s)
            zelle << t->cellAt(z, s)->text(QAccessible::Name);
        zeilen << zelle.join(QLatin1Char('|'));
    }
    // A reader walking the children meets the same cells, in reading order.
    if (zugang->childCount() != t->rowCount() * t->columnCount())
        return {QStringLiteral("children differ")};
    for (int i = 0; i < zugang->childCount(); ++i) {
        QAccessibleInterface *kind = zugang->child(i);
        if (!kind || kind->role() != QAccessible::Cell || zugang->indexOfChild(kind) != i ||
            kind->text(QAccessible::Name) !=
                t->cellAt(i / t->columnCount(), i % t->columnCount())->text(QAccessible::Name))
            return {QStringLiteral("child %1 differs").arg(i)};
    }
    return zeilen;
}

} // namespace

class ChartTest : public QObject
{
    Q_OBJECT
private slots:
    void readsAsATable_data();
    void readsAsATable();
    void barsAreDrawnSharp_data();
    void barsAreDrawnSharp();
};

void ChartTest::readsAsATable_data()
{
    QTest::addColumn<QList<Balken>>("balken");
    QTest::addColumn<QList<Punkt>>("punkte");
    QTest::addColumn<QStringList>("gelesen");
    QTest::newRow("bars")
        << QList<Balken>{{"Deutschland", 25}, {"Malta", 200.0 / 3}, {"San Marino", 0}, {"Österreich", 100}}
        << QList<Punkt>{}
        << QStringList{"Quote", "Deutschland|25 %", "Malta|67 %", "San Marino|0 %", "Österreich|100 %"};
    QTest::newRow("no bar") << QList<Balken>{} << QList<Punkt>{} << QStringList{"Quote"};
    QTest::newRow("line") << QList<Balken>{}
                          << QList<Punkt>{{tag(2026, 12, 14), 0},
                                          {tag(2026, 12, 21), 50},
                                          {tag(2026, 12, 28), 12.5}}
                          << QStringList{"Quote", "14.12.26|0 %", "21.12.26|50 %", "28.12.26|13 %"};
}

void ChartTest::readsAsATable()
{
    QFETCH(QList<Balken>, balken);
    QFETCH(QList<Punkt>, punkte);
    QFETCH(QStringList, gelesen);
    Diagramm d;
    d.resize(400, 300);
    d.show();
    if (punkte.isEmpty())
        d.zeigeBalken(QStringLiteral("Quote"), balken);
    else
        d.zeigeLinie(QStringLiteral("Quote"), punkte, punkte.first().zeit.addDays(-3),
                     punkte.last().zeit.addDays(3), 4);
    QCOMPARE(tabelle(&d), gelesen);
    // Every row stands where the chart draws it, inside the chart.
    for (int z = 0; z < d.zeilen(); ++z)
        QVERIFY(d.rect().contains(d.zeilenfeld(z)));

    // Filled again in another language, it reads in that one; the window's name comes first.
    d.setAccessibleName(QStringLiteral("Hit rate"));
    d.zeigeBalken(QStringLiteral("Hit rate"), {{"Germany", 50}});
    QCOMPARE(tabelle(&d), (QStringList{"Hit rate", "Germany|50 %"}));
}

void ChartTest::barsAreDrawnSharp_data()
{
    QTest::addColumn<qreal>("dpr");
    QTest::newRow("dpr 1") << qreal(1);
    QTest::newRow("dpr 2") << qreal(2);
}

void ChartTest::barsAreDrawnSharp()
{
    QFETCH(qreal, dpr);
    const QList<Balken> balken{{"Deutschland", 100}, {"Malta", 50}, {"San Marino", 0}, {"Zypern", 25}};
    Diagramm d;
    d.resize(420, 260);
    d.zeigeBalken(QStringLiteral("Quote"), balken);
    QImage bild(d.size() * dpr, QImage::Format_RGB32);
    bild.setDevicePixelRatio(dpr);
    bild.fill(Qt::gray);
    d.render(&bild);

    // Along the middle of each row: one run of pure series colour from the axis, as long as its value.
    QList<int> anfang, laenge;
    for (int z = 0; z < d.zeilen(); ++z) {
        const int y = qRound(d.zeilenfeld(z).center().y() * dpr);
        int erstes = -1, anzahl = 0;
        for (int x = 0; x < bild.width(); ++x) {
            if (bild.pixel(x, y) != Blau)
                continue;
            if (erstes < 0)
                erstes = x;
            ++anzahl;
        }
        QVERIFY2(anzahl == 0 || bild.pixel(erstes + anzahl - 1, y) == Blau, "the bar has a gap");
        anfang << erstes;
        laenge << anzahl;
    }
    QVERIFY(laenge[0] > 100 * dpr);
    QCOMPARE(laenge[2], 0);
    for (int z : {1, 3}) {
        QCOMPARE(anfang[z], anfang[0]);
        QVERIFY2(std::abs(laenge[z] - laenge[0] * balken[z].prozent / 100) <= 1,
                 qPrintable(QStringLiteral("%1 of %2").arg(laenge[z]).arg(laenge[0])));
    }

    // Sharp: across the full bar, from the band's top to its bottom, no pixel is half blue.
    const QRect band = d.zeilenfeld(0);
    const int x = anfang[0] + laenge[0] / 2;
    int blau = 0;
    for (int y = qRound(band.top() * dpr); y < qRound(band.bottom() * dpr); ++y) {
        const QRgb p = bild.pixel(x, y);
        blau += p == Blau;
        QVERIFY2(p == Blau || qBlue(p) - qRed(p) < 16, qPrintable(QStringLiteral("blended at y %1").arg(y)));
    }
    // Half the band, give or take a device pixel at each edge.
    QVERIFY(std::abs(blau - band.height() * dpr / 2) <= 2);
}

QTEST_MAIN(ChartTest)
#include "test_chart.moc"
