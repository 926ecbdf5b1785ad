#pragma once
#include "exercises/exercisewindow.h"

// det A of a random square matrix, answered as one number in a box.
class DeterminantExercise : public ExerciseWindow {
    Q_OBJECT
public:
    explicit DeterminantExercise(QWidget *mainWindow);

protected:
    void createControls() override;
    void prepareShow() override;
    void check() override;
    void resetForNextOpening() override;
};

// The single instance, created by the window set at start.
extern DeterminantExercise *Form5;
