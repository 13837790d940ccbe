// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The online rules without a window or a network: the download page, the installed versions, the
// progress bar, the layout, the address policy, the settings lines and the installer signature.

#include "online/rules/OnlinePolicy.h"
#include "online/rules/Signature.h"
#include "online/rules/UpdateCheck.h"
#include "online/rules/UpdateRules.h"

#include <QtTest>
#include <sodium.h>

using namespace aktualisierung;

// Feeds literal input to the functions and small state objects behind the update and news windows
// and compares what comes back. A test with a _data partner runs once for each row of that table,
// and QFETCH takes the columns by name and type, so the two must agree. Two tests drive a Pruefung
// step by step; there the order zeigen, pruefen, erledigt matters, because the object carries its
// state from call to call. The class has no fields, so no test leaves anything in it for another.
class OnlineRulesTest : public QObject
{
    Q_OBJECT
private slots:
    void downloadPage_data();
    void downloadPage();
    void installedVersions_data();
    void installedVersions();
    void progressBar();
    void layoutArithmetic();
    void newsWindowBesideTheMainWindow_data();
    void newsWindowBesideTheMainWindow();
    void addressPolicy_data();
    void addressPolicy();
    void browserTargets_data();
    void browserTargets();
    void refreshTarget_data();
    void refreshTarget();
    void settingsLines();
    void signature();
    void noCheckWhileADownloadRuns();
    void packageManagerOffersNoDownload_data();
    void packageManagerOffersNoDownload();
};

// A value starts behind the quote and angle bracket that follow its name and runs to the next '<'.
// The umlaut is written as the single Latin-1 byte \xFC; the escape ends there because the n after
// it is no hex digit.
void OnlineRulesTest::downloadPage_data()
{
    QTest::addColumn<QByteArray>("seite");
    QTest::addColumn<QString>("programm");
    QTest::addColumn<QString>("muenzen");
    QTest::newRow("both markers") << QByteArray("<tr><td id=\"Programmversion\">2.3.0</td></tr>\r\n<tr><td "
                                                "id=\"M\xFCnzversion\">1.5</td></tr>")
                                  << "2.3.0" << "1.5";
    QTest::newRow("same as installed") << QByteArray("id=\"Programmversion\">2.2.1</td>id=\"M\xFCnzversion\">1.4</td>")
                                       << "2.2.1" << "1.4";
    // The coin version is searched for after the program version, not from the top.
    QTest::newRow("order counts") << QByteArray("id=\"M\xFCnzversion\">9</td>id=\"Programmversion\">2.3.0</td>")
                                  << "2.3.0" << ".3.0";
    // Spelt in UTF-8 the name does not match, so the next value after the program version is taken.
    QTest::newRow("utf-8 page") << QByteArray("id=\"Programmversion\">2.3.0</td><td class=\"k\">Spiel</td>"
                                              "<td id=\"M\xC3\xBCnzversion\">1.5</td>")
                                << "2.3.0" << "Spiel";
    // Neither a name nor a '<' is there, and both values come back empty.
    QTest::newRow("no markers") << QByteArray("abc") << "" << "";
    QTest::newRow("empty page") << QByteArray() << "" << "";
    // With no quote and bracket to skip, the value starts at the second character of the name: the
    // first loses its P, the second its M, and each ends at the next '<'.
    QTest::newRow("no quote marker") << QByteArray("Programmversion 2<x M\xFCnzversion 3<y") << "rogrammversion 2"
                                     << QString::fromLatin1("\xFCnzversion 3");
    // The carriage return is dropped and the line feed kept. No coin name follows, so the coin
    // version is the program version again without its first character.
    QTest::newRow("line break in a value") << QByteArray("id=\"Programmversion\">2.3\r\n.0</td>") << "2.3\n.0" << ".3\n.0";
}

void OnlineRulesTest::downloadPage()
{
    QFETCH(QByteArray, seite);
    QFETCH(QString, programm);
    QFETCH(QString, muenzen);
    const Versionen v = downloadseiteLesen(seite);
    QCOMPARE(v.programm, programm);
    QCOMPARE(v.muenzen, muenzen);
}

// The label is split at the first line feed only. A further line stays part of the coin version,
// and a label without a line feed counts as the coin version alone, leaving the program version
// empty.
void OnlineRulesTest::installedVersions_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("programm");
    QTest::addColumn<QString>("muenzen");
    QTest::newRow("two lines") << "2.2.1\n1.4" << "2.2.1" << "1.4";
    QTest::newRow("more lines") << "2.2.1\n1.4\nx" << "2.2.1" << "1.4\nx";
    QTest::newRow("no line feed") << "2.2.1" << "" << "2.2.1";
    QTest::newRow("empty") << "" << "" << "";
}

void OnlineRulesTest::installedVersions()
{
    QFETCH(QString, label);
    QFETCH(QString, programm);
    QFETCH(QString, muenzen);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(installierteVersionen(label), (Versionen{programm, muenzen}));
}

// melden takes the bytes so far and the total, with -1 standing for an unknown size.
void OnlineRulesTest::progressBar()
{
    // Without a size the bar creeps: it grows its end whenever it would reach it.
    Balken b{1, 6};
    // From 1 the reports step through 2, 3, 4 and 5; the fifth would land on the end at 6, so the
    // end moves to 7.
    for (int i = 0; i < 5; ++i)
        b.melden(0, -1);
    QCOMPARE(b.position, 6);
    QCOMPARE(b.maximum, 7);
    // With a size it shows the share, never goes back and leaves the end to the finished transfer.
    Balken s{0, 5};
    s.melden(50, 100);
    QCOMPARE(s.position, 2);
    // 10 of 100 alone would give 0, but the bar stays at 2.
    s.melden(10, 100);
    QCOMPARE(s.position, 2);
    s.melden(100, 100);
    QCOMPARE(s.position, 4);
    QCOMPARE(s.maximum, 5);
}

// Two sums hold in each case: the column widths plus 3 make up the table, and both buttons plus 24
// make up the inner width.
void OnlineRulesTest::layoutArithmetic()
{
    // Every cell 10 wide: columns of 16, a table of 48; the buttons need 114.
    const std::array<std::array<int, 3>, 3> zehn{{{10, 10, 10}, {10, 10, 10}, {10, 10, 10}}};
    // Each button is its text plus 10, so 30 and 40 become 40 and 50, and 24 more makes 114. The
    // table is 16 less, 98, which is 50 beyond the 48 its columns need: 16 more each, the 2 left
    // over to the first two, giving 33, 33 and 32. Less one pixel each, that is 32, 32 and 31.
    Masse m = masse(zehn, 30, 40);
    QCOMPARE(m.innen, 114);
    QCOMPARE(m.knopf1, 40);
    QCOMPARE(m.knopf2, 50);
    QCOMPARE(m.tabelle, 98);
    QCOMPARE(m.spalten, (std::array<int, 3>{32, 32, 31}));
    // A wide cell in a later row widens its column; the odd pixel of the buttons goes to the first.
    const std::array<std::array<int, 3>, 3> breit{{{10, 10, 10}, {10, 200, 10}, {10, 10, 10}}};
    // The middle column counts its widest cell, 200 plus 6. The table of 238 now sets the inner
    // width of 254, and the buttons share the spare 254 - 64 = 190, 95 each.
    m = masse(breit, 10, 10);
    QCOMPARE(m.innen, 16 + 16 + 206 + 16);
    QCOMPARE(m.knopf1 + m.knopf2 + 24, m.innen);
    QCOMPARE(m.knopf1 - m.knopf2, 0);
    QCOMPARE(m.spalten, (std::array<int, 3>{15, 205, 15}));
    // One pixel more of text leaves 189 to share, split into 95 and 94.
    m = masse(breit, 11, 10);
    QCOMPARE(m.knopf1, 21 + 95);
    QCOMPARE(m.knopf2, 20 + 94);
    QCOMPARE(m.spalten[0] + m.spalten[1] + m.spalten[2], m.tabelle - 3);
    // A check box wider than table and buttons widens the window; the columns share the rest.
    m = masse(zehn, 30, 40, 300);
    // 300 plus 16 outweighs the 114 of the buttons. The columns get 300 - 48 = 252 more, 84 each.
    QCOMPARE(m.innen, 316);
    QCOMPARE(m.tabelle, 300);
    QCOMPARE(m.spalten[0] + m.spalten[1] + m.spalten[2], m.tabelle - 3);
    QCOMPARE(m.knopf1 + m.knopf2 + 24, m.innen);
    // Centred is 100 + (800 - 200) / 2 = 400 and 50 + (600 - 100) / 2 = 300.
    QCOMPARE(zentriert(QRect(100, 50, 800, 600), QSize(200, 100)), QPoint(400, 300));
    // Centring a larger window would put it at 50, 30; it is held at the top left corner of the
    // other rectangle instead.
    QCOMPARE(zentriert(QRect(100, 50, 100, 60), QSize(200, 100)), QPoint(100, 50));
}

// The right edges line up: 50 + 1000 - 297 = 753. The height is capped at 820 and what remains is
// split above and below: 40 + (900 - 820) / 2 = 80. A main window narrower than 297 passes on its
// own width.
void OnlineRulesTest::newsWindowBesideTheMainWindow_data()
{
    QTest::addColumn<QRect>("haupt");
    QTest::addColumn<QRect>("news");
    QTest::newRow("700 high") << QRect(0, 0, 1600, 700) << QRect(1303, 0, 297, 700);
    QTest::newRow("1024 high") << QRect(0, 0, 1600, 1024) << QRect(1303, 102, 297, 820);
    QTest::newRow("moved") << QRect(50, 40, 1000, 900) << QRect(753, 80, 297, 820);
    QTest::newRow("narrow main window") << QRect(0, 0, 200, 500) << QRect(0, 0, 200, 500);
}

void OnlineRulesTest::newsWindowBesideTheMainWindow()
{
    QFETCH(QRect, haupt);
    QFETCH(QRect, news);
    QCOMPARE(newsfenster(haupt), news);
}

// An address needs both https and a host; a port makes no difference.
void OnlineRulesTest::addressPolicy_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("sicher");
    QTest::newRow("https") << "https://talerjagd.example.org/Downloads.html" << true;
    QTest::newRow("https with port") << "https://127.0.0.1:4443/x" << true;
    QTest::newRow("http") << "http://talerjagd.example.org/Downloads.html" << false;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("no host") << "https:///x" << false;
    QTest::newRow("relative") << "/Downloads.html" << false;
    QTest::newRow("ftp") << "ftp://talerjagd.example.org/x" << false;
}

void OnlineRulesTest::addressPolicy()
{
    QFETCH(QString, url);
    QFETCH(bool, sicher);
    QCOMPARE(online::sichereAdresse(QUrl(url)), sicher);
    // A redirect may lead only where a first request may go, so both questions share one column.
    QCOMPARE(online::weiterleitungErlaubt(QUrl(url)), sicher);
    // The path is appended to the base with one slash between them. Resolving "/c.html" as a link
    // would drop the /b and miss a site kept in a subfolder.
    QCOMPARE(online::adresse(QStringLiteral("https://a.example/b/"), QStringLiteral("/c.html")).toString(),
             QStringLiteral("https://a.example/b/c.html"));
}

// A link is resolved against the page first and judged by scheme and host after that. So
// "/usr/bin/xterm" becomes a path on the site and is handed on, while a file address keeps its own
// scheme and is dropped.
void OnlineRulesTest::browserTargets_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("ziel"); // empty: not handed on
    QTest::newRow("absolute https") << "https://andere.example/x" << "https://andere.example/x";
    QTest::newRow("http goes to the browser") << "http://andere.example/x" << "http://andere.example/x";
    QTest::newRow("relative") << "artikel.html#teil" << "https://talerjagd.example.org/news/artikel.html#teil";
    QTest::newRow("scheme-relative") << "//cdn.example/bild" << "https://cdn.example/bild";
    QTest::newRow("file") << "file:///etc/passwd" << "";
    QTest::newRow("file upper case") << "FILE:///C:/Windows/notepad.exe" << "";
    QTest::newRow("program") << "/usr/bin/xterm" << "https://talerjagd.example.org/usr/bin/xterm";
    QTest::newRow("javascript") << "javascript:alert(1)" << "";
    QTest::newRow("mailto") << "mailto:team@talerjagd.example.org" << "";
    QTest::newRow("data") << "data:text/html,<b>x</b>" << "";
    QTest::newRow("no host") << "http:///x" << "";
}

void OnlineRulesTest::browserTargets()
{
    QFETCH(QString, link);
    QFETCH(QString, ziel);
    const auto z = online::browserziel(QUrl(QStringLiteral("https://talerjagd.example.org/news/seite.html")), link);
    // No target becomes a null QString, which compares equal to the empty text of the row.
    QCOMPARE(z ? z->toString() : QString(), ziel);
}

// The target comes back as written, not resolved: "neu.html" stays relative. Capitals and either
// kind of quote are accepted, but only http-equiv marks a refresh, not name.
void OnlineRulesTest::refreshTarget_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("ziel");
    QTest::newRow("plain") << "<meta http-equiv=\"refresh\" content=\"0; url=https://x.example/neu\">" << "https://x.example/neu";
    QTest::newRow("quoted url, capitals") << "<META HTTP-EQUIV='Refresh' CONTENT=\"5;URL='neu.html'\">" << "neu.html";
    QTest::newRow("no url") << "<meta http-equiv=\"refresh\" content=\"30\">" << "";
    QTest::newRow("other meta") << "<meta name=\"refresh\" content=\"0; url=x\">" << "";
    QTest::newRow("none") << "<p>Neuigkeiten</p>" << "";
}

void OnlineRulesTest::refreshTarget()
{
    QFETCH(QString, html);
    QFETCH(QString, ziel);
    QCOMPARE(online::metaWeiterleitung(html).value_or(QString()), ziel);
}

// lesen and zeilen are counterparts: what one writes the other must read back to the same value.
void OnlineRulesTest::settingsLines()
{
    const QStringList alt{QStringLiteral("BTMSK"), QStringLiteral("NFTHE"), QStringLiteral("Sound: J"),
                          QStringLiteral("Animation: J"), QStringLiteral("Animationsgeschwindigkeit: 3"),
                          QStringLiteral("Sprache: Deutsch")};
    // A file from before has the defaults, and the defaults add no line.
    QCOMPARE(online::lesen(alt), online::standard());
    QVERIFY(online::zeilen(online::standard()).isEmpty());
    QVERIFY(online::standard().webadresse.startsWith(QLatin1String("https://")));
    QCOMPARE(online::installerdatei(online::standard()), QStringLiteral("Talerjagd-Installation.deb"));

    online::Einstellungen e = online::standard();
    e.webadresse = QStringLiteral("https://spiegel.example.net/talerjagd");
    e.installerpfad = QStringLiteral("/neu/Talerjagd-2.deb");
    e.signaturschluessel = QString(64, QLatin1Char('a'));
    e.automatisch = false;
    // The game's own lines stand in front, so the online lines have to be found by their labels
    // and not by position.
    QCOMPARE(online::lesen(alt + online::zeilen(e)), e);
    QCOMPARE(online::installerdatei(e), QStringLiteral("Talerjagd-2.deb"));

    // Unsafe or damaged values fall back to the defaults; a bare host name is taken as https.
    const online::Einstellungen s = online::lesen(
        alt + QStringList{QStringLiteral("Webadresse: http://talerjagd.example.org"),
                          QStringLiteral("Installationsprogramm: /../../bin/sh"),
                          QStringLiteral("Signaturschluessel: 1234"), QStringLiteral("Updatepruefung: vielleicht")});
    // Each of the four lines breaks its own rule: http is refused and not turned into https, the
    // path contains "..", the key has 4 digits, and the last value is no known answer.
    QCOMPARE(s, online::standard());
    // Only "/name" parts of plain ASCII names make an installer path; only 64 hex digits a key.
    const auto installer = [](const char *wert) {
        // The lambda returns by value, so the path outlives the temporary settings it is read
        // from.
        return online::lesen({QStringLiteral("Installationsprogramm: ") + QString::fromUtf8(wert)}).installerpfad;
    };
    for (const char *gut : {"/a.deb", "/neu/Talerjagd_2-1.deb"})
        QCOMPARE(installer(gut), QString::fromUtf8(gut));
    // What is wrong, in turn: no leading slash, no name, an empty part, a trailing slash, a space,
    // a letter beyond ASCII, a part of dots, a backslash.
    for (const char *schlecht : {"a.deb", "/", "/a//b.deb", "/a/", "/a b.deb", "/\u00e4.deb", "/a/../b.deb", "/a\\b"})
        QCOMPARE(installer(schlecht), online::standard().installerpfad);
    const auto schluessel = [](const QString &wert) {
        return online::lesen({QStringLiteral("Signaturschluessel: ") + wert}).signaturschluessel;
    };
    // Capital digits are accepted and stored as small letters.
    QCOMPARE(schluessel(QString(64, QLatin1Char('F'))), QString(64, QLatin1Char('f')));
    for (const QString &schlecht : {QString(63, QLatin1Char('a')), QString(65, QLatin1Char('a')), QString(64, QLatin1Char('g'))})
        QCOMPARE(schluessel(schlecht), online::standard().signaturschluessel);
    QCOMPARE(online::lesen({QStringLiteral("Webadresse: spiegel.example.net/")}).webadresse,
             QStringLiteral("https://spiegel.example.net"));
}

// A key pair made for this run signs 16000 bytes, so no private key has to be kept with the tests.
// Each later check spoils one thing, the data, the signature or the key, and must get false.
void OnlineRulesTest::signature()
{
    // libsodium has to be set up before its other functions are used. sodium_init returns 1 when
    // that was done already, so only a negative value is a failure.
    QVERIFY(sodium_init() >= 0);
    unsigned char pk[crypto_sign_PUBLICKEYBYTES], sk[crypto_sign_SECRETKEYBYTES];
    crypto_sign_keypair(pk, sk);
    const QString schluessel = QString::fromLatin1(QByteArray(reinterpret_cast<char *>(pk), sizeof pk).toHex());
    const QByteArray daten = QByteArray("Talerjagd-Paket ").repeated(1000);
    QByteArray sig(crypto_sign_BYTES, 0);
    crypto_sign_detached(reinterpret_cast<unsigned char *>(sig.data()), nullptr,
                         reinterpret_cast<const unsigned char *>(daten.constData()), quint64(daten.size()), sk);

    QVERIFY(online::signaturGueltig(daten, sig, schluessel));
    QVERIFY(online::signaturGueltig(daten, sig, schluessel.toUpper()));
    QByteArray anders = daten;
    // 500 is 31 times 16 plus 4, so this turns the r of one "Talerjagd" into an X.
    anders[500] = 'X';
    QVERIFY(!online::signaturGueltig(anders, sig, schluessel));
    QVERIFY(!online::signaturGueltig(daten + "x", sig, schluessel));
    // One byte short of the 64 a signature has.
    QVERIFY(!online::signaturGueltig(daten, sig.left(63), schluessel));
    QVERIFY(!online::signaturGueltig(daten, sig, online::standard().signaturschluessel));
    // The length is right, but the last two are no hex digits. QByteArray::fromHex would skip them
    // and leave 31 bytes.
    QVERIFY(!online::signaturGueltig(daten, sig, schluessel.left(62) + QStringLiteral("zz")));
    QVERIFY(!online::signaturGueltig(daten, sig, QString()));
}

// The test plays both the window that calls Pruefung and the network that answers it.
void OnlineRulesTest::noCheckWhileADownloadRuns()
{
    Pruefung p;
    p.angebot = Angebot::Installer;
    QVERIFY(p.zeigen({QStringLiteral("2.2.1"), QStringLiteral("1.4")}, true));
    p.pruefen(true);
    // A check consists of two transfers, so erledigt comes twice, first without content and then
    // with the page.
    p.erledigt(online::Ergebnis::Ok, {});
    const Befehle b = p.erledigt(online::Ergebnis::Ok, "id=\"Programmversion\">2.3.0<");
    QVERIFY(b.newsZeigen && b.fokusDownload);
    QCOMPARE(p.anzeige().knopf, Knopfzustand::Bereit);

    p.herunterladen(QString(64, QLatin1Char('0')));
    QVERIFY(p.KeinePruefung);
    // A showing in the middle of the download starts nothing and keeps the versions.
    QVERIFY(!p.zeigen({}, true));
    // The versions passed in were empty, yet the site's version from the check is still there.
    QCOMPARE(p.anzeige().online->programm, QStringLiteral("2.3.0"));
    // A failed download must lift the block too, or no later showing would check again.
    p.erledigt(online::Ergebnis::Zeitueberschreitung, {});
    QVERIFY(!p.uebertraegt());
    QVERIFY(!p.KeinePruefung);
    QVERIFY(p.zeigen({}, true));
    // Switched off: the versions stay unknown until the player asks.
    QVERIFY(!p.zeigen({}, false));
    QCOMPARE(p.anzeige().knopf, Knopfzustand::Manuell);
    QVERIFY(!p.anzeige().online);
}

// Versions are compared number by number: 10 beats 2 although the letter 1 sorts before 2. One
// newer version of the two is enough, and a page with empty versions counts as newer, so the
// window does not claim to be up to date.
void OnlineRulesTest::packageManagerOffersNoDownload_data()
{
    QTest::addColumn<QByteArray>("seite");
    QTest::addColumn<bool>("neuer");
    const auto seite = [](const char *programm, const char *muenzen) {
        // The first operand has to be a QByteArray, because two plain character pointers cannot be
        // joined with +.
        return QByteArray("id=\"Programmversion\">") + programm + "<id=\"M\xfcnzversion\">" + muenzen + "<";
    };
    QTest::newRow("newer program") << seite("2.3.0", "1.4") << true;
    QTest::newRow("newer coins") << seite("2.2.1", "1.5") << true;
    QTest::newRow("numbers, not letters") << seite("2.10.0", "1.4") << true;
    QTest::newRow("same") << seite("2.2.1", "1.4") << false;
    QTest::newRow("older") << seite("2.2.0", "1.3") << false;
    QTest::newRow("no version") << seite("", "") << true;
}

void OnlineRulesTest::packageManagerOffersNoDownload()
{
    QFETCH(QByteArray, seite);
    QFETCH(bool, neuer);
    Pruefung p;
    p.angebot = Angebot::Paketverwaltung;
    QVERIFY(p.zeigen({QStringLiteral("2.2.1"), QStringLiteral("1.4")}, true));
    p.pruefen(true);
    p.erledigt(online::Ergebnis::Ok, {});
    const Befehle b = p.erledigt(online::Ergebnis::Ok, seite);
    // The versions and the news are shown as in any build.
    QVERIFY(b.newsZeigen);
    QVERIFY(p.anzeige().online);
    QCOMPARE(p.anzeige().knopf, neuer ? Knopfzustand::Paketverwaltung : Knopfzustand::Aktuell);
    // Asking for the download anyway must have no effect: nothing to fetch, and no older installer
    // deleted.
    const Befehle d = p.herunterladen(QString(64, QLatin1Char('0')));
    QCOMPARE(d.laden, Auftrag::Keiner);
    QVERIFY(!d.installerLoeschen);
    QVERIFY(!p.uebertraegt());
}

// A QCoreApplication is enough, as QRect, QSize and QUrl belong to Qt Core. The moc include has to
// follow because the class with Q_OBJECT is declared in this .cpp.
QTEST_GUILESS_MAIN(OnlineRulesTest)
#include "test_onlinerules.moc"
