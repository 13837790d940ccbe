#pragma once
// The highscore window with its four tables.

#include "Nebenfenster.h"

class TForm4 : public Nebenfenster
{
    Q_OBJECT
public:
    explicit TForm4(QWidget *parent = nullptr);
};
