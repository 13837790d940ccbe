#pragma once
// The highscore window: four tables on four tabs, where a finished game becomes an entry and earns
// further game kinds. The tables themselves are plain data; the grids only show them.

#include "HighscoreFile.h"
#include "Nebenfenster.h"

#include <QFont>
#include <array>
#include <vector>

class QAction;
class QMenuBar;
class QTableView;
class QTabWidget;
class Highscoremodell;

class TForm4 : public Nebenfenster
{
    Q_OBJECT
public:
    explicit TForm4(QWidget *parent = nullptr);
    // Starts reading the highscore file of the current folder on a worker thread; the next window
    // built takes what it found instead of reading the file itself, if the file is still the same.
    static void vorlesen();

    // Opens the window, with the result of a game (R right answers of N coins, J jokers, T seconds)
    // or, with -1 everywhere, just to look.
    void HSoeffnen(int r, int n, int j, double t);
    void Uebersetzen();
    void ResizeForm() override;
    void Lschen1Click();

    // Made from the checked file when first asked for.
    const highscore::Tabellen &tabellen();
    int aktuelleTabelle() const;

    QMenuBar *MainMenu1 = nullptr;
    QAction *Lschen1 = nullptr, *Schlieen1 = nullptr;
    QTabWidget *TabControl1 = nullptr;
    std::array<QTableView *, highscore::Tabellenanzahl> StringGrid{};
    // The item unlocked last, the level menu's highlight when it opens after this window.
    QAction *Freigeschaltet = nullptr;

public slots:
    void done(int r) override;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void setVisible(bool sichtbar) override;
    bool eventFilter(QObject *obj, QEvent *e) override;

private:
    QString datei() const;
    static highscore::Vorlesung vorgelesen();
    void fuelleGrid(int t);
    // The widest text of each column of table t, measured when the table or the font changed.
    const std::vector<int> &textbreiten(int t);
    void zeigeTabelle(int t);
    void schalteFrei(int tabelle, int r);
    void standardnamenSetzen(int t);
    // Table t, made from the checked file when first needed: a tab shown, a result, a save.
    highscore::Tabelle &tabelle(int t);

    highscore::Tabellen m_tabellen;
    // The checked file's bytes while some of its tables have not been made yet.
    QByteArray m_ausstehend;
    std::array<bool, highscore::Tabellenanzahl> m_offen{};
    // A language came while the table was waiting.
    std::array<bool, highscore::Tabellenanzahl> m_standardnamenFaellig{};
    std::array<Highscoremodell *, highscore::Tabellenanzahl> m_modelle{};
    // The file could not be read: it is not overwritten unless the player resets the tables.
    bool m_nichtSchreiben = false;
    bool m_neuerEintrag = false; // a result went into the tables since the last save
    // The tables differ from the file as last read or written; closing writes only then, so a mere
    // look leaves the file and its date alone.
    bool m_geaendert = false;
    bool m_layoutLaeuft = false;
    std::array<std::vector<int>, highscore::Tabellenanzahl> m_textbreiten;
    std::array<QFont, highscore::Tabellenanzahl> m_breitenSchrift;
    // The layout measures every entry: a hidden window has it done when it next shows.
    bool m_layoutFaellig = false;
};
