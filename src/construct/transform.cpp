// transform.cpp — centring, translation and rotation of the knot, and their commands.
#include "construct/transform.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "model/internal_knots.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/knot_moved.h"
#include "foundation/parameters.h"
#include "foundation/vectors.h"
#include "invariants/extents.h"
#include "model/arrays.h"
#include "model/component_selection.h"

// Moves and turns the bead coordinates in location in place: centring, shifts of the whole link or
// one component, radial displacement, rotation and change of basis. Command angles pass through
// rotate_about, which scales them by angle_units, the degrees in one typed unit, and hands true
// degrees to rotate_comp_about_axis, where rotation_sense may flip the sign. Code that writes
// beads must raise the dirty flags afterwards, and undo has to be saved before the first write.
// The plain vector shift and turn_knot_to_triad save no undo themselves, so that is left to their
// callers.
double angle_units = 1.0;
// Indexed by axis number, x to z; 'L' negates the angle for that axis.
char rotation_sense[3] = {'R', 'R', 'R'};
// A one-shot request: centre_link clears it after printing the offset, while a centring that
// returns early leaves it set.
bool centre_print_offset = false;

namespace {
void mark_moved() {
    par_location_dirty = 1;
    par_dirty = 1;
}

// the axis an axis character names: 0, 1, 2, or -1 for none
int axis_index(char c) {
    switch (c) {
        case '0': case 'x': case 'X': return 0;
        case '1': case 'y': case 'Y': return 1;
        case '2': case 'z': case 'Z': return 2;
        default: return -1;
    }
}

// moves the beads of component c by v
void translate_component(int c, const double v[3]) {
    // The range includes links[c].last. No dirty flag is raised here, so the caller has to call
    // mark_moved.
    for (int b = links[c].first; b <= links[c].last; b++) add_vector(location[b], location[b], v);
}

void report_senses() {
    char text[80];
    snprintf(text, sizeof text, "rotation senses set to %c %c %c\n", rotation_sense[0], rotation_sense[1],
             rotation_sense[2]);
    output_it(text);
}

void report_angle_units() {
    char text[200];
    const double u = angle_units;
    snprintf(text, sizeof text, "angle units are %f degrees / %f turns / %f hours / %f radians\n", u, u / 360, u / 15,
             u * M_PI / 180);
    output_it(text);
}

// The last character of the text picks the unit and strtod stops reading at it, so "2h" gives 2 *
// 15 = 30 degrees per unit. Without a trailing letter the already parsed angle is taken, so "1/4",
// converted by rotate_about, sets 90. Text shorter than two characters prints the usage and
// changes nothing.
void set_angle_units(const char* text, double angle) {
    const size_t n = strlen(text);
    if (n < 2) {
        output_it("example usages:\nrotate inunits 1d\nrotate inunits 1t\nrotate inunits 1h\nrotate inunits 1r\n");
        output_it("where `1' can be any number and can use `about' instead of `rotate'\n");
        return;
    }
    // The unsigned cast matters because isalpha is undefined for negative char values.
    const unsigned char unit = static_cast<unsigned char>(text[n - 1]);
    if (!isalpha(unit)) {
        angle_units = angle;
    } else {
        double factor = 0;
        switch (unit) {
            case 'd': factor = 1; break;
            case 'h': factor = 15; break;
            case 'r': factor = 57.29577951308232; break;
            case 't': factor = 360; break;
            default: {
                char message[80];
                snprintf(message, sizeof message, "!unknown unit `%c', use one of :d r h t", unit);
                complain(message);
            }
        }
        // A factor of 0 means the unit was refused; the old units stay and are still reported.
        if (factor != 0) angle_units = strtod(text, nullptr) * factor;
    }
    report_angle_units();
}

}  // namespace

// Converts a fraction of a turn: "1/4" gives 90 and "-1/3" gives -120. Multiplying by 360.0 first
// keeps the division out of integer arithmetic. The output is written only on success.
bool turnsToDegrees(const char* text, double* degrees) {
    int a = 0, b = 0;
    if (sscanf(text, "%d/%d", &a, &b) != 2) {
        complain("!badly formed fraction `%s'", text);
        return false;
    }
    if (b == 0) {
        complain("!denominator of 0 in `%s'", text);
        return false;
    }
    *degrees = a * 360.0 / b;
    return true;
}

// Subtracts one offset c from every bead. An empty option takes the midpoint of the bounding box,
// "mass" the mean of the beads, "ends" the mean of the chain ends, and an axis word the box
// midpoint along the named axes only. The two outputs may be null and receive the extent after the
// shift; an early return leaves them unwritten.
void centre_link(const char* how, double* max_out, double* min_out) {
    if (number_of_beads < 1) return;
    double max[3], min[3];
    find_link_extent(max, min);
    saveForUndo();
    if (!how) {
        complain("!how is NULL");
        return;
    }
    double c[3] = {0, 0, 0};
    if (how[0] == 0) {
        midpoint(c, max, min);
    } else if (strcmp(how, "mass") == 0) {
        for (int b = 0; b < number_of_beads; b++) add_vector(c, c, location[b]);
        mult_vector(c, c, 1.0 / number_of_beads);
    } else if (strcmp(how, "ends") == 0) {
        if (number_of_components < 1) return;
        // All components are tested before any end is summed, so one closed component refuses the
        // whole request.
        for (int k = 0; k < number_of_components; k++)
            if (links[k].closed) {
                complain("!not valid for closed components");
                return;
            }
        for (int k = 0; k < number_of_components; k++) {
            add_vector(c, c, location[links[k].first]);
            add_vector(c, c, location[links[k].last]);
        }
        // Each open component gave two ends: a single line from (0, 0, 0) to (4, 0, 0) gives c =
        // (2, 0, 0).
        mult_vector(c, c, 1.0 / (2 * number_of_components));
    } else {
        static const char* const axis_words[] = {"x", "y", "z", "xy", "yx", "xz", "zx", "yz", "zy"};
        bool known = false;
        for (const char* word : axis_words) known = known || strcmp(how, word) == 0;
        if (!known) {
            complain("!unknown option `%s'", how);
            return;
        }
        midpoint(c, max, min);
        // 'x' + k runs through x, y and z, so "xy" zeroes c[2] and heights stay as they were.
        for (int k = 0; k < 3; k++)
            if (!strchr(how, 'x' + k)) c[k] = 0;
    }
    for (int b = 0; b < number_of_beads; b++) sub_vector(location[b], location[b], c);
    knot_recentred(c);
    // A shift carries the box along, so the extent needs no second search: 5 and 1 with midpoint 3
    // become 2 and -2.
    sub_vector(max, max, c);
    sub_vector(min, min, c);
    if (max_out) copy_vector(max_out, max);
    if (min_out) copy_vector(min_out, min);
    mark_moved();
    if (centre_print_offset) {
        char text[200];
        snprintf(text, sizeof text, "%f %f %f\n", c[0], c[1], c[2]);
        output_it(text);
        centre_print_offset = false;
    }
}

void centre_link() { centre_link("", nullptr, nullptr); }

void translate_link(double dx, double dy, double dz) {
    const double v[3] = {dx, dy, dz};
    translate_link(v);
}

// The vector must not point into location, because beads are rewritten while it is still being
// read.
void translate_link(const double v[3]) {
    for (int b = 0; b < number_of_beads; b++) add_vector(location[b], location[b], v);
    mark_moved();
}

// With "to", r1 to r3 are a target for a component's first bead; otherwise r0 to r2 are the offset
// itself. The argument count npar tells whether a single component was named.
void translate_link(double r0, double r1, double r2, double r3, const char* word, int compnum, const char* compword,
                    int compnum2, const char* compword2, int npar) {
    saveForUndo();
    if (number_of_components < 1) return;
    const int last = number_of_components - 1;
    if (scom(word, "to")) {
        const double target[3] = {r1, r2, r3};
        double v[3];
        if (npar == 5) {
            int n = scom(compword2, "last") ? last : compnum2;
            // Here an out-of-range number is clamped, so with three components 7 means 2 and -1
            // means 0; the offset form below ignores such a number instead.
            n = n < 0 ? 0 : (n > last ? last : n);
            sub_vector(v, target, location[links[n].first]);
            translate_component(n, v);
        } else {
            sub_vector(v, target, location[links[0].first]);
            // The whole link moves rigidly, with the first bead of component 0 landing on the
            // target.
            translate_link(v);
        }
    } else {
        const double v[3] = {r0, r1, r2};
        if (npar == 4) {
            const int n = scom(compword, "last") ? last : compnum;
            if (n < 0 || n > last) return;
            translate_component(n, v);
        } else {
            translate_link(v);
        }
    }
    mark_moved();
}

// Rounds bead 0 and shifts everything by the same amount, at most half a unit per axis: (1.3, 2,
// -0.6) gives (-0.3, 0, -0.4). Other beads reach lattice points only if they are whole steps away
// from bead 0.
void translate_to_lattice() {
    if (number_of_beads < 1) return;
    double v[3];
    for (int k = 0; k < 3; k++) v[k] = std::round(location[0][k]) - location[0][k];
    if (v[0] == 0 && v[1] == 0 && v[2] == 0) return;
    translate_link(v);
    if (par_verbose >= 2) {
        char text[200];
        snprintf(text, sizeof text, "translated by (%f, %f, %f) to cubic lattice\n", v[0], v[1], v[2]);
        output_it(text);
    }
}

// The fourth letter is the axis and the first three choose the side, anything but "min" meaning
// the maximum. With "minz", value 0 and a lowest z of -2, the link rises by 2.
void translateMinMax(const char* word, double value) {
    if (number_of_beads < 1 || strlen(word) < 4) return;
    const int k = word[3] - 'x';
    if (k < 0 || k > 2) return;
    double max[3], min[3];
    find_link_extent(max, min);
    double v[3] = {0, 0, 0};
    v[k] = value - (strncmp(word, "min", 3) == 0 ? min[k] : max[k]);
    translate_link(v);
}

void translate_to_plane(double z) {
    if (number_of_beads < 1) return;
    double max[3], min[3];
    find_link_extent(max, min);
    saveForUndo();
    translate_link(0, 0, z - min[2]);
}

void translate_to_plane_cyl(double z) {
    const double radius = (knot_drawing_mode & 0x2) ? par_cradius : par_sradius;
    translate_to_plane(z + radius);
}

// Adds d to each bead's distance from the origin: (3, 4, 0) with d = 5 becomes (6, 8, 0). A
// negative d larger than that distance carries the bead through to the other side. The contents of
// spare_bead_buffer are overwritten.
void translate_link_radially(double d) {
    if (number_of_beads < 1) return;
    // every new position first: a bead at the origin has no direction, and then nothing may move
    for (int b = 0; b < number_of_beads; b++) {
        const double* p = location[b];
        const double r = magnitude(p);
        for (int k = 0; k < 3; k++) spare_bead_buffer[b][k] = p[k] + d * p[k] / r;
        // At the origin r is 0 and 0 / 0 yields NaN, which this test catches.
        for (int k = 0; k < 3; k++)
            if (!std::isfinite(spare_bead_buffer[b][k])) {
                complain("!bead %d lies at the origin and has no radial direction: nothing moved", b);
                return;
            }
    }
    // Undo is saved only once no bead can be refused.
    saveForUndo();
    for (int b = 0; b < number_of_beads; b++) copy_vector(location[b], spare_bead_buffer[b]);
    mark_moved();
}

// Returns 0 only for an unknown axis; a component out of range turns nothing yet returns 1. The
// pivot is the first bead for about 1, the centre of mass for 2, the box midpoint for 3 and
// otherwise the origin.
int rotate_comp_about_axis(int comp, char axis, int about, double degrees) {
    const int k = axis_index(axis);
    if (k < 0) return 0;
    if (comp < 0 || comp >= number_of_components) return 1;
    saveForUndo();
    const FilamentC& l = links[comp];
    double point[3] = {0, 0, 0};
    if (about == 1) {
        // A copy is needed, since the pivot bead is itself rewritten in the loop.
        copy_vector(point, location[l.first]);
    } else if (about == 2) {
        find_component_cofm(point, comp);
    } else if (about == 3) {
        double max[3], min[3];
        find_component_extent(max, min, comp);
        midpoint(point, max, min);
    }
    double theta = degrees * M_PI / 180;
    if (rotation_sense[k] == 'L') theta = -theta;
    const double c = std::cos(theta), s = std::sin(theta);
    const int i = (k + 1) % 3, j = (k + 2) % 3;  // the plane turned: (y, z), (z, x) or (x, y)
    for (int b = l.first; b <= l.last; b++) {
        double* p = location[b];
        sub_vector(p, p, point);
        // Both old coordinates are held because p[i] is overwritten before p[j] is computed. About
        // z by 90 degrees, (1, 0, 0) goes to (0, 1, 0).
        const double pi = p[i], pj = p[j];
        p[i] = pi * c - pj * s;
        p[j] = pi * s + pj * c;
        add_vector(p, p, point);
        // A velocity is a direction, so it turns without the pivot being subtracted.
        double* v = velocity[b];
        const double vi = v[i], vj = v[j];
        v[i] = vi * c - vj * s;
        v[j] = vi * s + vj * c;
    }
    mark_moved();
    return 1;
}

int rotate_comp_about_axis(int comp, char axis, double degrees) { return rotate_comp_about_axis(comp, axis, 0, degrees); }

void rotate_about(const char* axisword, const char* angletext, double angle, int compnum, const char* compword,
                  int npar) {
    if (strlen(angletext) >= 3 && strchr(angletext, '/')) {
        double degrees = 0;
        if (!turnsToDegrees(angletext, &degrees)) return;
        angle = degrees;
    }
    if (scom(axisword, "inunits")) {
        if (npar < 2)
            report_angle_units();
        else
            set_angle_units(angletext, angle);
        return;
    }
    if (npar < 2) {
        complain("needs more arguments");
        return;
    }
    const double degrees = angle_units * angle;
    const char axis = axisword[0];
    // The test keeps an empty axis word from being read past its terminator.
    const char line = axis ? axisword[1] : 0;
    const int about = line == 'b' ? 3 : line == 'c' ? 2 : line == 'f' ? 1 : 0;
    if (npar == 2) {
        // with nothing to turn the axis is never read: only the redraw is asked for
        if (number_of_components < 1) {
            par_dirty = 1;
            return;
        }
        if (axis_index(axis) < 0) {
            complain("!unknown axis of rotation");
            return;
        }
        // With a pivot other than the origin each component turns about its own point, so their
        // relative placement can change.
        for (int c = 0; c < number_of_components; c++) rotate_comp_about_axis(c, axis, about, degrees);
        par_dirty = 1;
        return;
    }
    const int n = component_number_by_name(compword, compnum);
    if (n < 0 || n >= number_of_components) {
        if (par_verbose) complain("!no component with that number");
        return;
    }
    // The component number was checked above, so a 0 here can only mean a bad axis letter.
    if (!rotate_comp_about_axis(n, axis, about, degrees)) {
        complain("!unknown axis of rotation");
        return;
    }
    reset_stuff_for_new_knot();
}

void rotate_about(const char* axisword, double angle, int compnum, const char* compword, int npar) {
    rotate_about(axisword, "", angle, compnum, compword, npar);
}

void set_sense_of_rotation(const char* axisword, const char* senseword, int npar) {
    if (scom(axisword, "reset")) {
        for (char& sense : rotation_sense) {
            sense = 'R';
            report_senses();
        }
        return;
    }
    // A sense word starting with r or R gives 'R', and any other gives 'L'. Any other argument
    // count just reports.
    if (npar == 2) {
        const int k = axis_index(axisword[0]);
        if (k < 0)
            complain("!unknown option");
        else
            rotation_sense[k] = (senseword[0] == 'r' || senseword[0] == 'R') ? 'R' : 'L';
    }
    report_senses();
}

void reset_angle_units() {
    angle_units = 1.0;
}

// Each row holds two perpendicular unit vectors, entries 0 to 2 and 3 to 5; the third axis follows
// as their cross product.
const int triad_frames[6][6] = {{1, 0, 0, 0, 1, 0}, {1, 0, 0, 0, 0, -1}, {1, 0, 0, 0, -1, 0},
                                {1, 0, 0, 0, 0, 1}, {0, 1, 0, 0, 0, 1},  {0, -1, 0, 0, 0, 1}};

// Sends the x, y and z axes to u, v and w = u x v. The vector u must arrive with unit length and
// not parallel to v; v is overwritten by its unit part perpendicular to u. With u = (0, 1, 0) and
// v = (0, 0, 1), w is (1, 0, 0) and bead (1, 2, 3) becomes (3, 1, 2).
void turn_knot_to_triad(double u[3], double v[3]) {
    double w[3];
    cross(w, u, v);
    normalize_vector(w, w);
    cross(v, w, u);
    normalize_vector(v, v);
    for (int i = 0; i < number_of_beads; i++) {
        double* p = location[i];
        // The result is built apart because every component of q needs all three old coordinates.
        double q[3];
        for (int k = 0; k < 3; k++) q[k] = p[0] * u[k] + p[1] * v[k] + p[2] * w[k];
        memcpy(p, q, sizeof q);
    }
    par_dirty = 1;
}
