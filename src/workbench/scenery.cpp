// scenery.cpp — scenery objects.
#include "workbench/scenery.h"

// There are no scenery objects yet, so nothing travels with the knot.
void scenery_translate(const double*) {}
