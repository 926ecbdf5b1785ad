/*
 * Defines the window's global pointer, null at first, and its constructor.
 */
#include "exercises/prov.h"

TProv1 *Prov1 = nullptr;

TProv1::TProv1(QWidget *mainWindow) : ExerciseWindow("Prov1", 596, mainWindow) {}
