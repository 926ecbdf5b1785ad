#include "exercises/prov4.h"

TForm4::TForm4() : ExerciseWindow("Form4", 596) {}
