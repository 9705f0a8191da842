// forces.cpp — the forces of the relaxation.
#include "dynamics/forces.h"

int anchors_currently_set = 0;
