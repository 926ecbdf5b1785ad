#pragma once
#include "exercises/gridexercise.h"

// k·A: a random matrix times a random whole number.
class TProv1 : public GridExercise {
    Q_OBJECT
public:
    explicit TProv1(QWidget *mainWindow);

protected:
    void FormCreate() override;
    void FormShow() override;
    void BitBtn1Click() override;
    void FormClose() override;
};

// The single instance, created by the window set at start.
extern TProv1 *Prov1;
