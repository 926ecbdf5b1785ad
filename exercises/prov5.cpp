#include "exercises/prov5.h"

TForm5::TForm5() : ExerciseWindow("Form5", 596) {}
