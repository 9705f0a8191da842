// homfly_sweep.h — the HOMFLY polynomial of a connected diagram by a sweep: its crossings are absorbed one
// at a time into a growing disc, in an order that keeps the arcs cut by the disc's boundary few, and the
// part inside is held as a combination of the skein module's basis of the disc with those points: the
// layered tangles, one arc per matching of the in-points to the out-points, the arc from the first
// in-point on top. The cost grows with the factorial of half the cut and linearly with the crossings.
// Same variables and normalisation as homfly_poly.h.
#pragma once

#include <vector>

#include "homfly_poly.h"

// the order the crossings are absorbed in, the most points the disc's boundary ever has, and the work
// of the sweep: the sum over its steps of the basis tangles times their crossings, (k + 1)² k! for a
// boundary of 2k points
struct SweepPlan {
    std::vector<int> order;
    int width = 0;
    double work = 0;
};

// a plan for a connected diagram without circles apart: greedy orders from up to max_starts crossings,
// the one of least work kept; where that is more than wider_search_from, also greedy orders with ties
// broken at random and a beam of partial orders. False when the code is no planar diagram's, or no
// order found keeps the absorbed part a disc. Curls are left out of the plan (they change nothing).
bool sweep_plan(const GaussDiagram& piece, SweepPlan& plan, int max_starts = 400, double wider_search_from = 1e9);

// the polynomial by the plan; a step with many basis tangles shares them out among up to eight threads
HomflyPoly sweep_polynomial(const GaussDiagram& piece, const SweepPlan& plan);
