// fitting.cpp — the affine correction and the fits to a sphere.
#include "render/fitting.h"

#include <cstdio>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/parameters.h"
#include "foundation/vectors.h"
#include "invariants/extents.h"
#include "model/arrays.h"

// Rewrites the bead locations in place, by scaling about the mean, by pushing along rays from the
// origin, or by inverting a plane affine frame. The affine correction takes two calls that share
// the affine globals: setAffineCorrection(0) records the frame from a four-bead knot, and a later
// call with nonzero n applies it to the knot then present.
void fitto_radius(double r, int) {
    if (number_of_beads < 1) return;
    double max[3], min[3], c[3], R = 0;
    find_link_extent2(max, min, c, &R);
    if (R <= 0) return;
    for (int b = 0; b < number_of_beads; b++)
        for (int k = 0; k < 3; k++) location[b][k] = c[k] + (location[b][k] - c[k]) * r / R;
    par_location_dirty = 1;
    par_dirty = 1;
}

void fitto_sphere(double r, int n) {
    const double radius = n ? r : 3.0;
    if (radius == 0) {
        complain("Bad value for parameter.");
        return;
    }
    for (int b = 0; b < number_of_beads; b++) {
        // Bead (0, 3, 4) has m = 5, so a radius of 10 doubles it to (0, 6, 8).
        const double m = magnitude(location[b]);
        if (m != 0) mult_vector(location[b], location[b], radius / m);
    }
    par_location_dirty = 1;
    par_dirty = 1;
}

double affine_origin[3] = {0, 0, 0}, affine_x_edge[3] = {0, 0, 0}, affine_y_edge[3] = {0, 0, 0};

void setAffineCorrection(int n) {
    if (n == 0) {
        if (number_of_beads != 4) {
            complain("!expecting a knot with 4 beads");
            return;
        }
        for (int b = 0; b < 4; b++) location[b][2] = 0;
        // bead 2, the corner opposite the origin, is not needed for an affine map
        copy_vector(affine_origin, location[0]);
        sub_vector(affine_x_edge, location[1], location[0]);
        sub_vector(affine_y_edge, location[3], location[0]);
        return;
    }
    const double* X = affine_x_edge;
    const double* Y = affine_y_edge;
    // The signed area of the parallelogram on the two edges: zero when they are parallel, and also
    // before any calibration.
    const double det = X[0] * Y[1] - X[1] * Y[0];
    if (det == 0) {
        complain("!can't do it");
        return;
    }
    for (int b = 0; b < number_of_beads; b++) {
        const double dx = location[b][0] - affine_origin[0], dy = location[b][1] - affine_origin[1];
        // Cramer's rule for (dx, dy) = a X + c Y. With X = (4, 0), Y = (0, 2) and offset (2, 1),
        // det is 8 and a = c = 0.5, so the bead lands on (0, 0), the centre of the square.
        const double a = (Y[1] * dx - Y[0] * dy) / det;
        const double c = (X[0] * dy - X[1] * dx) / det;
        location[b][0] = 20 * a - 10;
        location[b][1] = 20 * c - 10;
    }
    par_dirty = 1;
}

void undoAffine() { setAffineCorrection(1); }

void undoAffineTrulyStupidMethod() {
    // a zero edge (no calibration yet) stays zero
    double xhat[3] = {0, 0, 0}, yhat[3] = {0, 0, 0};
    normalize_vector(xhat, affine_x_edge);
    normalize_vector(yhat, affine_y_edge);
    snprintf(output_buffer, sizeof output_buffer, "xhat %f %f %f\nyhat %f %f %f\n\n", xhat[0], xhat[1], xhat[2],
             yhat[0], yhat[1], yhat[2]);
    output_it(output_buffer);
}
