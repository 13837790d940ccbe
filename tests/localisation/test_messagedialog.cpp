// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The message dialog: default and cancel buttons, close box, kinds, wrapping and language texts.

#include "localisation/MessageDialog.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

class MessageDialogTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { dialogtexte::zuruecksetzen(); }
    void keysAndCloseBox_data();
    void keysAndCloseBox();
    void buttonsInFixedOrderAndNamed();
    void kindsGiveTitleAndIcon_data();
    void kindsGiveTitleAndIcon();
    void longTextWrapsAtHalfTheScreen();
    void longListScrollsOnTheScreen();
    void layoutArithmetic();
    void languageChangesTitlesAndButtons();
    void scriptedAnswersNeverBlock();
};

void MessageDialogTest::keysAndCloseBox_data()
{
    QTest::addColumn<unsigned>("knoepfe");
    QTest::addColumn<int>("aktion"); // 0 Enter, 1 Esc, 2 close box, 3 Tab then Enter, 4 Tab then Space
    QTest::addColumn<int>("erwartet");
    QTest::newRow("yes/no enter") << JaNein << 0 << ergebnis::Ja;
    QTest::newRow("yes/no esc") << JaNein << 1 << ergebnis::Nein;
    QTest::newRow("yes/no close box") << JaNein << 2 << ergebnis::Abbrechen;
    // Enter presses the button the player tabbed to.
    QTest::newRow("yes/no tab enter") << JaNein << 3 << ergebnis::Nein;
    QTest::newRow("yes/no tab space") << JaNein << 4 << ergebnis::Nein;
    QTest::newRow("ok enter") << NurOK << 0 << ergebnis::OK;
    QTest::newRow("ok esc") << NurOK << 1 << ergebnis::OK;
    QTest::newRow("ok close box") << NurOK << 2 << ergebnis::Abbrechen;
    QTest::newRow("retry/cancel enter") << (knopfBit(Knopf::Wiederholen) | knopfBit(Knopf::Abbrechen)) << 0
                                        << ergebnis::Wiederholen;
    QTest::newRow("retry/cancel esc") << (knopfBit(Knopf::Wiederholen) | knopfBit(Knopf::Abbrechen)) << 1
                                      << ergebnis::Abbrechen;
}

void MessageDialogTest::keysAndCloseBox()
{
    QFETCH(unsigned, knoepfe);
    QFETCH(int, aktion);
    QFETCH(int, erwartet);
    MeldungsDialog d(QStringLiteral("Frage?"), Meldungsart::Bestaetigung, knoepfe);
    d.setResult(-1);
    d.show();
    if (aktion == 0)
        QTest::keyClick(&d, Qt::Key_Return);
    else if (aktion == 1)
        QTest::keyClick(&d, Qt::Key_Escape);
    else if (aktion >= 3) {
        QApplication::setActiveWindow(&d);
        d.standardKnopf()->setFocus();
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &d, Qt::Key_Tab);
        QVERIFY(d.knopf(Knopf::Nein)->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), aktion == 3 ? Qt::Key_Return : Qt::Key_Space);
    }
    else
        d.close();
    QCOMPARE(d.result(), erwartet);
    QVERIFY(!d.isVisible());
}

void MessageDialogTest::buttonsInFixedOrderAndNamed()
{
    MeldungsDialog d(QStringLiteral("x"), Meldungsart::Warnung,
                     knopfBit(Knopf::Hilfe) | knopfBit(Knopf::Abbrechen) | knopfBit(Knopf::Ja) | knopfBit(Knopf::Nein));
    const QStringList namen{QStringLiteral("Yes"), QStringLiteral("No"), QStringLiteral("Cancel"), QStringLiteral("Help")};
    int links = -1;
    for (const QString &n : namen) {
        auto *b = d.findChild<QPushButton *>(n);
        QVERIFY2(b, qPrintable(n));
        QVERIFY(b->x() > links);
        links = b->x();
    }
    // Help does not close the dialog.
    d.show();
    d.findChild<QPushButton *>(QStringLiteral("Help"))->click();
    QVERIFY(d.isVisible());
}

void MessageDialogTest::kindsGiveTitleAndIcon_data()
{
    QTest::addColumn<int>("art");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<bool>("icon");
    QTest::newRow("warning") << int(Meldungsart::Warnung) << "Warnung" << true;
    QTest::newRow("error") << int(Meldungsart::Fehler) << "Fehler" << true;
    QTest::newRow("information") << int(Meldungsart::Information) << "Information" << true;
    QTest::newRow("confirmation") << int(Meldungsart::Bestaetigung) << QString::fromUtf8("Bestätigung") << true;
    QTest::newRow("custom") << int(Meldungsart::Eigene) << "Talerjagd" << false;
}

void MessageDialogTest::kindsGiveTitleAndIcon()
{
    QFETCH(int, art);
    QFETCH(QString, titel);
    QFETCH(bool, icon);
    MeldungsDialog d(QStringLiteral("Hallo"), Meldungsart(art), NurOK);
    QCOMPARE(d.windowTitle(), titel);
    QCOMPARE(d.findChild<QLabel *>(QStringLiteral("Image")) != nullptr, icon);
}

void MessageDialogTest::longTextWrapsAtHalfTheScreen()
{
    const int halb = QGuiApplication::primaryScreen()->availableGeometry().width() / 2;
    MeldungsDialog kurz(QStringLiteral("Kurz."), Meldungsart::Information, NurOK);
    MeldungsDialog lang(QString(QStringLiteral("Ein recht langer Satz. ")).repeated(60), Meldungsart::Information,
                        NurOK);
    auto *text = lang.findChild<QLabel *>(QStringLiteral("Message"));
    QVERIFY(text->width() <= halb);
    QVERIFY(text->height() > 3 * kurz.findChild<QLabel *>(QStringLiteral("Message"))->height());
    QVERIFY(lang.height() > kurz.height());
    QVERIFY(lang.width() < halb + 200);
}

void MessageDialogTest::longListScrollsOnTheScreen()
{
    QStringList zeilen;
    for (int i = 0; i < 300; ++i)
        zeilen << QStringLiteral("Flaggen/Land_%1.rpb").arg(i);
    MeldungsDialog lang(zeilen.join(QLatin1Char('\n')), Meldungsart::Fehler, NurOK);
    QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(lang.geometry()));
    auto *rolle = lang.findChild<QScrollArea *>(QStringLiteral("MessageScroll"));
    QVERIFY(rolle);
    auto *text = lang.findChild<QLabel *>(QStringLiteral("Message"));
    QCOMPARE(rolle->widget(), text);
    QVERIFY(text->height() > rolle->viewport()->height());
    // Every line can be reached, the last one included.
    rolle->verticalScrollBar()->setValue(rolle->verticalScrollBar()->maximum());
    QCOMPARE(rolle->verticalScrollBar()->maximum(), text->height() - rolle->viewport()->height());
    QVERIFY(text->fontMetrics().boundingRect(text->rect(), Qt::TextWordWrap, text->text()).height() <=
            text->height());
}

void MessageDialogTest::layoutArithmetic()
{
    // Units 8 x 16: margins 16/16, spacing 20/20, buttons 100 x 28, 8 apart.
    const Dialogmasse m = dialogBerechnen({8, 16}, QSize(200, 40), true, 2, 100);
    QCOMPARE(m.icon, QRect(16, 16, 32, 32));
    QCOMPARE(m.text, QRect(16 + 52, 16, 200, 40));
    QCOMPARE(m.client, QSize(252 + 32, 40 + 20 + 28 + 32));
    QCOMPARE(m.knoepfe.size(), 2);
    QCOMPARE(m.knoepfe[0], QRect((284 - 208) / 2, 16 + 40 + 20, 100, 28));
    QCOMPARE(m.knoepfe[1].left(), m.knoepfe[0].left() + 108);
    // No icon: the text starts at the margin and a short text is at least 32 high only with an icon.
    const Dialogmasse ohne = dialogBerechnen({8, 16}, QSize(50, 10), false, 1, 100);
    QCOMPARE(ohne.text.topLeft(), QPoint(16, 16));
    QCOMPARE(ohne.client, QSize(100 + 32, 10 + 20 + 28 + 32));
}

void MessageDialogTest::languageChangesTitlesAndButtons()
{
    MeldungsDialog vorher(QStringLiteral("x"), Meldungsart::Bestaetigung, JaNein);
    const int breiteVorher = vorher.findChild<QPushButton *>(QStringLiteral("Yes"))->width();
    QCOMPARE(vorher.findChild<QPushButton *>(QStringLiteral("Yes"))->text(), QStringLiteral("&Ja"));

    QStringList englisch = dialogtexte::standard();
    englisch[3] = QStringLiteral("Confirmation");
    englisch[4] = QStringLiteral("&Yes, certainly and without any doubt whatsoever");
    dialogtexte::setzen(englisch);
    const int messungen = MeldungsDialog::gemesseneKnopfbreiten();
    MeldungsDialog nachher(QStringLiteral("x"), Meldungsart::Bestaetigung, JaNein);
    QCOMPARE(nachher.windowTitle(), QStringLiteral("Confirmation"));
    auto *ja = nachher.findChild<QPushButton *>(QStringLiteral("Yes"));
    QCOMPARE(ja->text(), englisch[4]);
    // A longer caption gets room; a caption measured before is not measured again.
    QVERIFY(ja->width() > breiteVorher);
    QCOMPARE(ja->width(), nachher.findChild<QPushButton *>(QStringLiteral("No"))->width());
    MeldungsDialog nochmal(QStringLiteral("y"), Meldungsart::Bestaetigung, JaNein);
    QCOMPARE(MeldungsDialog::gemesseneKnopfbreiten(), messungen + 1);
}

void MessageDialogTest::scriptedAnswersNeverBlock()
{
    struct Antwort : Meldungsanzeige
    {
        QString letzter;
        int anzeigen(const QString &text, Meldungsart, Knoepfe) override
        {
            letzter = text;
            return ergebnis::Nein;
        }
    } antwort;
    setzeMeldungsanzeige(&antwort);
    QCOMPARE(ZeigeMeldung(QStringLiteral("Wirklich?"), Meldungsart::Bestaetigung, JaNein), ergebnis::Nein);
    ZeigeHinweis(QStringLiteral("Hinweis"));
    QCOMPARE(antwort.letzter, QStringLiteral("Hinweis"));
    setzeMeldungsanzeige(nullptr);
}

QTEST_MAIN(MessageDialogTest)
#include "test_messagedialog.moc"
