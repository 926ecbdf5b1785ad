#pragma once
#include "exercises/exercisewindow.h"

class TProv1 : public ExerciseWindow {
    Q_OBJECT
public:
    TProv1();
};
