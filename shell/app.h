#pragma once

// The program's ten windows, each declared with its class, reachable by
// their names. They are created once, in this order, and live until the
// program ends.
#include "calculator/newpro.h"
#include "calculator/newrazn.h"
#include "calculator/newsum.h"
#include "exercises/prov.h"
#include "exercises/prov2.h"
#include "exercises/prov3.h"
#include "exercises/prov4.h"
#include "exercises/prov5.h"
#include "shell/new.h"
#include "theory/avtor.h"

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
