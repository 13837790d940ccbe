#pragma once
// The splash window shown while the game starts.

#include "Nebenfenster.h"

class TForm3 : public Nebenfenster
{
    Q_OBJECT
public:
    explicit TForm3(QWidget *parent = nullptr);

    // 1 during the first showing at start-up, 2 while the language is applied, 0 afterwards.
    int Zustand = 0;
};
