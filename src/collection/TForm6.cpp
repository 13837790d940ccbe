#include "TForm6.h"

TForm6::TForm6(QWidget *parent)
    : Nebenfenster("Form6", QStringLiteral("Talerjagd M\u00fcnzen\u00fcberblick"), parent)
{
    erzeugt(6);
}
