// tangle_holders.h — tangle holders: groups of four beads around a crossing that mark a tangle, and the
// crossing points (Nodarium::XingPoint, in model/point.h) from which they are chosen. Only the emptying of
// the table stands so far.
#pragma once

#include <vector>

#include "model/point.h"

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

// the crossing points from which tangle holders are chosen automatically, as the crossing cutter last
// handed them over
extern std::vector<Nodarium::XingPoint> tangle_holder_points;
// takes points as the crossing-point list for the automatic choice of tangle holders
void setPointListTHolder(const std::vector<Nodarium::XingPoint>& points);
