#pragma once
#include "calculator/resultwindow.h"

// Result window "Разность матриц": C = A − B from the workspace, computed when shown.
class DifferenceWindow : public ResultWindow {
    Q_OBJECT
public:
    explicit DifferenceWindow(QWidget *mainWindow);

protected:
    void prepareShow() override;
};

// The single instance, created by the window set at start.
extern DifferenceWindow *Formrazn;
