// random.cpp — the Park–Miller generator and the draws built on it.
#include "foundation/random.h"

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <ctime>

#include "foundation/console.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "foundation/vectors.h"

// Produces all random numbers from one global integer, which step() advances and every draw here
// reads through it, directly or by way of rand_uniform. The order of calls therefore decides the
// sequence: an extra draw anywhere shifts all later ones. Gaussian deviates come in pairs, and the
// second waits in a cache that is shared as well, so both seeding functions empty it to make a
// seed repeatable. Directions and frames are built from uniform draws, some by rejection, so the
// number of steps they use varies.
int rand_state = 1;
int rand_pushed_state = 2;
unsigned char gaussian_cached = 0;
double gaussian_cached_value = 0.0;

const double dodec_vert[20][3] = {
    {-0.785028, -0.563652, -0.256960}, {-0.835106, -0.351989, 0.422731}, {-0.744815, 0.019048, -0.667000},
    {-0.175455, -0.927422, -0.330310}, {-0.825843, 0.361525, 0.432763},  {-0.770040, 0.590838, -0.240728},
    {-0.256483, -0.584945, 0.769452},  {0.151203, -0.940582, 0.304047},  {-0.110389, 0.015405, -0.993769},
    {0.241495, -0.569545, -0.785684},  {-0.241495, 0.569545, 0.785683},  {0.110389, -0.015405, 0.993769},
    {-0.151203, 0.940582, -0.304047},  {0.256484, 0.584945, -0.769452},  {0.770040, -0.590838, 0.240728},
    {0.825843, -0.361525, -0.432762},  {0.175455, 0.927422, 0.330310},   {0.744815, -0.019048, 0.667000},
    {0.835107, 0.351989, -0.422731},   {0.785029, 0.563652, 0.256959},
};

namespace {

constexpr double two_pi = 6.283185307179586;
// the decoder's type code of an integer argument
constexpr unsigned char integer_argument = 2;

// one step of Schrage's method: a · state mod m without overflow
inline int step() {
    const int hi = rand_state / park_miller_q;
    const int lo = rand_state % park_miller_q;
    // Since m = a · q + r, this difference equals a · state modulo m, and both products fit an
    // int: lo is at most 127772, giving 2147464004. State 127773 splits into hi 1 and lo 0, so t
    // is −2836 and the new state is 2147480811.
    const int t = park_miller_a * lo - park_miller_r * hi;
    rand_state = t > 0 ? t : t + park_miller_m;
    return rand_state;
}

// the step is closed only on 1 .. m − 1 (0 and m lead to m for ever): fold any other value into it
int into_state_range(int64_t s) {
    const int64_t period = 2147483646;
    // Shifting by one maps 1 .. m − 1 onto the remainders 0 .. m − 2. Thus 2147483647 becomes 1,
    // and 0 gives remainder −1, which the next line lifts, ending at 2147483646.
    int64_t folded = (s - 1) % period;
    if (folded < 0) folded += period;
    return static_cast<int>(folded + 1);
}

// a point drawn uniformly in the unit ball, by rejection from the cube
void draw_in_ball(double p[3]) {
    // About π/6 of the cube lies in the ball, so a point takes roughly 1.9 tries of three steps
    // each.
    do {
        p[0] = rand_real(-1.0, 1.0);
        p[1] = rand_real(-1.0, 1.0);
        p[2] = rand_real(-1.0, 1.0);
    } while (magnitude_SQ(p) > 1.0);
}

}  // namespace

double rand_uniform() { return step() / 2147483647.0; }

int rand_next() { return step(); }

double rand_real(double lo, double hi) { return lo + (hi - lo) * rand_uniform(); }

int rand_integer(int lo, int hi) {
    // truncation toward zero would never draw a negative lo and draw 0 twice as often; floor does
    // neither, and agrees with truncation whenever lo >= 0 and hi > lo
    const double d = static_cast<double>(static_cast<int64_t>(hi) - lo);
    // One step is used even when hi equals lo, in which case the result is lo.
    const double u = rand_uniform();
    return static_cast<int>(std::floor(lo + d * u));
}

namespace {

// the polar method over the shared cache; returns the unscaled deviate
double gaussian_deviate() {
    // A waiting deviate is handed out without advancing the state, so rand_state moves only on
    // every other call.
    if (gaussian_cached) {
        gaussian_cached = 0;
        return gaussian_cached_value;
    }
    double x, y, rho;
    do {
        x = 2.0 * step() / 2147483647.0 - 1.0;
        y = 2.0 * step() / 2147483647.0 - 1.0;
        // rho cannot be 0, which would break the logarithm below: x is 0 only if twice the state
        // equals the modulus, and the modulus is odd.
        rho = x * x + y * y;
    } while (rho >= 1.0);
    const double f = std::sqrt(-2.0 * std::log(rho) / rho);
    gaussian_cached_value = x * f;
    gaussian_cached = 1;
    return y * f;
}

}  // namespace

double rand_gaussian() { return gaussian_deviate(); }

double r_gaussian(double mean, double sd) { return mean + sd * gaussian_deviate(); }

void sRandSimple(int seed) {
    // Widening before llabs lets the most negative int be negated without overflow. Seeds 5 and −5
    // both start from state 7.
    rand_state = into_state_range(std::llabs(static_cast<int64_t>(seed)) + 2);
    gaussian_cached = 0;
    gaussian_cached_value = 0.0;
    // Small seeds give small first states, for example 7 leads to 117649; the warm-up moves past
    // these related early values.
    for (int i = 0; i < 51; i++) step();
}

void sRandSimple2(int seed) {
    rand_state = into_state_range(seed);
    gaussian_cached = 0;
    gaussian_cached_value = 0.0;
}

void set_sRand_seed_to_clocktime(int) {
    const uint64_t now = static_cast<uint64_t>(time(nullptr));
    const uint64_t pid = static_cast<uint64_t>(getpid());
    // The process id goes into the upper bits, where the clock changes slowly, so programs started
    // in the same second normally get different seeds.
    sRandSimple(static_cast<int>(static_cast<uint32_t>(now ^ (pid << 16))));
}

void push_rand_state() { rand_pushed_state = rand_state; }

// The slot keeps its value, so repeated pops return to the same state. A cached Gaussian deviate
// is not rewound and is still the next one returned.
void pop_rand_state() { rand_state = rand_pushed_state; }

void random_vector(double v[3], double r) {
    v[0] = rand_real(-r, r);
    v[1] = rand_real(-r, r);
    v[2] = rand_real(-r, r);
}

void random_unit_vector(double out[3]) {
    // Normalizing points of the whole cube would crowd directions toward its corners; the ball has
    // no preferred direction.
    draw_in_ball(out);
    normalize_vector(out, out);
}

void random_unit_vector_cone(double out[3], double a) {
    // The area of a spherical cap grows linearly with its height, so the cosine, not the angle, is
    // drawn uniformly. With a = π it runs from 0 to 1, which covers the half sphere around +z.
    const double c = rand_real(std::cos(a / 2.0), 1.0);
    const double theta = std::acos(c);
    const double phi = two_pi * rand_uniform();
    out[0] = std::sin(theta) * std::cos(phi);
    out[1] = std::sin(theta) * std::sin(phi);
    out[2] = std::cos(theta);
}

void random_orthonormal_triad(double u[3], double v[3], double w[3]) {
    random_unit_vector(w);
    double p[3], wp[3];
    perp_vector(p, w);
    normalize_vector(p, p);
    const double alpha = rand_real(0.0, two_pi);
    cross(wp, w, p);
    const double c = std::cos(alpha), s = std::sin(alpha);
    // p and wp span the plane normal to w, and turning by alpha within it removes the bias of
    // whichever perpendicular perp_vector picks.
    for (int i = 0; i < 3; i++) u[i] = c * p[i] + s * wp[i];
    // Taking w × u, in this order, makes u × v equal w; swapping the operands would give a
    // left-handed frame.
    cross(v, w, u);
}

void test_random_unit_vector(int n, int flag) {
    const int samples = flag > 0 ? n : 1000;
    int counts[20] = {0};
    for (int k = 0; k < samples; k++) {
        double p[3];
        draw_in_ball(p);
        normalize_vector(p, p);
        int best = 0;
        // The vertices have unit length, so the largest dot product marks the nearest one; a tie
        // keeps the lower index.
        double best_dot = dot(p, dodec_vert[0]);
        for (int i = 1; i < 20; i++) {
            const double d = dot(p, dodec_vert[i]);
            if (d > best_dot) {
                best_dot = d;
                best = i;
            }
        }
        counts[best]++;
    }
    int sum = 0;
    for (int i = 0; i < 20; i++) {
        snprintf(comment, sizeof comment, "%2d: %d\n", i, counts[i]);
        output_it(comment);
        sum += counts[i];
    }
    snprintf(comment, sizeof comment, "   ----------\n   %d\n", sum);
    output_it(comment);
}

void seed_command(char words[][command_word_size], int* ints, double*, unsigned char* types, int npar) {
    // Words are compared before the type is looked at, and push or pop ignores further parameters,
    // while a seed must stand alone. The first parameter is words[1] but ints[0] and types[0].
    if (npar >= 1 && strcmp(words[1], "push") == 0) {
        if (par_verbose >= 2) output_it("random number seed pushed\n");
        push_rand_state();
    } else if (npar >= 1 && strcmp(words[1], "pop") == 0) {
        if (par_verbose >= 2) output_it("random number seed popped\n");
        pop_rand_state();
    } else if (npar == 1 && types[0] == integer_argument) {
        sRandSimple(ints[0]);
    } else {
        usage(
            "\nsets the seed for the random number generator\n\nusage:\n  seed INTEGER\n    to set the seed to "
            "INTEGER\n  seed push|pop\n    to push or pop the value of the seed\n");
    }
}
