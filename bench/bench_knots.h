// bench_knots.h — the benchmarks' knots: examples of the zoo built quietly into the bead arrays, and
// copied out as flat coordinate lists for the benchmarks of the vector and distance routines.
#pragma once

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "construct/example_knots.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "model/arrays.h"

// the arena as start-up leaves it (parameters at their defaults, room for 20,000 beads and 1,022
// components), made once per run; a quiet console from then on
inline void start_bench_arena() {
    static bool started = false;
    if (!started) {
        initialize_parameters();
        allocate_beads(20000, 1);
        allocate_components(1022, 1);
        started = true;
    }
    super_silent = 1;  // the growth of the arrays reports itself
}

// replaces the current knot by the example of n beads; a benchmark cannot go on without it
inline void build_bench_knot(ExampleKnot which, int n) {
    start_bench_arena();
    if (!build_example_knot(which, n)) {
        fprintf(stderr, "could not build the %s of %d beads\n", example_knot_name(which), n);
        exit(1);
    }
}

// the example of n beads as x, y, z bead after bead, scaled so that its beads are one unit apart on average
inline std::vector<double> bench_knot_coordinates(ExampleKnot which, int n) {
    build_bench_knot(which, n);
    double length = 0;
    for (int b = 0; b < number_of_beads; b++) {
        const double* p = location[b];
        const double* q = location[next_bead[b]];
        length += std::sqrt((q[0] - p[0]) * (q[0] - p[0]) + (q[1] - p[1]) * (q[1] - p[1]) + (q[2] - p[2]) * (q[2] - p[2]));
    }
    const double scale = number_of_beads / length;
    std::vector<double> coordinates(3 * static_cast<size_t>(number_of_beads));
    for (int b = 0; b < number_of_beads; b++)
        for (int k = 0; k < 3; k++) coordinates[3 * static_cast<size_t>(b) + k] = scale * location[b][k];
    return coordinates;
}
