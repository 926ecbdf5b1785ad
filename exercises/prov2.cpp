#include "exercises/prov2.h"

TForm2 *Form2 = nullptr;

TForm2::TForm2(QWidget *mainWindow) : ExerciseWindow("Form2", 601, mainWindow) {}
