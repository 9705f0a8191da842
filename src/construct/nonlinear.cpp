// nonlinear.cpp — the `trform` point maps.
#include "construct/nonlinear.h"

#include <cmath>
#include <cstdio>

#include "construct/construct.h"
#include "model/internal_knots.h"
#include "foundation/complain.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/vectors.h"
#include "model/arrays.h"
#include "model/knot.h"

namespace {

// Moves the beads of the loaded knot through a choice of point maps selected by keyword in
// apply_transformation. Apart from stellation, a map first computes a full set of new positions
// and passes it to move_to, which either refuses the set or takes an undo snapshot and commits it.
// A refused map therefore leaves the knot untouched, and the dirty flags are set only after a
// commit. Stellation works on a Knot copy and writes it back. The icosahedron tables and the
// complex helpers each serve one of the maps.
constexpr double X = 0.5257311121191336;
constexpr double Z = 0.8506508083520399;

// the new positions go in only when every one is defined; one undo snapshot first
bool move_to(const BeadPositions& p) {
    // A negative index means that no undefined position was found.
    const int bad = first_undefined_position(p);
    if (bad >= 0) {
        complain("!transformation undefined at bead %d", bad);
        return false;
    }
    saveForUndo();
    commit_positions(p);
    return true;
}

void both_dirty() {
    par_location_dirty = 1;
    par_dirty = 1;
}

BeadPositions current_positions() {
    BeadPositions p(number_of_beads);
    for (int b = 0; b < number_of_beads; b++) p[b] = {location[b][0], location[b][1], location[b][2]};
    return p;
}

}  // namespace

// The squares of X and Z add up to 1 (0.2764 + 0.7236), so the twelve vertices lie on the unit
// sphere and the scale factor becomes their distance from the origin.
const double icosahedron_idata[12][3] = {{-X, 0, Z}, {X, 0, Z},  {-X, 0, -Z}, {X, 0, -Z}, {0, Z, X},  {0, Z, -X},
                                         {0, -Z, X}, {0, -Z, -X}, {Z, X, 0},  {-Z, X, 0}, {Z, -X, 0}, {-Z, -X, 0}};
const int icosahedron_index[20][3] = {{0, 4, 1},  {0, 9, 4},  {9, 5, 4},  {4, 5, 8},  {4, 8, 1},
                                      {8, 10, 1}, {8, 3, 10}, {5, 3, 8},  {5, 2, 3},  {2, 7, 3},
                                      {7, 10, 3}, {7, 6, 10}, {7, 11, 6}, {11, 0, 6}, {0, 1, 6},
                                      {6, 1, 10}, {9, 0, 11}, {9, 11, 2}, {9, 2, 5},  {7, 2, 11}};

// The result is computed in full before it is stored, so out may be the same object as an operand;
// P relies on this here and in cmul.
void cadd(complex& out, const complex& a, const complex& b) { out = {a.re + b.re, a.im + b.im}; }

void cmul(complex& out, const complex& a, const complex& b) {
    out = {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}

void crecip(complex& out, const complex& a) {
    const double m = a.re * a.re + a.im * a.im;
    out = {a.re / m, -a.im / m};
}

// Takes the root of the modulus and half the angle, which yields the root with a non-negative real
// part: -4 has modulus 4 and angle 180 degrees and gives 2i.
void csqrt(complex& out, const complex& a) {
    const double r = std::sqrt(std::sqrt(a.re * a.re + a.im * a.im));
    const double t = std::atan2(a.im, a.re) / 2;
    out = {r * std::cos(t), r * std::sin(t)};
}

// Evaluates 1/z^2 plus a sum in z^2, z^4, z^6 and z^8. power starts at z^2 and gains a factor z^2
// per coefficient.
void P(complex& out, const complex& z) {
    static const double a[4] = {0.00158367705168545, 3.880791916685714e-5, 8.360110013450399e-7,
                                1.6761603002240615e-8};
    complex u;
    cmul(u, z, z);
    crecip(out, u);
    complex power = u;
    for (double coefficient : a) {
        cadd(out, out, {coefficient * power.re, coefficient * power.im});
        cmul(power, power, u);
    }
}

void unit_square_to_unit_circle(double& x_out, double& y_out, double x, double y) {
    const double K = 1.854074677, c = 0.707106781186548;
    complex w;
    // c is 1/sqrt(2), so this factor turns the point by 45 degrees and scales it by K: (1, 0)
    // becomes about (1.311, 1.311).
    cmul(w, {K * c, K * c}, {x, y});
    complex p, q, r;
    P(p, w);
    crecip(q, p);
    csqrt(r, q);
    x_out = r.re / 2;
    y_out = r.im / 2;
}

void apply_radial_cylindrical_transformation(double a, double b, double c, int count) {
    if (count < 1) {
        complain("!needs more arguments");
        return;
    }
    BeadPositions p(number_of_beads);
    for (int i = 0; i < number_of_beads; i++) {
        double r, theta, z, out[3];
        conv_to_cylindrical(location[i], r, theta, z);
        // Only the distance from the z axis changes: with a 1, b 2 and c 0.5 a radius of 2 becomes
        // 1 + 4 + 2 = 7.
        conv_cylindrical_to_xyz(out, a + b * r + c * r * r, theta, z);
        p[i] = {out[0], out[1], out[2]};
    }
    if (move_to(p)) both_dirty();
}

void apply_toroidal_transformation(double R, int count) {
    if (count < 2) R = par_Rtorus;
    BeadPositions p(number_of_beads);
    for (int i = 0; i < number_of_beads; i++) {
        // The bead's x, y, z are read as the toroidal coordinates sigma, phi, tau, the two angles
        // in radians.
        const double sigma = location[i][0], phi = location[i][1], tau = location[i][2];
        // At sigma = tau = 0 the denominator is 0 and the quotients become 0/0, which makes the
        // position undefined.
        const double d = std::cosh(tau) - std::cos(sigma);
        p[i] = {R * std::sinh(tau) * std::cos(phi) / d, R * std::sinh(tau) * std::sin(phi) / d,
                R * std::sin(sigma) / d};
    }
    if (move_to(p)) both_dirty();
}

void apply_legendre_transformation(double s, int count) {
    if (count < 2) s = 1;
    // The slope needs two neighbours at every bead, which the ends of an open component lack.
    for (int c = 0; c < number_of_components; c++)
        if (!links[c].closed) {
            complain("doesn't work for open components");
            return;
        }
    // Starting from the present positions keeps x and y; only z is replaced, while the slopes are
    // read from the unchanged location array.
    BeadPositions p = current_positions();
    for (int b = 0; b < number_of_beads; b++) {
        int h = next_bead[b], l = prev_bead[b];
        if (location[l][0] > location[h][0]) std::swap(h, l);
        // z becomes s times the slope dy/dx between the neighbours: from (0, 1) to (2, 5) with s 1
        // it is 4 / 2 = 2. Neighbours with equal x have no finite slope.
        p[b][2] = s * (location[h][1] - location[l][1]) / (location[h][0] - location[l][0]);
    }
    if (move_to(p)) par_dirty = 1;
}

void apply_icosahedron_transform(int face, double scale, int count) {
    if (count < 2) scale = 5.0;
    if (face < 0 || face > 19) {
        complain("!bad value `%d' for parameter", face);
        return;
    }
    double v[3][3], c[3] = {0, 0, 0};
    for (int k = 0; k < 3; k++)
        for (int i = 0; i < 3; i++) {
            v[k][i] = scale * icosahedron_idata[icosahedron_index[face][k]][i];
            // Adding a third of each vertex makes c the centre of the face.
            c[i] += v[k][i] / 3;
        }
    double n[3], u[3], w[3], d[3];
    // The face is equilateral and centred as seen from the origin, so the direction of its centre
    // is also its outward normal. u points from the centre to the first vertex, and w completes
    // the frame within the face.
    normalize_vector(n, c);
    for (int i = 0; i < 3; i++) d[i] = v[0][i] - c[i];
    normalize_vector(u, d);
    cross(w, u, n);
    BeadPositions p(number_of_beads);
    for (int b = 0; b < number_of_beads; b++) {
        double out[3];
        change_coord_system(out, location[b], w, u, n);
        // The frame vectors carry direction only, so the face centre is added to bring the knot
        // onto the face.
        p[b] = {out[0] + c[0], out[1] + c[1], out[2] + c[2]};
    }
    if (move_to(p)) both_dirty();
}

void apply_theta_stretch(double k) {
    BeadPositions p(number_of_beads);
    for (int b = 0; b < number_of_beads; b++) {
        double r, theta, z, out[3];
        conv_to_cylindrical(location[b], r, theta, z);
        // Radius and height stay the same; with k 2 a bead at 30 degrees moves to 60.
        conv_cylindrical_to_xyz(out, r, k * theta, z);
        p[b] = {out[0], out[1], out[2]};
    }
    if (move_to(p)) both_dirty();
}

void apply_conformal_transform(double s, int count) {
    if (count < 2) s = 20.0;
    BeadPositions p(number_of_beads);
    for (int b = 0; b < number_of_beads; b++) {
        double x, y;
        // Dividing by s before the map and multiplying afterwards fits it to a square of that
        // scale: with s 20, x = 10 enters as 0.5. z passes through unchanged.
        unit_square_to_unit_circle(x, y, location[b][0] / s, location[b][1] / s);
        p[b] = {s * x, s * y, location[b][2]};
    }
    if (move_to(p)) both_dirty();
}

void apply_stellation_transform() {
    Knot k;
    k.copyFromClassic();
    // The work is done on a copy, so a failure leaves the loaded knot alone and takes no snapshot.
    if (!k.stellate(1.0)) return;
    saveForUndo();
    k.copyToClassic();
    both_dirty();
}

void apply_transformation(const char* kind, double r1, double r2, double r3, int i1, int, int, int count) {
    // Keywords are tried in this order and the first match wins. count includes the keyword, so 2
    // means that one number was given.
    if (scom(kind, "radcyl")) {
        if (count < 2) {
            complain("!needs more arguments");
            return;
        }
        apply_radial_cylindrical_transformation(r1, r2, r3, count);
    } else if (scom(kind, "toroidal")) {
        apply_toroidal_transformation(r1, count);
    } else if (scom(kind, "legendre")) {
        apply_legendre_transformation(r1, count);
    } else if (scom(kind, "icosahedron")) {
        // The face number takes up one argument, so with count reduced by one, a value below 2
        // means that the scale was left out.
        apply_icosahedron_transform(i1, r2, count - 1);
    } else if (scom(kind, "thetastretch")) {
        apply_theta_stretch(r1);
    } else if (scom(kind, "conformal")) {
        apply_conformal_transform(r1, count);
    } else if (scom(kind, "stellate")) {
        apply_stellation_transform();
    } else {
        complain("!unknown option `%s'", kind);
    }
}
