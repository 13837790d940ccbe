// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// What the player sees during a quiz: status labels that show their whole text, 50:50 jokers that
// each work once, the progress picture, the level kept by "2 Spieler", and typed country codes.

#include "QuizFixture.h"
#include "TestSupport.h"
#include "core/DataFiles.h"
#include "core/PictureControl.h"
#include "core/Settings.h"
#include "core/Sound.h"
#include "highscore/TForm5.h"
#include "shell/Forms.h"
#include "shell/Startup.h"
#include "shell/TForm1.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace testsupport;

namespace {
struct Stille : ton::Tonsystem
{
    struct Klang : ton::Klang
    {
        qint64 laengeMs() const override { return 100; }
    };
    std::shared_ptr<ton::Klang> laden(const QString &datei, QString *grund) override
    {
        // As the real one: no device is said when it is first used.
        if (keinGeraet)
            ton::meldeKeinGeraet();
        ++geladen[QFileInfo(datei).fileName()];
        if (datei.endsWith(QLatin1String("/3.rsm"))) {
            *grund = QStringLiteral("kein MP3");
            return nullptr;
        }
        return std::make_shared<Klang>();
    }
    static inline bool keinGeraet = false;
    static inline QHash<QString, int> geladen;
    void spielen(int, const std::shared_ptr<ton::Klang> &) override {}
    void stoppen(int) override {}
    bool spielt(int) const override { return false; }
};
} // namespace

class QuizViewTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void statusLabelsShowTheirWholeText_data();
    void statusLabelsShowTheirWholeText();
    void everyHeldFiftyFiftyWorksOnce();
    void progressPictureFillsFromTheTop();
    void twoPlayersKeepTheLevel_data();
    void twoPlayersKeepTheLevel();
    void typedCountryCodes();
    void overviewLooksInactiveWhilePaused();
    void soundTroubleSaidOnce();
    void coinButtonsSayWhatTheyShow();

private:
    // A data folder with `laender` countries (3 or more), prepared further by `vorher`, and the windows.
    void starte(int laender = 3, const std::function<void(const Datenordner &)> &vorher = {});
    void antworte(bool richtig);
    int offeneLaender() const;

    std::unique_ptr<quizfix::Umgebung> m_umgebung;
    std::unique_ptr<Datenordner> m_ordner;
    std::unique_ptr<SkriptMeldungen> m_meldungen;
};

void QuizViewTest::starte(int laender, const std::function<void(const Datenordner &)> &vorher)
{
    m_umgebung = std::make_unique<quizfix::Umgebung>(11);
    m_ordner = std::make_unique<Datenordner>(true);
    const QStringList weitere{QStringLiteral("Estland"), QStringLiteral("Finnland"), QStringLiteral("Irland")};
    const QStringList kuerzel{QStringLiteral("EE"), QStringLiteral("FI"), QStringLiteral("IE")};
    for (int i = 0; i + 3 < laender && i < weitere.size(); ++i)
        m_ordner->landHinzufuegen(weitere[i], kuerzel[i], 4);
    if (vorher)
        vorher(*m_ordner);
    m_meldungen = std::make_unique<SkriptMeldungen>();
    ton::setzeSystem(std::make_unique<Stille>());
    Nebenfenster::modalHook = [](Nebenfenster *f) {
        if (auto *dialog = qobject_cast<TForm5 *>(f)) {
            dialog->Edit1->setText(QStringLiteral("Tester"));
            dialog->Button1->click();
        } else {
            f->reject();
        }
        return f->result();
    };
    richteAnwendungEin();
    QVERIFY(erzeugeFenster());
    Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    m_meldungen->gezeigt.clear();
}

void QuizViewTest::cleanup()
{
    zerstoereFenster();
    Nebenfenster::modalHook = nullptr;
    ton::setzeSystem(nullptr);
    m_meldungen.reset();
    m_ordner.reset();
    m_umgebung.reset();
}

void QuizViewTest::antworte(bool richtig)
{
    const int land = int(Form1->spiel.Laendernamen.indexOf(Form1->spiel.Loesung));
    QVERIFY(land >= 0);
    int k = land;
    for (int i = 1; !richtig && i < Form1->Laenderanzahl && k == land; ++i) {
        if (Form1->Laenderbuttons[(land + i) % Form1->Laenderanzahl]->isEnabled())
            k = (land + i) % Form1->Laenderanzahl;
    }
    QVERIFY(k != land || richtig);
    Form1->Laenderbuttons[k]->click();
}

int QuizViewTest::offeneLaender() const
{
    return int(std::count_if(Form1->Laenderbuttons.cbegin(), Form1->Laenderbuttons.cend(),
                             [](const Bildknopf *k) { return k->isEnabled(); }));
}

void QuizViewTest::statusLabelsShowTheirWholeText_data()
{
    QTest::addColumn<QSize>("fenster");
    QTest::newRow("screen") << QSize();
    QTest::newRow("small") << QSize(800, 600);
}

void QuizViewTest::statusLabelsShowTheirWholeText()
{
    QFETCH(QSize, fenster);
    starte();
    if (fenster.isValid())
        Form1->resize(fenster);
    auto ganz = [](const QLabel *label) {
        const QRect flaeche = Form1->centralWidget()->rect();
        return label->width() >= label->sizeHint().width() && label->height() >= label->sizeHint().height() &&
               flaeche.contains(label->geometry());
    };
    // A game-kind switch lays the window out while the labels are empty.
    Form1->mittel->setEnabled(true);
    Form1->mittel->trigger();
    Form1->NeuesSpiel1->trigger();
    for (int i = 0; i < 3; ++i) {
        m_umgebung->vergehe(6.0);
        antworte(i != 1);
        QCOMPARE(Form1->statuslinks->text(), QStringLiteral("%1 Text 124").arg(i < 2 ? 1 : 2));
        QVERIFY2(ganz(Form1->statuslinks), qPrintable(Form1->statuslinks->text()));
    }
    Form1->Timer1Timer();
    QVERIFY(!Form1->statusrechts->text().isEmpty());
    QVERIFY2(ganz(Form1->statusrechts), qPrintable(Form1->statusrechts->text()));
    QTest::keyClick(Form1, Qt::Key_Escape);
    QCOMPARE(Form1->statusrechts->text(), QStringLiteral("Text 62"));
    QVERIFY(ganz(Form1->statusrechts));
    // Bottom right stays bottom right.
    QCOMPARE(Form1->statusrechts->geometry().right() + 3, Form1->centralWidget()->width());
}

void QuizViewTest::everyHeldFiftyFiftyWorksOnce()
{
    // Six countries: a 50:50 joker for every four right answers, each leaves two countries open.
    starte(6);
    Form1->mittel->setEnabled(true);
    Form1->mittel->trigger();
    Form1->NeuesSpiel1->trigger();
    for (int i = 0; i < 12; ++i)
        antworte(true);
    for (const Bildknopf *k : std::as_const(Form1->Joker.FiftyFifty))
        QVERIFY(k->isEnabled());
    QVERIFY(Form1->AktuellFiftyFiftyButton->isHidden());
    // Whichever held slot is clicked, the last held one is used up.
    for (int verbraucht = 1; verbraucht <= 3; ++verbraucht) {
        QCOMPARE(offeneLaender(), 6);
        Form1->Joker.FiftyFifty[0]->click();
        QCOMPARE(offeneLaender(), 2);
        for (int slot = 0; slot < 3; ++slot)
            QCOMPARE(Form1->Joker.FiftyFifty[slot]->isEnabled(), slot < 3 - verbraucht);
        QVERIFY(Form1->AktuellFiftyFiftyButton->isVisible());
        QCOMPARE(Form1->AktuellFiftyFiftyButton->pos(), Form1->Joker.FiftyFifty[3 - verbraucht]->pos());
        antworte(false);
    }
    QCOMPARE(Form1->spiel.Jokerzaehler, 3);
}

void QuizViewTest::progressPictureFillsFromTheTop()
{
    starte(6, [](const Datenordner &o) {
        daten::bytesSchreiben(o.datei(QStringLiteral("Joker/Joker_5050.rpb")), kleinesBmp(QSize(40, 20), 0x00C000));
        daten::bytesSchreiben(o.datei(QStringLiteral("Joker/Joker_5050_close.rpb")),
                              kleinesBmp(QSize(20, 20), 0xC00000));
    });
    Form1->NeuesSpiel1->trigger();
    auto zeile = [](int y) { return QColor(Form1->AktuellFiftyFiftyButton->bild().pixel(10, y)); };
    QCOMPARE(zeile(0), QColor(0xC00000));
    // One of four answers: the top quarter shows the open joker, the rest is still closed.
    antworte(true);
    QCOMPARE(zeile(0), QColor(0x00C000));
    QCOMPARE(zeile(4), QColor(0x00C000));
    QCOMPARE(zeile(5), QColor(0xC00000));
    QCOMPARE(zeile(19), QColor(0xC00000));
    antworte(true);
    QCOMPARE(zeile(9), QColor(0x00C000));
    QCOMPARE(zeile(10), QColor(0xC00000));
}

void QuizViewTest::twoPlayersKeepTheLevel_data()
{
    QTest::addColumn<QString>("level");
    QTest::newRow("25") << QStringLiteral("mittel");
    QTest::newRow("50") << QStringLiteral("gross");
    QTest::newRow("100") << QStringLiteral("sehrgross");
    QTest::newRow("2 per country") << QStringLiteral("ZweiProLand");
}

void QuizViewTest::twoPlayersKeepTheLevel()
{
    QFETCH(QString, level);
    starte(6);
    auto *item = Form1->findChild<QAction *>(level);
    QVERIFY(item);
    item->setEnabled(true);
    item->trigger();
    QVERIFY(item->isChecked());
    const Spielart spielart = Form1->spiel.Spielart;
    const int anzahl = Form1->spiel.Muenzanzahl;
    Form1->ZweiSpieler1->trigger();
    QVERIFY(Form1->ZweiSpieler1->isChecked());
    QVERIFY(item->isChecked());
    QCOMPARE(Form1->spiel.Spielart, spielart);
    QCOMPARE(Form1->spiel.Muenzanzahl, anzahl);
    QVERIFY(Form1->NeuesSpiel1->isEnabled());
    QVERIFY(m_meldungen->gezeigt.isEmpty());
}

void QuizViewTest::typedCountryCodes()
{
    // A flag file may spell its code in small letters.
    starte(3, [](const Datenordner &o) { o.landHinzufuegen(QStringLiteral("Nordland"), QStringLiteral("nx"), 4); });
    Form1->NeuesSpiel1->trigger();
    auto tippe = [](const QString &code, Qt::KeyboardModifiers mods) {
        for (QChar c : code)
            QTest::keyClick(Form1, Qt::Key(Qt::Key_A + (c.toUpper().unicode() - 'A')), mods);
    };
    auto beantwortet = [&](const QString &code, Qt::KeyboardModifiers mods) {
        const int vorher = Form1->spiel.Spielposition;
        tippe(code, mods);
        return Form1->spiel.Spielposition == vorher + 1;
    };
    // Shift held for capitals: the Shift presses themselves change nothing.
    QVERIFY(beantwortet(QStringLiteral("DE"), Qt::ShiftModifier));
    QVERIFY(beantwortet(QStringLiteral("mt"), Qt::NoModifier));
    QVERIFY(beantwortet(QStringLiteral("NX"), Qt::NoModifier));
    // The S of Ctrl+S is no letter of "SM".
    QTest::keyClick(Form1, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!Form1->Sound1->isChecked());
    QVERIFY(!beantwortet(QStringLiteral("M"), Qt::NoModifier));
    QTest::keyClick(Form1, Qt::Key_S, Qt::AltModifier);
    QVERIFY(!beantwortet(QStringLiteral("M"), Qt::NoModifier));
    QVERIFY(beantwortet(QStringLiteral("SM"), Qt::NoModifier));
}

void QuizViewTest::overviewLooksInactiveWhilePaused()
{
    starte();
    Form1->NeuesSpiel1->trigger();
    antworte(true);
    auto bild = [] { return Form1->muenzueberblick->grab().toImage(); };
    const QImage laufend = bild();
    QTest::keyClick(Form1, Qt::Key_F3);
    QVERIFY(Form1->Pause1->isChecked());
    const QImage pausiert = bild();
    QVERIFY(pausiert != laufend);
    // Dimmed, not blanked: lighter on average, the pictures still faintly there.
    auto helligkeit = [](const QImage &b) {
        qint64 summe = 0;
        for (int y = 0; y < b.height(); y += 3) {
            for (int x = 0; x < b.width(); x += 3)
                summe += qGray(b.pixel(x, y));
        }
        return summe;
    };
    QVERIFY(helligkeit(pausiert) > helligkeit(laufend));
    // A size change during the pause keeps the overview covered.
    Form1->resize(Form1->size() - QSize(100, 60));
    auto *decke = Form1->muenzueberblick->findChild<QWidget *>(QStringLiteral("Ueberblickabdeckung"));
    QVERIFY(decke && decke->isVisible());
    QCOMPARE(decke->geometry(), Form1->muenzueberblick->rect());
    QTest::keyClick(Form1, Qt::Key_F3);
    QVERIFY(!Form1->Pause1->isChecked());
    QVERIFY(decke->isHidden());
}

void QuizViewTest::soundTroubleSaidOnce()
{
    // No audio device, and "Sound" off in the settings: nothing is said until the player turns it on.
    Stille::keinGeraet = true;
    starte(3, [](const Datenordner &o) {
        einstellungen::Einstellungen e = einstellungen::lesen(*daten::zeilenLesen(o.datei(QStringLiteral("Einstellungen.set"))));
        e.sound = false;
        daten::zeilenSchreiben(o.datei(QStringLiteral("Einstellungen.set")), einstellungen::schreiben(e));
    });
    auto hinweise = [this] {
        QCoreApplication::processEvents();
        return std::count_if(m_meldungen->gezeigt.cbegin(), m_meldungen->gezeigt.cend(),
                             [](const Meldung &m) { return m.text == QStringLiteral("Text 156"); });
    };
    QVERIFY(!Form1->Sound1->isChecked());
    QCOMPARE(hinweise(), 0);
    Form1->Sound1->trigger();
    QCOMPARE(hinweise(), 1);
    Form1->Sound1->trigger();
    Form1->Sound1->trigger();
    QCOMPARE(hinweise(), 1);
    Stille::keinGeraet = false;
    // A damaged "3.rsm" (the wrong answer) is reported once, when the game is over, then silent and
    // not decoded again.
    m_meldungen->gezeigt.clear();
    Stille::geladen.clear();
    Form1->NeuesSpiel1->trigger();
    antworte(false);
    antworte(false);
    antworte(false);
    QTest::qWait(300);
    QVERIFY(m_meldungen->gezeigt.isEmpty());
    QTest::keyClick(Form1, Qt::Key_Escape);
    QTRY_COMPARE(m_meldungen->gezeigt.size(), 1);
    QVERIFY(m_meldungen->gezeigt[0].text.contains(QStringLiteral("3.rsm")));
    QVERIFY(m_meldungen->gezeigt[0].text.contains(QStringLiteral("\nText 222\n")));
    QCOMPARE(Stille::geladen.value(QStringLiteral("3.rsm")), 1);
}

void QuizViewTest::coinButtonsSayWhatTheyShow()
{
    starte(6);
    Form1->Zeitspiel1->setEnabled(true);
    Form1->Zeitspiel1->trigger();
    Form1->NeuesSpiel1Click();
    QVERIFY(Form1->Spiellaeuft);
    QStringList kinds;
    for (int k = 1; k <= 10; ++k)
        kinds << Form1->text(22 + k);
    int named = 0;
    for (QPushButton *knopf : Form1->Muenzbuttons) {
        const QString name = knopf->accessibleName();
        if (name.isEmpty())
            continue;
        ++named;
        QVERIFY2(std::any_of(kinds.cbegin(), kinds.cend(), [&](const QString &k) { return name.startsWith(k); }),
                 qPrintable(name));
        // The name must not give the answer away.
        for (const QString &land : std::as_const(Form1->spiel.Laendernamen))
            QVERIFY2(!name.contains(land), qPrintable(name));
    }
    QCOMPARE(named, int(Form1->Muenzbuttons.size()));
}

QTEST_MAIN(QuizViewTest)
#include "test_quizview.moc"
