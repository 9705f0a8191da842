// dna_commands.cpp — `ldna`: the DNA loop workbench driven by command.
#include "command/workbench/dna_commands.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>

#include "command/arguments.h"
#include "command/decoder.h"
#include "dynamics/relax.h"
#include "files/loading.h"
#include "foundation/common_utilities.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "foundation/run_flags.h"
#include "foundation/text_helpers.h"
#include "foundation/timer.h"
#include "foundation/vectors.h"
#include "graphics/window_records.h"
#include "invariants/acn.h"
#include "model/arrays.h"
#include "model/internal_knots.h"
#include "panels/panel_set.h"
#include "shell/events.h"
#include "workbench/dna.h"

namespace {
// Drives the DNA loop search from typed commands and panel action codes, and keeps the resulting
// pair in step with the display. A successful search measures the bead arrays and leaves two pairs
// to be fetched from the internal store as inv and dir, which the junction and export steps load
// again. dna_loop_type tells which pair is loaded, in its low two bits, with further bits for
// added strands; dna_solution_found gates the steps that need a finished pair. Loads of the pair
// run under an OwnLoad, so that the new-knot callback does not throw the loop away.
constexpr double deg = M_PI / 180.0;

// while this module loads, empties and rebuilds the loop pair or reads it from files, a new knot keeps the
// loop's overlays
int own_loads = 0;
// Raises the count for the scope it lives in, so early returns lower it again too. A counter,
// unlike a flag, can nest: dna_write_info holds one while load_pair opens another inside it.
struct OwnLoad {
    OwnLoad() { own_loads++; }
    ~OwnLoad() { own_loads--; }
};

// Copies the text into a writable buffer of command_word_size bytes before decoding, so literals
// can be passed and longer text is cut to fit.
void run(const char* text) {
    char line[command_word_size];
    snprintf(line, sizeof line, "%s", text);
    decode_line_nomemo(line);
}

// The attribute lets the compiler check arguments against the format. One call yields at most 399
// characters; the rest is cut.
__attribute__((format(printf, 1, 2))) void say(const char* format, ...) {
    char text[400];
    va_list ap;
    va_start(ap, format);
    vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    output_it_if_verbose(text);
}

double angle_deg(const double a[3], const double b[3]) {
    // Both vectors must be non-zero, since a zero length makes the quotient NaN and the clamp
    // passes NaN on. The clamp is for rounding: parallel vectors can give a cosine a hair above 1,
    // for which acos has no value.
    const double c = dot(a, b) / (magnitude(a) * magnitude(b));
    return acos(std::clamp(c, -1.0, 1.0)) / deg;
}

// loads the pair of the current type from the store; false after a complaint
bool fetch_current_pair(const char* unknown_message, bool with_value) {
    // Masks off the pre, post and Holliday marks. Storing t back after the load drops them for
    // good, because the reloaded pair has no added strands.
    const int t = dna_loop_type & 3;
    if (t == dna_inverse || t == dna_direct) {
        if (par_verbose) output_it(t == dna_inverse ? "\n\nFetching `inv' knot...\n" : "\n\nFetching `dir' knot...\n");
        OwnLoad own;
        loadInternally(t == dna_inverse ? "inv" : "dir", false, true, false);
        dna_loop_type = t;
        return true;
    }
    if (with_value) complain(unknown_message, t);
    else complain(unknown_message);
    return false;
}

// Takes the type from the caller instead of dna_loop_type and raises no complaint; a type other
// than dna_inverse loads `dir`. The assignment also clears the strand marks.
void load_pair(int type) {
    OwnLoad own;
    loadInternally(type == dna_inverse ? "inv" : "dir", false, true, false);
    dna_loop_type = type;
}

// Takes back the cylinder radius and colours set by dna_make_holliday_junction. The flag guards
// holliday_radius, which is stored just before the flag is raised, so a second call does nothing.
// Output is muted for the two commands and the previous setting is then put back.
void undo_holliday() {
    if (!hollidaying) return;
    const int silent = par_silent;
    par_silent = 1;
    par_radius_cylinder = holliday_radius;
    run("mcyl off");
    run("colour off");
    par_silent = silent;
    hollidaying = 0;
}

void print_intangle_range() {
    // The cosine falls as the angle grows, so the largest cosine gives the smallest angle: limits
    // of -1 and 1 print as 0.00 to 180.00.
    say("Requiring I to have interior angle from %.2f to %.2f degrees\n", acos(dna_intangle_cos_max) / deg,
        acos(dna_intangle_cos_min) / deg);
}

// The words start at index 1 and the numeric arrays at 0, so inside dna_test sub goes with ints[0]
// and arg with ints[1].
void ldna_handler(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar) {
    dna_test(words[1], words[2], ints, reals, types, npar);
}
}  // namespace

// Bit 256 of the draw mode switches the status text. When it is off the text display is turned off
// and nothing else is sent; when on, the label is rebuilt from dna_loop_type, so this must run
// after the type changes.
void dna_update_text() {
    if (!(dna_drawmode & 256)) {
        run("spec -vwt");
        return;
    }
    run("spec +vwt");
    run("font 4");
    const int t = dna_loop_type & 3;
    char status[80];
    // Neither 0 nor 3 names a pair, so both read as no solution.
    if (t == 0 || t == 3) snprintf(status, sizeof status, "No solution");
    else
        snprintf(status, sizeof status, "%s%s", t == dna_direct ? "Direct " : "Inverse ",
                 dna_loop_type & dna_holliday_bit ? "(Holliday Junction)"
                 : dna_loop_type & dna_post_bit   ? "(Post)"
                 : dna_loop_type & dna_pre_bit    ? "(Pre)"
                                                  : "");
    char line[160];
    snprintf(line, sizeof line, "nstring 30 30 \"%s\"", status);
    run(line);
}

// Repeats dna_create_arcs until it succeeds or a limit is passed. Success leaves statistics for
// both pairs and the direct pair loaded; failure leaves an empty knot and, with retry, a timer
// that starts the search again. limit_word is the limit as typed, needed to build that later
// command.
void dna_search(int ntrials, double tmax, bool retry, const char* limit_word) {
    char period[time_period_size];
    get_time_period(period, tmax);
    say("trial limit = %d, time limit = %.2fs (%s)\n", ntrials, tmax, period);
    say("looking for %.3f < acnI < %.3f, ", dna_acnI_min, dna_acnI_max);
    say("int angle %.2f-%.2f deg", acos(dna_intangle_cos_max) / deg, acos(dna_intangle_cos_min) / deg);
    say(", %.3f < acnD < %.3f, Nedges = %d, lengths = %.3f,%.3f R.\n", dna_acnD_min, dna_acnD_max, dna_nedges,
        dna_length0, dna_length1);
    // Cleared before the first trial, so a failed search does not leave an older solution flagged
    // as current.
    dna_solution_found = 0;
    const double start = elapsed_T();
    int trials = 0;
    bool found = false;
    // The clock is read only between trials, so a trial begun within the limit runs to its end and
    // the total time can exceed tmax.
    while (trials < ntrials && elapsed_T() <= start + tmax) {
        trials++;
        if (dna_create_arcs()) {
            found = true;
            break;
        }
    }
    if (found) {
        // Must be set before dna_make_pre_post below, which refuses to work without a solution.
        dna_solution_found = 1;
        // The arrays as dna_create_arcs left them count as the direct pair. space_writhe_sum is
        // read straight after each crossing calculation, before the next one can replace it.
        dna_stats_D.acn_tot = split_gauss_xing_number(dna_acn_split);
        dna_stats_D.sw_tot = space_writhe_sum;
        // Adds the post strands only to measure them; the load_pair calls that follow replace the
        // arrays and clear the post mark.
        dna_make_pre_post(104);
        dna_stats_D.acn_post = split_gauss_xing_number_interdomainal(dna_acn_split);
        dna_stats_D.sw_post = space_writhe_sum;
        load_pair(dna_inverse);
        dna_stats_I.acn_tot = split_gauss_xing_number(dna_acn_split);
        dna_stats_I.sw_tot = space_writhe_sum;
        // The direct pair is loaded last, so it is the one in the arrays when the solution is
        // recorded and displayed.
        load_pair(dna_direct);
        dna_record_solution();
        par_save_file_creation_date = 1;
        say("Success after %d trials, acnA = %f, acnB = %f.  Interior angle = %.2f degrees\n", trials,
            dna_stats_I.acn, dna_stats_D.acn, acos(std::clamp(dna_intang, -1.0, 1.0)) / deg);
        const DnaPairStats* pairs[2] = {&dna_stats_I, &dna_stats_D};
        for (int p = 0; p < 2; p++) {
            say(p == 0 ? "I: " : "\nD: ");
            for (int c = 0; c < 2; c++) {
                const double len = c == 0 ? pairs[p]->len0 : pairs[p]->len1;
                const double sep = c == 0 ? pairs[p]->sep0 : pairs[p]->sep1;
                // A separation of zero prints a ratio of 0 instead of dividing by it.
                say("comp #%d, len %f R, sep %f R, len/sep %f; ", c, len, sep, sep > 0 ? len / sep : 0.0);
            }
        }
        say("\n");
    } else {
        say("Search failed after %d trials.", trials);
        // Emptying the counts discards what the last trial left; the neighbour numbering is then
        // rebuilt to match.
        number_of_beads = number_of_components = 0;
        fix_next_prev_numbering();
        if (retry) {
            say(" Trying again in %.2f seconds...\n", 0.2);
            char line[command_word_size];
            // The retry goes back through the decoder as a fresh `ldna try` line, so the limit
            // word is parsed again and the new search gets the full limit, not what was left of
            // this one. The timer lets this call return first.
            snprintf(line, sizeof line, "ldna try %s", limit_word);
            arm_timer_function(0.2, line, 0);
        } else {
            say("\n");
        }
    }
    dna_update_text();
    const double took = elapsed_T() - start;
    // A clock difference of zero would make the rate a division by zero, so the line is then left
    // out.
    if (took > 0) say("Search took %.1f seconds (%.1f trials per second)\n", took, trials / took);
}

// Closes the two open loop strands with two new ones. Mode 103 joins t to u and v to w; the other
// mode, 104, joins t to w and u to v. The matching bit in dna_loop_type then records which was
// done.
void dna_make_pre_post(int mode) {
    if (!dna_solution_found) {
        complain("!dna_make_pre_post(): No solution found.");
        return;
    }
    // Exactly two open components are taken as the pair and used as they stand, which lets
    // dna_search call this on strands it has just made. Any other contents are replaced from the
    // store.
    const bool pair_in_arrays = number_of_components >= 2 && !links[0].closed && number_of_components < 3 &&
                                !links[1].closed;
    if (!pair_in_arrays && !fetch_current_pair("!Found value of %d. Don't know what to do, panicking...", true))
        return;
    // The fetch reports success without looking at what was loaded, so the count is tested here
    // again.
    if (number_of_components != 2) {
        complain("!Wrong number of components, try loading `inv' or `dir' knot.");
        return;
    }
    // Still needed, because two open strands already in the arrays skip the fetch and its check of
    // the type.
    if ((dna_loop_type & 3) == 0) {
        complain("!Can't tell if this is a DIRECT or INVERSE case, panicking...");
        return;
    }
    // Sets each new end back from its loop end by slightly more than par_close. The points lie on
    // the unit sphere, hence the division: with par_close 0.5 and radius 50, c is 0.0102, which
    // scales back to 0.51 for a unit direction.
    const double c = 1.02 * par_close / utility_sphere_radius;
    double T[3], U[3], V[3], W[3], mt[3], mu[3], mv[3], mw[3];
    for (int k = 0; k < 3; k++) {
        T[k] = dna_t0[k] - c * dna_dir_t[k];
        U[k] = dna_u0[k] - c * dna_dir_u[k];
        V[k] = dna_v0[k] - c * dna_dir_v[k];
        W[k] = dna_w0[k] - c * dna_dir_w[k];
    }
    // The new strands leave each point on the side away from the loop, so their end directions are
    // the loop's reversed.
    negate_vector(mt, dna_dir_t);
    negate_vector(mu, dna_dir_u);
    negate_vector(mv, dna_dir_v);
    negate_vector(mw, dna_dir_w);
    // Only join type 2 gives straight lines; other values give an arc. The arc's last argument is
    // 1.3 times the distance between its ends, so ends 0.5 apart pass 0.65.
    auto join = [](const double* a, const double* da, const double* b, const double* db) {
        if (dna_join == 2) dna_create_line(a, da, b, db, 1, 0);
        else dna_create_arc(a, da, b, db, 5, 1.3 * length_segment(a, b));
    };
    if (mode == 103) {
        join(T, mt, U, mu);
        join(V, mv, W, mw);
        dna_loop_type |= dna_pre_bit;
    } else {
        join(T, mt, W, mw);
        join(U, mu, V, mv);
        dna_loop_type |= dna_post_bit;
    }
    // The neighbour numbering must cover the added strands before the join command works on them.
    fix_next_prev_numbering();
    run("join all");
}

// Starts from the pair in the store, so strands added earlier by the pre or post step do not
// remain. The pair is then components 0 and 1, and the numbers in the commands below depend on
// that.
void dna_make_holliday_junction() {
    par_hue_incr = 0;
    if (!dna_solution_found) {
        complain("!dna_make_holliday_junction(): No solution found.");
        return;
    }
    if (!fetch_current_pair("!Don't know what to do, panicking...", false)) return;
    par_silent = 1;
    dna_loop_type |= dna_holliday_bit;
    run("colour on");
    char line[120];
    snprintf(line, sizeof line, "mcyl all %f\n", par_radius_cylinder);
    run(line);
    // Saved before the half-radius command below, so that undo_holliday brings back the full
    // radius.
    holliday_radius = par_radius_cylinder;
    // The order of these calls fixes the colours: they add components 2 to 5, so t-u and v-w
    // become 2 and 3, red, while u-v and t-w become 4 and 5, green.
    dna_holliday_segment(dna_t0, dna_u0);
    dna_holliday_segment(dna_v0, dna_w0);
    dna_holliday_segment(dna_u0, dna_v0);
    dna_holliday_segment(dna_t0, dna_w0);
    fix_next_prev_numbering();
    snprintf(line, sizeof line, "mcyl 2 5 %f\n", par_radius_cylinder / 2);
    run(line);
    run("colour 2 3 red");
    run("colour 4 5 green");
    hollidaying = 1;
    par_silent = 0;
}

// Codes above 100 act on the loop itself and first take off the Holliday display; lower ones
// switch panels or run scripts and leave it alone. The status text is refreshed after the switch
// because many actions change the loop type.
void dna_do_action(int code) {
    if (code > 100) undo_holliday();
    allowSaveForUndo = false;
    switch (code) {
        case 1: switch_control_panel(dna_panel_mask, 4); break;
        case 2: switch_control_panel(dna_panel_mask, 2); break;
        case 3: run("<dna-spar.nds"); break;
        case 4: run("<dna-ipar.nds"); break;
        case 5: run("<dna-setandsearch.nds"); break;
        case 102:
            run("delete all");
            // The search starts from a timer, after this action has returned. The limit -1.0 is
            // not positive, so dna_test replaces it with the default search time, and `try` makes
            // a failure start again.
            arm_timer_function(0.1, "ldna try -1.0", 0);
            break;
        case 103:
        case 104: dna_make_pre_post(code); break;
        case 105:
        case 106:
            dna_loop_type = 0;
            if (!dna_solution_found) {
                complain("!No solution found.");
                return;
            }
            if (par_verbose) output_it(code == 105 ? "\n\nload \\inv\n" : "\n\nload \\dir\n");
            load_pair(code == 105 ? dna_inverse : dna_direct);
            break;
        case 107: run("tfunc reset"); break;
        case 108: print_formatted("ACN = %f\n", pfun_acn(dna_acn_split)); break;
        case 109: dna_remake(); break;
        case 110: dna_make_holliday_junction(); break;
        default: break;
    }
    dna_update_text();
}

namespace {
// the loop's overlays (cones, points, labels, the status text) belong to its pair: another knot (a
// construction, a file) takes them away with the solution, as a reset does
void forget_loop_for_new_knot() {
    // Three cases keep the overlays: the load is this module's own, there is no solution and the
    // draw mode is already 1, or the new knot is itself a loop pair.
    if (own_loads > 0 || (!dna_solution_found && dna_drawmode == 1) || knot_is_dna_pair()) return;
    // Read before the resets change the draw mode. If text was showing, the update afterwards
    // brings the display in line with the new mode.
    const bool text = (dna_drawmode & 256) != 0;
    reset_dna_loop();
    reset_dna_drawmode();
    if (text && doing_graphics) dna_update_text();
}
// The comma expression registers the callback while static objects are initialised; the constant
// exists only to carry that side effect.
const bool new_knot_registered = (CommonUtilities::addNewKnotCallback(forget_loop_for_new_knot), true);

// the numbered name of solution k
void browse_name(char* out, size_t size, int k) {
    // Builds the format first, then the name: 3 digits give %03d, and solution 7 becomes 007. The
    // clamp keeps the width to one digit, which fits the format buffer.
    char format[16];
    snprintf(format, sizeof format, "%%0%dd", std::clamp(dna_browse_digits, 1, 9));
    snprintf(out, size, format, k);
}
}  // namespace

// An index outside the range is only moved to the opposite end and nothing is loaded; a valid one
// is turned into a file name and read. A count below 1 is treated as 1, so index 0 stays valid.
void dna_browse_load_solution() {
    const int count = std::max(dna_browse_count, 1);
    if (dna_browse_index < 0) {
        dna_browse_index = count - 1;
        return;
    }
    if (dna_browse_index >= count) {
        dna_browse_index = 0;
        return;
    }
    char name[32];
    browse_name(name, sizeof name, dna_browse_index);
    dna_read(name);
    refreshWindow(0);
}

void dna_browse_up_down(int delta) {
    const int count = std::max(dna_browse_count, 1);
    // Adding count before the second remainder handles steps below zero, since C++ keeps the sign:
    // with 10 solutions, index 0 and delta -1, -1 % 10 is -1, and adding 10 gives 9.
    dna_browse_index = ((dna_browse_index + delta) % count + count) % count;
    dna_browse_load_solution();
}

void dna_browser_set_format() {
    char first[32], last[32];
    browse_name(first, sizeof first, 0);
    // Numbering starts at 0, so 100 solutions with 3 digits run from 000 to 099.
    browse_name(last, sizeof last, dna_browse_count - 1);
    print_formatted("Browsing solutions %s to %s.\n", first, last);
}

// Saves both pairs to their own knot files and measures them on the way, then writes the text
// report from those figures. A pair missing from the store ends the call before the report is
// opened, though the inverse file may already be saved. Afterwards the direct pair is the one
// loaded.
void dna_write_info(const char* base) {
    // Held for the whole call, so that emptying and reloading the arrays does not make
    // forget_loop_for_new_knot drop the solution being written.
    OwnLoad own;
    if (!dna_solution_found) {
        complain("!No DNA loop solution found");
        return;
    }
    char txt[300], iname[300], dname[300];
    snprintf(txt, sizeof txt, "%s", base);
    snprintf(iname, sizeof iname, "%sI", base);
    snprintf(dname, sizeof dname, "%sD", base);
    append_extension(".txt", txt, sizeof txt);
    append_extension(".k", iname, sizeof iname);
    append_extension(".k", dname, sizeof dname);
    const double R = utility_sphere_radius;
    char line[command_word_size];
    struct PairFile {
        int type;
        const char* store;
        const char* missing;
        const char* file;
    } pairs[2] = {{dna_inverse, "inv", "`inv' knot (inverse) not found", iname},
                  {dna_direct, "dir", "`dir' knot (direct) not found", dname}};
    for (const PairFile& p : pairs) {
        // Emptied first so that a load that brings nothing in is caught by the component count
        // below, instead of the previous pair passing for this one.
        run("delete all");
        load_pair(p.type);
        if (number_of_components != 2) {
            complain(p.missing);
            return;
        }
        DnaPairStats& s = dna_stats_of(p.type);
        // space_writhe_sum belongs to the crossing calculation just made, so it is copied before
        // anything else runs.
        s.acn = pfun_acn(7);
        s.sw = space_writhe_sum;
        s.len0 = dna_component_length(0);
        s.len1 = dna_component_length(1);
        snprintf(line, sizeof line, "save %s", p.file);
        run(line);
    }
    FILE* f = nullptr;
    if (!open_file(txt, "w", &f)) return;
    const double* pts[4] = {dna_t0, dna_u0, dna_v0, dna_w0};
    const char* pnames[4] = {"t0", "u0", "v0", "w0"};
    const double* dirs[4] = {dna_dir_t, dna_dir_u, dna_dir_v, dna_dir_w};
    const char* dnames[4] = {"dir_t", "dir_u", "dir_v", "dir_w"};
    fprintf(f, "Point locations (on unit sphere)\n");
    for (int i = 0; i < 4; i++) fprintf(f, "%s = %f %f %f\n", pnames[i], pts[i][0], pts[i][1], pts[i][2]);
    fprintf(f, "\nLinear and angular distances (on unit sphere)\n");
    // j starts after i, so the four points give six distances, each pair once.
    for (int i = 0; i < 4; i++)
        for (int j = i + 1; j < 4; j++)
            fprintf(f, "%s to %s = %f   %f\n", pnames[i], pnames[j], length_segment(pts[i], pts[j]),
                    angle_deg(pts[i], pts[j]));
    fprintf(f, "\nLoop end vectors\n");
    for (int i = 0; i < 4; i++) fprintf(f, "%s = %f %f %f\n", dnames[i], dirs[i][0], dirs[i][1], dirs[i][2]);
    fprintf(f, "\nDirection cosines and angles\n");
    for (int i = 0; i < 4; i++)
        for (int j = i + 1; j < 4; j++)
            fprintf(f, "%s to %s  %f  %f\n", dnames[i], dnames[j], dot(dirs[i], dirs[j]), angle_deg(dirs[i], dirs[j]));
    fprintf(f, "\nUser set parameters\n");
    fprintf(f, "Arc angle t0/u0 and v0/w0 range = %f to %f\n", dna_arc_min, dna_arc_max);
    fprintf(f, "Cone angle range = %f\n", dna_cone_angle);
    fprintf(f, "Fan angle range = %f\n", dna_fan_angle);
    fprintf(f, "Angle between dir_t and dir_w = %f\n", angle_deg(dna_dir_t, dna_dir_w));
    fprintf(f, "Angle between dir_u and dir_v = %f\n", angle_deg(dna_dir_u, dna_dir_v));
    // The limits are held as cosines, so the maximum is printed first to give the smaller angle.
    fprintf(f, "Angle between w0-v0 and t0-u0 (interior angle) range = %f to %f\n", acos(dna_intangle_cos_max) / deg,
            acos(dna_intangle_cos_min) / deg);
    fprintf(f, "Closest arc distance allowed between t0/v0, t0/w0, u0/v0, u0/w0 = %f\n", dna_close_deg);
    fprintf(f, "Radius of utility sphere, R = %f\n", R);
    fprintf(f, "Target lengths of component 0: %f R\n", dna_length0);
    fprintf(f, "Target lengths of component 1: %f R\n", dna_length1);
    fprintf(f, "Number of edges = %d and %d\n", dna_edges0, dna_edges1);
    fprintf(f, "\nRandomly chosen parameters\n");
    fprintf(f, "Arc angle t0/u0 and v0/w0 = %f\n", dna_arc_angle);
    fprintf(f, "Cone angle at t0 = %f\n", dna_cone_t);
    fprintf(f, "Cone angle at v0 = %f\n", dna_cone_v);
    fprintf(f, "Fan angle at u0 = %f\n", dna_fan_u);
    fprintf(f, "Fan angle at w0 = %f\n", dna_fan_w);
    fprintf(f, "Angle between w0-v0 and t0-u0 (interior angle) = %f\n",
            acos(std::clamp(dna_intang, -1.0, 1.0)) / deg);
    const DnaPairStats &I = dna_stats_I, &D = dna_stats_D;
    fprintf(f, "\nI knot (inverse) %s\n", iname);
    fprintf(f, "ACN = %f (interdomainal)\nspace writhe = %f (interdomainal)\n", I.acn, I.sw);
    fprintf(f, "ACN = %f (total)\nspace writhe = %f (total)\n", I.acn_tot, I.sw_tot);
    // Each length is given in sphere radii and then unscaled: with R 50, a length of 100 prints as
    // 2 R, 100.
    fprintf(f, "length component 0 = %f R, %f\n", I.len0 / R, I.len0);
    fprintf(f, "length component 1 = %f R, %f\n", I.len1 / R, I.len1);
    fprintf(f, "\nD knot (direct) %s\n", dname);
    fprintf(f, "ACN = %f (interdomainal)\nspace writhe = %f (interdomainal)\n", D.acn, D.sw);
    fprintf(f, "ACN = %f (total)\nspace writhe = %f (total)\n", D.acn_tot, D.sw_tot);
    fprintf(f, "ACN = %f (post, interdomainal)\nspace writhe = %f (post, interdomainal)\n", D.acn_post, D.sw_post);
    fprintf(f, "length component 0 = %f R, %f\n", D.len0 / R, D.len0);
    fprintf(f, "length component 1 = %f R, %f\n", D.len1 / R, D.len1);
    // Buffered output may fail only on closing, so the success message waits for this result.
    if (fclose(f) != 0) return;
    print_formatted("Data written to files `%s', `%s', and `%s'.\n", txt, iname, dname);
}

void dna_read(const char* base) {
    OwnLoad own;
    dna_solution_found = 0;
    char first[300], second[300];
    snprintf(first, sizeof first, "%sI.k", base);
    snprintf(second, sizeof second, "%sD.k", base);
    // Zeroed before each load so that a value found afterwards must have come with the file; if it
    // is still 0, the type is set from the file's place in the pair.
    dna_loop_type = 0;
    if (!silent_load_link_from_file(first, first, 1)) {
        snprintf(first, sizeof first, "%sA.k", base);
        snprintf(second, sizeof second, "%sB.k", base);
        dna_loop_type = 0;
        if (!silent_load_link_from_file(first, first, 1)) {
            char msg[700];
            snprintf(msg, sizeof msg, "!Can't load either `%sI.k' or '%sA.k'.", base, base);
            complain(msg);
            return;
        }
    }
    if (dna_loop_type == 0) {
        dna_loop_type = dna_inverse;
        say("Setting loop type to INVERSE.\n");
    }
    // The type is settled before saving, and the save must come before the second load, which
    // replaces the arrays.
    saveInternally("inv");
    dna_loop_type = 0;
    if (silent_load_link_from_file(second, second, 1)) {
        if (dna_loop_type == 0) {
            dna_loop_type = dna_direct;
            say("Setting loop type to DIRECT.\n");
        }
        saveInternally("dir");
        dna_solution_found = 1;
    }
    if (number_of_beads > 0) {
        // Takes the first bead to lie on the sphere and its distance from the centre as the
        // radius. Differences within about 0.01 percent are ignored: with R 50, distances from
        // roughly 49.995 to 50.005 leave it unchanged.
        const double r = length_segment(location[0], utility_sphere_centre);
        const double R = utility_sphere_radius;
        if (r > 1.0001 * R || r * 1.0001 < R) {
            utility_sphere_radius = r;
            say("Setting radius of utility sphere to %f.\n", r);
        }
    }
}

// npar counts the sub-command, so the first value after it is ints[1] or reals[1] and needs npar
// of at least 2. Keywords are tried in order, ignoring case, and a plain number falls through to
// the search at the end. Most settings are printed even when no value is given. Branches that
// return early skip the dirty flags at the bottom.
void dna_test(const char* sub, const char* arg, const int* ints, const double* reals, const unsigned char* types,
              int npar) {
    auto is = [&](const char* keyword) { return sub && scom_igcase(sub, keyword); };
    const bool has1 = npar >= 2, has2 = npar >= 3;
    if (npar < 1 || !sub || !*sub) {
        usage("usage: ldna SUBCOMMAND [args] | ldna N | ldna T | ldna try N");
    } else if (is("Nedges")) {
        if (has1) dna_nedges = ints[1];
        say("Number of edges in shorter loop set to %d.\n", dna_nedges);
    } else if (is("acnI") || is("acnA") || is("minmaxA")) {
        if (has2) {
            // The two limits may come in either order: `acnI 3 1` sets the same range as `acnI 1
            // 3`.
            dna_acnI_min = std::min(reals[1], reals[2]);
            dna_acnI_max = std::max(reals[1], reals[2]);
        }
        say("Requiring %f < acnI < %f\n", dna_acnI_min, dna_acnI_max);
    } else if (is("acnD") || is("acnB") || is("minmaxB")) {
        if (has2) {
            dna_acnD_min = std::min(reals[1], reals[2]);
            dna_acnD_max = std::max(reals[1], reals[2]);
        }
        say("Requiring %f < acnD < %f\n", dna_acnD_min, dna_acnD_max);
    } else if (is("length")) {
        if (has1) {
            dna_length0 = reals[1];
            // One value sets the second loop to twice the first: `length 4` gives 4 and 8.
            dna_length1 = has2 ? reals[2] : 2 * reals[1];
        }
        say("Length of arcs %f / %f sphere radii.\n", dna_length0, dna_length1);
    } else if (is("parallel")) {
        if (has1) {
            // A non-zero argument limits the cosine to 0 through 1, angles from 0 to 90 degrees;
            // zero allows the full 0 to 180.
            dna_intangle_cos_min = ints[1] ? 0 : -1;
            dna_intangle_cos_max = 1;
        }
        print_intangle_range();
    } else if (is("arc")) {
        if (has1) {
            dna_arc_min = reals[1];
            // A single value fixes the arc, as both ends of the range become equal.
            dna_arc_max = has2 ? reals[2] : reals[1];
        }
        say("Arc length between t0 and u0 (v0 and w0) set from %.2f to %.2f degrees.\n", dna_arc_min, dna_arc_max);
    } else if (is("cone")) {
        if (has1) dna_cone_angle = reals[1];
        say("Cone angle at t0 and v0 set to %.2f degrees.\n", dna_cone_angle);
        if (has2) {
            dna_cone_height = reals[2];
            // Slices below 3 and stacks below 1 are ignored and the earlier values stay, since a
            // cone needs at least three sides.
            if (npar >= 4 && ints[3] >= 3) dna_cone_slices = ints[3];
            if (npar >= 5 && ints[4] >= 1) dna_cone_stacks = ints[4];
            say("Cone height = %.2f R, slices = %d, stacks = %d\n", dna_cone_height, dna_cone_slices, dna_cone_stacks);
        }
    } else if (is("fangle")) {
        if (has1) dna_fan_angle = reals[1];
        say("Fan angle at u0 and w0 set to %.2f degrees.\n", dna_fan_angle);
        if (has2) {
            dna_fan_height = reals[2];
            if (npar >= 4 && ints[3] >= 2) dna_fan_slices = ints[3];
            say("Fan height = %.2f\n", dna_fan_height);
        }
    } else if (is("intangle")) {
        if (has2) {
            dna_intangle_min = std::min(reals[1], reals[2]);
            dna_intangle_max = std::max(reals[1], reals[2]);
            // The limits swap on conversion because the cosine falls: 30 to 60 degrees becomes a
            // minimum of 0.5 and a maximum of about 0.866.
            dna_intangle_cos_min = cos(dna_intangle_max * deg);
            dna_intangle_cos_max = cos(dna_intangle_min * deg);
        }
        print_intangle_range();
    } else if (is("close")) {
        if (has1) {
            dna_close_deg = reals[1];
            // The angle is held both in degrees and as a cosine, so the two must be changed
            // together.
            dna_close_cos = cos(dna_close_deg * deg);
        }
        say("Closest arc distance t0-v0, u0-v0, t0-w0, u0-w0 is %.2f degrees.\n", dna_close_deg);
    } else if (is("write")) {
        dna_write_info(has1 ? arg : "loop");
    } else if (is("browse")) {
    } else if (is("svlevel")) {
        if (has1) dna_save_level = ints[1];
        say("DNA save level set to %d.\nSaving: ", dna_save_level);
        if (dna_save_level == 1 || dna_save_level == 2) say("ACN, space writhe, loop lengths, sphere radius, ");
        say("loop type, points, directions\n");
    } else if (is("mass")) {
        // Values keep their argument numbers: slot 0 stays zero for the sub-command word and n
        // ends one past the last value. At most 63 masses are taken; further ones are dropped.
        double values[64] = {0};
        int n = 1;
        for (; n < npar && n < 64; n++) values[n] = reals[n];
        dna_set_masses(values, n);
        run("mass on");
    } else if (is("acnsplit")) {
        if (has1) dna_acn_split = ints[1];
        say("ACN sgauss split value is %d\n", dna_acn_split);
    } else if (is("pre")) {
        dna_make_pre_post(103);
    } else if (is("post")) {
        dna_make_pre_post(104);
    } else if (is("read") || is("load")) {
        dna_read(has1 ? arg : "loop");
    } else if (is("draw")) {
        if (has1 && (types[1] & PAR_INT)) {
            dna_drawmode = ints[1];
            // Bit 0 of the draw mode also decides whether the knot is drawn, so both variables are
            // set from the same number.
            knot_drawing_mode = dna_drawmode & 1;
            refreshWindow(0);
        } else if (has1) {
            // An argument that is not an integer changes no mode and only redraws the window.
            refreshWindow(0);
        } else {
            say("Draw mode set to %d.\n", dna_drawmode);
        }
    } else if (is("remake")) {
        dna_remake();
    } else if (is("join")) {
        if (has1 && scom_igcase(arg, "bezier")) dna_join = 1;
        else if (has1 && scom_igcase(arg, "line")) dna_join = 2;
        else if (has1) {
            complain("!Unrecognized option.");
            return;
        }
        say("Join type set to `");
        say(dna_join == 1 ? "bezier'.\n" : "line'.\n");
    } else if (is("figure")) {
        // Arguments left out are passed as 0.
        dna_make_figure(npar >= 2 ? ints[1] : 0, npar >= 3 ? ints[2] : 0, npar >= 4 ? reals[3] : 0,
                        npar >= 5 ? reals[4] : 0);
    } else if (is("fopen")) {
        // The last argument tells whether a number was given: 2 with one, 1 without, when the
        // number itself is passed as 0.
        dna_fopen(has1 ? arg : "loop", has2 ? ints[2] : 0, has2 ? 2 : 1);
    } else if (is("fclose")) {
        dna_fclose();
    } else if (is("exclude")) {
        if (has1) dna_set_exclude_intradomainal(ints[1]);
        say("Calculation of ACN set to ");
        say(dna_exclude_intradomainal ? "exclude" : "include");
        say(" intradomainal crossings.\n");
    } else if (is("method")) {
        if (has1 && scom_igcase(arg, "default")) dna_method = 1;
        else if (has1 && scom_igcase(arg, "planar")) dna_method = 2;
        else if (has1) {
            complain("!Unrecognized method.\n");
            return;
        }
        say("Method set to ");
        say(dna_method == 1 ? "`default'.\n" : "`planar'.\n");
    } else {
        // the search: a number alone, or "try" with a number
        const bool retry = strcmp(sub, "try") == 0 && npar == 2;
        // Picks the argument that holds the limit: index 0 in `ldna 500`, index 1 in `ldna try
        // 500`.
        const int k = retry ? 1 : 0;
        if ((npar == 1 && (types[0] & (PAR_INT | PAR_REAL))) || (retry && (types[1] & (PAR_INT | PAR_REAL)))) {
            int ntrials;
            double tmax;
            // The type of the number picks the kind of limit. `ldna 500` runs up to 500 trials
            // with a huge time limit, and `ldna 2.5` runs for 2.5 seconds with a huge trial limit.
            if (types[k] & PAR_INT) {
                ntrials = ints[k];
                tmax = 3225098419.2;
            } else {
                ntrials = 1123456789;
                tmax = reals[k];
            }
            // A limit that is zero or negative selects the default search time; the panel's search
            // action relies on this.
            if (ntrials < 1 || tmax <= 0) {
                ntrials = 1123456789;
                tmax = dna_default_search_time;
            }
            // The limit is also passed as typed, so a retry keeps its kind: 2.0 stays a time and
            // does not turn into a count of trials.
            dna_search(ntrials, tmax, retry, retry ? arg : sub);
        } else if (npar == 1) {
            complain("!Unrecognized option.");
            return;
        } else {
            usage("usage: ldna N|T  (search N trials or T seconds)\n       ldna try N|T  (search, retrying after "
                  "a failure)");
            return;
        }
    }
    // Reached also by sub-commands that only print a setting, so those mark the display as changed
    // too.
    par_dirty = 1;
    par_location_dirty = 1;
}

// Besides registering the command, this fills the function pointers through which the panel
// reaches the actions here, so it must run before the panel uses them.
void DISPATCH_dna() {
    commandDispatch::addCallback("ldna", ldna_handler);
    dna_panel_actions.do_action = dna_do_action;
    dna_panel_actions.update_text = dna_update_text;
    dna_panel_actions.browse_load = dna_browse_load_solution;
    dna_panel_actions.browse_up_down = dna_browse_up_down;
    dna_panel_actions.browser_set_format = dna_browser_set_format;
}
