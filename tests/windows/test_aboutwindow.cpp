// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The about window as the player sees it: versions from the version file, credits, layout, keys,
// and the version label the update window reads.

#include "TestSupport.h"
#include "core/DataFiles.h"
#include "core/InstallCheck.h"
#include "core/PictureControl.h"
#include "core/Settings.h"
#include "shell/Forms.h"
#include "shell/Startup.h"
#include "shell/TForm1.h"
#include "windows/TForm2.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

using namespace testsupport;

class AboutWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { richteAnwendungEin(); }
    void cleanup()
    {
        zerstoereFenster();
        Nebenfenster::modalHook = nullptr;
        dialogtexte::zuruecksetzen();
    }
    void versionLabelShowsTheVersionFile_data();
    void versionLabelShowsTheVersionFile();
    void generatedFolderKnowsItsCoinVersion();
    void captionsFollowTheLanguageAndTheSettings();
    void longVersionsWidenLogoAndWindow();
    void keys();
    void f11OpensItModally();
};

namespace {
void schreibeVersion(const Datenordner &ordner, const QString &klartext)
{
    QVERIFY(daten::bytesSchreiben(ordner.datei(QStringLiteral("Info.vd")),
                                  installation::Verschleiern(daten::nachCp1252(klartext)) + "\r\n"));
}
} // namespace

void AboutWindowTest::versionLabelShowsTheVersionFile_data()
{
    QTest::addColumn<QString>("klartext");
    QTest::addColumn<QString>("label");
    QTest::newRow("both") << QStringLiteral("2.2.1§1.4") << "2.2.1\n1.4";
    QTest::newRow("no sign") << QStringLiteral("2.2.1 1.4") << "\n2.2.1 1.4";
    QTest::newRow("default") << installation::StandardVersion << "2.2.1\n???";
}

void AboutWindowTest::versionLabelShowsTheVersionFile()
{
    QFETCH(QString, klartext);
    QFETCH(QString, label);
    Datenordner ordner(true);
    schreibeVersion(ordner, klartext);
    SkriptMeldungen meldungen;
    QVERIFY(erzeugeFenster());
    // The update window finds the label by its name.
    auto *label5 = Form2->findChild<QLabel *>(QStringLiteral("Label5"));
    QVERIFY(label5);
    QCOMPARE(label5->text(), label);
    QCOMPARE(ueber::versionszeilen(Form2->versionen()), label);
    QVERIFY(meldungen.gezeigt.isEmpty());
}

// The data folder the build generates names its coin data's version; the about window shows it.
void AboutWindowTest::generatedFolderKnowsItsCoinVersion()
{
    Datenordner ordner(true);
    const QString info = ordner.datei(QStringLiteral("Info.vd"));
    QVERIFY(QFile::remove(info));
    QVERIFY(QFile::copy(qEnvironmentVariable("TJ_DATA_DIR") + QStringLiteral("/Info.vd"), info));
    SkriptMeldungen meldungen;
    QVERIFY(erzeugeFenster());
    const QStringList zeilen = Form2->Label5->text().split(QLatin1Char('\n'));
    QCOMPARE(zeilen.size(), 2);
    QCOMPARE(zeilen[0], QStringLiteral("2.2.1"));
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d+(\\.\\d+)+$")).match(zeilen[1]).hasMatch(), qPrintable(zeilen[1]));
    QVERIFY(meldungen.gezeigt.isEmpty());
}

void AboutWindowTest::captionsFollowTheLanguageAndTheSettings()
{
    Datenordner ordner(true);
    QStringList einstellungen = einstellungen::standardDatei();
    einstellungen << QStringLiteral("Designername: Ida Ramm");
    QVERIFY(daten::zeilenSchreiben(ordner.datei(QStringLiteral("Einstellungen.set")), einstellungen));
    SkriptMeldungen meldungen;
    QVERIFY(erzeugeFenster());
    QCOMPARE(Form2->windowTitle(), QStringLiteral("Text 100"));
    QCOMPARE(Form2->Button1->text(), QStringLiteral("Text 101"));
    QCOMPARE(Form2->Label1->text(), QStringLiteral("Talerjagd"));
    QCOMPARE(Form2->Label2->text(), QStringLiteral("Text 102\nIda Ramm"));
    QCOMPARE(Form2->Label3->text(), QStringLiteral("Text 103\n") + einstellungen::StandardProgrammierername);
    QCOMPARE(Form2->Label4->text(), QStringLiteral("Text 104"));
    // The sound library's version follows once the main window stands and the library has loaded.
    QTRY_VERIFY(Form2->Bibliotheken->text().startsWith(QStringLiteral("Qt ") + QString::fromLatin1(qVersion())));
    QVERIFY(Form2->Bibliotheken->text().contains(QStringLiteral("SDL 2.")));
    // Selectable as the player sees them.
    Form2->show();
    QVERIFY(Form2->Label5->textInteractionFlags() & Qt::TextSelectableByMouse);
    QVERIFY(Form2->Bibliotheken->textInteractionFlags() & Qt::TextSelectableByMouse);
    Form2->close();
    // The designed fonts come out as their nearest free ones.
    const std::pair<QLabel *, const char *> schriften[] = {
        {Form2->Label1, "Arial Black"}, {Form2->Label2, "Lucida Blackletter"}, {Form2->Label4, "Arial"}};
    for (const auto &[label, familie] : schriften)
        QVERIFY2(QFont::substitutes(QString::fromLatin1(familie))
                     .contains(QFontInfo(label->font()).family(), Qt::CaseInsensitive),
                 qPrintable(QFontInfo(label->font()).family()));
    // The credit survives the next close of the game.
    Form1->close();
    const QStringList geschrieben = *daten::zeilenLesen(ordner.datei(QStringLiteral("Einstellungen.set")));
    QCOMPARE(geschrieben.size(), 7);
    QCOMPARE(geschrieben.last(), QStringLiteral("Designername: Ida Ramm"));
}

void AboutWindowTest::longVersionsWidenLogoAndWindow()
{
    Datenordner ordner(true);
    schreibeVersion(ordner, QStringLiteral("2.2.1§1.4"));
    SkriptMeldungen meldungen;
    QVERIFY(erzeugeFenster());
    Form2->show();
    const int kurz = Form2->Image1->width();
    QCOMPARE(Form2->Image1->height(), kurz);
    QCOMPARE(Form2->width(), kurz + 16);
    // Everything lies over the logo, headings left of the values.
    for (QLabel *l : {Form2->Label1, Form2->Label2, Form2->Label3, Form2->Label4, Form2->Label5})
        QVERIFY2(Form2->Image1->geometry().adjusted(0, 0, 1, 0).contains(l->geometry()),
                 qPrintable(l->objectName()));
    QVERIFY(Form2->Label5->x() >= Form2->Label4->geometry().right());
    QCOMPARE(Form2->Button1->y(), Form2->Bibliotheken->geometry().bottom() + 1 + 7);
    QCOMPARE(Form2->height(), Form2->Button1->geometry().bottom() + 1 + 8);
    Form2->close();
    zerstoereFenster();

    schreibeVersion(
        ordner,
        QStringLiteral(
            "2.2.1 build 20240101 release candidate 3§1.4 with every coin of the year 2024 and more"));
    QVERIFY(erzeugeFenster());
    Form2->show();
    const int lang = Form2->Image1->width();
    QVERIFY(lang > kurz);
    QCOMPARE(Form2->Image1->height(), lang);
    QCOMPARE(Form2->width(), lang + 16);
    QVERIFY(Form2->Label4->width() + Form2->Label5->width() + 10 <= lang);
    QVERIFY(Form2->Label5->x() >= Form2->Label4->geometry().right());
    QVERIFY(Form2->Label5->geometry().right() <= Form2->Image1->geometry().right());
}

void AboutWindowTest::keys()
{
    Datenordner ordner(true);
    SkriptMeldungen meldungen;
    QVERIFY(erzeugeFenster());
    Form2->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    const QRect knopf = Form2->Button1->geometry();
    const QSize fenster = Form2->size();
    QTest::keyClick(Form2, Qt::Key_F5);
    QCOMPARE(Form2->Button1->geometry(), knopf);
    QCOMPARE(Form2->size(), fenster);

    // Shift+F10 on the close button: room at both sides and the two monograms drawn there.
    Form2->Button1->setFocus();
    QTest::keyClick(Form2->Button1, Qt::Key_F10, Qt::ShiftModifier);
    QCOMPARE(Form2->Button1->x(), 48);
    QCOMPARE(Form2->Button1->width(), Form2->Image1->width() - 80);
    for (Bildfeld *bild : {Form2->Image2, Form2->Image3}) {
        const QImage gemalt = bild->grab().toImage();
        int dunkel = 0;
        for (int y = 0; y < gemalt.height(); ++y)
            for (int x = 0; x < gemalt.width(); ++x)
                dunkel += qGray(gemalt.pixel(x, y)) < 80 ? 1 : 0;
        QVERIFY2(dunkel > 20, qPrintable(bild->objectName()));
        QVERIFY(!Form2->Button1->geometry().intersects(bild->geometry()));
    }
    // Esc from the button closes the window.
    QTest::keyClick(Form2->Button1, Qt::Key_Escape);
    QVERIFY(!Form2->isVisible());
}

void AboutWindowTest::f11OpensItModally()
{
    Datenordner ordner(true);
    SkriptMeldungen meldungen;
    QVERIFY(erzeugeFenster());
    QList<Nebenfenster *> gezeigt;
    Nebenfenster::modalHook = [&](Nebenfenster *f) {
        gezeigt << f;
        return 0;
    };
    QTest::keyClick(Form1, Qt::Key_F11);
    Form1->ueber1->trigger();
    QCOMPARE(gezeigt, (QList<Nebenfenster *>{Form2, Form2}));
}

QTEST_MAIN(AboutWindowTest)
#include "test_aboutwindow.moc"
