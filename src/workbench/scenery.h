// scenery.h — scenery objects placed around the knot, some of which travel with it.
// Only the move that follows the knot's translations stands so far; no scenery objects exist yet.
#pragma once

// subtracts v from the position of every scenery object that moves with the knot
void scenery_translate(const double v[3]);
