// tangle_holders.h — tangle holders: groups of four beads around a crossing that mark a tangle, and the
// crossing points (Nodarium::XingPoint, in model/point.h) from which they are chosen. Only the emptying of
// the table stands so far.
#pragma once

#include <vector>

#include "model/point.h"

// one tangle holder: four corner beads around a crossing; the holder commands add the rest
struct TangleHolder {
    int bead[4] = {0, 0, 0, 0};  // the corner beads
    int hand = 0;                // 1: the other handedness (stored negated in the knot file)
    int normalised = 0;          // 1 once the corners have been put in their standard order
    int flags = 0;               // the flag word; emptying the table clears it
    double size = 0;             // the holder's size
    double scale = 1.0;          // the value after the size; a holder read from a file starts at 1
};

// the holder records, maximumNumberTangleHolders of them
extern TangleHolder* tangleholder;
// the capacity of the table
extern int maximumNumberTangleHolders;
// (re)allocates n holder records, emptying the table
void initTangleHolders(int n);
// puts every holder in its standard form after a load (least form: marks them normalised)
void normalize_all_tangle_holders(int flag);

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

// the view window's mouse callback while a tangle holder is picked
void mouse_tangle_holder_select(int button, int state, int x, int y);

// the reset: no padding around the tangle holders
void reset_tangle_padding();
// the reset: the tangle holder on display goes
void reset_tangle_holder_display();
// the reset: no tangle holders
void reset_tangle_holder_count();
