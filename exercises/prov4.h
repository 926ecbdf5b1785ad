#pragma once
#include "exercises/exercisewindow.h"

class TForm4 : public ExerciseWindow {
    Q_OBJECT
public:
    explicit TForm4(QWidget *mainWindow);
};

// The single instance, created by the window set at start.
extern TForm4 *Form4;
