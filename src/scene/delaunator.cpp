// delaunator.cpp — the triangulation on an exact-predicate Delaunay triangulation: the beads of a
// round unknot are cocircular, where inexact predicates give crossing triangles.
#include "scene/delaunator.h"

#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>

#include <algorithm>
#include <utility>

namespace delaunator {

bool result_Nodarium = false;

namespace {
using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using VertexBase = CGAL::Triangulation_vertex_base_with_info_2<std::size_t, Kernel>;
using Structure = CGAL::Triangulation_data_structure_2<VertexBase>;
using Triangulation = CGAL::Delaunay_triangulation_2<Kernel, Structure>;
}  // namespace

namespace {
// the triangulation of the points; false when it has no triangle. The input buffer is kept from call
// to call: the view triangulates every frame.
bool build(const std::vector<double>& coords, Triangulation& t) {
    const std::size_t n = coords.size() / 2;
    if (n < 3) return false;
    thread_local std::vector<std::pair<Kernel::Point_2, std::size_t>> points;
    points.clear();
    points.reserve(n);
    for (std::size_t i = 0; i < n; i++) points.emplace_back(Kernel::Point_2(coords[2 * i], coords[2 * i + 1]), i);
    t.insert(points.begin(), points.end());
    if (t.number_of_vertices() < n) {
        // coincident points: the triangulation kept an arbitrary one of each; the lowest index is to stay
        points.clear();
        struct Entry {
            double x, y;
            std::size_t index;
        };
        std::vector<Entry> entries(n);
        for (std::size_t i = 0; i < n; i++) entries[i] = {coords[2 * i], coords[2 * i + 1], i};
        std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
            if (a.x != b.x) return a.x < b.x;
            if (a.y != b.y) return a.y < b.y;
            return a.index < b.index;
        });
        for (std::size_t k = 0; k < n; k++) {
            const Entry& e = entries[k];
            if (k > 0 && e.x == entries[k - 1].x && e.y == entries[k - 1].y) continue;
            points.emplace_back(Kernel::Point_2(e.x, e.y), e.index);
        }
        t.clear();
        t.insert(points.begin(), points.end());
    }
    return t.dimension() == 2 && t.number_of_faces() > 0;
}
}  // namespace

Delaunator::Delaunator(const std::vector<double>& coords) {
    result_Nodarium = false;
    Triangulation t;
    if (!build(coords, t)) return;
    triangles.reserve(3 * t.number_of_faces());
    for (auto f = t.finite_faces_begin(); f != t.finite_faces_end(); ++f) {
        // the library's faces are counter-clockwise
        triangles.push_back(f->vertex(0)->info());
        triangles.push_back(f->vertex(2)->info());
        triangles.push_back(f->vertex(1)->info());
    }
    result_Nodarium = !triangles.empty();
}

bool triangulate(const std::vector<double>& coords, std::vector<std::array<int, 3>>& out) {
    result_Nodarium = false;
    out.clear();
    Triangulation t;
    if (!build(coords, t)) return false;
    out.reserve(t.number_of_faces());
    for (auto f = t.finite_faces_begin(); f != t.finite_faces_end(); ++f)
        out.push_back({static_cast<int>(f->vertex(0)->info()), static_cast<int>(f->vertex(2)->info()),
                       static_cast<int>(f->vertex(1)->info())});
    result_Nodarium = !out.empty();
    return result_Nodarium;
}

}  // namespace delaunator
