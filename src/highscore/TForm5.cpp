#include "TForm5.h"

TForm5::TForm5(QWidget *parent) : Nebenfenster("Form5", QStringLiteral("neuer Highscoreeintrag"), parent)
{
    erzeugt(5);
}
