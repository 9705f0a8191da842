// component_surgery.cpp — reaping, reordering, reversing, shifting, cutting at a bead and joining.
#include "construct/component_surgery.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "construct/construct.h"
#include "model/graph.h"
#include "dynamics/relax.h"
#include "model/internal_knots.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "foundation/vectors.h"
#include "model/arrays.h"
#include "model/component_hues.h"
#include "model/component_selection.h"
#include "model/knot.h"
#include "model/pots.h"

// Edits whole components in the classic arrays, where links holds the bead ranges and location the
// coordinates. Reaping and swapping work on a Knot copy and write it back; reversing and shifting
// move coordinates inside unchanged ranges; cutting and joining rewrite the ranges themselves. The
// join engine turns words into end beads with the help of flags computed from the current
// geometry, then brings the two components next to each other with facing ends and merges their
// records. The flags share memory with spare_bead_buffer, which shifting overwrites and exchanges
// with location, so they must be set up again after a shift.
int* threshold_bead_flags = nullptr;

namespace {

// Both ends of the range belong to the component: first 10 and last 14 make 5 beads.
int beads_of(int c) { return links[c].last - links[c].first + 1; }

// ---- reaping

bool mark_for_reaping(const char* how, int count, int bound, bool count_given, int npar) {
    // The words are tied to npar: "open" and "closed" need 1, the size words 2. The limits are
    // strict, so "large 10" marks 11 beads and up, "small 10" marks 9 and down, and a component of
    // exactly 10 survives either.
    const bool one = npar == 1, two = npar == 2;
    for (Filament& f : work_knot.filaments) {
        const int n = f.numVertices();
        if (one && strcmp(how, "open") == 0)
            f.mark = f.closed ? 0 : 1;
        else if (one && strcmp(how, "closed") == 0)
            f.mark = f.closed ? 1 : 0;
        else if (two && (strcmp(how, "large") == 0 || strcmp(how, "long") == 0))
            f.mark = n > bound ? 1 : 0;
        else if (two && (strcmp(how, "small") == 0 || strcmp(how, "short") == 0))
            f.mark = n < bound ? 1 : 0;
        else if (one && count_given)
            f.mark = n < count ? 1 : 0;
        else
            return false;
    }
    return true;
}

// ---- reordering

}  // namespace

void put_back_components(Knot& k) {
    k.reIndex();
    // The snapshot has to come before copyToClassic, which overwrites the arrays that still hold
    // the old arrangement.
    saveForUndo();
    k.copyToClassic();
    autocolour_it();
    par_location_dirty = 1;
    par_dirty = 1;
}

void swap_two_components(int n, int m) {
    if (par_verbose >= 2) {
        char text[80];
        snprintf(text, sizeof text, "%d and %d\n", n, m);
        output_it(text);
    }
    // The exchange happens in a private copy, and the classic arrays change only when it is put
    // back. Bead numbers noted before the call may then belong to other components, so callers
    // must recompute them.
    Knot k;
    k.copyFromClassic();
    k.swapFilaments(n, m);
    put_back_components(k);
}

namespace {

// ---- joining

void run_again_flags() { setup_join_threshold_bead_flags(); }

// "F3", "l0", "M2": the first, last or middle bead of a component; else the integer value. -2 after a
// complaint about the component number
int get_bead_index(const char* word, int value) {
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
    // Without a digit after the letter the word is no component reference, so "first" and "last"
    // fall back to value, as does an empty word.
    if ((c != 'F' && c != 'L' && c != 'M') || !std::isdigit(static_cast<unsigned char>(word[1]))) return value;
    const long n = strtol(word + 1, nullptr, 10);
    if (n < 0 || n >= number_of_components) {
        // The number was read as a long; clipping it keeps the cast to int in range for the
        // message.
        complain("!bad value (%d) for component number", static_cast<int>(n > 1000000000 ? 1000000000 : n));
        return -2;
    }
    const FilamentC& l = links[n];
    // Components count from 0 and the middle rounds down: for beads 10 to 15, M gives 12.
    return c == 'F' ? l.first : c == 'L' ? l.last : (l.first + l.last) / 2;
}

void bad_beads(int lo, int hi) { complain("!one or more bad values for bead numbers (%d and %d)", lo, hi); }

// merges component ca + 1 into ca, whose last bead meets the other's first
void join_base(int ca) {
    const int cb = ca + 1;
    // Extending last is enough to take over the beads, because the two ranges follow each other
    // directly in location. This holds only for neighbouring components with facing ends, which
    // the caller has to arrange.
    links[ca].last = links[cb].last;
    // Later entries move down one place in ascending order, so each is read before it is
    // overwritten.
    for (int c = cb; c + 1 < number_of_components; c++) {
        links[c].first = links[c + 1].first;
        links[c].last = links[c + 1].last;
        links[c].closed = links[c + 1].closed;
    }
    number_of_components--;
    fix_next_prev_numbering();
    par_dirty = 1;
}

}  // namespace

void reap_components(const char* how, int count, int bound, bool count_given, int npar) {
    if (number_of_components == 0) {
        output_it("nothing to reap\n");
        return;
    }
    saveForUndo();
    if (npar == 1 && strcmp(how, "all") == 0) {
        delete_knot_component(0, "all", 1);
        return;
    }
    // The scratch knot still holds the previous reaping, so it starts again from an empty one.
    work_knot = Knot();
    work_knot.copyFromClassic();
    work_knot.reIndex();
    work_knot.markFilaments(0);
    if (!mark_for_reaping(how, count, bound, count_given, npar)) {
        complain("!incorrect usage");
        return;
    }
    // On a zero result the classic arrays stay as they were, since only the scratch copy has been
    // worked on.
    if (!work_knot.deleteMarkedFilaments(1)) return;
    work_knot.copyToClassic();
    autocolour_it();
    par_dirty = 1;
}

void reap_components(const char* how, int n) { reap_components(how, n, 0, true, 1); }

void reap_open_components() { reap_components("open", 0, 0, true, 1); }

void reverse_beads(const char* word, int component, int count) {
    const bool random = scom(word, "random");
    for (int c = 0; c < number_of_components; c++) {
        if (count >= 1 && !random && c != component) continue;
        // A limit of 1.02 lets through every draw from 0 to 1, so without "random" no component is
        // skipped here. The draw is made in that case too and advances the random sequence.
        const double p = random ? 0.5 : 1.02;
        if (rand_uniform() > p) continue;
        const int first = links[c].first, last = links[c].last, n = last - first + 1;
        // Swapping n / 2 pairs leaves the middle bead of an odd component in place: of 5 beads, 0
        // trades with 4 and 1 with 3. Only coordinates move, so the ranges in links stay valid.
        for (int i = 0; i < n / 2; i++)
            for (int k = 0; k < 3; k++) std::swap(location[first + i][k], location[last - i][k]);
    }
    par_dirty = 1;
}

int shift_zero_bead_to_position(const char* word, int component, int count) {
    // The second and fourth letters are read directly below, so the word must be written out in
    // full.
    if (strlen(word) != 4) {
        complain("!bad parameter (%s) with wrong length", word);
        return -1;
    }
    const int axis = word[3] == 'y' ? 1 : word[3] == 'z' ? 2 : 0;
    // Negating the coordinates for a minimum lets one search for the largest key serve both cases:
    // z values 3, -2, 5 under "minz" give keys -3, 2, -5, and the bead at -2 wins.
    const double sign = word[1] == 'i' ? -1 : 1;
    int from = 0, to = number_of_beads - 1;
    if (count == 2) from = links[component].first, to = links[component].last;
    double key = sign * location[from][axis];
    for (int b = from + 1; b <= to; b++) key = std::fmax(key, sign * location[b][axis]);
    int best = from;
    // A first bead that is already extreme wins any tie, so nothing needs to shift; otherwise the
    // search runs backwards and takes the last match. Exact comparison works because key came from
    // these same products.
    if (sign * location[from][axis] != key)
        for (int b = to; b > from; b--)
            if (sign * location[b][axis] == key) {
                best = b;
                break;
            }
    // With count 2 this is an offset within the component, otherwise an index into the whole bead
    // array. It is returned without negation; shift_beads negates it after testing for the -1 of a
    // failure.
    return count == 2 ? best - from : best;
}

void shift_beads(int n, double fraction, bool by_fraction, int component, const char* word, int count) {
    if (scom(word, "random")) {
        // Each component gets its own draw through the single-component form. A draw equal to the
        // bead count would wrap round to no shift.
        for (int c = 0; c < number_of_components; c++) shift_beads(rand_integer(0, beads_of(c)), c, "", 2);
        return;
    }
    if (count == 2 && (component < 0 || component >= number_of_components)) {
        if (par_verbose) complain("!no component with that number");
        return;
    }
    const bool extreme = scom(word, "minx") || scom(word, "miny") || scom(word, "minz") || scom(word, "maxx") ||
                         scom(word, "maxy") || scom(word, "maxz");
    if (extreme) {
        const int index = shift_zero_bead_to_position(word, component, count);
        if (index < 0) return;
        n = -index;
        by_fraction = false;
    }
    if (!by_fraction && n == 0) return;
    for (int c = 0; c < number_of_components; c++) {
        const int first = links[c].first, b = beads_of(c);
        // A fraction gives each component its own distance: 0.25 shifts 12 beads by 3 and 40 beads
        // by 10.
        int shift = by_fraction ? round_to_long(b * fraction) : n;
        const bool chosen = count < 2 || c == component;
        // Components that do not shift are copied all the same, because the two buffers trade
        // places below and their beads would otherwise be lost.
        if (!chosen || !links[c].closed || shift == 0) {
            for (int i = 0; i < b; i++)
                for (int k = 0; k < 3; k++) spare_bead_buffer[first + i][k] = location[first + i][k];
            continue;
        }
        // The double remainder brings negative shifts into 0 to b - 1. A shift of -2 on 10 beads
        // becomes 8, and old bead 2 lands on (8 + 2) % 10 = 0, so a shift of -n makes bead n the
        // first.
        shift = (shift % b + b) % b;
        for (int i = 0; i < b; i++)
            for (int k = 0; k < 3; k++) spare_bead_buffer[first + (shift + i) % b][k] = location[first + i][k];
    }
    // Exchanging the buffers saves copying back, but a pointer taken into either one before this
    // line now refers to the other role.
    std::swap(location, spare_bead_buffer);
    par_dirty = 1;
}

void shift_beads(int n, int component, const char* word, int count) {
    shift_beads(n, 0.0, false, component, word, count);
}

void cut_component_at_bead(int bead, int count) {
    if (count <= 0) {
        complain("!needs an argument (cut)");
        return;
    }
    if (bead < 0 || bead >= number_of_beads) {
        complain("!bad bead number (%d)", bead);
        return;
    }
    // Splitting an open component needs one more record, so room is checked before anything
    // changes. A closed component has to pass the same test although its count stays the same.
    if (!check_new_beads_comps_okay(0, 1, 0)) return;
    saveForUndo();
    const int c = which_component(bead);
    if (links[c].closed) {
        // The bead after the cut becomes the first and bead itself the last. In a ring of beads 0
        // to 9, cutting at 4 shifts by -5, which takes 5 to 0 and 4 to 9; clearing closed then
        // opens the curve between them.
        shift_beads(-(bead - links[c].first + 1), c, "", 2);
        links[c].closed = 0;
    } else {
        if (bead == links[c].last) {
            complain("!component already open at that point");
            return;
        }
        // Entries move up starting from the top, so none is overwritten before it has been copied.
        for (int k = number_of_components; k > c + 1; k--) {
            links[k].first = links[k - 1].first;
            links[k].last = links[k - 1].last;
            links[k].closed = links[k - 1].closed;
        }
        // The cut bead stays with the lower part: beads 10 to 19 cut at 13 become 10 to 13 and 14
        // to 19.
        links[c + 1].first = bead + 1;
        links[c + 1].last = links[c].last;
        links[c + 1].closed = 0;
        links[c].last = bead;
        number_of_components++;
        fix_next_prev_numbering();
        // A cut beside an end leaves a piece of a single bead, which is removed here. The call
        // covers the whole knot, so other one-bead components go as well.
        reap_components("", 2);
    }
    par_dirty = 1;
}

// ---- joining

int setup_join_threshold_bead_flags_aux(int bead) {
    // An end is joinable when some other open end lies strictly nearer than the limit; the
    // opposite end of its own component counts too, which is how a component can be closed.
    const double limit = par_join_threshold;
    for (int c = 0; c < number_of_components; c++) {
        if (links[c].closed) continue;
        for (int e : {links[c].first, links[c].last})
            if (e != bead && distanceBetween(location[e], location[bead]) < limit) return 1;
    }
    return 0;
}

void setup_join_threshold_bead_flags() {
    // One int per bead fits into the three doubles a bead occupies there. Entries of inner beads
    // are not written and hold leftover coordinate bytes.
    threshold_bead_flags = reinterpret_cast<int*>(spare_bead_buffer);
    for (int c = 0; c < number_of_components; c++) {
        const int a = links[c].first, b = links[c].last;
        if (links[c].closed) {
            threshold_bead_flags[a] = threshold_bead_flags[b] = 0;
        } else {
            threshold_bead_flags[a] = setup_join_threshold_bead_flags_aux(a);
            threshold_bead_flags[b] = setup_join_threshold_bead_flags_aux(b);
        }
    }
}

int first_open_bead() {
    for (int c = 0; c < number_of_components; c++) {
        if (links[c].closed) continue;
        // Component order decides, then first before last; last_open_bead mirrors both.
        if (threshold_bead_flags[links[c].first]) return links[c].first;
        if (threshold_bead_flags[links[c].last]) return links[c].last;
    }
    return -1;
}

int last_open_bead() {
    for (int c = number_of_components - 1; c >= 0; c--) {
        if (links[c].closed) continue;
        if (threshold_bead_flags[links[c].last]) return links[c].last;
        if (threshold_bead_flags[links[c].first]) return links[c].first;
    }
    return -1;
}

void closest_bead_aux(int target, int candidate, int* best, double* best_distance) {
    if (!threshold_bead_flags[candidate]) return;
    // Squared distances rank the ends just as distances do, and the strict test keeps the earlier
    // end on a tie.
    const double d = diff_distance_SQ(location[target], location[candidate]);
    if (d < *best_distance) {
        *best_distance = d;
        *best = candidate;
    }
}

int closest_bead(int bead, int) {
    if (bead < 0 || bead >= number_of_beads) return -1;
    // If bead is itself a flagged end, the neighbour that caused its flag is flagged too, so the
    // result lies within the join threshold. For other beads the nearest joinable end is taken
    // even if it is farther away.
    int best = -1;
    double best_distance = 1e19;
    for (int c = 0; c < number_of_components; c++) {
        if (links[c].closed) continue;
        if (links[c].first != bead) closest_bead_aux(bead, links[c].first, &best, &best_distance);
        if (links[c].last != bead) closest_bead_aux(bead, links[c].last, &best, &best_distance);
    }
    return best;
}

int join_components_at_beads(int a, int b, int) {
    // With the beads in ascending order ca cannot lie above cb, which the adjacency test and the
    // merge rely on.
    int lo = a < b ? a : b, hi = a < b ? b : a;
    if (lo < 0 || a == b) {
        bad_beads(lo, hi);
        return 0;
    }
    int ca, cb;
    for (;;) {
        if (hi >= number_of_beads) {
            bad_beads(lo, hi);
            return 0;
        }
        ca = which_component(lo);
        cb = which_component(hi);
        if (par_debug_mode) {
            char text[80];
            snprintf(text, sizeof text, "%d:%d %d:%d\n", ca, lo, cb, hi);
            output_it(text);
        }
        if ((lo != links[ca].first && lo != links[ca].last) || (hi != links[cb].first && hi != links[cb].last)) {
            complain("!inappropriate selection of beads");
            return 0;
        }
        if (links[ca].closed || links[cb].closed) {
            complain("!can only join open components");
            return 0;
        }
        // Both beads are ends and they differ, so here they are the two ends of one component,
        // which becomes a ring.
        if (ca == cb) {
            links[ca].closed = 1;
            fix_next_prev_numbering_in_component(ca);
            par_dirty = 1;
            return 1;
        }
        if (cb == ca + 1) break;
        if (par_debug_mode) {
            char text[80];
            snprintf(text, sizeof text, "case 3, swapping %d and %d\n", ca + 1, cb);
            output_it(text);
        }
        // Both values must be noted before the swap, which renumbers the beads.
        const bool was_first = hi == links[cb].first;
        const int span = links[cb].last - links[cb].first;
        swap_two_components(ca + 1, cb);
        // The swapped component now starts right after ca. If ca ends at bead 9 and hi was the
        // last of beads 20 to 24, span is 4 and the same end is now bead 10 + 4 = 14. The checks
        // then run again on the new arrangement.
        const int moved = was_first ? links[ca].last + 1 : links[ca].last + 1 + span;
        const int nlo = lo < moved ? lo : moved, nhi = lo < moved ? moved : lo;
        if (nlo < 0 || nlo == nhi) {
            bad_beads(nlo, nhi);
            return 0;
        }
        lo = nlo;
        hi = nhi;
    }
    if (par_debug_mode) output_it("case 2 ");
    // The merge needs the last bead of ca beside the first bead of cb, so a component facing the
    // wrong way is reversed first. The ranges survive the reversal, and join_base needs only ca.
    const bool lo_last = lo == links[ca].last, hi_first = hi == links[cb].first;
    if (lo_last && hi_first) {
        if (par_debug_mode) output_it("base\n");
    } else if (lo_last) {
        if (par_debug_mode) output_it("reverse b %d\n", cb);
        reverse_beads("", cb, 1);
    } else if (hi_first) {
        if (par_debug_mode) output_it("reverse a %d\n", ca);
        reverse_beads("", ca, 1);
    } else {
        if (par_debug_mode) output_it("reverse both\n");
        reverse_beads("", ca, 1);
        reverse_beads("", cb, 1);
    }
    join_base(ca);
    return 1;
}

int join_components_at_beads_2(const char* w1, const char* w2, int b1, int b2, int count) {
    // Recursive calls rebuild the flags as well, since an earlier join changes which ends are
    // open.
    run_again_flags();
    saveForUndo();
    if (par_verbose >= 5) {
        char text[600];
        snprintf(text, sizeof text, ">%s<  >%s<   %d  %d\n", w1, w2, b1, b2);
        output_it(text);
        fputs(text, stdout);
    }
    // Each word is replaced by a bead number and an empty word, and the function calls itself with
    // the result. "first" and "last" are resolved ahead of "closest", which needs the opposite
    // bead as its target.
    if (strcmp(w1, "first") == 0) {
        const int b = first_open_bead();
        return b < 0 ? 0 : join_components_at_beads_2("", w2, b, b2, count);
    }
    if (strcmp(w2, "first") == 0) {
        const int b = first_open_bead();
        return b < 0 ? 0 : join_components_at_beads_2(w1, "", b1, b, count);
    }
    if (strcmp(w1, "last") == 0) {
        const int b = last_open_bead();
        return b < 0 ? 0 : join_components_at_beads_2("", w2, b, b2, count);
    }
    if (strcmp(w2, "last") == 0) {
        const int b = last_open_bead();
        return b < 0 ? 0 : join_components_at_beads_2(w1, "", b1, b, count);
    }
    if (strcmp(w1, "closest") == 0) {
        const int b = closest_bead(b2, 0);
        return b < 0 ? 0 : join_components_at_beads_2("", w2, b, b2, count);
    }
    if (strcmp(w2, "closest") == 0) {
        const int b = closest_bead(b1, 0);
        return b < 0 ? 0 : join_components_at_beads_2(w1, "", b1, b, count);
    }
    const char* first_word = nullptr;
    const char* second_word = nullptr;
    if (strcmp(w1, "all") == 0 || strcmp(w1, "fcall") == 0) first_word = "first", second_word = "closest";
    else if (strcmp(w1, "lcall") == 0) first_word = "last", second_word = "closest";
    else if (strcmp(w1, "clall") == 0) first_word = "closest", second_word = "last";
    else if (strcmp(w1, "cfall") == 0) first_word = "closest", second_word = "first";
    if (first_word != nullptr) {
        // Each successful pass merges two open components or closes one, so the number of open
        // components falls and the loop must end.
        int joined = 0;
        // a pass that joins nothing ends the loop: the same ends would be chosen again
        while (number_of_components > 0) {
            run_again_flags();
            if (first_open_bead() < 0) break;
            if (!join_components_at_beads_2(first_word, second_word, 0, 0, count)) break;
            joined = 1;
        }
        recolour_components();
        return joined;
    }
    if (strcmp(w1, "grid") == 0) {
        Knot k;
        k.copyFromClassic();
        if (!joinFilamentsGrid(&k)) return 0;
        recolour_components();
        return 1;
    }
    if (strcmp(w1, "test") == 0) {
        Knot k;
        k.copyFromClassic();
        joinFilaments(&k);
        recolour_components();
        return 1;
    }
    // Only plain numbers and forms such as F3 get this far; the empty words left by the steps
    // above pass their numbers through.
    const int a = get_bead_index(w1, b1);
    if (a == -2) return 0;
    const int b = get_bead_index(w2, b2);
    if (b == -2) return 0;
    const int joined = join_components_at_beads(a, b, 0);
    recolour_components();
    return joined;
}
