// Resetting the game display.

#include "TForm1.h"

void TForm1::Entfernen()
{
    Spiellaeuft = false;
}
