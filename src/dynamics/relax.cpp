// relax.cpp — the relaxation step in its fixed order, everything that runs steps (the idle callbacks
// of modes 1 and 13, the synchronous runs), the bead limit and the bodies of go, ago, rmsgo, snaff,
// bswap and fmax.
#include "dynamics/relax.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <strings.h>

#include "dynamics/forces.h"
#include "dynamics/pair_forces.h"
#include "dynamics/rotors.h"
#include "model/internal_knots.h"
#include "foundation/common_utilities.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/relaxation_hooks.h"
#include "foundation/run_flags.h"
#include "foundation/strings.h"
#include "foundation/text_helpers.h"
#include "invariants/proximity_map.h"
#include "model/arrays.h"
#include "model/graph.h"
#include "graphics/window_records.h"
#include "model/split.h"

// Moves the knot through relaxation steps and holds the commands built on them. A run is started
// either by loading relax_counter and a program mode, after which the idle callbacks take one step
// per call, or by a synchronous loop that calls relax_knot_one_step itself. Within a step the
// forces add up in acceleration, an integrator is chosen, the beads move, and hooks run between
// these stages. running_simulation gates it: a step does nothing unless it is set, and clearing it
// ends an idle run at its next callback.
int running_simulation = 0;
// Steps left in an idle run. It drops before it is tested, so a value of 2 gives steps on the
// calls that read 2 and 1, and the call that reads 0 stops the run.
int relax_counter = 0;
int relaxation_bead_limit = 3000;
void (*pre_relaxation_constraints)() = nullptr;
double rmsgo_timeout = 4.0;
unsigned char rmsgo_verbose = 1;
double too_big_message_time = 0.0;
double rmsgo_start_time = 0.0;
double rmsgo_check_time = 0.0;
double fps_last_step_time = 0.0;
double fps_frame_interval = 0.0;

namespace {
// step 9: a glued bead feels every bead of another mark, attracted by its opposite mark, and moves at once
void handle_identity_clusters_Cbead(int b) {
    double sum[3] = {0, 0, 0}, f[3];
    const int mark = cluster[b];
    for (int j = 0; j < number_of_beads; j++) {
        if (cluster[j] == mark) continue;
        // Marks 3 and -3 sum to 0 and attract through mechforce; any other differing pair,
        // including one with an unmarked bead, goes through elecforce.
        if (cluster[j] + mark != 0) elecforce(b, j, f);
        else mechforce(b, j, f);
        for (int k = 0; k < 3; k++) sum[k] += f[k];
    }
    // The sum replaces whatever the force stage gathered for this bead. Zeroing it after the move
    // below keeps move_beads from applying the same force twice.
    for (int k = 0; k < 3; k++) acceleration[b][k] = sum[k];
    double out[3];
    pfun_get_test_location(b, out);
    for (int k = 0; k < 3; k++) {
        location[b][k] = out[k];
        acceleration[b][k] = 0.0;
    }
}

void identity_clusters() {
    if (number_identity_clusters <= 0 || !cluster) return;
    for (int b = 0; b < number_of_beads; b++) {
        // Positive marks get the pairwise forces, negative ones move on the forces already
        // gathered, and 0 waits for move_beads. This runs before choose_integrator, so the
        // function pointer is still the one chosen earlier.
        if (cluster[b] > 0) {
            handle_identity_clusters_Cbead(b);
        } else if (cluster[b] < 0) {
            double out[3];
            pfun_get_test_location(b, out);
            for (int k = 0; k < 3; k++) {
                location[b][k] = out[k];
                acceleration[b][k] = 0.0;
            }
        }
    }
}

void choose_integrator() {
    // Other force types keep the pointer they find, such as the one rmasses_changed set. The
    // velocity-dependent forces belong to type 1 alone, and must be added before the beads move.
    switch (type_of_force) {
    case 1:
        if (par_velocity_dependant_force) do_velocity_dependant_forces();
        pfun_get_test_location = rmasses_on ? get_test_location_newtonian_massive : get_test_location_newtonian;
        break;
    case 2: pfun_get_test_location = rmasses_on ? get_test_location_massive : get_test_location; break;
    case 64: pfun_get_test_location = get_test_location_zdir; break;
    default: break;
    }
}

// step 12 under "none" and "fast": beads one at a time, each test seeing the beads already moved
void move_beads_checked() {
    // every move is clamped to max-dr, so a grid of the cylinders as they stand, their boxes grown by
    // close + max-dr, holds every cylinder a moved bead can come near during this step
    const double reach = std::fabs(par_max_mag_dr);
    // The small relative and absolute extras keep rounding from dropping a cylinder that lies
    // exactly at the limit. A margin that is slightly too generous costs only extra tests.
    const double margin = (par_close + reach) * (1 + 1e-12) + 1e-9;
    const bool grid = relax_use_fast_path && std::isfinite(margin) && std::isfinite(reach) &&
                      relaxation_cylinder_grid.build(margin);
    auto test = grid ? check_test_location_grid : check_test_location;
    auto move = [&](int b, int n1, int n2, int c) {
        double trial[3];
        pfun_get_test_location(b, trial);
        // Both adjoining segments must pass at the trial position, otherwise the bead stays put
        // and counts as frozen. An open end has one segment and passes -1 for n2.
        if (test(trial, b, n1, c) && (n2 < 0 || test(trial, b, n2, c))) {
            for (int k = 0; k < 3; k++) location[b][k] = trial[k];
        } else {
            number_frozen++;
        }
    };
    for (int c = 0; c < number_of_components; c++) {
        const FilamentC& l = links[c];
        if (l.closed) {
            for (int b = l.first; b <= l.last; b++) move(b, next_bead[b], prev_bead[b], c);
        } else {
            move(l.first, next_bead[l.first], -1, c);
            move(l.last, prev_bead[l.last], -1, c);
            // Interior beads follow after both ends. For beads 4 to 6 only 5 is moved here; for a
            // component of beads 4 and 5 the range runs from 5 to 4 and is empty.
            for (int b = next_bead[l.first]; b <= prev_bead[l.last] && b > l.first; b++)
                move(b, next_bead[b], prev_bead[b], c);
        }
    }
}

void move_beads() {
    switch (collision_constraint) {
    case 1:
        for (int b = 0; b < number_of_beads; b++) {
            double out[3];
            pfun_get_test_location(b, out);
            for (int k = 0; k < 3; k++) location[b][k] = out[k];
        }
        break;
    case 2:
    case 4: move_beads_checked(); break;
    default: break;
    }
}

// An interval of 5 is due at iterations 0, 5 and 10. The first test also keeps a zero interval
// away from the modulo.
bool dstep_due() { return par_dstep < 1 || par_iteration % par_dstep == 0; }

// the conditional draw of the synchronous runs
void draw_if_due() {
    if (doing_graphics && dstep_due()) draw_frame_now();
}

void stop_idle_run() {
    set_program_mode(0);
    running_simulation = 0;
}
}  // namespace

void relax_knot_one_step() {
    if (!running_simulation || !main_looping) return;
    update_constants();
    // Graph mode leaves here: relax_graph does its own forces, moves and iteration count, and none
    // of the hooks below run.
    if (par_graph_mode) {
        relax_graph(1);
        return;
    }
    relaxation_step_begins.run();
    if (pre_relaxation_constraints) pre_relaxation_constraints();
    number_frozen = 0;
    par_location_dirty = 1;
    par_dirty = 1;
    relaxation_before_forces.run();
    // The forces below add up in this array, so it must start from zero; whatever a before-forces
    // hook left in it is lost.
    for (int b = 0; b < number_of_beads; b++) acceleration[b][0] = acceleration[b][1] = acceleration[b][2] = 0.0;

    if (par_anchor) do_anchor_forces();
    if (par_mech_force) do_mech_forces();
    if (par_alt_mech_force) do_alt_mech_forces();
    if (par_thermal_force) do_thermal_forces();
    if (par_elec_force) do_elec_forces();
    if (par_alt_elec_force) do_elec_forces_alt();
    if (par_gravity) do_gravity_forces();
    if (par_bend_force) do_bend_forces();
    if (par_external_force) relaxation_plugin_forces.run();
    if (par_end_force) do_end_forces();
    if (par_tangent_force) do_tangent_force();
    if (par_symmetrical_energy_force) do_symmetrical_energy_forces();
    if (rocket_push_or_pull) do_rocket_push_pull();
    if (rotoring == 1) rotor_move();

    // Needs the complete sums, since beads with negative marks move on them here. The hook that
    // follows finds marked beads already moved and their accelerations at zero.
    identity_clusters();
    relaxation_after_forces.run();

    choose_integrator();
    move_beads();

    if (par_wall) fix_beads_wrt_wall();
    relaxation_after_move.run();
    if (par_auto_split_stuck_cylinders > 0 && par_iteration % par_auto_split_stuck_cylinders == 0)
        split_knot("stuck", 0, 0, 1, 0.0);
    if (par_fix_cofm) centre_knot_on_mass();
    if (par_verbose == 7) printf("%f %f %f\n", force1[0] * 100000, force1[1] * 100000, force1[2] * 100000);
    if (doing_graphics) {
        select_view_window();
        if (dstep_due()) relaxation_frame.run();
    }
    par_iteration++;
    // Reaching the target only clears the flag: an idle run ends at its next callback, and further
    // calls return at the top until a runner sets it again.
    if (par_iteration >= par_iteration_target) running_simulation = 0;
    relaxation_after_step.run();
    if (map_window_opened == 1) map_refresh();
}

// ---- idle callbacks

namespace {
// a run started by a line from outside stops when that line's budget, which it took along, has passed
bool idle_run_goes_on(int before) {
    return before >= 1 && running_simulation && !stop_requested() && !idle_run_budget_passed();
}
}  // namespace

void relax_knot() {
    const int before = relax_counter--;
    if (idle_run_goes_on(before)) {
        relax_knot_one_step();
        return;
    }
    stop_idle_run();
    if (par_dstep >= 22) draw_frame_now();
    refreshWindow(1);
}

void relax_knot_limit_fps() {
    const int before = relax_counter--;
    if (idle_run_goes_on(before)) {
        double now = elapsed_T();
        while (now < fps_last_step_time + fps_frame_interval) now = elapsed_T();
        // The wait above is a busy loop that holds up the caller. Storing the actual time, not the
        // planned one, means a late step is not made up by faster ones afterwards.
        fps_last_step_time = now;
        relax_knot_one_step();
        return;
    }
    stop_idle_run();
    refreshWindow(1);
}

// ---- starting runs

void do_n_relaxation_steps_normal(int n) {
    if (!doing_graphics) {
        do_n_relaxation_steps_atomic(n);
        return;
    }
    if (par_graph_mode) {
        complain("Not implemented yet.");
        return;
    }
    if (n >= 1) {
        running_simulation = 1;
        // The counter is loaded only after this check, which sets it to -1 when it reports a
        // refusal. During its quiet period the check refuses without touching any run state, so
        // the flag is cleared here.
        if (too_big_to_relax() == 1) {
            // a refused run must not look like a running one
            running_simulation = 0;
            return;
        }
        relax_counter = n;
        carry_outside_budget_to_idle_run();
        saveForUndo();
        set_program_mode(1);
    } else {
        running_simulation = 0;
        relax_counter = 0;
        set_program_mode(0);
    }
}

void do_n_relaxation_steps_limit_fps(int n) {
    if (!doing_graphics) {
        do_n_relaxation_steps_atomic(n);
        return;
    }
    if (par_graph_mode) {
        complain("Not implemented yet.");
        return;
    }
    running_simulation = 1;
    relax_counter = std::max(n, 1);
    carry_outside_budget_to_idle_run();
    set_program_mode(13);
}

void relax_knot_N(int n) {
    if (too_big_to_relax() == 1) return;
    if (!running_simulation) {
        relax_counter = 0;
        set_program_mode(0);
    } else {
        // n is taken as given, so a value below 1 makes the next callback stop the run. Unlike the
        // do_n forms, this does not raise running_simulation; it only continues a run already
        // flagged.
        relax_counter = n;
        carry_outside_budget_to_idle_run();
        saveForUndo();
        set_program_mode(1);
    }
}

void relax_knot_N_limit_fps(int n) {
    if (running_simulation) {
        relax_counter = n;
        carry_outside_budget_to_idle_run();
        set_program_mode(13);
    } else {
        relax_counter = 0;
        set_program_mode(0);
    }
}

void do_n_relaxation_steps_atomic(int n) {
    if (par_graph_mode) {
        complain("not implemented yet");
        return;
    }
    running_simulation = 1;
    const int count = std::max(n, 1);
    relaxation_run_starts.run();
    // A stop that is already pending gives no step at all; the timed form below tests after its
    // step and so goes through its loop at least once.
    for (int i = 0; i < count && !stop_requested(); i++) {
        relax_knot_one_step();
        if (exhibit_mode && exhibit_interrupted) return;
        draw_if_due();
    }
    running_simulation = 0;
}

void do_n_relaxation_steps_atomic(int n, double seconds) {
    if (par_graph_mode) {
        complain("Not implemented yet.");
        return;
    }
    const int count = std::max(n, 1);
    running_simulation = 1;
    if (par_verbose) {
        char line[160];
        snprintf(line, sizeof line, "Relaxing for %d iterations or %.1f seconds, whichever is less\n", count, seconds);
        output_it(line);
    }
    relaxation_run_starts.run();
    const double start = elapsed_T();
    for (int i = 1;; i++) {
        relax_knot_one_step();
        if (exhibit_mode && exhibit_interrupted) return;
        draw_if_due();
        if (elapsed_T() - start > seconds || i >= count || stop_requested()) break;
    }
    running_simulation = 0;
}

int too_big_to_relax() {
    if (!doing_graphics || number_of_beads <= relaxation_bead_limit) return 0;
    const double now = elapsed_T();
    if (too_big_message_time + 5.3232 > now) return 1;
    char line[200];
    snprintf(line, sizeof line, "\n *** Number of beads (%d) exceeds the limit allowed for relaxation (%d)",
             number_of_beads, relaxation_bead_limit);
    output_it(line);
    snprintf(line, sizeof line, "\n     To increase the limit, enter the command `go beadlimit %d'\n",
             number_of_beads + 1);
    output_it(line);
    relax_counter = -1;
    set_program_mode(0);
    running_simulation = 0;
    if (par_dstep >= 22) draw_frame_now();
    refreshWindow(1);
    too_big_message_time = now + 5.3232;
    return 1;
}

void set_relaxation_bead_limit(int limit, int flag) {
    if (flag) relaxation_bead_limit = limit;
    if (par_verbose >= 2) output_it("relaxation bead limit set to %d\n", relaxation_bead_limit);
}

// ---- rmsgo

double rms_distance_from_spare() {
    double sum = 0.0;
    for (int b = 0; b < number_of_beads; b++)
        for (int k = 0; k < 3; k++) {
            const double d = location[b][k] - spare_bead_buffer[b][k];
            sum += d * d;
        }
    // The sum is not divided by the bead count, so the result grows with the knot: 100 beads each
    // moved by 0.1 give sqrt(100 * 0.01) = 1.
    return std::sqrt(sum);
}

void rmsgo_start() {
    rmsgo_start_time = elapsed_T();
    // This copy is the reference that rms_distance_from_spare measures from, so it must be taken
    // before relax_until_rms_distance, and nothing may reuse the spare buffer in between.
    copy_location_to_spare_bead_buffer();
}

void relax_until_rms_distance(double D) {
    rmsgo_check_time = elapsed_T() + 5.0;
    running_simulation = 1;
    int steps = 0;
    for (;;) {
        // The negated comparison matters for NaN: D > distance is then false, so the loop ends
        // instead of running on.
        if (!(D > rms_distance_from_spare()) || stop_requested()) break;
        relax_knot_one_step();
        if (doing_graphics && dstep_due()) draw_everything_now();
        steps++;
        const double now = elapsed_T();
        // The clock runs from rmsgo_start, not from this call, and is read only after a step, so a
        // step can still be taken when the time is already up.
        if (now - rmsgo_start_time > rmsgo_timeout) {
            if (rmsgo_verbose == 1) output_it("timed out after " + plural(steps, "step") + "\n");
            running_simulation = 0;
            return;
        }
        if (doing_graphics && now > rmsgo_check_time) {
            rmsgo_check_time = now + 5.0;
            if (run_interrupt_requested()) {
                complain("!rmsgo operation interrupted by user");
                break;
            }
        }
    }
    running_simulation = 0;
    if (rmsgo_verbose == 1) output_it(plural(steps, "step") + "\n");
}

// ---- snaff

void relax_and_output_ppm(const char* name, int rows, int steps) {
    if (refuse_file_writing("snaff")) return;
    char file_name[300];
    const size_t len = strlen(name);
    // A name such as trace.PPM is kept, while trace becomes trace.ppm. The length test keeps the
    // pointer from going before the start of a short name.
    if (len >= 4 && strcasecmp(name + len - 4, ".ppm") == 0) snprintf(file_name, sizeof file_name, "%s", name);
    else snprintf(file_name, sizeof file_name, "%s.ppm", name);
    FILE* f = nullptr;
    if (!open_file(file_name, "wb", &f)) return;
    char line[400];
    snprintf(line, sizeof line, "Writing a PPM trace image file of size %dx%d pixels, %d relaxation steps per row.\n",
             number_of_beads, rows, steps);
    output_it(line);
    fprintf(f, "P6\n%d %d\n255\n", number_of_beads, rows);
    const double s = par_vscale / 0.35;
    for (int r = 0; r < rows; r++) {
        for (int b = 0; b < number_of_beads; b++)
            for (int k = 0; k < 3; k++) {
                // This works out as 0.05 * s * x + 0.5. With par_vscale 0.35, s is 1, so -10 maps
                // to 0, 0 to 0.5 (byte 127) and 10 to 1 (byte 254).
                double v = (location[b][k] + 10 / s) * 0.05 * s;
                if (v > 1.0) v = 1.0;
                // Negative and NaN values are sent to 0 first, because converting a NaN or
                // out-of-range double to unsigned char is undefined.
                const unsigned char byte = v < 0 || !(v == v) ? 0 : static_cast<unsigned char>(v * 254);
                fputc(byte, f);
            }
        // The row is written before these steps, so the first one shows the starting shape. A
        // count of zero or less still asks for one step.
        do_n_relaxation_steps_atomic(steps);
        if ((r + 1) % 20 == 0) show_progress(r, rows);
    }
    if (fclose(f) != 0) return;
    snprintf(line, sizeof line, "\nImage data written to file `%s'.\n", file_name);
    output_it(line);
}

// ---- bswap and fmax

void swap_knot_buffers(const char* word1, const char* word2) {
    const char a = word1 ? word1[0] : 0, b = word2 ? word2[0] : 0;
    auto pair = [&](char x, char y) { return (a == x && b == y) || (a == y && b == x); };
    if (pair('l', 'v')) {
        std::swap(location, velocity);
        par_location_dirty = par_dirty = 1;
    } else if (pair('a', 'l')) {
        std::swap(acceleration, location);
        par_location_dirty = par_dirty = 1;
    } else if (pair('l', 's')) {
        std::swap(location, spare_bead_buffer);
        par_location_dirty = par_dirty = 1;
    } else if (pair('a', 'v')) {
        std::swap(acceleration, velocity);
        par_dirty = 1;
    } else if (pair('a', 's')) {
        std::swap(acceleration, spare_bead_buffer);
        par_dirty = 1;
    } else if (pair('s', 'v')) {
        std::swap(spare_bead_buffer, velocity);
        par_dirty = 1;
    } else {
        complain("!Unknown or bad arguments.");
    }
}

void find_maximum_force_on_knot(const char* word) {
    // Starting below zero lets a bead with no force win. A NaN length never compares greater, and
    // with no beads the text shows -1 and bead -102.
    double best = -1.0;
    int bead = -102;
    for (int b = 0; b < number_of_beads; b++) {
        const double* a = acceleration[b];
        const double m = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
        if (m > best) {
            best = m;
            bead = b;
        }
    }
    char line[120];
    snprintf(line, sizeof line, "Maximum force of %f on bead %d", best, bead);
    output_it(line);
    if (word && scom(word, "set")) {
        par_maximum_force = best;
        output_it(" (`fmax' set)");
    }
    output_it(".\n");
}

bool refuse_file_writing(const char* command) {
    if (!run_securely) return false;
    complain("!`%s' writes files and is not allowed in secure mode", command);
    return true;
}

void reset_simulation() {
    running_simulation = 0;
}

void relax_graph(int n) {
    graph_colour_flag = false;
    const int count = number_of_beads;
    const bool list = graph_representation == 2 && adjacent_list;
    const bool matrix = graph_representation == 1 && adjacent;
    for (; n > 0 && main_looping && !stop_requested(); n--) {
        // Plain assignment, so this also clears the previous iteration's sums before the pair
        // forces add to them.
        for (int v = 0; v < count; v++)
            for (int k = 0; k < 3; k++) acceleration[v][k] = location[v][k] * par_central_potential;
        if (par_zforce > 0) {
            output_it("z ");
            for (int v = 0; v < count; v++) acceleration[v][2] += par_zforce;
        }
        double f[3];
        auto apply = [&](int i, int j, double scale) {
            for (int k = 0; k < 3; k++) {
                acceleration[i][k] += scale * f[k];
                acceleration[j][k] -= scale * f[k];
            }
        };
        if (list) {
            // springs only: the list keeps no repulsion between vertices that are not neighbours
            for (int i = 0; i < count; i++)
                for (int s = 0; s < 10 && adjacent_list[i][s] != end_of_list; s++) {
                    // The low 12 bits hold the neighbour and the bits above select the scaled
                    // spring: 0x1005 is vertex 5 with par_spring_strength_ratio, 0x0005 is vertex
                    // 5 at scale 1.
                    const int j = adjacent_list[i][s] & 0x0FFF;
                    // An edge listed at both of its ends is applied once, from the lower-numbered
                    // vertex; apply already gives the other end the opposite force.
                    if (j <= i || j >= count) continue;
                    alt_mechforce(i, j, f);
                    apply(i, j, (adjacent_list[i][s] >> 12) != 0 ? par_spring_strength_ratio : 1.0);
                }
        } else if (matrix) {
            for (int i = 0; i < count; i++) {
                const uint16_t* row = adjacent + graph_pair_index(i, i + 1, count);
                for (int j = i + 1; j < count; j++) {
                    // row starts at the pair (i, i + 1), so for i = 2 and j = 5 the entry is
                    // row[2]. Non-zero entries pull through mechforce, and the other pairs go
                    // through elecforce.
                    if (row[j - i - 1])
                        mechforce(i, j, f);
                    else
                        elecforce(i, j, f);
                    apply(i, j, 1.0);
                }
            }
        }
        const double limit = par_max_mag_dr;
        // Positions change only after all forces are summed, so the order of the vertices does not
        // affect the result.
        for (int v = 0; v < count; v++) {
            double d[3];
            for (int k = 0; k < 3; k++) d[k] = acceleration[v][k] * time_increment_scaled;
            const double length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
            // Shortens the move but keeps its direction: length 0.5 against a limit of 0.1 scales
            // each part by 0.2.
            if (length > limit)
                for (int k = 0; k < 3; k++) d[k] *= limit / length;
            for (int k = 0; k < 3; k++) location[v][k] += d[k];
            if (v > constrain_beyond) location[v][2] = 0.0;
        }
        par_location_dirty = 1;
        if (par_dstep <= 0 || par_iteration % par_dstep == 0) refreshWindow(0);
        par_iteration++;
    }
}
