// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The news window beside the main window. Its construction is the last step of the start-up.

#include "online/Onlinebezug.h"
#include "windows/Nebenfenster.h"

#include <QUrl>

class Nachrichtenbrowser;

// What the news window gets from the game when it is made.
struct Newsbezug
{
    Onlinebezug online;
    // Text N of the main window's language (the reasons a page did not load).
    std::function<QString(int)> text;
    // The last step of the start-up, run once the window is built: the language goes to every
    // window and the main window appears.
    std::function<void()> startAbschliessen;
};

class TForm8 : public Nebenfenster
{
    Q_OBJECT
public:
    explicit TForm8(Newsbezug bezug, QWidget *parent = nullptr);

    // True: every navigation is the player's and goes to the system browser.
    bool Eigennavigation = true;
    Nachrichtenbrowser *WebBrowser1 = nullptr;

    void ResizeForm() override;
    // Laid out before it appears, so the window comes up in its place.
    void setVisible(bool sichtbar) override;
    // A link the player (or the page) wants to follow: handed to the system browser once the page
    // has loaded, and only when it is a web address; the news page itself always stays.
    void WebBrowser1BeforeNavigate2(const QUrl &ziel);
    void WebBrowser1DocumentComplete();

protected:
    void showEvent(QShowEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    Newsbezug m_bezug;
};
