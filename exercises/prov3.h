#pragma once
#include "exercises/gridexercise.h"

// A·B: an m×n matrix times an n×p one.
class TForm3 : public GridExercise {
    Q_OBJECT
public:
    explicit TForm3(QWidget *mainWindow);

protected:
    void FormCreate() override;
    void FormShow() override;
    void BitBtn1Click() override;
};

// The single instance, created by the window set at start.
extern TForm3 *Form3;
