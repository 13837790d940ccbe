#pragma once
// The dialog that asks for the name of a new highscore entry.

#include "Nebenfenster.h"

class TForm5 : public Nebenfenster
{
    Q_OBJECT
public:
    explicit TForm5(QWidget *parent = nullptr);
};
