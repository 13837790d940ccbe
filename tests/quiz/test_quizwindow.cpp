// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Whole games played through the main window's handlers, as a player would: clicks, keys, sounds,
// the result and the hand-over to the highscore.

#include "QuizFixture.h"
#include "TestSupport.h"
#include "collection/TForm6.h"
#include "core/DataFiles.h"
#include "core/PictureControl.h"
#include "core/Pictures.h"
#include "core/Sound.h"
#include "emf/EmfPlayer.h"
#include "highscore/TForm4.h"
#include "highscore/TForm5.h"
#include "shell/Forms.h"
#include "shell/Startup.h"
#include "shell/TForm1.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

using namespace testsupport;

namespace {

// Listens to what would be played, without a sound device.
struct Mithoerer : ton::Tonsystem
{
    struct Stumm : ton::Klang
    {
        qint64 laengeMs() const override { return 100; }
    };
    // Loading succeeds for any file and leaves the reason untouched. The name is noted at loading,
    // so an empty geoeffnet shows that no file was even opened.
    std::shared_ptr<ton::Klang> laden(const QString &datei, QString *) override
    {
        geoeffnet << QFileInfo(datei).fileName();
        return std::make_shared<Stumm>();
    }
    // Keeps the channel only; which sound was meant has to be read from geoeffnet.
    void spielen(int kanal, const std::shared_ptr<ton::Klang> &) override { gespielt << kanal; }
    void stoppen(int) override {}
    bool spielt(int) const override { return false; }
    QStringList geoeffnet;
    QList<int> gespielt;
};

} // namespace

class QuizWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void tenCoinGameWithSevenRightAnswers();
    void keyboardAnswersByCountryCode();
    void jokerKeysPressTheirButtons();
    void theNextCoinIsMadeWhileThePlayerThinks();
    void twoPlayerPointsAddUp();
    void noSoundWhenSoundIsOff();
    void timeGameTimesOut();
    void levelNeedsEnoughCoins();
    void commonIssuesWithACountryThatHasNone();
    void modifierKeys();

private:
    // Index of the country that is the right answer for the current coin, or -1 if the solution is
    // not among the names. It changes with each coin, so it has to be asked again after an answer.
    int landDerMuenze() const { return int(Form1->spiel.Laendernamen.indexOf(Form1->spiel.Loesung)); }
    void antworte(bool richtig, bool spieler2 = false);

    std::unique_ptr<quizfix::Umgebung> m_umgebung;
    std::unique_ptr<Datenordner> m_ordner;
    std::unique_ptr<SkriptMeldungen> m_meldungen;
    // Not owned: the sound system installed in init() belongs to the ton namespace, and the
    // pointer is valid only until cleanup() replaces it.
    Mithoerer *m_ton = nullptr;
    // Counts the modal windows other than TForm5; the hook in init() raises it.
    int m_highscoreFenster = 0;
};

void QuizWindowTest::init()
{
    m_umgebung = std::make_unique<quizfix::Umgebung>(7);
    m_ordner = std::make_unique<Datenordner>(true);
    m_meldungen = std::make_unique<SkriptMeldungen>();
    auto ton = std::make_unique<Mithoerer>();
    // The pointer must be taken before the move below empties the unique_ptr. The variable shares
    // its name with the namespace, but a name in front of :: is looked up only among namespaces
    // and types, so ton::setzeSystem still works.
    m_ton = ton.get();
    ton::setzeSystem(std::move(ton));
    m_highscoreFenster = 0;
    // Captures this, so cleanup() has to take the hook away before the test object goes.
    Nebenfenster::modalHook = [this](Nebenfenster *f) {
        if (auto *dialog = qobject_cast<TForm5 *>(f)) {
            dialog->Edit1->setText(QStringLiteral("Tester"));
            dialog->Button1->click();
        } else {
            ++m_highscoreFenster;
            f->reject();
        }
        return f->result();
    };
    richteAnwendungEin();
    QVERIFY(erzeugeFenster());
    m_meldungen->gezeigt.clear();
}

void QuizWindowTest::cleanup()
{
    zerstoereFenster();
    Nebenfenster::modalHook = nullptr;
    ton::setzeSystem(nullptr);
    m_meldungen.reset();
    m_ordner.reset();
    m_umgebung.reset();
}

// A wrong answer is simply the next country, wrapping round: with 3 countries and land = 2 it is
// 0. There is no search for an open button, so this fits games in which no joker has closed any.
// With spieler2 the click goes to the second player's row.
void QuizWindowTest::antworte(bool richtig, bool spieler2)
{
    const int land = landDerMuenze();
    QVERIFY2(land >= 0, qPrintable(Form1->spiel.Loesung + QStringLiteral(" pos ") + QString::number(Form1->spiel.Spielposition)));
    const int n = Form1->Laenderanzahl;
    const int gewaehlt = richtig ? land : (land + 1) % n;
    Bildknopf *knopf = spieler2 ? Form1->Laenderbuttons2[gewaehlt] : Form1->Laenderbuttons[gewaehlt];
    QVERIFY(knopf->isEnabled());
    knopf->click();
}

void QuizWindowTest::tenCoinGameWithSevenRightAnswers()
{
    Form1->NeuesSpiel1->trigger();
    QVERIFY(Form1->Spiellaeuft);
    QCOMPARE(Form1->spiel.Spielmuenzen.size(), 10);
    QVERIFY(Form1->Aktuellimages[2]->datei().contains(QStringLiteral("/Muenzen/")));
    for (int i = 0; i < 10; ++i) {
        m_umgebung->vergehe(3.0);
        antworte(i % 10 < 7);
        if (i < 9)
            QCOMPARE(Form1->reihenlabels[1]->palette().color(QPalette::WindowText) == QColor(0, 128, 0),
                     i < 7);
    }
    QVERIFY(!Form1->Spiellaeuft);
    QCOMPARE(Form1->spiel.Trefferkette, QStringLiteral("RRRRRRR"));
    // The result dialog, then the highscore with the game's numbers.
    QCOMPARE(m_meldungen->gezeigt.size(), 2);
    QVERIFY(m_meldungen->gezeigt[0].text.contains(QStringLiteral("7")));
    QCOMPARE(m_highscoreFenster, 1);
    const highscore::Eintrag &e = Form4->tabellen()[0][0];
    QCOMPARE(e.name, QStringLiteral("Tester"));
    QCOMPARE(e.richtige, QStringLiteral("7"));
    QCOMPARE(e.gespielt, QStringLiteral("10"));
    QCOMPARE(e.spielzeit.left(2), QStringLiteral("30"));
    // Seven right answers earn "25 Münzen" on the way.
    QVERIFY(Form1->mittel->isEnabled());
    QVERIFY(m_meldungen->gezeigt[1].text.startsWith(QStringLiteral("Text 111")));
}

void QuizWindowTest::keyboardAnswersByCountryCode()
{
    Form1->NeuesSpiel1->trigger();
    const int land = landDerMuenze();
    const QString code = Form1->spiel.Laenderkuerzel[land];
    // The letters the wrong way round answer nothing.
    QTest::keyClick(Form1, code[1].toLatin1());
    QTest::keyClick(Form1, code[0].toLatin1());
    QCOMPARE(Form1->spiel.Spielposition, 1);
    // The reversed attempt left the code's first letter behind as the last key. The period
    // replaces it, so the code is typed from a fresh start.
    QTest::keyClick(Form1, Qt::Key_Period);
    QTest::keyClick(Form1, code[0].toLatin1());
    QTest::keyClick(Form1, code[1].toLatin1());
    QCOMPARE(Form1->spiel.Trefferkette, QStringLiteral("R"));
    QCOMPARE(Form1->spiel.Letztetaste, '.');
    // Keypad: player 1 types the country's number + 10 when playing alone.
    const int naechstes = landDerMuenze();
    QTest::keyClick(Form1, char('1'), Qt::KeypadModifier);
    // For country 2 the keys are 1 and 2, read as 12. A single digit carries the index, so it must
    // stay below 10.
    QTest::keyClick(Form1, char('0' + naechstes), Qt::KeypadModifier);
    QCOMPARE(Form1->spiel.Trefferkette, QStringLiteral("RR"));
    // F3 pauses, F3 again continues.
    QTest::keyClick(Form1, Qt::Key_F3);
    QVERIFY(Form1->Pause1->isChecked());
    QTest::keyClick(Form1, Qt::Key_F3);
    QVERIFY(!Form1->Pause1->isChecked());
}

void QuizWindowTest::jokerKeysPressTheirButtons()
{
    // The time game hands out the free shot.
    Form1->Zeitspiel->setEnabled(true);
    Form1->Zeitspiel->trigger();
    Form1->NeuesSpiel1->trigger();
    // "4" is the free shot: the coin counts as named right and the next one is shown.
    QVERIFY(Form1->Joker.Freischuss[0]->isEnabled());
    QTest::keyClick(Form1, '4');
    QVERIFY(!Form1->Joker.Freischuss[0]->isEnabled());
    QCOMPARE(Form1->spiel.Trefferkette, QStringLiteral("R"));
    // "2" the second change joker; the letters typed after it still answer the new coin.
    QTest::keyClick(Form1, '2');
    QVERIFY(Form1->Joker.Wechsel[0]->isEnabled());
    QVERIFY(!Form1->Joker.Wechsel[1]->isEnabled());
    const QString code = Form1->spiel.Laenderkuerzel[landDerMuenze()];
    QTest::keyClick(Form1, code[0].toLatin1());
    QTest::keyClick(Form1, code[1].toLatin1());
    QCOMPARE(Form1->spiel.Trefferkette, QStringLiteral("RR"));
    // Paused, no joker key reaches its button.
    QTest::keyClick(Form1, Qt::Key_F3);
    QTest::keyClick(Form1, '3');
    QTest::keyClick(Form1, Qt::Key_F3);
    QVERIFY(!Form1->Pause1->isChecked());
    QVERIFY(Form1->Joker.Wechsel[2]->isEnabled());
}

void QuizWindowTest::theNextCoinIsMadeWhileThePlayerThinks()
{
    Form1->NeuesSpiel1->trigger();
    antworte(true);
    // While the player looks at this coin, the next one is made; gone from the disk after that, it
    // still shows when the answer brings it on.
    const Spielzustand &s = Form1->spiel;
    const QString naechste = quiz::muenzdatei(s, s.Spielmuenzen[s.Spielposition]).replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString datei = m_ordner->datei(QStringLiteral("Muenzen/") + naechste);
    QVERIFY(QFile::exists(datei));
    const QImage erwartet = emf::render(*daten::bytesLesen(datei), Form1->Aktuellimages[2]->size());
    QVERIFY(!erwartet.isNull());
    Bilddienst::instanz().abwarten();
    QVERIFY(QFile::remove(datei));
    QTest::keyClick(Form1, s.Laenderkuerzel[landDerMuenze()][0].toLatin1());
    QTest::keyClick(Form1, s.Laenderkuerzel[landDerMuenze()][1].toLatin1());
    QCOMPARE(s.Trefferkette, QStringLiteral("RR"));
    QVERIFY(Form1->Aktuellimages[2]->datei().endsWith(naechste));
    QCOMPARE(Form1->Aktuellimages[2]->gezeigtesBild(), erwartet);
}

void QuizWindowTest::twoPlayerPointsAddUp()
{
    Form1->ZweiSpieler1->trigger();
    QVERIFY(Form1->ZweiSpieler1->isChecked());
    QVERIFY(!Form1->laendergruppe2->isHidden());
    Form1->NeuesSpiel1->trigger();
    for (int i = 0; i < 10; ++i)
        antworte(i % 3 != 0, i % 2 == 1);
    QVERIFY(!Form1->Spiellaeuft);
    const int spieler2 = Form1->spiel.PunkteSpieler2;
    QVERIFY(spieler2 > 0 && spieler2 < 10);
    // A two-player game makes no highscore entry.
    QCOMPARE(m_highscoreFenster, 0);
    QVERIFY(m_meldungen->gezeigt.last().text.contains(QString::number(10 - spieler2)));
}

void QuizWindowTest::noSoundWhenSoundIsOff()
{
    Form1->NeuesSpiel1->trigger();
    antworte(true);
    antworte(false);
    // Channel 0 is the main window's; the splash window plays its intro on a channel of its own.
    QCOMPARE(m_ton->gespielt.count(0), 3);
    QVERIFY(m_ton->geoeffnet.contains(QStringLiteral("12.rsm")));
    QVERIFY(m_ton->geoeffnet.contains(QStringLiteral("2.rsm")) && m_ton->geoeffnet.contains(QStringLiteral("3.rsm")));

    Form1->Sound1->trigger();
    QVERIFY(!Form1->Sound1->isChecked());
    // Emptied after the switch, so what was played before it cannot hide or fake a result. The
    // answer and the abort below must then neither play nor load a file.
    m_ton->gespielt.clear();
    m_ton->geoeffnet.clear();
    antworte(true);
    Form1->Spielabbrechen1->trigger();
    QVERIFY(m_ton->gespielt.isEmpty());
    QVERIFY(m_ton->geoeffnet.isEmpty());
}

void QuizWindowTest::timeGameTimesOut()
{
    Form1->Zeitspiel->setEnabled(true);
    Form1->Zeitspiel->trigger();
    QCOMPARE(Form1->spiel.Spielart, Spielart::MuenzeRaten);
    QVERIFY(!Form1->zeitzeile[1]->isHidden());
    Form1->NeuesSpiel1->trigger();
    QVERIFY(Form1->Spiellaeuft);
    Form1->spieluhr->stop();
    m_umgebung->vergehe(600);
    Form1->Timer1Timer();
    QVERIFY(!Form1->Spiellaeuft);
    // No right answer: the highscore says so and makes no entry.
    QCOMPARE(m_highscoreFenster, 1);
    QVERIFY(std::any_of(m_meldungen->gezeigt.cbegin(), m_meldungen->gezeigt.cend(),
                        [](const Meldung &m) { return m.text == QStringLiteral("Text 112"); }));
    QCOMPARE(Form4->tabellen()[1].size(), 1);
}

void QuizWindowTest::levelNeedsEnoughCoins()
{
    Form1->mittel->setEnabled(true);
    // 96 coins selected; keep only the 2-euro coins (12) and ask for 25.
    Form1->Euromuenzen1->trigger();
    Form1->Muenzartmenue[6]->trigger();
    Form1->Muenzartmenue[8]->trigger();
    Form1->Muenzartmenue[9]->trigger();
    // Twelve coins are enough for the level of 10 but not for 25, which sets up the refusal.
    QCOMPARE(Form1->Auswahlanzahl(), 12);
    m_meldungen->gezeigt.clear();
    Form1->mittel->trigger();
    QCOMPARE(m_meldungen->gezeigt.size(), 1);
    QCOMPARE(m_meldungen->gezeigt[0].text, QStringLiteral("Text 63"));
    // The refused choice must not stay ticked: the menu goes back to the old level, and the coin
    // count keeps its 10.
    QVERIFY(Form1->klein->isChecked() && !Form1->mittel->isChecked());
    QCOMPARE(Form1->spiel.Muenzanzahl, 10);
}

// A country that took part in no common issue has no G coin: the menu counts the others' coins, a game
// of common issues is dealt from them alone, "2 pro Land" says it cannot be filled, and the count table
// shows the gap.
void QuizWindowTest::commonIssuesWithACountryThatHasNone()
{
    zerstoereFenster();
    m_ordner->landHinzufuegen(QStringLiteral("Zypern"), QStringLiteral("CY"), 4);
    for (int i = 0; i < 4; ++i)
        m_ordner->entferne(QStringLiteral("Muenzen/San Marino/G_%1.emf").arg(i));
    QVERIFY(erzeugeFenster());
    Form1->keine1->trigger();
    Form1->Muenzartmenue[9]->trigger();
    QVERIFY2(Form1->Muenzartmenue[9]->text().endsWith(QStringLiteral("(12)")),
             qPrintable(Form1->Muenzartmenue[9]->text()));
    QCOMPARE(Form1->Auswahlanzahl(), 12);

    m_meldungen->gezeigt.clear();
    Form1->NeuesSpiel1->trigger();
    QVERIFY(Form1->Spiellaeuft);
    for (int i = 0; i < 10; ++i) {
        QVERIFY(Form1->spiel.Loesung != QStringLiteral("San Marino"));
        m_umgebung->vergehe(3.0);
        antworte(true);
    }
    QVERIFY(!Form1->Spiellaeuft);
    QCOMPARE(Form1->spiel.Trefferkette, QStringLiteral("RRRRRRRRRR"));
    QCOMPARE(Form4->tabellen()[0][0].richtige, QStringLiteral("10"));

    Form1->ZweiProLand->setEnabled(true);
    m_meldungen->gezeigt.clear();
    Form1->ZweiProLand->trigger();
    QCOMPARE(m_meldungen->gezeigt.size(), 1);
    QCOMPARE(m_meldungen->gezeigt[0].text, QStringLiteral("Text 75"));
    QVERIFY(!Form1->NeuesSpiel1->isEnabled());

    Form1->Muenzenueberblick1Click();
    Form6->Anzahltabelle1->trigger();
    const QTableWidget *grid = Form6->StringGrid1;
    int sm = 0;
    while (sm < grid->columnCount() && grid->item(0, sm)->text() != QStringLiteral("San Marino"))
        ++sm;
    QVERIFY(sm < grid->columnCount() - 1);
    QCOMPARE(grid->item(10, sm)->text(), QStringLiteral("% 0 %"));
    QCOMPARE(grid->item(9, sm)->text(), QStringLiteral("4"));
    QCOMPARE(grid->item(10, grid->columnCount() - 1)->text(), QStringLiteral("12"));
    QCOMPARE(grid->item(13, sm)->text(), QStringLiteral("44"));
}

void QuizWindowTest::modifierKeys()
{
    // Alt+F4 belongs to the system; Shift+F4 opens the highscores.
    QTest::keyClick(Form1, Qt::Key_F4, Qt::AltModifier);
    QCOMPARE(m_highscoreFenster, 0);
    QTest::keyClick(Form1, Qt::Key_F4, Qt::ShiftModifier);
    QCOMPARE(m_highscoreFenster, 1);
    // Only exactly Ctrl+S switches the sound.
    QTest::keyClick(Form1, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(Form1->Sound1->isChecked());
    QTest::keyClick(Form1, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!Form1->Sound1->isChecked());
    // Keypad "+" drops a half-typed player-2 number.
    Form1->NeuesSpiel1->trigger();
    QTest::keyClick(Form1, char('1'), Qt::KeypadModifier);
    // The first digit waits here for a second one. The plus key sets it back to 0, so the next
    // digit begins a new number.
    QCOMPARE(Form1->spiel.Tastenzahl, 1);
    QTest::keyClick(Form1, char('+'), Qt::KeypadModifier);
    QCOMPARE(Form1->spiel.Tastenzahl, 0);
    // F2 does nothing while too few coins are selected.
    Form1->Spielabbrechen1->trigger();
    // The running game has to end first, or the last check could not tell whether F2 had started
    // one.
    Form1->keine1->trigger();
    QTest::keyClick(Form1, Qt::Key_F2);
    QVERIFY(!Form1->Spiellaeuft);
}

QTEST_MAIN(QuizWindowTest)
#include "test_quizwindow.moc"
