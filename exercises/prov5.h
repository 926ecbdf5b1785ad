#pragma once
#include "exercises/exercisewindow.h"

class TForm5 : public ExerciseWindow {
    Q_OBJECT
public:
    TForm5();
};
