#pragma once
#include "widgets/toolwindow.h"

// Result window "Разность матриц": shows C computed from the workspace when shown.
class TFormrazn : public ToolWindow {
    Q_OBJECT
public:
    explicit TFormrazn(QWidget *mainWindow);
};

// The single instance, created by the window set at start.
extern TFormrazn *Formrazn;
