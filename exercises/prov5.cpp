/*
 * Defines the window's global pointer, null at first, and its constructor.
 */
#include "exercises/prov5.h"

TForm5 *Form5 = nullptr;

TForm5::TForm5(QWidget *mainWindow) : ExerciseWindow("Form5", 596, mainWindow) {}
