// knot_projection.cpp — the `project` and `blink` commands.
#include "render/knot_projection.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/line_runner.h"
#include "model/internal_knots.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "foundation/run_flags.h"
#include "foundation/strings.h"
#include "foundation/vectors.h"
#include "invariants/acn.h"
#include "model/arrays.h"
#include "render/view.h"

bool blinking = false;
int blinker_count = 0, max_blinkers = 10, blink_current = 0, blink_stop_index = 0;
double blink_interval = 0.5;
int blink_mode = 0;
bool blink_going_down = false;

namespace {
// the frames of the triad form: u then v
const int frame[6][6] = {{1, 0, 0, 0, 1, 0}, {1, 0, 0, 0, 0, -1}, {1, 0, 0, 0, -1, 0},
                         {1, 0, 0, 0, 0, 1}, {0, 1, 0, 0, 0, 1},  {0, -1, 0, 0, 0, 1}};

// the entries; made with max_blinkers empty entries by the first `blink` command
std::vector<std::string> blinkers;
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

const char* const project_usage = "!usage: project X Y Z   project x   project y   project r";
}  // namespace

// ---- projection

void project_to_triad(double* numbers, int* ints, int n) {
    double u[3], v[3], w[3];
    if (n == 2) {
        const int r = ints[1];
        if (r < 0 || r > 5) {
            output_it("*** bad usage\n");
            return;
        }
        for (int k = 0; k < 3; k++) {
            u[k] = frame[r][k];
            v[k] = frame[r][3 + k];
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
    if (parallel(u, v)) {
        complain("!vectors u and v are parallel");
        return;
    }
    cross(w, u, v);
    normalize_vector(w, w);
    cross(v, w, u);
    normalize_vector(v, v);
    for (int i = 0; i < number_of_beads; i++) {
        double* p = location[i];
        double q[3];
        for (int k = 0; k < 3; k++) q[k] = p[0] * u[k] + p[1] * v[k] + p[2] * w[k];
        memcpy(p, q, sizeof q);
    }
    par_dirty = 1;
}

namespace {
// Algorithm of the direction forms; words and numbers of the arguments 1 .. npar
void project_along(char words[][command_word_size], int* ints, double* reals, int npar) {
    double w[3] = {0, 0, 0};
    int used = 0;
    bool random_turn = false;
    const char first = words[1][0];
    if (isalpha(static_cast<unsigned char>(first))) {
        if (first == 'b') {
            if (npar != 3) return complain("!invalid or missing parameters");
            int b1 = ints[1], b2 = ints[2];
            const auto valid = [](int b) { return b == -1 || (b >= 0 && b < number_of_beads); };
            // two distinct beads are needed, and a random one must have another to differ from
            if (!valid(b1) || !valid(b2) || number_of_beads < 2) return complain("!invalid or missing parameters");
            if (b1 == -1) {
                do b1 = rand_integer(0, number_of_beads);
                while (b1 == b2);
                if (par_verbose) output_it("selecting bead #%d as first bead\n", b1);
            }
            if (b2 == -1) {
                do b2 = rand_integer(0, number_of_beads);
                while (b2 == b1);
                if (par_verbose) output_it("selecting bead #%d as second bead\n", b2);
            }
            if (b1 == b2) return complain("!must be different beads");
            sub_vector(w, location[b1], location[b2]);
            if (magnitude(w) == 0) return complain("!null vector specified for projection direction!");
            normalize_vector(w, w);
            used = 3;
        } else if (first == 'r') {
            random_unit_vector(w);
            random_turn = true;
            used = 1;
        } else if (first == 'x') {
            w[0] = 1;
            used = 1;
        } else if (first == 'y') {
            w[1] = 1;
            used = 1;
        }
    } else if (npar >= 3) {
        w[0] = reals[0];
        w[1] = reals[1];
        w[2] = reals[2];
        if (magnitude(w) == 0) return complain("!null vector specified for projection direction!");
        normalize_vector(w, w);
        used = 3;
    }
    if (!used) return complain(project_usage);
    int c1 = 0, c2 = number_of_components - 1;
    const int extra = first == 'b' ? 0 : npar - used;
    if (extra == 1) {
        const char* word = words[used + 1];
        c1 = c2 = (word[0] && scom(word, "last")) ? number_of_components - 1 : ints[used];
    } else if (extra == 2) {
        c1 = ints[used];
        c2 = ints[used + 1];
        if (c1 > c2) std::swap(c1, c2);
    } else if (extra > 2) {
        return complain(project_usage);
    }
    if (extra > 0 && (c1 < 0 || c2 >= number_of_components || c1 > c2)) return complain(project_usage);
    double u[3], v[3];
    make_orthonormal_triad(u, v, w);
    if (random_turn) {
        const double t = rand_real(0, 6.283185307179586);
        double nu[3];
        for (int k = 0; k < 3; k++) nu[k] = u[k] * cos(t) + v[k] * sin(t);
        memcpy(u, nu, sizeof nu);
        cross(v, w, u);
        if (!is_orthonormal_triad(u, v, w)) return complain("!not an orthonormal triad!");
    }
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
            const double q[3] = {dot(p, u), dot(p, v), dot(p, w)};
            memcpy(p, q, sizeof q);
        }
    par_dirty = 1;
}
}  // namespace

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

void project_command(char words[][command_word_size], int* ints, double* reals, unsigned char*, int npar) {
    const char* w1 = words[1];
    if (strcmp(w1, "triad") == 0) {
        project_to_triad(reals, ints, npar);
    } else if (w1[0] && scom(w1, "minxings")) {
        projectBeads_minMaxXings(npar >= 2 ? ints[1] : 0, 0, 1);
    } else if (w1[0] && scom(w1, "maxxings")) {
        projectBeads_minMaxXings(npar >= 2 ? ints[1] : 0, 0, -1);
    } else {
        project_along(words, ints, reals, npar);
    }
}

void project_beads(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar) {
    project_command(words, ints, reals, types, npar);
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
    if (blinker_count >= static_cast<int>(blinkers.size())) return;
    if (!strchr(entry, ' ') && !strchr(entry, ';'))
        blinkers[blinker_count] = std::string("load ") + entry;
    else
        blinkers[blinker_count] = entry;
    blinker_count++;
}

namespace {
void blink_step() {
    if (blinker_count < 2) return;
    char line[command_word_size];
    snprintf(line, sizeof line, "%s;disp t", blinkers[blink_current].c_str());
    run_line_silently(line);
    if (blink_stop_index != 0 && blink_stop_index == blink_current + 1) {
        blink();
        return;
    }
    int step;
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
    blink_current = (blink_current + blinker_count + step) % blinker_count;
}

void make_blinkers() {
    if (blinkers_made) return;
    blinkers.assign(max_blinkers, std::string());
    blinkers_made = true;
}
}  // namespace

void blink_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar) {
    if (!doing_graphics) return;
    make_blinkers();
    const char* w1 = words[1];
    const bool word1 = w1[0] && isalpha(static_cast<unsigned char>(w1[0]));
    const auto is = [&](const char* k) { return word1 && scom(w1, k); };
    if (npar == 0) return blink_step();
    if (npar == 1 && is("init")) return blink();
    if (npar == 1 && is("on")) return blink(true);
    if (npar == 1 && is("off")) return blink(false);
    if (is("stop")) {
        blink_stop_index = npar >= 2 ? ints[1] : 0;
        return;
    }
    if (npar == 1 && is("toggle")) return blink(!blinking);
    if (npar == 1 && is("up")) {
        blink_mode = 0;
        blink_going_down = false;
        return;
    }
    if (npar == 1 && is("down")) {
        blink_mode = 1;
        blink_going_down = true;
        return;
    }
    if (npar == 1 && is("updown")) {
        blink_mode = 2;
        blink_going_down = false;
        return;
    }
    if (is("number") && npar <= 2) {
        if (npar == 2) {
            const int n = ints[1];
            if (n < 10 || n > 16008) {
                complain("!absurd value of %d requested for the number of blinkers", n);
            } else {
                max_blinkers = n;
                blinker_count = 0;
                blink_current = 0;
                blinkers.assign(max_blinkers, std::string());
            }
        }
        output_it("maximum number of blinkers is %d\n", max_blinkers);
        return;
    }
    if (is("add")) {
        if (blinker_count < max_blinkers) {
            blink(words[2]);
        } else {
            complain("!you're blinking quite enough things already, ignoring you...");
            output_it("     (consider using `blink number MAX', replacing MAX with the number of things you want to "
                      "blink)\n");
        }
        return;
    }
    if (npar == 1 && strcmp(w1, "?") == 0) {
        std::string text = "blinking: ";
        if (blinker_count == 0) text += "NOTHING ";
        for (int k = 0; k < blinker_count; k++) text += "`" + blinkers[k] + "' ";
        char tail[64];
        snprintf(tail, sizeof tail, "at interval %.2f seconds\n", blink_interval);
        text += tail;
        output_long_text(text);
        return;
    }
    if (npar == 1 && (types[0] == 1 || types[0] == 2) && !word1) {
        const double t = reals[0];
        if (t <= 0) {
            complain("!hilarious but invalid value of %f requested for blinking interval", t);
            return;
        }
        blink_interval = t;
        if (blinking) blink(true);
        return;
    }
    if (npar == 1) {
        complain("!improper usage of this command");
        return;
    }
    int count = npar;
    double interval = blink_interval;
    if (npar == 2 && words[2][0] == '\'') {
        complain("!improper usage of this command");
        return;
    }
    if (npar >= 3 && words[npar][0] == '\'') {
        interval = atof(words[npar] + 1);
        count--;
    }
    // more entries than the list holds are refused, the list left as it was
    if (count > max_blinkers) {
        complain("!you're blinking quite enough things already, ignoring you...");
        output_it("     (consider using `blink number MAX', replacing MAX with the number of things you want to "
                  "blink)\n");
        return;
    }
    blink_interval = interval;
    blinker_count = 0;
    for (int k = 1; k <= count; k++) blink(words[k]);
    blink_current = 0;
    blink(true);
}
