// tangle_arena.cpp — turning calculator tangles into the components of the knot.
#include "tangles/tangle_arena.h"

#include <cstdio>

#include "construct/modify.h"
#include "construct/transform.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/parameters.h"
#include "model/arrays.h"
#include "model/component_hues.h"
#include "model/split.h"
#include "model/tangle_holders.h"
#include "tangles/tangle_model.h"

// Replaces the knot in the links and location arrays with the first n tangles of the stack. The
// beads are marked and counted and the strands walked once to check the limits; a second walk
// copies each strand as one component. Then the tangles are removed, the knot is centred unless
// tangle_keep_position is set, and the optional colouring, splitting and jitter follow. Bead marks
// carry the state between the steps: 1 is waiting, 2 is counted, 0 is copied.
int tangle_keep_position = 0;
// Non-zero makes a successful copy print its component and bead counts.
int interactive_tc = 0;

namespace {
// the number of strands the conversion would make from the marked beads (mark 1); the marks survive
int count_strands(Tangle* top, int n) {
    // Searches from the top tangle again on each call; beads already walked carry mark 2 and are
    // passed over.
    auto first_unseen = [&]() -> Bead* {
        Tangle* t = top;
        for (int k = 0; k < n && t; k++, t = t->next)
            for (Bead* b = t->first_bead; b; b = b->next)
                if (b->mark == 1) return b;
        return nullptr;
    };
    int strands = 0;
    for (Bead* b = first_unseen(); b; b = first_unseen()) {
        Bead* start = tangle_start_of_strand(b);
        if (!start) break;
        strands++;
        Bead* prev = nullptr;
        Bead* cur = start;
        while (cur) {
            cur->mark = 2;  // seen by the count
            // The first step has no previous bead to give a direction, so it takes whichever link
            // exists. After that prev tells next_bead_in_knot which way the walk came.
            Bead* next = prev ? next_bead_in_knot(cur, prev) : (cur->link[0] ? cur->link[0] : cur->link[1]);
            prev = cur;
            cur = next;
            // A closed strand comes back to its start; an open one ends when there is no next
            // bead.
            if (cur == start) break;
        }
    }
    // The copy below looks for marked beads again, so the counted ones get their mark 1 back.
    Tangle* t = top;
    for (int k = 0; k < n && t; k++, t = t->next)
        for (Bead* b = t->first_bead; b; b = b->next)
            if (b->mark == 2) b->mark = 1;
    return strands;
}
}  // namespace

bool copy_tangles_to_arena(int n) {
    if (number_of_tangles == 0) {
        complain("!no tangles on tangle stack\n");
        return false;
    }
    if (number_of_tangles < n) {
        complain("!too few tangles to perform operation");
        return false;
    }
    const int nbeads = mark_beads_in_tangles(first_tangle, n);
    if (nbeads > max_number_beads) {
        complain("!too many beads (%d) in tangle", nbeads);
        return false;
    }
    const int ncomps = count_strands(first_tangle, n);
    // Refused while the component and bead counts are still those of the old knot, and before any
    // tangle is removed. The limit keeps two component entries free.
    if (ncomps > max_number_components - 2) {
        complain("!too many components (%d) in tangle", ncomps);
        return false;
    }
    const bool display = tangleHolderForDisplay != nullptr;
    // During the copy, centre holds a sum of bead positions and count the number of beads in it,
    // so both must start at zero.
    for (int k = 0; display && k < numberTangleHolderForDisplay; k++) {
        tangleHolderForDisplay[k].count = 0;
        for (double& c : tangleHolderForDisplay[k].centre) c = 0;
    }
    number_of_components = 0;
    number_of_beads = 0;
    for (Bead* b = find_first_marked_bead_in_tangles(first_tangle, n); b;
         b = find_first_marked_bead_in_tangles(first_tangle, n)) {
        Bead* start = tangle_start_of_strand(b);
        if (!start) break;
        FilamentC& comp = links[number_of_components];
        // Strands lie one after another in location, with first and last both inclusive: strands
        // of 5 and 3 beads take 0 to 4 and 5 to 7.
        comp.first = number_of_beads;
        Bead* prev = nullptr;
        Bead* cur = start;
        bool closed = false;
        while (cur) {
            double* p = location[number_of_beads++];
            for (int k = 0; k < 3; k++) p[k] = cur->pos[k];
            // Holder numbers start at 1, hence the index holder - 1; beads with a number outside
            // the range add to no centre.
            if (display && cur->holder > 0 && cur->holder <= numberTangleHolderForDisplay) {
                TangleHolderDisplay& d = tangleHolderForDisplay[cur->holder - 1];
                for (int k = 0; k < 3; k++) d.centre[k] += cur->pos[k];
                d.count++;
            }
            // Clearing the mark takes the bead out of the search that starts the next strand.
            cur->mark = 0;
            Bead* next = prev ? next_bead_in_knot(cur, prev) : (cur->link[0] ? cur->link[0] : cur->link[1]);
            prev = cur;
            cur = next;
            if (cur == start) {
                closed = true;
                break;
            }
        }
        comp.last = number_of_beads - 1;
        comp.closed = closed ? 1 : 0;
        number_of_components++;
    }
    // Done only after the last strand is copied, since the walk follows the links of these
    // tangles' own beads.
    for (int k = 0; k < n; k++) remove_first_tangle();
    fix_next_prev_numbering();
    double shift[3] = {0, 0, 0};
    if (!tangle_keep_position && number_of_beads > 0) {
        // The holder centres were summed from uncentred positions. The first bead's movement gives
        // the shift they need as well, which relies on centring moving all beads alike.
        const double before[3] = {location[0][0], location[0][1], location[0][2]};
        centre_link();
        for (int k = 0; k < 3; k++) shift[k] = location[0][k] - before[k];
    }
    for (int h = 0; display && h < numberTangleHolderForDisplay; h++) {
        TangleHolderDisplay& d = tangleHolderForDisplay[h];
        // A holder that got no beads keeps its zero centre, and the division by zero is avoided.
        // Two beads at x = 3 and 5 with a shift of -4 give a centre at 0.
        if (d.count == 0) continue;
        for (int k = 0; k < 3; k++) d.centre[k] = d.centre[k] / d.count + shift[k];
    }
    if (par_autocolour_upon_loading) autocolour_it();
    reset_stuff_for_new_knot();
    number_of_tangle_holders = 0;
    if (par_tangle_auto_split) split_knot("", 0, 0, 1, par_tangle_auto_split_value);
    if (par_tangle_fuzz > 0) jitter_knot(par_tangle_fuzz);
    // Printed after the optional split, so the counts are those of the arrays as they are left.
    if (interactive_tc)
        print_formatted("copied to Arena: %d component%s, %d bead%s\n", number_of_components,
                        number_of_components == 1 ? "" : "s", number_of_beads, number_of_beads == 1 ? "" : "s");
    return true;
}
