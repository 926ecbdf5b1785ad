#pragma once
#include "exercises/exercisewindow.h"

class TForm3 : public ExerciseWindow {
    Q_OBJECT
public:
    TForm3();
};
