#pragma once
// The update window: installed and online versions, installer download.

#include "Nebenfenster.h"

class TForm7 : public Nebenfenster
{
    Q_OBJECT
public:
    explicit TForm7(QWidget *parent = nullptr);
};
