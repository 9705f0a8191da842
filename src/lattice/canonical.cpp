// canonical.cpp — the canonical lattice code, found by turning the knot through every frame and keeping
// the least NEWSUD code.
#include "lattice/canonical.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "construct/component_surgery.h"
#include "construct/transform.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/parameters.h"
#include "foundation/strings.h"
#include "foundation/vectors.h"
#include "lattice/newsud.h"
#include "model/arrays.h"

namespace {

void turn_to_frame(int t) {
    double u[3], v[3];
    for (int k = 0; k < 3; k++) {
        u[k] = triad_frames[t][k];
        v[k] = triad_frames[t][3 + k];
    }
    normalize_vector(u, u);
    normalize_vector(v, v);
    turn_knot_to_triad(u, v);
}

// the code of the knot as it stands, when it is a lattice knot; a knot off the lattice is expected in
// most frames of a knot that is not a lattice knot at all, so the code's own complaints stay quiet
void collect_code(std::vector<std::string>& codes) {
    const int silent = par_silent;
    par_silent = 1;
    bool ok = false;
    std::string code = NEWSUD(ok);
    par_silent = silent;
    if (ok) codes.push_back(std::move(code));
}

// the knot started one bead further on, once per bead, a code after each
void shifts_with_codes(int beads, std::vector<std::string>& codes) {
    for (int b = 0; b < beads; b++) {
        shift_beads(1, 0, "1", 1);
        collect_code(codes);
    }
}

}  // namespace

void collect_frame_codes(int frame, int beads, std::vector<std::string>& codes) {
    turn_to_frame(frame);
    for (int q = 0; q < 4; q++) {
        rotate_about("z", 90, 0, "", 2);
        reverse_beads("", 0, 0);
        shifts_with_codes(beads, codes);
        reverse_beads("", 0, 0);
        shifts_with_codes(beads, codes);
    }
}

void sdfsd() {
    std::vector<std::string> words = {"zoik", "pig", "cat", "moon", "apple", "banana", "kiwi", "orange"};
    sort_lexicographically(words);
    printf("\n\n");
    for (const std::string& w : words) printf("%s ", w.c_str());
    printf("\n");
    fflush(stdout);
}
