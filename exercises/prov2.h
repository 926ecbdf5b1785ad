#pragma once
#include "exercises/gridexercise.h"

// A + B: the sum of two random matrices of one size.
class TForm2 : public GridExercise {
    Q_OBJECT
public:
    explicit TForm2(QWidget *mainWindow);

protected:
    void FormCreate() override;
    void FormShow() override;
    void BitBtn1Click() override;
};

// The single instance, created by the window set at start.
extern TForm2 *Form2;
