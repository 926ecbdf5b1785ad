#pragma once
#include "widgets/toolwindow.h"

// Result window "Произведение матриц": shows C computed from the workspace when shown.
class TFormpro : public ToolWindow {
    Q_OBJECT
public:
    explicit TFormpro(QWidget *mainWindow);
};

// The single instance, created by the window set at start.
extern TFormpro *Formpro;
