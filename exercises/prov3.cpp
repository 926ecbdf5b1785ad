#include "exercises/prov3.h"

TForm3::TForm3() : ExerciseWindow("Form3", 596) {}
