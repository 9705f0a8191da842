// random_knots.cpp — random knots, chains, walks, braid words and tangle strings; spools and Bezier arcs.
#include "construct/random_knots.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "construct/braid.h"
#include "construct/construct.h"
#include "dynamics/relax.h"
#include "model/internal_knots.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/line_runner.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "foundation/run_flags.h"
#include "foundation/vectors.h"
#include "invariants/names.h"
#include "model/knot_name.h"
#include "model/arrays.h"
#include "model/dictionary.h"
#include "model/knot_metadata.h"
#include "model/split.h"

namespace {

// Makes new components from random draws or formulas. The polygon, chain, spool and arc builders
// check the bead limit, delete the old knot when par_new is set, write positions from
// number_of_beads onward and then call add_new_component; the deletion has to come before the
// write position is read. The self-avoiding walk replaces the knot whatever par_new says and grows
// bead by bead, the braid builder hands a word to build_braid, and the tangle generator only
// returns text. Arcs keep their control points and end count at file level between calls, so ends
// can be placed first and the arc built later.
const char* const inappropriate = "!inappropriate use of this function, enter the command `help random'";
const char* const tube_note =
    "Note: You might want to click on `beads & cyls' on the Nodarium Main control panel.\n"
    "      These kinds of knots look funny in this mode.\n";

// These limit how often tube_note appears in one run: once for polygons, three times for chains.
int uniform_notes = 0, chain_notes = 0;

}  // namespace

// ---- random knots

void create_a_random_uniform_knot(char kind, int n, const double* reals, int count) {
    // The number of given values decides their meaning: with 6 they are just the box limits, while
    // with 7 the limits start one place later, at reals[1]. With 2, a reals[1] of 5 gives -5 to 5
    // on every axis.
    double lo[3] = {-10, -10, -10}, hi[3] = {10, 10, 10};
    switch (count) {
        case 0: n = par_Ntorus; break;
        case 1: break;
        case 2:
            for (int k = 0; k < 3; k++) lo[k] = -reals[1], hi[k] = reals[1];
            break;
        case 3:
            for (int k = 0; k < 3; k++) lo[k] = reals[1], hi[k] = reals[2];
            break;
        case 6:
            n = par_Ntorus;
            for (int k = 0; k < 3; k++) lo[k] = reals[2 * k], hi[k] = reals[2 * k + 1];
            break;
        case 7:
            for (int k = 0; k < 3; k++) lo[k] = reals[1 + 2 * k], hi[k] = reals[2 + 2 * k];
            break;
        default: complain(inappropriate); return;
    }
    if (n == 0) n = par_Ntorus;
    if (n <= 2) {
        complain("!too few beads");
        return;
    }
    // Tested before the deletion, so a refusal leaves the current knot in place.
    if (!check_new_beads_comps_okay(n, 1, par_new)) return;
    if (par_new) delete_knot_component(0, "all", 1);
    if (par_verbose) {
        snprintf(output_buffer, sizeof output_buffer,
                 "uniform random knot with %d beads and coords: x in (%.2f, %.2f), y in (%.2f, %.2f), z in (%.2f, "
                 "%.2f)\n",
                 n, lo[0], hi[0], lo[1], hi[1], lo[2], hi[2]);
        output_it(output_buffer);
    }
    double c[3], a[3];
    // Box centre and half width per axis; fabs keeps the half width from going negative when
    // limits come in reverse order.
    for (int k = 0; k < 3; k++) c[k] = 0.5 * (lo[k] + hi[k]), a[k] = 0.5 * std::fabs(hi[k] - lo[k]);
    for (int i = 0; i < n; i++) {
        double* p = location[number_of_beads + i];
        // Rejection sampling: kind 'e' redraws until the scaled squared distance from the centre
        // is at most 1, which keeps the density uniform inside the ellipsoid. A box corner scores
        // 1 + 1 + 1 = 3 and is redrawn; other kinds keep their first draw.
        for (;;) {
            for (int k = 0; k < 3; k++) p[k] = rand_real(lo[k], hi[k]);
            if (kind != 'e') break;
            double s = 0;
            // An axis of zero width adds nothing to the sum, which avoids a division by zero.
            for (int k = 0; k < 3; k++) s += a[k] > 0 ? ((p[k] - c[k]) / a[k]) * ((p[k] - c[k]) / a[k]) : 0;
            if (s <= 1) break;
        }
    }
    add_new_component(n, 1);
    // The counter stands last in the condition, so the single showing is not used up while
    // graphics or verbose output are off.
    if ((knot_drawing_mode & 1) && doing_graphics && par_verbose && uniform_notes++ == 0) output_it(tube_note);
}

void create_a_freely_jointed_chain(int n, const double* reals, int count) {
    double length = 1.0;
    if (count == 0)
        n = par_Ntorus;
    else if (count == 2)
        length = reals[1];
    else if (count != 1) {
        complain(inappropriate);
        return;
    }
    if (n == 0) n = par_Ntorus;
    if (n <= 2) {
        complain("!too few beads");
        return;
    }
    if (!check_new_beads_comps_okay(n, 1, par_new)) return;
    if (par_new) delete_knot_component(0, "all", 1);
    if (par_verbose) {
        snprintf(output_buffer, sizeof output_buffer, "freely jointed chain with %d beads and segment length %.2f\n", n,
                 length);
        output_it(output_buffer);
    }
    const int b0 = number_of_beads;
    // The first bead sits at the origin and each later one is measured from its predecessor, so
    // the beads must be filled in order.
    zero_vector(location[b0]);
    for (int i = 1; i < n; i++) {
        double d[3];
        random_unit_vector(d);
        for (int k = 0; k < 3; k++) location[b0 + i][k] = location[b0 + i - 1][k] + length * d[k];
    }
    add_new_component(n, 1);
    // The component was added as closed; clearing the flag on the newest link leaves the chain
    // open.
    links[number_of_components - 1].closed = 0;
    if ((knot_drawing_mode & 1) && doing_graphics && chain_notes++ < 3) output_it(tube_note);
}

// Arguments beyond count get defaults. The walk starts with two beads on the x axis and tries to
// add n - 2 more; if one cannot be placed, the shorter walk is kept.
void create_a_random_gaussian_SAW(int n, double mean, double sigma, int tries, int count) {
    if (count == 0) n = par_Ntorus;
    if (count < 2) mean = 3.0;
    if (count < 3) sigma = 1.0;
    if (count < 4) tries = 2000;
    if (n < 3) {
        complain("!too few beads");
        return;
    }
    if (!check_new_beads_comps_okay(n, 1, 1)) return;
    delete_knot_component(0, "all", 1);
    zero_vector(location[0]);
    set_vector(location[1], mean, 0, 0);
    add_new_component(2, 0);
    FilamentC& l = links[0];
    for (int k = 0; k < n - 2; k++) {
        const int nb = number_of_beads, prev = nb - 1;
        // The new bead joins the component before it has a position, so the numbering already
        // covers it when check_test_location runs. A failure must take back the last index, the
        // bead count and the numbering together.
        l.last = nb;
        number_of_beads++;
        fix_next_prev_numbering_in_component(0);
        bool placed = false;
        for (int t = 0; t <= tries; t++) {
            double d[3], p[3];
            random_unit_vector(d);
            // A negative length only reverses the step, whose direction is random anyway.
            const double len = rand_gaussian() * sigma + mean;
            for (int j = 0; j < 3; j++) p[j] = location[prev][j] + len * d[j];
            // The trial is stored before the test, so an accepted position is already in place
            // when the loop ends.
            copy_vector(location[nb], p);
            if (check_test_location(p, nb, prev, 0)) {
                placed = true;
                break;
            }
        }
        if (!placed) {
            complain("!can't place bead after %d attempts", tries);
            l.last = nb - 1;
            number_of_beads--;
            fix_next_prev_numbering_in_component(0);
            break;
        }
        par_dirty = 1;
    }
    par_nbeads = number_of_beads;
    reset_stuff_for_new_knot();
}

void create_a_random_braid(int nstrings, int ngens, int count) {
    if (count == 0) nstrings = rand_integer(2, 15);
    if (count <= 1) ngens = rand_integer(5, 21);
    if (ngens <= 0 || nstrings < 2) return;
    if (ngens >= 261) {
        complain("!too many generators (%d)", ngens);
        return;
    }
    if (nstrings >= 27) {
        complain("!too many strings (%d)", nstrings);
        return;
    }
    char line[input_line_size];
    // The prefix length is kept so that the bare word can be cut out of the printed line further
    // down.
    const int prefix = snprintf(line, sizeof line, "braid -str %d ", nstrings);
    int len = prefix;
    char previous = 0;
    for (int g = 0; g < ngens; g++) {
        char c;
        // Redraws a letter that would cancel the one before it: after 'b', 'B' is rejected but
        // another 'b' is accepted.
        do {
            c = static_cast<char>('a' + rand_integer(0, nstrings - 1));
            if (rand_uniform() < 0.5) c = static_cast<char>(std::toupper(c));
        } while (previous && c != previous && std::tolower(c) == std::tolower(previous));
        previous = c;
        line[len++] = c;
        // With 100 letters, spaces follow letters 50 and 100; the last is trimmed below and the
        // other becomes the '*' that joins the two groups.
        if ((g + 1) % 50 == 0) line[len++] = ' ';
    }
    line[len] = '\0';
    output_it(std::string(line) + "\n");
    // what the line does as a `braid` command: its letter groups make one word joined by '*'
    saveForUndo();
    if (par_debug_mode) output_long_text("-str\n");
    std::string word(line + prefix, line + len);
    while (!word.empty() && word.back() == ' ') word.pop_back();
    for (char& c : word)
        if (c == ' ') c = '*';
    char empty[1] = "";
    build_braid(nstrings, 0, empty, empty, word.data());
}

std::string random_tangle_word() {
    std::string s;
    auto draw = [] {
        // Values 0 to 4 pick from the table, where '2' stands twice and so is twice as likely as
        // each other entry; larger values give '1'.
        const int k = rand_integer(0, 8);
        static const char* const first = "0i322";
        return k < 5 ? first[k] : '1';
    };
    for (int i = 0; i < 6; i++) {
        const double u = rand_uniform();
        s += draw();
        // One time in ten a second tangle is drawn and the operator follows both operands, '*'
        // three times as often as '#'.
        if (u < 0.1) {
            s += draw();
            s += rand_uniform() < 0.75 ? '*' : '#';
        }
        if (rand_uniform() < 0.1) s += 'r';
        if (rand_uniform() < 0.4) s += 'Z';
    }
    s += 'c';
    return s;
}

// ---- spools

bool constuct_spool(int n, double (*out)[3], double R, double r, double h) {
    if (R < r + 1) {
        complain("!invalid parameters");
        return false;
    }
    set_vector(out[0], 1.5, 0, 0);
    double phi = 0;
    // The height at which a sphere of radius R meets the cylinder of radius r + 1; it caps the z
    // range for every step.
    const double zmax = std::sqrt(R * R - (r + 1) * (r + 1));
    for (int k = 1; k < n; k++) {
        const double x = out[k - 1][0], y = out[k - 1][1], z = out[k - 1][2];
        const double rho = std::sqrt(x * x + y * y);
        if (std::fabs(z) > R) {
            complain("!R less than |z_now|");
            return false;
        }
        // The sphere's radius at height z, real only because |z| > R was refused just above.
        const double rho1 = std::sqrt(R * R - z * z);
        double rho_next;
        // Within h of the core or the sphere, the next radius is drawn from a band of width 2h
        // starting at that wall; elsewhere the band is centred on the current radius.
        if (rho < r + h)
            rho_next = r + 2 * h * rand_uniform();
        else if (rho > rho1 - h)
            rho_next = rho1 - 2 * h * rand_uniform();
        else
            rho_next = rho - h + 2 * h * rand_uniform();
        if (rho > R) {
            complain("!R less than r_now");
            return false;
        }
        // The half height available at this radius: with R = 10, r = 1 and rho = 6, zmax is about
        // 9.80 and the root is 8, so t = 8. The height is then drawn like the radius, with walls
        // at -t and t.
        const double t = std::min(zmax, std::sqrt(R * R - rho * rho));
        double z_next;
        if (z < h - t)
            z_next = -t + 2 * h * rand_uniform();
        else if (z > t - h)
            z_next = t - 2 * h * rand_uniform();
        else
            z_next = z - h + 2 * h * rand_uniform();
        const double denominator = 2 * rho * rho_next;
        if (denominator == 0) {
            complain("!divide by zero detected!");
            return false;
        }
        // Solves the law of cosines for the turn about the axis that makes the step exactly 1
        // long. With z unchanged and both radii 1.5, q = 3.5 / 4.5, a turn of about 0.68 radians.
        // Beyond 1 in size, no angle gives a unit step.
        const double q = ((z_next - z) * (z_next - z) + rho * rho + rho_next * rho_next - 1) / denominator;
        if (std::fabs(q) > 1) {
            if (par_verbose >= 2) fprintf(stderr, "k=%d\nerror in the quotient\nquot=%f\n", k, q);
            complain("!illegal value for acos()!");
            return false;
        }
        // acos is never negative, so the curve keeps winding the same way.
        phi += std::acos(q);
        set_vector(out[k], rho_next * std::cos(phi), rho_next * std::sin(phi), z_next);
    }
    // The modulo makes the last edge run back to the first bead; unlike the others it need not
    // have length 1.
    for (int k = 0; k < n; k++) sub_vector(spare_bead_buffer[k], out[(k + 1) % n], out[k]);
    return true;
}

void construct_spool_knot(int n, double R, double r, double h) {
    if (n <= 3) {
        complain("!absurd number (%d) of vertices requested", n);
        return;
    }
    if (!check_new_beads_comps_okay(n, 1, par_new)) return;
    // generated aside first, so that a failure keeps the knot
    std::vector<double> scratch(static_cast<size_t>(n) * 3);
    // Views the flat buffer as rows of three doubles; scratch owns the memory and must outlive
    // out.
    auto* out = reinterpret_cast<double(*)[3]>(scratch.data());
    char name[200];
    snprintf(name, sizeof name, "N = %d, R = %f, r = %f, h = %f", n, R, r, h);
    if (!constuct_spool(n, out, R, r, h)) {
        complain("!construction failed for some reason");
        return;
    }
    saveForUndo();
    if (par_new) delete_knot_component(0, "all", 1);
    if (par_verbose) output_it(std::string(name) + "\n");
    name_the_knot(name);
    for (int k = 0; k < n; k++) copy_vector(location[number_of_beads + k], out[k]);
    add_new_component(n, spooling_enabled ? 1 : 0);
    metasClassic.addPair("R", R);
    metasClassic.addPair("r", r);
    metasClassic.addPair("h", h);
}

// ---- Bezier arcs

double arc_latitude = 0, arc_longitude = 0;
bool arc_used = false;

namespace {

double arc_points[4][3] = {};
// Number of ends placed so far, 0 to 2; it decides which pair of control points arc_add_end fills.
int arc_ends = 0;

}  // namespace

void arc_init() {
    for (auto& p : arc_points) zero_vector(p);
    arc_ends = 0;
    arc_latitude = arc_longitude = 0;
}

bool arc_add_end(bool out) {
    if (arc_ends >= 2) {
        complain("!incorrect usage");
        return false;
    }
    double s[3];
    // Latitude is turned into the angle from the pole, so 90 degrees gives 0; s is the offset from
    // the sphere's centre.
    conv_to_xyz(s, utility_sphere_radius, (90 - arc_latitude) * M_PI / 180, arc_longitude * M_PI / 180);
    if (arc_ends == 0) {
        add_vector(arc_points[0], utility_sphere_centre, s);
        // The curve leaves along p1 - p0, so an inward start puts p1 at the sphere's centre.
        for (int k = 0; k < 3; k++) arc_points[1][k] = arc_points[0][k] + (out ? s[k] : -s[k]);
    } else {
        add_vector(arc_points[3], utility_sphere_centre, s);
        // The signs are swapped here because the curve arrives along p3 - p2: an outward end needs
        // p2 on the inner side.
        for (int k = 0; k < 3; k++) arc_points[2][k] = arc_points[3][k] + (out ? -s[k] : s[k]);
    }
    arc_ends++;
    return true;
}

// Fills n + 1 rows, both ends included, so out must have room for one more than n.
void bezier_arc(double (*out)[3], int n, const double* p0, const double* p1, const double* p2, const double* p3) {
    double t = 0;
    for (int i = 0; i <= n; i++, t += 1.0 / n) {
        const double s = 1 - t;
        for (int k = 0; k < 3; k++)
            out[i][k] = s * s * s * p0[k] + 3 * t * s * s * p1[k] + 3 * t * t * s * p2[k] + t * t * t * p3[k];
    }
}

// Overwrites any ends placed on the sphere, then builds; a refused bead count clears these points
// again.
void arc(int n, const double* twelve) {
    for (int i = 0; i < 4; i++)
        for (int k = 0; k < 3; k++) arc_points[i][k] = twelve[3 * i + k];
    arc(n);
}

void arc(int n) {
    if (n < 3 || n > 1022) {
        complain("!ridiculous value of `%d' for number of beads", n);
        arc_init();
        return;
    }
    if (!check_new_beads_comps_okay(n, 1, par_new)) return;
    saveForUndo();
    if (par_new) delete_knot_component(0, "all", 1);
    // n - 1 intervals give exactly n beads.
    bezier_arc(location + number_of_beads, n - 1, arc_points[0], arc_points[1], arc_points[2], arc_points[3]);
    // Lets the next arc_add_end start with a first end again; the control points themselves stay.
    arc_ends = 0;
    add_new_component(n, 0);
}
