#pragma once
#include "widgets/toolwindow.h"

// Result window "Разность матриц": shows C computed from the workspace when shown.
class TFormrazn : public ToolWindow {
    Q_OBJECT
public:
    TFormrazn();
};
