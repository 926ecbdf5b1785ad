#pragma once
#include "exercises/gridexercise.h"

// A − B: the difference of two random matrices of one size.
class DifferenceExercise : public GridExercise {
    Q_OBJECT
public:
    explicit DifferenceExercise(QWidget *mainWindow);

protected:
    void createControls() override;
    void prepareShow() override;
    void check() override;
};

// The single instance, created by the window set at start.
extern DifferenceExercise *Form4;
