// lissajous.cpp — one-mode and two-mode Lissajous knots.
#include "construct/lissajous.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "construct/construct.h"
#include "construct/torus.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/parameters.h"
#include "invariants/names.h"
#include "model/knot_name.h"
#include "model/arrays.h"

namespace {

// capacity check, replacement and the announcement shared by both forms; false when refused
bool start_lissajous(int nbeads) {
    // The capacity check comes before the deletion, so a refused request leaves the loaded knot as
    // it was.
    if (!check_new_beads_comps_okay(nbeads, 1, par_new)) return false;
    // The old knot has to go before the callers store beads, because they write from
    // number_of_beads on.
    if (par_new) delete_knot_component(0, "all", 1);
    if (par_verbose) output_it("Constructing ");
    return true;
}

void name_and_announce(const char* text) {
    name_the_knot(text);
    if (par_verbose) output_it((std::string(text) + "\n").c_str());
}

}  // namespace

void construct_lissajous_knot(int nx, int ny, int nz, double phix, double phiy, int nbeads, int count) {
    if (count < 3) {
        complain("!needs at least 3 arguments");
        return;
    }
    // count is the number of arguments given; the default bead number replaces nbeads first and
    // then has to pass the same minimum test as a given one.
    if (count < 6) nbeads = par_Ntorus;
    if (nbeads <= 9) {
        complain("!too few beads");
        return;
    }
    // Argument tests come before this call because it may already delete the old knot.
    if (!start_lissajous(nbeads)) return;
    char text[200];
    // snprintf cuts the text at the array size, which very large phases printed with %.4f could
    // exceed.
    snprintf(text, sizeof text, "Lissajous knot of type (%d, %d, %d) with \nphi_x = %.4f, phi_y = %.4f", nx, ny, nz,
             phix, phiy);
    name_and_announce(text);

    // The beads divide one full period, and the last stops one step short of it, so the closing
    // edge joins two distinct points: with 100 beads the step is 0.0628 and the last t is 6.2204,
    // not 6.2832.
    const double step = 2 * M_PI / nbeads;
    double t = 0;
    for (int i = 0; i < nbeads; i++, t += step) {
        // The positions go in behind the existing beads while number_of_beads stays put;
        // add_new_component afterwards turns them into a component.
        double* p = location[number_of_beads + i];
        p[0] = par_Rtorus * torus_cosine(nx * t + phix);
        p[1] = par_Rtorus * torus_cosine(ny * t + phiy);
        p[2] = par_Rtorus * torus_cosine(nz * t);
    }
    add_new_component(nbeads, 1);
}

void construct_2mode_lissajous_knot(int nx, int ny, int nz1, int nz2, double phix, double phiy, double phiz,
                                    int nbeads, int count) {
    if (count < 4) {
        complain("!needs at least 4 arguments");
        return;
    }
    if (count < 8) nbeads = par_Ntorus;
    if (nbeads <= 2) {
        complain("!too few beads");
        return;
    }
    if (!start_lissajous(nbeads)) return;
    char text[240];
    snprintf(text, sizeof text,
             "2-mode Lissajous knot of type (%d, %d, %d, %d) with \nphi_x = %.4f, phi_y = %.4f, phi_z = %.4f", nx, ny,
             nz1, nz2, phix, phiy, phiz);
    name_and_announce(text);

    const double step = 2 * M_PI / nbeads;
    double t = 0;
    for (int i = 0; i < nbeads; i++, t += step) {
        double* p = location[number_of_beads + i];
        p[0] = par_Rtorus * torus_cosine(nx * t + phix);
        p[1] = par_Rtorus * torus_cosine(ny * t + phiy);
        // The factor 0.5 keeps the height to the reach of a single mode: when both profile values
        // are 1, z is 0.5 * R * 2 = R.
        p[2] = 0.5 * par_Rtorus * (torus_cosine(nz1 * t + phiz) + torus_cosine(nz2 * t));
    }
    add_new_component(nbeads, 1);
}
