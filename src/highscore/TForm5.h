// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The dialog that asks for the name of a new highscore entry; it offers the last name again.

#include "windows/Nebenfenster.h"

#include <QPointer>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

// The longest name the new-entry dialog takes.
inline constexpr int MaxNamenlaenge = 30;

// What the dialog gets from the game around it when it is made.
struct Eintragsbezug
{
    // Centred over it and no wider.
    QPointer<QWidget> hauptfenster;
    // Language text N.
    std::function<QString(int)> text;
};

class TForm5 : public Nebenfenster
{
    Q_OBJECT
public:
    explicit TForm5(Eintragsbezug bezug, QWidget *parent = nullptr);

    // Shows the place reached and asks for the name; returns the name as it may be stored.
    QString frageName(int platz);
    void Uebersetzen();
    void ResizeForm() override;
    void setVisible(bool sichtbar) override;

    QLabel *Label1 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QPushButton *Button1 = nullptr;

private:
    void Button1Click();
    void schriftenSetzen();
    QString sprachtext(int n) const;
    Eintragsbezug m_bezug;
    bool m_schriften = false;
};
