// four_d.cpp — four-dimensional knots.
#include "scene/four_d.h"

int spin_plane_positioned = 0;
