#include "exercises/prov3.h"

TForm3 *Form3 = nullptr;

TForm3::TForm3(QWidget *mainWindow) : ExerciseWindow("Form3", 596, mainWindow) {}
