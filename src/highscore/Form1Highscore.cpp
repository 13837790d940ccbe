// The main window's highscore command.

#include "Forms.h"
#include "TForm1.h"
#include "TForm4.h"

void TForm1::Highscore1Click()
{
    Form4->HSoeffnen(-1, -1, -1, -1);
    setFocus();
}
