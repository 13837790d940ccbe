// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
// The highscore window end to end: a finished game is ranked, named, stored, and earns new levels.

#include "TestSupport.h"
#include "core/DataFiles.h"
#include "core/Settings.h"
#include "highscore/Spaltenbreite.h"
#include "highscore/TForm4.h"
#include "highscore/TForm5.h"
#include "highscore/rules/HighscoreFile.h"
#include "shell/Forms.h"
#include "shell/Startup.h"
#include "shell/TForm1.h"

#include <QAction>
#include <QApplication>
#include <QRegularExpression>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

using namespace testsupport;

class HighscoreWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void sixRightAnswersUnlockTwentyFiveCoins();
    void noRightAnswerMakesNoEntry();
    void invalidResultIsReported();
    void tabKeysWrapAround();
    void deletingLeavesTheDefaultEntries();
    void unlockIsSavedBeforeItIsAnnounced();
    void negativeScoreKeepsItsName();
    void unreadableFileRefusesTheNewEntryAloud();
    void longAndEmptyNames();
    void closingWritesOnlyWhatChanged();
    void columnWidthsAsIfEveryCellWereMeasured_data();
    void columnWidthsAsIfEveryCellWereMeasured();
    void startupChecksTheFileInItsTurn_data();
    void startupChecksTheFileInItsTurn();
    void aResultKeepsTheTablesNotYetShown();
    void namesBeyondTheCodePageAreKept_data();
    void namesBeyondTheCodePageAreKept();

private:
    // The data folder's highscore file with these plain lines.
    void schreibeHighscores(const QStringList &zeilen) const;

    std::unique_ptr<Datenordner> m_ordner;
    std::unique_ptr<SkriptMeldungen> m_meldungen;
    QString m_name = QStringLiteral("Anna");
    bool m_tippen = false; // the name typed key by key, as a keyboard of its script sends it
    int m_dialoge = 0;
    int m_fenster = 0;
};

void HighscoreWindowTest::schreibeHighscores(const QStringList &zeilen) const
{
    QList<QByteArray> z;
    for (const QString &zeile : zeilen)
        z << daten::nachCp1252(zeile);
    highscore::verschluesseln(z);
    QByteArray inhalt;
    for (const QByteArray &b : z)
        inhalt += b + "\r\n";
    QVERIFY(daten::bytesSchreiben(m_ordner->datei(QStringLiteral("euro.hgs")), inhalt));
}

void HighscoreWindowTest::init()
{
    m_ordner = std::make_unique<Datenordner>(true);
    m_meldungen = std::make_unique<SkriptMeldungen>();
    m_dialoge = m_fenster = 0;
    // The player types a name and leaves each window at once.
    Nebenfenster::modalHook = [this](Nebenfenster *f) {
        if (auto *dialog = qobject_cast<TForm5 *>(f)) {
            ++m_dialoge;
            if (m_tippen) {
                QTest::keyClick(dialog->Edit1, Qt::Key_A, Qt::ControlModifier);
                for (const QChar c : std::as_const(m_name))
                    QTest::sendKeyEvent(QTest::Click, dialog->Edit1, Qt::Key_unknown, QString(c),
                                        Qt::NoModifier);
                QTest::keyClick(dialog->Edit1, Qt::Key_Return);
            } else {
                dialog->Edit1->setText(m_name);
                dialog->Button1->click();
            }
        } else {
            ++m_fenster;
            f->reject();
        }
        return f->result();
    };
    richteAnwendungEin();
    QVERIFY(erzeugeFenster());
}

void HighscoreWindowTest::cleanup()
{
    zerstoereFenster();
    Nebenfenster::modalHook = nullptr;
    m_meldungen.reset();
    m_ordner.reset();
}

void HighscoreWindowTest::sixRightAnswersUnlockTwentyFiveCoins()
{
    QVERIFY(!Form1->mittel->isEnabled());
    m_name = QStringLiteral("Anna$\nB");
    Form4->HSoeffnen(6, 10, 0, 83.25);
    QCOMPARE(m_dialoge, 1);
    QCOMPARE(m_fenster, 1);
    QVERIFY(Form1->mittel->isEnabled());
    // Three countries would let "50 Münzen" in at 4 right answers; it waits for its turn in the chain.
    QVERIFY(!Form1->ZweiProLand->isEnabled() && !Form1->gross->isEnabled());
    QCOMPARE(m_meldungen->gezeigt.size(), 1);
    QCOMPARE(m_meldungen->gezeigt[0].text, QStringLiteral("Text 111\n") + Form1->mittel->text());
    QVERIFY(!Form4->Freigeschaltet);

    // Stored at close, the name cleaned of what would break its line.
    const auto gelesen = highscore::HSeinlesen(m_ordner->datei(QStringLiteral("euro.hgs")), [](int n) {
        return QStringLiteral("T%1").arg(n);
    });
    QCOMPARE(gelesen.tabellen[0].size(), 2);
    QCOMPARE(gelesen.tabellen[0][0].name, QStringLiteral("Anna  B"));
    QCOMPARE(gelesen.tabellen[0][0].richtige, QStringLiteral("6"));
    QCOMPARE(Form4->StringGrid[0]->currentIndex().row(), 0);

    // The same result again earns nothing new and announces nothing.
    Form4->HSoeffnen(6, 10, 0, 80.0);
    QCOMPARE(m_meldungen->gezeigt.size(), 1);
    QCOMPARE(Form4->tabellen()[0].size(), 3);
    // A shorter time ranks above an equal score.
    QCOMPARE(Form4->tabellen()[0][0].spielzeit.left(2), QStringLiteral("80"));

    // The unlock survives a restart through the settings file.
    Form1->close();
    zerstoereFenster();
    QVERIFY(erzeugeFenster());
    QVERIFY(Form1->mittel->isEnabled());
    QCOMPARE(m_meldungen->gezeigt.size(), 1);
}

void HighscoreWindowTest::noRightAnswerMakesNoEntry()
{
    Form1->spiel.Spielart = Spielart::Voreuro;
    Form4->HSoeffnen(0, 50, 0, 12.0);
    QCOMPARE(m_dialoge, 0);
    QCOMPARE(m_fenster, 1);
    QCOMPARE(m_meldungen->gezeigt.size(), 1);
    QCOMPARE(m_meldungen->gezeigt[0].text, QStringLiteral("Text 112"));
    QCOMPARE(Form4->aktuelleTabelle(), 3);
    QCOMPARE(Form4->tabellen()[3].size(), 1);
}

void HighscoreWindowTest::invalidResultIsReported()
{
    Form4->HSoeffnen(-5, 10, 0, 1.0);
    QCOMPARE(m_meldungen->gezeigt.size(), 1);
    QCOMPARE(m_meldungen->gezeigt[0].art, Meldungsart::Fehler);
    QCOMPARE(m_meldungen->gezeigt[0].text, QStringLiteral("Text 113"));
    // The plain request shows nothing but the window.
    Form4->HSoeffnen(-1, -1, -1, -1);
    QCOMPARE(m_meldungen->gezeigt.size(), 1);
    QCOMPARE(m_fenster, 2);
    QCOMPARE(m_dialoge, 0);
}

void HighscoreWindowTest::tabKeysWrapAround()
{
    QCOMPARE(Form4->aktuelleTabelle(), 0);
    QTest::keyClick(Form4->StringGrid[0], Qt::Key_V);
    QCOMPARE(Form4->aktuelleTabelle(), 3);
    QTest::keyClick(Form4, Qt::Key_N);
    QCOMPARE(Form4->aktuelleTabelle(), 0);
    QTest::keyClick(Form4, Qt::Key_N);
    QCOMPARE(Form4->aktuelleTabelle(), 1);
}

void HighscoreWindowTest::deletingLeavesTheDefaultEntries()
{
    Form4->HSoeffnen(7, 10, 1, 50.0);
    QCOMPARE(Form4->tabellen()[0].size(), 2);
    m_meldungen->antworten = {ergebnis::Nein};
    Form4->Lschen1Click();
    QCOMPARE(Form4->tabellen()[0].size(), 2);
    m_meldungen->antworten = {ergebnis::Ja};
    Form4->Lschen1Click();
    for (const auto &t : Form4->tabellen())
        QCOMPARE(t.size(), 1);
    // Written at once, not only when the window closes.
    const auto gelesen = highscore::HSeinlesen(m_ordner->datei(QStringLiteral("euro.hgs")), [](int) {
        return QStringLiteral("x");
    });
    QCOMPARE(gelesen.tabellen[0].size(), 1);
}

namespace {
// Notes what the settings file says about "25 Münzen" while "Neu freigeschaltet" is on screen.
class Freischaltzeuge : public SkriptMeldungen
{
public:
    explicit Freischaltzeuge(QString datei) : m_datei(std::move(datei)) {}
    int anzeigen(const QString &text, Meldungsart art, Knoepfe knoepfe) override
    {
        if (text.startsWith(QStringLiteral("Text 111"))) {
            const auto zeilen = daten::zeilenLesen(m_datei);
            gespeichert = einstellungen::lesen(zeilen.value_or(QStringList{})).level[1];
        }
        return SkriptMeldungen::anzeigen(text, art, knoepfe);
    }
    std::optional<bool> gespeichert;

private:
    QString m_datei;
};
} // namespace

void HighscoreWindowTest::unlockIsSavedBeforeItIsAnnounced()
{
    Freischaltzeuge zeuge(m_ordner->datei(QStringLiteral("Einstellungen.set")));
    Form4->HSoeffnen(6, 10, 0, 83.25);
    QCOMPARE(zeuge.gespeichert, std::optional<bool>(true));
    // The game dies without closing: the unlock is there at the next start.
    zerstoereFenster();
    QVERIFY(erzeugeFenster());
    QVERIFY(Form1->mittel->isEnabled());
}

void HighscoreWindowTest::negativeScoreKeepsItsName()
{
    // One right answer of ten with seven jokers scores below the default entry.
    m_name = QStringLiteral("Bea");
    Form4->HSoeffnen(1, 10, 7, 50.0);
    QCOMPARE(Form4->tabellen()[0].size(), 2);
    QVERIFY(Form4->tabellen()[0][1].punkte.startsWith(QLatin1Char('-')));
    zerstoereFenster();
    QVERIFY(erzeugeFenster());
    const auto &t = Form4->tabellen()[0];
    QCOMPARE(t.size(), 2);
    QCOMPARE(t[0].name, QStringLiteral("Text 118"));
    QCOMPARE(t[1].name, m_name);
    QCOMPARE(Form4->StringGrid[0]->model()->index(1, 1).data().toString(), m_name);
}

void HighscoreWindowTest::unreadableFileRefusesTheNewEntryAloud()
{
    zerstoereFenster();
    const QString datei = m_ordner->datei(QStringLiteral("euro.hgs"));
    QFile::remove(datei);
    QVERIFY(QDir(m_ordner->pfad()).mkpath(QStringLiteral("euro.hgs/inhalt")));
    Dateifehler fehler;
    QVERIFY(erzeugeFenster());
    QCOMPARE(fehler.dateien, QStringList{QDir::toNativeSeparators(datei)});
    Form4->HSoeffnen(6, 10, 0, 83.25);
    // Said once at start, and again when the entry cannot be saved; the folder stays as it was.
    QCOMPARE(fehler.dateien.size(), 2);
    QVERIFY(QFileInfo(datei + QStringLiteral("/inhalt")).isDir());
}

void HighscoreWindowTest::longAndEmptyNames()
{
    // 200 characters typed: the dialog takes 30, the table elides them, the window stays on screen.
    m_name = QString(200, QLatin1Char('W'));
    Form4->HSoeffnen(6, 10, 0, 83.25);
    const highscore::Eintrag &e = Form4->tabellen()[0][0];
    QCOMPARE(e.name, QString(30, QLatin1Char('W')));
    QTableView *grid = Form4->StringGrid[0];
    const QRect schirm = Form1->screen()->availableGeometry();
    QVERIFY(Form4->width() <= schirm.width() && Form4->height() <= schirm.height());
    QVERIFY(schirm.contains(Form4->geometry().topLeft()));
    QVERIFY(grid->columnWidth(1) < grid->fontMetrics().horizontalAdvance(e.name));
    QCOMPARE(grid->model()->index(0, 1).data(Qt::ToolTipRole).toString(), e.name);
    // An empty name is stored as the language's default player name.
    m_name = QStringLiteral("   ");
    Form4->HSoeffnen(7, 10, 0, 83.25);
    QCOMPARE(Form4->tabellen()[0][0].name, Form1->text(128));
}

void HighscoreWindowTest::closingWritesOnlyWhatChanged()
{
    QFile datei(m_ordner->datei(QStringLiteral("euro.hgs")));
    const QDateTime frueher = QDateTime::currentDateTime().addDays(-3);
    const auto zurueckdatieren = [&] {
        QVERIFY(datei.open(QIODevice::ReadWrite));
        QVERIFY(datei.setFileTime(frueher, QFileDevice::FileModificationTime));
        datei.close();
    };
    const auto inhalt = [&] {
        datei.open(QIODevice::ReadOnly);
        const QByteArray b = datei.readAll();
        datei.close();
        return b;
    };
    const auto datum = [&] { return QFileInfo(datei.fileName()).lastModified(); };

    // A look, twice, and a reset answered No leave bytes and date as they were.
    zurueckdatieren();
    const QByteArray vorher = inhalt();
    Form4->HSoeffnen(-1, -1, -1, -1);
    m_meldungen->antworten = {ergebnis::Nein};
    Form4->Lschen1Click();
    Form4->HSoeffnen(-1, -1, -1, -1);
    QCOMPARE(datum(), frueher);
    QCOMPARE(inhalt(), vorher);

    // A new entry is written at close, and only once.
    Form4->HSoeffnen(6, 10, 0, 83.25);
    QVERIFY(datum() != frueher);
    const QByteArray mitEintrag = inhalt();
    QVERIFY(mitEintrag != vorher);
    zurueckdatieren();
    Form4->HSoeffnen(-1, -1, -1, -1);
    QCOMPARE(datum(), frueher);

    // Also after a restart, which reads the file again.
    zerstoereFenster();
    QVERIFY(erzeugeFenster());
    Form4->HSoeffnen(-1, -1, -1, -1);
    QCOMPARE(datum(), frueher);
    QCOMPARE(inhalt(), mitEintrag);
}

void HighscoreWindowTest::columnWidthsAsIfEveryCellWereMeasured_data()
{
    QTest::addColumn<QStringList>("texte");
    const auto l = [](std::initializer_list<const char *> t) {
        QStringList r;
        for (const char *s : t)
            r << QString::fromUtf8(s);
        return r;
    };
    // Long but narrow names beside short wide ones, repeats, numbers wider than any name.
    QTest::newRow("namen") << l({"iiiiiiiiiiiiiiii", "WWWWWWWW", "Anna", "Anna", "lll", "Ätzel Müller", ""});
    QTest::newRow("zahlen siegen") << l({"ii", "-1234567890", "9999,99", "1."});
    QTest::newRow("nur kurze") << l({"M", "i", "W", "."});
    QTest::newRow("leer") << QStringList();
    // Long tables: more texts than are laid out one by one, the widest short among long narrow ones,
    // and many of one width with kerned pairs and ligatures among them.
    QStringList schmal, gleich{"AVAWAY To", "office flow", "Ätzel Müller"};
    for (int i = 0; i < 300; ++i) {
        QString n = QStringLiteral("i%1").arg(i, 12, 2, QLatin1Char('0'));
        schmal << n.replace(QLatin1Char('0'), QLatin1Char('l')).replace(QLatin1Char('1'), QLatin1Char('i'))
               << QStringLiteral("Anna");
        gleich << QStringLiteral("Spieler %1").arg(1000 + i) << QStringLiteral("Tom%1 Yva").arg(i);
    }
    schmal << QStringLiteral("WWWWW");
    QTest::newRow("viele schmale") << schmal;
    QTest::newRow("viele gleich breite") << gleich;
}

void HighscoreWindowTest::columnWidthsAsIfEveryCellWereMeasured()
{
    QFETCH(QStringList, texte);
    QFont fett = QApplication::font();
    fett.setBold(true);
    for (const QFont &schrift : {QApplication::font(), fett}) {
        // Every cell measured; numbers as the window counts them, each digit as the widest digit.
        const QFontMetrics fm(schrift);
        int ziffer = 0;
        for (char c = '0'; c <= '9'; ++c)
            ziffer = std::max(ziffer, fm.horizontalAdvance(QLatin1Char(c)));
        int erwartet = 0;
        for (const QString &t : texte) {
            static const QRegularExpression zahl(QStringLiteral("^[-0-9.,]*$"));
            int summe = 0;
            for (QChar c : t)
                summe += c.isDigit() ? ziffer : fm.horizontalAdvance(c);
            erwartet = std::max(erwartet, zahl.match(t).hasMatch() ? summe : fm.horizontalAdvance(t));
        }
        QCOMPARE(highscoreSpaltenbreite(schrift, texte), erwartet);
    }
}

void HighscoreWindowTest::startupChecksTheFileInItsTurn_data()
{
    QTest::addColumn<QStringList>("zeilen");
    QTest::addColumn<QStringList>("meldungen");
    QTest::addColumn<int>("eintraege"); // of the first table, after start
    const QString s = QStringLiteral("\u00a7");
    const QStringList standard{"N$0$0$0$0$99$9999,99$", s, "N$0$0$0$0$99$",         s,
                               "N$0$0$0$0$99$",         s, "N$0$0$0$0$99$9999,99$", s};
    QStringList lang = standard;
    for (int i = 0; i < 3000; ++i)
        lang.insert(0, QStringLiteral("Spieler %1$80924$80$8$10$1$57,31$").arg(i));
    QTest::newRow("long genuine file") << lang << QStringList() << 3001;
    QTest::newRow("unreadable time, inconsistent")
        << QStringList{"A$80924$80$8$10$1$57,3x$"} + standard.mid(1)
        << QStringList{"Text 115\n5\n57.3x", "Text 116"} << 1;
    QTest::newRow("damaged") << QStringList{"A$1$"} + standard.mid(1) << QStringList{"Text 114"} << 1;
}

void HighscoreWindowTest::startupChecksTheFileInItsTurn()
{
    QFETCH(QStringList, zeilen);
    QFETCH(QStringList, meldungen);
    QFETCH(int, eintraege);
    zerstoereFenster();
    schreibeHighscores(zeilen);
    // A first start: its notice comes while the main window is built, before the highscores'.
    const QString einstellungen = m_ordner->datei(QStringLiteral("Einstellungen.set"));
    QFile::remove(einstellungen);
    m_meldungen->gezeigt.clear();
    QVERIFY(erzeugeFenster());
    QStringList gezeigt;
    for (const Meldung &m : std::as_const(m_meldungen->gezeigt))
        gezeigt << m.text.section(QStringLiteral("\n\n"), 0, 0);
    QCOMPARE(gezeigt, QStringList{QStringLiteral("Text 97") + einstellungen} + meldungen);
    QCOMPARE(Form4->tabellen()[0].size(), eintraege);
    QCOMPARE(Form4->StringGrid[0]->model()->rowCount(), eintraege);
    QCOMPARE(Form4->StringGrid[0]->model()->index(0, 1).data().toString(),
             eintraege > 1 ? QStringLiteral("Spieler 2999") : QStringLiteral("Text 118"));
    // The default entry takes the language's name, also when its table was made after the language came.
    QCOMPARE(Form4->tabellen()[0].last().name, QStringLiteral("Text 118"));
}

void HighscoreWindowTest::aResultKeepsTheTablesNotYetShown()
{
    zerstoereFenster();
    QStringList zeilen;
    for (const char *zeile :
         {"A$80924$80$8$10$1$57,31$", "B$810$80$8$10$1$", "C$810$80$8$10$1$", "D$80924$80$8$10$1$57,31$"})
        zeilen << QString::fromLatin1(zeile) << QStringLiteral("\u00a7");
    schreibeHighscores(zeilen);
    QVERIFY(erzeugeFenster());
    QVERIFY(m_meldungen->gezeigt.isEmpty());
    // A look, then the next tab: each table fills when it is shown.
    Form4->HSoeffnen(-1, -1, -1, -1);
    QCOMPARE(Form4->StringGrid[0]->model()->index(0, 1).data().toString(), QStringLiteral("A"));
    QTest::keyClick(Form4, Qt::Key_N);
    QCOMPARE(Form4->StringGrid[1]->model()->index(0, 1).data().toString(), QStringLiteral("B"));
    // A time game's result: its table is made and shown, and the save holds every table.
    Form1->spiel.Spielart = Spielart::LandRaten;
    m_name = QStringLiteral("Eva");
    Form4->HSoeffnen(9, 10, 0, 30.0);
    QCOMPARE(Form4->aktuelleTabelle(), 2);
    QCOMPARE(Form4->StringGrid[2]->model()->rowCount(), 2);
    const auto gelesen = highscore::HSeinlesen(m_ordner->datei(QStringLiteral("euro.hgs")),
                                               [](int n) { return QStringLiteral("T%1").arg(n); });
    QCOMPARE(gelesen.tabellen[2].size(), 2);
    QCOMPARE(gelesen.tabellen[2][0].name, m_name);
    for (int t : {0, 1, 3}) {
        QCOMPARE(gelesen.tabellen[std::size_t(t)].size(), 1);
        QCOMPARE(gelesen.tabellen[std::size_t(t)][0].name, QString(QChar('A' + t)));
    }
}

void HighscoreWindowTest::namesBeyondTheCodePageAreKept_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("Greek") << QStringLiteral("Ελένη");
    QTest::newRow("Bulgarian") << QStringLiteral("Иван Петров");
    QTest::newRow("Latvian") << QStringLiteral("Jānis Bērziņš");
}

// A name in the player's own script, typed into the name dialog, is in the table, in the file and
// there again after a restart.
void HighscoreWindowTest::namesBeyondTheCodePageAreKept()
{
    QFETCH(QString, name);
    m_name = name;
    m_tippen = true;
    Form4->HSoeffnen(5, 10, 0, 83.25); // earns nothing new
    QCOMPARE(m_dialoge, 1);
    QCOMPARE(Form4->tabellen()[0][0].name, name);
    QCOMPARE(Form4->StringGrid[0]->model()->index(0, 1).data().toString(), name);
    zerstoereFenster();
    QVERIFY(erzeugeFenster());
    QCOMPARE(Form4->tabellen()[0][0].name, name);
    QCOMPARE(Form4->StringGrid[0]->model()->index(0, 1).data().toString(), name);
    QVERIFY(m_meldungen->gezeigt.isEmpty());
}

QTEST_MAIN(HighscoreWindowTest)
#include "test_highscorewindow.moc"
