#include "exercises/prov2.h"

TForm2::TForm2() : ExerciseWindow("Form2", 601) {}
