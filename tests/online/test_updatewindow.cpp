// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The update window against the local HTTPS server: the check, its failures, the signed download,
// closing during a transfer, the automatic check switch and the commands of the main window.

#include "OnlineFixture.h"
#include "online/TForm7.h"
#include "online/TForm8.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QNetworkAccessManager>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace testsupport;

class UpdateWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup() { m_f.reset(); }
    void networkIsMadeOnFirstCheck(); // first: once made, it stays for the run
    void checkFillsTheSiteColumn();
    void checkFailsQuietly_data();
    void checkFailsQuietly();
    void download_data();
    void download();
    void installerThatDoesNotStartKeepsTheGame();
    void packageBuildOffersTheWebPage();
    void noClosingDuringATransfer();
    void automaticCheckCanBeSwitchedOff();
    void mainWindowCommands();

private:
    QString zelle(int spalte, int zeile) const { return Form7->StringGrid1->item(zeile, spalte)->text(); }
    void pruefe(); // shows the window and waits for the check to end
    std::unique_ptr<Onlinefixture> m_f;
};

void UpdateWindowTest::init()
{
    m_f = std::make_unique<Onlinefixture>();
    if (!m_f->server.laeuft())
        QSKIP(qPrintable(m_f->server.fehler()));
    QVERIFY(m_f->starte());
    // The installer is what these tests follow, whatever the build chose.
    Form7->setzeAngebot(aktualisierung::Angebot::Installer);
}

void UpdateWindowTest::pruefe()
{
    Form7->show();
    QTRY_VERIFY_WITH_TIMEOUT(Form7->pruefung().auftrag() != aktualisierung::Auftrag::Keiner, 10000);
    QVERIFY(Form7->Panel1->isVisible());
    QVERIFY(!Form7->Button1->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!Form7->pruefung().uebertraegt(), 30000);
}

void UpdateWindowTest::networkIsMadeOnFirstCheck()
{
    // A game that never goes online builds nothing of the network.
    QVERIFY(qApp->findChildren<QNetworkAccessManager *>().isEmpty());
    pruefe();
    QCOMPARE(qApp->findChildren<QNetworkAccessManager *>().size(), 1);
}

void UpdateWindowTest::checkFillsTheSiteColumn()
{
    pruefe();
    QCOMPARE(zelle(1, 1), QStringLiteral("2.2.1"));
    QCOMPARE(zelle(1, 2), QStringLiteral("1.4"));
    QCOMPARE(zelle(2, 1), QStringLiteral("2.3.0"));
    QCOMPARE(zelle(2, 2), QStringLiteral("1.5"));
    QCOMPARE(zelle(1, 0), QStringLiteral("Text 143"));
    QCOMPARE(zelle(0, 2), QStringLiteral("Text 142"));
    QVERIFY(Form7->Button1->isEnabled());
    QCOMPARE(Form7->Button1->text(), QStringLiteral("Text 146"));
    QVERIFY(Form7->Panel1->isHidden());
    QVERIFY(Form8->isVisible());
    QVERIFY(Form7->Memo1->toPlainText().contains(QStringLiteral("Münzversion")));
    QVERIFY(QFileInfo(m_f->ordner.datei(QStringLiteral("Download"))).isDir());
    QVERIFY(!QFile::exists(m_f->ordner.datei(QStringLiteral("Download/Internetversion.txt"))));
    QCOMPARE(m_f->server.anfragen.mid(0, 2),
             (QStringList{QStringLiteral("HEAD /Downloads.html"), QStringLiteral("GET /Downloads.html")}));
    QVERIFY(m_f->meldungen.gezeigt.isEmpty());
    // The grid shows every cell whole, and the window is as wide as the layout says.
    const QFontMetrics fm = Form7->StringGrid1->fontMetrics();
    for (int c = 0; c < 3; ++c)
        QVERIFY(Form7->StringGrid1->columnWidth(c) >= fm.horizontalAdvance(zelle(c, 0)) + 3);
    QCOMPARE(Form7->width(), Form7->StringGrid1->width() - 2 * Form7->StringGrid1->frameWidth() + 16);

    // Closing the update window closes the news window; a second showing checks again.
    Form7->Button2->click();
    QVERIFY(!Form7->isVisible());
    QVERIFY(!Form8->isVisible());
    m_f->server.setze("/Downloads.html", {200, "text/html", "id=\"Programmversion\">2.4.0<id=\"M\xFCnzversion\">1.6<"});
    pruefe();
    QCOMPARE(zelle(2, 1), QStringLiteral("2.4.0"));
    QCOMPARE(zelle(2, 2), QStringLiteral("1.6"));
}

void UpdateWindowTest::checkFailsQuietly_data()
{
    QTest::addColumn<bool>("verbunden");
    QTest::addColumn<bool>("totesZiel");
    QTest::addColumn<QByteArray>("seite"); // replaces the download page, empty: as served
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<QString>("grund");
    QTest::newRow("no connection") << false << false << QByteArray() << "Text 148" << "";
    QTest::newRow("nothing listens") << true << true << QByteArray() << "Text 147" << "Text 178";
    QTest::newRow("page missing") << true << false << QByteArray("fehlt") << "Text 147" << "Text 178";
    QTest::newRow("page stalls") << true << false << QByteArray("stockt") << "Text 147" << "Text 179";
    QTest::newRow("page too large") << true << false << QByteArray("gross") << "Text 147" << "Text 180";
    QTest::newRow("redirect to http") << true << false << QByteArray("http") << "Text 147" << "Text 181";
}

void UpdateWindowTest::checkFailsQuietly()
{
    QFETCH(bool, verbunden);
    QFETCH(bool, totesZiel);
    QFETCH(QByteArray, seite);
    QFETCH(QString, knopf);
    QFETCH(QString, grund);
    online::setzeVerbindungsstatus([verbunden] { return verbunden; });
    if (totesZiel)
        Form1->Onlineeinstellungen.webadresse = QStringLiteral("https://127.0.0.1:%1").arg(freierPort());
    if (seite == "fehlt")
        m_f->server.setze("/Downloads.html", {404, "text/plain", "no"});
    if (seite == "stockt")
        m_f->server.setze("/Downloads.html", {200, "text/html", QByteArray(2000, 'x'), {}, true});
    if (seite == "gross")
        online::grenzen().seiteBytes = 1000, m_f->server.setze("/Downloads.html", {200, "text/html", QByteArray(5000, 'x')});
    if (seite == "http")
        m_f->server.setze("/Downloads.html", {302, "text/plain", {}, "http://127.0.0.1:1/Downloads.html"});
    Form7->show();
    QTRY_VERIFY_WITH_TIMEOUT(Form7->Button1->text() == knopf, 30000);
    QVERIFY(!Form7->pruefung().uebertraegt());
    QVERIFY(!Form7->Button1->isEnabled());
    QCOMPARE(Form7->Button1->toolTip(), grund);
    QCOMPARE(zelle(2, 1), QStringLiteral("Text 145"));
    QCOMPARE(zelle(2, 2), QStringLiteral("Text 145"));
    QCOMPARE(zelle(1, 1), QStringLiteral("2.2.1"));
    QVERIFY(Form7->Panel1->isHidden());
    QVERIFY(!Form8->isVisible());
    QVERIFY(m_f->meldungen.gezeigt.isEmpty());
    if (!verbunden)
        QVERIFY(m_f->server.anfragen.isEmpty());
}

void UpdateWindowTest::download_data()
{
    QTest::addColumn<QString>("pfad");
    QTest::addColumn<int>("antwort");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<bool>("dateiBleibt");
    QTest::newRow("signed, not now") << "/Talerjagd-Installation.deb" << ergebnis::Nein << "Text 151" << true;
    QTest::newRow("signed, install") << "/Talerjagd-Installation.deb" << ergebnis::Ja << "Text 151" << true;
    QTest::newRow("bad signature") << "/schlecht.deb" << 0 << "Text 183" << false;
    QTest::newRow("no signature") << "/ohnesig.deb" << 0 << "Text 183" << false;
    QTest::newRow("missing") << "/fehlt.deb" << 0 << "Text 182" << false;
    QTest::newRow("stalls") << "/langsam.deb" << 0 << "Text 179" << false;
    QTest::newRow("too large") << "/gross.deb" << 0 << "Text 180" << false;
    QTest::newRow("redirect to http") << "/umleitung.deb" << 0 << "Text 181" << false;
}

void UpdateWindowTest::download()
{
    QFETCH(QString, pfad);
    QFETCH(int, antwort);
    QFETCH(QString, meldung);
    QFETCH(bool, dateiBleibt);
    Form1->Onlineeinstellungen.installerpfad = pfad;
    const QString datei = Form7->installerpfad();
    // An older copy goes before every download.
    QVERIFY(daten::bytesSchreiben(datei, "alte Version"));
    pruefe();
    QSignalSpy ende(Form1, &TForm1::geschlossen);
    m_f->meldungen.antworten << antwort;
    Form7->Button1->click();
    QVERIFY(Form7->Panel1->isVisible());
    QCOMPARE(Form7->Label1->text(), QStringLiteral("Text 150"));
    QVERIFY(Form7->pruefung().KeinePruefung);
    QTRY_VERIFY_WITH_TIMEOUT(!m_f->meldungen.gezeigt.isEmpty(), 30000);
    QCOMPARE(m_f->meldungen.gezeigt.size(), 1);
    const Meldung &m = m_f->meldungen.gezeigt[0];
    QVERIFY2(m.text.startsWith(meldung), qPrintable(m.text));
    QCOMPARE(m.art, meldung == QLatin1String("Text 151") ? Meldungsart::Information : Meldungsart::Eigene);
    QVERIFY(Form7->Panel1->isHidden());
    QVERIFY(!Form7->pruefung().KeinePruefung);
    QCOMPARE(QFile::exists(datei), dateiBleibt);
    if (dateiBleibt)
        QCOMPARE(*daten::bytesLesen(datei), m_f->installer);
    const bool starten = antwort == ergebnis::Ja;
    QCOMPARE(m_f->shell->geoeffnet, starten ? QList<QUrl>{QUrl::fromLocalFile(datei)} : QList<QUrl>{});
    QCOMPARE(ende.count(), starten ? 1 : 0);
    QCOMPARE(Form7->isVisible(), !starten);
    QCOMPARE(Form1->isVisible(), !starten);
}

// Without a program for the installer nothing replaces the game: it goes on, and the note names the
// file and the reason.
void UpdateWindowTest::installerThatDoesNotStartKeepsTheGame()
{
    Form1->Onlineeinstellungen.installerpfad = QStringLiteral("/Talerjagd-Installation.deb");
    const QString datei = Form7->installerpfad();
    pruefe();
    QSignalSpy ende(Form1, &TForm1::geschlossen);
    m_f->meldungen.antworten << ergebnis::Ja;
    m_f->shell->gelingt = false;
    Form7->Button1->click();
    QTRY_COMPARE_WITH_TIMEOUT(m_f->meldungen.gezeigt.size(), 2, 30000);
    QCOMPARE(m_f->meldungen.gezeigt[0].text, QStringLiteral("Text 151"));
    QCOMPARE(m_f->meldungen.gezeigt[1].text.split(QLatin1Char('\n')),
             (QStringList{QStringLiteral("Text 157"), QDir::toNativeSeparators(datei), QStringLiteral("Text 186")}));
    QCOMPARE(m_f->shell->geoeffnet, QList<QUrl>{QUrl::fromLocalFile(datei)});
    QCOMPARE(ende.count(), 0);
    QVERIFY(Form1->isVisible());
    QVERIFY(Form7->isVisible());
}

// A distribution's package leaves updating to the package manager: the newer version is shown, the
// button opens the web site, and nothing is downloaded.
void UpdateWindowTest::packageBuildOffersTheWebPage()
{
    Form1->Onlineeinstellungen.installerpfad = QStringLiteral("/Talerjagd-Installation.deb");
    const QString datei = Form7->installerpfad();
    Form7->setzeAngebot(aktualisierung::Angebot::Paketverwaltung);
    pruefe();
    QCOMPARE(zelle(2, 1), QStringLiteral("2.3.0"));
    QVERIFY(Form8->isVisible());
    QCOMPARE(Form7->Button1->text(), QStringLiteral("Text 225"));
    QVERIFY(Form7->Button1->isEnabled());
    QTest::keyClick(Form7->Button1, Qt::Key_Space);
    QVERIFY(!Form7->pruefung().uebertraegt());
    QVERIFY(Form7->Panel1->isHidden());
    QCOMPARE(m_f->shell->geoeffnet, QList<QUrl>{QUrl(Form1->Onlineeinstellungen.webadresse)});
    QVERIFY(m_f->meldungen.gezeigt.isEmpty());
    QVERIFY(!QFile::exists(datei));
}

void UpdateWindowTest::noClosingDuringATransfer()
{
    pruefe();
    Form1->Onlineeinstellungen.installerpfad = QStringLiteral("/langsam.deb");
    Form7->Button1->click();
    QVERIFY(Form7->pruefung().uebertraegt());
    // The close button, the frame and Esc all refuse with the same warning.
    Form7->Button2->click();
    QVERIFY(!Form7->close());
    QTest::keyClick(Form7, Qt::Key_Escape);
    QVERIFY(Form7->isVisible());
    QVERIFY(Form8->isVisible());
    QCOMPARE(m_f->meldungen.gezeigt.size(), 3);
    for (const Meldung &m : std::as_const(m_f->meldungen.gezeigt)) {
        QCOMPARE(m.text, QStringLiteral("Text 152"));
        QCOMPARE(m.art, Meldungsart::Warnung);
    }
    QVERIFY(!Form7->CheckBox1->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!Form7->pruefung().uebertraegt(), 30000);
    QVERIFY(Form7->close());
    QVERIFY(!Form8->isVisible());
}

void UpdateWindowTest::automaticCheckCanBeSwitchedOff()
{
    Form1->Onlineeinstellungen.automatisch = false;
    Form7->show();
    QTest::qWait(100);
    QVERIFY(m_f->server.anfragen.isEmpty());
    QVERIFY(!Form7->CheckBox1->isChecked());
    QCOMPARE(Form7->CheckBox1->text(), QStringLiteral("Text 176"));
    QCOMPARE(zelle(1, 1), QStringLiteral("2.2.1"));
    QCOMPARE(zelle(2, 1), QStringLiteral("Text 145"));
    QCOMPARE(Form7->Button1->text(), QStringLiteral("Text 177"));
    QVERIFY(Form7->Button1->isEnabled());
    // The button checks by hand, and then offers the download.
    Form7->Button1->click();
    QTRY_COMPARE_WITH_TIMEOUT(zelle(2, 1), QStringLiteral("2.3.0"), 30000);
    QCOMPARE(Form7->Button1->text(), QStringLiteral("Text 146"));

    // The choice is remembered in the settings file and read again at the next start.
    Form7->close();
    Form1->close();
    QVERIFY(daten::zeilenLesen(m_f->ordner.datei(QStringLiteral("Einstellungen.set")))
                ->contains(QStringLiteral("Updatepruefung: N")));
    zerstoereFenster();
    QVERIFY(m_f->starte());
    QVERIFY(!Form1->Onlineeinstellungen.automatisch);
    Form7->show();
    QVERIFY(!Form7->CheckBox1->isChecked());
    Form7->CheckBox1->click();
    QVERIFY(Form1->Onlineeinstellungen.automatisch);
    Form7->close();
    Form1->close();
    const QStringList zeilen = *daten::zeilenLesen(m_f->ordner.datei(QStringLiteral("Einstellungen.set")));
    QVERIFY(!zeilen.join(QLatin1Char('\n')).contains(QStringLiteral("Updatepruefung")));
    QVERIFY(zeilen.contains(QStringLiteral("Webadresse: ") + m_f->server.basis()));
}

void UpdateWindowTest::mainWindowCommands()
{
    // F7 shows the update window modally; F8 hands the site's address to the desktop.
    QList<Nebenfenster *> gezeigt;
    Nebenfenster::modalHook = [&gezeigt](Nebenfenster *f) {
        gezeigt << f;
        return 0;
    };
    QTest::keyClick(Form1, Qt::Key_F7);
    Form1->Update1->trigger();
    QCOMPARE(gezeigt, (QList<Nebenfenster *>{Form7, Form7}));
    QTest::keyClick(Form1, Qt::Key_F8);
    QCOMPARE(m_f->shell->geoeffnet, QList<QUrl>{QUrl(m_f->server.basis())});
    QCOMPARE(Form1->Update1->text(), QStringLiteral("Text 43\tF7"));
    QCOMPARE(Form7->windowTitle(), QStringLiteral("Text 140"));
}

QTEST_MAIN(UpdateWindowTest)
#include "test_updatewindow.moc"
