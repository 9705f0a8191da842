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
// of the sweep: its estimated seconds, the sum over its steps of their basis tangles (at most k! for a
// boundary of 2k points) times the cost of each, and the step's own
struct SweepPlan {
    std::vector<int> order;
    int width = 0;
    double work = 0;
};

// a plan for a connected diagram without circles apart: greedy orders from up to max_starts crossings,
// the one of least work kept; where that is more than wider_search_from seconds, also greedy orders with ties
// broken at random and a beam of partial orders. False when the code is no planar diagram's, or no
// order found keeps the absorbed part a disc. Curls are left out of the plan (they change nothing).
bool sweep_plan(const GaussDiagram& piece, SweepPlan& plan, int max_starts = 400, double wider_search_from = 0.2);

// what a step of the sweep held and cost: the boundary's points after it, the basis tangles it started
// from, the tangle diagrams its reduction remembered, the threads it shared them among, its wall time
struct SweepStepCost {
    int points = 0;
    size_t held = 0, diagrams = 0, threads = 1;
    double seconds = 0;
};

// per step of the plan, the matchings of the boundary that the crossings inside may connect: at least
// the basis tangles the step starts from
std::vector<double> sweep_matchings(const GaussDiagram& piece, const SweepPlan& plan, bool descending = true);

// the polynomial by the plan; a step with many basis tangles shares them out among up to eight threads.
// steps, if given, hears each step's cost (for measuring the estimates)
HomflyPoly sweep_polynomial(const GaussDiagram& piece, const SweepPlan& plan, std::vector<SweepStepCost>* steps = nullptr);
