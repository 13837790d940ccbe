// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The splash window: the intro picture over a progress bar that follows the start-up through the
// event log, with the intro sound on a player of its own. F9 shows it again later.

#include "windows/Nebenfenster.h"

#include <QStringList>

class Bildfeld;
class Medienspieler;
class QProgressBar;
class QTimer;

// What the splash asks of the main window, which is built after it: nothing answers before then.
struct Startbezug
{
    // The event log so far: the bar follows its length, the closing watch its last line.
    std::function<QStringList()> logzeilen;
    // True when "Sound" is not ticked and the start-up is over: F9 then shows no intro.
    std::function<bool()> ohneIntro;
    // The intro could not be played: the game's sound goes off.
    std::function<void()> tonAus;
};

class TForm3 : public Nebenfenster
{
    Q_OBJECT
public:
    // Shows the picture and the empty bar at once; the program creates the splash before the main
    // window so that something is on screen while the data folder is read.
    explicit TForm3(Startbezug bezug, QWidget *parent = nullptr);
    // The rest of the construction, in the splash window's place among the windows (after the
    // about window): intro sound, closing watch, state 1 and its log line.
    void FormCreate();

    // 1 during the first showing at start-up, 2 while the language is applied, 0 afterwards.
    int Zustand = 0;

    void Uebersetzen();
    void ResizeForm() override;
    // F9: shows the window again, not modally; the intro plays only when "Sound" is ticked.
    void zeigen();
    // Closes the window unless the language is being applied (then it only comes to the front);
    // the first time it logs "Gestartet". Esc, the closing watch and a click elsewhere end here.
    void FormDeactivate();
    void Timer1Timer();
    // A window has logged its construction: the bar moves on and is painted at once, since the
    // event loop does not run before the start-up is over.
    void zeigeFortschritt();

    Bildfeld *Image1 = nullptr;
    QProgressBar *Gauge1 = nullptr;
    Medienspieler *MediaPlayer1 = nullptr;
    QTimer *Timer1 = nullptr;

protected:
    bool event(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void FormShow();
    void MediaPlayer1Notify();
    QString introdatei() const;
    bool oeffneIntro();
    void fokusVerloren();
    void nachVorne();
    void beendeErsteAnzeige();
    // Spins the event loop until the window system shows the window (bounded), then paints it.
    void warteAufAnzeige();

    Startbezug m_bezug;
    QString m_programmordner;
    bool m_hauptfensterWarAktiv = false;
    bool m_schliesstSelbst = false;
    bool m_introWartet = false; // shown, the intro not started yet
};
