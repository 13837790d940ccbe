#include "TForm4.h"

#include "LanguageTexts.h"

TForm4::TForm4(QWidget *parent) : Nebenfenster("Form4", QStringLiteral("Talerjagd Highscore"), parent)
{
    // This window looks up texts while it is built, before any language has been applied.
    Textbasis = textbasis::Highscore;
    erzeugt(4);
}
