// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The about window: product name, credits and the installed versions over the logo. Its version
// label (Label5: program version, a line feed, coin-data version) is where the update window reads
// the installed versions.

#include "windows/Nebenfenster.h"
#include "windows/rules/UeberRegeln.h"

class Bildfeld;
class QLabel;
class QPushButton;

// What the about window gets from the game when it is made.
struct Ueberbezug
{
    // The program folder: the logo and Info.vd lie in it.
    QString datenordner;
    // The credited names as the settings have them at the time.
    std::function<QString()> designername, programmierername;
};

class TForm2 : public Nebenfenster
{
    Q_OBJECT
public:
    explicit TForm2(Ueberbezug bezug, QWidget *parent = nullptr);

    void Uebersetzen();
    void ResizeForm() override;

    const ueber::Versionen &versionen() const { return m_versionen; }
    const ueber::Layout &layout() const { return m_layout; }

    Bildfeld *Image1 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr;
    // The library versions the game runs on, small and selectable under the logo.
    QLabel *Bibliotheken = nullptr;
    QPushButton *Button1 = nullptr;
    Bildfeld *Image2 = nullptr, *Image3 = nullptr;

protected:
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *obj, QEvent *e) override;

private:
    void leseVersionen();
    void setzeCredits(const QString &designer, const QString &programmierer);
    void ordneAn();
    void zeigeLayout();
    void zeichneMonogramme();

    QString designername() const;
    QString programmierername() const;

    Ueberbezug m_bezug;
    ueber::Versionen m_versionen;
    ueber::Layout m_layout;
};

// The library versions for the about window: Qt, SDL with SDL_mixer and libUEMF (which reports none).
QString bibliotheksversionen();
