// The main window's online commands: the update window.

#include "Forms.h"
#include "TForm1.h"
#include "TForm7.h"

void TForm1::Update1Click()
{
    if (Form7)
        Form7->zeigeModal();
    if (isVisible())
        setFocus();
}
