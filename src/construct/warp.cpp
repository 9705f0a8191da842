// warp.cpp — warps: cylinders, annuli, the warping link and the Lorenz branch.
#include "construct/warp.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>

#include "construct/construct.h"
#include "model/internal_knots.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/vectors.h"
#include "invariants/extents.h"
#include "model/arrays.h"

// Both arrays are owned here: warp_along_knot_install allocates them and release_link frees them.
double (*warp_knotA)[3] = nullptr;
double (*warp_knotB)[3] = nullptr;
int warp_knot_nbeads = 0;
double warp_along_length = 0;
int warp_along_type = 0;
const char* const warp_type_names[3] = {"conformal", "boundary", "bbconformal"};
double warp_rcentre = 0;
double warp_conformal_scale = 1;

namespace {

using FrameFunction = void (*)(double, double, double, int, int, double*);
// Chosen by warp_along_knot from warp_along_type before its loop over the beads, so a value set
// elsewhere does not last.
FrameFunction pfun_warp_along_knot_aux = warp_along_knot_aux_conformal;

// The point of the link's mid-line at bead i, halfway between the two strands.
void mid(int i, double out[3]) {
    for (int k = 0; k < 3; k++) out[k] = (warp_knotA[i][k] + warp_knotB[i][k]) / 2;
}

// Also serves when just A has been allocated, as delete[] accepts null. The zero count is what
// makes warp_along_knot refuse.
void release_link() {
    delete[] warp_knotA;
    delete[] warp_knotB;
    warp_knotA = warp_knotB = nullptr;
    warp_knot_nbeads = 0;
}

}  // namespace

// Rolls x up into an angle, with z added to the radius and y kept. The circumference at z = 0 is
// L, the x extent plus the gap, so lengths along x are kept there. With x from 0 to 9 and gap 1, L
// is 10, the radius about 1.59, and the last bead stops 36 degrees short of a full turn.
bool wrap_around_cylinder(const char*, double gap, int npar) {
    const double g = npar >= 2 ? gap : 1;
    double max[3], min[3];
    find_link_extent(max, min);
    const double L = g + (max[0] - min[0]);
    // New positions are gathered apart and handed over together, so a refusal leaves the knot
    // unmoved.
    BeadPositions p(number_of_beads);
    for (int b = 0; b < number_of_beads; b++) {
        const double theta = 2 * M_PI * location[b][0] / L;
        const double rho = location[b][2] + L / (2 * M_PI);
        p[b] = {rho * std::sin(theta), location[b][1], rho * std::cos(theta)};
    }
    if (!commit_positions(p)) return false;
    par_dirty = 1;
    return true;
}

// Turns y into the angle and x into the radius, keeping z. nargs counts the numbers given: 0 or 1
// takes the rectangle from the bounding box, with x0 then meaning a gap in y; 4 gives the
// rectangle, 5 adds the mid radius R, 6 adds the ring width W.
int warp_rectangle_to_annulus(double x0, double y0, double x1, double y1, double R, double W, int nargs) {
    if (nargs <= 1) {
        const double g = nargs == 1 ? x0 : 0;
        double max[3], min[3];
        find_link_extent(max, min);
        x0 = min[0];
        x1 = max[0];
        // Half the gap goes on each end, because y0 and y1 land on the same angle; with no gap the
        // lowest and highest beads would share it.
        y0 = min[1] - g / 2;
        y1 = max[1] + g / 2;
        nargs = 4;
    } else if (nargs < 4) {
        complain("!bad use of this command");
        return 0;
    }
    // Both differences are divisors below. The test precedes the undo snapshot, so a refusal
    // leaves none behind.
    if (x0 == x1 || y0 == y1) {
        complain("!bad values for rectangle");
        return 0;
    }
    saveForUndo();
    const double H = y1 - y0;
    const double width = nargs >= 6 ? W : x1 - x0;
    // By default the mid circle is 2H long, and the radius is at least half the x extent, so the
    // inner edge does not pass the axis. For H = 10 and an x extent of 2 the radius is about 3.18
    // and the ring runs from 2.18 to 4.18.
    const double radius = nargs >= 5 ? R : std::fmax(H / M_PI, (x1 - x0) / 2);
    BeadPositions p(number_of_beads);
    for (int b = 0; b < number_of_beads; b++) {
        const double r = radius + (location[b][0] - (x0 + x1) / 2) * width / (x1 - x0);
        const double theta = (location[b][1] - y0) * 2 * M_PI / H;
        p[b] = {r * std::cos(theta), r * std::sin(theta), location[b][2]};
    }
    if (!commit_positions(p)) return 0;
    par_dirty = 1;
    return 1;
}

// Changes the distance from the z axis and keeps angle and height. Inside r1 radii are scaled,
// between r1 and r2 mapped linearly, beyond r2 shifted, and the pieces meet at both edges. Mapping
// 1..3 to 2..6 sends 0.5 to 1, 2 to 4 and 4 to 7.
int warp_annulus_to_annulus(double r1, double r2, double R1, double R2, int nargs) {
    if (nargs <= 2) {
        complain("!Needs more arguments.");
        return 0;
    }
    // With three numbers the ring keeps its width: 1, 3, 5 gives R2 = 7.
    if (nargs == 3) R2 = R1 + (r2 - r1);
    if (r1 == 0 || r1 == r2) {
        complain("!Bad values for arguments.");
        return 0;
    }
    saveForUndo();
    BeadPositions p(number_of_beads);
    for (int b = 0; b < number_of_beads; b++) {
        double r, theta, z;
        conv_to_cylindrical(location[b], r, theta, z);
        if (r < r1)
            r = r * R1 / r1;
        else if (r < r2)
            r = R1 + (r - r1) * (R2 - R1) / (r2 - r1);
        else
            r = r - r2 + R2;
        double out[3];
        conv_cylindrical_to_xyz(out, r, theta, z);
        p[b] = {out[0], out[1], out[2]};
    }
    if (!commit_positions(p)) return 0;
    par_location_dirty = 1;
    par_dirty = 1;
    return 1;
}

int warp_annulus_auto(double factor) {
    double rmax = 0, rmin = 0;
    find_link_extent_in_r_cylindrical(&rmax, &rmin);
    rmax *= 1.001;
    rmin /= 1.001;
    const double middle = (rmax + rmin) / 2, half = (rmax - rmin) * factor / 2;
    return warp_annulus_to_annulus(rmin, rmax, middle - half, middle + half, 4);
}

// Copies the loaded two-component link, so another knot can be loaded and warped along it
// afterwards. The two components need equal bead counts because A and B are paired by index. An
// unsuitable link is refused before the installed one is released.
void warp_along_knot_install() {
    if (number_of_components != 2 ||
        links[0].last - links[0].first != links[1].last - links[1].first) {
        complain("!Can't use that thing as warping link.");
        return;
    }
    release_link();
    const int n = links[0].last - links[0].first + 1;
    warp_knotA = new (std::nothrow) double[n][3];
    if (warp_knotA == nullptr) {
        complain("!Can't get memory for A.");
        return;
    }
    warp_knotB = new (std::nothrow) double[n][3];
    if (warp_knotB == nullptr) {
        complain("!Can't get memory for B.");
        release_link();
        return;
    }
    for (int i = 0; i < n; i++)
        for (int k = 0; k < 3; k++) {
            warp_knotA[i][k] = location[links[0].first + i][k];
            warp_knotB[i][k] = location[links[1].first + i][k];
        }
    // Set once both arrays are filled, so a failed allocation leaves the count at 0.
    warp_knot_nbeads = n;
    double length = 0;
    for (int i = 0; i < n; i++) {
        double a[3], b[3];
        mid(i, a);
        // The modulo closes the loop with the segment from the last midpoint to the first.
        mid((i + 1) % n, b);
        length += distanceBetween(a, b);
    }
    warp_along_length = length;
    if (par_verbose >= 2) {
        char text[120];
        // 48 bytes per bead: two strands of three 8-byte doubles.
        snprintf(text, sizeof text, "warp path length is %.2f, (bytes = %d)\n", length, n * 48);
        output_it(text);
    }
}

// u runs across from strand A (0) to strand B (1), f along A from bead i to bead j, and z along
// the unit normal of those two directions, unscaled.
void warp_along_knot_aux_boundary(double u, double f, double z, int i, int j, double* out) {
    double d1[3], d2[3], n[3];
    for (int k = 0; k < 3; k++) {
        d1[k] = warp_knotB[i][k] - warp_knotA[i][k];
        d2[k] = warp_knotA[j][k] - warp_knotA[i][k];
    }
    cross(n, d1, d2);
    normalize_vector(n, n);
    for (int k = 0; k < 3; k++) out[k] = warp_knotA[i][k] + u * d1[k] + f * d2[k] + z * n[k];
}

// Measures from the mid-line: u along the unit vector from A to B, f along the segment to the next
// midpoint, z along their normal. u and z share one scale, matched to the stretch along the link.
void warp_along_knot_aux_conformal(double u, double f, double z, int i, int j, double* out) {
    double mi[3], mj[3], t[3], w[3], n[3];
    mid(i, mi);
    mid(j, mj);
    for (int k = 0; k < 3; k++) {
        t[k] = mj[k] - mi[k];
        w[k] = warp_knotB[i][k] - warp_knotA[i][k];
    }
    normalize_vector(w, w);
    cross(n, w, t);
    normalize_vector(n, n);
    const double s = warp_conformal_scale;
    for (int k = 0; k < 3; k++) out[k] = mi[k] + u * s * w[k] + f * t[k] + z * s * n[k];
}

// Ignores which way the strands face: z stays vertical and u goes sideways, horizontal and square
// to the mid-line. A segment parallel to z has no such sideways direction, as the cross product is
// zero.
void warp_along_knot_aux_bbconformal(double u, double f, double z, int i, int j, double* out) {
    double mi[3], mj[3], t[3], n[3];
    const double up[3] = {0, 0, 1};
    mid(i, mi);
    mid(j, mj);
    for (int k = 0; k < 3; k++) t[k] = mj[k] - mi[k];
    cross(n, t, up);
    normalize_vector(n, n);
    const double s = warp_conformal_scale;
    for (int k = 0; k < 3; k++) out[k] = mi[k] + u * s * n[k] + f * t[k] + z * s * up[k];
}

// Reads each bead in cylindrical coordinates about the z axis: the angle picks the place along the
// link, the radius the offset across it, the height the offset from it. Needs an installed link.
int warp_along_knot() {
    if (warp_knot_nbeads == 0) {
        complain("!nothing installed as warping link");
        return 0;
    }
    saveForUndo();
    double rmax = 0, rmin = 0;
    find_link_extent_in_r_cylindrical(&rmax, &rmin);
    warp_rcentre = (rmax + rmin) / 2;
    double k = rmax == rmin ? 1 : 1 / (rmax - rmin);
    if (par_verbose >= 2) {
        char text[80];
        snprintf(text, sizeof text, "using %s warping\n", warp_type_names[warp_along_type]);
        output_it(text);
    }
    double r0;
    // Boundary mode stretches the radii rmin..rmax over u from 0 to 1, strand to strand. The other
    // modes measure from the middle radius and scale by mid-line length over that circle's
    // circumference: length 62.8 and middle radius 5 give a scale of about 2.
    if (warp_along_type == 1) {
        r0 = rmin;
        pfun_warp_along_knot_aux = warp_along_knot_aux_boundary;
    } else {
        r0 = warp_rcentre;
        k = 1;
        warp_conformal_scale = warp_along_length / (2 * M_PI * warp_rcentre);
        pfun_warp_along_knot_aux =
            warp_along_type == 0 ? warp_along_knot_aux_conformal : warp_along_knot_aux_bbconformal;
    }
    const int n = warp_knot_nbeads;
    BeadPositions p(number_of_beads);
    for (int b = 0; b < number_of_beads; b++) {
        double r, theta, z;
        conv_to_cylindrical(location[b], r, theta, z);
        // Brings the angle into 0 to 2 pi, as a negative one would give a negative index.
        if (theta < 0) theta += 2 * M_PI;
        const double u = (r - r0) * k;
        // The small reduction keeps t below n even at a full turn, so i is at most n - 1. With n =
        // 100, half a turn gives t = 49.999995: i = 49 and a fraction just under 1.
        const double t = theta * (n - 1e-5) / (2 * M_PI);
        const int i = static_cast<int>(t);
        const int j = (i + 1) % n;
        double out[3];
        pfun_warp_along_knot_aux(u, t - i, z, i % n, j, out);
        p[b] = {out[0], out[1], out[2]};
    }
    if (!commit_positions(p)) return 0;
    par_location_dirty = 1;
    par_dirty = 1;
    return 1;
}

// Makes y the radius and x the angle, then shifts the centre to (e, f). The old z is dropped:
// beads with Y at or below 0 go to height 0, the rest climb from g to g + h, reached at Y = 0.2.
// With g = 0 and h = 2, Y = 0.1 gives height 1.
void warp_lorenz_branch(double a, double b, double c, double d, double e, double f, double g, double h) {
    if (par_verbose >= 2) {
        char text[300];
        snprintf(text, sizeof text, "Warping along %f %f %f %f %f %f %f\n", a, b, c, d, e, f, g);
        output_it(text);
    }
    BeadPositions p(number_of_beads);
    for (int i = 0; i < number_of_beads; i++) {
        const double rho = a * location[i][1] + b;
        const double phi = c * location[i][0] + d;
        const double Y = rho * std::sin(phi) + f;
        const double X = rho * std::cos(phi) + e;
        const double Z = Y > 0 ? g + h * std::fmin(1, 5 * Y) : 0;
        p[i] = {X, Y, Z};
    }
    commit_positions(p);
}

// npar counts the option word too, so workers that take a count of numbers get npar - 1. The three
// mode options move nothing; they set how the next warp along the link behaves.
void warp(const char* w1, double r1, double r2, double r3, double r4, double r5, double r6, int npar) {
    const double R = par_Rtorus, d = par_dtorus;
    if (strcmp(w1, "x") == 0 || strcmp(w1, "y") == 0 || strcmp(w1, "z") == 0) {
        wrap_around_cylinder(w1, r1, npar);
    } else if (scom(w1, "install")) {
        warp_along_knot_install();
    } else if (scom(w1, "along") || scom(w1, "about")) {
        warp_along_knot();
    } else if (scom(w1, "rec2ann")) {
        if (warp_rectangle_to_annulus(r1, r2, r3, r4, r5, r6, npar - 1)) reset_stuff_for_new_knot();
    } else if (scom(w1, "ann2ann")) {
        if (warp_annulus_to_annulus(r1, r2, r3, r4, npar - 1)) reset_stuff_for_new_knot();
    } else if (scom(w1, "sannulus")) {
        if (warp_annulus_auto(r1)) reset_stuff_for_new_knot();
    } else if (scom(w1, "xlorenz")) {
        // The two branches share the line at x = 0. With R = 3 and d = 1 both send y = 0 to X = -1
        // and y = 1 to X = 1; they turn about opposite centres and take opposite heights where Y
        // is positive.
        warp_lorenz_branch(R - d, d, -2 * M_PI, 0, -(R + d) / 2, 0, 0, 2 * par_close);
    } else if (scom(w1, "ylorenz")) {
        warp_lorenz_branch(d - R, R, 2 * M_PI, M_PI, (R + d) / 2, 0, 0, -2 * par_close);
    } else if (scom(w1, "conformal")) {
        warp_along_type = 0;
    } else if (scom(w1, "bbconformal")) {
        warp_along_type = 2;
    } else if (scom(w1, "boundary")) {
        warp_along_type = 1;
    } else {
        complain("!unknown warping option `%s'", w1);
    }
}
