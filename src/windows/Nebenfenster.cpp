#include "Nebenfenster.h"

#include "Forms.h"
#include "TForm1.h"
#include "TForm3.h"

#include <QKeyEvent>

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

void Nebenfenster::erzeugt(int nummer)
{
    if (Form1)
        Form1->Logeintrag(QStringLiteral("Fenster%1 erzeugt").arg(nummer));
    // The splash window follows the start-up while the event loop does not run yet.
    if (Form3 && nummer != 3)
        Form3->zeigeFortschritt();
}
