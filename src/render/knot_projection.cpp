// knot_projection.cpp — the `project` and `blink` commands.
#include "render/knot_projection.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/line_runner.h"
#include "model/internal_knots.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "foundation/run_flags.h"
#include "foundation/strings.h"
#include "construct/transform.h"
#include "foundation/vectors.h"
#include "invariants/acn.h"
#include "model/arrays.h"
#include "render/view.h"

// Rotates knot coordinates in place so that a chosen direction becomes z, and steps through a list
// of command lines on a timer. The search for the fewest or most crossings samples random
// directions and sends the winner back as a `project` command line. Blinking rests on shared
// globals: make_blinkers has to size the list before entries can be appended, two entries are
// needed to start, and blink_step runs the current entry before choosing the next.
bool blinking = false;
int blinker_count = 0, max_blinkers = 10, blink_current = 0, blink_stop_index = 0;
std::vector<std::string> blinkers;
double blink_interval = 0.5;
int blink_mode = 0;
bool blink_going_down = false;

namespace {

bool blinkers_made = false;

void run_silently(const char* text) {
    char line[command_word_size];
    snprintf(line, sizeof line, "%s", text);
    run_line_silently(line);
}

void run(const char* text) {
    char line[command_word_size];
    snprintf(line, sizeof line, "%s", text);
    run_line(line);
}

}  // namespace

// ---- projection

void project_to_triad(double* numbers, int* ints, int n) {
    // Index 0 of both arrays is skipped: with n 2, ints[1] picks a row of triad_frames; with n 7,
    // numbers[1] to [3] give u and [4] to [6] give v.
    double u[3], v[3];
    if (n == 2) {
        const int r = ints[1];
        if (r < 0 || r > 5) {
            output_it("*** bad usage\n");
            return;
        }
        for (int k = 0; k < 3; k++) {
            u[k] = triad_frames[r][k];
            v[k] = triad_frames[r][3 + k];
        }
    } else if (n == 7) {
        for (int k = 0; k < 3; k++) {
            u[k] = numbers[1 + k];
            v[k] = numbers[4 + k];
        }
    } else {
        output_it("*** bad usage\n");
        return;
    }
    if (magnitude(u) == 0 || magnitude(v) == 0) {
        complain("!one of the vectors is a zero vector");
        return;
    }
    normalize_vector(u, u);
    normalize_vector(v, v);
    // Parallel vectors span no plane, so u x v could not supply the third axis.
    if (parallel(u, v)) {
        complain("!vectors u and v are parallel");
        return;
    }
    turn_knot_to_triad(u, v);
}


void project_along_direction(const double w[3], int c1, int c2, bool random_turn) {
    double u[3], v[3];
    make_orthonormal_triad(u, v, w);
    if (random_turn) {
        const double t = rand_real(0, 6.283185307179586);
        double nu[3];
        // Turning within the plane of u and v keeps the result perpendicular to w: t = 0 gives u
        // back, a quarter turn gives v. v is then rebuilt from w and the new u.
        for (int k = 0; k < 3; k++) nu[k] = u[k] * cos(t) + v[k] * sin(t);
        memcpy(u, nu, sizeof nu);
        cross(v, w, u);
        if (!is_orthonormal_triad(u, v, w)) return complain("!not an orthonormal triad!");
    }
    // The snapshot comes after the last check that can fail and before the coordinates are
    // overwritten.
    saveForUndo();
    if (par_verbose) {
        snprintf(output_buffer, sizeof output_buffer, "projecting components #%d to #%d in direction (%f, %f, %f)\n",
                 c1, c2, w[0], w[1], w[2]);
        output_it(output_buffer);
        snprintf(output_buffer, sizeof output_buffer,
                 "axes: (%.3f, %.3f, %.3f), (%.3f, %.3f, %.3f), (%.3f, %.3f, %.3f)\n", u[0], u[1], u[2], v[0], v[1],
                 v[2], w[0], w[1], w[2]);
        output_it(output_buffer);
    }
    for (int c = c1; c <= c2 && c < number_of_components; c++)
        for (int i = links[c].first; i <= links[c].last; i++) {
            double* p = location[i];
            // All three products need the old coordinates, so they are collected in q before p is
            // replaced. With w = (1, 0, 0) a bead at (3, 0, 0) ends at (0, 0, 3).
            const double q[3] = {dot(p, u), dot(p, v), dot(p, w)};
            memcpy(p, q, sizeof q);
        }
    par_dirty = 1;
}

void projectBeads_minMaxXings(int n, int, int sign) {
    const int trials = n > 10 ? n : 10;
    if (par_verbose) {
        output_it("projecting in %d random directions\n", trials);
        run("echo -f");
    }
    int best = 1000000, best_count = 0;
    double kept[3] = {0, 0, 1};
    for (int k = 0; k < trials; k++) {
        double d[3];
        random_unit_vector(d);
        const int c = brute_force_xing_number_aux(d);
        // The sign turns a search for the maximum into one for the minimum: with -1, counts 5 and
        // 8 compare as -5 and -8, so 8 wins. On a tie the earlier direction stays.
        if (c * sign < best) {
            best = c * sign;
            best_count = c;
            memcpy(kept, d, sizeof d);
        }
    }
    if (par_verbose) {
        snprintf(output_buffer, sizeof output_buffer, "found %s of %s\n", sign > 0 ? "min" : "max",
                 plural(best_count, "xing").c_str());
        output_it(output_buffer);
    }
    char line[command_word_size];
    snprintf(line, sizeof line, "project %f %f %f", kept[0], kept[1], kept[2]);
    run_line(line);
}

void project_bead(int i) {
    if (i < 0 || i >= number_of_beads) return;
    update_current_projection();
    double w[3];
    project(w, location[i]);
    snprintf(output_buffer, sizeof output_buffer, "%d: %f %f %f\n", i, w[0], w[1], w[2]);
    output_it(output_buffer);
}

void project_beads(int i, int one) {
    if (one) {
        project_bead(i);
        return;
    }
    for (int b = 0; b < number_of_beads; b++) project_bead(b);
}

// ---- blinking

void blink(bool on) {
    if (!on) {
        if (blinking) {
            blinking = false;
            run_silently("tfunc reset");
        }
        return;
    }
    if (blinking) blink(false);
    if (blinker_count < 2) {
        complain("!not enough blinkers to blink!");
        return;
    }
    blinking = true;
    // Starting clears the stop index, so a caller that wants one must set it after this call.
    blink_stop_index = 0;
    char line[command_word_size];
    snprintf(line, sizeof line, "tfunc %f blink 0 rep %f", blink_interval, blink_interval);
    run_line_silently(line);
}

void blink() {
    if (!blinkers_made) return;
    blink(false);
    run_silently("tfunc reset");
    blinker_count = blink_current = blink_stop_index = blink_mode = 0;
    blink_going_down = false;
    blink_interval = 0.5;
}

void blink(const char* entry) {
    // An entry is dropped silently when the list is full, and also before make_blinkers has run,
    // as the list is then empty.
    if (blinker_count >= static_cast<int>(blinkers.size())) return;
    // A space or semicolon marks a command line: "trefoil" is stored as "load trefoil", while
    // "load a;disp t" is kept as it is.
    if (!strchr(entry, ' ') && !strchr(entry, ';'))
        blinkers[blinker_count] = std::string("load ") + entry;
    else
        blinkers[blinker_count] = entry;
    blinker_count++;
}

void blink_step() {
    if (blinker_count < 2) return;
    char line[command_word_size];
    snprintf(line, sizeof line, "%s;disp t", blinkers[blink_current].c_str());
    run_line_silently(line);
    // Tested after the entry has run, so stop index 3 still shows the entry at index 2; the full
    // reset then empties the list.
    if (blink_stop_index != 0 && blink_stop_index == blink_current + 1) {
        blink();
        return;
    }
    int step;
    // Mode 2 turns round at the ends, so three entries run 0, 1, 2, 1, 0. Other modes follow
    // blink_going_down alone.
    if (blink_mode == 2) {
        if (blink_current == 0 && blink_going_down) {
            blink_going_down = false;
            step = 1;
        } else if (blink_current == blinker_count - 1 && !blink_going_down) {
            blink_going_down = true;
            step = -1;
        } else {
            step = blink_going_down ? -1 : 1;
        }
    } else {
        step = blink_going_down ? -1 : 1;
    }
    // Adding the count first keeps the remainder from going negative: from 0 downwards with three
    // entries, (0 + 3 - 1) % 3 is 2.
    blink_current = (blink_current + blinker_count + step) % blinker_count;
}

void make_blinkers() {
    if (blinkers_made) return;
    blinkers.assign(max_blinkers, std::string());
    blinkers_made = true;
}
