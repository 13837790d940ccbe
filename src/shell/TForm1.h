// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The main window: owns the game state, the menus and every control created at run time. Its
// handlers live in the folder of their topic (quiz/, memory/, ...); this file declares them once.

#include "catalog/CoinKindMenu.h"
#include "core/EventLog.h"
#include "core/GameState.h"
#include "core/Settings.h"
#include "localisation/rules/LanguageTexts.h"
#include "online/rules/OnlinePolicy.h"
#include "quiz/rules/Animation.h"
#include "quiz/rules/Merkmale.h"
#include "quiz/rules/QuizTypes.h"
#include "shell/rules/Layout.h"
#include "stats/rules/Tally.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QMainWindow>
#include <QColor>
#include <QStringList>
#include <functional>
#include <memory>

class Bildfeld;
class Gleitbuehne;
class Bildknopf;
class Medienspieler;
class QAction;
class QCheckBox;
class QTimer;
class QUrl;
class QKeyEvent;
class QProgressBar;
namespace quiz {
class Quiz;
}
namespace memory {
class Memory;
struct Befehle;
}
class QActionGroup;
class QGroupBox;
class QLabel;
class QMenu;
class QComboBox;
class QPushButton;
class TForm9;
class TForm10;
class Rueckblickfenster;
namespace statistik {
struct Antwort;
struct Log;
}

class TForm1 : public QMainWindow
{
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // False when the installation check failed: no further window may be created.
    bool installationVollstaendig() const { return m_installationOk; }

    // Fields of the main window.
    bool Spiellaeuft = false;
    bool Startabgeschlossen = false;
    QString Programmordner;
    int Sprachoffset = Standardsprachoffset;
    int Laenderanzahl = 0;
    ProArt<QList<int>> MuenzenProLand;

    Spielzustand spiel;
    Sprachtexte sprachtexte;

    // Shared operations other windows call through the main window.
    void Logeintrag(const QString &text);
    const QStringList &LogMemo() const { return m_log.zeilen(); }
    QString TextEinfuegen(int zeile) const { return sprachtexte.textEinfuegen(zeile); }
    // Language text N.
    QString text(int n) const { return sprachtexte.textEinfuegen(Sprachoffset + n); }
    QString datenpfad(const QString &relativ) const;
    void Uebersetzen();
    // Plays sound effect n; callers check that "Sound" is ticked.
    void SpieleSound(int n);
    Medienspieler &medienspieler() { return *m_medienspieler; }

    // Design-time menu of the main window, by the names the rules use.
    QAction *Aktionbutton1 = nullptr;
    QMenu *Datei1 = nullptr;
    QAction *NeuesSpiel1 = nullptr, *Spielabbrechen1 = nullptr, *Pause1 = nullptr, *Highscore1 = nullptr,
            *Beenden1 = nullptr;
    // Opens the look back at the quiz game that ended last, until another game starts.
    QAction *Rueckblick1 = nullptr;
    QMenu *Anzahl1 = nullptr;
    QAction *Anzahlspiele1 = nullptr, *klein = nullptr, *mittel = nullptr, *ZweiProLand = nullptr,
            *gross = nullptr, *sehrgross = nullptr, *ZweiSpieler1 = nullptr, *Bonusspiele1 = nullptr,
            *Memory1 = nullptr, *Zeitspiel = nullptr, *Memory2 = nullptr, *Zeitspiel1 = nullptr,
            *Voreuromuenzen1 = nullptr;
    QMenu *Muenze1 = nullptr;
    QAction *Schnellauswahl1 = nullptr, *alle1 = nullptr, *keine1 = nullptr, *Standardauswahl1 = nullptr,
            *Euromuenzen1 = nullptr, *Centmuenzen1 = nullptr, *Einzelauswahl1 = nullptr;
    std::array<QAction *, 10> Muenzartmenue{}; // cent_1 .. euro_g, kind k at k-1
    QMenu *Einstellungen1 = nullptr;
    QAction *Sound1 = nullptr, *Animation1 = nullptr, *Memorydeckblatt1 = nullptr;
    QMenu *Animationsgeschwindigkeit1 = nullptr;
    std::array<QAction *, 10> G{}; // G1 .. G10
    QMenu *Sprache1 = nullptr;
    QAction *Naechste1 = nullptr;
    QList<QAction *> Sprachmenue;
    QActionGroup *m_sprachgruppe = nullptr;
    QMenu *Hilfe1 = nullptr;
    QAction *Handbuch1 = nullptr, *Muenzenueberblick1 = nullptr, *Update1 = nullptr, *www1 = nullptr,
            *Intro1 = nullptr, *ueber1 = nullptr;

    // Fixed groups and labels of the window, named for what they hold; each keeps its designer
    // name as objectName, which tests and screen readers find it by.
    QGroupBox *laendergruppe = nullptr, *muenzueberblick = nullptr, *muenzreihe = nullptr,
              *jokergruppe = nullptr, *flaggengruppe = nullptr, *memorygruppe = nullptr,
              *laendergruppe2 = nullptr;
    QGroupBox *groessengruppe = nullptr, *muenzwertgruppe = nullptr, *fortschrittgruppe = nullptr,
              *trefferquotengruppe = nullptr, *deckblattgruppe = nullptr;
    QComboBox *groessenwahl = nullptr;
    QPushButton *alleWaehlen = nullptr, *keineWaehlen = nullptr;
    // The status labels at the bottom edge: right answers (left), elapsed time and file names (right).
    QLabel *statuslinks = nullptr, *statusrechts = nullptr;
    // Under the five coins of the row, slot i at i: the verdicts, then the current, next and after-next coin.
    std::array<QLabel *, 5> reihenlabels{};
    // The time-game line: right answers, remaining time, coins answered.
    std::array<QLabel *, 3> zeitzeile{};
    // Beside the coin just missed: what tells its country.
    QLabel *merkmallabel = nullptr;

    void SpracheClick(QAction *item);

    // Controls created at run time.
    struct TJoker
    {
        QList<Bildknopf *> Wechsel, Freischuss, FiftyFifty;
    };
    QList<Bildfeld *> Deckblattimages;
    Bildfeld *Deckblattrahmen = nullptr;
    QList<Bildfeld *> Muenzimages;
    std::array<Bildfeld *, 5> Rahmenimages{}, Aktuellimages{};
    Bildfeld *Blendenbild = nullptr, *Pausentextbild = nullptr;
    // The stage the row glides on, made at the first glide.
    Gleitbuehne *m_gleitbuehne = nullptr;
    QList<Bildknopf *> Laenderbuttons, Laenderbuttons2;
    TJoker Joker;
    Bildknopf *AktuellFiftyFiftyButton = nullptr;
    QList<Bildfeld *> Jokericons;
    std::array<QPushButton *, 14> Muenzbuttons{};
    std::array<Bildfeld *, 28> Muenzbuttonimages{};
    Bildfeld *Flaggenbild = nullptr, *Flaggenrahmen = nullptr, *Pausenbild = nullptr;
    // Written under the flag: "EU" for the European flag, else the country shown.
    QString Flaggentext;
    QList<QCheckBox *> Memorycheckboxes;
    QList<QPushButton *> Memorybuttons;
    QList<Bildfeld *> Memoryimages;
    // The cover chooser starts with this file and filter.
    QString OpenPictureDialog1Datei;
    QString OpenPictureDialog1Filter;
    QTimer *spieluhr = nullptr;     // game clock, 100 ms
    QTimer *gleitTimer = nullptr;   // slide animation, 20 ms
    QTimer *aufdeckTimer = nullptr; // reveal animation, 20 ms
    QTimer *zudeckTimer = nullptr;  // memory turn-back, 1000 ms

    // Countries, catalog and the coin-kind menu.
    void AddFlagge(int i, const QString &datei);
    // The hint and the screen reader's name of both answer buttons of country i, in the active language.
    void benenneLand(int i);
    // Has the pictures the window shows now made on workers, ready for its next paint (the first
    // screen's, once the window is laid out for good).
    void bereiteBilderVor();
    void MuenzartUmschalten(int k, int ausloesertag);
    // The toggle of kind k without the reset of the board that MuenzartUmschalten does first.
    void schalteMuenzart(int k, int ausloesertag);
    void Schnellauswahl(katalog::Schnellauswahl auswahl);
    void Anzahlcheck(int ausloesertag);
    int Auswahlanzahl() const;
    void MuenzartenUpdate();
    void OeffneMuenzmenu();
    // Opens a menu of the menu bar directly, once the current event is done; the highlight of its
    // column page starts on `aktiv` when given.
    void oeffneMenue(QMenu *menue, QAction *aktiv = nullptr);
    void Highscore1Click();
    // F1: the manual of the active language in the help window, else the English one, else the PDF
    // on the desktop.
    void Handbuch1Click();
    TForm10 *handbuchfenster() const { return m_handbuchfenster; }
    void www1Click();
    // Hands a document or an address to the desktop. When no program opens it the player is told,
    // under language text `ueberschrift`, what and why; `geoeffnet` runs once a program has it. The
    // answer is dropped when `fuer` has gone by then.
    void oeffneAmDesktop(const QUrl &ziel, int ueberschrift, QObject *fuer, std::function<void()> geoeffnet = {});
    // One key handler for the window and every control in it.
    void FormKeyDown(int key, Qt::KeyboardModifiers mods);
    // ---- Keyboard reach (shell/Form1Keys) ----
    // Tab through the window in reading order; memory cards, dealt later, come last.
    void ordneTabfolge();
    katalog::Angehakt angehakteArten() const;

    // Settings file and the commands it runs.
    void EinstellungenAnwenden();
    void EinstellungenSchreiben();
    void Sound1Click();
    void Animation1Click();
    void GClick(int k);
    int Animationsgeschwindigkeit() const;
    // Pen width of Blendenbild and the coin-button overlays: the animation speed + 1.
    int Animationsstift = 4;
    std::array<QAction *, 5> levelItems() const;
    std::array<QAction *, 5> bonusItems() const;
    QAction *menuepunkt(einstellungen::Menuepunkt p) const;
    // The settings and unlocks as the game keeps them; the menus only show them.
    const einstellungen::Einstellungen &einstellungenModell() const { return m_einstellungen; }
    // Unlocks one item: the model first, then its menu item.
    void schalteFrei(einstellungen::Menuepunkt p);
    // Takes what a finished game earned: each new item is saved, then announced. Returns the item the
    // level menu should show, or none.
    QAction *freischalten(const einstellungen::Freischaltung &f);

    // Saved data: write rules for the data folder, left-over temporary files of a cut-short save, and
    // the file-error texts in the player's language. Runs first at start-up.
    void richteDateienEin();

    // Resets the game display; a running game ends without result.
    void Entfernen();

    // The quiz: handlers run a rule, show its result and carry out its orders.
    void NeuesSpiel1Click();
    void Aktionbutton1Click();
    void ImageFlaggenClick(int index);
    void ImageMuenzenClick(int knopf);
    void WechseljokerClick(int knopf);
    void FreischussClick();
    void FiftyFiftyClick();
    void AktuellFiftyFiftyClick();
    void Timer1Timer();
    void Pause1Click();
    void Spielabbrechen1Click();
    void ImageUeberblickMouseDown(int bild, Qt::MouseButton knopf);
    const quiz::Quiz &quizregeln() const { return *m_quiz; }

    // The "Level" menu.
    void Anzahlspiel(QAction *item, Spielart spielart, int anzahl, int ausloesertag);
    void Zeitspielwahl(QAction *item, Spielart spielart, int ausloesertag);
    void Voreuromuenzen1Click(int ausloesertag);
    void ZweiSpieler1Click(int ausloesertag);
    // The common end of choosing a bonus game: one player, the board reset for `muenzanzahl` coins.
    void bonusspielEinrichten(int muenzanzahl, int ausloesertag);

    // Layout: runs only once start-up is complete; F5 and size changes call it.
    void FormResize();

    // The coin collection (collection/).
    void Muenzenueberblick1Click();
    void verbindeSammlung();

    // ---- Memory games (memory/) ----
    QProgressBar *fortschrittsbalken = nullptr, *trefferbalken = nullptr; // progress and hit rate
    void Memory1Click(int ausloesertag);
    void Memory2Click(int ausloesertag);
    // A click or key on card `karte`: its button takes the focus, then the card is turned.
    void ImageMemoryClick(int karte);
    void Timer4Timer();
    void ComboBox1Change();
    void Button1Click();
    void Button2Click();
    void DeckblattClick(int bild);
    void Memorydeckblatt1Click();
    void ImageMemoryUpdate();
    const memory::Memory &memoryregeln() const { return *m_memory; }

    // Splash and about windows: the credited names (settings) and the F9 / F11 commands.
    QString Designername, Programmierername;
    void Intro1Click();
    void ueber1Click();

    // Animations: the row's glide with the reveal of the new coin (gleitTimer), the reveal on the
    // coin buttons (aufdeckTimer).
    void Timer2Timer();
    void Timer3Timer();
    const quiz::Zeilenanimation &zeilenanimation() const { return m_zeilenanimation; }
    const quiz::Knopfanimation &knopfanimation() const { return m_knopfanimation; }

    // Online: the project site, the update window and the settings they keep.
    online::Einstellungen Onlineeinstellungen = online::standard();
    void Update1Click();

    // ---- Answer log, statistics window and practice game (stats/) ----
    QAction *Statistik1 = nullptr, *FehlerUeben1 = nullptr;
    QString statistikdatei() const;
    void Statistik1Click();
    void FehlerUeben1Click(int ausloesertag);
    // The log is read once, in the background, after the window is first painted (or when the Level
    // menu or the statistics window needs it before that); then the tally follows every answer.
    void leseStrichlisteImHintergrund();
    // The tally of the whole log; nothing while it is still being read.
    const statistik::Strichliste *strichliste() const { return m_strichliste ? &*m_strichliste : nullptr; }
    // "Fehler üben" shows how many coins are due today and is open when one is; greyed, its hint
    // says why.
    void aktualisiereFehlerUeben();
    // After the log was deleted: nothing is missed any more.
    void statistikGeloescht();
    TForm9 *statistikfenster() const { return m_statistikfenster; }

    // ---- Look back at a game and the telling detail of a missed coin (quiz/Form1Rueckblick) ----
    void Rueckblick1Click();
    Rueckblickfenster *rueckblickfenster() const { return m_rueckblickfenster; }

signals:
    // The main window has closed: the game ends.
    void geschlossen();

protected:
    void closeEvent(QCloseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    bool eventFilter(QObject *obj, QEvent *e) override;

private:
    void FormCreate();
    void erzeugeMenue();
    void erzeugeGruppen();
    void erzeugeSprachmenue();
    // The languages in the order a speaker of the active one expects; the list keeps the files' order.
    void ordneSprachmenue();
    // The fixed captions of the coin row's labels and the main groups, at start-up and on a language switch.
    void beschrifteHauptgruppen();
    void FormClose();

    // Construction steps that build the run-time controls.
    void erzeugeDeckblaetter();
    void erzeugeMuenzbilder();
    void erzeugeJoker();
    void erzeugeMuenzknoepfe();
    void erzeugeMemory();
    void erzeugeTimer();
    void verbindeEinstellungen();
    void verbindeQuiz();
    void verbindeLevel();
    void zeigeQuiz();
    void fuehreAus(const quiz::Befehle &b);
    void quizSchritt(const quiz::Befehle &b);
    void zeigeBild(Bildfeld *bild, const QString &relativ);
    const QString &bildpfad(const QString &relativ);
    void bereiteKommendeMuenzenVor();
    void zeigeFlagge();
    void maleFortschritt(int fortschritt, int basis);
    void maleRahmen(int i);
    void pauseZeigen(bool pausiert);
    void starteZeilenanimation();
    void zeigeGleitbuehne();
    void starteKnopfanimation();
    // Animations: wiring, the end of both (row home, overlays clear), going on after a pause.
    void verbindeAnimationen();
    void beendeAnimationen();
    void blendenLeeren();
    void deckeKnoepfeAuf();
    void setzeAnimationenFort();
    void layoutUeberblick();
    void zeigeZeitzeile(bool sichtbar);
    void pruefeLevel();
    QList<QAction *> levelUndBonus() const;
    QAction *levelItem(Spielart spielart) const;
    void leseLaender();
    void leseMuenzen();
    void erzeugeMuenzmenue();
    void schreibeMuenzmenue(const katalog::Muenzmenuebeschriftungen &b);
    void setzeMuenzmenuehinweis(const QString &hinweis);
    void setzeMuenzartbild(int k);
    // The arithmetic of the layout, also used while the window is being built.
    void layoutAnwenden();
    int deckblattIndex() const;
    // The flag and the coin-button ring alone, for a new flag during a game.
    void layoutRing();
    void zeigeRing(const layout::Muenzbuttonring &ring);
    void malePausentext();
    // Memory games (memory/).
    void erzeugeMemoryanzeigen();
    void verbindeMemory();
    void memoryWahl(QAction *item, Spielart spielart, int ausloesertag);
    void memoryAusteilen();
    void memoryEntfernen();
    void memorySchritt(const memory::Befehle &b);
    void zeigeMemory();
    void erzeugeMemorykarten();
    void layoutMemory();
    void layoutDeckblaetter();
    // Repaints and memory: the picture cache sized to what the current game can show, the time
    // games' clock label no wider than its text.
    void setzeBildgrenze();
    void passeUhrlabelAn();
    bool memoryTaste(QWidget *ziel, const QKeyEvent &taste);
    void memoryUebersetzt();

    // What the player meets in the running game: labels that follow their texts.
    static QSize statuslabelgroesse(const QLabel *label);
    void passeStatuslabelsAn();
    // ... and controls a screen reader names by what they are.
    void benenneJoker();
    QAction *m_aktiveSprache = nullptr; // the language whose texts are shown
    void merkeSprache(const QAction *item);
    // Sound is on until the settings file says otherwise, as the menu starts.
    einstellungen::Einstellungen m_einstellungen = [] {
        einstellungen::Einstellungen e;
        e.sound = true;
        return e;
    }();
    QWidget *Ueberblickabdeckung = nullptr; // covers the coin overview during a pause
    bool m_tonHinweis = false; // "no audio device" still to be said
    bool m_erstesBild = false; // painted once: the sound device may open
    // The first picture was sent whole; exposures waiting since before it need nothing sent again.
    bool m_ersteAufdeckungGemalt = false;
    void zeigeTonHinweis();

    // Answer log (stats/): appends each judged answer, reports a failed append once, after the game.
    void verbindeStatistik();
    void statistikAnhaengen(const QList<statistik::Antwort> &antworten);
    void starteUebung();
    void statistikUebersetzen();
    // Coin files of the catalog as the log names them ("Malta/1c_0.emf").
    QHash<QString, Muenzref> katalogMuenzen() const;
    std::optional<statistik::Strichliste> m_strichliste;
    // While the log is read: the answers given meanwhile (they lie beyond the part being read), and
    // which reading counts (a deletion makes the one running void).
    bool m_strichlisteLiest = false;
    QList<statistik::Antwort> m_nachzutragen;
    int m_strichlistenlesung = 0;
    bool m_statistikFehlerGemeldet = false;
    // Failed writes of the logs met during a game wait for its end, so no message box covers a
    // running clock (shell/Form1Files.cpp).
    void dateifehlerNachDemSpiel(const QString &datei, const QString &grund);
    void aufgeschobeneDateifehlerMelden();
    QList<std::pair<QString, QString>> m_aufgeschobeneDateifehler; // file, reason
    TForm9 *m_statistikfenster = nullptr;
    TForm10 *m_handbuchfenster = nullptr; // made at the first F1 that finds a page
    // The open help window follows the language; it stays where it is and leaves the keyboard alone.
    void handbuchUebersetzen();
    // The manual F1 shows in the active language; empty when the folder has none.
    QString handbuchdatei() const;
    void erzeugeRueckblick();
    void verbindeRueckblick();
    void pruefeRueckblick();
    void rueckblickUebersetzen();
    // The detail line for a coin file, "Merkmale.txt" read at the first call.
    QString merkmalzeile(const QString &muenzdatei);
    std::optional<quiz::Merkmale> m_merkmale;
    Rueckblickfenster *m_rueckblickfenster = nullptr;

    EventLog m_log;
    std::unique_ptr<quiz::Quiz> m_quiz;
    std::unique_ptr<memory::Memory> m_memory;
    std::array<QColor, 5> m_rahmenfarben{Qt::black, Qt::black, Qt::black, Qt::black, Qt::black};
    QActionGroup *m_levelGruppe = nullptr;
    QStringList m_flaggendateien;        // the flag files as read at start-up, in country order
    QHash<QString, QString> m_bildpfade; // picture paths of the quiz, resolved once
    QPoint m_fortschritt{-1, -1}; // progress and basis the 50:50 progress picture shows
    Medienspieler *m_medienspieler = nullptr;
    bool m_installationOk = false;
    // Animations.
    quiz::Zeilenanimation m_zeilenanimation;
    quiz::Knopfanimation m_knopfanimation;
};
