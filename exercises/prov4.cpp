/*
 * Defines the window's global pointer, null at first, and its constructor.
 */
#include "exercises/prov4.h"

TForm4 *Form4 = nullptr;

TForm4::TForm4(QWidget *mainWindow) : ExerciseWindow("Form4", 596, mainWindow) {}
