// delaunator.h — the planar Delaunay triangulation of points given as x, y pairs: clockwise index
// triples (negative signed area, y up), points that coincide with one already used in no triangle, and
// a success flag instead of an exception.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace delaunator {

// 1 after a construction that gave triangles, 0 after one that could not (fewer than three distinct
// points, or all of them on one line)
extern bool result_Nodarium;

class Delaunator {
public:
    // coords holds x0, y0, x1, y1, ...; point b is at 2b and 2b + 1
    explicit Delaunator(const std::vector<double>& coords);
    // consecutive triples of point indices, each triangle clockwise
    std::vector<std::size_t> triangles;
};

// the same triangles as index triples into out (its room kept for the next call); sets result_Nodarium
// and returns it
bool triangulate(const std::vector<double>& coords, std::vector<std::array<int, 3>>& out);

}  // namespace delaunator
