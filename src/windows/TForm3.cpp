#include "TForm3.h"

TForm3::TForm3(QWidget *parent) : Nebenfenster("Form3", QStringLiteral("Talerjagd Startfenster"), parent)
{
    Zustand = 1;
    erzeugt(3);
}
