#include "TForm7.h"

TForm7::TForm7(QWidget *parent) : Nebenfenster("Form7", QStringLiteral("Talerjagd Update"), parent)
{
    erzeugt(7);
}
