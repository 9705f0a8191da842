// fugacity.cpp — fugacity, thresholds, energy and the known z values.
#include "lattice/fugacity.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/console.h"
#include "foundation/parameters.h"
#include "foundation/random.h"

// Turns a length fugacity z into the thresholds that a uniform draw is compared with when a
// lattice move is chosen, per component or, for the q-method, per chain length. Class
// probabilities pass from bfacf_z through shared globals into the components, so a changed bfacf_z
// has no effect on them until bfacf_init_values runs with recompute set. The rest sums pair
// energies over a closed chain, decides swaps between chains, and looks up z in a table built on
// first use.
double bfacf_z = 0.20815;
double bfacf_q = 2.0;
double bfacf_p_plus2 = 0, bfacf_p_zero = 0, bfacf_p_minus2 = 0;
unsigned char clk_panel_silent = 0;
double energy_A = 0.01, energy_kappa = 0.32, energy_nu = -0.26;

// The ratio pp / pm is z squared, and p0 is the mean of the two. With z = 0.2, den is 1.12, giving
// pp = 0.036, pm = 0.893 and p0 = 0.464. Both pm + 3 pp and 2 p0 + 2 pp come to 1 whatever z is.
void bfacf_class_probabilities(double z, double* pm, double* p0, double* pp) {
    const double z2 = z * z, den = 1 + 3 * z2;
    *pp = z2 / den;
    *pm = 1 / den;
    *p0 = (1 + z2) / (2 * den);
}

// Slots 0 to 2 hold single probabilities, 3 to 7 the sums for the shapes around an edge; the move
// code reads them by position, so the order must stay.
void bfacf_set_probabilities(_comp* c, double pm, double p0, double pp) {
    double* t = c->thresholds;
    t[0] = pm;
    t[1] = p0;
    t[2] = pp;
    t[3] = 4 * pp;
    t[4] = p0 + 3 * pp;
    t[5] = pm + 3 * pp;
    t[6] = 2 * p0;
    t[7] = 2 * p0 + 2 * pp;
}

void bfacf_init_values(CubicLatticeKnot* clk, bool recompute, bool all, int index) {
    // The globals are refreshed even when there is no knot; without recompute the components get
    // whatever the globals last held.
    if (recompute) bfacf_class_probabilities(bfacf_z, &bfacf_p_minus2, &bfacf_p_zero, &bfacf_p_plus2);
    if (!clk) return;
    _comp* set = nullptr;
    for (_comp* c = clk->first_comp; c; c = c->next)
        if (all || c->index == index) {
            c->z = bfacf_z;
            bfacf_set_probabilities(c, bfacf_p_minus2, bfacf_p_zero, bfacf_p_plus2);
            set = c;
        }
    if (set && par_verbose && !clk_panel_silent)
        print_formatted("z = %f,  p(-2) = %.3f, p(0) = %.3f, p(+2) = %.3f\n", set->z, set->thresholds[0],
                  set->thresholds[1], set->thresholds[2]);
}

void init_probabilities_q(CubicLatticeKnot* clk, int S, bool verbose, double z, double q) {
    if (!clk || S < 0) return;
    if (verbose) printf("*** initializing q_prob with S = %d, z = %f, q = %f\n", S, z, q);
    if (!clk->q_table) clk->q_table = new double[S > 0 ? S : 1][8]{};
    clk->q_rows = S;
    const double z2 = z * z;
    for (int n = 4; n < S; n++) {
        const double a = std::pow(n + 2.0, q - 1), b = std::pow(static_cast<double>(n), q - 1),
                     c = std::pow(n - 2.0, q - 1);
        // With q = 1 the powers are all 1 and these are the plain class probabilities. Otherwise
        // pp at n over pm at n + 2 is z2 * ((n + 2) / n)^(q - 1), which ties an insertion to its
        // reversal at the new length.
        const double pp = z2 * a / (3 * z2 * a + b), pm = c / (3 * z2 * b + c), p0 = (pp + pm) / 2;
        double* row = clk->q_table[n];
        row[0] = pp;
        row[1] = p0;
        row[2] = pm;
        row[3] = 4 * pp;
        row[4] = 3 * pp + p0;
        row[5] = 3 * pp + pm;
        row[6] = 2 * p0;
        row[7] = 2 * pp + 2 * p0;
    }
}

void energy_set_A(double value) { energy_A = value; }
void energy_set_kappa(double value) { energy_kappa = value; }
void energy_set_nu(double value) { energy_nu = value; }
void energy_blurt_values(char* text, size_t size) {
    snprintf(text, size, "A = %f, kappa = %f, nu = %f", energy_A, energy_kappa, energy_nu);
}

double energy_of_pair(const int a[3], const int b[3]) {
    const int d = std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
    if (d <= 0) return 0;
    // Only a contact at distance 1 gets nu: with the default values such a pair has 0.01 *
    // exp(-0.32) - 0.26, about -0.253.
    return energy_A * std::exp(-energy_kappa * d) / d + (d == 1 ? energy_nu : 0.0);
}

double energy(const int* points, int n) {
    if (n < 2) return 0;
    double e = 0;
    for (int i = 0; i < n; i++)
        for (int j = i + 2; j < n; j++) {
            // The first and last points are neighbours through the closure, so they are left out
            // like the pairs j = i + 1; for n = 4 only (0, 2) and (1, 3) count.
            if (i == 0 && j == n - 1) continue;
            e += energy_of_pair(points + 3 * i, points + 3 * j);
        }
    return e;
}

void energy_report(CubicLatticeKnot* clk, char* text, size_t size) {
    if (!clk) return;
    double e = 0;
    if (clk->first_comp && clk->first_comp->n >= 1) {
        std::vector<int> pts;
        _edge* ed = clk->first_comp->first;
        for (int i = 0; i < clk->first_comp->n; i++, ed = ed->next)
            for (int k = 0; k < 3; k++) pts.push_back(ed->loc[k]);
        e = energy(pts.data(), clk->first_comp->n);
    }
    snprintf(text, size, "A = %f, kappa = %f, nu = %f, E = %f\n", energy_A, energy_kappa, energy_nu, e);
}

bool MMC_swap(double* p, double z_a, int n_a, double z_b, int n_b) {
    // This path leaves *p unset and draws no random number, so a caller cannot rely on *p after
    // it.
    if (n_b < n_a) return true;
    *p = std::pow(z_a / z_b, n_b - n_a);
    // The draw is made whether or not it leads to printing, and MMC_prob_report repeats it to keep
    // the generator in step.
    if (rand_integer(0, 100000) == 102) {
        printf("%.4f ", *p);
        fflush(stdout);
    }
    // With z_a = 0.20, z_b = 0.21 and n_b 10 above n_a, *p is about 0.61; equal lengths give 1.
    return *p > rand_uniform();
}

// --- the known z values ---

const int zvalue_lengths[zknown_lengths] = {56,  60,  65,  70,  75,  80,  85,  90,  95,  100, 105,
                                            110, 115, 120, 124, 125, 130, 135, 140, 145, 150, 155,
                                            160, 165, 170, 175, 180, 185, 190, 195, 200, 300};

namespace {

// The names added in the constructor must fill this exactly: 5 + 3 + 7 + 21 + 49 + 3 + 5 = 93.
constexpr int zknown_names = 93;
// Lies above 1 so that the last test in findz turns an unfilled entry into a failure.
constexpr double unknown_z = 108.0;

struct ZTable {
    std::string names[zknown_names];
    // one row of 93 values per length; only the values below are known to this build
    double values[zknown_lengths][zknown_names];
    ZTable() {
        int k = 0;
        auto add = [&](const char* name) { names[k++] = name; };
        add("0_1");
        add("3_1");
        add("4_1");
        add("5_1");
        add("5_2");
        char name[16];
        const int counts[4][2] = {{6, 3}, {7, 7}, {8, 21}, {9, 49}};
        for (const auto& c : counts)
            for (int i = 1; i <= c[1]; i++) {
                snprintf(name, sizeof name, "%d_%d", c[0], i);
                add(name);
            }
        add("6c_1");
        add("6c_2");
        add("7c_1");
        for (int i = 1; i <= 5; i++) {
            snprintf(name, sizeof name, "8c_%d", i);
            add(name);
        }
        for (auto& row : values)
            for (double& v : row) v = unknown_z;
        set(56, "3_1", 0.196565332031);
        set(56, "4_1", 0.183241210937);
        set(56, "8_20", 0.1278703125);
        set(100, "3_1", 0.20799753418);
        set(100, "4_1", 0.204489135742);
        set(200, "3_1", 0.211841619444);
        set(300, "3_1", 0.21258205671);
        set(300, "4_1", 0.212185642961);
    }
    // Length and name must both be listed already, since a lookup result of -1 would index outside
    // the array.
    void set(int length, const char* name, double z) { values[length_index(length)][name_index(name)] = z; }
    int name_index(const char* name) const {
        for (int i = 0; i < zknown_names; i++)
            if (names[i] == name) return i;
        return -1;
    }
    static int length_index(int length) {
        for (int i = 0; i < zknown_lengths; i++)
            if (zvalue_lengths[i] == length) return i;
        return -1;
    }
};

const ZTable& ztable() {
    static const ZTable t;
    return t;
}

}  // namespace

bool findz(int length, const char* name, double* z) {
    if (!name || strlen(name) > 5) return false;
    char copy[6];
    snprintf(copy, sizeof copy, "%s", name);
    const size_t len = strlen(copy);
    if (len > 0 && copy[len - 1] == 's') copy[len - 1] = '\0';
    if (length < 56 || length > 300) return false;
    const int li = ZTable::length_index(length);
    if (li < 0) return false;
    const int ni = ztable().name_index(copy);
    if (ni < 0) return false;
    *z = ztable().values[li][ni];
    // An unfilled entry has put 108 into *z by now, while the earlier failures leave it untouched.
    return *z <= 1.0;
}

bool ND_findz(int length, const char* name, double* z) { return findz(length, name, z); }

void print_zknown() {
    printf("z-values are known for the following lengths:");
    for (int l : zvalue_lengths) printf(" %d", l);
    puts("\nNote that for a given length, the z-value might not be known for some knot types.");
}

std::string get_known_lengths(const char* name) {
    std::string s;
    double z;
    // For "3_1" this collects "56 100 200 300 ", trailing space included; an unlisted name gives
    // an empty string.
    for (int l : zvalue_lengths)
        if (findz(l, name, &z)) s += std::to_string(l) + " ";
    return s;
}

void MMC_prob_report(const char* name) {
    printf("knot %s\n\n", name);
    double zi, zj;
    for (int i = 0; i < zknown_lengths; i++) {
        if (!findz(zvalue_lengths[i], name, &zi)) continue;
        printf("length %d at z = %f\n", zvalue_lengths[i], zi);
        for (int j = i + 1; j < zknown_lengths; j++) {
            if (!findz(zvalue_lengths[j], name, &zj)) continue;
            // the draws MMC_swap makes, so that a report leaves the generator where a swap would
            rand_integer(0, 100000);
            rand_uniform();
            printf("%d %f %.2f\n", zvalue_lengths[j], zj, 100 * std::pow(zi / zj, j - i));
        }
        printf("\n");
    }
}
