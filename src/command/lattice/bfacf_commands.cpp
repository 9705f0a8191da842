// bfacf_commands.cpp — `bfacf` (also `clk`): the option words of the lattice engine and their replies.
// The engine computes; the lines a typed command would run (centre, load, idle) are run from here.
#include "command/lattice/bfacf_commands.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "command/utility_commands.h"
#include "construct/modify.h"
#include "construct/transform.h"
#include "dynamics/relax.h"
#include "export/volume.h"
#include "files/loading.h"
#include "foundation/files.h"
#include "foundation/colours.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/line_runner.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "foundation/text_helpers.h"
#include "foundation/timer.h"
#include "foundation/vectors.h"
#include "graphics/window_records.h"
#include "invariants/acn.h"
#include "invariants/data_recording.h"
#include "invariants/extents.h"
#include "lattice/bfacf.h"
#include "lattice/canonical.h"
#include "lattice/clk_model.h"
#include "lattice/cube.h"
#include "lattice/fugacity.h"
#include "lattice/lattice_sites.h"
#include "lattice/moves.h"
#include "lattice/occupancy.h"
#include "lattice/recombination.h"
#include "lattice/sequence.h"
#include "model/arrays.h"
#include "model/internal_knots.h"
#include "panels/clk_panel.h"
#include "panels/control_panel.h"
#include "panels/toolkit.h"
#include "panels/txt.h"
#include "render/images.h"
#include "scene/plot.h"
#include "scripting/midi.h"
#include "workbench/scenery.h"

namespace {

// Base value for the `z` option when its argument starts with c: `c` alone gives 0.2134 and
// `c-0.0034` gives 0.21.
constexpr double z_critical = 0.2134;
// One number serves the txt labels of the recombination sites and the deletion in with_mark_group,
// so a new marking removes what the last one left under it.
constexpr int mark_group = 235255122;

// The attribute makes the compiler check the arguments against the format. Text past 399
// characters is cut.
__attribute__((format(printf, 1, 2))) void complainf(const char* format, ...) {
    char text[400];
    va_list ap;
    va_start(ap, format);
    vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    complain(text);
}

// Writes the knot's own sites into the lattice again after edits that may have emptied them. With
// an empty engine it returns early and the refill flag stays as it was.
void refill() {
    if (!clkp) return;
    fill_lattice(clkp);
    par_dirty = 1;
    clkp->auto_recentre = 0;
    bfacf_needs_refill = false;
}

// Several options that clear sites just raise the flag. step, tstep, astep and copy call this
// first, so a series of edits costs one refill and the moves start from a lattice that holds the
// knot.
void refill_if_needed() {
    if (bfacf_needs_refill) refill();
}

void centre_if_auto() {
    if (bfacf_auto_centre) run_line("centre");
}

void add_jitter() {
    if (bfacf_jitter > 0) jitter_knot(bfacf_jitter);
}

// The pointer must become null with the release, because a null clkp is how the other functions
// recognise an empty engine.
void free_engine_knot() {
    free_clk(clkp);
    clkp = nullptr;
}

// the z panel objects are the panel's own; re-reading the sliders keeps them in step
void panel_refresh() {
    if (doing_graphics && control_panel_on) clk_panel_show_z_objects();
}

// Callers pass either all = true with index 0, or all = false with the number the user typed. The
// silent flag is up only while the values are being set, and the panel is refreshed once
// afterwards.
void set_values_from_z(bool all, int index) {
    clk_panel_silent = 1;
    bfacf_init_values(clkp, true, all, index);
    clk_panel_silent = 0;
    panel_refresh();
}

// The probability tables of method 8 depend on both z and q, so this has to run again after either
// changes and when the method is chosen. Under another method it does nothing beyond complaining
// about an empty engine.
void init_q_probs() {
    if (!clkp) {
        complain("!nothing loaded (init_q_probs)");
        return;
    }
    if (bfacf_method == 8) init_probabilities_q(clkp, 16008, par_verbose != 0, bfacf_z, bfacf_q);
}

void blurt_method_info() {
    print_formatted("simulation method set to %s\n", bfacf_method_name(bfacf_method));
    if (bfacf_method == 16) complain("!method is still buggy!");
    if (bfacf_is_running) print_formatted("\n%s running with step size %d\n", bfacf_method_name(bfacf_method), bfacf_step_size);
}

// Ties the method number to the function pointer through which step and tstep make their moves.
// Method 1 and unlisted numbers fall to the plain perform_move. astep and runtolength call
// perform_move directly, so the choice made here does not reach them.
void set_method(bool report) {
    switch (bfacf_method) {
        case 2: pfun_perform_move = perform_move_kjc; break;
        case 4: pfun_perform_move = perform_move_move0_only; break;
        case 8:
            pfun_perform_move = perform_move_q;
            init_q_probs();
            break;
        case 16:
            pfun_perform_move = x_perform_move;
            if (clkp) init_plattice(clkp);
            break;
        case 32:
            pfun_perform_move = perform_move_pivot;
            complain("!pivot algorithm is not fully implemented in this version of Nodarium\n     consider updating to a newer version when one becomes available");
            break;
        default: pfun_perform_move = perform_move; break;
    }
    if (report) blurt_method_info();
}

// Puts the settings back to their defaults and empties the engine. It does not change the lattice
// size; set_lattice_size runs `bfacf init` itself after a resize.
void full_init() {
    bfacf_jitter = 0.001;
    clk_show_flags = 3;
    bfacf_wall_action.clear();
    bfacf_step_size = 1000;
    bfacf_needs_refill = bfacf_auto_centre = bfacf_stop_at_target = false;
    clk_minedges = 0;
    // In effect no upper limit on the length, while still fitting a 32-bit int.
    clk_maxedges = 2000000000;
    clk_plot_choice = 1;
    bfacf_is_running = 0;
    bfacf_energy_filtering = 0;
    // A negative nap means no pause, since the pausing code tests for a value above 0.
    bfacf_nap = -0.1;
    clk_min_arc_length_distance = clk_max_arc_length_distance = 0;
    if (doing_graphics) {
        run_line("idle");
        // The flags were set to 3 above, so bits 8, 16 and 32 are clear and these lines switch the
        // three displays off.
        run_line(clk_show_flags & 8 ? "special +energy" : "special -energy");
        run_line(clk_show_flags & 16 ? "special +rog" : "special -rog");
        run_line(clk_show_flags & 32 ? "special +swrithe" : "special -swrithe");
        // Mode 0 and odd modes are replaced by 18; other even modes are kept as the user set them.
        if (knot_drawing_mode == 0 || knot_drawing_mode % 2) knot_drawing_mode = 18;
        par_location_dirty = par_dirty = 1;
        refresh_view_window();
        bfacf_method = 1;
    }
    pfun_perform_move = perform_move;
    equilateral = true;
    bfacf_search_find_command.clear();
    bfacf_search = false;
    // Starting this high makes the first candidate count as an improvement, whatever its length.
    bfacf_min_seen = bfacf_min_found = 2000000000;
    // The knot goes before set_values_from_z is called below, so the defaults are set with an
    // empty engine.
    free_engine_knot();
    bfacf_z = 0.20815;
    bfacf_target = bfacf_target_new = 0;
    bfacf_found_target_command.clear();
    bfacf_found_improvement_command.clear();
    bfacf_wall_position = 16008;
    set_values_from_z(true, 0);
    for (int k = 0; k < 3; k++) clk_fill_offset[k] = 0;
    const float occupied[3] = {1.0f, 0.8f, 0.6f}, empty[3] = {0.6f, 0.8f, 1.0f};
    for (int k = 0; k < 3; k++) clk_occupied_colour[k] = occupied[k], clk_empty_colour[k] = empty[k];
    bfacf_prestep_command.clear();
}

// n counts the option word too: 1 only reports, 2 is one size that the caller has repeated for the
// three axes, and 4 is three separate sizes. Two sizes, n = 3, are refused.
void set_lattice_size(int x, int y, int z, int n) {
    if (n != 1 && n != 2 && n != 4) {
        complain("!bad usage, use one of:\n     bfacf size SIZE\n     bfacf size XSIZE YSIZE ZSIZE\n     bfacf size");
        return;
    }
    if (n != 1) {
        if (x < 10 || y < 10 || z < 10) {
            complain("!size of lattice too small in one direction");
            return;
        }
        // The product is formed in double because an int could overflow before the test: 2000 in
        // each direction is already 8000000000. A cube of 1000 is exactly at the limit and passes.
        if (static_cast<double>(x) * y * z > 1000000000.0) {
            complain("!lattice too large!");
            return;
        }
        init_lattice_size(x, y, z);
        // The engine knot was laid out for the old size; this line frees it and resets the
        // settings along with it.
        run_line("bfacf init");
    }
    char mb[64];
    get_megabytes(mb, lattice_size_total);
    print_formatted("lattice size: %d %d %d (%s)\n", lattice_size_x, lattice_size_y, lattice_size_z, mb);
}

// the file part of load and combine: true when loaded (or nothing to load)
bool load_named_file(const char* name, bool* fell_back) {
    *fell_back = false;
    // A name with a slash is used as the path it is. A plain name is first tried silently under
    // mscl/ and then handed to the standard directory, so just the last failure is reported.
    std::string path = name;
    const bool plain = path.find('/') == std::string::npos;
    if (plain) path = "mscl/" + path;
    if (plain) {
        if (silent_load_link_from_file(path.c_str(), "", 1)) return true;
        // The fallback runs a complete `bfacf load` line of its own. fell_back tells load_option
        // to stop there, as going on would build the engine knot a second time.
        if (bfacf_try_standard_dir(name)) {
            *fell_back = true;
            return true;
        }
    } else if (load_link_from_file(path.c_str(), "", 1)) {
        return true;
    }
    complain("!couldn't load from file `%s'", name);
    return false;
}

void load_option(char words[][command_word_size], int npar) {
    bfacf_target = 0;
    // The old knot goes before the new one is read, so a load that fails leaves the engine empty.
    free_engine_knot();
    if (knot_drawing_mode & 1) knot_drawing_mode = 18;
    if (npar >= 2) {
        bool fell_back;
        if (!load_named_file(words[2], &fell_back)) return;
        if (fell_back) return;  // the start-file load has done the rest
    }
    // The engine knot is built from whatever the arena holds, which is why `bfacf load` without a
    // file name works on the link already shown.
    clkp = bfacf_input_start_configuration_from_arena();
    if (!clkp) {
        complain("!couldn't load from arena");
        return;
    }
    // The arena takes the engine's sites first; jitter and centring come after, as this copy would
    // otherwise overwrite them.
    clk_copy_to_arena(clkp);
    add_jitter();
    centre_if_auto();
    bfacf_init_values(clkp, true, true, 0);
}

void combine_option(char words[][command_word_size], int npar) {
    if (!clkp) {
        complain("!nothing in the BFACF engine to combine");
        return;
    }
    if (npar >= 2 && !load_link_from_file(words[2], "", 1)) return;
    if (number_of_components < 1) {
        complain("!nothing in the arena to combine");
        return;
    }
    // The second link is put aside as .combo, the engine's knot is copied to the arena, .combo is
    // loaded beside it, and the combined link goes back into the engine.
    saveInternally(".combo");
    // `bfacf copy` centres the arena when auto-centring is on, which would shift the engine's knot
    // against the saved link, so the setting is held off and then restored.
    const bool keep = bfacf_auto_centre;
    bfacf_auto_centre = false;
    run_line("bfacf copy");
    run_line("load comb |.combo");
    run_line("bfacf load");
    bfacf_auto_centre = keep;
}

void info_option() {
    if (nuthin_loaded()) return;
    char si[32];
    get_SI(si, sizeof si, clkp->steps);
    print_formatted("number of filled lattice sites is %lld, lattice offset is (%d, %d, %d), %s iterations (%ld)\n",
                    bfacf_info_filled(clkp), clkp->offset[0], clkp->offset[1], clkp->offset[2], si,
                    static_cast<long>(clkp->steps));
    // Components are numbered from 0 in list order, the same numbering `minedges` uses.
    int i = 0;
    for (_comp* c = clkp->first_comp; c; c = c->next, i++)
        print_formatted("comp #%d: %d edges, min %d max %d\n", i, c->n, c->min_edges, c->max_edges);
}

void test_option() {
    if (!clkp) {
        complain("!nuthin' to test!");
        return;
    }
    for (_comp* c = clkp->first_comp; c; c = c->next) {
        printf("\n\n\n");
        const _edge* e = c->first;
        // The walk is ended by counting n edges; it does not look for an end in the next pointers.
        for (int i = 0; i < c->n; i++, e = e->next)
            printf("%d:%d: %d %d %d\n", e->ID, e->locpool, e->loc[0], e->loc[1], e->loc[2]);
        printf("\n\n");
    }
    fflush(stdout);
}

// --- the minimum search ---

void save_minstick() {
    // The length comes from the arena, not the engine, so after moves this must follow
    // clk_copy_to_arena. Only a strictly shorter knot than the best so far goes further.
    const int b = number_of_beads;
    if (b < 4 || b >= bfacf_min_found) return;
    bfacf_min_found = b;
    // A closed path on the cubic lattice has an even number of edges, so the next improvement is
    // at least two shorter. After 24 is found the target becomes 22, unless it was lower already.
    bfacf_target = std::min(bfacf_target, b - 2);
    saveInternally("min");
    print_formatted("Found min step candidate with %d steps, saving to |min (minimum possible is %d, target is %d).\n",
                    bfacf_min_found, bfacf_min_seen, bfacf_target);
    // The target command has first claim: the improvement command runs only when the target
    // command is unset or the length is still above the `ntarget` value. The run is stopped before
    // |min is loaded, so idle steps do not go on behind the command.
    if (!bfacf_found_target_command.empty() && bfacf_min_found <= bfacf_target_new) {
        run_line("bfacf stop");
        run_line("load |min");
        run_line("centre");
        run_line("trans to lattice");
        run_line(bfacf_found_target_command.c_str());
    } else if (!bfacf_found_improvement_command.empty()) {
        run_line(bfacf_found_improvement_command.c_str());
    }
    // The length and the number of components are added as arguments: a command foo runs as `foo
    // 24 1` for a single component of 24 beads.
    if (!bfacf_search_find_command.empty())
        run_line_formatted("%s %d %d", bfacf_search_find_command.c_str(), number_of_beads, number_of_components);
}

// The record keeping of save_minstick as astep uses it, with 6 as the smallest length accepted and
// without running the user's commands.
void save_minstick_alt() {
    const int b = number_of_beads;
    if (b < 6 || b >= bfacf_min_found) return;
    bfacf_min_found = b;
    bfacf_target = std::min(bfacf_target, b - 2);
    saveInternally("min");
    print_formatted("Found min stick candidate with %d sticks (alt), saving to |min (minimum possible is %d, target is %d).\n",
                    bfacf_min_found, bfacf_min_seen, bfacf_target);
}

// after a move with the search on: true when the step should end (the target was reached)
bool note_search_length() {
    const int e = clkp->used;
    // min_seen follows the engine after each searched move, while min_found changes only when a
    // candidate is saved from the arena; the messages print both.
    if (e < bfacf_min_seen) bfacf_min_seen = e;
    if (e <= bfacf_target) {
        // The target is lowered before the step ends, so the next step aims lower still: reaching
        // 20 with target 20 sets it to 18.
        bfacf_target = e - 2;
        return true;
    }
    return false;
}

void store_length_window() {
    if (bfacf_length_window.empty() || !clkp) return;
    // The window is a ring: with three slots the writes go to 0, 1, 2 and then 0 again, replacing
    // the oldest entry. One value is stored per step or astep command, not per move.
    bfacf_length_window[static_cast<size_t>(bfacf_length_window_next)] = clkp->used;
    bfacf_length_window_next = (bfacf_length_window_next + 1) % static_cast<int>(bfacf_length_window.size());
}

// No number means one move, a positive number means that many, and zero or less means the current
// step size. `bfacf step 0` as the idle line therefore picks up a new step size at once.
int moves_asked(int npar, int n) { return npar < 2 ? 1 : n > 0 ? n : bfacf_step_size; }

void plot_choice() {
    double v = 0;
    switch (clk_plot_choice) {
        case 2: v = clkp->used; break;
        case 4: v = radius_of_gyration(0); break;
        case 8:
            // The crossing number and the writhe are taken on the arena beads after the jitter, so
            // a jitter of 0 leaves them with the exact lattice positions.
            add_jitter();
            v = exact_xing_number();
            break;
        case 16:
            add_jitter();
            v = space_writhe();
            break;
        case 32: v = bfacf_entropy(); break;
        case 64: v = bfacf_stos(); break;
        case 128: v = bfacf_vtos(); break;
        default: return;
    }
    plot_value(v);
}

void step_option(int npar, int n) {
    if (nuthin_loaded()) return;
    if (!bfacf_prestep_command.empty()) run_line(bfacf_prestep_command.c_str());
    // The pre-step command is an arbitrary line and may have emptied the engine, so the pointer is
    // tested a second time.
    if (!clkp) return;
    refill_if_needed();
    // The arena's present length is offered as a candidate before the moves change it.
    if (bfacf_search) save_minstick();
    const int moves = moves_asked(npar, n);
    if (par_verbose >= 2) print_formatted("performing %d move%s", moves, moves == 1 ? "\n" : "s\n");
    bool reached = false;
    int made = 0;
    // Three things end the loop: the number asked for, an interruption, and the search reaching
    // its target. made is then the number of completed moves, except after a search break, where
    // the last move is not counted.
    for (; made < moves && !move_run_stopped(made); made++) {
        pfun_perform_move(clkp);
        if (bfacf_search && note_search_length()) {
            reached = true;
            break;
        }
        if (bfacf_stop_at_target && clkp->used <= bfacf_target) reached = true;
    }
    // an interrupted run counts the moves it made
    clkp->steps += made < moves && !reached ? made : moves;
    store_length_window();
    // The plot and the minimum search below read the arena, so it has to be brought up to date
    // first. Centring and jitter come after the candidate is saved and so are not part of it.
    clk_copy_to_arena(clkp);
    plot_choice();
    if (bfacf_search) save_minstick();
    centre_if_auto();
    add_jitter();
    if (reached && bfacf_stop_at_target) {
        run_line("bfacf stop");
        run_line("load |min");
        run_line("centre");
        run_line("trans to lattice");
    }
    // The pause applies to the idle run alone; a typed step returns without delay.
    if (bfacf_is_running && bfacf_nap > 0) nap_time(bfacf_nap);
}

void tstep_option(int npar, int n) {
    if (nuthin_loaded()) return;
    refill_if_needed();
    const int moves = moves_asked(npar, n);
    const double t0 = elapsed_T();
    int made = 0;
    // Only moves for which the function returned true are counted, so the rate printed below is
    // that of successful moves, not of attempts.
    for (int i = 0; i < moves && !move_run_stopped(i); i++)
        if (pfun_perform_move(clkp)) made++;
    const double seconds = elapsed_T() - t0;
    char period[100];
    get_time_period(period, seconds);
    print_formatted("%d moves in %s (%.1f moves per second)\n", made, period, seconds > 0 ? made / seconds : 0.0);
    clk_copy_to_arena(clkp);
    centre_if_auto();
}

void astep_option(int npar, int n) {
    refill_if_needed();
    if (bfacf_search) save_minstick_alt();
    if (nuthin_loaded()) return;
    // Here 0 means no moves at all, unlike in step, where it stands for the step size. Negative
    // numbers are raised to 0.
    const int moves = npar < 2 ? 1 : std::max(n, 0);
    for (int i = 0; i < moves && !move_run_stopped(i); i++) {
        // The plain move is called whatever method is selected, and clkp->steps is not advanced by
        // this function.
        perform_move(clkp);
        if (bfacf_search && note_search_length()) break;
    }
    store_length_window();
    clk_copy_to_arena(clkp);
    if (bfacf_search) save_minstick_alt();
    centre_if_auto();
    add_jitter();
}

void runtolength_option(int length) {
    if (nuthin_loaded()) return;
    // A closed path on the cubic lattice has an even length of at least 4, so 7 or 2 could not be
    // reached by any number of moves.
    if (length % 2 || length < 4) {
        complain("!absurd value of %d for requested length", length);
        return;
    }
    // a length the knot cannot reach would never end the loop
    constexpr int most_moves = 100000000;
    int calls = 0;
    // The length is tested before each move, so a knot that already has the wanted length is left
    // untouched and 0 iterations are reported.
    while (clkp->used != length && calls < most_moves && !move_run_stopped(calls)) {
        perform_move(clkp);
        calls++;
    }
    clk_copy_to_arena(clkp);
    centre_if_auto();
    if (clkp->used != length) {
        complain("!length %d not reached after %d moves", length, calls);
        return;
    }
    if (par_verbose) print_formatted("%d iterations\n", calls);
}

bool step_size_ok(int s) {
    if (s >= 1 && s <= 1000000) return true;
    complain("!absurd value of %d for step size", s);
    return false;
}

// Both commands are cleared before the new ones are looked at, so `target run` without further
// words removes them, and giving just the first drops an earlier second.
void set_start_commands(const char* target, const char* improvement) {
    bfacf_found_target_command.clear();
    bfacf_found_improvement_command.clear();
    if (target && *target) {
        bfacf_found_target_command = target;
        print_formatted("found target command set to `%s'\n", target);
    }
    if (improvement && *improvement) {
        bfacf_found_improvement_command = improvement;
        print_formatted("found improvement command set to `%s'\n", improvement);
    }
}

void target_option(char words[][command_word_size], int* ints, int npar) {
    const char* w = words[2];
    if (npar >= 2 && scom(w, "min")) {
        bfacf_target = bfacf_min_seen;
    } else if (npar >= 2 && scom(w, "savem2")) {
        // Two below the best saved candidate, the next length a closed lattice path can have.
        bfacf_target = bfacf_min_found - 2;
    } else if (npar >= 2 && scom(w, "stop")) {
        // The word `stop` takes a parameter place of its own, so the value is in words[3] and
        // ints[2] and the count passed on is one less. It returns early because no target number
        // has changed.
        set_boolean(&bfacf_stop_at_target, words[3], ints[2], npar - 1, "stop when target is reached");
        return;
    } else if (npar >= 2 && scom(w, "run")) {
        set_start_commands(npar >= 3 ? words[3] : "", npar >= 4 ? words[4] : "");
        return;
    } else if (npar >= 2) {
        bfacf_target = ints[1];
    } else {
        return;
    }
    if (par_verbose) print_formatted("target set to %d\n", bfacf_target);
}

void method_option(char words[][command_word_size], int npar) {
    if (npar >= 2) {
        std::string name = words[2];
        // A method name may consist of several words; they are joined with single blanks before
        // the lookup. An unknown name returns with the old method still in force.
        for (int i = 3; i <= npar; i++) name += std::string(" ") + words[i];
        const int m = bfacf_method_of_name(name.c_str());
        if (!m) {
            complainf("!unknown option `%s', choose from: BFACF  BFACFq  xBFACF  KJC  move0", name.c_str());
            return;
        }
        bfacf_method = m;
    }
    set_method(true);
}

// --- fugacity and energy ---

void z_option(char words[][command_word_size], int* ints, double* reals, int npar) {
    if (npar < 2) {
        if (par_verbose) print_formatted("z = %.12f\n", bfacf_z);
        set_values_from_z(true, 0);
        return;
    }
    // A leading c measures from z_critical, and what follows is read as a signed offset. Other
    // input is taken as the value itself.
    if (words[2][0] == 'c') {
        bfacf_z = z_critical + (words[2][1] ? atof(words[2] + 1) : 0.0);
    } else {
        bfacf_z = reals[1];
    }
    // The q tables are rebuilt from the new z, so this must come after the assignment above. With
    // an empty engine it complains, but z keeps its new value.
    init_q_probs();
    if (npar == 2)
        set_values_from_z(true, 0);
    else
        set_values_from_z(false, ints[2]);
}

void zlen_option(int length) {
    // The name is remembered when a plain name falls back to the standard directory; without one
    // there is no table of lengths to ask.
    if (bfacf_last_knot_name.empty()) {
        complain("!no last knot loaded");
        return;
    }
    print_formatted("trying to find a z-value for %s at length %d... ", bfacf_last_knot_name.c_str(), length);
    if (ND_findz(length, bfacf_last_knot_name.c_str(), &bfacf_z)) {
        print_formatted("found it!\nsetting z to %.12f\n", bfacf_z);
        set_values_from_z(true, 0);
    } else {
        output_it("couldn't do it!!\n");
        output_long_text("this knot has known z-values for the lengths: " + get_known_lengths(bfacf_last_knot_name.c_str()) + "\n");
    }
}

void prob_option(int* ints, double* reals, int npar) {
    // Three probabilities after the option word make npar 4; a fifth parameter is the number of a
    // single component.
    if (npar < 4) return;
    bfacf_p_minus2 = reals[1];
    bfacf_p_zero = reals[2];
    bfacf_p_plus2 = reals[3];
    clk_panel_silent = 1;
    if (npar >= 5) {
        bfacf_init_values(clkp, false, false, ints[4]);
    } else if (clkp) {
        // Without a component number each component gets the same three probabilities, and its z
        // is set to the current global value alongside them.
        for (_comp* c = clkp->first_comp; c; c = c->next) {
            c->z = bfacf_z;
            bfacf_set_probabilities(c, bfacf_p_minus2, bfacf_p_zero, bfacf_p_plus2);
        }
    }
    clk_panel_silent = 0;
    panel_refresh();
}

void energy_text() {
    char text[300];
    energy_blurt_values(text, sizeof text);
    print_formatted("%s\n", text);
}

// Three numbers set all three parameters at once, and a name with one number sets that one, whose
// value is in reals[2] because the name fills the first place. The option word alone goes straight
// to the printing, which happens after a usage complaint as well.
void epar_option(char words[][command_word_size], double* reals, int npar) {
    if (npar == 4) {
        energy_set_A(reals[1]);
        energy_set_kappa(reals[2]);
        energy_set_nu(reals[3]);
    } else if (npar == 3 && scom(words[2], "A")) {
        energy_set_A(reals[2]);
    } else if (npar == 3 && scom(words[2], "kappa")) {
        energy_set_kappa(reals[2]);
    } else if (npar == 3 && scom(words[2], "nu")) {
        energy_set_nu(reals[2]);
    } else if (npar != 1) {
        complain("!incorrect usage of command");
    }
    energy_text();
}

void mfunction_option(double* reals, int npar) {
    if (npar < 3) return;
    const double A = reals[1], kappa = reals[2], nu = npar >= 4 ? reals[3] : -0.26;
    // m combines the three energy parameters, and the cubic below turns it into z. With A = 0 and
    // the default nu of -0.26, m is 0.26 and z comes to about 0.202.
    const double m = -A * std::exp(-kappa) - nu;
    const double z = std::exp(-(-439.047 * m * m * m + 342.092 * m * m - 88.442 * m + 9.184));
    energy_set_nu(nu);
    energy_set_A(A);
    energy_set_kappa(kappa);
    // Going through the `z` option refreshes the probabilities and the panel together with the
    // value. The line carries z with six decimals, so it is stored rounded.
    run_line_formatted("bfacf z %f", z);
}

// --- shaping ---

void obstacles_placed() {
    par_dirty = 1;
    // Once obstacles have been placed, step and copy no longer recentre the arena; the `centre`
    // option turns that on again.
    bfacf_auto_centre = false;
}

void box_option(const char* word, int* ints, int npar) {
    int low[3], high[3];
    if (!get_bfacf_min_max(word, low, high, ints + 1, npar)) return;
    if (!clkp) return;
    // The solid block is filled, its inside one site smaller on each side is cleared, and a shell
    // one site thick remains: bounds of -5 and 5 leave -4 to 4 open. Clearing also removes the
    // knot's sites, so they are written again before the flag is dropped.
    fill_lattice(clkp, low, high);
    for (int k = 0; k < 3; k++) low[k]++, high[k]--;
    clear_lattice(clkp, low, high);
    fill_lattice(clkp);
    bfacf_needs_refill = false;
    bfacf_auto_centre = false;
    par_dirty = 1;
}

void sphere_shell(double x, double y, double z, double r) {
    if (!clkp) return;
    const char* say = par_verbose ? "" : nullptr;
    // The ball is filled, the lattice dilated, and the same ball emptied again, which leaves the
    // layer the dilation added around it.
    bfacf_set_lattice_sphere(clkp, 1, r, x, y, z, say);
    if (par_verbose) output_it("dilating lattice\n");
    dilate_lattice(clkp);
    bfacf_set_lattice_sphere(clkp, 0, r, x, y, z, say);
    const int on_shell = count_lattice_value(clkp, 1);
    // the knot's own sites: those still set are on the shell
    int knot_on_shell = 0;
    // The count must come before the refill below, which sets the knot's sites and would make each
    // of them look like part of the shell.
    for (_comp* c = clkp->first_comp; c; c = c->next) {
        const _edge* e = c->first;
        for (int i = 0; i < c->n; i++, e = e->next)
            if (clkp->lattice[lattice_index(e->loc)] == 1) knot_on_shell++;
    }
    (void)on_shell;
    if (knot_on_shell) complain("!knot path intersects sphere boundary (%d sites)", knot_on_shell);
    if (par_verbose) output_it("refilling knot paths\n");
    fill_lattice(clkp);
    obstacles_placed();
}

void wall_option(char words[][command_word_size], int* ints, int npar) {
    if (npar >= 2 && scom(words[2], "action")) {
        // the wall action runs when a walk meets the wall, long after the line from outside that set it
        if (npar >= 3 && refused_by_gate("bfacf wall action", "set the wall action")) return;
        // Leaving out the third word clears the action.
        bfacf_wall_action = npar >= 3 ? words[3] : "";
        print_formatted("wall action set to `%s'\n", bfacf_wall_action.c_str());
        return;
    }
    if (!clkp) return;
    int min[3], max[3];
    clk_get_extent(min, max, clkp);
    // The wall stands one site beyond the knot's largest x, but not below 0: a largest x of 7 puts
    // it at 8, and a largest x of -5 puts it at 0.
    const int w = (max[0] >= 0 ? max[0] : -1) + 1;
    // The move is announced only when the position differs from the last one; the stored position
    // is updated afterwards, so a repeated `wall` stays quiet.
    if (w != bfacf_wall_position) {
        char line[64];
        snprintf(line, sizeof line, "~moveWallAnnounce %d", w);
        run_line_silently(line);
    }
    bfacf_wall_position = w;
    // Both bounds belong to the block, so the wall is three sites thick in x.
    const int lo[3] = {w, -54, -54}, hi[3] = {w + 2, 54, 54};
    fill_lattice(clkp, lo, hi);
    // The value 2 adds two slabs from x = 0 to 30, one directly above the knot in y and one
    // directly below, each reaching out to 30 or -30 and left out when the knot leaves no room for
    // it.
    if (npar >= 2 && ints[1] == 2) {
        if (max[1] + 1 <= 30) {
            const int a[3] = {0, max[1] + 1, -2}, b[3] = {30, 30, 2};
            fill_lattice(clkp, a, b);
        }
        if (min[1] - 1 > -30) {
            const int a[3] = {0, -30, -2}, b[3] = {30, min[1] - 1, 2};
            fill_lattice(clkp, a, b);
        }
    }
    obstacles_placed();
    if (w == 0 && !bfacf_wall_action.empty()) {
        // The action is copied and cleared before it runs, so it fires once, and the line it runs
        // may itself set a new action without losing it. Position 0 means the whole knot lies at
        // negative x.
        const std::string action = bfacf_wall_action;
        bfacf_wall_action.clear();
        run_line(action.c_str());
    }
}

void squish_option(const char* word, int* ints, int npar) {
    int low[3], high[3];
    if (!get_bfacf_min_max(word, low, high, ints + 1, npar) || !clkp) return;
    int min[3], max[3];
    clk_get_extent(min, max, clkp);
    // The typed bounds serve for x and y only; z is overwritten to give a plane one site thick
    // just below the knot, and later one just above. The display range is set to the box between
    // the two planes.
    low[2] = high[2] = min[2] - 1;
    fill_lattice(clkp, low, high);
    for (int k = 0; k < 3; k++) clk_show_min[k] = low[k];
    low[2] = high[2] = max[2] + 1;
    fill_lattice(clkp, low, high);
    for (int k = 0; k < 3; k++) clk_show_max[k] = high[k];
    obstacles_placed();
}

void ldslab_option(int* ints, int npar) {
    if (number_of_components != 1) {
        complain("!nuthin' loaded");
        return;
    }
    const int H = npar >= 2 ? ints[1] : 2;
    double max[3], min[3];
    find_link_extent(max, min);
    // Bead positions may carry a small jitter, so the height is rounded to whole lattice units. It
    // counts steps, not layers: beads at z = 0, 1 and 2 have height 2.
    const int h = static_cast<int>(std::lround(max[2] - min[2]));
    if (h > H) {
        complain("!knot is too tall (%d) to fit in slab of height %d", h, H);
        return;
    }
    // The lowest bead moves to z = 0, which is the floor the box below is built for.
    translate_link(0, 0, -min[2]);
    // This must be off before the load line, which would otherwise centre the arena at its end and
    // undo the shift.
    bfacf_auto_centre = false;
    run_line("bfacf load");
    // The space is cleared first and the box put round it afterwards, since clearing could cut
    // into the walls. For H = 2 the box has its floor at -1 and its lid at 3, leaving layers 0, 1
    // and 2.
    run_line_formatted("bfacf clear 124 124 %d", H + 2);
    run_line_formatted("bfacf box -124 -124 -1 124 124 %d", H + 1);
}

void fitslab_option() {
    if (!clkp) return;
    int min[3], max[3];
    clk_get_extent(min, max, clkp);
    // The x and y bounds lie far beyond the sizes the `size` option allows, so each plane crosses
    // the whole lattice. A knot from z = 0 to 2 gets planes at -1 and 3.
    const int a[3] = {-2000000000, -2000000000, min[2] - 1}, b[3] = {2000000000, 2000000000, min[2] - 1};
    fill_lattice(clkp, a, b);
    const int c[3] = {-2000000000, -2000000000, max[2] + 1}, d[3] = {2000000000, 2000000000, max[2] + 1};
    fill_lattice(clkp, c, d);
    print_formatted("knot extends from z = %d to z = %d and fits in slab of height %d\n", min[2], max[2],
                    max[2] - min[2]);
}

// The image, tube and object options work with lattice_size_x as the one edge length, so they ask
// here first and do nothing when the sides differ.
bool cubic_lattice() {
    if (lattice_size_x == lattice_size_y && lattice_size_y == lattice_size_z) return true;
    complain("!not implemented for variable size lattices yet");
    return false;
}

void image_option(char words[][command_word_size], int* ints, int npar) {
    if (npar < 2) {
        complain("!needs a file name");
        return;
    }
    if (!cubic_lattice() || !clkp) return;
    char name[512];
    snprintf(name, sizeof name, "%s", words[2]);
    append_extension(".ppm", name, sizeof name);
    int w = 0, h = 0;
    std::unique_ptr<unsigned char[]> pixels = load_pnm(name, &w, &h);
    if (!pixels) return;
    // The pattern stops two sites short of half the lattice: a side of 256 allows coordinates from
    // -126 to 126.
    const int half = lattice_size_x / 2 - 2;
    int lo = -half, hi = half;
    // One number v means the layers from -v to v; two numbers are the ends, in either order.
    // Without numbers the columns take the full range computed above.
    if (npar == 3) lo = -ints[2], hi = ints[2];
    if (npar >= 4) lo = std::min(ints[2], ints[3]), hi = std::max(ints[2], ints[3]);
    for (int r = 0; r < h; r++)
        for (int c = 0; c < w; c++) {
            // The pixel at column w / 2 and row h / 2 lands on the origin. Pixels that fall
            // outside the allowed range are left out, so a large image is cropped, not scaled.
            const int x = c - w / 2, y = r - h / 2;
            if (std::abs(x) > half || std::abs(y) > half) continue;
            const int a[3] = {x, y, lo}, b[3] = {x, y, hi};
            // The first of a pixel's three bytes decides for the whole column in z: non-zero fills
            // it, zero clears it. The index is formed in size_t so that a large image cannot
            // overflow an int.
            if (pixels[3 * (static_cast<size_t>(r) * w + c)])
                fill_lattice(clkp, a, b);
            else
                clear_lattice(clkp, a, b);
        }
    print_formatted("filled / cleared lattice with image `%s' from z = %d to z = %d\n", name, lo, hi);
    obstacles_placed();
}

void tube_option(bool fill) {
    bfacf_auto_centre = false;
    if (!cubic_lattice() || !clkp) return;
    // The tube radius follows par_sradius, rounded to whole lattice units.
    voxel_scan_knot(clkp->lattice, lattice_size_x, 10, static_cast<int>(std::lround(par_sradius)), fill ? 1 : 0, 1);
    // Clearing the tube also empties the knot's own sites, which run along its middle, so they
    // must be written again before the next moves.
    if (!fill) bfacf_needs_refill = true;
}

void object_option(char words[][command_word_size], int* ints, int npar) {
    if (!cubic_lattice() || !clkp || npar < 2) return;
    const bool fill = npar >= 3 && scom(words[3], "fill");
    // Without the word `fill` the object's sites are cleared. One size and one offset are passed
    // for the three axes, which is why the lattice has to be cubic.
    scenery_lattice_fill(ints[1], fill ? 1 : 0, clkp->lattice, lattice_size_x, clkp->offset[0]);
    bfacf_needs_refill = true;
    obstacles_placed();
}

void shape_option(bool fill, char words[][command_word_size], int* ints, double* reals, int npar) {
    if (npar >= 2 && scom(words[2], "sphere")) {
        // The sphere takes x, y, z and the radius, which with the option word and `sphere` makes
        // six parameters. The word fills the first value place, so the centre starts at reals[2].
        if (npar < 6 || !clkp) return;
        bfacf_set_lattice_sphere(clkp, fill ? 1 : 0, reals[5], reals[2], reals[3], reals[4], "");
        if (!fill) bfacf_needs_refill = true;
        obstacles_placed();
        return;
    }
    int low[3], high[3];
    if (!get_bfacf_min_max(words[1], low, high, ints + 1, npar) || !clkp) return;
    if (fill) {
        fill_lattice(clkp, low, high);
    } else {
        clear_lattice(clkp, low, high);
        // The cleared block may contain parts of the knot; the flag has them restored before the
        // next step.
        bfacf_needs_refill = true;
    }
    obstacles_placed();
}

void curb_option(char words[][command_word_size], int* ints, int npar) {
    if (npar >= 2 && scom(words[2], "init")) {
        // clk_no_curb marks a place without a curb, and the listing below skips it.
        for (auto& row : clk_curbs)
            for (int& v : row) v = clk_no_curb;
        return;
    }
    if (npar < 2) {
        std::string text = "curbs at: ";
        const char axis[3] = {'x', 'y', 'z'};
        char part[32];
        // Each axis has two places, one in each row, so the same letter can appear twice in the
        // list.
        for (int r = 0; r < 2; r++)
            for (int k = 0; k < 3; k++)
                if (clk_curbs[r][k] != clk_no_curb) {
                    snprintf(part, sizeof part, "%c=%d ", axis[k], clk_curbs[r][k]);
                    text += part;
                }
        output_long_text(text + "\n");
        return;
    }
    if (!clkp) return;
    int changed = 0;
    if (!curb_lattice(clkp, words[2], ints[2], clk_curbs, &changed)) {
        complain("!unknown option `%s'", words[2]);
        return;
    }
    // The pitch rises with the number of curbs changed: three changes play note 80. Nothing sounds
    // when no curb changed.
    if (changed && composed) play_MIDI(74 + 2 * changed, midi_play_volume);
    obstacles_placed();
}

// --- display ---

void show_option(char words[][command_word_size], int* ints, int npar) {
    const char* w = words[2];
    if (npar >= 2 && (scom(w, "occupied") || scom(w, "empty") || scom(w, "both"))) {
        // Bit 2 shows occupied sites and bit 4 empty ones, so `both` is 6.
        clk_show_flags = scom(w, "occupied") ? 2 : scom(w, "empty") ? 4 : 6;
        // the knot bit is clear: the knot is no longer drawn, as the panel's check box does
        knot_drawing_mode = 0;
        par_dirty = 1;
        return;
    }
    int low[3], high[3];
    // The option word alone returns here, with the range that was read not stored, so the
    // displayed range stays as it is.
    if (!get_bfacf_min_max(words[1], low, high, ints + 1, npar) || npar == 1) return;
    for (int k = 0; k < 3; k++) clk_show_min[k] = low[k], clk_show_max[k] = high[k];
    par_dirty = 1;
}

void colour_option(char words[][command_word_size], int npar) {
    if (npar < 3) return;
    const bool empty = scom(words[2], "empty");
    if (!empty && !scom(words[2], "occupied")) return;
    std::string spec = words[3];
    for (int i = 4; i <= npar; i++) spec += std::string(" ") + words[i];
    // The lookup takes a writable character buffer, so the joined words are copied with a
    // terminator added. A name it does not know returns below and leaves the colour unchanged.
    std::vector<char> text(spec.begin(), spec.end());
    text.push_back('\0');
    double rgb[3];
    if (!get_colour_by_name(text.data(), rgb)) return;
    float* target = empty ? clk_empty_colour : clk_occupied_colour;
    for (int k = 0; k < 3; k++) target[k] = static_cast<float>(rgb[k]);
    par_dirty = 1;
}

void plot_option(char words[][command_word_size], int npar) {
    if (!doing_graphics) return;
    if (npar >= 2) {
        // The numbers must agree with the cases in plot_choice, where 1 falls to the default and
        // plots nothing. The choices 64 and 128 handled there have no word in this table.
        static const struct {
            const char* word;
            int choice;
        } choices[] = {{"length", 2}, {"swrithe", 16}, {"acn", 8}, {"rog", 4}, {"nothing", 1}, {"entropy", 32}};
        // The first word in table order that matches wins, so the order matters when a short input
        // could fit more than one.
        int choice = 0;
        for (const auto& c : choices)
            if (!choice && scom_igcase(words[2], c.word)) choice = c.choice;
        if (!choice) {
            complain("!unknown option `%s', choose from:  nothing  length  rog  swrithe  acn  entropy\n     or use the radio button on the control panel",
                     words[2]);
            return;
        }
        clk_plot_choice = choice;
        par_dirty = 1;
    }
    bfacf_set_plot();
}

// --- clasps, sites, sticks and statistics ---

struct RecomboRecord {
    // Null means no file is open. recombo_open and `recombo stats close` are the places that close
    // it, and both reset it to null.
    FILE* fp = nullptr;
    std::string name;
    // Sites seen below, inside and above the distance range since the last recombo_write or
    // recombo_open, both of which set these back to 0.
    int below = 0, within = 0, above = 0;
    // One counter for each distance, sized when a record file is opened: a range of 5 to 9 gives
    // five of them. It is empty until the first opening.
    std::vector<int> buckets;
    // Numbers the lines written without a label. Neither opening nor closing a file resets it, so
    // the numbering carries on into the next file.
    int things = 0;
};
RecomboRecord recombo_record;

void count_report(int count) {
    if (count > 0 && composed) play_MIDI(60 + 2 * count, 127);
    if (par_verbose) print_formatted("kount is %d\n", count);
}

void mark_at(const char* eobj, const double c[3]) {
    if (doing_graphics) load_eobj(eobj, c);
}

void mark_tight_clasp(const int* a, const int* b) {
    // The middle of the two lattice sites; subtracting the offset turns lattice coordinates into
    // arena coordinates, as the other marking functions do too.
    const double c[3] = {(a[0] + b[0]) / 2.0 - clkp->offset[0], (a[1] + b[1]) / 2.0 - clkp->offset[1],
                         (a[2] + b[2]) / 2.0 - clkp->offset[2]};
    mark_at("|0", c);
}

void mark_parsite(_edge* e1, _edge* e2) {
    printf("%d\n", e1->ID);
    const double c[3] = {(e1->loc[0] + e2->loc[0]) / 2.0 - clkp->offset[0],
                         (e1->loc[1] + e2->loc[1]) / 2.0 - clkp->offset[1],
                         (e1->loc[2] + e2->loc[2]) / 2.0 - clkp->offset[2]};
    mark_at("|0", c);
}

// The start site plus half the edge's step, still in lattice coordinates: an edge from x = 3 with
// step 1 has its middle at 3.5. Callers subtract the offset themselves.
void edge_mid(const _edge* e, double m[3]) {
    for (int k = 0; k < 3; k++) m[k] = e->loc[k] + e->incr[k] / 2.0;
}

void mark_recombo(_edge* e1, _edge* e2) {
    if (!doing_graphics) return;
    double a[3], b[3], c[3];
    edge_mid(e1, a);
    edge_mid(e2, b);
    for (int k = 0; k < 3; k++) c[k] = (a[k] + b[k]) / 2 - clkp->offset[k];
    mark_at("|1", c);
    const int d = clk_arc_length_distance(e1, e2);
    char label[32];
    // This value stands for no finite distance, which distance_option also prints as inf.
    if (d == 1000000000)
        snprintf(label, sizeof label, "inf");
    else
        snprintf(label, sizeof label, "%d", d);
    // The settings and the label go out as one line of commands separated by semicolons. The label
    // carries the group number, so a later marking can delete it.
    run_line_formatted("txt voffset 0 0 1;txt group %d;txt font 4;txt cent;txt %f %f %f %s", mark_group, c[0], c[1],
                       c[2], label);
}

void recombo_record_values(_edge* e1, _edge* e2) {
    const int d = clk_arc_length_distance(e1, e2);
    RecomboRecord& r = recombo_record;
    if (d < recombo_min_distance) {
        r.below++;
    } else if (d > recombo_max_distance) {
        r.above++;
    } else {
        r.within++;
        // Before a record file has been opened there are no buckets and just the three tallies
        // count. Otherwise the index starts at the range's lower end: with a minimum of 5,
        // distance 7 goes to bucket 2.
        if (!r.buckets.empty()) r.buckets[static_cast<size_t>(d - recombo_min_distance)]++;
    }
}

// the frame of the first recombination site: its two sites and the difference vectors u, v and w = u x v
int recombo_list_s1[3] = {0, 0, 0}, recombo_list_s2[3] = {0, 0, 0};
// Whole-number lattice differences, kept between the search for a site and the change of
// coordinates in recombo_orient.
int recombo_u[3] = {0, 0, 0}, recombo_v[3] = {0, 0, 0};
double recombo_w[3] = {0, 0, 0};
// True from the start of an `orient` request until a site is recorded. If it is still true after
// the search, there was no site to be found.
bool recombo_orient_keep_looking = false;
// Lets `orient` use recombo_list for its bookkeeping without the printed description.
bool recombo_list_silent = false;

void recombo_list(_edge* e1, _edge* e2) {
    if (!e1 || !e2) {
        complain("!null pointer");
        return;
    }
    if (!clkp) {
        complain("!no clkp");
        return;
    }
    for (int k = 0; k < 3; k++) {
        recombo_list_s1[k] = e1->loc[k] - clkp->offset[k];
        recombo_list_s2[k] = e2->loc[k] - clkp->offset[k];
        // u runs from the start of the first edge to the end of the second, and v is the first
        // edge's own step. Their cross product then supplies the third axis.
        recombo_u[k] = e2->loc[k] + e2->incr[k] - e1->loc[k];
        recombo_v[k] = e1->loc[k] + e1->incr[k] - e1->loc[k];
    }
    const double u[3] = {1.0 * recombo_u[0], 1.0 * recombo_u[1], 1.0 * recombo_u[2]};
    const double v[3] = {1.0 * recombo_v[0], 1.0 * recombo_v[1], 1.0 * recombo_v[2]};
    cross(recombo_w, u, v);
    // Clearing this stops recombo_orient_find from overwriting the frame with later sites.
    recombo_orient_keep_looking = false;
    if (recombo_list_silent) return;
    print_formatted("edge (%d, %d, %d) --> (%d, %d, %d) in ", recombo_list_s1[0], recombo_list_s1[1],
                    recombo_list_s1[2], recombo_list_s2[0], recombo_list_s2[1], recombo_list_s2[2]);
    // The directions index the anti table, so both must lie in 0 to 5 before it is read. A pair
    // marked in the table is reported as direct, equal directions as inverted, and other pairs as
    // erroneous.
    const bool valid = e1->dir >= 0 && e1->dir < 6 && e2->dir >= 0 && e2->dir < 6;
    if (valid && anti[e1->dir][e2->dir]) output_it("direct");
    else if (e1->dir != e2->dir) output_it("erroneous");
    else output_it("inverted");
    output_it(" repeat\n");
}

// only the first site found is kept
void recombo_orient_find(_edge* e1, _edge* e2) {
    if (recombo_orient_keep_looking) recombo_list(e1, e2);
}

// the bead arrays in the frame of the first site: its first site at the origin, the axes u, v and w
void recombo_orient() {
    if (recombo_orient_keep_looking) {
        output_it("can't find a suitable site\n");
        return;
    }
    // The recorded sites are engine positions with the offset removed, so the arena is refreshed
    // from the engine before it is shifted by them.
    clk_copy_to_arena(clkp);
    translate_link(-recombo_list_s1[0], -recombo_list_s1[1], -recombo_list_s1[2]);
    const double u[3] = {1.0 * recombo_u[0], 1.0 * recombo_u[1], 1.0 * recombo_u[2]};
    const double v[3] = {1.0 * recombo_v[0], 1.0 * recombo_v[1], 1.0 * recombo_v[2]};
    for (int b = 0; b < number_of_beads; b++) {
        // The old position is copied out first because location[b] is also where the result goes.
        const double p[3] = {location[b][0], location[b][1], location[b][2]};
        change_coord_system_inv(location[b], p, u, v, recombo_w);
    }
    par_dirty = 1;
}

void recombo_open(const char* name) {
    RecomboRecord& r = recombo_record;
    // There is one record at a time: opening a second file closes the first.
    if (r.fp) {
        print_formatted("closing recombo record file `%s'\n", r.name.c_str());
        fclose(r.fp);
        r.fp = nullptr;
    }
    bool refused = false;
    r.fp = open_for_replacing(name, "w", &refused, true);  // read while it grows
    if (!r.fp) {
        // A refusal leaves without the complaint below, which is meant for a file that could not
        // be written.
        if (refused) return;
        complain("!couldn't write to file `%s'", name);
        return;
    }
    r.name = name;
    r.below = r.within = r.above = 0;
    // The 1 is added because both ends of the range are included.
    r.buckets.assign(static_cast<size_t>(recombo_max_distance - recombo_min_distance + 1), 0);
    print_formatted("writing recombo data to file `%s'\n", name);
    // The columns here must stay in step with the rows of recombo_write: a label, the three
    // tallies, their sum, then one column for each distance.
    fprintf(r.fp, "ID, d < %d,  <= d <= , %d < d, total", recombo_min_distance, recombo_max_distance);
    for (int d = recombo_min_distance; d <= recombo_max_distance; d++) fprintf(r.fp, ", d = %d", d);
    fprintf(r.fp, "\n");
    fflush(r.fp);
}

void recombo_write(const char* label) {
    RecomboRecord& r = recombo_record;
    print_formatted("%d sites < distance %d, %d sites within range, %d sites > distance %d\n", r.below,
                    recombo_min_distance, r.within, r.above, recombo_max_distance);
    if (r.fp) {
        if (label && *label)
            fprintf(r.fp, "%s", label);
        else
            fprintf(r.fp, "thing %d", ++r.things);
        // With 2 sites below, 5 within and 1 above, the row continues with 2, 5, 1 and the total
        // 8.
        fprintf(r.fp, ", %d, %d, %d, %d", r.below, r.within, r.above, r.below + r.within + r.above);
        for (int v : r.buckets) fprintf(r.fp, ", %d", v);
        fprintf(r.fp, "\n");
        fflush(r.fp);
    }
    // The tallies restart even when no file is open, so each report covers the sites counted since
    // the one before.
    r.below = r.within = r.above = 0;
    std::fill(r.buckets.begin(), r.buckets.end(), 0);
}

void with_mark_group(const std::function<void()>& body) {
    // The earlier marks go before the body sets new ones; the other way round would delete the
    // fresh marks.
    scenery_delete(mark_group);
    body();
}

void clasp_option(bool parsites, char words[][command_word_size], int* ints, int npar) {
    if (!clkp) {
        complain("!nuthin' loaded in BFACF engine");
        return;
    }
    const char* w = words[2];
    // tclasp and parsites share this function but each keeps its own command, and the reference
    // picks the one that `whenfound` sets and `mark` runs.
    std::string& command = parsites ? bfacf_parsite_command : bfacf_tclasp_command;
    if (npar >= 2 && scom(w, "whenfound")) {
        command = npar >= 3 ? words[3] : "";
        return;
    }
    if (npar >= 2 && scom(w, "strpass")) {
        const bool passed = parsites ? bfacf_parsite_pass(clkp) : bfacf_strand_pass(clkp);
        if (passed && composed) play_MIDI(102, midi_play_volume);
        // The arena is refreshed only after a successful pass, since otherwise the engine's knot
        // has not been changed by it.
        if (passed) clk_copy_to_arena(clkp);
        return;
    }
    if (npar >= 2 && scom(w, "mark")) {
        // Without a number one find is enough to run the command; `mark 3` asks for at least
        // three. The marks are in place before the command runs, and the count is reported after
        // it.
        const int threshold = npar >= 3 ? ints[2] : 1;
        int count = 0;
        with_mark_group([&] {
            count = parsites ? numb_parsites(clkp, mark_parsite) : numb_tight_clasps(clkp, mark_tight_clasp);
        });
        if (count >= threshold && !command.empty()) run_line(command.c_str());
        count_report(count);
        return;
    }
    count_report(parsites ? numb_parsites(clkp) : numb_tight_clasps(clkp));
}

void recombo_option(char words[][command_word_size], int* ints, int npar) {
    const char* w = words[2];
    if (npar < 2) {
        if (nuthin_loaded()) return;
        // Called without a callback, this recombines the knot, so the arena is copied afterwards.
        // The calls below that pass a callback use it to look at the sites and do not touch the
        // arena.
        const int n = bfacf_perform_recombination(clkp);
        if (par_verbose) print_formatted("number of sites is: %d\n", n);
        clk_copy_to_arena(clkp);
        return;
    }
    if (scom(w, "showsites")) {
        if (nuthin_loaded()) return;
        int count = 0;
        with_mark_group([&] {
            if (doing_graphics) txtDeleteGroup(mark_group);
            count = bfacf_perform_recombination(clkp, mark_recombo);
        });
        count_report(count);
        // A further word, whatever it is, also stops the idle command.
        if (npar >= 3) run_line("idle");
    } else if (scom(w, "stats")) {
        const char* s = words[3];
        if (npar >= 4 && scom(s, "open")) {
            recombo_open(words[4]);
        } else if (npar >= 3 && scom(s, "close")) {
            if (!recombo_record.fp) {
                complain("!nothing open that can be closed");
                return;
            }
            print_formatted("closing recombo record file `%s'\n", recombo_record.name.c_str());
            fclose(recombo_record.fp);
            recombo_record.fp = nullptr;
        } else if (npar >= 3 && scom(s, "write")) {
            recombo_write(npar >= 4 ? words[4] : "");
        } else if (npar >= 3 && scom(s, "range")) {
            // The column headings of an open file were written for the range in force, so the
            // range stays fixed until the file is closed; the current values are still printed.
            if (recombo_record.fp) {
                complain("!operation not permitted whilst data recording!");
            } else if (npar == 5) {
                // the two ends in either order
                const int lo = std::min(ints[3], ints[4]), hi = std::max(ints[3], ints[4]);
                if (lo < 0 || hi > 16008) {
                    complain("!one or both of the values `%d' or `%d' are absurd", ints[3], ints[4]);
                    return;
                }
                recombo_min_distance = lo;
                recombo_max_distance = hi;
            }
            print_formatted("recording recombo sites at distances from %d to %d\n", recombo_min_distance,
                            recombo_max_distance);
        } else if (npar == 2) {
            // `recombo stats` alone adds the present sites to the tallies and prints nothing;
            // `write` reports them.
            if (nuthin_loaded()) return;
            bfacf_perform_recombination(clkp, recombo_record_values);
        }
    } else if (scom(w, "limit")) {
        set_boolean(&clk_recombo_limit, words[3], ints[2], npar - 1, "recombo limiting");
    } else if (scom(w, "direct")) {
        set_boolean(&clk_recombo_direct, words[3], ints[2], npar - 1, "recombo direct");
    } else if (scom(w, "list")) {
        if (nuthin_loaded()) return;
        bfacf_perform_recombination(clkp, recombo_list);
    } else if (scom(w, "orient")) {
        if (nuthin_loaded()) return;
        // Both flags must be up before the search. The silent flag is dropped straight after it,
        // while keep_looking is left for recombo_orient, which reads it to learn whether a site
        // was found.
        recombo_orient_keep_looking = true;
        recombo_list_silent = true;
        bfacf_perform_recombination(clkp, recombo_orient_find);
        recombo_list_silent = false;
        recombo_orient();
    } else if (scom(w, "distance")) {
        if (npar >= 3) clk_min_arc_length_distance = ints[2];
        if (npar >= 4) clk_max_arc_length_distance = ints[3];
        std::string text = std::to_string(clk_min_arc_length_distance) + " <= arc length distance";
        // A maximum of 0 stands for no upper limit and is left out of the text.
        if (clk_max_arc_length_distance) text += " <= " + std::to_string(clk_max_arc_length_distance);
        output_long_text(text + "\n");
    } else {
        complain("!unknown option");
    }
}

void moves_option(bool sum_only) {
    if (nuthin_loaded()) return;
    int m = 0, z = 0, p = 0;
    // m, z and p count the moves that change the length by -2, 0 and +2, the same tags under which
    // they are recorded below. The `entropy` option prints just the sum but records the same four
    // values.
    bfacf_number_moves(clkp, &m, &z, &p);
    if (sum_only)
        print_formatted("%d\n", m + z + p);
    else
        print_formatted("%d %d %d %d\n", m, z, p, m + z + p);
    if (recording_data) {
        data_record('T', m + z + p);
        data_record('B', m, -2);
        data_record('B', z, 0);
        data_record('B', p, 2);
    }
}

void statistics_option() {
    if (nuthin_loaded()) return;
    int a = 0, b = 0, c = 0, d = 0;
    clk_get_statistics(clkp, &a, &b, &c, &d);
    // One hundredth of the total, so that dividing by it gives a percentage: 10 of 50 is 10 / 0.5
    // = 20. Taking at least 1 avoids a division by zero before there are any counts.
    const double t = std::max(1, a + b + c + d) / 100.0;
    print_formatted("case 1: %d (%.1f%%), case 2: %d (%.1f%%), case 3: %d (%.1f%%), case 4: %d (%.1f%%)\n", a,
                    a / t, b, b / t, c, c / t, d, d / t);
}

void length_option(char words[][command_word_size], int* ints, int npar) {
    const char* w = words[2];
    if (npar >= 3 && scom(w, "window")) {
        const int n = ints[2];
        if (n < 1 || n > 50000000) {
            complain("!Inappropriate length of %d for window size", n);
            return;
        }
        // The window starts full of zeros and the average divides by its whole size, so the mean
        // is low until it has been filled: one stored length of 20 in a window of 4 gives 5.
        bfacf_length_window.assign(static_cast<size_t>(n), 0);
        bfacf_length_window_next = 0;
        print_formatted("Length window of size %d allocated\n", n);
    } else if (npar >= 2 && (scom(w, "average") || scom(w, "saverage"))) {
        if (bfacf_length_window.empty()) {
            complain("!length window not allocated");
            return;
        }
        double sum = 0;
        for (int v : bfacf_length_window) sum += v;
        const double mean = sum / static_cast<double>(bfacf_length_window.size());
        // The first letter separates the two words: `average` prints the mean, `saverage` is
        // silent, and both record it while data recording is on.
        if (w[0] == 'a') print_formatted("%f\n", mean);
        if (recording_data) data_record('M', mean);
    } else if (npar >= 2 && scom(w, "show")) {
        std::string text;
        // At most 30 entries are shown, in slot order; after the ring has wrapped this is not the
        // order of time.
        for (size_t i = 0; i < bfacf_length_window.size() && i < 30; i++)
            text += std::to_string(bfacf_length_window[i]) + " ";
        output_long_text(text + "\n");
    }
}

void news_option(const char* word, const char* next, int npar) {
    // A capital first letter means the word is itself a NEWS string to load. The option words are
    // in lower case, so the two cannot be confused.
    if (npar >= 2 && word[0] >= 'A' && word[0] <= 'Z') {
        bfacf_load_news(word);
        return;
    }
    if (nuthin_loaded()) return;
    // The code has one letter per edge; the extra 8 leave room for the terminator.
    std::vector<char> text(static_cast<size_t>(clkp->used) + 8);
    get_NEWS(text.data(), clkp);
    std::string code = text.data();
    if (npar >= 2 && (scom(word, "canonical") || scom(word, "standard")))
        newsstand_fast(code, false);
    else if (npar >= 2 && (scom(word, "acanonical") || scom(word, "astandard")))
        newsstand_fast(code, true);
    output_long_text(code + "\n");
    // This loads the code as it now stands, so together with `canonical` the knot is replaced by
    // its standard form.
    if (npar >= 3 && scom(next, "load")) bfacf_load_news(code);
}

void distance_option(int* ints, int npar) {
    if (npar < 7) {
        complain("!requires six coordinate values");
        return;
    }
    if (!clkp) return;
    int a[3] = {ints[1], ints[2], ints[3]}, b[3] = {ints[4], ints[5], ints[6]};
    const int d = clk_arc_length_distance(clkp, a, b);
    // The two negative results say which end failed: -1 the first point, -2 the second.
    if (d == -1 || d == -2) {
        const int* s = d == -1 ? a : b;
        complainf("!no edge starting at (%d, %d, %d)", s[0], s[1], s[2]);
        return;
    }
    if (d == 1000000000)
        output_it("inf\n");
    else
        print_formatted("%d\n", d);
}

void efreeze_option(int* ints, int npar) {
    if (!clkp) return;
    int at[3];
    // Three numbers are the coordinates of the edge's start. With fewer, the first is taken as a
    // bead number, whose arena position is used.
    if (npar >= 4) {
        at[0] = ints[1], at[1] = ints[2], at[2] = ints[3];
    } else if (npar >= 2) {
        const int b = ints[1];
        if (b < 0 || b >= number_of_beads) {
            complain("!hilarious choice of `%d' for bead number, ignoring", b);
            return;
        }
        copy_vector(at, location[b]);
    } else {
        return;
    }
    if (!freezeEdge(clkp, at)) complainf("!no edge found starting at (%d, %d, %d)", at[0], at[1], at[2]);
}

void span_freeze_edges() {
    for (int b = 0; b < number_of_beads; b++) {
        const int n = next_bead[b];
        // Beads without a successor are skipped, and so is an edge unless both ends have x at or
        // below -0.5. On the lattice that means x = -1 or less, with half a unit to spare for
        // jitter.
        if (n < 0 || location[b][0] > -0.5 || location[n][0] > -0.5) continue;
        if (par_verbose) print_formatted("clk efreeze %d\n", b);
        run_line_formatted("clk efreeze %d", b);
    }
}

void canload_option() { output_it(check_if_safe() ? "true\n" : "false\n"); }

}  // namespace

bool bfacf_try_standard_dir(const std::string& name) {
    // A name ending in .txt is not retried. This is the one case that returns false; true means
    // that the load line below has been run.
    if (name.size() >= 4 && name.compare(name.size() - 4, 4, ".txt") == 0) return false;
    bfacf_last_knot_name = name;
    print_formatted("couldn't find `%s', so looking for %s_coords.txt in standard directory...\n", name.c_str(),
                    name.c_str());
    // The path contains a slash, so load_named_file uses it directly and cannot come back to this
    // fallback if the file is absent.
    run_line_formatted("bfacf load bfacf/initial/%s_coords.txt", name.c_str());
    return true;
}

bool bfacf_load_news(const std::string& code) {
    // Coordinates are kept three to a point, starting at the origin. NESW gives (0,0,0), (0,1,0),
    // (1,1,0), (1,0,0) and (0,0,0) again, one point more than there are letters.
    std::vector<int> pts(3, 0);
    size_t i = 0;
    // D to W spans the six direction letters. Another letter inside the span is caught by the
    // default case, and a character outside it ends the loop early and is caught by the length
    // test after it.
    for (; i < code.size() && code[i] >= 'D' && code[i] <= 'W'; i++) {
        int step[3] = {0, 0, 0};
        switch (code[i]) {
            case 'N': step[1] = 1; break;
            case 'E': step[0] = 1; break;
            case 'W': step[0] = -1; break;
            case 'S': step[1] = -1; break;
            case 'U': step[2] = 1; break;
            case 'D': step[2] = -1; break;
            default: complain("!not a NEWS string"); return false;
        }
        const size_t last = pts.size() - 3;
        for (int k = 0; k < 3; k++) pts.push_back(pts[last + k] + step[k]);
    }
    if (i != code.size()) {
        complain("!not a NEWS string");
        return false;
    }
    const size_t n = code.size(), end = pts.size() - 3;
    // The path closes only if its last point is the origin again.
    if (pts[end] != 0 || pts[end + 1] != 0 || pts[end + 2] != 0) {
        complain("!knot doesn't close up");
        return false;
    }
    // Four steps make the shortest proper loop. This also stops an empty string and one such as
    // NS, which both pass the closing test.
    if (n <= 3) {
        complain("!too short of a NEWS string");
        return false;
    }
    // Five beads are kept free below the limit, and the test comes before the bead arrays are
    // written.
    if (static_cast<int>(n) + 5 > max_number_beads) {
        complain("!too many edges (%d) to show!", static_cast<int>(n));
        return false;
    }
    // The arena is changed only from here on, so a refused string leaves the link in it as it was.
    // The final point is not stored, because the closed component already joins the last bead to
    // the first.
    number_of_beads = static_cast<int>(n);
    for (size_t b = 0; b < n; b++)
        for (int k = 0; k < 3; k++) location[b][k] = pts[3 * b + k];
    number_of_components = 1;
    links[0].first = 0;
    links[0].last = static_cast<int>(n) - 1;
    links[0].closed = true;
    // The neighbour links are rebuilt from the new component record before the command lines below
    // work on the beads.
    fix_next_prev_numbering();
    run_line("centre");
    run_line("trans to lattice");
    run_line("bfacf load");
    return true;
}

// Prints the NEWS code and returns the number of sticks when there are at most limit of them. The
// 0 returned otherwise tells the `stick` option to report nothing.
int bfacf_save_stick(int limit, CubicLatticeKnot* clk) {
    if (!clk) {
        if (limit >= 0) run_line("bfacf news");
        return 0;
    }
    const int sticks = bfacf_number_sticks(clk);
    if (sticks > limit) return 0;
    run_line("bfacf news");
    return sticks;
}

void bfacf(char words[][command_word_size], int* ints, double* reals, unsigned char*, int npar) {
    // The default lattice is set up on the first call, before the option is examined, so the
    // options find one in place; `bfacf size` can replace it later.
    if (!bfacf_first_use_done) {
        bfacf_first_use_done = true;
        init_lattice_size(256, 256, 256);
    }
    if (npar < 1) return;
    const char* word = words[1];
    // bfacf_option turns the typed word, the parameter count and the second word into one full
    // option name, with forms such as `fill tube` or `clear shape`. A null result becomes an empty
    // string and is reported as unknown.
    const std::string option_name = [&] {
        const char* o = bfacf_option(word, npar, npar >= 2 ? words[2] : "");
        return std::string(o ? o : "");
    }();
    const std::string& o = option_name;
    if (o.empty()) {
        complain("!clk: unknown option `%s'", word);
        return;
    }
    const int n1 = ints[1];
    if (o == "init") {
        // `init knotmode` repairs the drawing mode alone and leaves the engine and its settings
        // untouched.
        if (npar >= 2 && scom(words[2], "knotmode")) {
            if (knot_drawing_mode == 0 || knot_drawing_mode % 2) knot_drawing_mode = 18;
            par_dirty = 1;
            return;
        }
        full_init();
    } else if (o == "size") {
        // A single size is repeated for the three axes.
        set_lattice_size(ints[1], npar == 2 ? ints[1] : ints[2], npar == 2 ? ints[1] : ints[3], npar);
    } else if (o == "mar11" || o == "sfreeze") {
        span_freeze_edges();
    } else if (o == "canload") {
        canload_option();
    } else if (o == "load") {
        load_option(words, npar);
    } else if (o == "minedges") {
        if (!clkp || npar < 3) return;
        // The stored minimum is the typed number plus 2, so `minedges 0 10` makes `info` show min
        // 12 for component 0.
        int i = 0;
        for (_comp* c = clkp->first_comp; c; c = c->next, i++)
            if (i == ints[1]) c->min_edges = ints[2] + 2;
    } else if (o == "combine") {
        combine_option(words, npar);
    } else if (o == "prestep") {
        if (npar >= 2) bfacf_prestep_command = words[2];
        if (bfacf_prestep_command.empty())
            output_it("pre-step command not set\n");
        else
            print_formatted("pre-step command set to `%s'\n", bfacf_prestep_command.c_str());
    } else if (o == "step") {
        step_option(npar, n1);
    } else if (o == "tstep") {
        tstep_option(npar, n1);
    } else if (o == "ntarget") {
        if (npar < 2) return;
        bfacf_target_new = n1;
        print_formatted("targetNew set to %d\n", bfacf_target_new);
    } else if (o == "target") {
        target_option(words, ints, npar);
    } else if (o == "nap") {
        if (npar < 2) return;
        if (scom(words[2], "now")) {
            if (bfacf_nap > 0) nap_time(bfacf_nap);
        } else {
            bfacf_nap = reals[1];
        }
    } else if (o == "z") {
        z_option(words, ints, reals, npar);
    } else if (o == "q") {
        if (npar >= 2) {
            bfacf_q = reals[1];
            init_q_probs();
        } else {
            print_formatted("q = %f\n", bfacf_q);
        }
    } else if (o == "zlen") {
        zlen_option(n1);
    } else if (o == "prob") {
        prob_option(ints, reals, npar);
    } else if (o == "copy") {
        // Edits that are still waiting for a refill are settled before the copy, and centring
        // follows only if there was something to copy.
        refill_if_needed();
        if (clk_copy_to_arena(clkp)) centre_if_auto();
    } else if (o == "astep") {
        astep_option(npar, n1);
    } else if (o == "freeze" || o == "thaw") {
        if (!clkp || npar < 2) return;
        const bool freeze = o == "freeze";
        if (freeze_component(clkp, n1, freeze)) print_formatted("Component #%d %s\n", n1, freeze ? "frozen" : "thawed");
    } else if (o == "efreeze") {
        efreeze_option(ints, npar);
    } else if (o == "ndinfo") {
        if (nuthin_loaded()) return;
        if (npar < 2) {
            complain("!needs a filename");
            return;
        }
        if (clk_verbose_knot_path_info(clkp, words[2]))
            print_formatted("detailed knot path information written to file `%s'\n", words[2]);
        else
            complain("!couldn't write to file `%s'", words[2]);
    } else if (o == "distance") {
        distance_option(ints, npar);
    } else if (o == "check") {
        if (nuthin_loaded()) return;
        if (clk_check_lattice(clkp)) {
            output_it("lattice checks out\n");
            run_line("bfacf fill");
        } else {
            output_it("oh oh\n");
        }
    } else if (o == "centre") {
        set_boolean(&bfacf_auto_centre, words[2], n1, npar, "auto-centering");
    } else if (o == "energy") {
        set_boolean(&bfacf_energy_filtering, words[2], n1, npar, "energy filtering");
        // The knot carries its own copy of the flag, so a loaded one has to be told as well.
        if (clkp) clkp->energy_mode = static_cast<unsigned char>(bfacf_energy_filtering);
        if (bfacf_energy_filtering) energy_text();
    } else if (o == "epar") {
        epar_option(words, reals, npar);
    } else if (o == "equilateral") {
        set_boolean(&equilateral, words[2], n1, npar, "equilateral");
    } else if (o == "write") {
        if (nuthin_loaded()) return;
        if (!fp_write_sequence) {
            complain("!no sequence open for writing");
            return;
        }
        output_CUBE(fp_write_sequence, clkp);
    } else if (o == "search") {
        if (npar < 2) return;
        bfacf_search = n1 != 0;
        // Turning the search on forgets the best saved length, so the next candidate counts as the
        // first. min_seen and the target keep their values.
        if (bfacf_search) bfacf_min_found = 2000000000;
        if (par_verbose)
            print_formatted("Searching for minimal step candidate is turned %s", bfacf_search ? "on.\n" : "off.\n");
        if (npar >= 3 && bfacf_search) {
            bfacf_search_find_command = words[3];
            print_formatted("will execute command `%s' when new minimum found\n", words[3]);
        }
    } else if (o == "fill") {
        refill();
    } else if (o == "news") {
        news_option(npar >= 2 ? words[2] : "", npar >= 3 ? words[3] : "", npar);
    } else if (o == "fill 0moves" || o == "clear 0moves") {
        if (!clkp) return;
        // The first letter of the full option name tells filling from clearing. The knot's own
        // sites are written again at once, so the refill flag is not needed.
        fill_clear_0moves(clkp, o[0] == 'f' ? 1 : 0);
        fill_lattice(clkp);
    } else if (o == "fill tube" || o == "clear tube") {
        tube_option(o[0] == 'f');
    } else if (o == "object") {
        object_option(words, ints, npar);
    } else if (o == "fill shape" || o == "clear shape") {
        shape_option(o[0] == 'f', words, ints, reals, npar);
    } else if (o == "image") {
        image_option(words, ints, npar);
    } else if (o == "ldslab") {
        ldslab_option(ints, npar);
    } else if (o == "fitslab") {
        fitslab_option();
    } else if (o == "info") {
        info_option();
    } else if (o == "sphere") {
        if (npar >= 5) sphere_shell(reals[1], reals[2], reals[3], reals[4]);
    } else if (o == "box") {
        box_option(word, ints, npar);
    } else if (o == "invert") {
        if (!clkp) return;
        invert_lattice(clkp);
        // Inversion turns the knot's occupied sites into empty ones, so they have to be restored
        // before the next moves.
        bfacf_needs_refill = true;
        par_dirty = 1;
    } else if (o == "dilate") {
        if (!clkp) return;
        const bool curb = npar >= 2 && scom(words[2], "curb");
        if (curb) {
            output_it("dilating, avoiding the knot\n");
            // The knot's sites are taken out before the dilation, so just the obstacles grow.
            // Afterwards they are cleared and filled again, which leaves the knot's path as it
            // was.
            clear_lattice(clkp);
        }
        dilate_lattice(clkp);
        if (curb) {
            clear_lattice(clkp);
            fill_lattice(clkp);
        }
        par_dirty = 1;
    } else if (o == "wall") {
        wall_option(words, ints, npar);
    } else if (o == "smbox") {
        if (!clkp) return;
        const int m = npar >= 2 ? n1 : 1;
        int min[3], max[3];
        clk_get_extent(min, max, clkp);
        // The margin m is 1 by default: a knot from x = 0 to 4 gets walls at -1 and 5. The box
        // option does the work, including the refill of the knot.
        run_line_formatted("bfacf box %d %d %d %d %d %d", min[0] - m, min[1] - m, min[2] - m, max[0] + m, max[1] + m,
                           max[2] + m);
    } else if (o == "squish") {
        squish_option(word, ints, npar);
    } else if (o == "curb") {
        curb_option(words, ints, npar);
    } else if (o == "show") {
        show_option(words, ints, npar);
    } else if (o == "statistics") {
        statistics_option();
    } else if (o == "colour") {
        colour_option(words, npar);
    } else if (o == "length") {
        length_option(words, ints, npar);
    } else if (o == "recentre") {
        if (clkp) recentre_knot_in_lattice(clkp);
        par_dirty = 1;
    } else if (o == "plot") {
        plot_option(words, npar);
    } else if (o == "zoik" || o == "sequence") {
    } else if (o == "method") {
        method_option(words, npar);
    } else if (o == "jitter") {
        if (npar >= 2) bfacf_jitter = reals[1];
        print_formatted("jitter set to %f\n", bfacf_jitter);
    } else if (o == "run") {
        if (!doing_graphics) {
            complain("!option only available in graphics mode");
            return;
        }
        // An empty engine also drops the running flag, so the state does not claim a run that
        // cannot go on.
        if (nuthin_loaded()) {
            bfacf_is_running = 0;
            return;
        }
        if (npar >= 2 && step_size_ok(n1)) bfacf_step_size = n1;
        // The step count 0 makes each idle call use the current step size, so `setstep` takes
        // effect during a run.
        run_line("idle \"bfacf step 0\"");
        run_line("reset sliders");
        // The flag is set before the report, which mentions the step size only while a run is on.
        bfacf_is_running = 1;
        blurt_method_info();
    } else if (o == "runtolength") {
        runtolength_option(n1);
    } else if (o == "nedges") {
        if (npar < 3) return;
        const int min = ints[1], max = ints[2];
        // The -1 stands for all components; a fourth parameter names a single one.
        if (clkp) clk_set_nedge_limit(clkp, min, max, npar >= 4 ? ints[3] : -1);
        if (npar >= 4)
            print_formatted("limiting component #%d to %d <= nedges <= %d\n", ints[3], min, max);
        else
            print_formatted("limiting all components to %d <= nedges <= %d\n", min, max);
        clk_minedges = min;
        clk_maxedges = max;
    } else if (o == "stop") {
        if (!doing_graphics) {
            complain("!option only available in graphics mode");
            return;
        }
        // An idle line without a command ends the repeated steps that `run` started.
        run_line("idle");
        bfacf_is_running = 0;
        panel_refresh();
    } else if (o == "setstep") {
        if (npar >= 2 && step_size_ok(n1)) bfacf_step_size = n1;
        print_formatted("step size set to %d\n", bfacf_step_size);
        panel_refresh();
    } else if (o == "test") {
        test_option();
    } else if (o == "tclasp" || o == "parsites") {
        clasp_option(o == "parsites", words, ints, npar);
    } else if (o == "mfunction") {
        mfunction_option(reals, npar);
    } else if (o == "recombo") {
        recombo_option(words, ints, npar);
    } else if (o == "fcoffset") {
        if (npar >= 4)
            for (int k = 0; k < 3; k++) clk_fill_offset[k] = ints[1 + k];
        print_formatted("fill/clear offset set to (%d, %d, %d)\n", clk_fill_offset[0], clk_fill_offset[1],
                        clk_fill_offset[2]);
    } else if (o == "ereport") {
        char text[300] = "";
        // an empty engine reports nothing
        energy_report(clkp, text, sizeof text);
        if (text[0]) output_it(text);
    } else if (o == "hash") {
        // Each size is a power of two and its mask one less: for n = 4 they are 16 and 15.
        if (npar >= 2 && scom(words[2], "info"))
            for (int n = 4; n <= 22; n++)
                print_formatted("hashsize(%d)=%d, hashmask(%d)=%d\n", n, 1 << n, n, (1 << n) - 1);
    } else if (o == "stick") {
        if (npar < 2) return;
        const int sticks = bfacf_save_stick(n1, clkp);
        if (sticks && clkp) {
            char period[100];
            get_time_period(period, elapsed_T());
            print_formatted("at %s, found stick candidate with %d sticks (%d steps)\n", period, sticks, clkp->used);
        }
    } else if (o == "nsticks") {
        if (nuthin_loaded()) return;
        print_formatted("%d\n", bfacf_number_sticks(clkp));
    } else if (o == "stos") {
        print_formatted("%f\n", bfacf_stos());
    } else if (o == "vtos") {
        print_formatted("%f\n", bfacf_vtos());
    } else if (o == "moves" || o == "entropy") {
        moves_option(o == "entropy");
    }
}

// One registration gives the handler two names, and the command lines built in this file use both,
// so neither can be dropped alone.
void DISPATCH_ndbfacf() { commandDispatch::addCallback("clk,bfacf", bfacf); }
