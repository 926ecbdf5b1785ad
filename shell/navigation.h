// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <span>

#include "core/exercisekind.h"
#include "core/screen.h"

// Where every menu item and bottom button leads: data, wired up by the main window.
namespace nav {

enum class Go {
    Exit,             // close the main window, ending the program
    Screen,           // hide this screen, show the target
    ScreenWithReset,  // the same, then reset the calculator screens
    ChooserChoice,    // the screen of the chooser's selected radio button
};

struct BottomButton {
    const char *name;
    Screen on;
    const char *caption;
    int left;
    int width;
    const char *icon;  // resource path, or nullptr
    Go go;
    Screen target = Screen::Title;  // Screen, ScreenWithReset
    bool handCursor = false;        // a pointing hand over it
};

std::span<const BottomButton> bottomButtons();

struct Choice {
    const char *radio;
    const char *caption;
    Screen target;
};

// The action chooser's radio buttons, top to bottom.
std::span<const Choice> chooserChoices();

enum class Action { ShowScreen, OpenExercise, OpenAbout, OpenVariants, OpenRowOperations };

struct MenuItem {
    const char *name;
    const char *caption;
    Action action;
    Screen screen = Screen::Title;                 // ShowScreen
    ExerciseKind exercise = ExerciseKind::Scalar;  // OpenExercise
};

struct TopMenu {
    const char *name;
    const char *caption;
    const char *icon;
    std::span<const MenuItem> items;
};

std::span<const TopMenu> mainMenu();

}  // namespace nav
