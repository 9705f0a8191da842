// frame_commands.cpp — the commands of the frame.
#include "render/frame_commands.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "foundation/line_runner.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "foundation/run_flags.h"
#include "model/arrays.h"
#include "render/arrows.h"
#include "render/draw.h"
#include "render/filled_polygon.h"
#include "render/frame.h"
#include "render/view.h"
#include "render/view_rotation.h"
#include "graphics/window_records.h"
#include "graphics/graphics.h"
#include "workbench/celtic.h"

// Registers the display, fog, parameter-snapshot and knot-head commands, whose handlers unpack the
// parsed arguments and pass them on or act on them directly. Much of the work goes through global
// display parameters: a handler changes them, then draws at once or asks for a redisplay. The
// frame timer, the snapshot, the growing head and the fog each keep state here between commands,
// so order matters: a restore needs an earlier save, and the timed head display needs its start
// time and speed set before it is stepped.
int clear_once_when_transformation = 0;
// Ring of the last 30 intervals between display commands, in seconds; index_deltaT is the slot
// written next, so once the ring is full it also marks the oldest entry.
double comp_deltaT[30] = {};
int index_deltaT = 0;
// The timed head display grows by draw_head_beads beads every draw_head_period seconds, counted
// from draw_head_start on the elapsed_T clock.
double draw_head_beads = 0, draw_head_period = 10, draw_head_start = 0;

namespace {
using Words = char[][command_word_size];

// Negative until the first display command, so that command records an interval of 0 instead of a
// meaningless difference.
double previous_disp_T = -1;
int refresh_counter = 0;

// ---- disp

void disp_handler(Words words, int* ints, double* reals, unsigned char*, int npar) {
    set_display_option(words[1], ints[1], reals[1], npar);
}

// ---- the parameter snapshot

struct Snapshot {
    // The field order must match the braced list in save_restore_parameters, which fills the
    // members by position; a field added here needs its place there and a line in the restore
    // branch.
    double xtrans, ytrans, par[6], vscale;
    int mode;
    double cradius, sradius, bradius;
    int nseg, ncur;
    double rot[16];
    int vcyl_n;
    double vcyl_A, saturation, hue_start, hue_incr, value;
    int back, verbose, silent;
    double broken_offset;
};
Snapshot snapshot{};
bool snapshot_taken = false;
// The drawing style is kept apart from the numbers because it is recorded only with graphics; when
// empty, the restore leaves the current style alone.
std::string snapshot_style;
// the line the timed head display runs when it has grown past every component
std::string draw_head_finish;

// ---- fog

bool fog_defaults_set = false, fog_on = false;
// Index into the mode names printed by set_fog: 0 linear, 1 exp, 2 exp2. It must stay within 0 to
// 2.
int fog_mode = 0;
double fog_density = 0.2, fog_start = 7.0, fog_end = 10.0;
float fog_colour[4] = {0, 0, 0, 0};

// Unpacks par_back into red, green, blue and alpha from 0 to 1, red in the low byte. For example
// 0x00FF8000 gives red 0, green 128/255 = 0.502, blue 1 and alpha 0.
void current_clear_colour(float out[4]) {
    const unsigned p = static_cast<unsigned>(par_back);
    out[0] = (p & 0xff) / 255.0f;
    out[1] = ((p >> 8) & 0xff) / 255.0f;
    out[2] = ((p >> 16) & 0xff) / 255.0f;
    out[3] = ((p >> 24) & 0xff) / 255.0f;
}

// Sends every fog setting in one call, so a changed variable has no effect on the picture until
// this runs.
void apply_fog() { graphics().fog(fog_on, fog_mode, fog_density, fog_start, fog_end, fog_colour); }

void redisplay() {
    if (!view_window_ready()) return;
    select_view_window();
    graphics().post_redisplay();
}

// ---- handlers

void dfunc_handler(Words words, int* ints, double*, unsigned char*, int npar) {
    // Words count from the command name, numbers from the first argument: words[1] and ints[0] are
    // the same argument, so ints[1] and ints[2] are the second and third.
    set_default_display_func(words[1], ints[1], ints[2], npar, npar);
}

void clrfun_handler(Words words, int* ints, double*, unsigned char*, int npar) {
    set_clear_function(ints[0], words[1], 0, npar);
}

void sbuffer_handler(Words, int*, double*, unsigned char*, int) { set_buffering_mode(0); }
void dbuffer_handler(Words, int*, double*, unsigned char*, int) { set_buffering_mode(1); }

// One or two numbers keep the factors not given.
void nonprop_handler(Words, int*, double* reals, unsigned char*, int npar) {
    // Without arguments this only reports the three factors and leaves them unchanged.
    if (npar <= 0) {
        snprintf(output_buffer, sizeof output_buffer, "Current non-proportional scaling: (%.3f, %.3f, %.3f).\n",
                 nonp_scale_x, nonp_scale_y, nonp_scale_z);
        output_it(output_buffer);
        return;
    }
    set_non_proportional_scaling(reals[0], npar >= 2 ? reals[1] : nonp_scale_y, npar >= 3 ? reals[2] : nonp_scale_z,
                                 npar);
}

void background_handler(Words, int*, double*, unsigned char*, int npar) {
    if (npar) return;
    const unsigned p = static_cast<unsigned>(par_back);
    const int r = p & 0xff, g = (p >> 8) & 0xff, b = (p >> 16) & 0xff;
    snprintf(output_buffer, sizeof output_buffer, "%f %f %f\n", r / 255.0, g / 255.0, b / 255.0);
    output_it(output_buffer);
    snprintf(output_buffer, sizeof output_buffer, "rgb:%.03f/%.03f/%0.3f\n", r / 255.0, g / 255.0, b / 255.0);
    output_it(output_buffer);
    snprintf(output_buffer, sizeof output_buffer, "rgbi:%d/%d/%d\n", r, g, b);
    output_it(output_buffer);
}

void parsave_handler(Words, int*, double*, unsigned char*, int) { save_restore_parameters(0); }
void parrestore_handler(Words, int*, double*, unsigned char*, int) { save_restore_parameters(1); }

// The flag goes up before the argument is examined, so every form except init and off starts or
// continues the partial drawing.
void draw_knot_head(Words words, int* ints, double* reals, unsigned char*, int npar) {
    if (!doing_graphics) return;
    drawing_head_of_knot = true;
    const char* w = words[1];
    if (w[0] && (scom(w, "init") || scom(w, "off"))) {
        drawing_head_of_knot = false;
    } else if (w[0] && scom(w, "tset")) {
        // A bead count of 0 means the length of the first component, which then grows to full
        // length in one period; with no components it is 0.
        draw_head_beads = ints[1] ? reals[1] : (number_of_components > 0 ? links[0].last - links[0].first + 1 : 0);
        if (reals[2] != 0) draw_head_period = reals[2];
        draw_head_start = elapsed_T();
        if (par_verbose >= 2) {
            snprintf(output_buffer, sizeof output_buffer, "drawing %.2f beads every %.2f seconds\n", draw_head_beads,
                     draw_head_period);
            output_it(output_buffer);
        }
        if (npar >= 4) draw_head_finish = words[4];
    } else if (w[0] && scom(w, "tdraw")) {
        // Beads due by now, rounded to the nearest whole one: with 100 beads every 10 seconds, 3
        // seconds after the start gives 30. A zero period is replaced by 1 to avoid dividing by
        // zero.
        drawing_head_limit = static_cast<int>(lround((elapsed_T() - draw_head_start) * draw_head_beads /
                                                     (draw_head_period != 0 ? draw_head_period : 1)));
        bool some_longer = false;
        // Both ends of a component count, hence the + 1. A component exactly as long as the limit
        // still keeps the display going, so 30 beads finish at a limit of 31; without components
        // it finishes at once.
        for (int c = 0; c < number_of_components; c++)
            if (links[c].last - links[c].first + 1 >= drawing_head_limit) some_longer = true;
        if (!some_longer) {
            drawing_head_of_knot = false;
            if (!draw_head_finish.empty()) {
                char line[command_word_size];
                snprintf(line, sizeof line, "%s", draw_head_finish.c_str());
                // Cleared before the line runs, so it runs once only, and a finish line that
                // itself starts a new timed display can store its own successor.
                draw_head_finish.clear();
                run_line(line);
            }
        }
    } else {
        drawing_head_limit = ints[0];
        if (par_verbose >= 2) {
            snprintf(output_buffer, sizeof output_buffer, "drawing only first %d beads of each component\n",
                     drawing_head_limit);
            output_it(output_buffer);
        }
    }
    // Reached by every form of the command, init and off included, so the whole knot comes back on
    // screen when the partial drawing ends.
    par_dirty = 1;
    refresh_view_window();
}

void fog_handler(Words words, int*, double* reals, unsigned char*, int npar) {
    set_fog(words[1], words[2], reals[1], reals[2], reals[3], reals[4], npar);
}

// the help text of the home folder is the page `ar' opens
void ar_handler(Words, int*, double*, unsigned char*, int) {
    char line[command_word_size + 40];
    // The extra 40 characters leave room for the text around the folder name; without a home
    // folder the path starts at the current one.
    snprintf(line, sizeof line, "www %s/doc/Help.txt", nodarium_home ? nodarium_home : ".");
    run_line(line);
}

void bssdl_handler(Words, int*, double*, unsigned char*, int) {
    complain("!the beads-and-sticks SDL writer is not built yet");
}
}  // namespace

void set_display_option(const char* word, int n, double x, int npar) {
    if (!doing_graphics) return;
    // Busy-waits from the moment of the call, so each display command lasts at least
    // minimum_deltaT. This is what enforces the frame-rate limit, and the program does nothing
    // else meanwhile.
    const double t0 = elapsed_T() + minimum_deltaT;
    while (elapsed_T() < t0) {
    }
    const double now = elapsed_T();
    // Measured after the wait, so the interval includes it as well as the work done between two
    // display commands.
    comp_deltaT[index_deltaT] = previous_disp_T >= 0 ? now - previous_disp_T : 0;
    previous_disp_T = now;
    index_deltaT = (index_deltaT + 1) % 30;
    // Saved because the plain one-word form forces drawing on; the value goes back at the end, so
    // an early return added in between would have to restore it too.
    const int drawing = par_drawing;
    // Draws under the current par_drawing, so the standard frame function shows nothing here while
    // that is 0.
    if (npar == 0) {
        pfun_draw_everything();
    } else if (npar == 1) {
        // Prints rates in slot order, six to a row, not in order of time; an interval of 0.04
        // shows as 25.000. The current call is already among them.
        if (scom(word, "query")) {
            for (int k = 0; k < 30; k++) {
                // an interval of 0 (no frame recorded there yet) is an infinite rate
                snprintf(output_buffer, sizeof output_buffer, "%.3f ",
                         comp_deltaT[k] != 0 ? 1 / comp_deltaT[k] : HUGE_VAL);
                output_it(output_buffer);
                if (k % 6 == 5) output_it("\n");
            }
            select_view_window();
            pfun_draw_everything();
        } else if (scom(word, "celtic")) {
            draw_celtic();
        } else if (scom(word, "aug6")) {
            output_it("august 6\n");
            par_location_dirty = par_dirty = 1;
            refresh_view_window();
        } else {
            // Any other single word draws one frame even when drawing is switched off.
            par_drawing = 1;
            select_view_window();
            pfun_draw_everything();
        }
    } else if (npar == 2) {
        if (scom(word, "limit")) {
            // A limit of 25 frames per second stores a minimum interval of 0.04 seconds, used from
            // the next display command on.
            if (x <= 0) complain("!frame-rate limit must be a positive number of frames per second");
            else minimum_deltaT = 1 / x;
        } else if (scom(word, "refresh")) {
            if (n > 0) {
                // Refreshes on every n-th call: with n = 3 on counts 0, 3, 6 and so on. The
                // counter is shared by all values of n and is not reset when n changes.
                if (refresh_counter % n == 0) refresh_view_window();
                refresh_counter++;
            }
        }
    }
    par_drawing = drawing;
}

// 0 saves and 1 restores; other values do nothing. There is one snapshot, so a save replaces the
// last, while a restore keeps it and can be repeated.
void save_restore_parameters(int which) {
    Snapshot& s = snapshot;
    if (which == 0) {
        s = {par_xtrans, par_ytrans, {par_par0, par_par1, par_par2, par_par3, par_par4, par_par5}, par_vscale,
             knot_drawing_mode, par_cradius, par_sradius, par_bradius, par_nseg, par_ncur, {}, par_vcyl_n, par_vcyl_A,
             par_saturation, par_hue_start, par_hue_incr, par_value, par_back, par_verbose, par_silent,
             par_broken_offset};
        // The braced list leaves the rotation zeroed because an array cannot be initialised from
        // another array; this copy fills it in.
        memcpy(s.rot, rotL, sizeof s.rot);
        snapshot_taken = true;
        if (doing_graphics) snapshot_style = last_drawing_function;
    } else if (which == 1) {
        // Without this check a restore would load the zeros of the empty snapshot, view scale and
        // radii included.
        if (!snapshot_taken) {
            complain("nothing saved yet: use `parsave' first");
            return;
        }
        par_xtrans = s.xtrans;
        par_ytrans = s.ytrans;
        par_par0 = s.par[0];
        par_par1 = s.par[1];
        par_par2 = s.par[2];
        par_par3 = s.par[3];
        par_par4 = s.par[4];
        par_par5 = s.par[5];
        par_vscale = s.vscale;
        knot_drawing_mode = s.mode;
        par_cradius = s.cradius;
        par_sradius = s.sradius;
        par_bradius = s.bradius;
        par_nseg = s.nseg;
        par_ncur = s.ncur;
        memcpy(rotL, s.rot, sizeof s.rot);
        par_vcyl_n = s.vcyl_n;
        par_vcyl_A = s.vcyl_A;
        par_saturation = s.saturation;
        par_hue_start = s.hue_start;
        par_hue_incr = s.hue_incr;
        par_value = s.value;
        par_back = s.back;
        par_verbose = s.verbose;
        par_silent = s.silent;
        par_broken_offset = s.broken_offset;
        // The restored values were written straight into the globals, so the projection must be
        // flagged for recomputing.
        current_projection_needs_update = 1;
        if (doing_graphics && !snapshot_style.empty()) set_drawing_functions(snapshot_style.c_str());
    }
}

void set_fog(const char* word1, const char* word2, double a, double b, double c, double d, int npar) {
    if (!doing_graphics) return;
    select_view_window();
    // The first fog command, even a bare query, takes the background of that moment as the fog
    // colour. Later background changes do not follow by themselves.
    if (!fog_defaults_set) {
        fog_defaults_set = true;
        current_clear_colour(fog_colour);
        fog_mode = 0;
        fog_start = 7.0;
        fog_end = 10.0;
        fog_density = 0.2;
        apply_fog();
    }
    if (npar == 0) {
        // Each mode name carries its own newline, which ends the report line printed below.
        static const char* const modes[3] = {"linear\n", "exp\n", "exp2\n"};
        snprintf(output_buffer, sizeof output_buffer,
                 "density = %f, start = %f, end = %f\ncolour = (%f, %f, %f, %f), mode = %s", fog_density, fog_start,
                 fog_end, fog_colour[0], fog_colour[1], fog_colour[2], fog_colour[3], modes[fog_mode]);
        output_it(output_buffer);
        output_it("fog is currently ");
        output_it(fog_on ? "enabled\n" : "disabled\n");
        return;
    }
    if (scom(word1, "on")) {
        fog_on = true;
    } else if (scom(word1, "off")) {
        // Fog that is already off needs neither a new GL state nor a redisplay.
        if (!fog_on) return;
        fog_on = false;
    } else if (scom(word1, "mode")) {
        if (scom(word2, "linear")) fog_mode = 0;
        else if (scom(word2, "exp")) fog_mode = 1;
        else if (scom(word2, "exp2")) fog_mode = 2;
        else {
            snprintf(output_buffer, sizeof output_buffer, "!unknown option `%s', choose from (linear, exp, exp2)",
                     word2);
            complain(output_buffer);
            // An unknown mode or option returns before apply_fog, leaving the settings and the
            // picture as they were.
            return;
        }
    } else if (scom(word1, "range")) {
        fog_start = a;
        fog_end = b;
    } else if (scom(word1, "density")) {
        fog_density = a;
    } else if (scom(word1, "start")) {
        fog_start = a;
    } else if (scom(word1, "end")) {
        fog_end = a;
    } else if (scom(word1, "colour") || scom(word1, "color")) {
        // Without numbers the colour is taken again from the current background, which is how fog
        // is matched to it after a change.
        if (npar == 1) {
            current_clear_colour(fog_colour);
        } else {
            fog_colour[0] = static_cast<float>(a);
            fog_colour[1] = static_cast<float>(b);
            fog_colour[2] = static_cast<float>(c);
            fog_colour[3] = static_cast<float>(d);
        }
    } else {
        snprintf(output_buffer, sizeof output_buffer, "!unknown option `%s'", word1);
        complain(output_buffer);
        return;
    }
    // Changed settings reach GL even while fog is off, so switching it on later uses them.
    apply_fog();
    redisplay();
}

// The handlers above are local to this file, so other code reaches them only through these
// registrations. The arrow and tessellation handlers come from other headers and must have the
// same signature.
void DISPATCH_draw() {
    commandDispatch::addCallback("dfunc", dfunc_handler);
    commandDispatch::addCallback("clrfun,clrf", clrfun_handler);
    commandDispatch::addCallback("sbuffer,sbuff", sbuffer_handler);
    commandDispatch::addCallback("dbuffer,dbuff", dbuffer_handler);
    commandDispatch::addCallback("disp,display", disp_handler);
    commandDispatch::addCallback("nonprop", nonprop_handler);
    commandDispatch::addCallback("background", background_handler);
    commandDispatch::addCallback("parsave,pars", parsave_handler);
    commandDispatch::addCallback("parrestore,parr,parres", parrestore_handler);
    commandDispatch::addCallback("head", draw_knot_head);
    commandDispatch::addCallback("arrow", orientation_arrow_command);
    commandDispatch::addCallback("tess", tessellationOption);
}

void DISPATCH_extras() {
    commandDispatch::addCallback("fog", fog_handler);
    commandDispatch::addCallback("ar,AR", ar_handler);
    commandDispatch::addCallback("bssdl", bssdl_handler);
}
