#pragma once
#include "exercises/exercisewindow.h"

class TForm2 : public ExerciseWindow {
    Q_OBJECT
public:
    explicit TForm2(QWidget *mainWindow);
};

// The single instance, created by the window set at start.
extern TForm2 *Form2;
