// The coin buttons keep their styled face as a picture: they must look exactly like a plain push
// button in every state, with the parent's background under their corners, and draw the face
// again only when their look changes.

#include "CoinButton.h"

#include <QGroupBox>
#include <QtTest>

class CoinButtonTest : public QObject
{
    Q_OBJECT
private slots:
    void looksLikeAPlainButton_data();
    void looksLikeAPlainButton();
};

using Aenderung = void (*)(QPushButton &);
Q_DECLARE_METATYPE(Aenderung)

void CoinButtonTest::looksLikeAPlainButton_data()
{
    QTest::addColumn<Aenderung>("aenderung");
    QTest::addRow("as built") << Aenderung([](QPushButton &) {});
    QTest::addRow("disabled") << Aenderung([](QPushButton &k) { k.setEnabled(false); });
    QTest::addRow("pressed") << Aenderung([](QPushButton &k) { k.setDown(true); });
    QTest::addRow("focused") << Aenderung([](QPushButton &k) {
        k.setFocusPolicy(Qt::StrongFocus);
        k.setFocus();
    });
    QTest::addRow("resized") << Aenderung([](QPushButton &k) { k.resize(120, 90); });
    // The parent's frame lies under other corners now.
    QTest::addRow("moved") << Aenderung([](QPushButton &k) { k.move(1, 1); });
    QTest::addRow("new palette") << Aenderung([](QPushButton &k) {
        QPalette p = k.palette();
        p.setColor(QPalette::Button, Qt::darkCyan);
        k.setPalette(p);
    });
}

void CoinButtonTest::looksLikeAPlainButton()
{
    QFETCH(Aenderung, aenderung);
    QWidget fenster;
    fenster.resize(300, 160);
    QGroupBox links(&fenster), rechts(&fenster);
    for (QGroupBox *g : {&links, &rechts}) {
        g->setAutoFillBackground(true);
        g->setGeometry(g == &links ? 0 : 150, 0, 140, 140);
    }
    Muenzknopf knopf(&links);
    QPushButton vorbild(&rechts);
    for (QPushButton *k : {static_cast<QPushButton *>(&knopf), &vorbild}) {
        k->setGeometry(6, 6, 100, 100);
        k->setFocusPolicy(Qt::NoFocus);
    }
    // The pointer away from both: no hover look.
    QCursor::setPos(0, 0);
    fenster.move(100, 100);
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    (void)links.grab(); // the face as first painted
    QVERIFY(knopf.gesichterGezeichnet() >= 1);

    aenderung(knopf);
    const QImage bild = links.grab().toImage();
    // Painting the same look again copies the kept face.
    const int danach = knopf.gesichterGezeichnet();
    QCOMPARE(links.grab().toImage(), bild);
    QCOMPARE(knopf.gesichterGezeichnet(), danach);
    // Only now the plain one: only one of them can have the focus.
    aenderung(vorbild);
    QCOMPARE(bild, rechts.grab().toImage());
}

QTEST_MAIN(CoinButtonTest)
#include "test_coinbutton.moc"
