#pragma once
#include "exercises/gridexercise.h"

// A + B: the sum of two random matrices of one size.
class SumExercise : public GridExercise {
    Q_OBJECT
public:
    explicit SumExercise(QWidget *mainWindow);

protected:
    void createControls() override;
    void prepareShow() override;
    void check() override;
};

// The single instance, created by the window set at start.
extern SumExercise *Form2;
