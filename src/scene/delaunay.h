// delaunay.h — the Delaunay triangulation of the beads' x, y and its dual, the Voronoi diagram: drawn
// over the knot while the drawing bit 0x20000000 is set, and the triangulation written as an OBJ mesh.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

struct Vec2 {
    double x = 0, y = 0;
};
std::ostream& operator<<(std::ostream& out, const Vec2& v);

// a box with xmin = xmax and ymin = ymax asks for one chosen from the points
struct BBox {
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
};

struct VoronoiEdge {
    Vec2 a, b;
};
struct VoronoiDiagram {
    std::vector<Vec2> vertices;  // the circumcentres that exist, in triangle order
    std::vector<VoronoiEdge> edges;
};

// 1 triangles, 2 Voronoi edges, 3 both
extern int vd_mode;
extern const std::map<int, std::string> vd_mode_name;
// the colours of the triangles and of the diagram (`3dop colD`, `colV`) are in scene/display_options.h
extern double delaunay_line_width, voronoi_line_width;
// Voronoi edges outside these lengths are not drawn
extern double voronoi_min_edge, voronoi_max_edge;

// the centre of the circle through a, b and c; none for (nearly) collinear points
std::optional<Vec2> circumcenter(const Vec2& a, const Vec2& b, const Vec2& c);
// where the ray from origin along direction leaves box; none when it never does
std::optional<Vec2> clip_ray(const Vec2& origin, const Vec2& direction, const BBox& box);
// the dual of the triangulation: finite edges between circumcentres of neighbouring triangles and
// rays from hull triangles, clipped to box
VoronoiDiagram delaunay_to_voronoi(const std::vector<Vec2>& points, const std::vector<std::array<int, 3>>& triangles,
                                   BBox box);
// the diagram's edges into the current drawing, those outside the length limits left out
void voronoi(const std::vector<Vec2>& points, const std::vector<std::array<int, 3>>& triangles);
void voronoi_edge(double x1, double y1, double x2, double y2);
// prints the diagram of a fixed five-point example on standard output
void voronoi_test();

// the beads' x, y; the triangles, clockwise, as bead triples; false when there is no triangulation
bool delaunay_of_beads(std::vector<std::array<int, 3>>& triangles);
// draws the diagram of the beads (the drawing bit 0x20000000)
void drawDelaunay();
// writes the triangulation as OBJ (name as given, "del" when npar is 1; ".obj" appended unless there)
void exportDelaunayAsOBJ(std::string name, int npar);
