// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Common behaviour of the secondary windows: Esc closes, F5 lays the window out again, and each
// window fetches its texts from its own line base of the language file.

#include <QDialog>
#include <functional>

// What every secondary window uses of the main window. The splash is made before the main window,
// so each part is asked for when it is needed, and answers nothing until the main window stands.
struct Hauptfensterbezug
{
    // The main window, or nullptr while it is not there.
    std::function<QWidget *()> hauptfenster;
    // Line N of the language file.
    std::function<QString(int)> textEinfuegen;
    std::function<void(const QString &)> logeintrag;
    // Window N has been built (the splash follows the start-up with it).
    std::function<void(int)> erzeugt;
};

class Nebenfenster : public QDialog
{
    Q_OBJECT
public:
    Nebenfenster(const char *name, const QString &caption, QWidget *parent = nullptr);

    // Set by the start-up before the first window is made: one main window for all of them.
    static Hauptfensterbezug bezug;
    static QWidget *hauptfenster() { return bezug.hauptfenster ? bezug.hauptfenster() : nullptr; }

    int Textbasis = 0;
    // Text k of this window.
    QString fenstertext(int k) const;

    virtual void ResizeForm() {}

    // Shows the window modally and returns its result. Tests replace the showing, so that no test
    // waits for a player: the hook gets the window and answers for it.
    int zeigeModal();
    static std::function<int(Nebenfenster *)> modalHook;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    // The keyboard goes back to the main window when this window closes.
    void hideEvent(QHideEvent *e) override;
    // Logs "Fenster<n> erzeugt" once the subclass has finished building itself.
    void erzeugt(int nummer);
};
