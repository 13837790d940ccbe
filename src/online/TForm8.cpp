#include "TForm8.h"

#include "Forms.h"
#include "TForm1.h"
#include "TForm3.h"

TForm8::TForm8(QWidget *parent) : Nebenfenster("Form8", QStringLiteral("Talerjagd News"), parent)
{
    // The splash window must come back to the front, not close, while the main window appears.
    const int splashZustand = Form3 ? Form3->Zustand : 0;
    if (Form3)
        Form3->Zustand = 2;
    Eigennavigation = true;
    erzeugt(8);
    if (Form1) {
        Form1->Uebersetzen();
        Form1->showMaximized();
    }
    if (Form3)
        Form3->Zustand = splashZustand;
    if (Form1)
        Form1->Startabgeschlossen = true;
}
