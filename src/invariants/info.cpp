// info.cpp — the knot summary, the per-component table, spans, `cominf` and `coords`.
#include "invariants/info.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "foundation/colours.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/parameters.h"
#include "foundation/strings.h"
#include "foundation/vectors.h"
#include "invariants/crossings.h"
#include "invariants/data_recording.h"
#include "invariants/extents.h"
#include "invariants/geometry.h"
#include "model/arrays.h"
#include "model/iterators.h"
#include "model/knot_metadata.h"

// Reports on the loaded knot as text, to the console, a stream or a file. The reports read the
// shared bead and component tables directly, and most build their lines in the shared
// output_buffer. Corner marks live in the first slot of spare_bead_buffer: mark_corners must lay
// them down before edgeRuns reads them, and edgeRuns leaves its answers in the four globals below,
// which the component table then prints. The listing helpers for ends, centres and end directions
// take their component range from the two output globals, so these must be set first.
int edgeRunShortest = 1022, edgeRunLongest = 0, edgeRunBeadShortest = 0, edgeRunBeadLongest = 0;
int output_start_component = 0, output_end_component = 0;

namespace {

// formats one piece and sends it to the console or the stream
void put(FILE* stream, const char* text) {
    if (stream == stdout)
        output_it(text);
    else
        fputs(text, stream);
}

// The exact comparison works because the marking code stores only 0 and 1 here.
bool is_corner(int b) { return spare_bead_buffer[b][0] == 1.0; }

// edges b→next(b) and the one after it parallel (either direction)
bool edge_parallel(int b) {
    double e1[3], e2[3];
    sub_vector(e1, location[next_bead[b]], location[b]);
    sub_vector(e2, location[next_bead[next_bead[b]]], location[next_bead[b]]);
    return parallel(e1, e2);
}

// Rebuilds the marks from nothing, so other contents of spare_bead_buffer are lost. The pair
// callback marks only the second bead of a pair, where the curve turns; the first bead of an open
// component has no edge before it, so it is marked by hand and a run can start there.
void mark_corners() {
    for (int b = 0; b < number_of_beads; b++) zero_vector(spare_bead_buffer[b]);
    for (int c = 0; c < number_of_components; c++)
        if (!links[c].closed) spare_bead_buffer[links[c].first][0] = 1.0;
    for_all_pairs_of_adjacent_cylinders(mark_corner_bead);
}

}  // namespace

// The short form puts everything on one line of bare numbers: components, beads, the three section
// figures, then extents, centre, radius and volume. The long form gives the same figures as
// prefixed sentences. Both go through the same extent computation, and both feed the data recorder
// when it is on.
void print_information(bool is_short, FILE* stream, const char* prefix, int, double* cx, double* cy, double* R) {
    char text[600];
    const int nb = number_of_beads, nc = number_of_components;
    if (is_short) {
        snprintf(text, sizeof text, "%d %d ", nc, nb);
        put(stream, text);
        // For example, nseg 8, ncur 5 and 100 beads give 8 sections round, 500 along and 8 * 500 =
        // 4000 polygons.
        snprintf(text, sizeof text, "%d %d %d ", par_nseg, par_ncur * nb, par_nseg * par_ncur * nb);
        put(stream, text);
    } else {
        snprintf(text, sizeof text, "%s %s, %d beads\n", prefix, plural(nc, "component").c_str(), nb);
        put(stream, text);
        snprintf(text, sizeof text,
                 "%s Number of sections: short direction (nseg) = %d,  long direction (ncur * nbeads) = %d\n", prefix,
                 par_nseg, par_ncur * nb);
        put(stream, text);
        snprintf(text, sizeof text, "%s Total number of polygons (nseg * ncur * nbeads) = %d.\n", prefix,
                 par_nseg * par_ncur * nb);
        put(stream, text);
    }
    double max[3], min[3], centre[3], radius = 0;
    find_link_extent2(max, min, centre, &radius);
    // This is the volume of the axis-aligned box, so it changes when the knot is rotated and is 0
    // for a knot lying flat in a coordinate plane.
    const double V = (max[0] - min[0]) * (max[1] - min[1]) * (max[2] - min[2]);
    if (recording_data) {
        data_record('V', V);
        data_record('R', radius);
    }
    if (is_short) {
        snprintf(text, sizeof text, "%.4g %.4g %.4g %.4g %.4g %.4g %.4g %.4g %.4g %.4g %.4g\n", min[0], max[0], min[1],
                 max[1], min[2], max[2], centre[0], centre[1], centre[2], radius, V);
    } else {
        snprintf(text, sizeof text,
                 "%s Link extent: x (%.4g, %.4g), y (%.4g, %.4g), z (%.4g, %.4g).\n%s Centre of mass = (%.4g, %.4g, "
                 "%.4g), R = %.4g, V = %.4g\n",
                 prefix, min[0], max[0], min[1], max[1], min[2], max[2], prefix, centre[0], centre[1], centre[2],
                 radius, V);
    }
    put(stream, text);
    if (cx) *cx = centre[0];
    if (cy) *cy = centre[1];
    if (R) *R = radius;
}

void printSpans() {
    for (int c = 0; c < number_of_components; c++) {
        double max[3], min[3], radius = 0;
        find_component_extent(max, min, &radius, c);
        snprintf(output_buffer, sizeof output_buffer, "%d %f %f %f %f %f %f %f %f %f %f\n", c, min[0], min[1], min[2],
                 max[0], max[1], max[2], max[0] - min[0], max[1] - min[1], max[2] - min[2], radius);
        output_it(output_buffer);
    }
}

void mark_corner_bead(int b1, int, int b2, int) {
    // The test below looks at b1 and the two beads after it, so it speaks about b2 only when b2
    // directly follows b1. A pair in another order is reported and leaves no mark.
    if (b2 != next_bead[b1]) {
        complain("!oh no!");
        return;
    }
    if (!edge_parallel(b1)) spare_bead_buffer[b2][0] = 1.0;
}

// From each corner of the component, walks forward and counts the edges parallel to the corner's
// first edge. Only corners start a run, so a straight stretch is measured once, from its
// beginning, and not again from its inner beads.
void edgeRuns(int c) {
    edgeRunLongest = 0, edgeRunShortest = 1022, edgeRunBeadShortest = 0, edgeRunBeadLongest = 0;
    const int first = links[c].first, last = links[c].last;
    // A component of three beads or fewer is not measured and reports 1022, 0, 0, 0.
    if (last - first < 3) return;
    edgeRunBeadLongest = 1022;
    // The last bead of an open component starts no edge, so the walk stops one bead earlier there.
    const int L = links[c].closed ? last : last - 1;
    const int nb = last - first + 1;
    for (int b = first; b <= L; b++) {
        if (!is_corner(b)) continue;
        double E[3];
        sub_vector(E, location[next_bead[b]], location[b]);
        // Caps the run at the edges available: all of them on a closed component, which stops an
        // endless circuit when every edge is parallel, and those left before the end on an open
        // one. With last = 9 and b = 4 that is 5 edges.
        const int bound = links[c].closed ? nb : last - b;
        int run = 0;
        for (int k = b; run < bound; k = next_bead[k]) {
            double e[3];
            sub_vector(e, location[next_bead[k]], location[k]);
            if (!parallel(e, E)) break;
            run++;
        }
        // Both comparisons are strict, so among equal runs the first corner met keeps its place.
        if (run > edgeRunLongest) edgeRunLongest = run, edgeRunBeadLongest = b;
        if (run < edgeRunShortest) edgeRunShortest = run, edgeRunBeadShortest = b;
    }
}

int rightAngleTurns(int c) {
    int from = links[c].first, to = links[c].last, n = 0;
    // The two ends of an open component have a neighbour on one side only and so no angle to
    // measure.
    if (!links[c].closed) from++, to--;
    for (int b = from; b <= to; b++) {
        const double a = angle_at_bead(b);
        // The angle is in degrees with a tolerance of 0.1 either way: 89.95 counts, 89.8 does not.
        if (a >= 89.9 && a <= 90.1) n++;
    }
    return n;
}

void writeFullComponentInfo(const char* letters, int from, int to) {
    if (number_of_beads < 1) {
        output_it("nothing loaded\n");
        return;
    }
    // Corner marks are needed by the 'e' column only, but they are laid down once here for the
    // whole knot, ahead of the loop over components.
    if (next_bead) mark_corners();
    bool want[128] = {};
    // All letters are checked before a row is printed, so an unknown one yields the complaint and
    // no partial table. Letters act as switches: the columns come in the fixed order of the tests
    // below, so "mi" and "im" print the same row, and a repeated letter adds nothing.
    for (const char* p = letters; *p; p++) {
        if (*p == ' ') continue;
        if (!strchr("ibmsvchrfloLRe", *p)) {
            complain("!unknown option `%c' (3)", *p);
            return;
        }
        want[static_cast<unsigned char>(*p)] = true;
    }
    for (int c = 0; c < number_of_components; c++) {
        // Components outside the range are skipped rather than refused, so a range reaching past
        // the last component is simply cut short.
        if (c < from || c > to) continue;
        std::string line;
        char t[300];
        auto add = [&](const char* text) { line += text; };
        double centre[3] = {0, 0, 0};
        find_component_cofm(centre, c);
        if (want['i']) snprintf(t, sizeof t, "%d ", c), add(t);
        if (want['b']) snprintf(t, sizeof t, "%d ", links[c].last - links[c].first + 1), add(t);
        if (want['m']) snprintf(t, sizeof t, "%f %f %f ", centre[0], centre[1], centre[2]), add(t);
        if (want['s']) {
            double max[3], min[3];
            find_component_extent(max, min, c);
            snprintf(t, sizeof t, "%f %f %f %f %f %f ", min[0], min[1], min[2], max[0], max[1], max[2]);
            add(t);
        }
        if (want['v']) {
            double w[3];
            view_project_point(centre, w);
            snprintf(t, sizeof t, "%f %f %f ", w[0], w[1], w[2]);
            add(t);
        }
        const double* rgb = links[c].colour;
        if (want['c']) snprintf(t, sizeof t, "%f %f %f ", rgb[0], rgb[1], rgb[2]), add(t);
        if (want['h']) {
            double h, s, v;
            rgb_to_hsv(rgb[0], rgb[1], rgb[2], &h, &s, &v);
            snprintf(t, sizeof t, "%f %f %f ", h, s, v);
            add(t);
        }
        if (want['r']) add("? ");
        if (want['f']) snprintf(t, sizeof t, "%d ", links[c].first), add(t);
        if (want['l']) snprintf(t, sizeof t, "%d ", links[c].last), add(t);
        if (want['o']) add(links[c].closed ? "c " : "o ");
        if (want['L']) snprintf(t, sizeof t, "%f ", compute_length_along_curve(0, c, nullptr, nullptr, nullptr)), add(t);
        if (want['R']) snprintf(t, sizeof t, "%d ", rightAngleTurns(c)), add(t);
        if (want['e']) {
            if (next_bead) edgeRuns(c);
            snprintf(t, sizeof t, "%d %d %d %d ", edgeRunShortest, edgeRunLongest, edgeRunBeadShortest,
                     edgeRunBeadLongest);
            add(t);
        }
        line += "\n";
        output_long_text(line);
    }
}

// ---- cominf

void output_ends(bool first, bool last) {
    // The range is used as it stands, both ends included, so the caller must keep it within the
    // existing components. A start above the end prints nothing.
    for (int c = output_start_component; c <= output_end_component; c++) {
        if (first) output_vector(location[links[c].first]);
        if (last) output_vector(location[links[c].last]);
    }
}

void output_cofm() {
    for (int c = output_start_component; c <= output_end_component; c++) {
        double centre[3];
        find_component_cofm(centre, c);
        output_vector(centre);
    }
}

void output_bends(bool first, bool last) {
    for (int c = output_start_component; c <= output_end_component; c++) {
        const int f = links[c].first, l = links[c].last;
        double d[3];
        if (first) {
            // The direction points out of the curve: from the second bead towards the first here,
            // and from the last but one towards the last below. With the first bead at the origin
            // and its neighbour at (1, 0, 0) it is (-1, 0, 0). Without the neighbour tables the
            // bead is subtracted from itself.
            sub_vector(d, location[f], location[next_bead ? next_bead[f] : f]);
            normalize_vector(d, d);
            snprintf(output_buffer, sizeof output_buffer, "%d %f %f %f %f %f %f\n", f, location[f][0], location[f][1],
                     location[f][2], d[0], d[1], d[2]);
            output_it(output_buffer);
        }
        if (last) {
            sub_vector(d, location[l], location[prev_bead ? prev_bead[l] : l]);
            normalize_vector(d, d);
            snprintf(output_buffer, sizeof output_buffer, "%d %f %f %f %f %f %f\n", l, location[l][0], location[l][1],
                     location[l][2], d[0], d[1], d[2]);
            output_it(output_buffer);
        }
    }
}

// ---- coords

double bend_angle(int b) {
    // Both differences run backwards along the curve, so a straight bead gives 0 rather than pi.
    // For beads (0,0,0), (1,0,0), (1,1,0) the middle one has a = (0,-1,0) and c = (-1,0,0), whose
    // dot product 0 gives pi/2.
    double a[3], c[3];
    sub_vector(a, location[b], location[next_bead[b]]);
    sub_vector(c, location[prev_bead[b]], location[b]);
    normalize_vector(a, a);
    normalize_vector(c, c);
    // Rounding can push the dot product of two unit vectors slightly past 1 or -1, where acos
    // returns NaN; the clamp prevents that.
    return std::acos(std::max(-1.0, std::min(1.0, dot(a, c))));
}

void print_bead_list() {
    for (int b = 0; b < number_of_beads; b++) {
        snprintf(output_buffer, sizeof output_buffer, "%f %f %f\n", location[b][0], location[b][1], location[b][2]);
        output_it(output_buffer);
    }
}

void print_link_coords() {
    if (!next_bead) return;
    for (int c = 0; c < number_of_components; c++) {
        output_it("Component %d:\n", c);
        for (int b = links[c].first; b <= links[c].last; b++) {
            // This length belongs to the edge leaving b, while the bend on the same row is the
            // turn at b itself, converted to degrees for print.
            const double edge = distanceBetween(location[next_bead[b]], location[b]);
            snprintf(output_buffer, sizeof output_buffer,
                     "%3d <-- %3d --> %3d   loc = (%.3f, %.3f, %.3f)  %.3f bend %f\n", prev_bead[b], b, next_bead[b],
                     location[b][0], location[b][1], location[b][2], edge, bend_angle(b) * 180 / M_PI);
            output_it(output_buffer);
        }
    }
}

void write_link_coords(const char* name) {
    FILE* out = nullptr;
    // When the file cannot be opened, nothing is written and the reply at the end is not given.
    if (!open_file(name, "w", &out) || !out) return;
    for (int c = 0; c < number_of_components; c++) {
        fprintf(out, "Component %d:\n", c);
        for (int b = links[c].first; b <= links[c].last; b++)
            fprintf(out, "%f %f %f\n", location[b][0], location[b][1], location[b][2]);
    }
    fclose(out);
    snprintf(output_buffer, sizeof output_buffer, "data output to file `%s'\n", name);
    output_it(output_buffer);
}
