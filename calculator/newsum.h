#pragma once
#include "widgets/toolwindow.h"

// Result window "Сумма матриц": shows C computed from the workspace when shown.
class TFormsum : public ToolWindow {
    Q_OBJECT
public:
    explicit TFormsum(QWidget *mainWindow);
};

// The single instance, created by the window set at start.
extern TFormsum *Formsum;
