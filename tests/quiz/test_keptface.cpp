// The coin buttons and the row's group box keep their styled face as a picture: they must look
// exactly like a plain push button or group box in every state, with the parent's background and
// frame below them, and draw the face again only when their look changes.

#include "KeptFace.h"

#include <QGroupBox>
#include <QtTest>
#include <algorithm>
#include <memory>

class KeptFaceTest : public QObject
{
    Q_OBJECT
private slots:
    void looksLikeThePlainControl_data();
    void looksLikeThePlainControl();
    void aStillRowPaintsPartsWithoutAFace();
};

using Aenderung = void (*)(QWidget &);
Q_DECLARE_METATYPE(Aenderung)

// The largest difference of one colour channel between two pictures of one size. Where a frame
// line lies over the parent's frame, the kept face may round its blend one step apart.
int abweichung(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    if (x.size() != y.size())
        return 256;
    int d = 0;
    for (int j = 0; j < x.height(); ++j) {
        for (int i = 0; i < x.width(); ++i) {
            const QRgb p = x.pixel(i, j), q = y.pixel(i, j);
            d = std::max({d, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return d;
}

void KeptFaceTest::looksLikeThePlainControl_data()
{
    QTest::addColumn<bool>("gruppe");
    QTest::addColumn<Aenderung>("aenderung");
    const auto zeilen = [](bool gruppe) {
        const char *art = gruppe ? "group box" : "button";
        QTest::addRow("%s as built", art) << gruppe << Aenderung([](QWidget &) {});
        QTest::addRow("%s disabled", art) << gruppe << Aenderung([](QWidget &k) { k.setEnabled(false); });
        QTest::addRow("%s resized", art) << gruppe << Aenderung([](QWidget &k) { k.resize(120, 90); });
        // The parent's frame lies under other parts now.
        QTest::addRow("%s moved", art) << gruppe << Aenderung([](QWidget &k) { k.move(1, 1); });
        QTest::addRow("%s new palette", art) << gruppe << Aenderung([](QWidget &k) {
            QPalette p = k.palette();
            p.setColor(QPalette::Button, Qt::darkCyan);
            p.setColor(QPalette::WindowText, Qt::darkRed);
            k.setPalette(p);
        });
    };
    zeilen(false);
    QTest::addRow("button pressed") << false << Aenderung([](QWidget &k) {
        static_cast<QPushButton &>(k).setDown(true);
    });
    QTest::addRow("button focused") << false << Aenderung([](QWidget &k) {
        k.setFocusPolicy(Qt::StrongFocus);
        k.setFocus();
    });
    zeilen(true);
    QTest::addRow("group box retitled") << true << Aenderung([](QWidget &k) {
        static_cast<QGroupBox &>(k).setTitle(QStringLiteral("N\u00e4chste M\u00fcnze"));
    });
    QTest::addRow("group box new font") << true << Aenderung([](QWidget &k) {
        QFont f = k.font();
        f.setPointSize(f.pointSize() + 4);
        k.setFont(f);
    });
}

void KeptFaceTest::looksLikeThePlainControl()
{
    QFETCH(bool, gruppe);
    QFETCH(Aenderung, aenderung);
    QWidget fenster;
    fenster.resize(300, 160);
    QGroupBox links(&fenster), rechts(&fenster);
    for (QGroupBox *g : {&links, &rechts}) {
        g->setAutoFillBackground(true);
        g->setGeometry(g == &links ? 0 : 150, 0, 140, 140);
    }
    std::unique_ptr<QWidget> gehalten, vorbild;
    std::function<int()> gezeichnet;
    if (gruppe) {
        auto *g = new Zeilengruppe(QStringLiteral("Aktuelle M\u00fcnze"), &links);
        g->bewegt();
        gezeichnet = [g] { return g->gesichterGezeichnet(); };
        gehalten.reset(g);
        vorbild = std::make_unique<QGroupBox>(QStringLiteral("Aktuelle M\u00fcnze"), &rechts);
    } else {
        auto *k = new Muenzknopf(&links);
        gezeichnet = [k] { return k->gesichterGezeichnet(); };
        gehalten.reset(k);
        vorbild = std::make_unique<QPushButton>(&rechts);
    }
    for (QWidget *w : {gehalten.get(), vorbild.get()}) {
        w->setGeometry(6, 6, 100, 100);
        w->setFocusPolicy(Qt::NoFocus);
    }
    // The pointer away from both: no hover look.
    QCursor::setPos(0, 0);
    fenster.move(100, 100);
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    // The face as an animation's tick makes it, repainting a part.
    gehalten->repaint(QRect(0, 0, 10, 10));
    QVERIFY(gezeichnet() >= 1);

    aenderung(*gehalten);
    const QImage bild = links.grab().toImage();
    // Painting the same look again copies the kept face.
    const int danach = gezeichnet();
    QCOMPARE(links.grab().toImage(), bild);
    QCOMPARE(gezeichnet(), danach);
    // Only now the plain one: only one of them can have the focus.
    aenderung(*vorbild);
    const int d = abweichung(bild, rechts.grab().toImage());
    QVERIFY2(d <= 1, qPrintable(QStringLiteral("a colour channel %1 steps apart").arg(d)));
}

void KeptFaceTest::aStillRowPaintsPartsWithoutAFace()
{
    QWidget fenster;
    fenster.resize(300, 160);
    QGroupBox unter(&fenster);
    unter.setAutoFillBackground(true);
    unter.setGeometry(0, 0, 280, 150);
    Zeilengruppe zeile(QStringLiteral("Aktuelle M\u00fcnze"), &unter);
    zeile.setGeometry(6, 6, 260, 130);
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    // Parts as an answer repaints them (under a new coin picture), the title and frame among them.
    const QRegion teile = QRegion(0, 0, 90, 40) + QRegion(120, 50, 70, 60) + QRegion(250, 100, 10, 30);
    const auto teilbild = [&] {
        QImage b(zeile.size(), QImage::Format_RGB32);
        b.fill(Qt::magenta);
        zeile.render(&b, QPoint(), teile, QWidget::RenderFlags());
        return b;
    };
    const QImage still = teilbild();
    QCOMPARE(zeile.gesichterGezeichnet(), 0);
    // Once the row moves, the face is made, and shows the same pixels.
    zeile.bewegt();
    QCOMPARE(teilbild(), still);
    QCOMPARE(zeile.gesichterGezeichnet(), 1);
}

QTEST_MAIN(KeptFaceTest)
#include "test_keptface.moc"
