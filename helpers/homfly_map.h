// homfly_map.h — a Gauss diagram as a map on the sphere: each crossing's four ends in their turning order
// (given by its sign), the edges between passages, and the faces they bound. The sweep (homfly_sweep.h)
// plans on it and the simplifier (homfly_simplify.h) finds its shortest reroutings through its faces.
#pragma once

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "homfly_poly.h"

namespace homfly_map {

// the ends of a crossing: under in, under out, over in, over out
enum Slot { ui = 0, uo = 1, oi = 2, oo = 3 };
// a positive crossing, seen counterclockwise from the incoming under end: under in, over out, under
// out, over in (over direction × under direction points up)
constexpr int turn_positive[4] = {ui, oo, uo, oi};  // counterclockwise
constexpr int turn_negative[4] = {ui, oi, uo, oo};

// the piece with its curls taken out, crossings renumbered; a component left without passages is
// dropped
GaussDiagram without_curls(const GaussDiagram& piece);

// the diagram as a map: edges (one per passage, leaving it, numbered through the components in order)
// and each crossing's ends. A face is traced from an end along its edge to the far end, then on to the
// next end counterclockwise there, so that it lies on the right of each edge as the tracing runs
// along it: face[4 x + s] is the face on the right of the edge at end s of crossing x, looking from x.
// An edge therefore has on its right the face of its tail end, on its left that of its head end.
struct Map {
    int n = 0;
    std::vector<int> sign;
    std::vector<std::array<int, 4>> edge_at;  // [crossing][slot] → edge
    std::vector<std::pair<int, int>> tail, head;  // edge → (crossing, slot) it leaves, enters
    std::vector<int> face;                        // [4 · crossing + slot] → face
    int faces = 0;
    const int* turn(int x) const { return sign[static_cast<size_t>(x)] > 0 ? turn_positive : turn_negative; }
    int turn_index(int x, int slot) const {
        const int* t = turn(x);
        return static_cast<int>(std::find(t, t + 4, slot) - t);
    }
    int right_of(int e) const {
        const auto& [x, s] = tail[static_cast<size_t>(e)];
        return face[static_cast<size_t>(4 * x + s)];
    }
    int left_of(int e) const {
        const auto& [x, s] = head[static_cast<size_t>(e)];
        return face[static_cast<size_t>(4 * x + s)];
    }
};

// false when some crossing lacks an end, or the map is no connected planar diagram's (it must have
// crossings + 2 faces)
bool map_of(const GaussDiagram& d, Map& m);

}  // namespace homfly_map
