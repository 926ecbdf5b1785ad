#pragma once
#include "exercises/exercisewindow.h"

class TForm3 : public ExerciseWindow {
    Q_OBJECT
public:
    explicit TForm3(QWidget *mainWindow);
};

// The single instance, created by the window set at start.
extern TForm3 *Form3;
