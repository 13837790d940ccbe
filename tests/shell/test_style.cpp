// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The game's style draws group boxes exactly as the style below it does, whatever their size,
// title, scale or place.

#include "shell/FocusStyle.h"

#include <QGroupBox>
#include <QLinearGradient>
#include <QPainter>
#include <QStyleFactory>
#include <QTest>
#include <memory>

class StyleTest : public QObject
{
    Q_OBJECT
private slots:
    void groupBoxesMatchFusion_data();
    void groupBoxesMatchFusion();
};

void StyleTest::groupBoxesMatchFusion_data()
{
    QTest::addColumn<QSize>("groesse");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<bool>("ankreuzbar");
    QTest::addColumn<qreal>("skala");
    QTest::addColumn<QPoint>("ort");
    QTest::newRow("large, titled") << QSize(900, 320) << QStringLiteral("Aktuelle M\u00fcnze") << false << 1.0 << QPoint();
    QTest::newRow("tall") << QSize(480, 860) << QStringLiteral("L\u00e4nder") << false << 1.0 << QPoint(5, 3);
    QTest::newRow("untitled") << QSize(400, 200) << QString() << false << 1.0 << QPoint();
    QTest::newRow("checkable") << QSize(400, 200) << QStringLiteral("Joker") << true << 1.0 << QPoint();
    QTest::newRow("small") << QSize(60, 50) << QStringLiteral("A") << false << 1.0 << QPoint();
    QTest::newRow("off the origin") << QSize(300, 180) << QStringLiteral("Memory") << false << 1.0 << QPoint(37, 11);
    QTest::newRow("scaled 1.5") << QSize(300, 180) << QStringLiteral("Memory") << false << 1.5 << QPoint();
}

void StyleTest::groupBoxesMatchFusion()
{
    QFETCH(QSize, groesse);
    QFETCH(QString, titel);
    QFETCH(bool, ankreuzbar);
    QFETCH(qreal, skala);
    QFETCH(QPoint, ort);
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QVERIFY(fusion);
    Fokusstil spiel(QStyleFactory::create(QStringLiteral("Fusion")));
    const auto bild = [&](QStyle *stil) {
        QGroupBox box(titel);
        box.setCheckable(ankreuzbar);
        box.setStyle(stil);
        box.resize(groesse);
        QImage b((QSizeF(groesse + QSize(ort.x(), ort.y()) * 2) * skala).toSize(), QImage::Format_RGB32);
        b.setDevicePixelRatio(skala);
        // Every shade below, so that a blend rounded otherwise shows somewhere.
        QLinearGradient verlauf(0, 0, b.width(), b.height());
        verlauf.setColorAt(0, Qt::black);
        verlauf.setColorAt(0.5, QColor(0xde, 0xd6, 0xd9));
        verlauf.setColorAt(1, Qt::white);
        QPainter(&b).fillRect(QRectF(QPointF(), QSizeF(b.size()) / skala), verlauf);
        box.render(&b, ort, QRegion(), QWidget::DrawChildren);
        return b;
    };
    QCOMPARE(bild(&spiel), bild(fusion.get()));
}

QTEST_MAIN(StyleTest)
#include "test_style.moc"
