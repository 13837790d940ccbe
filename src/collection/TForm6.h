#pragma once
// The collection window: the coins of each country with the player's owned marks.

#include "Nebenfenster.h"

class TForm6 : public Nebenfenster
{
    Q_OBJECT
public:
    explicit TForm6(QWidget *parent = nullptr);
};
