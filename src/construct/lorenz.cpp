// lorenz.cpp — Lorenz attractor orbits.
#include "construct/lorenz.h"

#include <cmath>
#include <new>
#include <vector>

#include "construct/construct.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/parameters.h"
#include "foundation/vectors.h"
#include "model/arrays.h"
#include "model/components.h"

// Integrates the Lorenz equations with explicit Euler steps and stores one state out of every skip
// as a bead of an open component. do_lorenz_iterations is the shared core: it writes beads behind
// number_of_beads, records the same states in the ring and advances the state its caller points
// to. construct_lorenz_orbit hands it the global state, so successive orbits continue one another,
// while the search repeats it until the ends of a segment meet. Both callers check capacity first
// and add the component afterwards. lorenz_setback reads the ring to rewind the global state.
double lorenz_x = 1, lorenz_y = 0, lorenz_z = 0;
double lorenz_sigma = 10, lorenz_b = 2.666666666, lorenz_r = 28;
int lorenz_skip = 20;
double lorenz_dt = 0.001;
double lorenz_offset[3] = {0, 0, 0};
int lorenz_trial_count = 0;

namespace {

struct State {
    double x, y, z;
};
std::vector<State> ring;
// The slot written next, which is also the oldest record once the ring has gone round.
int ring_index = 0;

}  // namespace

int lorenz_buffer_size() { return static_cast<int>(ring.size()); }
int lorenz_buffer_index() { return ring_index; }

void do_lorenz_iterations(int n, int skip, double sigma, double r, double b, double dt, double* x, double* y,
                          double* z) {
    double cx = *x, cy = *y, cz = *z;
    for (int i = 0; i < n; i++) {
        double* p = location[number_of_beads + i];
        // The offset shifts the bead only; the ring and the integration keep the unshifted state,
        // so changing the offset never disturbs the trajectory.
        p[0] = cx - lorenz_offset[0];
        p[1] = cy - lorenz_offset[1];
        p[2] = cz - lorenz_offset[2];
        if (!ring.empty()) {
            ring[ring_index] = {cx, cy, cz};
            ring_index = (ring_index + 1) % static_cast<int>(ring.size());
        }
        // The steps follow the recording, so the first bead is the incoming state and the state
        // handed back is the next bead's, which lets a following segment continue without a
        // repeated point.
        for (int s = 0; s < skip; s++) {
            // The three new values are computed from the old ones before any is replaced. From (1,
            // 0, 0) with sigma 10, r 28 and dt 0.001 the first step gives (0.99, 0.028, 0).
            const double nx = cx + sigma * (cy - cx) * dt;
            const double ny = cy + ((r - cz) * cx - cy) * dt;
            const double nz = cz + (cx * cy - b * cz) * dt;
            cx = nx, cy = ny, cz = nz;
        }
    }
    *x = cx, *y = cy, *z = cz;
}

void lorenz_search_for_closed_orbits(int ntrials, int nbeads, double tol, int skip, double sigma, double r, double b,
                                     double dt, double* x, double* y, double* z) {
    if (nbeads < 1) nbeads = number_of_beads;
    // an empty knot gives nothing to measure
    if (ntrials < 1 || nbeads < 1) return;
    if (!check_new_beads_comps_okay(nbeads, 1, 1)) return;
    delete_knot_component(0, "all", 1);
    print_formatted("ntrials = %d, nbeads = %d, tolerance = %f, skip = %d\n", ntrials, nbeads, tol, skip);
    double d = 0;
    for (int t = 0; t < ntrials; t++) {
        // Resetting the count makes each trial overwrite the same positions, while x, y, z carry
        // on from the end of the previous trial.
        number_of_beads = 0;
        do_lorenz_iterations(nbeads, skip, sigma, r, b, dt, x, y, z);
        // With nbeads 1 both ends are the same bead, so d is 0 and a positive tolerance accepts
        // the first trial.
        d = distanceBetween(location[0], location[nbeads - 1]);
        // Progress counts down in thousands: 20000 trials print 20 at the start, a star at each
        // further thousand and 10 halfway.
        const int remaining = ntrials - t;
        if (remaining % 1000 == 0) {
            if (remaining % 10000 == 0)
                print_formatted("%d", remaining / 1000);
            else
                output_it("*\t");
        }
        lorenz_trial_count++;
        if (d < tol) break;
    }
    output_it("\n");
    // d still belongs to the last trial run, whose beads are the ones in location; ntrials of at
    // least 1 guarantees it was measured.
    if (d < tol) {
        add_new_component(nbeads, 0);
    } else {
        print_formatted("can't find a closed orbit after %d trials with tolerance %f\n", ntrials, tol);
        delete_knot_component(0, "all", 1);
    }
}

void construct_lorenz_orbit(int n) {
    if (n < 5) return;
    if (!check_new_beads_comps_okay(n, 1, par_new)) return;
    if (par_new) delete_knot_component(0, "all", 1);
    do_lorenz_iterations(n, lorenz_skip, lorenz_sigma, lorenz_r, lorenz_b, lorenz_dt, &lorenz_x, &lorenz_y,
                         &lorenz_z);
    add_new_component(n, 0);
}

void lorenz_allocate_buffer(int size) {
    if (size <= 1) {
        complain("buffer size too small");
        return;
    }
    std::vector<State> fresh;
    try {
        // The new buffer is built aside and swapped in only on success, so a failed allocation
        // keeps the old records.
        fresh.assign(static_cast<size_t>(size), State{0, 0, 0});
    } catch (const std::bad_alloc&) {
        complain("couldn't get memory for buffer");
        return;
    }
    ring.swap(fresh);
    ring_index = 0;
}

bool lorenz_setback(int k) {
    if (ring.empty()) {
        complain("!no buffer allocated");
        return false;
    }
    const int size = static_cast<int>(ring.size());
    // Widening to long long keeps the subtraction from overflowing for a strongly negative k. A k
    // equal to the size is refused too.
    if (static_cast<long long>(size) - k <= 0) {
        complain("!parameter too large");
        return false;
    }
    // a negative k counts forward; keep the index in range either way
    const long long at = ((static_cast<long long>(size) - k + ring_index) % size + size) % size;
    // With size 10, ring_index 3 and k 1 the index is (10 - 1 + 3) % 10 = 2, the slot written
    // last. Setting back does not move ring_index.
    const State& s = ring[static_cast<size_t>(at)];
    lorenz_x = s.x, lorenz_y = s.y, lorenz_z = s.z;
    return true;
}
