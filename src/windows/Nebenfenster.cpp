// SPDX-FileCopyrightText: 2026 The Talerjagd developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "windows/Nebenfenster.h"

#include "localisation/rules/LanguageTexts.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

Nebenfenster::Nebenfenster(const char *name, const QString &caption, QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption);
}

std::function<int(Nebenfenster *)> Nebenfenster::modalHook;
Hauptfensterbezug Nebenfenster::bezug;

int Nebenfenster::zeigeModal()
{
    if (modalHook)
        return modalHook(this);
    return exec();
}

QString Nebenfenster::fenstertext(int k) const
{
    return bezug.textEinfuegen ? bezug.textEinfuegen(Textbasis + k) : FehlerText;
}

void Nebenfenster::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (e->key() == Qt::Key_F5) {
        ResizeForm();
        return;
    }
    QDialog::keyPressEvent(e);
}

void Nebenfenster::hideEvent(QHideEvent *e)
{
    QDialog::hideEvent(e);
    QWidget *haupt = hauptfenster();
    if (e->spontaneous() || !haupt)
        return;
    // A desktop without a window manager (or one that does not hand the focus on) leaves no window
    // active, and the keyboard would reach no window of the game. Once the window has gone, the main
    // window takes the focus back, unless another window of the game has it or a dialog is open.
    QTimer::singleShot(0, haupt, [haupt, fenster = QPointer<QWidget>(this)] {
        QWidget *aktiv = QApplication::activeWindow();
        // Not when the window has come back meanwhile (F9 right after Esc).
        if (fenster && fenster->isVisible())
            return;
        if (haupt->isVisible() && (!aktiv || aktiv == fenster) && !QApplication::activeModalWidget() &&
            !QApplication::activePopupWidget())
            haupt->activateWindow();
    });
}

void Nebenfenster::erzeugt(int nummer)
{
    if (bezug.logeintrag)
        bezug.logeintrag(QStringLiteral("Fenster%1 erzeugt").arg(nummer));
    if (bezug.erzeugt)
        bezug.erzeugt(nummer);
}
