// torus.cpp — torus knots and links.
#include "construct/torus.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <string>

#include "construct/construct.h"
#include "construct/transform.h"
#include "foundation/checked_math.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "foundation/vectors.h"
#include "invariants/names.h"
#include "model/knot_name.h"
#include "model/arrays.h"
#include "model/dictionary.h"
#include "model/knot_metadata.h"

double (*torus_cosine)(double) = static_cast<double (*)(double)>(std::cos);
double (*torus_sine)(double) = static_cast<double (*)(double)>(std::sin);

namespace {

constexpr double two_over_pi = 0.6366197723675814;

// q for a p: from |p| to 3 |p| (a negative p draws from the range of its size)
int draw_q_for(int p) {
    const long long size = std::llabs(static_cast<long long>(p));
    const long long high = std::min<long long>(3 * size + 1, INT_MAX);
    return rand_integer(static_cast<int>(std::min<long long>(size, INT_MAX)), static_cast<int>(high));
}

}  // namespace

double csaw(double x) { return two_over_pi * std::asin(std::sin(x + M_PI / 2)); }
double ssaw(double x) { return two_over_pi * std::asin(std::sin(x)); }
double cSquare(double x) { return csaw(x) > 0 ? 1 : -1; }
double sSquare(double x) { return ssaw(x) > 0 ? 1 : -1; }
double notcosA(double x) { return two_over_pi * std::asin(std::sin(x * x + M_PI / 2)); }
double notsinA(double x) { return two_over_pi * std::asin(std::sin(x * x)); }

void set_torus_cos_sin_function(int k) {
    switch (k) {
    case 0:
        torus_cosine = static_cast<double (*)(double)>(std::cos);
        torus_sine = static_cast<double (*)(double)>(std::sin);
        break;
    case 1:
        torus_cosine = csaw;
        torus_sine = ssaw;
        break;
    case 2:
        torus_cosine = cSquare;
        torus_sine = sSquare;
        break;
    case 3:
        torus_cosine = notcosA;
        torus_sine = notsinA;
        break;
    default:
        complain("!unknown option `%d'", k);
        break;
    }
}

int torus_xing(int p, int q) { return std::min((q - 1) * p, (p - 1) * q); }

namespace {

// pairs 2 <= p <= q with q (p - 1) at most c: for each d = p - 1 the q from d + 1 to c / d, so the count
// is the sum of c / d - d over the d with d (d + 1) <= c; about the square root of c steps
long long torus_pairs_up_to(long long c) {
    long long count = 0;
    for (long long d = 1; d * (d + 1) <= c; d++) count += c / d - d;
    return count;
}

}  // namespace

void torus_knot_by_crossing_number(int N, int* p, int* q) {
    int pp = 1, qq = 1;
    if (N <= 0) {
        pp = rand_integer(2, 9);
        qq = rand_integer(pp + 1, 3 * pp + 1);
    } else if (N > 1) {
        // pairs 2 <= p <= q in order of q (p - 1), equal values by increasing p; (2, 2) is pair 1.
        // The crossing number of the wanted pair is the least c whose count reaches it (a search over
        // c: counting pair by pair would take time quadratic in N)
        const long long wanted = N - 1LL;
        long long low = 2, high = wanted + 1;  // there are at least c - 1 pairs up to c
        while (low < high) {
            const long long mid = low + (high - low) / 2;
            if (torus_pairs_up_to(mid) >= wanted) high = mid;
            else low = mid + 1;
        }
        const long long c = low;
        long long left = wanted - torus_pairs_up_to(c - 1);
        for (long long d = 1; d * (d + 1) <= c; d++) {
            if (c % d != 0 || --left > 0) continue;
            pp = static_cast<int>(d + 1);
            qq = static_cast<int>(c / d);
            break;
        }
    }
    if (p) *p = pp;
    if (q) *q = qq;
}

long long torus_beads_needed(long long p, long long q, double R, double d) {
    p = std::llabs(p);
    q = std::llabs(q);
    R = std::fabs(R);
    d = std::fabs(d);
    if (p == 0 || q == 0 || !(R > d && d > 0)) return 0;
    const double ratio = R / d;
    const double p_3_2 = std::pow(static_cast<double>(p), 1.5);
    // round the tube: a step must turn less than half way, and less still the more strands lie beside
    // it (p against q) and the fatter the torus, or its chords cut through the neighbouring turns
    const double tube = 2.0 * q + 2 + 2 * p_3_2 * static_cast<double>(std::max(0LL, q - p)) / q *
                                          std::max(1.0, 3 / ratio);
    // round the axis: the chords cut in towards it by their sagitta, past the strands beside them on the
    // tube; the count grows as p^1.5 for a few strands and as p^2 for many, and more on a thinner tube
    const double axis = std::max(0.9 * p_3_2 * std::sqrt(ratio + 1),
                                 0.55 * static_cast<double>(p) * p * std::sqrt((ratio + 1) / 4));
    const double needed = std::ceil(std::max(tube, axis));
    return needed > 1e18 ? static_cast<long long>(1e18) : static_cast<long long>(needed);
}

void construct_torus_knot(const char* word, int p, int q, int n, double R, double d, double phi, double rot,
                          int count) {
    if (scom(word, "function")) {
        set_torus_cos_sin_function(q);
        return;
    }
    if (count > 7) {
        complain("!incorrect number of arguments");
        return;
    }
    if (count == 0) p = rand_integer(2, 9);
    if (count <= 1) q = draw_q_for(p);
    if (count < 3) n = par_Ntorus;
    // held inside the int range: only whether it is 1 or more than 1 counts
    const int automatic = count <= 3 && n <= 0 ? saturating_subtract(1, n) : 0;
    if (count < 4) R = par_Rtorus;
    if (count < 5) d = par_dtorus;
    if (count < 6) phi = par_phitorus;
    if (count < 7) rot = par_rottorus;

    if (count >= 2 && strcmp(word, "number") == 0) torus_knot_by_crossing_number(q, &p, &q);
    if (p == 0) p = rand_integer(2, 9);
    if (q == 0) q = draw_q_for(p);

    const int sign = (p < 0) != (q < 0) ? -1 : 1;
    const long long ap = std::llabs(static_cast<long long>(p));
    const long long aq = std::llabs(static_cast<long long>(q));
    if (ap == 0 || aq == 0 || (R == 0 && d == 0)) {
        complain("!bad value for parameter");
        return;
    }
    const long long g = std::gcd(ap, aq);
    const long long least = 3 * std::max(ap, aq) + ap + aq + 10;
    long long per_component;
    if (automatic == 1) {
        per_component = least;
    } else if (automatic > 1) {
        per_component = std::max<long long>(par_Ntorus, least);
    } else {
        per_component = n / g;
        if (per_component <= 2) {
            complain("!less than 3 beads per component");
            return;
        }
    }
    const long long total_wanted = per_component * g;
    const int total = total_wanted > INT_MAX ? INT_MAX : static_cast<int>(total_wanted);
    if (!check_new_beads_comps_okay(total, g > INT_MAX ? INT_MAX : static_cast<int>(g), par_new)) return;
    if (par_new) delete_knot_component(0, "all", 1);

    char text[200];
    if (g == 1)
        snprintf(text, sizeof text, "torus knot (%d, %d)", p, q);
    else
        snprintf(text, sizeof text, "%lld-component torus link (%d, %d)", g, p, q);
    name_the_knot(text);
    if (count >= 4) {
        const size_t used = strlen(text);
        snprintf(text + used, sizeof text - used, " (%d beads, R = %f, d = %f)", total, R, d);
    }
    if (par_verbose) output_it((std::string("Constructing ") + text + "\n").c_str());
    // the polygon of too few beads passes through itself on its way from the curve: another knot
    const long long needed =
        g == 1 && torus_cosine == static_cast<double (*)(double)>(std::cos) ? torus_beads_needed(ap, aq, R, d) : 0;
    if (total < needed) {
        char notice[200];
        snprintf(notice, sizeof notice,
                 "with %d beads the curve may not be the torus knot (%d, %d): %lld beads make it that knot", total,
                 p, q, needed);
        complain(notice);
    }

    const int start = number_of_beads;
    for (int i = 0; i < total; i++) {
        const double u = static_cast<double>(i) / total;
        const double a = 2 * M_PI * ap * u + rot * M_PI / 180;
        const double b = 2 * M_PI * aq * u + phi * M_PI / 180;
        const double rho = R + d * torus_cosine(b);
        set_vector(location[start + i], rho * std::cos(a), rho * std::sin(a), sign * d * torus_sine(b));
    }
    const int first_component = number_of_components;
    for (long long k = 0; k < g; k++) add_new_component(static_cast<int>(per_component), 1);
    // every block of the parameter traces the same curve: the later ones are turned into place
    for (long long k = 1; k < g; k++)
        rotate_comp_about_axis(first_component + static_cast<int>(k), 'z', k * 360.0 / aq);
    metasClassic.clear();
}

void construct_torus_knot_N(int N, int* p, int* q) {
    const int saved_panic = par_panic;
    par_panic = 0;
    int pp = 0, qq = 0;
    torus_knot_by_crossing_number(N, &pp, &qq);
    delete_knot_component(0, "all", 1);
    construct_torus_knot(" ", pp, qq, 0, 0, 0, 0, 0, 3);
    par_panic = saved_panic;
    if (p) *p = pp;
    if (q) *q = qq;
}
