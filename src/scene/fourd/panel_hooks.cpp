// panel_hooks.cpp — the 4-D control panel's callbacks and the state its widgets write.
#include "scene/fourd/panel_hooks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "foundation/run_flags.h"
#include "foundation/ui_state.h"
#include "graphics/window_records.h"
#include "model/arrays.h"
#include "scene/four_d.h"

// Turns panel settings and the `spin` and `suspend` commands into rotation angles, then has the
// surface rebuilt by the spinning or suspending routine that knot_type_4d or the command name
// selects. The angles live twice, in radians for the rotation and in degrees in cpanel_theta, and
// spin_or_suspend_knot_in_4d writes both. The movie installs an idle command line that comes back
// as a timed turn.
double cpanel_movie_theta_inc[3] = {0, 0, 0};
int movie_4d_active = 0;
int updating_4d_stuff = 2;
double spact_lat_centre = 0, spact_lat_range = 90;

namespace {
// the surface again from the current angles, unless the panel holds changes back
void rebuild_and_redisplay() {
    // With bit 0 set the new angles are stored but nothing is rebuilt; spin_or_suspend_knot_in_4d
    // does not look at this bit, so a spin goes through.
    if (updating_4d_stuff & 1) return;
    if (knot_type_4d == 2)
        spin_knot_in_4d_aux();
    else if (knot_type_4d == 1)
        suspend_knot_in_4d_aux();
    select_view_window();
    postRedisplayForWindow(0);
}

// Latitude -90 gives 0 and 90 gives the record count; with 3600 records, latitude 45 gives 135 /
// 180 * 3600 = 2700.
int latitude_index(double latitude) {
    return static_cast<int>((latitude + 90.0) / 180.0 * number_of_spin_segments);
}

// the records between two latitudes hidden or shown, as `spactivate` counts them
void set_band(double a, double b, uint8_t on) {
    // Either order of a and b works, and the clamps keep slider sums beyond the poles inside the
    // table; the end index is exclusive.
    const int start = std::max(0, latitude_index(std::min(a, b)));
    const int end = std::min(number_of_spin_segments, latitude_index(std::max(a, b)));
    for (int i = start; i < end; i++) spinSegment4d[static_cast<size_t>(i)].active = on;
}
}  // namespace

void cpanel_do_4d_rotations() {
    rot_4d_theta0 = cpanel_theta[0] * M_PI / 180;
    rot_4d_theta1 = cpanel_theta[1] * M_PI / 180;
    rot_4d_theta2 = cpanel_theta[2] * M_PI / 180;
    rebuild_and_redisplay();
}

void redisplay_4d_surface() { rebuild_and_redisplay(); }

void cpanel_do_4d_movie() {
    if (!set_idle_command_line) return;
    if (!movie_4d_active) {
        set_idle_command_line("", 0);
        return;
    }
    if (cpanel_movie_theta_inc[0] == 0 && cpanel_movie_theta_inc[1] == 0 && cpanel_movie_theta_inc[2] == 0)
        output_it("\n\n *** Adjust the three `inc' sliders to non-zero values.\n\n");
    // starts the clock of the timed increments without turning
    spin_or_suspend_knot_in_4d("spin", "tincr", 't', '0', '0', 4, 0, 0, 0, 0);
    char line[160];
    snprintf(line, sizeof line, "spin tincr %f %f %f", cpanel_movie_theta_inc[0], cpanel_movie_theta_inc[1],
             cpanel_movie_theta_inc[2]);
    set_idle_command_line(line, 1);
}

void spact_redisplay_4d_surface() {
    const double c = spact_lat_centre, r = spact_lat_range;
    // The hidden bands reach 2 degrees into the shown one, so showing must come last: centre 30
    // and range 20 hide -90 to 12 and 48 to 90, then show 10 to 50.
    set_band(-90, c - r + 2, 0);
    set_band(c + r - 2, 90, 0);
    set_band(c - r, c + r, 1);
    rebuild_and_redisplay();
}

void spin_or_suspend_knot_in_4d(const char* name, const char* word1, char c1, char c2, char c3, int npar, double r0,
                                double r1, double r2, double r3) {
    if (number_of_components < 1 && !extern_4d_surf) return;
    const bool suspend = scom(name, "suspend");
    if (suspend && number_of_components != 1 && !extern_4d_surf)
        output_it("A suspended link may self intersect in 4d,\n       but proceeding anyway.\n");
    double* theta[3] = {&rot_4d_theta0, &rot_4d_theta1, &rot_4d_theta2};
    const double degree = M_PI / 180;
    bool random = false;
    const bool timed = npar >= 1 && word1 && word1[0] && scom(word1, "tincr");
    const bool incremental = !timed && npar >= 1 && word1 && word1[0] && scom(word1, "incr");
    // A single number after `tincr` only sets the multiplier of later timed turns; no angle moves.
    if (timed && npar == 2) {
        tinc_mul_4d = r1;
        return;
    }
    if (timed || incremental) {
        const double rates[3] = {r1, r2, r3};
        double factor = 1;
        if (timed) {
            const double now = elapsed_T();
            // The turn follows elapsed time, not the number of calls: 30 degrees per second over
            // 0.1 s with multiplier 1 adds 3 degrees.
            factor = (now - last_tincr_time) * tinc_mul_4d;
            last_tincr_time = now;
        }
        for (int k = 0; k < 3 && k + 1 < npar; k++) *theta[k] += rates[k] * degree * factor;
    } else {
        const double values[3] = {r0, r1, r2};
        const char firsts[3] = {c1, c2, c3};
        for (int k = 0; k < 3 && k < npar; k++) {
            // A backquote keeps this angle as it is, so a later one can be set alone.
            if (firsts[k] == '`') continue;
            if (firsts[k] == 'r') {
                *theta[k] = 2 * M_PI * rand_uniform();
                random = true;
            } else {
                *theta[k] = values[k] * degree;
            }
        }
    }
    for (int k = 0; k < 3; k++) {
        *theta[k] = std::fmod(*theta[k], 2 * M_PI);
        // fmod keeps the sign of its argument, so -30 degrees needs a full turn added to become
        // 330.
        if (*theta[k] < 0) *theta[k] += 2 * M_PI;
        cpanel_theta[k] = *theta[k] / degree;
    }
    if (random)
        print_formatted("4d rotation angles: theta0 = %.1f, theta1 = %.1f, theta2 = %.1f\n", cpanel_theta[0],
                        cpanel_theta[1], cpanel_theta[2]);
    if (suspend)
        suspend_knot_in_4d_aux();
    else
        spin_knot_in_4d_aux();
    if (sliders_changed) sliders_changed();
}

void reset_4d_movie() {
    movie_4d_active = 0;
}
