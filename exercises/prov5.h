#pragma once
#include "exercises/exercisewindow.h"

// det A of a random square matrix, answered as one number in a box.
class TForm5 : public ExerciseWindow {
    Q_OBJECT
public:
    explicit TForm5(QWidget *mainWindow);

protected:
    void FormCreate() override;
    void FormShow() override;
    void BitBtn1Click() override;
    void FormClose() override;
};

// The single instance, created by the window set at start.
extern TForm5 *Form5;
