#include "Nebenfenster.h"

#include "Forms.h"
#include "TForm1.h"
#include "TForm3.h"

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

int Nebenfenster::zeigeModal()
{
    if (modalHook)
        return modalHook(this);
    return exec();
}

QString Nebenfenster::fenstertext(int k) const
{
    return Form1 ? Form1->TextEinfuegen(Textbasis + k) : FehlerText;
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
    if (e->spontaneous() || !Form1)
        return;
    // A desktop without a window manager (or one that does not hand the focus on) leaves no window
    // active, and the keyboard would reach no window of the game. Once the window has gone, the main
    // window takes the focus back, unless another window of the game has it or a dialog is open.
    QTimer::singleShot(0, Form1, [fenster = QPointer<QWidget>(this)] {
        QWidget *aktiv = QApplication::activeWindow();
        // Not when the window has come back meanwhile (F9 right after Esc).
        if (fenster && fenster->isVisible())
            return;
        if (Form1 && Form1->isVisible() && (!aktiv || aktiv == fenster) && !QApplication::activeModalWidget() &&
            !QApplication::activePopupWidget())
            Form1->activateWindow();
    });
}

void Nebenfenster::erzeugt(int nummer)
{
    if (Form1)
        Form1->Logeintrag(QStringLiteral("Fenster%1 erzeugt").arg(nummer));
    // The splash window follows the start-up while the event loop does not run yet.
    if (Form3 && nummer != 3)
        Form3->zeigeFortschritt();
}
