#pragma once
#include "exercises/exercisewindow.h"

class TForm2 : public ExerciseWindow {
    Q_OBJECT
public:
    TForm2();
};
