// filament_harness.h — a work knot beside the current one on which the `copy` command applies the
// object model's operations one at a time, the medial-axis tracer, and the point-by-point builder.
#pragma once

#include "model/filament.h"
#include "model/knot.h"
#include "model/vertex_edge.h"

// the knot the `copy` options work on; starts empty
extern Knot workKnot;
// the medial axis being traced; named "medial axis" by initAxis
extern Filament medialAxis;
// the knot addPointToFilament builds
extern Knot pointKnot;
// the tracer prints its progress while set; cleared at the start of option A, set at its end
extern bool axisVerbose;
// 2222 zeroed bytes, allocated by the first `copy`; the tracer formats its progress messages here
extern char* axisText;

// ---- operations

// performs the option named by the first character of option on the work knot or the axis (the inside
// test, option I, is the `copy` command's: it sets up the scenery)
void copyFromToClassic(const char* option);
// makes the medial axis a new, empty filament named "medial axis"
void initAxis();
// the next axis point after p (q the point before it): the candidate on a circle of 0.2 about p, inside
// f in the x-y plane, farthest from f and the axis; false when none lies inside, and with useTurn on a
// step shorter than 1e-5 or, with limitTurn, a turn above 102.2 degrees
bool findLocation(const Filament& f, double* out, const double* p, const double* q, bool useTurn, bool limitTurn);
// one step of the axis at its end or start; true when a vertex was added
bool addToAxis(const Filament& f, bool atEnd, bool limitTurn);
// starts the axis of f: four free steps, the first two edges trimmed
void traceInit(const Filament& f);
// grows the axis of f at its end, then at its start, with the turn limit, until a step fails; stops
// after 1023 steps with "PANIC!"
void traceComplete(const Filament& f);
// "*** filament <name> is insane with error code <code>!" when f's sanity test fails
void checkSanity(const Filament& f);
// checkSanity on every filament of the work knot and on the medial axis
void checkSanity();
// "\n\n", then the distance of every axis vertex from the first filament of the work knot
void distCheck();
// flag 1 starts a new knot (with the arrays' components), a flag with value 4 writes it to the arrays
// (closing the last filament first when value 8 is set too), any other flag adds the point
void addPointToFilament(double* point, int flag);

// ---- edge helpers

// the x of e's midpoint lies strictly between -1 and 1
bool testCut1(Edge e);
// the point is less than 5 from the z axis
bool inCylinder(const double* point);
// both ends of e pass inCylinder
bool testCut2(Edge e);
// prints "edges %d and %d\n" with the index of each edge
void testNonAdjacent(Edge e1, Edge e2);
