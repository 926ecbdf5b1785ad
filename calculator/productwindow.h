#pragma once
#include "calculator/resultwindow.h"

// Result window "Произведение матриц": C = A·B from the workspace, computed when shown.
class ProductWindow : public ResultWindow {
    Q_OBJECT
public:
    explicit ProductWindow(QWidget *mainWindow);

protected:
    void prepareShow() override;
};

// The single instance, created by the window set at start.
extern ProductWindow *Formpro;
