// cut.cpp — cutting the knot at chosen cylinders.
#include "construct/cut.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "construct/construct.h"
#include "model/internal_knots.h"
#include "foundation/common_utilities.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/parameters.h"
#include "foundation/vectors.h"
#include "invariants/crossings.h"
#include "model/arrays.h"
#include "model/component_hues.h"
#include "model/knot.h"

// Marks edges of the work knot by a geometric or index test and cuts the knot there. Each cutting
// function stores its arguments in file-level variables and hands markEdges a plain function that
// reads them back, because such a test receives nothing but the edge. The calls run begin_cut,
// then the markers, then finish_cut: the first fills work_knot from the current knot with its
// marks cleared, and the last cuts the edges marked 1 and copies the result back. The sphere,
// cylinder, plane and pie slice tests ask whether each end is inside and let cut_mode combine the
// two answers.
int cut_mode = 0;
double pieSliceAxis[3] = {1, 0, 0};
double pieSliceHalfWidth = 0;

const char* const cut_mode_names[5] = {"in | inside", "out | outside", "span | spanning", "spin", "spout"};

namespace {

// the region parameters the edge tests read
double centre_[3] = {0, 0, 0};
// Shared by the sphere and the cylinder, so each of them sets it just before marking. It is
// squared so that the tests need no square root.
double radius_sq = 0;
bool sphere_ends = true;
double plane_point[3] = {0, 0, 0};
double plane_normal[3] = {0, 0, 1};
double longer_than = 0;
// Divisor in numPiecesCut, so it must stay at 1 or more.
int piece_length = 1;
int single_edge = 0;
double sap_x = 0;
bool reset_registered = false;

// Both ends inside satisfy modes 0 and 3, both outside satisfy 1 and 4, and one of each satisfies
// 2, 3 and 4. A mode beyond 3 falls into the last case.
bool by_mode(bool a, bool b) {
    switch (cut_mode) {
    case 0: return a && b;
    case 1: return !a && !b;
    case 2: return a != b;
    case 3: return a || b;
    default: return !(a && b);
    }
}

// The comparison is strict: a point exactly on the surface is outside, and a radius of 0 contains
// nothing.
bool in_sphere(const double* p) { return diff_distance_SQ(p, centre_) < radius_sq; }

// The z coordinate is ignored, so the cylinder is vertical and has no ends.
bool in_cylinder(const double* p) {
    const double dx = p[0] - centre_[0], dy = p[1] - centre_[1];
    return dx * dx + dy * dy < radius_sq;
}

bool below_plane(const double* p) { return belowPlane(p, plane_point, plane_normal) != 0; }

void report_plane() {
    if (par_verbose < 2) return;
    char text[200];
    snprintf(text, sizeof text, "cutting at plane %0.2f,%0.2f,%0.2f with normal %0.2f,%0.2f,%0.2f\n", plane_point[0],
             plane_point[1], plane_point[2], plane_normal[0], plane_normal[1], plane_normal[2]);
    output_it(text);
}

}  // namespace

// Matches whole words in lower case. The number returned is also the index of that mode in
// cut_mode_names.
int cut_mode_of(const char* w) {
    if (!strcmp(w, "inside") || !strcmp(w, "in")) return 0;
    if (!strcmp(w, "outside") || !strcmp(w, "out")) return 1;
    if (!strcmp(w, "spanning") || !strcmp(w, "span")) return 2;
    if (!strcmp(w, "spin")) return 3;
    if (!strcmp(w, "spout")) return 4;
    return -1;
}

bool lengthCut(Edge e) { return e.length() > longer_than; }
// With piece_length 25 this picks edges 0, 25, 50 and so on.
bool numPiecesCut(Edge e) { return e.index() % piece_length == 0; }
bool sphereRadiusCut(Edge e) {
    if (!sphere_ends) {
        double m[3];
        midpoint(m, e.start.location, e.end.location);
        const bool in = in_sphere(m);
        // The midpoint gives one answer for both ends, so mode 2 selects nothing here, 0 equals 3
        // and 1 equals 4.
        return by_mode(in, in);
    }
    return by_mode(in_sphere(e.start.location), in_sphere(e.end.location));
}
bool cylinderRadiusCut(Edge e) { return by_mode(in_cylinder(e.start.location), in_cylinder(e.end.location)); }
bool planeCut(Edge e) { return by_mode(below_plane(e.start.location), below_plane(e.end.location)); }
bool pieSliceCut(Edge e) { return by_mode(inPieSlice(e.start.location), inPieSlice(e.end.location)); }
bool singleEdgeCut(Edge e) { return e.index() == single_edge; }
// The ends must lie strictly on opposite sides; an end exactly at sap_x is no crossing.
bool cut2SAP(Edge e) {
    const double a = e.start.location.x, b = e.end.location.x;
    return (a < sap_x && b > sap_x) || (a > sap_x && b < sap_x);
}

bool inPieSlice(const double* p) {
    const double r = std::hypot(p[0], p[1]);
    // A point on the z axis has no direction, and dividing by r would fail.
    if (r == 0) return false;
    const double c = (p[0] * pieSliceAxis[0] + p[1] * pieSliceAxis[1]) / r;
    // Rounding can push the cosine just past 1, where acos gives NaN, hence the clamp. With the
    // axis along x and a half width of 45 degrees, (2, 1) at about 27 degrees is inside and (1, 2)
    // at about 63 is not.
    return std::acos(std::fmax(-1.0, std::fmin(1.0, c))) < pieSliceHalfWidth;
}

void cutFilamentsAtSphere(double radius, double* centre, bool ends) {
    for (int k = 0; k < 3; k++) centre_[k] = centre[k];
    radius_sq = radius * radius;
    sphere_ends = ends;
    if (par_verbose >= 2) {
        char text[200];
        snprintf(text, sizeof text, "cutting sphere radius %f at %f,%f,%f using %s", radius, centre[0], centre[1],
                 centre[2], ends ? "ends\n" : "mids\n");
        output_it(text);
    }
    work_knot.markEdges(sphereRadiusCut, 1);
}

void cutFilamentsAtCylinder(double r, double* centre) {
    centre_[0] = centre[0];
    centre_[1] = centre[1];
    radius_sq = r * r;
    if (par_verbose >= 2) {
        char text[200];
        snprintf(text, sizeof text, "cutting cylinder radius %f at %f,%f\n", r, centre[0], centre[1]);
        output_it(text);
    }
    work_knot.markEdges(cylinderRadiusCut, 1);
}

bool cookieCutXings(double radius, int which, std::vector<Nodarium::XingPoint>& points) {
    bool ok = false;
    points = xingList(&ok);
    if (!ok) {
        complain("!operation failed for reasons unknown (but time will tell)");
        return false;
    }
    // The cylinder test reads cut_mode while marking, so the caller's mode is put aside for the
    // loop and restored after it.
    const int saved_mode = cut_mode;
    cut_mode = 0;
    for (size_t k = 0; k < points.size(); k++) {
        // A number beyond the list matches no crossing: nothing is marked, yet points is filled
        // and the result is true.
        if (which != -1 && static_cast<int>(k) != which) continue;
        double centre[3] = {points[k].location.x, points[k].location.y, 0};
        cutFilamentsAtCylinder(radius, centre);
    }
    cut_mode = saved_mode;
    return true;
}

void cutFilamentAtPlane(double* point, double* normal) {
    for (int k = 0; k < 3; k++) plane_point[k] = point[k], plane_normal[k] = normal[k];
    report_plane();
    work_knot.markEdges(planeCut, 1);
}

// Needs letters that pass hasOnlyXYorZ, since each one indexes a three-element array. A lower-case
// letter gives a normal along the positive axis, an upper-case one along the negative: "xZ" with
// offset 2 cuts at (2,0,0) with normal (1,0,0), then at (0,0,2) with normal (0,0,-1).
void cutFilamentAtPlanes(const char* letters, double offset) {
    for (const char* c = letters; *c; c++) {
        const int axis = std::tolower(static_cast<unsigned char>(*c)) - 'x';
        double point[3] = {0, 0, 0}, normal[3] = {0, 0, 0};
        point[axis] = offset;
        normal[axis] = std::islower(static_cast<unsigned char>(*c)) ? 1 : -1;
        cutFilamentAtPlane(point, normal);
    }
}

void cutPieSlice(double angle, double width) {
    if (par_verbose >= 2) {
        char text[200];
        snprintf(text, sizeof text, "cutting pie slice at %.02f with width %.02f (degrees)\n", angle * 180 / M_PI,
                 width * 180 / M_PI);
        output_it(text);
    }
    pieSliceAxis[0] = std::cos(angle);
    pieSliceAxis[1] = std::sin(angle);
    pieSliceAxis[2] = 0;
    // The angle is measured from the axis to either side, so half of the full width is the limit.
    pieSliceHalfWidth = width / 2;
    work_knot.markEdges(pieSliceCut, 1);
}

void cut2SAP() {
    const std::array<double, 6> b = work_knot.bounds();
    char text[200];
    snprintf(text, sizeof text, "%f %f %f   %f %f %f\n", b[3], b[4], b[5], b[0], b[1], b[2]);
    output_it(text);
    // Tries planes across x one unit apart until one crosses an edge; for x from 0 to 3 these are
    // 0.5, 1.5 and 2.5.
    for (double x0 = b[3] + 0.5; x0 < b[0]; x0 += 1.0) {
        snprintf(text, sizeof text, "%.1f ", x0);
        output_it(text);
        sap_x = x0;
        bool marked = false;
        // markEdges stands before the || so that it runs for each filament; the other way round,
        // the first success would skip the rest.
        for (Filament& f : work_knot.filaments) marked = f.markEdges(cut2SAP, 1) > 0 || marked;
        if (marked) break;
    }
    output_it("\n");
}

void cutFilamentAtEdge(int index) {
    if (par_verbose >= 2) output_it("cutting at edge %d\n", index);
    single_edge = index;
    work_knot.markEdges(singleEdgeCut, 1);
}

void cutFilamentsAtCylindersLongerThan(double L) {
    if (par_verbose >= 2) output_it("cutting edges longer than %f \n", L);
    longer_than = L;
    work_knot.markEdges(lengthCut, 1);
}

void cutFilamentsIntoNPieces(int n) {
    if (n < 2) {
        complain("!unreasonable value of %d for number of pieces", n);
        return;
    }
    const int P = number_of_beads / n;
    // More pieces than beads gives a P of 0, which numPiecesCut would divide by.
    if (P < 1) {
        complain("!something bad happened");
        return;
    }
    if (par_verbose >= 2) {
        char text[160];
        snprintf(text, sizeof text, "cutting into %d pieces (%d, %d)\n", n, number_of_beads, P);
        output_it(text);
    }
    piece_length = P;
    work_knot.markEdges(numPiecesCut, 1);
}

void cutOutZone(int start, int count) {
    if (count != 0) work_knot.markEdgesInZone(start, count, 1);
}

void checkMarks() {
    for (const Filament& f : work_knot.filaments)
        for (const Edge& e : f.edges) {
            char text[80];
            snprintf(text, sizeof text, "Edge #%d: mark %d\n", e.index(), e.mark);
            output_it(text);
        }
}

bool hasOnlyXYorZ(const char* word) {
    // Without this the empty word would pass, as the loop finds nothing to refuse.
    if (word[0] == '\0') return false;
    for (const char* c = word; *c; c++) {
        const char l = static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
        if (l != 'x' && l != 'y' && l != 'z') return false;
    }
    return true;
}

void cut_init() { cut_mode = 0; }

void set_cutMode(const char* name) {
    if (!strcmp(name, "span"))
        cut_mode = 2;
    else if (!strcmp(name, "inside"))
        cut_mode = 0;
    else if (!strcmp(name, "outside"))
        cut_mode = 1;
    else
        complain("!unknown cut mode `%s'", name);
}

void begin_cut() {
    if (!reset_registered) {
        CommonUtilities::addResetCallback(cut_init, "cut");
        reset_registered = true;
    }
    saveForUndo();
    // A fresh Knot drops whatever an earlier cut left behind, and reIndex precedes the marking
    // because several tests select by index.
    work_knot = Knot();
    work_knot.copyFromClassic();
    work_knot.reIndex();
    work_knot.markEdges(0);
}

void finish_cut() {
    // With nothing cut, the current knot and its colours stay untouched.
    if (work_knot.cutAtMarked(1) == 0) return;
    work_knot.copyToClassic();
    autocolour_it();
    par_dirty = 1;
}
