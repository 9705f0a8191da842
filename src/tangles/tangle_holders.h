// tangle_holders.h — tangle holders: groups of four beads around a crossing that mark a tangle, and the
// crossing points from which they are chosen. Only the emptying of the table stands so far.
#pragma once

#include "model/point.h"

namespace Nodarium {

// one crossing of the z projection: where it lies (z is 0), its angle in radians, its sign
struct XingPoint {
    Point location;
    double angle = 0;
    int sign = 0;
};

}  // namespace Nodarium

// empties the tangle-holder table and marks the view dirty
void tangleHoldersInit();
