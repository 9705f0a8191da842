// embedding.h — staircase paths on the cubic lattice: axis-parallel unit steps, first along x, then y,
// then z.
#pragma once

#include <array>
#include <vector>

// the staircase from a to b, both ends included
std::vector<std::array<int, 3>> embedIt(const int a[3], const int b[3]);
// appends one bead per point of the staircase from a towards b, b excluded; false when the bead arrays
// became full
bool embed_it(const int a[3], const int b[3]);
