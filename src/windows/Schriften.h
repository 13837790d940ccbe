#pragma once
// The fonts the game's windows were designed with, mapped to the nearest free fonts of a Linux
// desktop: metric-compatible ones where they exist (Liberation Sans for Arial).

#include <QFont>
#include <QString>

#include <thread>

// Registers the substitutes once; the windows keep asking for the designed family names.
void richteSchriftersatzEin();

// A font of the designed family at a pixel height.
QFont schrift(const QString &familie, int pixel, QFont::Weight gewicht = QFont::Normal);

// The system's font configuration read on a thread of its own while the application starts: the
// first text drawn would otherwise wait for it. Construct before the QApplication.
class Schriftenvorlauf
{
public:
    Schriftenvorlauf();
    ~Schriftenvorlauf();
    Schriftenvorlauf(const Schriftenvorlauf &) = delete;
    Schriftenvorlauf &operator=(const Schriftenvorlauf &) = delete;

private:
    std::thread m_faden;
};
