#pragma once
#include "widgets/toolwindow.h"

// Result window "Сумма матриц": shows C computed from the workspace when shown.
class TFormsum : public ToolWindow {
    Q_OBJECT
public:
    TFormsum();
};
