#pragma once
#include "widgets/toolwindow.h"

// Result window "Произведение матриц": shows C computed from the workspace when shown.
class TFormpro : public ToolWindow {
    Q_OBJECT
public:
    TFormpro();
};
