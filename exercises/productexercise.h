#pragma once
#include "exercises/gridexercise.h"

// A·B: an m×n matrix times an n×p one.
class ProductExercise : public GridExercise {
    Q_OBJECT
public:
    explicit ProductExercise(QWidget *mainWindow);

protected:
    void createControls() override;
    void prepareShow() override;
    void check() override;
};

// The single instance, created by the window set at start.
extern ProductExercise *Form3;
