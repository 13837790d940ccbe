// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The help window: the manual's page in the player's language, in the game's own text browser, so a
// screen reader reads it and the keyboard scrolls it without any PDF viewer.

#include "windows/Nebenfenster.h"

#include <QUrl>
#include <functional>

class QTextBrowser;

// What the help window gets from the game when it is made.
struct Handbuchbezug
{
    // Hands a web address to the desktop's browser (the main window's opener, which explains failures).
    std::function<void(const QUrl &)> oeffneAmDesktop;
    // The window's title when a page names none.
    std::function<QString()> titel;
};

class TForm10 : public Nebenfenster
{
    Q_OBJECT
public:
    explicit TForm10(Handbuchbezug bezug, QWidget *parent = nullptr);

    // Puts the page `datei` (a full path) in the window, at its top.
    void laden(const QString &datei);
    // The same, and brings the window up with the keyboard in the text.
    void zeige(const QString &datei);
    void ResizeForm() override;

    QTextBrowser *Handbuchtext = nullptr;

private:
    // A link the player followed: a place in the manual stays here, a web or mail address goes to the
    // desktop, anything else (a program, a file elsewhere) goes nowhere.
    void folgeLink(const QUrl &link);

    Handbuchbezug m_bezug;
    bool m_platziert = false;
};
