// plot_commands.cpp — the argument words and replies of `plot`, `trough` and `vpshow`.
#include "command/scene/plot_commands.h"

#include <cstdio>
#include <cstring>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "foundation/run_flags.h"
#include "graphics/window_records.h"
#include "render/component_drawing.h"
#include "render/tubes.h"
#include "scene/plot.h"
#include "scene/viewport_overlay.h"

namespace {
using Words = char[][command_word_size];

// Words count from 1 but numbers from 0, so ints[1] and reals[1] belong to words[2]: in `plot
// scale 2.5` the word is words[1] and 2.5 is reals[1]. Options match by prefix in the order
// tested, so `o` means on and `s` means scale; a new option placed earlier can take over an
// abbreviation.
void plot(Words words, int* ints, double* reals, unsigned char*, int npar) {
    if (!doing_graphics || !view_window_ready()) return;
    const char* w = npar >= 1 ? words[1] : "";
    if (npar >= 1 && scom(w, "init")) {
        plot_init();
    } else if (npar >= 1 && scom(w, "on")) {
        plotting_data = 1;
    } else if (npar >= 1 && scom(w, "off")) {
        plotting_data = 0;
    } else if (npar >= 1 && scom(w, "toggle")) {
        plotting_data = !plotting_data;
    } else if (npar >= 1 && scom(w, "numvalues")) {
        // Without a number this and the other value options change nothing and just report the
        // current setting.
        if (npar >= 2) plot_numvalues(ints[1], window_info[0].view_width);
        output_it("plotting %d values\n", plot_size);
    } else if (npar >= 1 && scom(w, "origin")) {
        // Both coordinates are needed; `plot origin 3` leaves the origin as it was and prints it.
        if (npar >= 3) {
            plot_origin[0] = reals[1];
            plot_origin[1] = reals[2];
        }
        snprintf(output_buffer, sizeof output_buffer, "plot origin is set to (%f, %f)\n", plot_origin[0],
                 plot_origin[1]);
        output_it(output_buffer);
    } else if (npar >= 1 && scom(w, "scale")) {
        if (npar >= 2) plot_scale = reals[1];
        output_it("plot scale is set to %f\n", plot_scale);
    } else if (npar >= 1 && scom(w, "sine")) {
        plot_sine();
    } else if (npar >= 1 && scom(w, "lines")) {
        plot_style = 0;
    } else if (npar >= 1 && scom(w, "points")) {
        plot_style = 1;
    } else {
        complain("!unknown option `%s'", w);
        // An unknown word, or none at all, leaves before the redraw below, which every accepted
        // option reaches.
        return;
    }
    refresh_view_window();
}

// index, cosine and sine of the cylinder tables, one line each, after bringing them to par_nseg
void print_cylinder_tables() {
    initialize_cos_sin_cyl();
    // The second bound ends the loop at index max_par_nseg even when par_nseg is larger; with
    // par_nseg 12 and a larger maximum it prints 0 to 11.
    for (int i = 0; i < par_nseg && i <= max_par_nseg; i++) printf("%d: %f %f\n", i, cos_cyl[i], sin_cyl[i]);
    fflush(stdout);
}

// Words are compared whole here, so abbreviations do not work, and an unknown word is ignored
// without a reply.
void trough(Words words, int*, double*, unsigned char*, int npar) {
    if (npar < 1) return;
    // the current knot becomes the tube's cross-section
    if (strcmp(words[1], "xsect") == 0) newdraw_set_xsect();
    else if (strcmp(words[1], "print") == 0) print_cylinder_tables();
}

// Arguments 2 and 3 go over both as text and as numbers, since their meaning depends on the first
// word; npar tells viewport_command which values were really typed and which are the "" and 0 put
// in for missing ones.
void vpshow_command(Words words, int*, double* reals, unsigned char*, int npar) {
    viewport_command(npar >= 1 ? words[1] : "", npar >= 2 ? words[2] : "", npar >= 3 ? words[3] : "",
                     npar >= 2 ? reals[1] : 0, npar >= 3 ? reals[2] : 0, npar >= 4 ? reals[3] : 0, npar);
}
}  // namespace

void DISPATCH_plot() { commandDispatch::addCallback("plot", plot); }
void DISPATCH_trough() { commandDispatch::addCallback("trough", trough); }
void DISPATCH_viewport() { commandDispatch::addCallback("vpshow", vpshow_command); }
