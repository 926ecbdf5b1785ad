#pragma once

// The program's ten windows, each declared with its class, reachable by
// their names. They are created once, in this order, and live until the
// program ends.
#include "calculator/productwindow.h"
#include "calculator/differencewindow.h"
#include "calculator/sumwindow.h"
#include "exercises/scalarexercise.h"
#include "exercises/sumexercise.h"
#include "exercises/productexercise.h"
#include "exercises/differenceexercise.h"
#include "exercises/determinantexercise.h"
#include "shell/mainwindow.h"
#include "theory/aboutwindow.h"

namespace app {

inline constexpr char kTitleUtf8[] = "Зелгарин матриц";

// Sets the application title, loads the bundled fonts and creates the ten
// windows in order (none is shown yet). Needs a QApplication.
void createWindowSet();

// Shows the main window, centred on the desktop.
void showMainWindow();

// Releases the ten windows (the end of the program, or of a test).
void destroyWindowSet();

}  // namespace app
