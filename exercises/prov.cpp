#include "exercises/prov.h"

TProv1::TProv1() : ExerciseWindow("Prov1", 596) {}
