// tangle_holders.cpp — holder geometry, layouts and table operations.
#include "tangles/tangle_holders.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/parameters.h"
#include "model/arrays.h"

namespace {
double length(const double v[3]) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

void normalise(double v[3]) {
    const double l = length(v);
    if (l > 0)
        for (int k = 0; k < 3; k++) v[k] /= l;
}

void cross(const double a[3], const double b[3], double out[3]) {
    // Computed into a local first, so out may be the same array as a or b.
    const double r[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    for (int k = 0; k < 3; k++) out[k] = r[k];
}
}  // namespace

// Takes the centre as the mean of the four beads and the radius as the mean distance of beads 0
// and 1 from it. w is normal to the directions of those two beads, v points midway between them,
// and u is perpendicular to both. When the two directions are at right angles, bead 0 lies at 45
// degrees and bead 1 at 135 in the u, v plane, the angles embed_tangle_holders uses.
int normalize_tangle_holder(TangleHolder& h) {
    for (double& c : h.centre) c = 0;
    for (int k = 0; k < 4; k++) {
        const int b = h.bead[k];
        if (b < 0 || b >= number_of_beads) {
            print_formatted("bad bead number (bead [%d] = %d)\n", k, b);
            number_of_tangle_holders = 0;
            return 0;
        }
        const int c = which_component(b);
        if (links[c].closed || (b != links[c].first && b != links[c].last)) {
            printf("comp = %d, first = %d, last = %d, thp->bead [%d] = %d\n", c, links[c].first, links[c].last, k, b);
            fflush(stdout);
            complain("!all beads must be at the end point of an open component");
            return 0;
        }
        for (int i = 0; i < 3; i++) h.centre[i] += location[b][i];
    }
    for (double& c : h.centre) c *= 0.25;
    for (int i = 0; i < 3; i++) {
        h.u[i] = location[h.bead[0]][i] - h.centre[i];
        h.v[i] = location[h.bead[1]][i] - h.centre[i];
    }
    h.radius = 0.5 * (length(h.u) + length(h.v));
    normalise(h.u);
    normalise(h.v);
    // hand picks the sign of the normal, and u is built below with the same choice, so u itself
    // does not depend on it. With bead 0 along x and bead 1 along y, w is +z or -z and u is about
    // (0.71, -0.71, 0) either way.
    if (h.hand == 0)
        cross(h.u, h.v, h.w);
    else
        cross(h.v, h.u, h.w);
    normalise(h.w);
    for (int i = 0; i < 3; i++) h.v[i] += h.u[i];
    normalise(h.v);
    if (h.hand == 0)
        cross(h.v, h.w, h.u);
    else
        cross(h.w, h.v, h.u);
    h.normalized = 1;
    par_dirty = 1;
    return 1;
}

void normalize_all_tangle_holders(int all) {
    for (int k = 0; k < number_of_tangle_holders; k++) {
        if (!all && tangleholder[k].normalized) continue;
        // A failure can have emptied the table, so the loop does not go on to other holders.
        if (!normalize_tangle_holder(tangleholder[k])) return;
    }
}

// Reads the centre, radius and frame that normalize_tangle_holder stores, so those must be current
// for the beads to land in the holder's plane.
void embed_tangle_holders(double r) {
    static const double angles[4] = {45, 135, 225, 315};
    for (int k = 0; k < number_of_tangle_holders; k++) {
        TangleHolder& h = tangleholder[k];
        par_dirty = 1;
        if (r > 0) h.radius = r;
        for (int j = 0; j < 4; j++) {
            const double t = angles[j] * M_PI / 180.0;
            const int b = h.bead[j];
            if (b < 0 || b >= number_of_beads) continue;
            for (int i = 0; i < 3; i++)
                location[b][i] = h.centre[i] + h.radius * (std::cos(t) * h.u[i] + std::sin(t) * h.v[i]);
        }
    }
}

void shift_tangle_holder(TangleHolder& h, int k) {
    // The remainder of a negative k is negative in C++, so -1 becomes 3 left rotations, the same
    // as one to the right. The frame is not recomputed here.
    int m = k % 4;
    if (m < 0) m += 4;
    for (int s = 0; s < m; s++) {
        const int first = h.bead[0];
        h.bead[0] = h.bead[1];
        h.bead[1] = h.bead[2];
        h.bead[2] = h.bead[3];
        h.bead[3] = first;
    }
}

// For n = 2, code 1 gives bead 2 and code -3 gives (3 + 1) * 2 - 1 = 7. Component 0 is written 12
// or -12, because 0 has no sign to select its last bead.
int cths(int k, int n) {
    if (k >= 0) return (k % 12) * n;
    return ((-k % 12) + 1) * n - 1;
}

// Reads axes as two signed letters, A and B, and centres the holder at distance along A x B, with
// its beads at +A, +B, -A and -B. "+x-z" gives A = (1, 0, 0), B = (0, 0, -1) and the normal (0, 1,
// 0), the face on the +y side.
void cubic_tangle_holder_aux(int index, const char* axes, int n, double distance, double radius, int a, int b, int c,
                             int d) {
    auto axis = [](const char* s, double out[3]) {
        out[0] = out[1] = out[2] = 0;
        const double sign = s[0] == '-' ? -1 : 1;
        out[s[1] - 'x'] = sign;
    };
    double A[3], B[3], N[3];
    axis(axes, A);
    axis(axes + 2, B);
    cross(A, B, N);
    TangleHolder& h = tangleholder[index];
    h.bead[0] = cths(a, n);
    h.bead[1] = cths(b, n);
    h.bead[2] = cths(c, n);
    h.bead[3] = cths(d, n);
    h.hand = 0;
    h.holder_mass = 1.0;
    for (int i = 0; i < 3; i++) h.centre[i] = distance * N[i];
    h.radius = radius;
    for (int i = 0; i < 3; i++) {
        location[h.bead[0]][i] = h.centre[i] + radius * A[i];
        location[h.bead[1]][i] = h.centre[i] + radius * B[i];
        location[h.bead[2]][i] = h.centre[i] - radius * A[i];
        location[h.bead[3]][i] = h.centre[i] - radius * B[i];
    }
}

bool cubic_tangle_holder(int n, double distance, double radius, int mode) {
    if (mode == 0) {
        n = 2;
        distance = 2.0;
        radius = 1.0;
    } else {
        if (mode < 2) distance = 2.0;
        if (mode < 3) radius = 1.0;
        if (n < 2) {
            complain("!number of beads per component must be at least 2");
            return false;
        }
    }
    // 12LL keeps the product in 64 bits, so a large n cannot overflow before it is compared.
    if (12LL * n > max_number_beads) {
        complain("!too many beads (%d) per component", 12 * n);
        return false;
    }
    if (maximumNumberTangleHolders < 6) initTangleHolders(6);
    number_of_beads = 12 * n;
    number_of_components = 12;
    // Has to precede the holders, since normalize_tangle_holder looks up the component ends. With
    // n = 3, component 2 owns beads 6 to 8.
    for (int k = 0; k < 12; k++) {
        links[k].first = k * n;
        links[k].last = (k + 1) * n - 1;
        links[k].closed = 0;
    }
    fix_next_prev_numbering();
    number_of_tangle_holders = 6;
    // Each of the 24 component ends occurs once among these bead codes, so every strand end
    // belongs to exactly one holder.
    static const struct {
        const char* axes;
        int a, b, c, d;
    } rows[6] = {{"+x-z", -3, -12, 1, 2}, {"+z+y", -5, -1, 4, 8},    {"+x+y", -6, -2, 5, 9},
                 {"-z+y", -7, 3, 6, -10}, {"+x+z", 10, -9, -8, 11}, {"+x-y", 7, -11, -4, 12}};
    for (int i = 0; i < 6; i++)
        cubic_tangle_holder_aux(i, rows[i].axes, n, distance, radius, rows[i].a, rows[i].b, rows[i].c, rows[i].d);
    // Done before the normalisation, because the frame is built from beads 0 and 1.
    shift_tangle_holder(tangleholder[2], 1);
    shift_tangle_holder(tangleholder[5], 1);
    for (int i = 0; i < 6; i++)
        if (!normalize_tangle_holder(tangleholder[i])) break;
    // Spaces the interior beads evenly between the ends that the holders have placed: n = 5 puts
    // them at 1/4, 1/2 and 3/4 of the way. With n = 2 there are none.
    if (n > 2)
        for (int k = 0; k < 12; k++) {
            const double* p = location[links[k].first];
            const double* q = location[links[k].last];
            for (int j = 1; j < n - 1; j++) {
                const double t = static_cast<double>(j) / (n - 1);
                for (int i = 0; i < 3; i++) location[links[k].first + j][i] = p[i] + t * (q[i] - p[i]);
            }
        }
    par_dirty = 1;
    return true;
}

int tangle_holder_containing_bead(int b) {
    for (int k = 0; k < number_of_tangle_holders; k++)
        for (int x : tangleholder[k].bead)
            if (x == b) return k;
    return -1;
}

int invalid_tangle_holder_index(int i) {
    if (i < 0 || i >= number_of_tangle_holders) {
        complain("!no tangle holder with index of %d", i);
        return 1;
    }
    return 0;
}

void swap_tangle_holders(int i, int j) {
    if (invalid_tangle_holder_index(i) || invalid_tangle_holder_index(j)) return;
    if (i == j) return;
    par_dirty = 1;
    print_formatted("swapping %d and %d\n", i, j);
    std::swap(tangleholder[i], tangleholder[j]);
}

void checkTangleHolders() {
    for (int i = 0; i < number_of_tangle_holders; i++)
        for (int j = i + 1; j < number_of_tangle_holders; j++) {
            const TangleHolder& a = tangleholder[i];
            const TangleHolder& b = tangleholder[j];
            const double d[3] = {a.centre[0] - b.centre[0], a.centre[1] - b.centre[1], a.centre[2] - b.centre[2]};
            const double dist = length(d);
            // A pair counts as overlapping when either radius alone exceeds the centre distance
            // less 1.02. Unit holders 2 apart fail, as 1 > 0.98, while neighbours in the default
            // cube are about 2.83 apart and pass.
            if (a.radius > dist - 1.02 || b.radius > dist - 1.02) {
                complain("!tangle holders %d and %d overlap", i, j);
                return;
            }
        }
    output_it("tangle holders check out\n");
}
