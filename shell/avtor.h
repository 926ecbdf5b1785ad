#pragma once
#include "shell/toolwindow.h"

// The about window "Авторы".
class TFormavtor : public ToolWindow {
    Q_OBJECT
public:
    TFormavtor();
};
