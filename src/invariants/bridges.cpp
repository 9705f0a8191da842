// bridges.cpp — bridge number and degree in a direction.
#include "invariants/bridges.h"

#include <algorithm>
#include <cstring>
#include <cstdio>
#include <vector>

#include "foundation/console.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "foundation/vectors.h"
#include "invariants/crossings.h"
#include "invariants/dowker.h"
#include "model/arrays.h"
#include "model/iterators.h"

// Rotates the loaded knot so that a chosen direction becomes z, then measures it from there.
// bridge_number_in_direction reads bridge_loc and overwrites location before the Dowker code does
// the counting, so bridge_loc must already be set; average_bridge_number sets it, loops over
// random directions and then restores the beads and settings. degree_number_in_direction needs no
// such setup, as it rotates into spare_bead_buffer and leaves location alone.
double (*bridge_loc)[3] = nullptr;
int abn_default_views = 1022;

namespace {
std::vector<double> saved_positions;


// the direction's frame: e1, e2 completing dir
void frame_for(const double dir[3], double e1[3], double e2[3]) { make_orthonormal_triad(e1, e2, dir); }
}  // namespace

int bridge_number_in_direction(const double dir[3], void (*show)()) {
    double e1[3], e2[3];
    frame_for(dir, e1, e2);
    if (!par_silent) {
        snprintf(output_buffer, sizeof output_buffer, "Projection direction: %f %f %f\n", dir[0], dir[1], dir[2]);
        output_it(output_buffer);
    }
    // Each view starts from the saved beads, not from the last view's result, so rounding does not
    // build up over many views.
    for (int b = 0; b < number_of_beads; b++) {
        const double* q = bridge_loc[b];
        location[b][0] = dot(e1, q);
        location[b][1] = dot(e2, q);
        location[b][2] = dot(dir, q);
    }
    // a direction whose code is refused leaves no count behind
    bridge_number = 0;
    compute_dowker_code_for_bridge_number();
    if (!par_silent) {
        if (show) show();
        output_it("\n");
    }
    return bridge_number;
}

double average_bridge_number(int views, int quiet_above, void (*show)()) {
    if (views < 1) return 0.0;
    const int projection = xing_projection, projection2 = xing_projection2;
    // With 4 the crossing code's projection matrix stays the identity, so it looks down the z that
    // each view has just set.
    xing_projection = 4;
    xing_projection2 = 2;
    const int silent = par_silent;
    // Silence also skips show, which is called only when reports are on.
    if (views > quiet_above) par_silent = 1;
    saved_positions.assign(3 * static_cast<size_t>(number_of_beads), 0.0);
    bridge_loc = reinterpret_cast<double (*)[3]>(saved_positions.data());
    for (int b = 0; b < number_of_beads; b++) copy_vector(bridge_loc[b], location[b]);
    double sum = 0;
    int counted = 0;
    for (int v = 0; v < views; v++) {
        double d[3];
        random_unit_vector(d);
        const int written = dt_written;
        const int n = bridge_number_in_direction(d, show);
        if (dt_written == written) continue;  // the code was refused: this direction has no bridge number
        sum += n;
        counted++;
    }
    // The beads must be copied back before bridge_loc is cleared and its storage released.
    for (int b = 0; b < number_of_beads; b++) copy_vector(location[b], bridge_loc[b]);
    xing_projection = projection;
    xing_projection2 = projection2;
    bridge_loc = nullptr;
    std::vector<double>().swap(saved_positions);
    par_dirty = 1;
    par_silent = silent;
    // Refused views do not dilute the mean: 10 views with 2 refused divide by 8.
    return counted ? sum / counted : 0.0;
}

int degree_number_in_direction(const double dir[3]) {
    if (number_of_components < 1) return 0;
    double e1[3], e2[3];
    frame_for(dir, e1, e2);
    double zmin = 1e9, zmax = -1e9;
    for (int b = 0; b < number_of_beads; b++) {
        spare_bead_buffer[b][0] = dot(e1, location[b]);
        spare_bead_buffer[b][1] = dot(e2, location[b]);
        spare_bead_buffer[b][2] = dot(dir, location[b]);
        zmin = std::min(zmin, spare_bead_buffer[b][2]);
        zmax = std::max(zmax, spare_bead_buffer[b][2]);
    }
    int most = 0;
    // The planes run from 0.1 below the lowest bead to 0.1 above the highest: heights 0 to 10.5
    // give a step of 10.7 / 107 = 0.1, from -0.1 to 10.6.
    for (int k = 0; k < 108; k++) {
        const double h = (zmin - 0.1) + k * (zmax - zmin + 0.2) / 107;
        int count = 0;
        cylinders::each_cylinder([&](int b, int c) {
            const int n = b < links[c].last ? b + 1 : links[c].first;
            // Negative only when the two ends lie strictly on opposite sides of the plane.
            if ((spare_bead_buffer[n][2] - h) * (spare_bead_buffer[b][2] - h) < 0) count++;
        });
        most = std::max(most, count);
    }
    return most;
}
