#pragma once
// The about window: product name, credits and the installed versions.

#include "Nebenfenster.h"

class TForm2 : public Nebenfenster
{
    Q_OBJECT
public:
    explicit TForm2(QWidget *parent = nullptr);
};
