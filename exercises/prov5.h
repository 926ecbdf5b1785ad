#pragma once
#include "exercises/exercisewindow.h"

class TForm5 : public ExerciseWindow {
    Q_OBJECT
public:
    explicit TForm5(QWidget *mainWindow);
};

// The single instance, created by the window set at start.
extern TForm5 *Form5;
