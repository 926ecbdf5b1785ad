#pragma once
#include "calculator/resultwindow.h"

// Result window "Сумма матриц": C = A + B from the workspace, computed when shown.
class TFormsum : public ResultWindow {
    Q_OBJECT
public:
    explicit TFormsum(QWidget *mainWindow);

protected:
    void FormShow() override;
};

// The single instance, created by the window set at start.
extern TFormsum *Formsum;
