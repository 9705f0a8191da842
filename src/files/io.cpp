// io.cpp — knot files.
#include "files/io.h"

int rational_knot_value[2] = {0, 0};
int reset_par_iteration_value = 0;
int rmasses_set_to_1 = 1;
