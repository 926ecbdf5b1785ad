// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "widgets/toolwindow.h"

// The about window "Авторы": the program's name and version and the credits,
// in six fixed text blocks. Not modal; closing it only hides it. It stays
// above the main window.
class AboutWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget *mainWindow);
};
