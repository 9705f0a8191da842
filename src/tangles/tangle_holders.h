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

// one tangle holder; its fields come with the holder commands
struct TangleHolder {};

// the number of marked tangle holders
extern int number_of_tangle_holders;
// the padding around a tangle holder
extern int tangle_padding;
// the holder shown in the view window, on the heap, or null
extern TangleHolder* tangleHolderForDisplay;

// empties the tangle-holder table and marks the view dirty
void tangleHoldersInit();

// the view window's mouse callback while a tangle holder is picked
void mouse_tangle_holder_select(int button, int state, int x, int y);
// makes room for n tangle holders (start-up: 102)
void initTangleHolders(int n);
