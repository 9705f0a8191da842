// delaunay.cpp — the Delaunay and Voronoi diagrams of the beads.
#include "scene/delaunay.h"
#include "scene/display_options.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <utility>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/text_helpers.h"
#include "graphics/graphics.h"
#include "model/arrays.h"
#include "scene/delaunator.h"

// Turns the beads' x, y into a Delaunay triangulation and its Voronoi dual, then draws them or
// writes the triangles as a mesh. delaunay_of_beads supplies the triangles to both drawDelaunay
// and exportDelaunayAsOBJ. For the dual, voronoi_into finds a circumcentre per triangle and groups
// triangle edges by their end points; two triangles on one edge give a finite segment, a single
// one gives a ray cut at a box. The per-frame functions keep static buffers, so they are not
// reentrant.
int vd_mode = 1;
const std::map<int, std::string> vd_mode_name = {{1, "d"}, {2, "v"}, {3, "dv"}};
double delaunay_line_width = 1.0, voronoi_line_width = 1.0;
double voronoi_min_edge = 0, voronoi_max_edge = 5.0;

std::ostream& operator<<(std::ostream& out, const Vec2& v) { return out << "(" << v.x << ", " << v.y << ")"; }

namespace {
// Unpacks red from the low byte and alpha from the top one: 0xffffcc99 gives red 0.6, green 0.8,
// blue 1 and alpha 1.
void set_packed_colour(unsigned c) {
    graphics().colour((c & 0xff) / 255.0f, ((c >> 8) & 0xff) / 255.0f, ((c >> 16) & 0xff) / 255.0f,
                      ((c >> 24) & 0xff) / 255.0f);
}
}  // namespace

// Solves for the point at equal distance from all three corners; d is four times the signed area,
// so either winding gives the same centre. For (0, 0), (1, 0), (0.5, 0.8), d is 1.6 and the centre
// (0.5, 0.24375).
std::optional<Vec2> circumcenter(const Vec2& a, const Vec2& b, const Vec2& c) {
    const double d = 2 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
    // The limit is absolute, not relative to the triangle's size, so a very small triangle counts
    // as collinear too.
    if (fabs(d) < 1e-10) return std::nullopt;
    const double a2 = a.x * a.x + a.y * a.y, b2 = b.x * b.x + b.y * b.y, c2 = c.x * c.x + c.y * c.y;
    return Vec2{(a2 * (b.y - c.y) + b2 * (c.y - a.y) + c2 * (a.y - b.y)) / d,
                (a2 * (c.x - b.x) + b2 * (a.x - c.x) + c2 * (b.x - a.x)) / d};
}

// Takes the smaller positive t of the two sides the direction heads for. From (0, 0) along (1, 2)
// in a box from -1 to 1, x gives t = 1 and y gives 0.5, so the result is (0.5, 1).
std::optional<Vec2> clip_ray(const Vec2& origin, const Vec2& direction, const BBox& box) {
    double t = INFINITY;
    bool found = false;
    auto consider = [&](double candidate) {
        if (candidate > 0 && candidate < t) {
            t = candidate;
            found = true;
        }
    };
    // A component near zero never reaches its sides and would make the division blow up, so that
    // axis offers no candidate.
    if (fabs(direction.x) > 1e-12)
        consider(((direction.x > 0 ? box.xmax : box.xmin) - origin.x) / direction.x);
    if (fabs(direction.y) > 1e-12)
        consider(((direction.y > 0 ? box.ymax : box.ymin) - origin.y) / direction.y);
    if (!found) return std::nullopt;
    return Vec2{origin.x + t * direction.x, origin.y + t * direction.y};
}

namespace {
// every triangle's edge by key (smaller index, larger)
struct EdgeOf {
    // low and high are point indices and triangle indexes the triangle list. An edge shared by two
    // triangles is entered twice, which is how neighbours are recognized.
    int low, high, triangle;
};
// the work space of the Voronoi map, kept from frame to frame: at 100,000 beads fresh buffers each
// frame cost more in page faults than the map itself
struct VoronoiScratch {
    std::vector<std::optional<Vec2>> centres;
    // Bucket v occupies edges[start[v]] up to but not including edges[start[v + 1]]; next[v] is
    // the place for its next entry while filling.
    std::vector<size_t> start, next;
    std::vector<EdgeOf> edges;
};

// Refills diagram from nothing while reusing the capacity of both diagram and scratch. The indices
// in triangles must be valid for points, since they are used unchecked.
void voronoi_into(const std::vector<Vec2>& points, const std::vector<std::array<int, 3>>& triangles, BBox box,
                  VoronoiDiagram& diagram, VoronoiScratch& scratch) {
    diagram.vertices.clear();
    diagram.edges.clear();
    if (box.xmin == box.xmax && box.ymin == box.ymax && !points.empty()) {
        BBox b{points[0].x, points[0].y, points[0].x, points[0].y};
        for (const Vec2& p : points) {
            b.xmin = std::min(b.xmin, p.x);
            b.xmax = std::max(b.xmax, p.x);
            b.ymin = std::min(b.ymin, p.y);
            b.ymax = std::max(b.ymax, p.y);
        }
        // The margin is a fifth of the extent plus 1, so the box has area even if the points share
        // an x or y. An extent of 1.5 gives a margin of 1.3.
        const double mx = 0.2 * (b.xmax - b.xmin) + 1, my = 0.2 * (b.ymax - b.ymin) + 1;
        box = {b.xmin - mx, b.ymin - my, b.xmax + mx, b.ymax + my};
    }
    if (triangles.empty()) return;
    std::vector<std::optional<Vec2>>& centres = scratch.centres;
    centres.clear();
    // A collinear triangle still gets an empty entry, so centres stays indexed by triangle number.
    for (const auto& t : triangles) centres.push_back(circumcenter(points[t[0]], points[t[1]], points[t[2]]));
    // every triangle's three edges walked in ascending key order, as a sort would give them but in
    // linear time: counted into buckets by the lower end (in triangle order), then each bucket, a
    // handful of edges, ordered by the higher end
    std::vector<size_t>& start = scratch.start;
    // Counts go one slot above their bucket, so that the running sum turns them into first
    // positions. Triangles {0, 1, 2} and {1, 2, 3} have 2, 3 and 1 edges with low ends 0, 1 and 2,
    // giving start = 0, 2, 5, 6, 6.
    start.assign(points.size() + 1, 0);
    for (const auto& t : triangles)
        for (const auto& [p, q] : {std::pair{t[0], t[1]}, std::pair{t[1], t[2]}, std::pair{t[0], t[2]}})
            start[static_cast<size_t>(std::min(p, q)) + 1]++;
    for (size_t v = 0; v < points.size(); v++) start[v + 1] += start[v];
    std::vector<EdgeOf>& edges = scratch.edges;
    edges.resize(3 * triangles.size());
    std::vector<size_t>& next = scratch.next;
    // A separate copy advances during filling, because start is still needed as the bucket limits
    // in the sort below.
    next.assign(start.begin(), start.end() - 1);
    for (size_t i = 0; i < triangles.size(); i++) {
        const auto& t = triangles[i];
        const int n = static_cast<int>(i);
        for (const auto& [p, q] : {std::pair{t[0], t[1]}, std::pair{t[1], t[2]}, std::pair{t[0], t[2]}})
            edges[next[static_cast<size_t>(std::min(p, q))]++] = {std::min(p, q), std::max(p, q), n};
    }
    // insertion, which keeps the triangles of one edge in order
    for (size_t v = 0; v < points.size(); v++)
        for (size_t k = start[v] + 1; k < start[v + 1]; k++) {
            const EdgeOf e = edges[k];
            size_t at = k;
            // Stopping at an equal high end keeps the order stable, and the start[v] limit keeps
            // entries inside their bucket.
            for (; at > start[v] && edges[at - 1].high > e.high; at--) edges[at] = edges[at - 1];
            edges[at] = e;
        }
    // Equal keys are now adjacent, so i to j spans the owners of one edge. Runs longer than two
    // add nothing to the diagram.
    for (size_t i = 0; i < edges.size();) {
        size_t j = i + 1;
        while (j < edges.size() && edges[j].low == edges[i].low && edges[j].high == edges[i].high) j++;
        const size_t owners = j - i;
        if (owners == 2) {
            const auto &c1 = centres[edges[i].triangle], &c2 = centres[edges[i + 1].triangle];
            // If either neighbour is collinear there is no centre to join, and the edge is
            // dropped.
            if (c1 && c2) diagram.edges.push_back({*c1, *c2});
        } else if (owners == 1 && centres[edges[i].triangle]) {
            const Vec2 c = *centres[edges[i].triangle];
            const Vec2 &u = points[edges[i].low], &w = points[edges[i].high];
            const auto& t = triangles[edges[i].triangle];
            // The corner that is not on this edge tells on which side of it the triangle lies.
            int third = t[0];
            for (int v : t)
                if (v != edges[i].low && v != edges[i].high) third = v;
            const Vec2& o = points[third];
            const double length = std::hypot(w.x - u.x, w.y - u.y);
            // The edge vector turned a quarter and scaled to length 1. The two ends must be
            // distinct points, or length would be zero.
            Vec2 n{-(w.y - u.y) / length, (w.x - u.x) / length};
            if (n.x * (o.x - c.x) + n.y * (o.y - c.y) > 0) n = {-n.x, -n.y};
            if (const auto end = clip_ray(c, n, box)) diagram.edges.push_back({c, *end});
        }
        i = j;
    }
    // Empty centres are skipped here, so positions in diagram.vertices need not match triangle
    // numbers.
    for (const auto& c : centres)
        if (c) diagram.vertices.push_back(*c);
}
}  // namespace

// Uses fresh buffers for a single call; voronoi keeps its own between frames instead.
VoronoiDiagram delaunay_to_voronoi(const std::vector<Vec2>& points, const std::vector<std::array<int, 3>>& triangles,
                                   BBox box) {
    VoronoiDiagram diagram;
    VoronoiScratch scratch;
    voronoi_into(points, triangles, box, diagram, scratch);
    return diagram;
}

// Both limits are inclusive, and a clipped ray is judged by its length after clipping.
void voronoi_edge(double x1, double y1, double x2, double y2) {
    const double d = std::hypot(x2 - x1, y2 - y1);
    if (d < voronoi_min_edge || d > voronoi_max_edge) return;
    GraphicsServices& g = graphics();
    const double a[3] = {x1, y1, 0}, b[3] = {x2, y2, 0};
    g.begin_primitive(2);
    g.vertex(a);
    g.vertex(b);
    g.end_primitive();
}

void voronoi(const std::vector<Vec2>& points, const std::vector<std::array<int, 3>>& triangles) {
    static VoronoiDiagram d;
    static VoronoiScratch scratch;
    // The empty box makes voronoi_into derive one from the points in every call, so it follows the
    // moving beads.
    voronoi_into(points, triangles, BBox{}, d, scratch);
    for (const VoronoiEdge& e : d.edges) voronoi_edge(e.a.x, e.a.y, e.b.x, e.b.y);
}

// Needs no beads. The three triangles give three vertices and seven edges: two from the shared
// edges (1, 2) and (2, 3), five rays from the outer ones.
void voronoi_test() {
    const std::vector<Vec2> points = {{0, 0}, {1, 0}, {0.5, 0.8}, {1.5, 0.8}, {1, 1.5}};
    const std::vector<std::array<int, 3>> triangles = {{0, 1, 2}, {1, 2, 3}, {2, 3, 4}};
    const VoronoiDiagram d = delaunay_to_voronoi(points, triangles, BBox{});
    std::cout << "Voronoi vertices (" << d.vertices.size() << "):\n";
    for (const Vec2& v : d.vertices) std::cout << "  " << v << "\n";
    std::cout << "\nVoronoi edges (" << d.edges.size() << "):\n";
    for (const VoronoiEdge& e : d.edges) std::cout << "  " << e.a << "  ->  " << e.b << "\n";
    std::cout.flush();
}

bool delaunay_of_beads(std::vector<std::array<int, 3>>& triangles) {
    static std::vector<double> coords;  // kept with its room: the view asks for this every frame
    // The clamp keeps a negative bead count from becoming an enormous unsigned size.
    coords.resize(2 * static_cast<size_t>(std::max(number_of_beads, 0)));
    for (int b = 0; b < number_of_beads; b++) {
        coords[2 * b] = location[b][0];
        coords[2 * b + 1] = location[b][1];
    }
    return delaunator::triangulate(coords, triangles);
}

void drawDelaunay() {
    static std::vector<std::array<int, 3>> triangles;  // kept with its room from frame to frame
    if (!delaunay_of_beads(triangles)) return;
    GraphicsServices& g = graphics();
    // Culling and lighting are remembered and put back at the end; the polygon mode is set to 2
    // there and the line width stays as last set.
    const bool culling = g.is_enabled(GLCapability::cull_face), lit = g.is_enabled(GLCapability::lighting);
    g.polygon_mode(1);
    g.enable(GLCapability::cull_face, false);
    g.enable(GLCapability::lighting, false);
    g.line_width(1);
    // vd_mode is tested bit by bit, so 3 draws the diagram first and the triangles over it.
    if (vd_mode & 2) {
        static std::vector<Vec2> points;
        points.resize(static_cast<size_t>(number_of_beads));
        for (int b = 0; b < number_of_beads; b++) points[b] = {location[b][0], location[b][1]};
        set_packed_colour(colour_Voronoi);
        g.line_width(voronoi_line_width);
        voronoi(points, triangles);
    }
    if (vd_mode & 1) {
        set_packed_colour(colour_Delaunay);
        g.line_width(delaunay_line_width);
        g.begin_more_primitive(0);
        for (const auto& t : triangles)
            for (int v : t) g.vertex(location[v]);
        g.end_primitive();
    }
    g.polygon_mode(2);
    g.enable(GLCapability::cull_face, culling);
    g.enable(GLCapability::lighting, lit);
}

void exportDelaunayAsOBJ(std::string name, int npar) {
    std::vector<std::array<int, 3>> triangles;
    if (!delaunay_of_beads(triangles)) {
        complain("!operation failed for reasons unknown (but time will tell)");
        return;
    }
    // Reading triangles[0] is valid because a true result means the list is not empty.
    const double *p0 = location[triangles[0][0]], *p1 = location[triangles[0][1]], *p2 = location[triangles[0][2]];
    const double z = (p1[0] - p0[0]) * (p2[1] - p0[1]) - (p1[1] - p0[1]) * (p2[0] - p0[0]);
    // The sign of the first triangle's area decides for the whole mesh. Corners (0, 0), (0, 1),
    // (1, 0) give z = -1, so x is negated and the unchanged index order then runs
    // counter-clockwise.
    const double factor = z < 0 ? -1.0 : 1.0;
    char line[120];
    snprintf(line, sizeof line, "mult is %f\n", factor);
    output_it(line);
    if (npar == 1) name = "del";
    if (!ends_in(".obj", name.c_str())) name += ".obj";
    FILE* f = open_for_replacing(name.c_str(), "w");
    if (!f) {
        complain("!can't open file `%s'", name.c_str());
        return;
    }
    // Beads in no triangle are written as well, so that bead b stays vertex b + 1; OBJ counts
    // vertices from 1.
    for (int b = 0; b < number_of_beads; b++)
        fprintf(f, "v %f %f %f\n", factor * location[b][0], location[b][1], location[b][2]);
    for (const auto& t : triangles)
        fprintf(f, "f %lu %lu %lu\n", static_cast<unsigned long>(t[0] + 1), static_cast<unsigned long>(t[1] + 1),
                static_cast<unsigned long>(t[2] + 1));
    // The count and the name are reported only once closing has succeeded.
    if (!close_file(f)) return;
    snprintf(line, sizeof line, "number of triangles is %d\n", static_cast<int>(triangles.size()));
    output_it(line);
    output_it("exported to `" + name + "'\n");
}
