#pragma once
#include "exercises/gridexercise.h"

// A − B: the difference of two random matrices of one size.
class TForm4 : public GridExercise {
    Q_OBJECT
public:
    explicit TForm4(QWidget *mainWindow);

protected:
    void FormCreate() override;
    void FormShow() override;
    void BitBtn1Click() override;
};

// The single instance, created by the window set at start.
extern TForm4 *Form4;
