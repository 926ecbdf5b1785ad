#pragma once
#include "exercises/exercisewindow.h"

class TProv1 : public ExerciseWindow {
    Q_OBJECT
public:
    explicit TProv1(QWidget *mainWindow);
};

// The single instance, created by the window set at start.
extern TProv1 *Prov1;
