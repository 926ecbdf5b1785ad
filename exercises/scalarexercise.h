#pragma once
#include "exercises/gridexercise.h"

// k·A: a random matrix times a random whole number.
class ScalarExercise : public GridExercise {
    Q_OBJECT
public:
    explicit ScalarExercise(QWidget *mainWindow);

protected:
    void createControls() override;
    void prepareShow() override;
    void check() override;
    void resetForNextOpening() override;
};

// The single instance, created by the window set at start.
extern ScalarExercise *Prov1;
