// The game's start-up exactly as main() runs it, ending when the main window is on screen.

#include "Forms.h"
#include "MappedProbe.h"
#include "StilleMeldungen.h"
#include "Startup.h"
#include "TForm1.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    tonOhneGeraet();
    StilleMeldungen stumm;
    MappedProbe probe([] { return static_cast<QWidget *>(Form1); });
    app.installEventFilter(&probe);
    return starteSpiel();
}
