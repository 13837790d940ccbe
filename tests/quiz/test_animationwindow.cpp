// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The animations as the player sees them in the main window, with the timers stepped by hand: the
// row glides home, the new coin is uncovered at the chosen speed, pause freezes both animations,
// with "Animation" unticked the coins change in place, and a ring repaints only its own band.

#include "QuizFixture.h"
#include "TestSupport.h"
#include "core/PictureControl.h"
#include "core/Pictures.h"
#include "core/Sound.h"
#include "shell/Forms.h"
#include "shell/Startup.h"
#include "shell/TForm1.h"
#include "windows/Nebenfenster.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace testsupport;

namespace {

// How far the overlay is uncovered along its middle row, from the left edge.
int aufgedeckt(Bildfeld *bild)
{
    const QImage &b = bild->pixelleinwand();
    const int y = b.height() / 2;
    for (int x = 0; x < b.width(); ++x) {
        if (qAlpha(b.pixel(x, y)) > 127)
            return x;
    }
    return b.width();
}

bool ganzDurchsichtig(Bildfeld *bild)
{
    const QImage &b = bild->pixelleinwand();
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (qAlpha(b.pixel(x, y)) != 0)
                return false;
    return true;
}

// The paint events of one tick: how many the styled controls (buttons, group boxes) got, and
// what one overlay painted.
struct Malzaehler : QObject
{
    QWidget *blende = nullptr;
    int gestylt = 0;
    QStringList namen;
    QRegion bemalt;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::Paint)
            return false;
        if (qobject_cast<QAbstractButton *>(o) || qobject_cast<QGroupBox *>(o)) {
            ++gestylt;
            namen << o->objectName();
        }
        if (o == blende)
            bemalt += static_cast<QPaintEvent *>(e)->region();
        return false;
    }
    void neu()
    {
        gestylt = 0;
        namen.clear();
        bemalt = QRegion();
    }
};

struct Stumm : ton::Tonsystem
{
    struct Klang : ton::Klang
    {
        qint64 laengeMs() const override { return 100; }
    };
    std::shared_ptr<ton::Klang> laden(const QString &, QString *) override
    {
        return std::make_shared<Klang>();
    }
    void spielen(int, const std::shared_ptr<ton::Klang> &) override {}
    void stoppen(int) override {}
    bool spielt(int) const override { return false; }
};

} // namespace

class AnimationWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void rowGlidesHomeThenTheCoinIsUncovered();
    void revealAdvancesBySpeed_data();
    void revealAdvancesBySpeed();
    void newCoinMidRevealStartsOver();
    void pauseFreezesBothAnimations();
    void withAnimationOffCoinsChangeInPlace();
    void ringsAtDevicePixels();
    void aTickRepaintsOnlyItsRingsBand_data();
    void aTickRepaintsOnlyItsRingsBand();

private:
    void antworte();
    int zuHause() const;
    // Steps Timer2 through the glide; returns the ticks it took.
    int gleite();

    std::unique_ptr<quizfix::Umgebung> m_umgebung;
    std::unique_ptr<Datenordner> m_ordner;
    std::unique_ptr<SkriptMeldungen> m_meldungen;
};

void AnimationWindowTest::init()
{
    m_umgebung = std::make_unique<quizfix::Umgebung>(3);
    m_ordner = std::make_unique<Datenordner>(true);
    // Enough coins of other countries for the 13 decoys of the flag game.
    for (const char *land : {"Finnland_FI", "Irland_IE", "Zypern_CY"}) {
        const QStringList teile = QString::fromLatin1(land).split(QLatin1Char('_'));
        m_ordner->landHinzufuegen(teile[0], teile[1], 4);
    }
    m_meldungen = std::make_unique<SkriptMeldungen>();
    ton::setzeSystem(std::make_unique<Stumm>());
    Nebenfenster::modalHook = [](Nebenfenster *f) {
        f->reject();
        return f->result();
    };
    richteAnwendungEin();
    QVERIFY(erzeugeFenster());
    QVERIFY(Form1->Animation1->isChecked());
    Form1->GClick(6);
    QVERIFY(Form1->Blendenbild->width() > 40);
}

void AnimationWindowTest::cleanup()
{
    zerstoereFenster();
    Nebenfenster::modalHook = nullptr;
    ton::setzeSystem(nullptr);
    m_meldungen.reset();
    m_ordner.reset();
    m_umgebung.reset();
}

void AnimationWindowTest::antworte()
{
    const int land = int(Form1->spiel.Laendernamen.indexOf(Form1->spiel.Loesung));
    QVERIFY(land >= 0);
    Form1->Laenderbuttons[land]->click();
}

int AnimationWindowTest::zuHause() const
{
    int n = 0;
    for (std::size_t i = 0; i < 5; ++i)
        n += Form1->Aktuellimages[i]->x() == Form1->spiel.Bildpositionen[i + 1];
    return n;
}

int AnimationWindowTest::gleite()
{
    int ticks = 0;
    while (zuHause() < 5 && ticks < 500) {
        Form1->Timer2Timer();
        ++ticks;
    }
    return ticks;
}

void AnimationWindowTest::rowGlidesHomeThenTheCoinIsUncovered()
{
    Form1->NeuesSpiel1->trigger();
    Bilddienst::instanz().leeren();
    antworte();
    // The row stands one place to the right, the new coin hidden until the glide is done.
    for (std::size_t i = 0; i < 5; ++i)
        QCOMPARE(Form1->Aktuellimages[i]->x(), Form1->spiel.Bildpositionen[i + 2]);
    QVERIFY(Form1->Aktuellimages[2]->isHidden());
    QVERIFY(Form1->gleitTimer->isActive());
    QCOMPARE(Form1->gleitTimer->interval(), 20);
    QVERIFY(ganzDurchsichtig(Form1->Blendenbild));

    // Drawn as the screen would; from here on no tick decodes a picture, not even the coin that
    // glides in from outside or the new coin when it shows.
    (void)Form1->muenzreihe->grab();
    const int dekodiert = Bilddienst::instanz().dekodiert();
    int ticks = 0;
    while (zuHause() < 5) {
        Form1->Timer2Timer();
        (void)Form1->muenzreihe->grab();
        ++ticks;
        // All five pictures arrive in the same tick.
        QVERIFY2(zuHause() == 0 || zuHause() == 5, qPrintable(QString::number(ticks)));
        QVERIFY(Form1->Aktuellimages[2]->isHidden());
        QVERIFY(ticks < 500);
    }
    QVERIFY(ticks > 1);

    // The reveal: the coin shows under a white disc whose uncovered rim grows tick by tick.
    Form1->Timer2Timer();
    QVERIFY(!Form1->Aktuellimages[2]->isHidden());
    Bildfeld *blende = Form1->Blendenbild;
    QCOMPARE(blende->geometry(), Form1->Aktuellimages[2]->geometry());
    const QImage bild = blende->pixelleinwand();
    QCOMPARE(qAlpha(bild.pixel(bild.width() / 2, bild.height() / 2)), 255);
    QCOMPARE(qAlpha(bild.pixel(0, 0)), 0);
    int ringe = 1;
    while (Form1->gleitTimer->isActive() && ringe < 500) {
        Form1->Timer2Timer();
        (void)Form1->muenzreihe->grab();
        ++ringe;
    }
    QCOMPARE(Bilddienst::instanz().dekodiert(), dekodiert);
    // About half the picture's width at six pixels a tick, plus the last tick for the middle.
    QCOMPARE(ringe, (blende->width() / 2 + 5) / 6 + 1);
    QVERIFY(ganzDurchsichtig(blende));
    QCOMPARE(zuHause(), 5);
}

void AnimationWindowTest::revealAdvancesBySpeed_data()
{
    QTest::addColumn<int>("geschwindigkeit");
    QTest::newRow("speed 1") << 1;
    QTest::newRow("speed 6") << 6;
    QTest::newRow("speed 10") << 10;
}

void AnimationWindowTest::revealAdvancesBySpeed()
{
    QFETCH(int, geschwindigkeit);
    Form1->GClick(geschwindigkeit);
    Form1->NeuesSpiel1->trigger();
    gleite();
    Form1->Timer2Timer();
    int vorher = aufgedeckt(Form1->Blendenbild);
    // The first ring uncovers half the pen's width at the rim (a half-covered pixel counts as uncovered).
    const int halberStift = (quiz::animationsstift(geschwindigkeit) + 1) / 2;
    QCOMPARE(vorher, halberStift);
    for (int k = 0; k < 3; ++k) {
        Form1->Timer2Timer();
        const int jetzt = aufgedeckt(Form1->Blendenbild);
        QCOMPARE(jetzt - vorher, geschwindigkeit);
        vorher = jetzt;
    }

    // The coin buttons of the flag game advance the same way, all 14 in step.
    Form1->Zeitspiel1->setEnabled(true);
    Form1->Zeitspiel1->trigger();
    Form1->NeuesSpiel1->trigger();
    QVERIFY(Form1->Spiellaeuft);
    QVERIFY(Form1->aufdeckTimer->isActive());
    // The first ring comes with the new coins, so they never show uncovered for a tick.
    QCOMPARE(aufgedeckt(Form1->Muenzbuttonimages[14]), halberStift);
    Form1->Timer3Timer();
    Form1->Timer3Timer();
    for (std::size_t i = 14; i < 28; ++i) {
        Bildfeld *overlay = Form1->Muenzbuttonimages[i];
        QVERIFY(!overlay->isHidden());
        QCOMPARE(aufgedeckt(overlay), 2 * geschwindigkeit + halberStift);
    }
}

void AnimationWindowTest::newCoinMidRevealStartsOver()
{
    Form1->NeuesSpiel1->trigger();
    gleite();
    for (int k = 0; k < 3; ++k)
        Form1->Timer2Timer();
    QVERIFY(aufgedeckt(Form1->Blendenbild) > 6);
    antworte();
    QVERIFY(Form1->gleitTimer->isActive());
    QVERIFY(Form1->Aktuellimages[2]->isHidden());
    QCOMPARE(zuHause(), 0);
    QVERIFY(ganzDurchsichtig(Form1->Blendenbild));
    QVERIFY(gleite() > 1);
    Form1->Timer2Timer();
    QCOMPARE(aufgedeckt(Form1->Blendenbild), 4);

    // The flag game: an answer mid-reveal covers the new coins again from the rim.
    Form1->Zeitspiel1->setEnabled(true);
    Form1->Zeitspiel1->trigger();
    Form1->NeuesSpiel1->trigger();
    for (int k = 0; k < 3; ++k)
        Form1->Timer3Timer();
    QVERIFY(aufgedeckt(Form1->Muenzbuttonimages[27]) > 12);
    Form1->Muenzbuttons[0]->click();
    QVERIFY(Form1->aufdeckTimer->isActive());
    QCOMPARE(aufgedeckt(Form1->Muenzbuttonimages[27]), 4);
}

void AnimationWindowTest::pauseFreezesBothAnimations()
{
    Form1->NeuesSpiel1->trigger();
    gleite();
    Form1->Timer2Timer();
    Form1->Timer2Timer();
    const int rand = aufgedeckt(Form1->Blendenbild);
    const int zaehler = Form1->zeilenanimation().zaehler();

    Form1->Pause1Click();
    QVERIFY(Form1->Pause1->isChecked());
    QVERIFY(!Form1->gleitTimer->isActive());
    Form1->Pause1Click();
    QVERIFY(!Form1->Pause1->isChecked());
    QVERIFY(Form1->gleitTimer->isActive());
    QCOMPARE(Form1->zeilenanimation().zaehler(), zaehler);
    QCOMPARE(aufgedeckt(Form1->Blendenbild), rand);
    Form1->Timer2Timer();
    QCOMPARE(aufgedeckt(Form1->Blendenbild), rand + 6);

    // Paused mid-glide: the pictures stay where they are and glide on afterwards.
    antworte();
    Form1->Timer2Timer();
    const int links = Form1->Aktuellimages[4]->x();
    Form1->Pause1Click();
    QCOMPARE(Form1->Aktuellimages[4]->x(), links);
    Form1->Pause1Click();
    QVERIFY(gleite() > 0);

    // The coin buttons: cards while paused, and on going on the reveal continues from its ring.
    Form1->Zeitspiel1->setEnabled(true);
    Form1->Zeitspiel1->trigger();
    Form1->NeuesSpiel1->trigger();
    Form1->Timer3Timer();
    Form1->Timer3Timer();
    Form1->Pause1Click();
    QVERIFY(!Form1->aufdeckTimer->isActive());
    QCOMPARE(aufgedeckt(Form1->Muenzbuttonimages[20]), 0);
    Form1->Pause1Click();
    QVERIFY(Form1->aufdeckTimer->isActive());
    QVERIFY(ganzDurchsichtig(Form1->Muenzbuttonimages[20]));
    Form1->Timer3Timer();
    QCOMPARE(aufgedeckt(Form1->Muenzbuttonimages[20]), 3 * 6 + 4);
}

void AnimationWindowTest::withAnimationOffCoinsChangeInPlace()
{
    Form1->NeuesSpiel1->trigger();
    antworte();
    Form1->Timer2Timer();
    // Switched off in the middle of a glide: the next coin stands in its place at once.
    Form1->Animation1Click();
    QVERIFY(!Form1->Animation1->isChecked());
    QVERIFY(Form1->Blendenbild->isHidden());
    antworte();
    QCOMPARE(zuHause(), 5);
    QVERIFY(!Form1->Aktuellimages[2]->isHidden());
    QVERIFY(!Form1->gleitTimer->isActive());
    antworte();
    QCOMPARE(zuHause(), 5);
    QVERIFY(!Form1->gleitTimer->isActive());

    Form1->Zeitspiel1->setEnabled(true);
    Form1->Zeitspiel1->trigger();
    Form1->NeuesSpiel1->trigger();
    QVERIFY(!Form1->aufdeckTimer->isActive());
    QVERIFY(Form1->Muenzbuttonimages[14]->isHidden());

    // On again: the overlays come back clear, so no white card hides a coin.
    Form1->Animation1Click();
    for (std::size_t i = 14; i < 28; ++i)
        QVERIFY(!Form1->Muenzbuttonimages[i]->isHidden() && ganzDurchsichtig(Form1->Muenzbuttonimages[i]));
    Form1->Muenzbuttons[0]->click();
    QVERIFY(Form1->aufdeckTimer->isActive());
}

void AnimationWindowTest::ringsAtDevicePixels()
{
    // Run once more with QT_SCALE_FACTOR=2: the overlay's canvas has the screen's pixels, so a ring
    // edge falls on a device pixel and not on a doubled logical one.
    Bildfeld *blende = Form1->Blendenbild;
    const qreal dpr = blende->devicePixelRatioF();
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        QCOMPARE(dpr, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    Form1->NeuesSpiel1->trigger();
    gleite();
    Form1->Timer2Timer();
    QCOMPARE(blende->pixelleinwand().size(), (QSizeF(blende->size()) * dpr).toSize());
    QCOMPARE(blende->pixelleinwand().devicePixelRatio(), dpr);
    // At speed 6 the first ring uncovers 3.5 logical pixels: 7 device pixels at twice the density.
    const int rand = aufgedeckt(blende);
    QVERIFY2(std::abs(rand - 3.5 * dpr) <= 0.5, qPrintable(QString::number(rand)));
    Form1->Timer2Timer();
    QCOMPARE(aufgedeckt(blende) - rand, qRound(6 * dpr));
}

void AnimationWindowTest::aTickRepaintsOnlyItsRingsBand_data()
{
    QTest::addColumn<bool>("knoepfe");
    QTest::newRow("current coin") << false;
    QTest::newRow("coin buttons") << true;
}

void AnimationWindowTest::aTickRepaintsOnlyItsRingsBand()
{
    QFETCH(bool, knoepfe);
    Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    if (knoepfe) {
        Form1->Zeitspiel1->setEnabled(true);
        Form1->Zeitspiel1->trigger();
        Form1->NeuesSpiel1->trigger();
    } else {
        Form1->NeuesSpiel1->trigger();
        antworte();
        gleite();
    }
    // The answer's own repaint: new coins, the row at home.
    QApplication::processEvents();
    Bildfeld *blende = knoepfe ? Form1->Muenzbuttonimages[14] : Form1->Blendenbild;
    QTimer *timer = knoepfe ? Form1->aufdeckTimer : Form1->gleitTimer;
    Malzaehler zaehler;
    zaehler.blende = blende;
    qApp->installEventFilter(&zaehler);
    const qint64 ganz = qint64(blende->width()) * blende->height();
    int ticks = 0, ab = -1;
    while (timer->isActive() && ticks < 500) {
        zaehler.neu();
        knoepfe ? Form1->Timer3Timer() : Form1->Timer2Timer();
        QApplication::processEvents();
        ++ticks;
        // From the tick the rings reach the coin's opaque part on, the overlay shows the coin
        // below it itself: nothing below it is painted again.
        if (ab < 0) {
            if (blende->liegtUeber())
                ab = ticks;
            continue;
        }
        QVERIFY2(zaehler.gestylt == 0,
                 qPrintable(QStringLiteral("tick %1 repainted %2").arg(ticks).arg(zaehler.namen.join(u' '))));
        if (!timer->isActive())
            break; // the last tick clears the middle and what is left of the rings' soft edges
        qint64 flaeche = 0;
        for (const QRect &r : zaehler.bemalt)
            flaeche += qint64(r.width()) * r.height();
        QVERIFY2(!zaehler.bemalt.isEmpty() && flaeche < ganz / 2,
                 qPrintable(QStringLiteral("tick %1 painted %2 of %3 pixels").arg(ticks).arg(flaeche).arg(ganz)));
    }
    qApp->removeEventFilter(&zaehler);
    QVERIFY2(ab > 0 && ab <= 3, qPrintable(QString::number(ab)));
    QVERIFY(ticks > ab + 5);
}

QTEST_MAIN(AnimationWindowTest)
#include "test_animationwindow.moc"
