// dla_commands.cpp — `dla`.
#include "command/workbench/dla_commands.h"

#include <cstring>

#include "command/arguments.h"
#include "command/decoder.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/registry.h"
#include "workbench/dla.h"

namespace {
// Turns the words of one `dla` line into calls on the aggregation and prints its settings back. A
// bare call and a lone integer are tried first, then the first word is matched against the
// keywords in order. The 2d, threshold and stepsize options change their value only when an
// argument follows and print it either way, so the bare option is a query. Taking seeds or points
// from the current knot deletes that knot through the command decoder once the call reports
// success.
void delete_all() {
    char line[] = "delete all";
    decode_line_nomemo(line);
}

void dla_handler(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar) {
    const char* w = words[1];
    // Argument k is words[k + 1] but ints[k], reals[k] and types[k]: in `dla threshold 0.5` the
    // value is words[2] and reals[1].
    auto is = [&](const char* keyword) { return npar >= 1 && scom(w, keyword); };
    if (npar == 0) {
        dla_step(1000);
    } else if (npar == 1 && (types[0] & PAR_INT)) {
        dla_step(ints[0]);
    } else if (is("init")) {
        dla_init(false);
    } else if (is("info")) {
        print_formatted("%d segment, %d point, %f radius\n", dla_num_segments, dla_num_points, dla_R);
    } else if (is("seed")) {
        if (npar == 2 && scom(words[2], "knot")) {
            if (dla_seed_knot()) delete_all();
        } else if (npar == 2 && scom(words[2], "clear")) {
            dla_seed_clear();
        } else if (npar == 4) {
            // npar counts the word `seed`, so `dla seed 1 2 3` arrives as 4; the point is passed
            // as both ends.
            const double p[3] = {reals[1], reals[2], reals[3]};
            dla_add_segment(p, p, -1);
        } else if (npar == 7) {
            const double a[3] = {reals[1], reals[2], reals[3]}, b[3] = {reals[4], reals[5], reals[6]};
            dla_add_segment(a, b, -1);
        } else {
            complain("!invalid usage of command");
        }
    } else if (is("points")) {
        if (npar == 2 && scom(words[2], "knot")) {
            if (dla_point_knot()) delete_all();
        } else if (npar == 2 && scom(words[2], "clear")) {
            dla_point_clear();
        } else {
            complain("!invalid usage of command");
        }
    } else if (is("luxo")) {
        if (npar >= 2 && strcmp(words[2], "on") == 0) dla_draw_luxo = true;
        else if (npar >= 2 && strcmp(words[2], "off") == 0) dla_draw_luxo = false;
        else if (npar >= 2 && strcmp(words[2], "toggle") == 0) dla_draw_luxo = !dla_draw_luxo;
    } else if (is("compact")) {
        dla_compact();
    } else if (is("2d")) {
        if (npar >= 2) dla_2d = ints[1] != 0;
        output_it(dla_2d ? "2d mode is on\n" : "2d mode is off\n");
    } else if (is("threshold")) {
        if (npar >= 2) dla_set_threshold(reals[1]);
        print_formatted("DLA threshold is %f\n", dla_threshold);
    } else if (is("stepsize")) {
        if (npar >= 2) dla_set_stepsize(reals[1]);
        print_formatted("DLA stepsize is %f\n", dla_stepsize);
    } else {
        complain("!unknown option `%s'", w);
    }
}
}  // namespace

void DISPATCH_dla() { commandDispatch::addCallback("dla", dla_handler); }
