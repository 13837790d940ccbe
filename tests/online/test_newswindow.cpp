// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The news window against the local HTTPS server: the page with its picture, where links go, a
// refresh after loading, a page that cannot come, and the place beside the main window.

#include "OnlineFixture.h"
#include "online/NewsBrowser.h"
#include "online/TForm8.h"

#include <QTextDocument>

using namespace testsupport;

class NewsWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup() { m_f.reset(); }
    void pageShowsWithItsPicture();
    void linksGoToTheSystemBrowser_data();
    void linksGoToTheSystemBrowser();
    void refreshAfterLoadingGoesToTheBrowser();
    void pageThatCannotComeSaysWhy();

private:
    QString seite() const { return m_f->server.basis() + QStringLiteral("/news/heute.html"); }
    void zeige(); // shows the window and waits for the page
    std::unique_ptr<Onlinefixture> m_f;
};

void NewsWindowTest::init()
{
    m_f = std::make_unique<Onlinefixture>();
    if (!m_f->server.laeuft())
        QSKIP(qPrintable(m_f->server.fehler()));
    QVERIFY(m_f->starte());
}

void NewsWindowTest::zeige()
{
    Form8->show();
    QVERIFY(!Form8->Eigennavigation);
    QTRY_VERIFY_WITH_TIMEOUT(Form8->Eigennavigation, 30000);
}

void NewsWindowTest::pageShowsWithItsPicture()
{
    QSignalSpy bild(Form8->WebBrowser1, &Nachrichtenbrowser::bildGeladen);
    zeige();
    // The redirect while the page loads is followed inside; the page is the one it led to.
    QCOMPARE(Form8->WebBrowser1->seite(), QUrl(seite()));
    QVERIFY(Form8->WebBrowser1->toPlainText().contains(QStringLiteral("Neu bei Talerjagd")));
    QTRY_COMPARE_WITH_TIMEOUT(bild.count(), 1, 30000);
    const QVariant png = Form8->WebBrowser1->document()->resource(
        QTextDocument::ImageResource, QUrl(m_f->server.basis() + QStringLiteral("/news/bild.png")));
    QCOMPARE(png.value<QImage>().size(), QSize(40, 30));
    QVERIFY(m_f->server.anfragen.contains(QStringLiteral("GET /news/bild.png")));
    QVERIFY(m_f->shell->geoeffnet.isEmpty());
    // Beside the main window: its right edge on the main window's, at most 820 high, 297 wide.
    // (The headless platform shifts a new window by its frame once more, so F5 lays it out here.)
    QTest::keyClick(Form8, Qt::Key_F5);
    const QRect haupt = Form1->geometry();
    QCOMPARE(Form8->geometry().right(), haupt.right());
    QCOMPARE(Form8->width(), std::min(297, haupt.width()));
    QCOMPARE(Form8->height(), std::min(820, haupt.height()));
    QCOMPARE(Form8->geometry().center().y(), haupt.center().y());
    QCOMPARE(Form8->WebBrowser1->geometry(), Form8->rect());
}

void NewsWindowTest::linksGoToTheSystemBrowser_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("geoeffnet"); // empty: nothing handed on
    QTest::newRow("relative link") << "artikel.html" << "/news/artikel.html";
    QTest::newRow("other site, http") << "http://127.0.0.1:9/x" << "http://127.0.0.1:9/x";
    QTest::newRow("local file") << "file:///etc/passwd" << "";
    QTest::newRow("program") << "file:///usr/bin/xterm" << "";
    QTest::newRow("script") << "javascript:alert(1)" << "";
}

void NewsWindowTest::linksGoToTheSystemBrowser()
{
    QFETCH(QString, link);
    QFETCH(QString, geoeffnet);
    // While the page still loads, a link is neither followed nor handed on.
    Form8->show();
    emit Form8->WebBrowser1->anchorClicked(QUrl(link));
    QVERIFY(m_f->shell->geoeffnet.isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(Form8->Eigennavigation, 30000);
    const QString vorher = Form8->WebBrowser1->toHtml();
    const int anfragen = int(m_f->server.anfragen.size());

    emit Form8->WebBrowser1->anchorClicked(QUrl(link));
    const QString erwartet = geoeffnet.startsWith(QLatin1Char('/')) ? m_f->server.basis() + geoeffnet : geoeffnet;
    QCOMPARE(m_f->shell->geoeffnet, erwartet.isEmpty() ? QList<QUrl>{} : QList<QUrl>{QUrl(erwartet)});
    // The page stays, and the game itself fetched nothing for the link.
    QCOMPARE(Form8->WebBrowser1->seite(), QUrl(seite()));
    QCOMPARE(Form8->WebBrowser1->toHtml(), vorher);
    QTest::qWait(50);
    QCOMPARE(m_f->server.anfragen.size() - anfragen, m_f->server.anfragen.contains(QStringLiteral("GET /news/bild.png")) &&
                                                             !m_f->server.anfragen.mid(0, anfragen).contains(
                                                                 QStringLiteral("GET /news/bild.png"))
                                                         ? 1
                                                         : 0);
    QVERIFY(m_f->meldungen.gezeigt.isEmpty());

    // When the desktop cannot open it, the player is told.
    if (!erwartet.isEmpty()) {
        m_f->shell->gelingt = false;
        emit Form8->WebBrowser1->anchorClicked(QUrl(link));
        QCOMPARE(m_f->meldungen.gezeigt.size(), 1);
        QVERIFY(m_f->meldungen.gezeigt[0].text.startsWith(QStringLiteral("Text 157\n")));
    }
}

void NewsWindowTest::refreshAfterLoadingGoesToTheBrowser()
{
    m_f->server.setze("/news/heute.html",
                      {200, "text/html", "<html><head><meta http-equiv=\"refresh\" content=\"0; url=weiter.html\">"
                                         "</head><body><p>Gleich geht es weiter</p></body></html>"});
    zeige();
    QCOMPARE(m_f->shell->geoeffnet, QList<QUrl>{QUrl(m_f->server.basis() + QStringLiteral("/news/weiter.html"))});
    QVERIFY(Form8->WebBrowser1->toPlainText().contains(QStringLiteral("Gleich geht es weiter")));
    QVERIFY(!m_f->server.anfragen.contains(QStringLiteral("GET /news/weiter.html")));
}

void NewsWindowTest::pageThatCannotComeSaysWhy()
{
    m_f->server.setze("/newsfenster.html", {302, "text/plain", {}, "http://127.0.0.1:1/newsfenster.html"});
    zeige();
    QCOMPARE(Form8->WebBrowser1->toPlainText(), QStringLiteral("Text 181"));
    QVERIFY(m_f->shell->geoeffnet.isEmpty());
    QVERIFY(m_f->meldungen.gezeigt.isEmpty());
}

QTEST_MAIN(NewsWindowTest)
#include "test_newswindow.moc"
