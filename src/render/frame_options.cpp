// frame_options.cpp — the frame's options: forced frames and their rate, the parameter snapshot, fog.
#include "render/frame_options.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "render/draw.h"
#include "render/frame.h"
#include "render/view.h"
#include "graphics/window_records.h"
#include "graphics/graphics.h"
#include "workbench/celtic.h"

// Carries out the forced-frame, parameter snapshot and fog commands on state kept at file level. A
// display call first waits out the frame-rate limit and records the time since the previous call,
// then acts on its word. The snapshot is a single copy of the drawing parameters, which a restore
// writes back to the globals. Fog settings are changed one option at a time, then handed over as a
// whole and followed by a redisplay request. Display and fog calls do nothing without graphics,
// while the snapshot works either way, leaving out only the drawing style.
int clear_once_when_transformation = 0;
// A ring: index_deltaT is the slot written next, so once 30 intervals are stored the oldest one is
// overwritten.
double comp_deltaT[30] = {};
int index_deltaT = 0;
double draw_head_beads = 0, draw_head_period = 10, draw_head_start = 0;

namespace {
// Negative until the first display call, which then records an interval of 0 instead of a
// meaningless difference.
double previous_disp_T = -1;
int refresh_counter = 0;

// ---- the parameter snapshot

struct Snapshot {
    // The member order must match the positional initialiser in save_restore_parameters; a field
    // added in only one of the two places shifts the values after it.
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
// Stays empty when the snapshot was taken without graphics, and a restore then leaves the drawing
// style alone.
std::string snapshot_style;

// ---- fog

bool fog_defaults_set = false, fog_on = false;
// 0 linear, 1 exp, 2 exp2; it also indexes the name table in set_fog, so a new mode needs a name
// there.
int fog_mode = 0;
double fog_density = 0.2, fog_start = 7.0, fog_end = 10.0;
float fog_colour[4] = {0, 0, 0, 0};

// Unpacks par_back from its lowest byte up into fractions of 1: 0x00804020 gives about 0.125,
// 0.251, 0.502 and 0.
void current_clear_colour(float out[4]) {
    const unsigned p = static_cast<unsigned>(par_back);
    out[0] = (p & 0xff) / 255.0f;
    out[1] = ((p >> 8) & 0xff) / 255.0f;
    out[2] = ((p >> 16) & 0xff) / 255.0f;
    out[3] = ((p >> 24) & 0xff) / 255.0f;
}

// Passes every setting on each call, so a caller may change any one of them first and need not
// track which.
void apply_fog() { graphics().fog(fog_on, fog_mode, fog_density, fog_start, fog_end, fog_colour); }

void redisplay() {
    if (!view_window_ready()) return;
    select_view_window();
    graphics().post_redisplay();
}

}  // namespace

void set_display_option(const char* word, int n, double x, int npar) {
    if (!doing_graphics) return;
    // A busy wait, counted from the entry to this call. It comes before the word is looked at, so
    // "query" and "limit" wait as well.
    const double t0 = elapsed_T() + minimum_deltaT;
    while (elapsed_T() < t0) {
    }
    const double now = elapsed_T();
    comp_deltaT[index_deltaT] = previous_disp_T >= 0 ? now - previous_disp_T : 0;
    previous_disp_T = now;
    // Slot 29 is followed by slot 0.
    index_deltaT = (index_deltaT + 1) % 30;
    // Kept because a forced frame sets par_drawing to 1; the last line of the function puts the
    // old value back.
    const int drawing = par_drawing;
    if (npar == 0) {
        pfun_draw_everything();
    } else if (npar == 1) {
        // Rates are printed in slot order, not in order of time, six to a line; an interval of
        // 0.04 shows as 25.000.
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
            // Any other single word forces a frame, with par_drawing on for this frame only.
            par_drawing = 1;
            select_view_window();
            pfun_draw_everything();
        }
    } else if (npar == 2) {
        if (scom(word, "limit")) {
            // The test keeps the division away from zero and negative rates. A limit of 25 sets
            // 0.04 seconds, which takes effect from the next call because this one has already
            // waited.
            if (x <= 0) complain("!frame-rate limit must be a positive number of frames per second");
            else minimum_deltaT = 1 / x;
        } else if (scom(word, "refresh")) {
            if (n > 0) {
                // Tested before counting, so with n = 3 the counts 0, 3 and 6 refresh. The counter
                // is shared by all values of n and is not reset when n changes.
                if (refresh_counter % n == 0) refresh_view_window();
                refresh_counter++;
            }
        }
    }
    par_drawing = drawing;
}

// Values of which other than 0 and 1 do nothing. A second save overwrites the first, and a restore
// keeps the snapshot, so it can be repeated.
void save_restore_parameters(int which) {
    Snapshot& s = snapshot;
    if (which == 0) {
        // Filled by position; the empty braces stand for rot, an array that is copied separately
        // just below.
        s = {par_xtrans, par_ytrans, {par_par0, par_par1, par_par2, par_par3, par_par4, par_par5}, par_vscale,
             knot_drawing_mode, par_cradius, par_sradius, par_bradius, par_nseg, par_ncur, {}, par_vcyl_n, par_vcyl_A,
             par_saturation, par_hue_start, par_hue_incr, par_value, par_back, par_verbose, par_silent,
             par_broken_offset};
        memcpy(s.rot, rotL, sizeof s.rot);
        snapshot_taken = true;
        if (doing_graphics) snapshot_style = last_drawing_function;
    } else if (which == 1) {
        // Without this test a restore would write the zeroes of the untouched snapshot into the
        // parameters, the scale included.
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
        // The rotation and scale have just been replaced, so the current projection is marked as
        // out of date.
        current_projection_needs_update = 1;
        if (doing_graphics && !snapshot_style.empty()) set_drawing_functions(snapshot_style.c_str());
    }
}

void set_fog(const char* word1, const char* word2, double a, double b, double c, double d, int npar) {
    if (!doing_graphics) return;
    select_view_window();
    // Done at the first call, not at program start, so that the fog colour comes from the
    // background of that moment. It precedes the listing below, which therefore shows these values
    // too.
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
        // The names carry their own line ends because the mode closes the printed line.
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
        // Fog that is already off needs neither a new setting nor a redraw.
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
            // Leaves before apply_fog, so a mistyped mode changes nothing.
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
        // The word alone copies the present background colour; a later change of par_back does not
        // alter the fog until this is repeated.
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
    // Reached by each accepted option, even with fog off: the values are then ready when it is
    // switched on.
    apply_fog();
    redisplay();
}
