// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The animations' arithmetic tick by tick: the row glides home with all pictures arriving together,
// the reveal advances by the speed each tick, and a new coin starts it over.

#include "quiz/rules/Animation.h"
#include "shell/rules/Layout.h"

#include <QtTest>
#include <algorithm>

using quiz::Blendenstrich;
using quiz::Knopfanimation;
using quiz::Zeilenanimation;

namespace {

Zeilenanimation::Positionen positionen(int fensterbreite)
{
    return layout::aktuellReihe(fensterbreite - 16, fensterbreite, 20).Bildpositionen;
}

Zeilenanimation::Lagen daheim(const Zeilenanimation::Positionen &p)
{
    Zeilenanimation::Lagen l{};
    for (std::size_t i = 0; i < l.size(); ++i)
        l[i] = p[i + 1];
    return l;
}

int groessterWeg(const Zeilenanimation::Positionen &p, const Zeilenanimation::Lagen &l)
{
    int weg = 0;
    for (std::size_t i = 0; i < l.size(); ++i)
        weg = std::max(weg, l[i] - p[i + 1]);
    return weg;
}

// Runs the glide to its end; returns the number of ticks it took.
int gleite(Zeilenanimation &a, const Zeilenanimation::Positionen &p, Zeilenanimation::Lagen &l, int stift)
{
    int ticks = 0;
    while (a.zaehler() < 0 && ticks < 1000) {
        l = a.tick(p, l, stift, QSize(100, 100)).lagen;
        ++ticks;
    }
    return ticks;
}

} // namespace

class AnimationTest : public QObject
{
    Q_OBJECT
private slots:
    void glideBringsAllPicturesHomeTogether_data();
    void glideBringsAllPicturesHomeTogether();
    void revealAdvancesBySpeed_data();
    void revealAdvancesBySpeed();
    void newCoinMidRevealStartsOver();
    void withoutOverlayNothingMoves();
    void eachTickRepaintsOnlyWhatItChanged_data();
    void eachTickRepaintsOnlyWhatItChanged();
};

void AnimationTest::glideBringsAllPicturesHomeTogether_data()
{
    QTest::addColumn<int>("geschwindigkeit");
    QTest::addColumn<int>("fensterbreite");
    for (int g : {1, 6, 10})
        for (int breite : {640, 1024, 1600})
            QTest::addRow("speed %d, width %d", g, breite) << g << breite;
}

void AnimationTest::glideBringsAllPicturesHomeTogether()
{
    QFETCH(int, geschwindigkeit);
    QFETCH(int, fensterbreite);
    const int stift = quiz::animationsstift(geschwindigkeit);
    const Zeilenanimation::Positionen p = positionen(fensterbreite);
    Zeilenanimation a;
    Zeilenanimation::Lagen l = a.starte(p, true);
    for (std::size_t i = 0; i < l.size(); ++i)
        QCOMPARE(l[i], p[i + 2]);
    const int weg = p[6] - p[5];
    QCOMPARE(a.zaehler(), -weg);
    QVERIFY(a.laeuft());

    int ticks = 0;
    while (a.zaehler() < 0) {
        const int vorher = groessterWeg(p, l);
        const Zeilenanimation::Schritt s = a.tick(p, l, stift, QSize(100, 100));
        QVERIFY(s.gleitet && !s.strich && !s.fertig && !s.slot2Zeigen);
        l = s.lagen;
        ++ticks;
        // The farthest picture moves five pen widths a tick; the counter holds the largest way left.
        QCOMPARE(groessterWeg(p, l), std::max(0, vorher - 5 * stift));
        QCOMPARE(a.zaehler(), -groessterWeg(p, l));
        const auto zuHause =
            std::count_if(l.begin(), l.end(), [&, i = 0](int x) mutable { return x == p[++i]; });
        QVERIFY2(zuHause == 0 || zuHause == 5,
                 qPrintable(QStringLiteral("%1 at home after tick %2").arg(zuHause).arg(ticks)));
        QVERIFY(ticks < 1000);
    }
    QCOMPARE(l, daheim(p));
    QCOMPARE(ticks, (weg + 5 * stift - 1) / (5 * stift));
    // The next tick begins the reveal and shows the new coin under the overlay.
    const Zeilenanimation::Schritt s = a.tick(p, l, stift, QSize(100, 100));
    QVERIFY(!s.gleitet && s.slot2Zeigen && s.strich && !s.strich->mitte);
    QCOMPARE(s.strich->bereich, QRect(0, 0, 100, 100));
}

void AnimationTest::revealAdvancesBySpeed_data()
{
    QTest::addColumn<int>("geschwindigkeit");
    QTest::addColumn<QSize>("groesse");
    for (int g : {1, 6, 10}) {
        QTest::addRow("speed %d, 100x100", g) << g << QSize(100, 100);
        QTest::addRow("speed %d, 61x61", g) << g << QSize(61, 61);
    }
    // A picture wider than high is done when the shorter side is.
    QTest::addRow("speed 6, 80x40") << 6 << QSize(80, 40);
}

void AnimationTest::revealAdvancesBySpeed()
{
    QFETCH(int, geschwindigkeit);
    QFETCH(QSize, groesse);
    const int stift = quiz::animationsstift(geschwindigkeit);
    QCOMPARE(stift, geschwindigkeit + 1);
    const int halb = std::min(groesse.width(), groesse.height()) / 2;
    const int ringe = (halb + geschwindigkeit - 1) / geschwindigkeit;
    const QRect mitte(groesse.width() / 2 - stift / 2, groesse.height() / 2 - stift / 2, stift / 2 * 2,
                      stift / 2 * 2);

    // The row after its glide, and the 14 coin buttons: both uncover `geschwindigkeit` pixels a tick.
    const Zeilenanimation::Positionen p = positionen(1024);
    Zeilenanimation zeile;
    Zeilenanimation::Lagen l = zeile.starte(p, true);
    gleite(zeile, p, l, stift);
    Knopfanimation knoepfe;
    knoepfe.starte();
    const QList<QSize> groessen(14, groesse);
    for (int k = 0; k <= ringe; ++k) {
        const bool letzter = k == ringe;
        const int t = k * geschwindigkeit;
        const QRect ring(t, t, groesse.width() - 2 * t, groesse.height() - 2 * t);
        // The white disc only with the first ring; after it the inside stays white.
        const Blendenstrich erwartet{letzter, letzter ? mitte : ring, stift, k == 0 && !letzter};
        const Zeilenanimation::Schritt z = zeile.tick(p, l, stift, groesse);
        QVERIFY(z.strich);
        QCOMPARE(z.strich->bereich, erwartet.bereich);
        QCOMPARE(*z.strich, erwartet);
        QCOMPARE(z.fertig, letzter);
        const Knopfanimation::Schritt b = knoepfe.tick(groessen, stift);
        QCOMPARE(b.striche.size(), 14);
        QVERIFY(std::all_of(b.striche.cbegin(), b.striche.cend(),
                            [&](const Blendenstrich &s) { return s == erwartet; }));
        QCOMPARE(b.fertig, letzter);
        QCOMPARE(knoepfe.laeuft(), !letzter);
    }
    // Over: a stray tick paints nothing.
    QVERIFY(!zeile.laeuft() && !knoepfe.laeuft());
    QVERIFY(!zeile.tick(p, l, stift, groesse).strich);
    QVERIFY(knoepfe.tick(groessen, stift).striche.isEmpty());
}

void AnimationTest::newCoinMidRevealStartsOver()
{
    const int stift = quiz::animationsstift(6);
    const Zeilenanimation::Positionen p = positionen(1024);
    Zeilenanimation a;
    Zeilenanimation::Lagen l = a.starte(p, true);
    gleite(a, p, l, stift);
    a.tick(p, l, stift, QSize(100, 100));
    a.tick(p, l, stift, QSize(100, 100));
    QCOMPARE(a.zaehler(), 2 * 6);

    // Answered again: the pictures jump back one place and glide again; the reveal begins at the rim.
    l = a.starte(p, true);
    for (std::size_t i = 0; i < l.size(); ++i)
        QCOMPARE(l[i], p[i + 2]);
    QCOMPARE(a.zaehler(), p[5] - p[6]);
    QVERIFY(gleite(a, p, l, stift) > 0);
    const Zeilenanimation::Schritt s = a.tick(p, l, stift, QSize(100, 100));
    QVERIFY(s.strich);
    QCOMPARE(s.strich->bereich, QRect(0, 0, 100, 100));

    // The same for the coin buttons.
    Knopfanimation k;
    k.starte();
    k.tick(QList<QSize>(14, QSize(60, 60)), stift);
    k.starte();
    QCOMPARE(k.tick(QList<QSize>(14, QSize(60, 60)), stift).striche.first().bereich, QRect(0, 0, 60, 60));
}

void AnimationTest::withoutOverlayNothingMoves()
{
    const Zeilenanimation::Positionen p = positionen(1024);
    Zeilenanimation a;
    Zeilenanimation::Lagen l = a.starte(p, true);
    a.tick(p, l, 7, QSize(100, 100));
    // Switched off in the middle of a glide: the next coin puts everything in place at once.
    QCOMPARE(a.starte(p, false), daheim(p));
    QVERIFY(!a.laeuft());
    QCOMPARE(a.zaehler(), 0);
    const Zeilenanimation::Schritt s = a.tick(p, daheim(p), 7, QSize(100, 100));
    QVERIFY(s.fertig && !s.gleitet && !s.strich);
}

void AnimationTest::eachTickRepaintsOnlyWhatItChanged_data()
{
    QTest::addColumn<int>("geschwindigkeit");
    QTest::addColumn<QSize>("groesse");
    QTest::addColumn<qreal>("dichte");
    for (int g : {1, 6, 10}) {
        QTest::addRow("speed %d, 228x228", g) << g << QSize(228, 228) << 1.0;
        QTest::addRow("speed %d, 61x61 at twice the density", g) << g << QSize(61, 61) << 2.0;
    }
    QTest::addRow("speed 6, 80x40") << 6 << QSize(80, 40) << 1.0;
}

void AnimationTest::eachTickRepaintsOnlyWhatItChanged()
{
    QFETCH(int, geschwindigkeit);
    QFETCH(QSize, groesse);
    QFETCH(qreal, dichte);
    const int stift = quiz::animationsstift(geschwindigkeit);
    QImage leinwand((QSizeF(groesse) * dichte).toSize(), QImage::Format_ARGB32_Premultiplied);
    leinwand.setDevicePixelRatio(dichte);
    leinwand.fill(Qt::transparent);
    Knopfanimation a;
    a.starte();
    int ticks = 0;
    bool ende = false;
    while (!ende) {
        const Blendenstrich s = a.tick({groesse}, stift).striche.value(0);
        ende = s.mitte;
        if (ticks == 3)
            a.fortsetzen(); // as after a pause: the disc comes again
        const QImage vorher = leinwand.copy();
        quiz::maleStrich(leinwand, s);
        QRegion bereich;
        for (const QRect &r : quiz::geaenderterBereich(s, groesse))
            bereich += r;
        for (int y = 0; y < leinwand.height(); ++y) {
            for (int x = 0; x < leinwand.width(); ++x) {
                if (leinwand.pixel(x, y) != vorher.pixel(x, y) &&
                    !bereich.contains(QPoint(int(x / dichte), int(y / dichte))))
                    QFAIL(qPrintable(QStringLiteral("tick %1 changed (%2, %3) outside its bands")
                                         .arg(ticks)
                                         .arg(x)
                                         .arg(y)));
            }
        }
        // A ring well inside the picture repaints a small part of its box only.
        qint64 flaeche = 0;
        for (const QRect &r : bereich)
            flaeche += qint64(r.width()) * r.height();
        // A ring well inside the picture repaints a good deal less than its box.
        if (!s.scheibe && !s.mitte && s.bereich.width() > 8 * (stift + 4)) {
            const QRect box = bereich.boundingRect();
            QVERIFY2(double(flaeche) < 0.7 * box.width() * box.height(),
                     qPrintable(QStringLiteral("tick %1: %2 of %3")
                                    .arg(ticks)
                                    .arg(flaeche)
                                    .arg(box.width() * box.height())));
        }
        ++ticks;
        QVERIFY(ticks < 500);
    }
    // All uncovered in the end.
    for (int y = 0; y < leinwand.height(); ++y)
        for (int x = 0; x < leinwand.width(); ++x)
            QCOMPARE(qAlpha(leinwand.pixel(x, y)), 0);
}

QTEST_APPLESS_MAIN(AnimationTest)
#include "test_animation.moc"
