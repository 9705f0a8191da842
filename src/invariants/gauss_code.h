// gauss_code.h — the extended Gauss code of a knot handed over as lists of points (the SKnot),
// computed on the module's own copy in the z projection, never touching the current knot.
#pragma once

#include <string>
#include <vector>

#include "model/point.h"

// a knot as point lists; every filament is read as closed, its last point joining its first
struct SKnot {
    std::vector<std::vector<Nodarium::Point>> filaments;
};

// empties the SKnot under construction
void newSKnot();
// appends a point to the filament being built (starting one when there is none)
void addVertexToSFilament(double x, double y, double z);
// appends the filament being built (with at least one point) to the SKnot and starts a new one
void completeSFilament();
// the extended Gauss code of the SKnot under construction, which is kept
std::string egc();
// the extended Gauss code of k: per filament, "a" (over) or "b" (under), the crossing's number and its
// sign for every passage in order; "|" between filaments
std::string egc(const SKnot& k);
