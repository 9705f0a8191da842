// knot_projection_commands.cpp — the `project` command: the triad, crossing-count and direction forms.
#include "command/render/knot_projection_commands.h"

#include <cctype>
#include <cstring>
#include <utility>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "foundation/vectors.h"
#include "model/arrays.h"
#include "render/knot_projection.h"

namespace {
const char* const project_usage = "!usage: project X Y Z   project x   project y   project r";

// Algorithm of the direction forms; words and numbers of the arguments 1 .. npar
void project_along(char words[][command_word_size], int* ints, double* reals, int npar) {
    double w[3] = {0, 0, 0};
    int used = 0;
    bool random_turn = false;
    const char first = words[1][0];
    if (isalpha(static_cast<unsigned char>(first))) {
        if (first == 'b') {
            if (npar != 3) return complain("!invalid or missing parameters");
            int b1 = ints[1], b2 = ints[2];
            const auto valid = [](int b) { return b == -1 || (b >= 0 && b < number_of_beads); };
            // two distinct beads are needed, and a random one must have another to differ from
            if (!valid(b1) || !valid(b2) || number_of_beads < 2) return complain("!invalid or missing parameters");
            if (b1 == -1) {
                do b1 = rand_integer(0, number_of_beads);
                while (b1 == b2);
                if (par_verbose) output_it("selecting bead #%d as first bead\n", b1);
            }
            if (b2 == -1) {
                do b2 = rand_integer(0, number_of_beads);
                while (b2 == b1);
                if (par_verbose) output_it("selecting bead #%d as second bead\n", b2);
            }
            if (b1 == b2) return complain("!must be different beads");
            sub_vector(w, location[b1], location[b2]);
            if (magnitude(w) == 0) return complain("!null vector specified for projection direction!");
            normalize_vector(w, w);
            used = 3;
        } else if (first == 'r') {
            random_unit_vector(w);
            random_turn = true;
            used = 1;
        } else if (first == 'x') {
            w[0] = 1;
            used = 1;
        } else if (first == 'y') {
            w[1] = 1;
            used = 1;
        }
    } else if (npar >= 3) {
        w[0] = reals[0];
        w[1] = reals[1];
        w[2] = reals[2];
        if (magnitude(w) == 0) return complain("!null vector specified for projection direction!");
        normalize_vector(w, w);
        used = 3;
    }
    if (!used) return complain(project_usage);
    int c1 = 0, c2 = number_of_components - 1;
    const int extra = first == 'b' ? 0 : npar - used;
    if (extra == 1) {
        const char* word = words[used + 1];
        c1 = c2 = (word[0] && scom(word, "last")) ? number_of_components - 1 : ints[used];
    } else if (extra == 2) {
        c1 = ints[used];
        c2 = ints[used + 1];
        if (c1 > c2) std::swap(c1, c2);
    } else if (extra > 2) {
        return complain(project_usage);
    }
    if (extra > 0 && (c1 < 0 || c2 >= number_of_components || c1 > c2)) return complain(project_usage);
    project_along_direction(w, c1, c2, random_turn);
}
}  // namespace

void project_command(char words[][command_word_size], int* ints, double* reals, unsigned char*, int npar) {
    const char* w1 = words[1];
    if (strcmp(w1, "triad") == 0) {
        project_to_triad(reals, ints, npar);
    } else if (w1[0] && scom(w1, "minxings")) {
        projectBeads_minMaxXings(npar >= 2 ? ints[1] : 0, 0, 1);
    } else if (w1[0] && scom(w1, "maxxings")) {
        projectBeads_minMaxXings(npar >= 2 ? ints[1] : 0, 0, -1);
    } else {
        project_along(words, ints, reals, npar);
    }
}

void project_beads(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar) {
    project_command(words, ints, reals, types, npar);
}
