// components_commands.cpp — the component and bead commands: `delete`, `keep`, `duplicate`, `open`,
// `close`, `hide`, the per-component drawing values, `allocate`, `new`, `zero`, and the bead, edge and
// extended Gauss code reports.
#include "command/model/components_commands.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "command/arguments.h"
#include "construct/construct.h"
#include "dynamics/relax.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "foundation/registry.h"
#include "foundation/vectors.h"
#include "invariants/gauss_code.h"
#include "model/arrays.h"
#include "model/component_hues.h"
#include "model/component_selection.h"
#include "model/components.h"
#include "model/split.h"
#include "render/component_colours.h"
#include "render/draw.h"

namespace {

// the argument k (1 the first) of a handler, as the empty word and 0 when it was not given
const char* word_of(char words[][command_word_size], int npar, int k) { return k <= npar ? words[k] : ""; }
// Arguments count from 1, but ints, reals and types start at index 0, hence k - 1. The words need
// no shift, because words[0] is the command name.
int int_of(const int* ints, int npar, int k) { return k <= npar ? ints[k - 1] : 0; }
bool is_word(const unsigned char* types, int npar, int k) { return k <= npar && types[k - 1] == PAR_WORD; }

// last is the index of the final bead itself, hence the + 1: first 10 and last 14 make 5 beads.
int beads_in(int c) { return links[c].last - links[c].first + 1; }

// ---- the forms of delete that take beads away one at a time

// the bead of smallest acceleration (the first such); bead 0 with fewer than two beads
int bead_of_least_acceleration() {
    if (number_of_beads < 2) return 0;
    int best = 0;
    double least = magnitude(acceleration[0]);
    for (int b = 1; b < number_of_beads; b++) {
        const double a = magnitude(acceleration[b]);
        if (a < least) {
            least = a;
            best = b;
        }
    }
    return best;
}

// A wanted count of 0 or more is the target itself; a negative one says how many beads to take
// away, so -10 with 100 beads aims at 90. The target is never below 5.
void delete_beads_down_to(int wanted) {
    int target = wanted >= 0 ? wanted : number_of_beads + wanted;
    target = std::max(target, 5);
    // Counts refusals over the whole run, not in a row. Beads are picked at random and delete_bead
    // may refuse one, so without this bound the loop could go on forever when no bead can go.
    int refusals = 0;
    while (number_of_beads > target && par_delete_bead_fail_limit > 0) {
        if (!delete_bead(rand_integer(0, number_of_beads)) && ++refusals >= par_delete_bead_fail_limit) break;
    }
}

void delete_beads_round_robin() {
    if (number_of_beads < 1) return;
    // A random start keeps the pass from favouring the beads at the front of the arrays.
    const int start = rand_integer(0, number_of_beads);
    // The count is read anew in each round because deletions shrink it. If every deletion
    // succeeds, 10 beads end as 5: after i = 4 the count is 5, and i = 5 no longer passes the
    // test.
    for (int i = 0; i < number_of_beads; i++) delete_bead((start + i) % number_of_beads);
}

// the neighbour links are missing in graph mode; the forms that walk them refuse there
bool links_available() {
    // Complains by itself, so callers only need to skip their work on false. Both link arrays are
    // tested as well as the mode, since either may be null.
    if (!par_graph_mode && prev_bead && next_bead) return true;
    complain("!not available in graph mode");
    return false;
}

// ---- per-component values

enum class Member { CylRad, Twist, Ncur, Nseg };

// k is the argument number counted from 1. Radius and twist are taken from reals, ncur and nseg
// from ints.
void set_member(int c, Member m, const double* reals, const int* ints, int k) {
    FilamentC& r = links[c];
    switch (m) {
        case Member::CylRad: r.cyl_rad = reals[k - 1]; break;
        case Member::Twist: r.twist = reals[k - 1]; break;
        case Member::Ncur: r.ncur = ints[k - 1]; break;
        case Member::Nseg: r.nseg = ints[k - 1]; break;
    }
}

// Serves `cyl-rad`, `twist`, `ncur` and `nseg`. A component name followed by a value sets that
// component alone; otherwise the arguments are values dealt out in turn, so 1 2 over five
// components gives 1 2 1 2 1.
void set_per_component(Member m, char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar) {
    if (npar < 1) {
        complain("!needs at least one parameter");
        return;
    }
    int index = -1;
    // component_by_name gives 1 for a match, with the index filled in; -1 ends the command, and 0
    // means the argument is to be read as a value.
    const int found = is_word(types, npar, 1) ? component_by_name(words[1], &index) : 0;
    if (found == -1) return;
    if (found == 1) {
        if (npar < 2) {
            complain("!missing parameter");
            return;
        }
        set_member(index, m, reals, ints, 2);
    } else {
        // a short list of values repeats over the components
        for (int c = 0; c < number_of_components; c++) set_member(c, m, reals, ints, c % npar + 1);
    }
    // Besides storing the numbers, the matching switch is turned on to mark that components now
    // carry values of their own; ncur and nseg share one switch.
    switch (m) {
        case Member::CylRad: multi_cylinder_radius = 1; break;
        case Member::Twist: par_individual_twist = 1; break;
        case Member::Ncur:
        case Member::Nseg: per_component_ncur_nseg = 1; break;
    }
    par_dirty = 1;
    // The limits are applied to every component, not only to those just set. The inner max keeps
    // the upper bound from falling below the lower one, which std::clamp does not allow.
    if (m == Member::Ncur)
        for (int c = 0; c < number_of_components; c++) links[c].ncur = std::clamp(links[c].ncur, 1, std::max(1, max_par_ncur));
    // As for ncur, but with a lower bound of 2.
    if (m == Member::Nseg)
        for (int c = 0; c < number_of_components; c++) links[c].nseg = std::clamp(links[c].nseg, 2, std::max(2, max_par_nseg));
}

// ---- hiding

void list_hidden() {
    int count = 0;
    std::string list;
    char piece[64];
    for (int c = 0; c < number_of_components; c++) {
        if (!(links[c].flags & component_hidden_bit)) continue;
        // The count is tested before it grows, so the first entry gets no comma and each later one
        // does.
        if (count++) list += ", ";
        if (links[c].name[0]) snprintf(piece, sizeof piece, "%d (%s)", c, links[c].name);
        else snprintf(piece, sizeof piece, "%d", c);
        list += piece;
    }
    snprintf(output_buffer, sizeof output_buffer, "%d hidden component%s\n", count, count == 1 ? "" : "s");
    output_it(output_buffer);
    // The list grows with the number of hidden components, so it is kept in a string and printed
    // as long text instead of going through the fixed output_buffer.
    if (count) output_long_text(list + "\n");
}

void hide_by_bead_count(bool hide, int low, int high, bool range) {
    // The bounds may come in either order: 9 4 works as 4 to 9.
    if (low > high) std::swap(low, high);
    if (range) snprintf(output_buffer, sizeof output_buffer, "%shiding components with %d <= nbeads <= %d\n",
                        hide ? "" : "un", low, high);
    else snprintf(output_buffer, sizeof output_buffer, "%shiding components with %d beads\n", hide ? "" : "un", low);
    output_it(output_buffer);
    for (int c = 0; c < number_of_components; c++) {
        const int n = beads_in(c);
        // Components outside the range keep their present state; they are not switched the other
        // way.
        if (n >= low && n <= high) set_hidden(c, hide);
    }
    par_dirty = 1;
}

// ---- small handlers

void new_command(char[][command_word_size], int*, double*, unsigned char*, int) { reset_stuff_for_new_knot(); }
void zero_command(char[][command_word_size], int*, double*, unsigned char*, int) { zero_vel_acc_vectors(); }


}  // namespace

// ---- deleting and keeping

void delete_component(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar) {
    // The order of the tests decides what a word means: first an array spec, then a component's
    // name, then the keywords. A component named "open" is therefore deleted by that name before
    // the keyword is looked at.
    const char* word = word_of(words, npar, 1);
    if (par_debug_mode)
        fprintf(stderr, "which = %d, which2 = %d, what = %s\n", int_of(ints, npar, 1), int_of(ints, npar, 2), word);
    int index = -1;
    if (npar >= 1 && isArraySpec(word)) {
        bool ok = false;
        const std::vector<int> selected = expand_and_echo(word, ok);
        if (ok) {
            // Here true deletes the selected components; `keep` calls the same function with
            // false. The recolouring and the reset follow because the remaining set of components
            // has changed.
            delete_or_keep_selected(selected, true);
            autocolour_it();
            reset_stuff_for_new_knot();
            par_dirty = 1;
        }
    } else if (const int found = is_word(types, npar, 1) ? component_by_name(word, &index) : 0; found != 0) {
        if (found == 1) delete_knot_component(index, "", 1);
    } else if (scom(word, "bead") || strcmp(word, "us-bead") == 0) {
        // Both words need exactly one bead number. "us-bead" differs only in passing true as the
        // second argument of delete_bead.
        if (npar != 2) complain("!missing bead number");
        else if (links_available()) delete_bead(ints[1], strcmp(word, "us-bead") == 0);
    } else if (scom(word, "minaccel")) {
        if (links_available()) delete_bead(bead_of_least_acceleration());
    } else if (scom(word, "downto") || scom(word, "down")) {
        if (links_available()) delete_beads_down_to(int_of(ints, npar, 2));
    } else if (scom(word, "rrobin") || scom(word, "rrob")) {
        if (links_available()) delete_beads_round_robin();
    } else if (scom(word, "open")) {
        reap_open_components();
    } else if (scom(word, "random")) {
        if (number_of_components > 0) delete_knot_component(rand_integer(0, number_of_components), "", 1);
    } else if (scom(word, "collapse")) {
        // npar goes along with the value, so that a 0 that was typed can be told from the 0 that
        // stands for a missing argument.
        collapse_edges(npar >= 2 ? reals[1] : 0.0, npar);
    } else {
        // Plain numbers and words not matched above end here, and are left to
        // delete_knot_component to interpret.
        delete_knot_component(int_of(ints, npar, 1), word, npar);
    }
    // Every branch that reaches the end refreshes both parameters, whether or not it deleted
    // something, so they agree with the arrays.
    par_nbeads = number_of_beads;
    par_ncomps = number_of_components;
}

void keep_component(char words[][command_word_size], int* ints, double*, unsigned char* types, int npar) {
    if (npar < 1) {
        output_it("Usage:\n");
        output_it("       keep COMPONENT_NUMBER\n");
        output_it("       keep COMPONENT_NAME\n");
        output_it("       keep last\n");
        output_it("       keep longest\n");
        output_it("       keep shortest\n");
        output_it("       keep ARRAY_SPEC\n");
        return;
    }
    const char* word = words[1];
    if (isArraySpec(word)) {
        bool ok = false;
        const std::vector<int> selected = expand_and_echo(word, ok);
        if (ok) {
            delete_or_keep_selected(selected, false);
            autocolour_it();
            reset_stuff_for_new_knot();
            par_dirty = 1;
        }
        return;
    }
    if (types[0] == PAR_WORD) {
        if (strcmp(word, "last") == 0) {
            keep_knot_component(number_of_components - 1, npar);
        } else if (strcmp(word, "longest") == 0 || strcmp(word, "shortest") == 0) {
            // The second letter is enough to tell the two words apart: 'o' in "longest", 'h' in
            // "shortest".
            const bool longest = word[1] == 'o';
            // The comparison below is strict, so of several components with the same length the
            // one with the lowest index is kept.
            int best = 0;
            for (int c = 1; c < number_of_components; c++)
                if (longest ? beads_in(c) > beads_in(best) : beads_in(c) < beads_in(best)) best = c;
            keep_knot_component(best, npar);
        } else {
            int index = -1;
            const int found = component_by_name(word, &index);
            if (found == 1) keep_knot_component(index, npar);
            else if (found == -1) complain("!invalid parameter `%d'", -1);
        }
        return;
    }
    // Only an integer is taken as a component number; an argument such as 1.5 falls through and
    // changes nothing.
    if (types[0] == PAR_INT) keep_knot_component(ints[0], npar);
}

// ---- duplicating

void duplicate_component(char words[][command_word_size], int* ints, double*, unsigned char* types, int npar) {
    const char* word = word_of(words, npar, 1);
    int index = -1;
    const int found = is_word(types, npar, 1) ? component_by_name(word, &index) : 0;
    if (found == -1) return;
    // A name is first turned into its index and then handled as though that number had been typed
    // alone, hence the empty word and the count of 1. These calls go to the overload with three
    // parameters, not back to this handler.
    if (found == 1) duplicate_component("", index, 1);
    else duplicate_component(word, int_of(ints, npar, 1), npar);
}

// ---- opening and closing

void close_component(char words[][command_word_size], int* ints, double*, unsigned char*, int npar) {
    // The leading 1 asks for closing; `open` makes the same call with 0. Missing arguments arrive
    // as empty words and zeros, and npar tells how many were really given.
    open_close_component(1, word_of(words, npar, 1), word_of(words, npar, 2), int_of(ints, npar, 1),
                         int_of(ints, npar, 2), int_of(ints, npar, 3), npar);
}

void open_component(char words[][command_word_size], int* ints, double*, unsigned char*, int npar) {
    open_close_component(0, word_of(words, npar, 1), word_of(words, npar, 2), int_of(ints, npar, 1),
                         int_of(ints, npar, 2), int_of(ints, npar, 3), npar);
}

// ---- hiding

void hide_unhide_component(char words[][command_word_size], int* ints, double*, unsigned char* types, int npar) {
    // `hide` and `unhide` share this handler, and the command word itself decides the direction.
    const bool hide = strcmp(words[0], "hide") == 0;
    if (number_of_components == 0) {
        output_it(hide ? "nothing to hide (or unhide)\n" : "nothing to unhide (or hide)\n");
        return;
    }
    int k = 1;  // the argument the command works on
    if (npar >= 1 && strcmp(words[1], ".") == 0) {
        // A leading "." first puts all components in the opposite state, and the rest of the line
        // then applies as usual. So `hide . 3` leaves only component 3 hidden, and `unhide . 3`
        // leaves only component 3 visible.
        for (int c = 0; c < number_of_components; c++) set_hidden(c, !hide);
        par_dirty = 1;
        k = 2;
    }
    // Counts the arguments from k on: `hide . 3` has npar 2 and k 2, which leaves 1. A lone "."
    // leaves 0 and so goes on to print the hidden list.
    const int nargs = npar - (k - 1);
    const char* word = word_of(words, npar, k);
    if (nargs >= 1 && isArraySpec(word)) {
        bool ok = false;
        const std::vector<int> selected = expand_and_echo(word, ok);
        if (!ok) return;
        for (const int c : selected) links[c].flags = hide ? component_hidden_bit : 0;
        par_dirty = 1;
        return;
    }
    if (nargs <= 0) {
        list_hidden();
        return;
    }
    // the counts after "nbeads" must be integers; anything else falls to the usage complaint
    const bool counts_follow = strcmp(word, "nbeads") == 0 && (nargs == 2 || nargs == 3) && types[k] == PAR_INT &&
                               (nargs == 2 || types[k + 1] == PAR_INT);
    // Argument k is the word "nbeads", so the first count is argument k + 1, found at ints[k]. A
    // single count serves as both bounds.
    if (counts_follow && nargs == 2) {
        hide_by_bead_count(hide, ints[k], ints[k], false);
        return;
    }
    if (counts_follow && nargs == 3) {
        hide_by_bead_count(hide, ints[k], ints[k + 1], true);
        return;
    }
    if (nargs > 1) {
        complain("!incorrect usage of command");
        return;
    }
    int index = -1;
    const int found = is_word(types, npar, k) ? component_by_name(word, &index) : 0;
    if (found == -1) return;
    if (found == 1) {
        set_hidden(index, hide);
    } else if (strcmp(word, "all") == 0) {
        for (int c = 0; c < number_of_components; c++) set_hidden(c, hide);
    } else if (strcmp(word, "toggle") == 0) {
        // Flips each component's own state, so `hide toggle` and `unhide toggle` do the same.
        for (int c = 0; c < number_of_components; c++) links[c].flags ^= component_hidden_bit;
    } else {
        const int c = ints[k - 1];
        // The number is checked before it is used as an index, and a bad one returns without
        // marking the picture dirty.
        if (c < 0 || c >= number_of_components) {
            complain("!bad value (%d) for component number", c);
            return;
        }
        set_hidden(c, hide);
    }
    par_dirty = 1;
}

// ---- per-component values

void set_per_component_cyl_rad(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar) {
    set_per_component(Member::CylRad, words, ints, reals, types, npar);
}
void set_per_component_twist(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar) {
    set_per_component(Member::Twist, words, ints, reals, types, npar);
}
void set_per_component_ncur(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar) {
    set_per_component(Member::Ncur, words, ints, reals, types, npar);
}
void set_per_component_nseg(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar) {
    set_per_component(Member::Nseg, words, ints, reals, types, npar);
}

// ---- the arrays

void allocate_beads_or_components(char words[][command_word_size], int* ints, double*, unsigned char*, int npar) {
    // Calls the overload with four parameters, which does the work. A missing word becomes empty
    // and missing numbers become 0.
    allocate_beads_or_components(npar >= 1 ? words[1] : "", npar >= 1 ? ints[0] : 0, npar >= 2 ? ints[1] : 0, npar);
}

// ---- reports

void beadInfo(char[][command_word_size], int* ints, double*, unsigned char*, int npar) {
    // Without an argument this is 0, so `bead` alone reports the first bead, or complains when
    // there are no beads.
    const int b = int_of(ints, npar, 1);
    if (b < 0 || b >= number_of_beads) {
        complain("!no bead with index %d", b);
        return;
    }
    snprintf(output_buffer, sizeof output_buffer, "%f %f %f\n", location[b][0], location[b][1], location[b][2]);
    output_it(output_buffer);
}

void edgeOps(char words[][command_word_size], int* ints, double*, unsigned char*, int npar) {
    if (number_of_components != 1) return;
    const char* word = word_of(words, npar, 1);
    if (strcmp(word, "last") == 0) {
        // Prints both ends of the edge that runs from the last bead back to the first. With a
        // single component the first bead is index 0.
        const double* p = location[links[0].last];
        const double* q = location[0];
        snprintf(output_buffer, sizeof output_buffer, "%f %f %f %f %f %f\n", p[0], p[1], p[2], q[0], q[1], q[2]);
        output_it(output_buffer);
    } else if (strcmp(word, "incident") == 0) {
        const int b = int_of(ints, npar, 2);
        // The index is tested before the links are asked for, so a bad bead number returns
        // silently and the graph mode complaint comes only for a valid bead.
        if (b < 0 || b >= number_of_beads || !links_available()) return;
        // Two lengths are printed: first the edge from the previous bead to b, then the edge from
        // b to the next one.
        snprintf(output_buffer, sizeof output_buffer, "%f %f\n", distanceBetween(location[prev_bead[b]], location[b]),
                 distanceBetween(location[b], location[next_bead[b]]));
        output_it(output_buffer);
    }
}

void Zel(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    // The beads are handed over one component at a time: newSKnot starts afresh, the vertices
    // follow in bead order, and completeSFilament ends each component before the next begins. egc
    // must come after the last of them, because it works on what was handed over.
    newSKnot();
    for (int c = 0; c < number_of_components; c++) {
        for (int b = links[c].first; b <= links[c].last; b++)
            addVertexToSFilament(location[b][0], location[b][1], location[b][2]);
        completeSFilament();
    }
    const std::string code = egc();
    output_long_text(code + "\n");
    // The code has already been printed at this point; a file is written only when a name was
    // given.
    if (npar < 1) return;
    FILE* stream = nullptr;
    if (!open_file(words[1], "w", &stream) || !stream) return;
    fprintf(stream, "%s\n", code.c_str());
    fclose(stream);
}

// ---- registration

void DISPATCH_beads_comps() {
    // The names between the commas are aliases that lead to the same handler.
    commandDispatch::addCallback("delete,del,dele", delete_component);
    commandDispatch::addCallback("duplicate,dupl,dup", duplicate_component);
    commandDispatch::addCallback("close", close_component);
    commandDispatch::addCallback("open", open_component);
    commandDispatch::addCallback("cyl-rad", set_per_component_cyl_rad);
    commandDispatch::addCallback("allocate,alloc,all,allo", allocate_beads_or_components);
    commandDispatch::addCallback("twist", set_per_component_twist);
    commandDispatch::addCallback("keep", keep_component);
    // Both words must be registered to the one handler, which reads words[0] to tell them apart.
    commandDispatch::addCallback("hide,unhide", hide_unhide_component);
    commandDispatch::addCallback("new", new_command);
    commandDispatch::addCallback("ncur", set_per_component_ncur);
    commandDispatch::addCallback("nseg", set_per_component_nseg);
    commandDispatch::addCallback("zero", zero_command);
    commandDispatch::addCallback("Zel", Zel);
    commandDispatch::addCallback("bead,beadInfo", beadInfo);
}

void DISPATCH_edgeOPS() { commandDispatch::addCallback("edge", edgeOps); }
