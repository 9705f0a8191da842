// tholder_commands.cpp — the words of `tholder`.
#include "command/tangles/tholder_commands.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "command/arguments.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/line_runner.h"
#include "foundation/parameters.h"
#include "interact/tangle_holder_select.h"
#include "model/arrays.h"
#include "model/tangle_holders.h"
#include "tangles/tangle_holders.h"
#include "tangles/tangle_templates.h"

// Makes, lists and edits the tangle holders, each of which ties four distinct beads together.
// tangleHolder picks the action by its first word, and a line that starts with no known word is
// read as the beads of a new holder. The holders lie packed in tangleholder from index 0 up to
// number_of_tangle_holders, so an edit has to keep that range without gaps. Actions that change
// beads or hand normalize the holder again afterwards and set par_dirty.
bool getBeadNumber(const char* word, int* out) {
    if (strlen(word) < 2) {
        complain("!invalid argument `%s', should be something like `f0', `l2' and so on", word);
        return false;
    }
    if (word[0] != 'f' && word[0] != 'l') {
        complain("!first character of `%s' must be a `f' or an `l'", word);
        return false;
    }
    const int c = atoi(word + 1);
    if (c < 0 || c >= number_of_components) {
        complain("!invalid component number of %d", c);
        return false;
    }
    *out = word[0] == 'f' ? links[c].first : links[c].last;
    return true;
}

void tholder_current() {
    // The bead arithmetic below is written for two strands, so any other number of components is
    // turned away.
    if (number_of_components != 2) {
        output_it("must have two components\n");
        return;
    }
    for (int c = 0; c < 2; c++)
        if (links[c].closed) {
            print_formatted("component #%d must be open\n", c);
            return;
        }
    // first and last are both part of the component, hence the 1.
    const int p = links[0].last - links[0].first + 1, q = links[1].last - links[1].first + 1;
    char line[64];
    // The cuts run from the highest number to the lowest. Strands of 10 and 8 beads give 15, 11, 7
    // and 1, so the second strand is cut before the first and each one at its far end first.
    for (int cut : {p + q - 3, p + 1, p - 3, 1}) {
        snprintf(line, sizeof line, "cut %d", cut);
        run_line(line);
    }
    // Piece 4 goes before piece 1; the other way round, the loss of a lower piece could shift the
    // number of the higher one.
    run_line("delete 4");
    run_line("delete 1");
    run_line("tholder 1 4 7 2");
}

namespace {
void list_holders() {
    print_formatted("%d tangle holder%s\n", number_of_tangle_holders, number_of_tangle_holders == 1 ? "" : "s");
    for (int k = 0; k < number_of_tangle_holders; k++) {
        const TangleHolder& h = tangleholder[k];
        print_formatted("%2d: %d %d %d %d  ", k, h.bead[0], h.bead[1], h.bead[2], h.bead[3]);
        print_formatted("radius: %.3f  ", h.radius);
        print_formatted("centre: %.2f %.2f %.2f  ", h.centre[0], h.centre[1], h.centre[2]);
        // A nonzero hand means left-handed, the same sense in which install_holder sets it.
        output_it(h.hand ? "LHS: " : "RHS: ");
        print_formatted("u: %.2f %.2f %.2f  ", h.u[0], h.u[1], h.u[2]);
        print_formatted("v: %.2f %.2f %.2f  ", h.v[0], h.v[1], h.v[2]);
        print_formatted("w: %.2f %.2f %.2f\n", h.w[0], h.w[1], h.w[2]);
    }
}

void install_holder(char words[][command_word_size], const int* ints, const unsigned char* types, int npar) {
    // The new holder is written at index number_of_tangle_holders, so a full table must be refused
    // before that slot is touched.
    if (number_of_tangle_holders >= maximumNumberTangleHolders) {
        complain("!too many (%d) tangle holders", number_of_tangle_holders);
        return;
    }
    if (npar < 4) {
        complain("!wrong number of arguments (only %d given, need at least 4)\n", npar);
        return;
    }
    int bead[4];
    for (int k = 0; k < 4; k++) {
        // A bead may be a plain number or a word such as `f0`, and the two may be mixed on one
        // line. types[k] and ints[k] describe words[k + 1].
        if (types[k] & PAR_WORD) {
            if (!getBeadNumber(words[k + 1], &bead[k])) return;
        } else {
            bead[k] = ints[k];
        }
    }
    // The slot just past the last holder is filled in place. It does not count as a holder until
    // the number is raised below, so an early return leaves nothing installed.
    TangleHolder& h = tangleholder[number_of_tangle_holders];
    // Clears what an earlier holder or a refused attempt may have left in the slot, including its
    // hand.
    h = TangleHolder{};
    for (int k = 0; k < 4; k++) h.bead[k] = bead[k];
    h.holder_mass = 1.0;
    if (npar >= 5) {
        const char c = words[5][0];
        // `1`, `L` or `l` as first letter of the fifth word gives a left-handed holder. Any other
        // letter, or no fifth word, leaves the hand at 0.
        if (c == '1' || c == 'L' || c == 'l') h.hand = 1;
    }
    // Compares each of the six pairs once.
    for (int i = 0; i < 4; i++)
        for (int j = i + 1; j < 4; j++)
            if (bead[i] == bead[j]) {
                char text[120];
                snprintf(text, sizeof text, "!all four beads must be distinct (%d, %d, %d, %d)", bead[0], bead[1],
                         bead[2], bead[3]);
                complain(text);
                return;
            }
    // Only a holder that could be normalized is counted; otherwise the slot is free to be
    // overwritten by the next attempt.
    if (normalize_tangle_holder(h)) {
        number_of_tangle_holders++;
        par_dirty = 1;
    }
}

bool exactly(int want, int npar) {
    if (npar == want) return true;
    complain("!wrong number (%d) of arguments", npar);
    return false;
}
}  // namespace

void tangleHolder(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar) {
    // ints, reals and types are those of the arguments: words[k + 1] is read as ints[k]
    if (npar == 0) {
        list_holders();
        return;
    }
    const char* w = words[1];
    // i and k are the numbers after the action word, as in `tholder shift 2 1`. Missing ones
    // become 0, so actions that need them check npar themselves.
    const int i = npar >= 2 ? ints[1] : 0, k = npar >= 3 ? ints[2] : 0;
    if (scom(w, "init")) {
        tangleHoldersInit();
        output_it("tangle holders initialized (cleared)\n");
    } else if (scom(w, "alloc")) {
        initTangleHolders(i);
    } else if (scom(w, "install")) {
        if (npar > 2) {
            complain("!wrong number of arguments (%d)", npar);
            return;
        }
        install_tangle_template(npar >= 2 ? words[2] : "");
    } else if (npar == 1 && strcmp(w, "check") == 0) {
        checkTangleHolders();
    } else if (scom(w, "info")) {
        // Written as command lines: first the clearing of the table, then one `thold` line per
        // holder with beads and hand in the order install_holder reads them.
        output_it("thold init\n");
        for (int h = 0; h < number_of_tangle_holders; h++) {
            const TangleHolder& t = tangleholder[h];
            print_formatted("thold %d %d %d %d ", t.bead[0], t.bead[1], t.bead[2], t.bead[3]);
            output_it(t.hand ? "L" : "R");
            print_formatted(" %f\n", t.holder_mass);
        }
    } else if (scom(w, "delete")) {
        // The count is checked first, since a missing index would otherwise pass as holder 0.
        if (!exactly(2, npar) || invalid_tangle_holder_index(i)) return;
        // Closes the gap by moving later holders down one place. Deleting 1 of 4 turns holders 2
        // and 3 into 1 and 2, so numbers noted earlier no longer fit.
        for (int h = i; h + 1 < number_of_tangle_holders; h++) tangleholder[h] = tangleholder[h + 1];
        number_of_tangle_holders--;
        par_dirty = 1;
        print_formatted("tangle holder #%d deleted\n", i);
    } else if (scom(w, "shift") || scom(w, "rotate")) {
        if (!exactly(3, npar) || invalid_tangle_holder_index(i)) return;
        int m = k % 4;
        // The remainder takes the sign of k in C++: a shift of -1 gives -1 and becomes 3, while 4
        // gives 0 and needs no work.
        if (m < 0) m += 4;
        if (m == 0) return;
        shift_tangle_holder(tangleholder[i], m);
        normalize_tangle_holder(tangleholder[i]);
        par_dirty = 1;
    } else if (scom(w, "select")) {
        tangle_holder_select();
    } else if (scom(w, "exit")) {
        exit_tangle_holder_select();
    } else if (scom(w, "flip") || scom(w, "hand")) {
        if (!exactly(2, npar) || invalid_tangle_holder_index(i)) return;
        TangleHolder& h = tangleholder[i];
        const int* b = h.bead;
        if (w[0] == 'f') {
            // The new order is collected in nb first, because b points into the same array that
            // the loop overwrites. Flipping turns beads 1 4 7 2 into 4 1 2 7.
            const int nb[4] = {b[1], b[0], b[3], b[2]};
            for (int j = 0; j < 4; j++) h.bead[j] = nb[j];
        } else {
            h.hand = !h.hand;
            // Changing the hand also reverses the bead order: 1 4 7 2 becomes 2 7 4 1.
            const int nb[4] = {b[3], b[2], b[1], b[0]};
            for (int j = 0; j < 4; j++) h.bead[j] = nb[j];
        }
        normalize_tangle_holder(h);
        par_dirty = 1;
    } else if (scom(w, "cycle")) {
        const int n = number_of_tangle_holders;
        if (n < 2) return;
        int by = npar >= 2 ? i : 1;
        while (by < 0) by += n;
        print_formatted("cycle by %d\n", by % n);
    } else if (scom(w, "normalize")) {
        normalize_all_tangle_holders(1);
    } else if (scom(w, "embed")) {
        // Without a radius, -1.0 is passed in its place.
        embed_tangle_holders(npar >= 2 ? reals[1] : -1.0);
    } else if (scom(w, "cube")) {
        const int values = npar - 1;
        // The number of values given goes along with the defaults, so the callee can tell a typed
        // 2 from a filled-in one.
        cubic_tangle_holder(values >= 1 ? ints[1] : 2, values >= 2 ? reals[2] : 2.0, values >= 3 ? reals[3] : 1.0,
                            values);
    } else if (scom(w, "mass")) {
        if (invalid_tangle_holder_index(i)) return;
        tangleholder[i].holder_mass = npar >= 3 ? reals[2] : 0.0;
    } else if (scom(w, "swap")) {
        if (number_of_tangle_holders >= 2) swap_tangle_holders(i, k);
    } else if (scom(w, "reverse")) {
        const int n = number_of_tangle_holders;
        if (n >= 2)
            for (int a = 0, b = n - 1; a < b; a++, b--) swap_tangle_holders(a, b);
    } else if (scom(w, "current")) {
        tholder_current();
    } else if (scom(w, "oauto")) {
        tholderAutoSelectOld();
    } else if (scom(w, "auto")) {
        tholderAutoSelect();
    } else {
        // Not an action word, so the line itself holds the beads, as in `tholder 1 4 7 2 L`.
        install_holder(words, ints, types, npar);
    }
}

void DISPATCH_tholder() { commandDispatch::addCallback("tholder,thold", tangleHolder); }
