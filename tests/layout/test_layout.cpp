// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Layout of the main window: spacing, joker and country rows, current coins, overview grid, coin-button
// ring, memory group and cover thumbnails, and the whole window at sizes down to nothing.

#include "shell/rules/Layout.h"

#include <QMap>
#include <QSet>
#include <QtTest>

using namespace layout;

namespace {

int rechts(const QRect &r)
{
    return r.x() + r.width();
}

int unten(const QRect &r)
{
    return r.y() + r.height();
}

bool ueberlappen(const QList<QRect> &rects)
{
    for (qsizetype i = 0; i < rects.size(); ++i)
        for (qsizetype j = i + 1; j < rects.size(); ++j)
            if (rects[i].intersects(rects[j]))
                return true;
    return false;
}

template <std::size_t N> QList<QRect> liste(const std::array<QRect, N> &a)
{
    return QList<QRect>(a.begin(), a.end());
}

std::array<QSize, Jokeranzahl> jokerknoepfe(QSize s = {48, 48})
{
    std::array<QSize, Jokeranzahl> k;
    k.fill(s);
    return k;
}

// A window as the default data folder fills it: 48-pixel jokers, 32-pixel icons, flag buttons of
// 64 x 44, 13-pixel labels.
Hauptfenstermasse standardfenster(QSize client, int aussenBreite, int laender = 26)
{
    Hauptfenstermasse m;
    m.client = client;
    m.aussenBreite = aussenBreite;
    m.joker = jokerknoepfe();
    m.jokericon = {32, 32};
    m.laender = QList<QSize>(laender, QSize(64, 44));
    m.label1 = {120, 13};
    m.label2 = {200, 13};
    m.aktuellLabelHoehe = 13;
    m.zeitlabelHoehe = 40;
    m.flagge = {120, 80};
    m.memory.checkboxTexte.fill(QSize(90, 13));
    m.memory.checkboxTexte[6] = QSize(150, 13);
    m.memory.button1Text = {60, 13};
    m.memory.button2Text = {70, 13};
    return m;
}

QList<QRect> alleRechtecke(const Hauptfensterlayout &l)
{
    QList<QRect> r{l.label1,      l.label2,      l.gruppe1,          l.gruppe2,
                   l.gruppe3,     l.gruppe4,     l.gruppe5,          l.gruppe6,
                   l.gruppe7,     l.zeitlabel,   l.aktuell.blende,   l.ring.bildImKnopf,
                   l.ring.flagge, l.ring.rahmen, l.ring.flaggenrand, l.memoryraster.bildImKnopf};
    r += liste(l.joker.knoepfe) + l.joker.icons + l.laender.knoepfe;
    r += liste(l.aktuell.bilder) + liste(l.aktuell.rahmen) + liste(l.aktuell.labels);
    r += l.ueberblick.bilder + liste(l.ring.knoepfe) + l.memoryraster.karten;
    const Memoryspalte &s = l.memoryspalte;
    r += QList<QRect>{s.gruppe61, s.gruppe62, s.gruppe63, s.gruppe64, s.gruppe65, s.button1, s.button2};
    r += liste(s.checkboxen);
    return r;
}

} // namespace

class LayoutTest : public QObject
{
    Q_OBJECT
private slots:
    void spacingAndFontsFollowTheWidth_data();
    void spacingAndFontsFollowTheWidth();
    void twoPlayersHalveTheCountryGroup_data();
    void twoPlayersHalveTheCountryGroup();
    void groupsStackWithoutGapOrOverlap_data();
    void groupsStackWithoutGapOrOverlap();
    void timeLabelsStandAtTopOrBottom_data();
    void timeLabelsStandAtTopOrBottom();
    void jokerRowOnAWideWindow();
    void jokerRowWrapsAndDropsIcons_data();
    void jokerRowWrapsAndDropsIcons();
    void countryRowsWorkedExample_data();
    void countryRowsWorkedExample();
    void countryRowsAreAlwaysCentred_data();
    void countryRowsAreAlwaysCentred();
    void currentCoinRow_data();
    void currentCoinRow();
    void overviewGridSize_data();
    void overviewGridSize();
    void overviewFlowsAsManyAsFit();
    void coinButtonRingAroundTheFlag();
    void coinButtonRingStaysInside_data();
    void coinButtonRingStaysInside();
    void memoryColumnAndCards();
    void kachelgroesse_data();
    void kachelgroesse();
    void coverThumbnailsFlowIntoRows();
    void degenerateWindowsGiveNoNegativeSizes_data();
    void degenerateWindowsGiveNoNegativeSizes();
};

void LayoutTest::spacingAndFontsFollowTheWidth_data()
{
    QTest::addColumn<int>("aussen");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("schrift");
    QTest::addColumn<int>("zeitschrift");
    QTest::newRow("1099") << 1099 << 1 << 8 << 33;
    QTest::newRow("1100") << 1100 << 2 << 9 << 34;
    QTest::newRow("1199") << 1199 << 2 << 9 << 35;
    QTest::newRow("1200") << 1200 << 3 << 10 << 36;
    QTest::newRow("nothing") << 0 << 1 << 8 << 12;
}

void LayoutTest::spacingAndFontsFollowTheWidth()
{
    QFETCH(int, aussen);
    QFETCH(int, a);
    QFETCH(int, schrift);
    QFETCH(int, zeitschrift);
    const Hauptfensterlayout l = hauptfenster(standardfenster({aussen - 16, 700}, aussen));
    QCOMPARE(l.Abstand, a);
    QCOMPARE(l.schriftgrad, schrift);
    QCOMPARE(l.zeitSchriftgrad, zeitschrift);
}

void LayoutTest::twoPlayersHalveTheCountryGroup_data()
{
    QTest::addColumn<int>("client");
    QTest::addColumn<int>("aussen");
    QTest::addColumn<bool>("zwei");
    QTest::addColumn<int>("breite1");
    QTest::addColumn<int>("links7");
    QTest::newRow("1000, A 1") << 1000 << 1016 << true << 498 << 500;
    QTest::newRow("1904, A 3") << 1904 << 1920 << true << 949 << 953;
    QTest::newRow("one player") << 1000 << 1016 << false << 997 << 999;
}

void LayoutTest::twoPlayersHalveTheCountryGroup()
{
    QFETCH(int, client);
    QFETCH(int, aussen);
    QFETCH(bool, zwei);
    QFETCH(int, breite1);
    QFETCH(int, links7);
    Hauptfenstermasse m = standardfenster({client, 800}, aussen);
    m.zweiSpieler = zwei;
    const Hauptfensterlayout l = hauptfenster(m);
    QCOMPARE(l.gruppe1.x(), 1);
    QCOMPARE(l.gruppe1.width(), breite1);
    QCOMPARE(l.gruppe7.width(), breite1);
    QCOMPARE(l.gruppe7.x(), links7);
    QCOMPARE(l.gruppe7.y(), l.gruppe1.y());
    QCOMPARE(l.gruppe7.height(), l.gruppe1.height());
    // The country buttons flow in the half group and stay inside it.
    for (const QRect &k : l.laender.knoepfe)
        QVERIFY(rechts(k) <= breite1);
}

void LayoutTest::groupsStackWithoutGapOrOverlap_data()
{
    QTest::addColumn<QSize>("client");
    QTest::addColumn<int>("aussen");
    QTest::newRow("full hd") << QSize(1904, 980) << 1920;
    QTest::newRow("1000 x 700") << QSize(1000, 700) << 1016;
    QTest::newRow("1150 x 800") << QSize(1134, 800) << 1150;
}

void LayoutTest::groupsStackWithoutGapOrOverlap()
{
    QFETCH(QSize, client);
    QFETCH(int, aussen);
    const Hauptfenstermasse m = standardfenster(client, aussen);
    const Hauptfensterlayout l = hauptfenster(m);
    const int w = client.width();

    QCOMPARE(l.label1.topLeft(), QPoint(1, client.height() - 13));
    QCOMPARE(l.label2.topLeft(), QPoint(w - 200 - 2, l.label1.y()));

    // Jokers, countries, current coins and overview follow each other down to the status line.
    QCOMPARE(l.gruppe4.y(), 0);
    QCOMPARE(l.gruppe1.y(), unten(l.gruppe4));
    QCOMPARE(l.gruppe3.y(), unten(l.gruppe1));
    QCOMPARE(l.gruppe2.y(), unten(l.gruppe3));
    QCOMPARE(unten(l.gruppe2), l.label1.y() - 1);
    // The flag group replaces countries to overview and leaves room for the time labels; the memory
    // group takes everything above the status line.
    QCOMPARE(l.gruppe5.y(), l.gruppe1.y());
    QCOMPARE(unten(l.gruppe5), l.label1.y() - m.zeitlabelHoehe - 10);
    QCOMPARE(l.gruppe6.y(), 0);
    QCOMPARE(unten(l.gruppe6), l.label1.y());
    for (const QRect &g : {l.gruppe1, l.gruppe2, l.gruppe3, l.gruppe4, l.gruppe5, l.gruppe6}) {
        QCOMPARE(g.x(), 1);
        QCOMPARE(g.width(), w - 3);
    }

    // What the groups hold ends inside them.
    for (const QRect &k : l.joker.knoepfe)
        QVERIFY(unten(k) < l.gruppe4.height());
    for (const QRect &k : l.laender.knoepfe)
        QVERIFY(unten(k) < l.gruppe1.height() && rechts(k) <= l.gruppe1.width());
    for (const QRect &lbl : l.aktuell.labels)
        QVERIFY(unten(lbl) < l.gruppe3.height());
    for (int i = 0; i < l.ueberblick.sichtbar; ++i)
        QVERIFY(unten(l.ueberblick.bilder[i]) <= l.gruppe2.height());
    for (const QRect &k : l.ring.knoepfe)
        QVERIFY(QRect(QPoint(0, 0), l.gruppe5.size()).contains(k));
    QVERIFY(rechts(l.memoryspalte.gruppe62) == l.gruppe6.width() - 3);
    QCOMPARE(unten(l.memoryspalte.gruppe65), l.gruppe6.height() - 3);
    for (const QRect &k : l.memoryraster.karten)
        QVERIFY(rechts(k) <= l.memoryspalte.gruppe61.x() && unten(k) <= l.gruppe6.height());
}

void LayoutTest::timeLabelsStandAtTopOrBottom_data()
{
    QTest::addColumn<int>("spielart");
    QTest::addColumn<bool>("unten");
    QTest::newRow("10 coins") << 1 << false;
    QTest::newRow("time game, coins") << 5 << false;
    QTest::newRow("time game, flags") << 6 << true;
}

void LayoutTest::timeLabelsStandAtTopOrBottom()
{
    QFETCH(int, spielart);
    QFETCH(bool, unten);
    Hauptfenstermasse m = standardfenster({1000, 700}, 1016);
    m.spielart = Spielart(spielart);
    const Hauptfensterlayout l = hauptfenster(m);
    QCOMPARE(l.zeitlabel.x(), 8);
    QCOMPARE(l.zeitlabel.width(), l.gruppe2.width() - 16);
    QCOMPARE(l.zeitlabel.height(), m.zeitlabelHoehe);
    QCOMPARE(l.zeitlabel.y(), unten ? l.gruppe2.height() - m.zeitlabelHoehe - 8 : 15);
}

void LayoutTest::jokerRowOnAWideWindow()
{
    const Jokerreihe r = jokerReihe(997, 1000, 1, jokerknoepfe(), {32, 32}, 0);
    const QList<int> links{326, 375, 424, 475, 526, 575, 624};
    for (int i = 0; i < Jokeranzahl; ++i)
        QCOMPARE(r.knoepfe[std::size_t(i)], QRect(links[i], 10, 48, 48));
    QCOMPARE(r.gruppenHoehe, 59);

    // 326 div 33 = 9 pairs, alternately left and right, centred on the free shot.
    QCOMPARE(r.icons.size(), 18);
    for (int k = 0; k < r.icons.size(); ++k) {
        const int x = k % 2 == 0 ? 1 + (k / 2) * 33 : 964 - (k / 2) * 33;
        QCOMPARE(r.icons[k], QRect(x, 18, 32, 32));
    }

    // The progress button covers the slot being earned; with all three held it stays on the last.
    const QList<int> plaetze{526, 575, 624, 624};
    for (int anzahl = 0; anzahl < 4; ++anzahl)
        QCOMPARE(jokerReihe(997, 1000, 1, jokerknoepfe(), {32, 32}, anzahl).aktuellFiftyFifty,
                 QPoint(plaetze[anzahl], 10));
}

void LayoutTest::jokerRowWrapsAndDropsIcons_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("icons");
    QTest::addColumn<int>("reihen");
    QTest::newRow("500: two pairs") << 500 << 4 << 1;
    // The innermost pair would touch the last button by two pixels.
    QTest::newRow("1007: pair given way") << 1007 << 18 << 1;
    QTest::newRow("400: no room for icons") << 400 << 0 << 1;
    QTest::newRow("200: three rows") << 200 << 0 << 3;
    QTest::newRow("50: one per row") << 50 << 0 << 7;
    QTest::newRow("nothing") << 0 << 0 << 7;
}

void LayoutTest::jokerRowWrapsAndDropsIcons()
{
    QFETCH(int, w);
    QFETCH(int, icons);
    QFETCH(int, reihen);
    const Jokerreihe r = jokerReihe(std::max(w - 3, 0), w, 1, jokerknoepfe(), {32, 32}, 0);
    const QList<QRect> knoepfe = liste(r.knoepfe);
    QVERIFY(!ueberlappen(knoepfe));
    QVERIFY(!ueberlappen(knoepfe + r.icons));
    QCOMPARE(r.icons.size(), icons);
    QSet<int> oben;
    for (const QRect &k : knoepfe) {
        oben.insert(k.y());
        QVERIFY(k.x() >= 0);
        QVERIFY(unten(k) < r.gruppenHoehe); // a wrapped last row stays inside the group
    }
    QCOMPARE(int(oben.size()), reihen);
}

void LayoutTest::countryRowsWorkedExample_data()
{
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<QList<QPoint>>("orte");
    QTest::addColumn<int>("hoehe");
    QTest::newRow("one row") << 3 << QList<QPoint>{{23, 14}, {74, 14}, {125, 14}} << 45;
    QTest::newRow("two rows") << 5 << QList<QPoint>{{23, 14}, {74, 14}, {125, 14}, {48, 45}, {99, 45}} << 76;
    QTest::newRow("single button") << 1 << QList<QPoint>{{74, 14}} << 45;
    QTest::newRow("no countries") << 0 << QList<QPoint>{} << 15;
}

void LayoutTest::countryRowsWorkedExample()
{
    QFETCH(int, anzahl);
    QFETCH(QList<QPoint>, orte);
    QFETCH(int, hoehe);
    const Laenderreihen r = laenderReihen(200, 1, QList<QSize>(anzahl, QSize(50, 30)));
    QList<QPoint> ist;
    for (const QRect &k : r.knoepfe)
        ist.append(k.topLeft());
    QCOMPARE(ist, orte);
    QCOMPARE(r.gruppenHoehe, hoehe);
}

void LayoutTest::countryRowsAreAlwaysCentred_data()
{
    QTest::addColumn<int>("breite");
    QTest::addColumn<int>("a");
    QTest::addColumn<QList<QSize>>("knoepfe");
    QTest::newRow("26 flags, full width") << 1901 << 3 << QList<QSize>(26, QSize(64, 44));
    QTest::newRow("26 flags, half width") << 498 << 1 << QList<QSize>(26, QSize(64, 44));
    QTest::newRow("last row of one") << 300 << 2 << QList<QSize>(9, QSize(64, 44));
    QTest::newRow("mixed widths") << 400 << 1 << QList<QSize>{{64, 44}, {90, 44},  {40, 30}, {120, 50},
                                                              {64, 44}, {200, 44}, {30, 44}};
}

void LayoutTest::countryRowsAreAlwaysCentred()
{
    QFETCH(int, breite);
    QFETCH(int, a);
    QFETCH(QList<QSize>, knoepfe);
    const Laenderreihen r = laenderReihen(breite, a, knoepfe);
    QCOMPARE(r.knoepfe.size(), knoepfe.size());
    QVERIFY(!ueberlappen(r.knoepfe));
    QMap<int, QList<QRect>> reihen;
    for (const QRect &k : r.knoepfe) {
        reihen[k.y()].append(k);
        QVERIFY(unten(k) < r.gruppenHoehe);
    }
    for (const QList<QRect> &reihe : reihen) {
        const int links = reihe.first().x();
        const int rechtsRand = breite - rechts(reihe.last());
        // Centred on the row's margin, which leaves the right side two pixels wider.
        QVERIFY2(rechtsRand - links >= 2 && rechtsRand - links <= 3,
                 qPrintable(QStringLiteral("margins %1 and %2").arg(links).arg(rechtsRand)));
    }
}

void LayoutTest::currentCoinRow_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("seite");
    QTest::addColumn<QList<int>>("links");
    QTest::newRow("1000") << 1000 << 142 << QList<int>{6, 154, 428, 702, 850};
    QTest::newRow("1904") << 1904 << 271 << QList<int>{6, 283, 815, 1348, 1625};
    QTest::newRow("60: shrunk to keep the places apart") << 60 << 6 << QList<int>{6, 18, 26, 34, 46};
}

void LayoutTest::currentCoinRow()
{
    QFETCH(int, w);
    QFETCH(int, seite);
    QFETCH(QList<int>, links);
    const Aktuellreihe r = aktuellReihe(w - 3, w, 13);
    QCOMPARE(r.seite, seite);
    for (int i = 0; i < 5; ++i) {
        const QRect &bild = r.bilder[std::size_t(i)];
        QCOMPARE(bild, QRect(links[i], 15, seite, seite));
        QCOMPARE(r.rahmen[std::size_t(i)], QRect(links[i] - 2, 13, seite + 4, seite + 4));
        QCOMPARE(r.labels[std::size_t(i)], QRect(links[i], 15 + seite, seite, 13));
        QCOMPARE(r.Bildpositionen[std::size_t(i + 1)], links[i]);
    }
    QCOMPARE(r.Bildpositionen[0], -1 - seite);
    QCOMPARE(r.Bildpositionen[6], w + 1 + seite);
    QCOMPARE(r.blende, r.bilder[2]);
    QCOMPARE(r.gruppenHoehe, 15 + seite + 13 + 1);
    QVERIFY(!ueberlappen(liste(r.bilder)));
}

void LayoutTest::overviewGridSize_data()
{
    QTest::addColumn<QSize>("gruppe");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<int>("zeilen");
    QTest::addColumn<int>("spalten");
    QTest::addColumn<int>("seite");
    QTest::newRow("10 in 900 x 300") << QSize(900, 300) << 1 << 10 << 2 << 5 << 137;
    QTest::newRow("10 in 345 x 193") << QSize(345, 193) << 1 << 10 << 2 << 5 << 62;
    QTest::newRow("100 in 1901 x 500") << QSize(1901, 500) << 3 << 100 << 5 << 20 << 87;
    // Real division under the root; 6.25 and 12.25 have roots 2.5 and 3.5, rounded to 2 and 4.
    QTest::newRow("half to even, down") << QSize(11, 40) << 1 << 1 << 2 << 1 << 0;
    QTest::newRow("half to even, up") << QSize(11, 64) << 1 << 1 << 4 << 1 << 0;
    QTest::newRow("no coins") << QSize(900, 300) << 1 << 0 << 1 << 1 << 280;
    QTest::newRow("no room") << QSize(0, 0) << 1 << 10 << 1 << 10 << 0;
}

void LayoutTest::overviewGridSize()
{
    QFETCH(QSize, gruppe);
    QFETCH(int, a);
    QFETCH(int, anzahl);
    QFETCH(int, zeilen);
    QFETCH(int, spalten);
    QFETCH(int, seite);
    const Ueberblickraster r = ueberblickRaster(gruppe, a, anzahl);
    QCOMPARE(r.zeilen, zeilen);
    QCOMPARE(r.spalten, spalten);
    QCOMPARE(r.seite, seite);
    QCOMPARE(r.sichtbar, anzahl);
    QCOMPARE(r.bilder.size(), qsizetype(Ueberblickbilder));
    const QList<QRect> sichtbar = r.bilder.mid(0, r.sichtbar);
    QVERIFY(!ueberlappen(sichtbar));
    if (seite > 0)
        for (const QRect &b : sichtbar)
            QVERIFY(QRect(QPoint(0, 0), gruppe).contains(b));
}

void LayoutTest::overviewFlowsAsManyAsFit()
{
    // The side is limited by the height here, so six pictures fit where the formula counted five.
    const Ueberblickraster r = ueberblickRaster({900, 300}, 1, 10);
    QCOMPARE(r.bilder[0], QRect(7, 13, 137, 137));
    QCOMPARE(r.bilder[5], QRect(717, 13, 137, 137));
    QCOMPARE(r.bilder[6], QRect(7, 155, 137, 137));
    QCOMPARE(r.bilder[9], QRect(433, 155, 137, 137));
}

void LayoutTest::coinButtonRingAroundTheFlag()
{
    const Muenzbuttonring r = muenzbuttonRing({997, 400}, {60, 40});
    QCOMPARE(r.seite, 127);
    const auto ort = [&](int i) { return r.knoepfe[std::size_t(i)].topLeft(); };
    QCOMPARE(ort(0), QPoint(110, 9));
    QCOMPARE(ort(5), QPoint(760, 9));
    QCOMPARE(ort(6), QPoint(760, 139));
    QCOMPARE(ort(7), QPoint(760, 269));
    QCOMPARE(ort(12), QPoint(110, 269));
    QCOMPARE(ort(13), QPoint(110, 139));
    QVERIFY(!ueberlappen(liste(r.knoepfe)));
    QCOMPARE(r.bildImKnopf, QRect(3, 3, 121, 121));

    QCOMPARE(r.flagge, QRect(468, 180, 60, 40));
    // The frame fills the inside of the ring, three pixels from its neighbours.
    QCOMPARE(r.rahmen, QRect(240, 139, 517, 127));
    QCOMPARE(r.flaggenrand, QRect(223, 36, 70, 50));
    QCOMPARE(r.text, QPoint(228, 88));
}

void LayoutTest::coinButtonRingStaysInside_data()
{
    QTest::addColumn<QSize>("gruppe");
    QTest::newRow("tall and narrow") << QSize(200, 400);
    QTest::newRow("small") << QSize(60, 40);
    QTest::newRow("nothing") << QSize(0, 0);
}

void LayoutTest::coinButtonRingStaysInside()
{
    QFETCH(QSize, gruppe);
    const Muenzbuttonring r = muenzbuttonRing(gruppe, {60, 40});
    QVERIFY(r.seite >= 0);
    QVERIFY(!ueberlappen(liste(r.knoepfe)));
    if (r.seite > 0)
        for (const QRect &k : r.knoepfe)
            QVERIFY(QRect(QPoint(0, 0), gruppe).contains(k));
    QVERIFY(r.rahmen.width() >= 0 && r.bildImKnopf.width() >= 0);
}

void LayoutTest::memoryColumnAndCards()
{
    Memoryspaltenmasse m;
    m.checkboxTexte.fill(QSize(80, 16));
    m.checkboxTexte[3] = QSize(150, 16);
    m.button1Text = {70, 16};
    m.button2Text = {80, 30};
    const Memoryspalte s = memorySpalte({997, 600}, 1, m);
    QCOMPARE(s.gruppe61, QRect(808, 8, 186, 45));
    QCOMPARE(s.gruppe62, QRect(808, 54, 186, 271));
    QCOMPARE(s.checkboxen[0], QRect(8, 16, 100, 20));
    QCOMPARE(s.checkboxen[3], QRect(8, 79, 170, 20));
    QCOMPARE(s.checkboxen[8], QRect(8, 184, 100, 20));
    QCOMPARE(s.button1, QRect(8, 205, 170, 25));
    QCOMPARE(s.button2, QRect(8, 231, 170, 30)); // taller than 25 when its text is
    QCOMPARE(s.gruppe63.y(), 326);
    QCOMPARE(s.gruppe64.y(), 372);
    QCOMPARE(s.gruppe65, QRect(808, 418, 186, 179));
    QCOMPARE(s.innenBreite, 170);

    const Memoryraster r = memoryRaster({997, 600}, s.gruppe61.x(), 5, 4, 1);
    QCOMPARE(r.seite, 141);
    QCOMPARE(r.karten.size(), qsizetype(20));
    QCOMPARE(r.karten[0], QRect(49, 16, 141, 141));
    QCOMPARE(r.karten[19], QRect(617, 442, 141, 141));
    QCOMPARE(r.bildImKnopf, QRect(2, 2, 135, 135));
    QVERIFY(!ueberlappen(r.karten));

    // Eight by five on a tiny group: no room, but no crash and no negative sizes.
    const Memoryraster klein = memoryRaster({40, 40}, 10, 8, 5, 1);
    QCOMPARE(klein.seite, 0);
    QCOMPARE(klein.bildImKnopf.size(), QSize(0, 0));
    QVERIFY(memoryRaster({997, 600}, 800, 0, 4, 1).karten.isEmpty());
}

void LayoutTest::kachelgroesse_data()
{
    QTest::addColumn<int>("hoehe");
    QTest::addColumn<int>("breite");
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("seite");
    QTest::newRow("three in 100 x 100: two columns") << 100 << 100 << 3 << 1 << 49;
    QTest::newRow("four in 100 x 100") << 100 << 100 << 4 << 1 << 49;
    QTest::newRow("two side by side") << 50 << 200 << 2 << 1 << 50;
    QTest::newRow("one fills the area") << 100 << 100 << 1 << 1 << 100;
    QTest::newRow("three in a column, A 3") << 300 << 80 << 3 << 3 << 80;
    QTest::newRow("no covers") << 100 << 100 << 0 << 1 << 0;
    QTest::newRow("no area") << -23 << -13 << 3 << 1 << 0;
}

void LayoutTest::kachelgroesse()
{
    QFETCH(int, hoehe);
    QFETCH(int, breite);
    QFETCH(int, anzahl);
    QFETCH(int, a);
    QFETCH(int, seite);
    QCOMPARE(Kachelgroesse(hoehe, breite, anzahl, a), seite);
}

void LayoutTest::coverThumbnailsFlowIntoRows()
{
    const Deckblattraster r = deckblattRaster({120, 130}, 3, 1, 1);
    QCOMPARE(r.seite, 52);
    QCOMPARE(r.bilder, (QList<QRect>{{8, 16, 52, 52}, {62, 16, 52, 52}, {8, 70, 52, 52}}));
    QCOMPARE(r.rahmen, QRect(61, 15, 54, 54));
    // A cover from elsewhere moves no frame.
    QVERIFY(deckblattRaster({120, 130}, 3, -1, 1).rahmen.isNull());
    QVERIFY(deckblattRaster({0, 0}, 3, 0, 1).bilder.size() == 3);
}

void LayoutTest::degenerateWindowsGiveNoNegativeSizes_data()
{
    QTest::addColumn<QSize>("client");
    QTest::addColumn<int>("laender");
    QTest::addColumn<int>("spielart");
    QTest::addColumn<bool>("zwei");
    QTest::newRow("nothing") << QSize(0, 0) << 26 << 1 << false;
    QTest::newRow("one pixel, two players") << QSize(1, 1) << 26 << 1 << true;
    QTest::newRow("30 x 20, flag game") << QSize(30, 20) << 26 << 6 << false;
    QTest::newRow("200 x 150, 100 coins") << QSize(200, 150) << 26 << 4 << true;
    QTest::newRow("no countries") << QSize(1000, 700) << 0 << 1 << false;
    QTest::newRow("negative") << QSize(-5, -5) << 3 << 6 << true;
}

void LayoutTest::degenerateWindowsGiveNoNegativeSizes()
{
    QFETCH(QSize, client);
    QFETCH(int, laender);
    QFETCH(int, spielart);
    QFETCH(bool, zwei);
    Hauptfenstermasse m = standardfenster(client, client.width() + 16, laender);
    m.spielart = Spielart(spielart);
    m.muenzanzahl = spielart == 4 ? 100 : (spielart == 6 ? 0 : 10);
    m.zweiSpieler = zwei;
    m.memorySpalten = 8;
    m.memoryZeilen = 5;
    const Hauptfensterlayout l = hauptfenster(m);
    for (const QRect &r : alleRechtecke(l))
        QVERIFY2(r.width() >= 0 && r.height() >= 0,
                 qPrintable(QStringLiteral("%1 x %2").arg(r.width()).arg(r.height())));
    QCOMPARE(l.laender.knoepfe.size(), qsizetype(laender));
    QVERIFY(l.aktuell.seite >= 0 && l.ueberblick.seite >= 0 && l.ring.seite >= 0);
}

QTEST_MAIN(LayoutTest)
#include "test_layout.moc"
