// tangle_holders.h — tangle holders: four open ends of components that bound a ball holding a tangle,
// with the frame drawn and filled around them; the holder table, the display table of filled holders,
// and the crossing points (Nodarium::XingPoint, in model/point.h) from which holders are chosen.
// The geometry that works on the table (normalising, layouts, the overlap check) is in tangles/.
#pragma once

#include <vector>

#include "model/point.h"

// one tangle holder, fields in their stored order
struct TangleHolder {
    int bead[4] = {0, 0, 0, 0};  // the four end beads, in cyclic order around the holder
    int hand = 0;                // 0 right-handed frame ("RHS", "R"), 1 left-handed ("LHS", "L")
    int normalized = 0;          // 1 once radius, centre and frame were computed from the beads
    double radius = 0;           // mean distance of beads 0 and 1 from the centre
    double holder_mass = 0;      // the holder's weight: 1.0 when installed; copied onto template beads
    double centre[3] = {0, 0, 0};  // mean position of the four beads
    double u[3] = {0, 0, 0};     // the unit frame: w the axis, v between beads 0 and 1, u completing it
    double v[3] = {0, 0, 0};
    double w[3] = {0, 0, 0};
};

// the holder records, maximumNumberTangleHolders of them
extern TangleHolder* tangleholder;
// the capacity of the table
extern int maximumNumberTangleHolders;
// the number of holders in use, from the start of the table
extern int number_of_tangle_holders;
// the largest capacity ever granted
constexpr int tangle_holder_capacity_limit = 4444;

// raises the capacity to n records, keeping those in use: n above the limit is refused, n not above the
// capacity only reports it
void initTangleHolders(int n);
// empties the table: no holders in use, every record's hand cleared; marks the view dirty
void tangleHoldersInit();

// one filled holder as drawn: the template holder scaled to its tangle, centred on its beads
struct TangleHolderDisplay {
    double radius = 0;
    double centre[3] = {0, 0, 0};
    double u[3] = {0, 0, 0};
    double v[3] = {0, 0, 0};
    double w[3] = {0, 0, 0};
    int count = 0;  // beads of the knot that came from this holder
};

// the display table of the last template fill; null when there is nothing to draw
extern TangleHolderDisplay* tangleHolderForDisplay;
extern int numberTangleHolderForDisplay;
// replaces the display table by n zeroed records (n 0 drops it)
void set_tangle_holder_display(int n);

// the padding around the sums of the tangle calculator (0 off)
extern int tangle_padding;

// the crossing points from which tangle holders are chosen automatically, as the crossing cutter last
// handed them over, sorted by x; whether a list was handed over at all
extern std::vector<Nodarium::XingPoint> tangle_holder_points;
extern bool tangle_holder_points_set;
// takes points as the crossing-point list for the automatic choice of tangle holders, sorted by x
void setPointListTHolder(const std::vector<Nodarium::XingPoint>& points);
// sorts a point list by increasing x, or by increasing y
void sortByX(std::vector<Nodarium::XingPoint>& points);
void sortByY(std::vector<Nodarium::XingPoint>& points);

// the reset: no padding around the tangle holders
void reset_tangle_padding();
// the reset: the display table goes
void reset_tangle_holder_display();
// the reset: no tangle holders
void reset_tangle_holder_count();
