#pragma once
#include "calculator/resultwindow.h"

// Result window "Разность матриц": C = A − B from the workspace, computed when shown.
class TFormrazn : public ResultWindow {
    Q_OBJECT
public:
    explicit TFormrazn(QWidget *mainWindow);

protected:
    void FormShow() override;
};

// The single instance, created by the window set at start.
extern TFormrazn *Formrazn;
