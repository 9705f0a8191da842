// frame_commands.cpp — the commands of the frame: what is cleared and swapped, forced frames, the
// non-proportional scaling, the background listing, the parameter snapshot, the head display, the
// displays of `dfunc`, fog, and the arrow and tessellation commands registered with them.
#include "command/render/frame_commands.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "command/export/small_writers_commands.h"
#include "command/render/arrow_commands.h"
#include "command/render/filled_polygon_commands.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/keywords.h"
#include "foundation/line_runner.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "foundation/run_flags.h"
#include "graphics/window_records.h"
#include "model/arrays.h"
#include "render/draw.h"
#include "render/frame.h"
#include "render/frame_options.h"
#include "render/view.h"

namespace {
using Words = char[][command_word_size];

// the line the timed head display runs when it has grown past every component
std::string draw_head_finish;

// Connects the frame commands to the functions that set display options, mostly by passing on the
// decoded words and numbers with npar. The head display does its own work and keeps state between
// calls: `head tset' stores a speed, a start time and an optional finish line, and each `head
// tdraw' turns the time passed into a bead limit. tset therefore has to run before tdraw. Once the
// limit is past every component, the display goes off and the finish line runs.
void disp_handler(Words words, int* ints, double* reals, unsigned char*, int npar) {
    set_display_option(words[1], ints[1], reals[1], npar);
}

void dfunc_handler(Words words, int* ints, double*, unsigned char*, int npar) {
    set_default_display_func(words[1], ints[1], ints[2], npar, npar);
}

void clrfun_handler(Words words, int* ints, double*, unsigned char*, int npar) {
    // ints[0] and words[1] are the same argument, once as a number and once as text.
    set_clear_function(ints[0], words[1], 0, npar);
}

// One or two numbers keep the factors not given.
void nonprop_handler(Words, int*, double* reals, unsigned char*, int npar) {
    if (npar <= 0) {
        snprintf(output_buffer, sizeof output_buffer, "Current non-proportional scaling: (%.3f, %.3f, %.3f).\n",
                 nonp_scale_x, nonp_scale_y, nonp_scale_z);
        output_it(output_buffer);
        return;
    }
    // With factors (1, 1.5, 1) `nonprop 2' sets (2, 1.5, 1).
    set_non_proportional_scaling(reals[0], npar >= 2 ? reals[1] : nonp_scale_y, npar >= 3 ? reals[2] : nonp_scale_z,
                                 npar);
}

void background_handler(Words, int*, double*, unsigned char*, int npar) {
    if (npar) return;
    // Unsigned, so that the shifts below don't bring in sign bits.
    const unsigned p = static_cast<unsigned>(par_back);
    // Red is in the lowest byte: 0x00ff8000 gives r 0, g 128, b 255, printed as 0.000000 0.501961
    // 1.000000, then rgb:0.000/0.502/1.000 and rgbi:0/128/255.
    const int r = p & 0xff, g = (p >> 8) & 0xff, b = (p >> 16) & 0xff;
    snprintf(output_buffer, sizeof output_buffer, "%f %f %f\n", r / 255.0, g / 255.0, b / 255.0);
    output_it(output_buffer);
    snprintf(output_buffer, sizeof output_buffer, "rgb:%.03f/%.03f/%0.3f\n", r / 255.0, g / 255.0, b / 255.0);
    output_it(output_buffer);
    snprintf(output_buffer, sizeof output_buffer, "rgbi:%d/%d/%d\n", r, g, b);
    output_it(output_buffer);
}

void draw_knot_head(Words words, int* ints, double* reals, unsigned char*, int npar) {
    if (!doing_graphics) return;
    // Switched on before the option is read, so a plain number, `tset' and `tdraw' all leave it
    // on; `init', `off' and a finished `tdraw' switch it off again.
    drawing_head_of_knot = true;
    const char* w = words[1];
    if (w[0] && (scom(w, "init") || scom(w, "off"))) {
        drawing_head_of_knot = false;
    } else if (w[0] && scom(w, "tset")) {
        // A count of zero stands for the length of the first component, or 0 when there is none:
        // beads 0 to 99 give 100.
        draw_head_beads = ints[1] ? reals[1] : (number_of_components > 0 ? links[0].last - links[0].first + 1 : 0);
        // A period of zero keeps the one set before.
        if (reals[2] != 0) draw_head_period = reals[2];
        draw_head_start = elapsed_T();
        if (par_verbose >= 2) {
            snprintf(output_buffer, sizeof output_buffer, "drawing %.2f beads every %.2f seconds\n", draw_head_beads,
                     draw_head_period);
            output_it(output_buffer);
        }
        // npar counts `tset' itself, so the finish line is the fourth argument. It stays stored
        // until a `tdraw' finishes and takes it.
        if (npar >= 4) draw_head_finish = words[4];
    } else if (w[0] && scom(w, "tdraw")) {
        // The limit is elapsed time times beads over period: with 100 beads every 4 seconds it is
        // 25 after 1 second. A zero period counts as 1, which avoids a division by zero.
        drawing_head_limit = static_cast<int>(lround((elapsed_T() - draw_head_start) * draw_head_beads /
                                                     (draw_head_period != 0 ? draw_head_period : 1)));
        // A component exactly as long as the limit still counts as longer, so the whole knot is
        // shown before the end: with 100 beads the display goes on at limit 100 and stops at 101.
        bool some_longer = false;
        for (int c = 0; c < number_of_components; c++)
            if (links[c].last - links[c].first + 1 >= drawing_head_limit) some_longer = true;
        if (!some_longer) {
            drawing_head_of_knot = false;
            if (!draw_head_finish.empty()) {
                char line[command_word_size];
                snprintf(line, sizeof line, "%s", draw_head_finish.c_str());
                // Cleared before the line runs, so it runs once, and a `head tset' inside it can
                // store a new finish line that isn't wiped afterwards.
                draw_head_finish.clear();
                run_line(line);
            }
        }
    } else {
        // Any other line, such as `head 20', gives the limit directly, and it applies to each
        // component.
        drawing_head_limit = ints[0];
        if (par_verbose >= 2) {
            snprintf(output_buffer, sizeof output_buffer, "drawing only first %d beads of each component\n",
                     drawing_head_limit);
            output_it(output_buffer);
        }
    }
    par_dirty = 1;
    refresh_view_window();
}

void fog_handler(Words words, int*, double* reals, unsigned char*, int npar) {
    // words[2] and reals[1] are the same argument, as text and as a number.
    set_fog(words[1], words[2], reals[1], reals[2], reals[3], reals[4], npar);
}

// the help text of the home folder is the page `ar' opens
void ar_handler(Words, int*, double*, unsigned char*, int) {
    // The fixed text takes 17 characters, so the extra 40 leave room for a home path as long as a
    // full command word.
    char line[command_word_size + 40];
    snprintf(line, sizeof line, "www %s/doc/Help.txt", nodarium_home ? nodarium_home : ".");
    // Runs as a command line of its own, so the page is opened by whatever `www' stands for.
    run_line(line);
}

void sbuffer_handler(Words, int*, double*, unsigned char*, int) { set_buffering_mode(0); }

void dbuffer_handler(Words, int*, double*, unsigned char*, int) { set_buffering_mode(1); }

// The argument gives the direction: 0 saves, and 1 in parrestore_handler brings the saved values
// back.
void parsave_handler(Words, int*, double*, unsigned char*, int) { save_restore_parameters(0); }

void parrestore_handler(Words, int*, double*, unsigned char*, int) { save_restore_parameters(1); }
}  // namespace

// The handlers of `arrow' and `tess' are defined in files of their own but have no DISPATCH
// function there, so leaving them out here would make both words unknown.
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

// `bssdl' is likewise registered here for a handler defined elsewhere.
void DISPATCH_extras() {
    commandDispatch::addCallback("fog", fog_handler);
    commandDispatch::addCallback("ar,AR", ar_handler);
    commandDispatch::addCallback("bssdl", bssdl_command);
}
