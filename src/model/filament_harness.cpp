// filament_harness.cpp — the `copy` command's work knot, the medial-axis tracer and the point builder.
#include "model/filament_harness.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/console.h"
#include "foundation/parameters.h"
#include "foundation/vectors.h"
#include "model/arrays.h"
#include "model/graph.h"
#include "model/internal_knots.h"

// Three pieces of global state live side by side here: the work knot, the axis being traced and
// the knot built point by point. copyFromToClassic picks one operation by a character and applies
// it to the first two. Tracing runs from initAxis through traceInit to traceComplete, both of
// which grow the axis by addToAxis, which asks findLocation for each new point. The work knot and
// the built knot reach the bead arrays through write_to_arrays, which refuses graph mode and saves
// an undo state first.
Knot workKnot;
Filament medialAxis;
Knot pointKnot;
bool axisVerbose = false;
char* axisText = nullptr;

namespace {

constexpr size_t axis_text_size = 2222;
// a trace must end: past this many steps it is taken to be running in circles
constexpr int trace_step_limit = 1023;

// numbers the knots addPointToFilament starts
int built_knot_counter = 1;

void allocate_axis_text() {
    if (!axisText) axisText = static_cast<char*>(calloc(axis_text_size, 1));
}

// the tracer's progress messages, formatted into axisText
template <class... Args>
void axis_message(const char* format, Args... args) {
    // The tracer can be called without the `copy` command, so the buffer may not exist yet. If
    // allocation fails the message is dropped.
    allocate_axis_text();
    if (!axisText) return;
    snprintf(axisText, axis_text_size, format, args...);
    output_it(axisText);
}

// par_par1 as the whole number the shift takes, kept inside the int range
int par1_as_int() {
    // Only NaN differs from itself; it becomes 0. The limits are tested before the cast because
    // converting a double outside the int range is undefined. 2.9 gives 2, 3e9 gives INT_MAX.
    if (!(par_par1 == par_par1)) return 0;
    if (par_par1 >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (par_par1 <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(par_par1);
}

void trace_medial_axes() {
    if (workKnot.filaments.empty()) {
        output_it("Nothing to trace\n");
        return;
    }
    axisVerbose = false;
    std::vector<Filament> axes;
    for (size_t i = 0; i < workKnot.filaments.size(); i++) {
        initAxis();
        const Filament f = workKnot.filaments[i];
        traceInit(f);
        traceComplete(f);
        medialAxis.name = std::to_string(i);
        medialAxis.adjustEndPoints(-0.5, 0);
        axes.push_back(medialAxis);
    }
    initAxis();
    // The axes replace the components only after the loop, which still reads the originals.
    workKnot.filaments = axes;
    axisVerbose = true;
}

// writes a knot into the arrays as a structural edit: refused in graph mode, undo snapshot first
bool write_to_arrays(const Knot& k, const char* what) {
    // Refusal comes first so that a refused edit leaves no undo snapshot.
    if (refuse_in_graph_mode(what)) return false;
    saveForUndo();
    return k.copyToClassic();
}

}  // namespace

// ---- commands

void copyFromToClassic(const char* option) {
    allocate_axis_text();
    // A copy of the first component serves as the outline for the tracing options. With no
    // component it is empty, no point counts as inside it, and the axis does not grow.
    const Filament F = workKnot.filaments.empty() ? Filament() : workKnot.filaments.front();
    const char o = option ? option[0] : '\0';
    switch (o) {
    case '+':
        if (refuse_in_graph_mode("copy")) return;
        workKnot.copyFromClassic();
        break;
    case ',': addToAxis(F, false, false); break;
    case '.': initAxis(); break;
    case '/': addToAxis(F, true, false); break;
    case '?': distCheck(); break;
    case 'A': trace_medial_axes(); break;
    case 'B': medialAxis.trimEdge(true); break;
    case 'C': traceComplete(F); break;
    case 'F': medialAxis.trimEdge(false); break;
    // the inside test sets up the scenery: the `copy` command does that
    case 'I': break;
    case 'M': workKnot.sortFilaments(3); break;
    case 'N': workKnot.name = "Test Name"; break;
    case 'R': workKnot.revComps(); break;
    case 'S': workKnot.sortFilaments(0); break;
    case 'T': {
        workKnot.filaments.assign(1, medialAxis);
        if (!write_to_arrays(workKnot, "copy")) return;
        break;
    }
    case 'X': traceInit(F); break;
    case 'Z': workKnot.sortFilaments(1); break;
    case 'c':
        for (Filament& f : workKnot.filaments) f.close();
        break;
    case 'd': workKnot.deleteFilament(2); break;
    case 'f':
        if (refuse_in_graph_mode("copy")) return;
        workKnot = Knot();
        workKnot.copyFromClassic();
        initAxis();
        break;
    case 'i':
        // Renumbering comes first so that the printed information shows current indices.
        workKnot.reIndex();
        output_long_text(workKnot.info());
        break;
    case 'j': break;
    case 'n': {
        const int kount = workKnot.nonAdjacentEdges(testNonAdjacent);
        output_it("kount is %d\n", kount);
        break;
    }
    case 'o':
        for (Filament& f : workKnot.filaments) f.open();
        break;
    case 'r': workKnot.revBeads(); break;
    case 's': workKnot.swapFilaments(2, 4); break;
    case 't':
        if (!write_to_arrays(workKnot, "copy")) return;
        break;
    case 'v': workKnot.remakeToAverageLength(1.0); break;
    case 'z':
        printf("par1 is %d\n", par1_as_int());
        if (workKnot.filaments.empty())
            output_it("nothing to shift\n");
        else
            workKnot.filaments.front().shift(par1_as_int());
        break;
    default:
        // no argument: the end of the text is no character to show
        if (o == '\0')
            output_it("unknown option `'\n");
        else
            output_it("unknown option `%c'\n", o);
        return;
    }
    // Refused writes and unknown options return earlier, so they skip both the sanity check and
    // the redraw flag.
    checkSanity();
    par_dirty = 1;
}

// ---- the medial axis

void initAxis() {
    medialAxis = Filament();
    medialAxis.name = "medial axis";
    if (axisVerbose) output_it("axis init\n");
}

// Tries 360 candidates about one degree apart at the height of p. Each scores the smaller of its
// distances to f and to the axis, so 0.9 from f but 0.15 from the axis scores 0.15; the highest
// score wins, and a tie keeps the earlier angle. Counting the axis drives the trace away from
// where it has been. When the turn test fails, out has already been written, so callers must check
// the result.
bool findLocation(const Filament& f, double* out, const double* p, const double* q, bool useTurn, bool limitTurn) {
    double best = 0;
    double a = 0;
    bool found = false;
    for (int k = 0; k < 360; k++) {
        const double c[3] = {p[0] + 0.2 * cos(a), p[1] + 0.2 * sin(a), p[2]};
        a += 0.017453277777777776;
        if (!f.insideFilament2D(c)) continue;
        const double m = std::min(f.distanceToPoint(c), medialAxis.distanceToPoint(c));
        if (m > best) {
            for (int i = 0; i < 3; i++) out[i] = c[i];
            best = m;
            found = true;
        }
    }
    // no candidate inside gives no point to step to
    if (!found) return false;
    if (!useTurn) return true;

    double u[3], w[3];
    for (int i = 0; i < 3; i++) {
        // u is the previous step and w the new one, so going straight on is 0 degrees and doubling
        // back 180. A right-angle turn passes the limit.
        u[i] = p[i] - q[i];
        w[i] = out[i] - p[i];
    }
    const double lu = sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
    const double lw = sqrt(w[0] * w[0] + w[1] * w[1] + w[2] * w[2]);
    if (lu < 1e-5 || lw < 1e-5) return false;
    // rounding can carry the cosine just past 1 for a straight step
    const double cosine = std::clamp((u[0] * w[0] + u[1] * w[1] + u[2] * w[2]) / (lu * lw), -1.0, 1.0);
    const double angle = acos(cosine) * 57.29577951308232;
    if (axisVerbose) axis_message("turning angle is %.1f degrees\n", angle);
    return !(limitTurn && angle > 102.2);
}

bool addToAxis(const Filament& f, bool atEnd, bool limitTurn) {
    const int n = medialAxis.numEdges();
    double p[3] = {0, 0, 0}, q[3] = {0, 0, 0};
    if (n == 0) {
        // Without an edge there is no previous direction, so the step starts from f's own start
        // and the turn test is off. This holds for the first two vertices, since one vertex makes
        // no edge yet.
        f.startLocation(p);
    } else {
        const Edge& e = atEnd ? medialAxis.edges.back() : medialAxis.edges.front();
        const Nodarium::Point& from = atEnd ? e.end.location : e.start.location;
        const Nodarium::Point& before = atEnd ? e.start.location : e.end.location;
        for (int i = 0; i < 3; i++) {
            p[i] = from.data()[i];
            q[i] = before.data()[i];
        }
    }
    double out[3] = {0, 0, 0};
    const bool ok = findLocation(f, out, p, q, n > 0, limitTurn);
    if (ok) {
        medialAxis.addVertex(Vertex(out), atEnd);
        if (axisVerbose)
            axis_message("numVertices = %d, numEdges = %d\n", medialAxis.numVertices(), medialAxis.numEdges());
    }
    return ok;
}

void traceInit(const Filament& f) {
    // From an empty axis, four successful steps give 4 vertices and 3 edges. The first two
    // vertices both lie on the circle about f's start, so the edge between them and the one
    // leaving them are trimmed; one edge remains to give traceComplete a direction both ways.
    for (int k = 0; k < 4; k++) addToAxis(f, true, false);
    medialAxis.trimEdge(false);
    medialAxis.trimEdge(false);
    medialAxis.makeSane();
}

void traceComplete(const Filament& f) {
    int steps = 0;
    for (bool atEnd : {true, false}) {
        while (addToAxis(f, atEnd, true)) {
            // The count is shared by both directions. The 1024th added vertex ends the whole
            // trace, so a runaway at the end leaves the start ungrown; the vertices added so far
            // stay.
            if (++steps > trace_step_limit) {
                output_it("PANIC!\n");
                return;
            }
        }
    }
}

void checkSanity(const Filament& f) {
    const int code = f.sanity();
    if (code == 0) return;
    output_it("*** filament " + f.name + " is insane with error code " + std::to_string(code) + "!\n");
}

void checkSanity() {
    for (const Filament& f : workKnot.filaments) checkSanity(f);
    checkSanity(medialAxis);
}

void distCheck() {
    const Filament F = workKnot.filaments.empty() ? Filament() : workKnot.filaments.front();
    output_it("\n\n");
    for (const Vertex& v : medialAxis.vertices) output_it("%f\n", F.distanceToPoint(v.location.data()));
}

// ---- the point-by-point builder

void addPointToFilament(double* point, int flag) {
    // Calls come in order: 1 to begin, one per point, then 4, or 12 to close the component first.
    // point is read only in the last branch.
    if (flag == 1) {
        pointKnot = Knot();
        pointKnot.name = "Knot #" + std::to_string(built_knot_counter++);
        // Existing components are copied in because the final write sends the whole knot. The new
        // filament follows them, as closing acts on the last one.
        if (number_of_components >= 1) pointKnot.copyFromClassic();
        pointKnot.newFilament();
    } else if (flag & 4) {
        if ((flag & 8) && !pointKnot.filaments.empty()) pointKnot.filaments.back().close();
        write_to_arrays(pointKnot, "adding a component");
    } else {
        pointKnot.addPoint(point[0], point[1], point[2]);
    }
}

// ---- edge helpers

bool testCut1(Edge e) {
    // Ends at x = -3 and 2 have their midpoint at -0.5 and pass, though both lie outside the
    // range.
    const double x = 0.5 * (e.start.location.x + e.end.location.x);
    return x > -1 && x < 1;
}

bool inCylinder(const double* point) { return sqrt(point[0] * point[0] + point[1] * point[1]) < 5; }

// Testing the ends is enough: a disc is convex, so the edge between them stays inside.
bool testCut2(Edge e) { return inCylinder(e.start.location.data()) && inCylinder(e.end.location.data()); }

void testNonAdjacent(Edge e1, Edge e2) {
    char text[64];
    snprintf(text, sizeof text, "edges %d and %d\n", e1.index(), e2.index());
    output_it(text);
}
