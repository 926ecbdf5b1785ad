#pragma once
#include "exercises/exercisewindow.h"

class TForm4 : public ExerciseWindow {
    Q_OBJECT
public:
    TForm4();
};
