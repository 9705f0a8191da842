// fitting.cpp — resizing the knot to a sphere.
#include "render/fitting.h"

#include "foundation/complain.h"
#include "foundation/parameters.h"
#include "foundation/vectors.h"
#include "invariants/extents.h"
#include "model/arrays.h"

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
        const double m = magnitude(location[b]);
        if (m != 0) mult_vector(location[b], location[b], radius / m);
    }
    par_location_dirty = 1;
    par_dirty = 1;
}

int affine_correction = 0;
void setAffineCorrection(int n) { affine_correction = n; }
