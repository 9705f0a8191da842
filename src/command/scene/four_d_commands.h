// four_d_commands.h — the words of the four-dimensional knots: spinning and suspension, the spin plane and
// the twist check, the rotation planes and the projection, showing the spun surface by latitude, its display
// options and colour map, its files and outside formats, and its movies.
#pragma once

#include "foundation/registry.h"

void DISPATCH_4d();
