#include "TForm2.h"

TForm2::TForm2(QWidget *parent) : Nebenfenster("Form2", QStringLiteral("Talerjagd"), parent)
{
    erzeugt(2);
}
