#pragma once
// The news window beside the main window. Its construction is the last step of the start-up.

#include "Nebenfenster.h"

class TForm8 : public Nebenfenster
{
    Q_OBJECT
public:
    explicit TForm8(QWidget *parent = nullptr);

    // True: every navigation is the player's and goes to the system browser.
    bool Eigennavigation = true;
};
