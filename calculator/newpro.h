#pragma once
#include "calculator/resultwindow.h"

// Result window "Произведение матриц": C = A·B from the workspace, computed when shown.
class TFormpro : public ResultWindow {
    Q_OBJECT
public:
    explicit TFormpro(QWidget *mainWindow);

protected:
    void FormShow() override;
};

// The single instance, created by the window set at start.
extern TFormpro *Formpro;
