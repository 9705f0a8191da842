// relax_knots.h — knots for the relaxation's tests and benchmarks: a torus knot with beads about 1.4
// apart, and a crowded tangle whose strands nearly touch.
#pragma once

#include <cmath>
#include <cstdio>

#include "foundation/random.h"
#include "model/arrays.h"

namespace relax_knots {

// room for n beads and a few components; the arrays only grow
inline void make_room(int n) {
    // allocation reports its sizes; the knots here are built quietly
    FILE* keep = stdout;
    stdout = fopen("/dev/null", "w");
    allocate_beads(n + 10, 1);
    allocate_components(10, 1);
    fclose(stdout);
    stdout = keep;
}

// the (p, q) torus knot with n beads, scaled so that neighbouring beads lie about `spacing` apart
inline void torus_knot(int n, int p = 2, int q = 3, double spacing = 1.4) {
    make_room(n);
    const double R = 2.0, r = 1.0;
    double length = 0, prev[3] = {0, 0, 0};
    // the curve's length at unit scale, to fix the scale
    const int samples = 20000;
    for (int i = 0; i <= samples; i++) {
        const double t = 2 * M_PI * i / samples;
        const double p3[3] = {(R + r * std::cos(q * t)) * std::cos(p * t), (R + r * std::cos(q * t)) * std::sin(p * t),
                              r * std::sin(q * t)};
        if (i) length += std::sqrt((p3[0] - prev[0]) * (p3[0] - prev[0]) + (p3[1] - prev[1]) * (p3[1] - prev[1]) +
                                   (p3[2] - prev[2]) * (p3[2] - prev[2]));
        for (int k = 0; k < 3; k++) prev[k] = p3[k];
    }
    const double scale = n * spacing / length;
    number_of_components = 1;
    number_of_beads = n;
    links[0].first = 0;
    links[0].last = n - 1;
    links[0].closed = 1;
    for (int b = 0; b < n; b++) {
        const double t = 2 * M_PI * b / n;
        location[b][0] = scale * (R + r * std::cos(q * t)) * std::cos(p * t);
        location[b][1] = scale * (R + r * std::cos(q * t)) * std::sin(p * t);
        location[b][2] = scale * r * std::sin(q * t);
        mass[b] = 1.0;
        for (int k = 0; k < 3; k++) velocity[b][k] = acceleration[b][k] = 0.0;
    }
    fix_next_prev_numbering();
}

// a random walk of n unit steps folded into a small ball, in two components: strands cross closely
inline void crowded_knot(int n, unsigned seed = 7) {
    make_room(n);
    sRandSimple(static_cast<int>(seed));
    number_of_components = 2;
    number_of_beads = n;
    const int half = n / 2;
    links[0].first = 0;
    links[0].last = half - 1;
    links[0].closed = 1;
    links[1].first = half;
    links[1].last = n - 1;
    links[1].closed = 0;
    double p[3] = {0, 0, 0};
    for (int b = 0; b < n; b++) {
        double u[3];
        random_unit_vector(u);
        for (int k = 0; k < 3; k++) {
            p[k] += 0.6 * u[k];
            p[k] *= 0.97;  // keeps the walk in a ball
            location[b][k] = p[k];
            velocity[b][k] = acceleration[b][k] = 0.0;
        }
        mass[b] = 1.0;
    }
    fix_next_prev_numbering();
}

}  // namespace relax_knots
