#pragma once
#include "calculator/resultwindow.h"

// Result window "Сумма матриц": C = A + B from the workspace, computed when shown.
class SumWindow : public ResultWindow {
    Q_OBJECT
public:
    explicit SumWindow(QWidget *mainWindow);

protected:
    void prepareShow() override;
};

// The single instance, created by the window set at start.
extern SumWindow *Formsum;
