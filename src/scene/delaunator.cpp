// delaunator.cpp — the triangulation on an exact-predicate Delaunay triangulation: the beads of a
// round unknot are cocircular, where inexact predicates give crossing triangles.
#include "scene/delaunator.h"

#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>

#include <algorithm>
#include <numeric>
#include <utility>

namespace delaunator {

bool result_Nodarium = false;

namespace {
using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using VertexBase = CGAL::Triangulation_vertex_base_with_info_2<std::size_t, Kernel>;
using Structure = CGAL::Triangulation_data_structure_2<VertexBase>;
using Triangulation = CGAL::Delaunay_triangulation_2<Kernel, Structure>;
}  // namespace

Delaunator::Delaunator(const std::vector<double>& coords) {
    result_Nodarium = false;
    const std::size_t n = coords.size() / 2;
    if (n < 3) return;
    // coincident points keep the lowest index: the triangulation would keep an arbitrary one
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (coords[2 * a] != coords[2 * b]) return coords[2 * a] < coords[2 * b];
        if (coords[2 * a + 1] != coords[2 * b + 1]) return coords[2 * a + 1] < coords[2 * b + 1];
        return a < b;
    });
    std::vector<std::pair<Kernel::Point_2, std::size_t>> points;
    points.reserve(n);
    for (std::size_t k = 0; k < n; k++) {
        const std::size_t i = order[k];
        if (k > 0) {
            const std::size_t j = order[k - 1];
            if (coords[2 * i] == coords[2 * j] && coords[2 * i + 1] == coords[2 * j + 1]) continue;
        }
        points.emplace_back(Kernel::Point_2(coords[2 * i], coords[2 * i + 1]), i);
    }
    Triangulation t;
    t.insert(points.begin(), points.end());
    if (t.dimension() < 2) return;
    triangles.reserve(3 * t.number_of_faces());
    for (auto f = t.finite_faces_begin(); f != t.finite_faces_end(); ++f) {
        // the library's faces are counter-clockwise
        triangles.push_back(f->vertex(0)->info());
        triangles.push_back(f->vertex(2)->info());
        triangles.push_back(f->vertex(1)->info());
    }
    result_Nodarium = !triangles.empty();
}

}  // namespace delaunator
