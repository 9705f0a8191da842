// companion.cpp — companion knots.
#include "construct/companion.h"

void companion_end_polygon() {}
