// The yardstick: the smallest Qt Widgets program with a main window and a menu bar.

#include "MappedProbe.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow fenster;
    fenster.menuBar()->addMenu(QStringLiteral("&Spiel"))->addAction(QStringLiteral("Beenden"));
    MappedProbe probe([&fenster] { return &fenster; });
    app.installEventFilter(&probe);
    fenster.showMaximized();
    return app.exec();
}
