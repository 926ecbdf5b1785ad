#pragma once
#include <span>

// Where every menu item and bottom button leads: data, wired up by the main window.
namespace nav {

enum class Go {
    Exit,            // close the main window, ending the program
    Screen,          // hide this screen, show the target
    ScreenCleaner,   // the same, then reset the calculator screens
    ChooserChoice,   // the screen of the chooser's selected radio button
};

struct BottomButton {
    const char *name;
    int panel;
    const char *caption;
    int left;
    int width;
    const char *icon;  // resource path, or nullptr
    Go go;
    int target = 0;
};

std::span<const BottomButton> bottomButtons();

struct Choice {
    const char *radio;
    const char *caption;
    int target;
};

// The action chooser's radio buttons, top to bottom.
std::span<const Choice> chooserChoices();

enum class Action { ShowScreen, OpenExercise, OpenAbout };

struct MenuItem {
    const char *name;
    const char *caption;
    Action action;
    int target;  // screen number, or exercise number 1..5
};

struct TopMenu {
    const char *name;
    const char *caption;
    const char *icon;
    std::span<const MenuItem> items;
};

std::span<const TopMenu> mainMenu();

}  // namespace nav
