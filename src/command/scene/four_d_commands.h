// four_d_commands.h — the words of the four-dimensional knots: spinning and suspension, the spin plane,
// the rotation planes and the projection, showing the spun surface by latitude.
#pragma once

#include "foundation/registry.h"

void DISPATCH_4d();
