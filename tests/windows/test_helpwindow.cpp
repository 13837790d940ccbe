// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// F1 shows the manual in the player's language in the game's help window, falls back to the English
// page and then to the PDF, and the window is read and driven by keyboard and screen reader.

#include "TestSupport.h"
#include "core/DataFiles.h"
#include "localisation/rules/LanguageTexts.h"
#include "shell/Forms.h"
#include "shell/Startup.h"
#include "shell/TForm1.h"
#include "windows/TForm10.h"
#include "windows/TForm3.h"

#include <QAccessible>
#include <QAction>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>

using namespace testsupport;

namespace {

// A page that says which language it is, with a link to the web and one to a place further down.
QByteArray seite(const QString &sprache)
{
    return QStringLiteral("<html><head><meta charset=\"utf-8\"><title>Handbuch %1</title></head><body>"
                          "<h1>%1</h1><p>Text auf %1.</p><p><a href=\"https://example.org/%1\">Netz</a> "
                          "<a href=\"#ende\">Ende</a></p><p><a name=\"ende\"></a>Schluss</p></body></html>")
        .arg(sprache)
        .toUtf8();
}

} // namespace

class HelpWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_meldungen = std::make_unique<SkriptMeldungen>();
        auto desktop = std::make_unique<Skriptdesktop>();
        m_desktop = desktop.get();
        seams::setzeShell(std::move(desktop));
    }
    void cleanup()
    {
        zerstoereFenster();
        seams::setzeShell(nullptr);
        m_meldungen.reset();
        m_ordner.reset();
    }
    void f1OpensTheManualOfTheLanguage_data();
    void f1OpensTheManualOfTheLanguage();
    void windowIsReadAndDrivenByKeyboard();

private:
    // The game on a folder with German, English and French language files, these manual pages
    // ("Handbuch/<language>.html") and the PDF or not; `sprache` chosen in the language menu.
    void starte(const QStringList &seiten, bool pdf, const QString &sprache);

    std::unique_ptr<Datenordner> m_ordner;
    std::unique_ptr<SkriptMeldungen> m_meldungen;
    Skriptdesktop *m_desktop = nullptr;
};

void HelpWindowTest::starte(const QStringList &seiten, bool pdf, const QString &sprache)
{
    m_ordner = std::make_unique<Datenordner>(true);
    for (const QString &s : {QStringLiteral("English"), QStringLiteral("Français")})
        schreibeSprache(m_ordner->datei(QStringLiteral("Sprachen")), s + QStringLiteral(".lan"), sprachzeilen(s));
    QDir().mkpath(m_ordner->datei(QStringLiteral("Handbuch")));
    for (const QString &s : seiten)
        QVERIFY(daten::bytesSchreiben(m_ordner->datei(QStringLiteral("Handbuch/%1.html").arg(s)), seite(s)));
    richteAnwendungEin();
    QVERIFY(erzeugeFenster());
    // The installation check insists on the PDF at start; it may go while the game runs.
    if (!pdf)
        m_ordner->entferne(QStringLiteral("Handbuch.pdf"));
    if (Form3) {
        Form3->Timer1->stop();
        Form3->hide();
    }
    Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    for (QAction *item : std::as_const(Form1->Sprachmenue)) {
        if (OhneKuerzel(item->text()) == sprache && !item->isChecked())
            item->trigger();
    }
    QCOMPARE(Form1->text(0), sprache == QLatin1String("Deutsch") ? QStringLiteral("Text 0") : sprache + QStringLiteral(" 0"));
}

void HelpWindowTest::f1OpensTheManualOfTheLanguage_data()
{
    QTest::addColumn<QString>("sprache");
    QTest::addColumn<QStringList>("seiten");
    QTest::addColumn<bool>("pdf");
    QTest::addColumn<QString>("erwartet"); // the page shown, "pdf" for the desktop, "" for the note
    const QStringList alle{QStringLiteral("Deutsch"), QStringLiteral("English"), QStringLiteral("Français")};
    for (const QString &s : alle)
        QTest::addRow("%s", qPrintable(s)) << s << alle << true << s;
    QTest::newRow("French without its page") << "Français" << QStringList{"Deutsch", "English"} << true << "English";
    QTest::newRow("French, only a German page") << "Français" << QStringList{"Deutsch"} << true << "pdf";
    QTest::newRow("no pages") << "Deutsch" << QStringList() << true << "pdf";
    QTest::newRow("no manual at all") << "English" << QStringList() << false << "";
}

void HelpWindowTest::f1OpensTheManualOfTheLanguage()
{
    QFETCH(QString, sprache);
    QFETCH(QStringList, seiten);
    QFETCH(bool, pdf);
    QFETCH(QString, erwartet);
    starte(seiten, pdf, sprache);
    if (QTest::currentTestFailed())
        return;

    QTest::keyClick(Form1, Qt::Key_F1);
    TForm10 *fenster = Form1->handbuchfenster();
    if (erwartet.isEmpty()) {
        QVERIFY(!fenster);
        QVERIFY(m_desktop->geoeffnet.isEmpty());
        QCOMPARE(m_meldungen->gezeigt.size(), 1);
        const QStringList zeilen = m_meldungen->gezeigt[0].text.split(QLatin1Char('\n'));
        QCOMPARE(zeilen.value(0), sprache + QStringLiteral(" 157"));
        QVERIFY2(zeilen.value(1).endsWith(QStringLiteral("Handbuch.PDF"), Qt::CaseInsensitive), qPrintable(zeilen.value(1)));
        QCOMPARE(zeilen.value(2), sprache + QStringLiteral(" 185"));
        return;
    }
    QVERIFY2(m_meldungen->gezeigt.isEmpty(), qPrintable(m_meldungen->gezeigt.value(0).text));
    if (erwartet == QLatin1String("pdf")) {
        QVERIFY(!fenster || !fenster->isVisible());
        QCOMPARE(m_desktop->geoeffnet.size(), 1);
        QCOMPARE(QFileInfo(m_desktop->geoeffnet[0].toLocalFile()).fileName().toLower(), QStringLiteral("handbuch.pdf"));
        return;
    }
    QVERIFY(m_desktop->geoeffnet.isEmpty());
    QVERIFY(fenster);
    QVERIFY(fenster->isVisible());
    QCOMPARE(fenster->windowTitle(), QStringLiteral("Handbuch ") + erwartet);
    QVERIFY2(fenster->Handbuchtext->toPlainText().contains(QStringLiteral("Text auf ") + erwartet),
             qPrintable(fenster->Handbuchtext->toPlainText()));
}

// F1 gives the window the keyboard; a screen reader finds it by name and reads its text; Tab and Enter
// follow links (a web address goes to the desktop, a place in the page stays in it); it follows a
// change of language; Esc closes it and gives the keyboard back to the game.
void HelpWindowTest::windowIsReadAndDrivenByKeyboard()
{
    starte({QStringLiteral("Deutsch"), QStringLiteral("English")}, true, QStringLiteral("English"));
    if (QTest::currentTestFailed())
        return;
    QTest::keyClick(Form1, Qt::Key_F1);
    TForm10 *fenster = Form1->handbuchfenster();
    QVERIFY(fenster);
    QVERIFY(QTest::qWaitForWindowActive(fenster));
    QTRY_COMPARE(QApplication::focusWidget(), fenster->Handbuchtext);

    QAccessibleInterface *vorleser = QAccessible::queryAccessibleInterface(fenster);
    QVERIFY(vorleser);
    QCOMPARE(vorleser->text(QAccessible::Name), QStringLiteral("Handbuch English"));
    QAccessibleInterface *text = QAccessible::queryAccessibleInterface(fenster->Handbuchtext);
    QVERIFY(text);
    QCOMPARE(text->text(QAccessible::Name), QStringLiteral("Handbuch English"));
    QVERIFY(text->state().readOnly);
    QAccessibleTextInterface *lesen = text->textInterface();
    QVERIFY(lesen);
    QVERIFY2(lesen->text(0, lesen->characterCount()).contains(QStringLiteral("Text auf English.")),
             qPrintable(lesen->text(0, lesen->characterCount())));

    QTest::keyClick(fenster->Handbuchtext, Qt::Key_Tab);
    QTest::keyClick(fenster->Handbuchtext, Qt::Key_Return);
    QCOMPARE(m_desktop->geoeffnet, QList<QUrl>{QUrl(QStringLiteral("https://example.org/English"))});
    QTest::keyClick(fenster->Handbuchtext, Qt::Key_Tab);
    QTest::keyClick(fenster->Handbuchtext, Qt::Key_Return);
    QCOMPARE(m_desktop->geoeffnet.size(), 1);
    QCOMPARE(fenster->Handbuchtext->source().fileName(), QStringLiteral("English.html"));
    QVERIFY(fenster->isVisible());

    // Another language from the menu: the open page follows it, the keyboard stays where it is.
    for (QAction *item : std::as_const(Form1->Sprachmenue)) {
        if (OhneKuerzel(item->text()) == QLatin1String("Deutsch"))
            item->trigger();
    }
    QCOMPARE(fenster->windowTitle(), QStringLiteral("Handbuch Deutsch"));
    QCOMPARE(text->text(QAccessible::Name), QStringLiteral("Handbuch Deutsch"));
    QCOMPARE(QApplication::focusWidget(), fenster->Handbuchtext);

    QTest::keyClick(fenster->Handbuchtext, Qt::Key_Escape);
    QTRY_VERIFY(!fenster->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), Form1);
    // The game's keys work again at once: F1 brings the page back.
    QTest::keyClick(Form1, Qt::Key_F1);
    QTRY_VERIFY(fenster->isVisible());
    QVERIFY(m_meldungen->gezeigt.isEmpty());
}

QTEST_MAIN(HelpWindowTest)
#include "test_helpwindow.moc"
