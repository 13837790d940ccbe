#pragma once
// The main window: owns the game state, the menus and every control created at run time. Its
// handlers live in the folder of their topic (quiz/, memory/, ...); this file declares them once.

#include "EventLog.h"
#include "GameState.h"
#include "LanguageTexts.h"

#include <QList>
#include <QMainWindow>
#include <QStringList>

class QAction;
class QActionGroup;
class QGroupBox;
class QLabel;
class QMenu;
class QComboBox;
class QPushButton;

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

    // Design-time menu of the main window, by the names the rules use.
    QAction *Aktionbutton1 = nullptr;
    QMenu *Datei1 = nullptr;
    QAction *NeuesSpiel1 = nullptr, *Spielabbrechen1 = nullptr, *Pause1 = nullptr, *Highscore1 = nullptr,
            *Beenden1 = nullptr;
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

    // Fixed groups and labels of the window.
    QGroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr, *GroupBox4 = nullptr,
              *GroupBox5 = nullptr, *GroupBox6 = nullptr, *GroupBox7 = nullptr;
    QGroupBox *GroupBox61 = nullptr, *GroupBox62 = nullptr, *GroupBox63 = nullptr, *GroupBox64 = nullptr,
              *GroupBox65 = nullptr;
    QComboBox *ComboBox1 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr;
    std::array<QLabel *, 11> Label{}; // Label1 .. Label10 at 1 .. 10

    void SpracheClick(QAction *item);

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    void FormCreate();
    void erzeugeMenue();
    void erzeugeGruppen();
    void erzeugeSprachmenue();
    void FormClose();

    EventLog m_log;
    bool m_installationOk = false;
};
