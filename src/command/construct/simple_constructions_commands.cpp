// simple_constructions_commands.cpp — the words of `unknot`, `hopf`, `tsp` and `line`.
#include "command/construct/simple_constructions_commands.h"

#include <algorithm>
#include <cstdio>

#include "command/arguments.h"
#include "construct/simple_constructions.h"
#include "foundation/checked_math.h"
#include "foundation/complain.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "foundation/vectors.h"
#include "model/dictionary.h"

namespace {

// the centre of arguments 3 to 5, or the cell of a grid when argument 3 is "grid"
void unknot_centre(char words[][command_word_size], int* ints, double* reals, double centre[3]) {
    if (!scom(words[3], "grid")) {
        set_vector(centre, reals[2], reals[3], reals[4]);
        return;
    }
    // In the grid form argument 4 is the grid size and argument 5 the cell index.
    const int size = ints[3];
    const int index = ints[4];
    if (size == 0) {
        complain("!can't have a grid size of 0");
        // A size of 0 would divide by zero below. The centre is still filled in, because the
        // caller goes on to build the ring with it.
        zero_vector(centre);
        return;
    }
    // in 64 bits: the smallest int divided by -1 has no int quotient
    const long long s = size, k = index;
    // Shifts the cells so that the grid is centred on the origin. For size 3 and index 5, half is
    // 1, the column is 5 % 3 = 2 and the row 5 / 3 = 1, which gives the centre (1, 0, 0).
    const double half = (s - 1) / 2.0;
    set_vector(centre, static_cast<double>(k % s) - half, static_cast<double>(k / s) - half, 0);
}

}  // namespace

void construct_unknot2(char words[][command_word_size], int* ints, double* reals, unsigned char*, int npar) {
    int n = npar >= 1 ? ints[0] : par_Ntorus;
    const double radius = npar >= 2 ? reals[1] : par_Rtorus;
    double e1[3] = {1, 0, 0}, e2[3] = {0, 1, 0}, centre[3] = {0, 0, 0};
    double normal[3];
    // The argument count alone selects the form: 5 gives a normal, 8 a centre and a normal, and 6
    // a centre with a random normal if the last word says so. Other counts keep the ring in the xy
    // plane around the origin.
    if (npar == 5) {
        set_vector(normal, reals[2], reals[3], reals[4]);
        frame_from_normal(normal, e1, e2);
    } else if (npar == 8) {
        unknot_centre(words, ints, reals, centre);
        set_vector(normal, reals[5], reals[6], reals[7]);
        frame_from_normal(normal, e1, e2);
    } else if (npar == 6 && scom(words[6], "random")) {
        unknot_centre(words, ints, reals, centre);
        random_unit_vector(normal);
        frame_from_normal(normal, e1, e2);
    }
    if (n < 0) {
        // A negative count asks for the opposite direction of travel, made by flipping e2. Plain
        // negation would overflow for the smallest int, hence the saturating form.
        n = saturating_negate(n);
        negate_vector(e2);
    }
    // A closed polygon needs three beads. This comes after the sign is dealt with, so -2 becomes
    // 2, then the default count, and e2 stays flipped.
    if (n < 3) n = par_Ntorus;
    construct_unknot(n, radius, e1, e2, centre);
    metasClassic.clear();
}

void unknot_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar) {
    construct_unknot2(words, ints, reals, types, npar);
}

void hopf_command(char[][command_word_size], int*, double* reals, unsigned char*, int npar) {
    construct_hopf_unknot(reals[0], reals[1], reals[2], npar);
}

void tsp_command(char[][command_word_size], int*, double*, unsigned char*, int) { construct_tsp_knot(); }

// Tries the forms in turn: the stored settings `number` and `direction`, then no argument, three
// numbers or six numbers, and last the keyword list. The settings live in shared line_ variables
// and so carry over to later commands.
void line_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar) {
    const bool first_is_word = npar >= 1 && types[0] == PAR_WORD;
    if (first_is_word && scom(words[1], "number")) {
        // Equal bounds leave a single possible bead count.
        if (npar == 2 && types[1] == PAR_INT)
            line_smallest = line_largest = ints[1];
        else
            complain("!expecting an integer for number of beads:\nline number NBEADS");
        return;
    }
    if (first_is_word && scom(words[1], "direction")) {
        // Type indices start at 0, so 1 to 3 cover the three coordinates after the word; integers
        // and reals are both accepted.
        if (npar == 4 && checkParTypes(types, 1, 3, npar, PAR_INT | PAR_REAL))
            set_vector(line_step, reals[1], reals[2], reals[3]);
        else
            complain("!expecting three coordinate values:\nline direction XDIR YDIR ZDIR");
        return;
    }
    if (npar == 0) {
        const double origin[3] = {0, 0, 0};
        line_from(origin);
        return;
    }
    if (npar == 3 && checkParTypes(types, 0, 2, npar, PAR_INT | PAR_REAL)) {
        line_from(reals);
        return;
    }
    if (npar == 6 && checkParTypes(types, 0, 5, npar, PAR_INT | PAR_REAL)) {
        double a[3] = {reals[0], reals[1], reals[2]};
        double b[3] = {reals[3], reals[4], reals[5]};
        // The bead count comes from the stored bounds; unlike the keyword form, this one passes no
        // trim.
        constructLine(a, b, line_bead_count());
        return;
    }

    // keywords; argument k is words[k], its value at index k - 1
    bool from = false, to = false, incr = false, error = false;
    int k = 1;
    // true when the count arguments after the keyword at k are numbers
    auto numbers_follow = [&](int count) {
        // The bound is tested first, so the type check never reaches past the last argument.
        return k + count <= npar && checkParTypes(types, k, k + count - 1, npar, PAR_INT | PAR_REAL);
    };
    while (k <= npar) {
        // Each pass must start on a keyword. In `line from 0 0 0 5` the 5 is left at k = 5 and
        // counts as an error.
        if (types[k - 1] != PAR_WORD) {
            error = true;
            break;
        }
        const char* word = words[k];
        if (scom(word, "from") || scom(word, "to") || scom(word, "incr")) {
            if (!numbers_follow(3)) {
                error = true;
                break;
            }
            // The chosen array also identifies the flag to set. With `from` at k = 1 its
            // coordinates are reals[1] to reals[3], and k moves on by 4, past the keyword and its
            // three numbers.
            double* target = scom(word, "from") ? line_start : scom(word, "to") ? line_end : line_step;
            (target == line_start ? from : target == line_end ? to : incr) = true;
            set_vector(target, reals[k], reals[k + 1], reals[k + 2]);
            k += 4;
        } else if (scom(word, "beads") || scom(word, "edges")) {
            if (!(k + 1 <= npar && types[k] == PAR_INT)) {
                error = true;
                break;
            }
            int low = ints[k], high = ints[k];
            int used = 2;
            // A second integer is optional and the two may come in either order: `beads 40 20`
            // stores 20 and 40. A single `edges 10` stores 11 for both.
            if (k + 2 <= npar && types[k + 1] == PAR_INT) {
                low = std::min(ints[k], ints[k + 1]);
                high = std::max(ints[k], ints[k + 1]);
                used = 3;
            }
            // edges count one bead more; a count beyond the int range stays at its end
            if (scom(word, "edges")) {
                low = saturating_add(low, 1);
                high = saturating_add(high, 1);
            }
            line_smallest = low;
            line_largest = high;
            // straight to standard output, not through the console: it is not recorded or captured
            printf("beads from %d to %d\n", low, high);
            fflush(stdout);
            k += used;
        } else if (scom(word, "trim")) {
            if (!numbers_follow(1)) {
                error = true;
                break;
            }
            line_trim = reals[k];
            k += 2;
        } else {
            // Unrecognised words are skipped without a complaint.
            k++;
        }
    }
    if (error) complain("!incorrect use of command");
    // Two ends and a step would fix the spacing twice over. The values have already been stored by
    // now; only the building is refused.
    if (from && to && incr) {
        complain("!can't set from, to and incr at once");
        return;
    }
    // Both ends must come in the same command for a line to be built; otherwise the keywords only
    // update the stored settings.
    if (from && to) constructLine(line_start, line_end, line_bead_count(), line_trim);
}
