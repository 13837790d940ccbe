// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// Both memory games played through the main window as a player would: clicks and keys on the cards,
// the gauges, the end with its unlock, the board's size, card kinds and covers.

#include "QuizFixture.h"
#include "TestSupport.h"
#include "core/DataFiles.h"
#include "core/PictureControl.h"
#include "core/Settings.h"
#include "memory/CoverDialog.h"
#include "memory/rules/MemoryRules.h"
#include "shell/Forms.h"
#include "shell/Startup.h"
#include "shell/TForm1.h"
#include "windows/Nebenfenster.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace testsupport;

// Drives the real main window through both memory games and compares what the cards show with the
// state behind them. Each test gets its own data folder, language file and message recorder from
// init(), may still change the folder, and then calls starte() to open the window. From there it
// clicks cards through the handler, triggers menu actions or sends keys. The helpers read the
// dealt cards and partners from Form1->spiel, so a test can pick a matching or a wrong card on
// purpose, whatever the deal was.
class MemoryWindowTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs init() and cleanup() around every test, and around each data row of a
    // data-driven one.
    void init();
    void cleanup();
    void perfectGameUnlocksTheTimeGameOnce();
    void unmatchedCardsTurnBack();
    void dealNeedsEnoughCandidates_data();
    void dealNeedsEnoughCandidates();
    void sizeChangeAbortsAndCardKindButtons();
    void coverPictures();
    void keyboardPlayNamesAndPause();

private:
    // Kept apart from init() so that a test can add or remove files before the window reads the
    // data folder.
    void starte();
    // Calls the click handler directly, with no mouse event, so a disabled button does not hold
    // the click back. Callers that care check isEnabled() themselves.
    void klicke(int karte) { Form1->ImageMemoryClick(karte); }
    QString zeigt(int karte) const { return Form1->Memoryimages[karte]->datei(); }
    // Full path of a card's face. Memorykarten holds it relative to the coin folder, as in
    // "Malta\2e_0.emf". A card lies face up when zeigt() equals this path.
    QString gesicht(int karte) const
    {
        return daten::pfad(Form1->Programmordner,
                           QStringLiteral("\\Muenzen\\") + Form1->spiel.Memorykarten[karte]);
    }
    int partner(int karte) const { return Form1->spiel.Memorypartner[karte]; }
    // Some card other than `karte` and its partner.
    int fremde(int karte) const
    {
        // Cards of found pairs are disabled and therefore skipped. The lowest fitting index wins,
        // so repeated calls give the same card until another pair is found.
        for (int i = 0; i < Form1->Memorybuttons.size(); ++i)
            if (i != karte && i != partner(karte) && Form1->Memorybuttons[i]->isEnabled())
                return i;
        // Callers use the result as an index without checking it, so they need a board with at
        // least one other pair still to find.
        return -1;
    }
    int meldungen(const QString &text) const
    {
        return int(std::count_if(m_meldungen->gezeigt.cbegin(), m_meldungen->gezeigt.cend(),
                                 [&](const Meldung &m) { return m.text.startsWith(text); }));
    }
    void spieleDurch();

    std::unique_ptr<quizfix::Umgebung> m_umgebung;
    std::unique_ptr<Datenordner> m_ordner;
    std::unique_ptr<SkriptMeldungen> m_meldungen;
};

void MemoryWindowTest::init()
{
    m_umgebung = std::make_unique<quizfix::Umgebung>(11);
    m_ordner = std::make_unique<Datenordner>(true);
    // The line at zero-based index i holds game text number i minus dialogtexte::Anzahl, which is
    // why the loop starts at the current size minus that count. The tests rely on this numbering
    // when they expect "Text 90" and the like.
    QStringList sprache = sprachzeilen();
    // The game's texts beyond those the fixture writes, up to the memory cards' own.
    for (int n = int(sprache.size()) - dialogtexte::Anzahl; n <= memory::texte::Vorderseite; ++n)
        sprache << QStringLiteral("Text %1").arg(n);
    schreibeSprache(m_ordner->datei(QStringLiteral("Sprachen")), QStringLiteral("Deutsch.lan"), sprache);
    m_meldungen = std::make_unique<SkriptMeldungen>();
    // Rejects a modal side window at once, so no test is left waiting for a player to close it.
    Nebenfenster::modalHook = [](Nebenfenster *f) {
        f->reject();
        return f->result();
    };
}

void MemoryWindowTest::starte()
{
    richteAnwendungEin();
    QVERIFY(erzeugeFenster());
    Form1->Sound1->setChecked(false);
    // Drops messages from the start-up, so that tests can count from the first message of the
    // game.
    m_meldungen->gezeigt.clear();
}

void MemoryWindowTest::cleanup()
{
    // The window goes first, while the folder, the recorder and the environment it may still use
    // exist. These are then released in the reverse order of their creation.
    zerstoereFenster();
    // A file choice set by a test can capture that test's local variables by reference, so it must
    // not outlive the test, even after a failed check.
    deckblattwahl::setzeAuswahl(nullptr);
    Nebenfenster::modalHook = nullptr;
    m_meldungen.reset();
    m_ordner.reset();
    m_umgebung.reset();
}

void MemoryWindowTest::spieleDurch()
{
    // Finds every remaining pair without a miss. Both cards of a pair are disabled once found, so
    // the loop passes over the partner when it gets there. No single card may be open at the
    // start, or the first click would be matched against it.
    for (int i = 0; i < Form1->Memorybuttons.size(); ++i) {
        if (!Form1->Memorybuttons[i]->isEnabled())
            continue;
        klicke(i);
        klicke(partner(i));
    }
}

void MemoryWindowTest::perfectGameUnlocksTheTimeGameOnce()
{
    starte();
    QVERIFY(!Form1->Zeitspiel->isEnabled());
    Form1->Memory1->trigger();
    QVERIFY(Form1->Memory1->isChecked());
    QVERIFY(!Form1->memorygruppe->isHidden() && Form1->flaggengruppe->isHidden());
    QVERIFY(!Form1->Muenze1->isEnabled());
    QCOMPARE(Form1->Memorybuttons.size(), 20);

    // A click with no game running deals and turns the clicked card.
    klicke(3);
    QVERIFY(Form1->Spiellaeuft);
    QVERIFY(!Form1->muenzwertgruppe->isEnabled());
    QCOMPARE(zeigt(3), gesicht(3));
    QCOMPARE(zeigt(partner(3)), Form1->spiel.Deckblattdatei);
    QCOMPARE(Form1->trefferbalken->text(), QStringLiteral("0%"));
    // Only 2-euro coins are ticked: every pair is one of them, each coin at most once.
    QSet<QString> faces;
    for (int i = 0; i < 20; ++i) {
        QCOMPARE(Form1->spiel.Memorykarten[partner(i)], Form1->spiel.Memorykarten[i]);
        // The part after the last backslash is the file name: "Malta\2e_0.emf" gives "2e_0.emf".
        QVERIFY(
            Form1->spiel.Memorykarten[i].section(QLatin1Char('\\'), -1).startsWith(QStringLiteral("2e_")));
        faces.insert(Form1->spiel.Memorykarten[i]);
    }
    QCOMPARE(faces.size(), 10);

    klicke(partner(3));
    QVERIFY(!Form1->Memorybuttons[3]->isEnabled() && !Form1->Memorybuttons[partner(3)]->isEnabled());
    QCOMPARE(zeigt(3), gesicht(3));
    // One of ten pairs is found, hence 10% progress. It took a single try, so the hit rate is
    // 100%.
    QCOMPARE(Form1->fortschrittsbalken->text(), QStringLiteral("10%"));
    QCOMPARE(Form1->trefferbalken->text(), QStringLiteral("100%"));

    // A pause of a minute does not count.
    m_umgebung->vergehe(5.0);
    Form1->Pause1->trigger();
    m_umgebung->vergehe(60.0);
    Form1->Pause1->trigger();
    // With the 5 seconds before the pause this makes 12.25 seconds of play. The 60 seconds lie
    // between the two triggers of Pause1 and must not show up in the message.
    m_umgebung->vergehe(7.25);
    spieleDurch();
    QVERIFY(!Form1->Spiellaeuft);
    QVERIFY(Form1->muenzwertgruppe->isEnabled());
    QVERIFY(!Form1->Pause1->isEnabled());
    QCOMPARE(Form1->fortschrittsbalken->text(), QStringLiteral("100%"));
    QCOMPARE(Form1->trefferbalken->text(), QStringLiteral("100%"));
    for (int i = 0; i < 20; ++i) {
        QVERIFY(!Form1->Memorybuttons[i]->isEnabled());
        QCOMPARE(zeigt(i), gesicht(i));
    }
    // The time is formatted as the system locale writes it, so the expected text has a decimal
    // comma or point to suit the machine.
    QLocale format = QLocale::system();
    format.setNumberOptions(QLocale::OmitGroupSeparator);
    // value() returns an empty message when the list is too short, so a missing message fails the
    // comparison and does not stop the program.
    QCOMPARE(m_meldungen->gezeigt.value(0).text,
             QStringLiteral("Text 73 ") + format.toString(12.25, 'f', 2) + QStringLiteral(" Text 74"));
    QCOMPARE(m_meldungen->gezeigt.value(1).text, QStringLiteral("Text 111\nText 38"));
    QCOMPARE(m_meldungen->gezeigt.size(), 2);
    QVERIFY(Form1->Zeitspiel->isEnabled());
    // Saved at once, not only when the window closes.
    const auto zeilen = daten::zeilenLesen(m_ordner->datei(QStringLiteral("Einstellungen.set")));
    // The window is still open here, so the unlock can only have reached the file by being written
    // when the game ended.
    QVERIFY(zeilen && einstellungen::lesen(*zeilen).bonus[1]);

    // The second completion shows only its time.
    m_meldungen->gezeigt.clear();
    Form1->NeuesSpiel1->trigger();
    QVERIFY(Form1->Spiellaeuft);
    spieleDurch();
    QVERIFY(!Form1->Spiellaeuft);
    QCOMPARE(m_meldungen->gezeigt.size(), 1);
    QCOMPARE(meldungen(QStringLiteral("Text 111")), 0);

    // The time game just earned can be played.
    Form1->Zeitspiel->trigger();
    QCOMPARE(Form1->spiel.Spielart, Spielart::MuenzeRaten);
    QVERIFY(Form1->memorygruppe->isHidden());
    Form1->NeuesSpiel1->trigger();
    QVERIFY(Form1->Spiellaeuft);
}

void MemoryWindowTest::unmatchedCardsTurnBack()
{
    starte();
    Form1->Memory1->trigger();
    // Deals without turning a card. Partners are known only after the deal, so fremde() has to
    // come later.
    Form1->NeuesSpiel1->trigger();
    const int a = 0, b = fremde(0);
    klicke(a);
    // The only open card clicked again turns face down.
    klicke(a);
    QCOMPARE(zeigt(a), Form1->spiel.Deckblattdatei);
    QVERIFY(!Form1->memoryregeln().offen(a));
    // A tick with no card open must change nothing: the next two clicks still open a and b as
    // usual.
    Form1->Timer4Timer();

    klicke(a);
    klicke(b);
    QCOMPARE(zeigt(a), gesicht(a));
    QCOMPARE(zeigt(b), gesicht(b));
    // The test does not wait for events, so the timer does not fire by itself. Ticks are made by
    // calling Timer4Timer directly, which also saves the second of waiting.
    QVERIFY(Form1->zudeckTimer->isActive() && Form1->zudeckTimer->isSingleShot());
    QCOMPARE(Form1->zudeckTimer->interval(), 1000);
    // A third click turns both back at once and opens its own card.
    const int c = partner(a);
    // c is the partner of a, yet this makes no pair: a is turned back before c is opened, so c is
    // the only open card.
    klicke(c);
    QCOMPARE(zeigt(a), Form1->spiel.Deckblattdatei);
    QCOMPARE(zeigt(b), Form1->spiel.Deckblattdatei);
    QCOMPARE(zeigt(c), gesicht(c));
    // The tick that was due for a and b is cancelled; otherwise it would arrive while c lies open.
    QVERIFY(!Form1->zudeckTimer->isActive());
    // Two that do not match close when the timer ticks.
    const int d = fremde(c);
    klicke(d);
    QVERIFY(Form1->zudeckTimer->isActive());
    QCOMPARE(zeigt(d), gesicht(d));
    Form1->Timer4Timer();
    QCOMPARE(zeigt(c), Form1->spiel.Deckblattdatei);
    QCOMPARE(zeigt(d), Form1->spiel.Deckblattdatei);
    QVERIFY(Form1->Memorybuttons[c]->isEnabled() && Form1->Memorybuttons[d]->isEnabled());
    // Five turns, no pair.
    QCOMPARE(Form1->trefferbalken->maximum(), 6);
    QCOMPARE(Form1->trefferbalken->text(), QStringLiteral("0%"));
}

void MemoryWindowTest::dealNeedsEnoughCandidates_data()
{
    QTest::addColumn<bool>("landUndMuenze");
    // An index into the size list, not a number of cards: 0 is 4 x 4 and 5 is 8 x 5.
    QTest::addColumn<int>("groesse");
    QTest::addColumn<int>("zweiEuroWeg"); // of the 12 coins of kind 8 in the folder
    QTest::addColumn<int>("weitereLaender");
    QTest::addColumn<bool>("spiel");
    // 16 cards need 8 pairs. Taking 5 of the 12 coins away leaves 7, one too few; the next row
    // takes 4 and leaves exactly 8.
    QTest::newRow("4 x 4, seven 2-euro coins") << false << 0 << 5 << 0 << false;
    QTest::newRow("4 x 4, eight 2-euro coins") << false << 0 << 4 << 0 << true;
    // 40 cards need 20 pairs and so 20 countries. The folder brings three of its own, so 16 more
    // make 19 and 17 more make 20.
    QTest::newRow("8 x 5 country and coin, 19 countries") << true << 5 << 0 << 16 << false;
    QTest::newRow("8 x 5 country and coin, 20 countries") << true << 5 << 0 << 17 << true;
}

void MemoryWindowTest::dealNeedsEnoughCandidates()
{
    QFETCH(bool, landUndMuenze);
    QFETCH(int, groesse);
    QFETCH(int, zweiEuroWeg);
    QFETCH(int, weitereLaender);
    QFETCH(bool, spiel);
    // Takes Deutschland's four coins first, then Malta's: for five, i = 4 removes Malta's
    // 2e_0.emf. This and the added countries must be in place before starte().
    for (int i = 0; i < zweiEuroWeg; ++i)
        m_ordner->entferne(QStringLiteral("Muenzen/%1/2e_%2.emf")
                               .arg(i < 4 ? QStringLiteral("Deutschland") : QStringLiteral("Malta"))
                               .arg(i % 4));
    for (int i = 0; i < weitereLaender; ++i)
        m_ordner->landHinzufuegen(QStringLiteral("Land%1").arg(i, 2, 10, QLatin1Char('0')),
                                  QStringLiteral("Q%1").arg(QChar(u'A' + i)), 1);
    starte();
    if (landUndMuenze) {
        // A disabled QAction ignores trigger(), so the game is enabled by hand and need not be
        // earned first.
        Form1->Memory2->setEnabled(true);
        Form1->Memory2->trigger();
        QVERIFY(!Form1->Memorycheckboxes[0]->isEnabled() && !Form1->Memorycheckboxes[0]->isChecked());
    } else {
        Form1->Memory1->trigger();
    }
    Form1->groessenwahl->setCurrentIndex(groesse);
    // Read after the size change, which replaces the cards.
    const int n = int(Form1->Memorybuttons.size());
    m_meldungen->gezeigt.clear();
    klicke(0);
    QCOMPARE(Form1->Spiellaeuft, spiel);
    if (!spiel) {
        QCOMPARE(m_meldungen->gezeigt.size(), 1);
        QCOMPARE(m_meldungen->gezeigt[0].text, QStringLiteral("Text 90"));
        QCOMPARE(m_meldungen->gezeigt[0].art, Meldungsart::Warnung);
        QCOMPARE(Form1->focusWidget(), Form1->Memorycheckboxes[memory::ZweiEuroBox]);
        // No card was turned, the board is as it was.
        for (int i = 0; i < n; ++i)
            QVERIFY(zeigt(i).endsWith(QStringLiteral("Leer.emf"), Qt::CaseInsensitive));
        QVERIFY(!Form1->Pause1->isEnabled());
        return;
    }
    QCOMPARE(zeigt(0), gesicht(0));
    if (!landUndMuenze)
        return;
    // A coin and its country's picture; every country in one pair only.
    QSet<QString> laender;
    for (int i = 0; i < n; ++i) {
        const QString &karte = Form1->spiel.Memorykarten[i];
        const QString &andere = Form1->spiel.Memorykarten[partner(i)];
        const QString land = quiz::landVon(karte);
        QCOMPARE(quiz::landVon(andere), land);
        // True when exactly one of the two cards is the country's own picture, for example
        // "Malta\Malta.emf" beside one of Malta's coins.
        QVERIFY((karte == land + QLatin1Char('\\') + land + QStringLiteral(".emf")) !=
                (andere == land + QLatin1Char('\\') + land + QStringLiteral(".emf")));
        laender.insert(land);
    }
    // 20 different countries on 20 pairs leave no room for one that appears twice.
    QCOMPARE(laender.size(), 20);
}

void MemoryWindowTest::sizeChangeAbortsAndCardKindButtons()
{
    starte();
    Form1->Memory1->trigger();
    Form1->NeuesSpiel1->trigger();
    klicke(0);
    Form1->groessenwahl->setCurrentIndex(5);
    QVERIFY(!Form1->Spiellaeuft);
    QVERIFY(!Form1->Pause1->isEnabled());
    QCOMPARE(Form1->statusrechts->text(), QStringLiteral("Text 62"));
    QCOMPARE(Form1->Memorybuttons.size(), 40);
    // Searches the window itself and not the list, so that the 20 old buttons must really be gone.
    // Had they stayed as children, 60 would be found.
    QCOMPARE(Form1->findChildren<QPushButton *>(QRegularExpression(QStringLiteral("^Memorybuttons_"))).size(),
             40);
    QVERIFY(Form1->muenzwertgruppe->isEnabled());
    for (int i = 0; i < 40; ++i) {
        QVERIFY(zeigt(i).endsWith(QStringLiteral("Leer.emf"), Qt::CaseInsensitive));
        QVERIFY(Form1->Memorybuttons[i]->isVisible());
    }
    // The new cards fill a centred 8 x 5 grid left of the column.
    const QRect erste = Form1->Memorybuttons[0]->geometry(), letzte = Form1->Memorybuttons[39]->geometry();
    // Card 39 lies in the fifth row, four steps of card height plus gap below card 0.
    QCOMPARE(letzte.top() - erste.top(), 4 * (erste.height() + Form1->spiel.Abstand));
    QVERIFY(letzte.right() < Form1->groessengruppe->x());
    // The picture starts 2 pixels in and is 6 smaller than the button, which leaves 4 pixels free
    // at the right and bottom.
    QCOMPARE(Form1->Memoryimages[0]->geometry(), QRect(2, 2, erste.width() - 6, erste.height() - 6));

    // "alle wählen" ticks only what can be ticked; "keine wählen" clears every box.
    Form1->Memory2->setEnabled(true);
    // In this game the box for the common sides is disabled, so box 0 is the one that must stay
    // unticked.
    Form1->Memory2->trigger();
    Form1->alleWaehlen->click();
    for (int i = 0; i < memory::Kartenartenanzahl; ++i)
        QCOMPARE(Form1->Memorycheckboxes[i]->isChecked(), i != 0);
    Form1->keineWaehlen->click();
    for (QCheckBox *box : std::as_const(Form1->Memorycheckboxes))
        QVERIFY(!box->isChecked());
    // Back in the first game box 0 can be ticked again. All boxes were cleared just before, so a
    // tick found there below comes from the button.
    Form1->Memory1->trigger();
    QVERIFY(Form1->Memorycheckboxes[0]->isEnabled());
    Form1->alleWaehlen->click();
    QVERIFY(Form1->Memorycheckboxes[0]->isChecked());
}

void MemoryWindowTest::coverPictures()
{
    // A second cover and a damaged one beside the test folder's own.
    QFile::copy(m_ordner->datei(QStringLiteral("Muenzen/Vorderseiten/deckblatt.emf")),
                m_ordner->datei(QStringLiteral("Muenzen/Vorderseiten/deckblatt2.emf")));
    QDir().mkpath(m_ordner->datei(QStringLiteral("anderswo")));
    QFile::copy(m_ordner->datei(QStringLiteral("Muenzen/Vorderseiten/deckblatt.emf")),
                m_ordner->datei(QStringLiteral("anderswo/deckblatt9.emf")));
    // The name fits the cover pattern but the content is no picture, so the file can be chosen and
    // fails only on loading.
    daten::bytesSchreiben(m_ordner->datei(QStringLiteral("anderswo/deckblattkaputt.emf")), "nicht EMF");
    starte();
    // Only the two covers in Muenzen/Vorderseiten get a thumbnail; the files in the other folder
    // do not.
    QCOMPARE(Form1->Deckblattimages.size(), 2);
    Form1->Memory1->trigger();
    Form1->NeuesSpiel1->trigger();
    klicke(0);
    const int paar = partner(0);
    klicke(paar);
    // Opening a card does not disable it, so the same call on the next line returns the card just
    // opened.
    klicke(fremde(0));
    const int offen = fremde(0);

    Form1->DeckblattClick(1);
    const QString zweites = Form1->Deckblattimages[1]->datei();
    QCOMPARE(Form1->spiel.Deckblattdatei, zweites);
    QVERIFY(Form1->Deckblattrahmen->geometry().contains(Form1->Deckblattimages[1]->geometry()));
    // The open card shows the cover too and still counts as open; found pairs keep their faces.
    QCOMPARE(zeigt(offen), zweites);
    QVERIFY(Form1->memoryregeln().offen(offen));
    QCOMPARE(zeigt(paar), gesicht(paar));
    QCOMPARE(zeigt(fremde(offen)), zweites);

    // From another folder: the cards change, the frame stays.
    QString filter;
    QString startdatei;
    // Stands in for the file dialog and records what it was given: the current cover as the
    // starting point, and the filter.
    deckblattwahl::setzeAuswahl(
        [&](QWidget *, const QString &datei, const QString &f) -> std::optional<QString> {
            filter = f;
            startdatei = datei;
            return m_ordner->datei(QStringLiteral("anderswo/deckblatt9.emf"));
        });
    const QRect rahmen = Form1->Deckblattrahmen->geometry();
    Form1->Memorydeckblatt1->trigger();
    QCOMPARE(startdatei, zweites);
    QCOMPARE(filter, QStringLiteral("Text 98 (deckblatt*.emf)|deckblatt*.emf"));
    // The description already has the pattern in brackets, which is the form Qt's file dialog
    // reads, so the part after the bar is dropped.
    QCOMPARE(deckblattwahl::qtFilter(filter), QStringLiteral("Text 98 (deckblatt*.emf)"));
    QCOMPARE(zeigt(offen), m_ordner->datei(QStringLiteral("anderswo/deckblatt9.emf")));
    QCOMPARE(Form1->Deckblattrahmen->geometry(), rahmen);

    // A damaged file changes nothing and is reported when the game is over; a cancelled dialog
    // changes nothing either.
    m_meldungen->gezeigt.clear();
    deckblattwahl::setzeAuswahl([&](QWidget *, const QString &, const QString &) -> std::optional<QString> {
        return m_ordner->datei(QStringLiteral("anderswo/deckblattkaputt.emf"));
    });
    Form1->Memorydeckblatt1->trigger();
    QCOMPARE(zeigt(offen), m_ordner->datei(QStringLiteral("anderswo/deckblatt9.emf")));
    // An empty optional stands for a cancelled dialog.
    deckblattwahl::setzeAuswahl(
        [](QWidget *, const QString &, const QString &) { return std::optional<QString>(); });
    Form1->Memorydeckblatt1->trigger();
    QCOMPARE(zeigt(offen), m_ordner->datei(QStringLiteral("anderswo/deckblatt9.emf")));
    // The dialog's own thumbnail file moves the frame back.
    deckblattwahl::setzeAuswahl([&](QWidget *, const QString &, const QString &) -> std::optional<QString> {
        return m_ordner->datei(QStringLiteral("Muenzen/Vorderseiten/deckblatt.emf"));
    });
    Form1->Memorydeckblatt1->trigger();
    QVERIFY(Form1->Deckblattrahmen->geometry().contains(Form1->Deckblattimages[0]->geometry()));
    QVERIFY(m_meldungen->gezeigt.isEmpty());
    Form1->Spielabbrechen1->trigger();
    // The message comes only after control returns to the event loop, so this check keeps
    // processing events until it appears or the wait runs out.
    QTRY_COMPARE(m_meldungen->gezeigt.size(), 1);
    QCOMPARE(m_meldungen->gezeigt[0].art, Meldungsart::Fehler);
    QVERIFY(m_meldungen->gezeigt[0].text.contains(QStringLiteral("deckblattkaputt.emf")));
}

void MemoryWindowTest::keyboardPlayNamesAndPause()
{
    starte();
    Form1->Memory1->trigger();
    QTest::keyClick(Form1, Qt::Key_F2);
    QVERIFY(Form1->Spiellaeuft);
    QCOMPARE(Form1->Memorybuttons[0]->accessibleName(), QStringLiteral("Text 173 1, Text 174"));
    // Arrows bring the focus into the grid and move it card by card.
    QTest::keyClick(Form1, Qt::Key_Right);
    QCOMPARE(Form1->focusWidget(), Form1->Memorybuttons[0]);
    QTest::keyClick(Form1->Memorybuttons[0], Qt::Key_Right);
    // The board of 20 is five cards wide, so one row down from card 1 is card 6.
    QTest::keyClick(Form1->Memorybuttons[1], Qt::Key_Down);
    QCOMPARE(Form1->focusWidget(), Form1->Memorybuttons[6]);
    QTest::keyClick(Form1->Memorybuttons[6], Qt::Key_Space);
    QCOMPARE(zeigt(6), gesicht(6));
    // Muenzdateien and Muenzlaender run in parallel: the place of the file in the first gives the
    // country's index in the second. Kind 8 fits because only 2-euro coins are ticked.
    const int land =
        Form1->spiel.Muenzlaender[8][Form1->spiel.Muenzdateien[8].indexOf(Form1->spiel.Memorykarten[6])];
    // Spoken card numbers start at 1, so card 6 is read as 7. The last part comes from the file
    // name: "2e_0.emf" gives "0.emf" after the underscore, and "0" without its ending.
    QCOMPARE(Form1->Memorybuttons[6]->accessibleName(),
             QStringLiteral("Text 173 7: ") + Form1->spiel.Laendernamen[land] +
                 QStringLiteral(", Text 30, ") +
                 Form1->spiel.Memorykarten[6].section(QLatin1Char('_'), -1).chopped(4));
    // Return turns the partner: a pair, whose cards the arrows then step over.
    const int p = partner(6);
    Form1->Memorybuttons[p]->setFocus();
    QTest::keyClick(Form1->Memorybuttons[p], Qt::Key_Return);
    QVERIFY(!Form1->Memorybuttons[6]->isEnabled());
    // The partner's place depends on the deal, and stepping over is checked only when it is close
    // by. From card 5, a pair at 6 and 7 leads to 8, and a pair at 6 and 8 leads to 7.
    if (p == 7 || p == 8) {
        Form1->Memorybuttons[5]->setFocus();
        QTest::keyClick(Form1->Memorybuttons[5], Qt::Key_Right);
        QCOMPARE(Form1->focusWidget(), Form1->Memorybuttons[p == 7 ? 8 : 7]);
    }
    QVERIFY(Form1->Memorybuttons[p]->accessibleName().startsWith(QStringLiteral("Text 173 %1: ").arg(p + 1)));

    // The pause hides the cards and locks the board.
    QTest::keyClick(Form1, Qt::Key_F3);
    QVERIFY(Form1->Pause1->isChecked());
    QVERIFY(Form1->Memoryimages[0]->isHidden());
    QVERIFY(!Form1->Memorybuttons[0]->isEnabled());
    QTest::keyClick(Form1, Qt::Key_F3);
    QVERIFY(!Form1->Memoryimages[0]->isHidden());
    QVERIFY(Form1->Memorybuttons[0]->isEnabled());
    // Ending the pause must not enable every card: those of a found pair stay locked.
    QVERIFY(!Form1->Memorybuttons[6]->isEnabled());

    // The size list answers the arrow keys too; a new size ends the game.
    Form1->groessenwahl->setFocus();
    QTest::keyClick(Form1->groessenwahl, Qt::Key_Down);
    // The list stood at entry 1, the board of 20 cards, so one step down gives entry 2 with 24.
    QCOMPARE(Form1->groessenwahl->currentIndex(), 2);
    QVERIFY(!Form1->Spiellaeuft);
    QCOMPARE(Form1->Memorybuttons.size(), 24);
    QCOMPARE(Form1->trefferbalken->accessibleName(), QStringLiteral("Text 89"));
}

QTEST_MAIN(MemoryWindowTest)
#include "test_memorywindow.moc"
