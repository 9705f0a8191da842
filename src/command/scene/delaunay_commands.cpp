// delaunay_commands.cpp — the Delaunay view's command.
#include "command/scene/delaunay_commands.h"

#include <cstdio>
#include <cstring>

#include "command/arguments.h"
#include "foundation/colours.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "scene/delaunay.h"
#include "scene/display_options.h"

namespace {
using Words = char[][command_word_size];

// Changes and reports the settings of the Delaunay and Voronoi drawing. The delaunay handler
// compares the first word exactly, not by prefix, and passes the rest to a helper per topic. The
// helpers write shared globals, set par_dirty when they change something, and mostly print the
// resulting state. npar counts the topic word too, so a topic's first value is words[2] or
// reals[1].
void print_widths() {
    char line[120];
    snprintf(line, sizeof line, "delaunay lw = %.1f, voronoi lw = %.1f\n", delaunay_line_width, voronoi_line_width);
    output_it(line);
}

void print_mode() {
    char line[120];
    // at() throws for a mode without a name, so vd_mode has to stay within the values that mode()
    // accepts.
    snprintf(line, sizeof line, "delaunay / voronoi mode set to `%s'\n", vd_mode_name.at(vd_mode).c_str());
    output_it(line);
}

void print_edges() {
    char line[120];
    snprintf(line, sizeof line, "%f < voronoi edge length < %f\n", voronoi_min_edge, voronoi_max_edge);
    output_it(line);
}

// `lw 2' sets both widths, `lw 2 v' the Voronoi width, and any third word not starting with v
// selects the Delaunay width. With no value or too many, the current widths are printed.
void line_widths(Words words, double* reals, unsigned char* types, int npar) {
    if (npar == 1 || npar > 3) {
        print_widths();
        return;
    }
    if (types[1] == PAR_WORD) {
        complain("!bad value `%s', expecting a number", words[2]);
        return;
    }
    if (npar == 2) {
        delaunay_line_width = voronoi_line_width = reals[1];
    } else if (words[3][0] == 'v') {
        voronoi_line_width = reals[1];
    } else {
        delaunay_line_width = reals[1];
    }
    par_dirty = 1;
}

// Takes the mode as letters or as a number: d is 1, v is 2, and dv or vd is 3. Bad input returns
// before anything changes; with no value the current mode is printed.
void mode(Words words, int* ints, unsigned char* types, int npar) {
    if (npar >= 2) {
        if (types[1] == PAR_WORD) {
            const char* w = words[2];
            if (strcmp(w, "d") == 0)
                vd_mode = 1;
            else if (strcmp(w, "v") == 0)
                vd_mode = 2;
            else if (strcmp(w, "dv") == 0 || strcmp(w, "vd") == 0)
                vd_mode = 3;
            else {
                complain("!unrecognized option `%s'", w);
                return;
            }
        } else {
            if (ints[1] < 1 || ints[1] > 3) {
                complain("!bad value `%d'", ints[1]);
                return;
            }
            vd_mode = ints[1];
        }
        par_dirty = 1;
    }
    print_mode();
}

void colours(Words words, int npar) {
    if (npar == 1) {
        output_it("usage:\n");
        return;
    }
    if (npar > 3) return;
    int r, g, b;
    // An unknown colour name leaves both colours and the dirty mark untouched.
    if (!get_colour_by_name(words[2], &r, &g, &b)) return;
    par_dirty = 1;
    // Red goes into the lowest byte, then green, blue, and a fixed opaque alpha at the top: 255,
    // 128, 0 becomes 0xFF0080FF. The casts keep the shifts unsigned.
    const unsigned packed = static_cast<unsigned>(r) | static_cast<unsigned>(g) << 8 |
                            static_cast<unsigned>(b) << 16 | 255u << 24;
    if (npar == 2) {
        colour_Delaunay = colour_Voronoi = packed;
    } else if (words[3][0] == 'd') {
        colour_Delaunay = packed;
    } else if (words[3][0] == 'v') {
        colour_Voronoi = packed;
    } else {
        complain("!unknown option `%s'", words[3]);
    }
}

// One number is the upper limit, two are lower then upper: `vedge 0.5' leaves the minimum alone,
// `vedge 0.1 0.5' sets both. Other counts just print the limits.
void edges(double* reals, int npar) {
    if (npar == 2) {
        voronoi_max_edge = reals[1];
        par_dirty = 1;
    } else if (npar == 3) {
        voronoi_min_edge = reals[1];
        voronoi_max_edge = reals[2];
        par_dirty = 1;
    }
    print_edges();
}

void delaunay(Words words, int* ints, double* reals, unsigned char* types, int npar) {
    if (npar < 1) return;
    const char* w = words[1];
    if (strcmp(w, "objout") == 0) {
        // it opens its file itself, not through open_file
        if (!writing_refused("delaunay objout")) exportDelaunayAsOBJ(words[2], npar);
    } else if (strcmp(w, "lw") == 0) {
        line_widths(words, reals, types, npar);
    } else if (strcmp(w, "mode") == 0) {
        mode(words, ints, types, npar);
    } else if (strcmp(w, "colour") == 0 || strcmp(w, "color") == 0) {
        colours(words, npar);
    } else if (strcmp(w, "voronoi") == 0) {
        voronoi_test();
    } else if (strcmp(w, "vedge") == 0) {
        edges(reals, npar);
    } else {
        complain("!unknown option `%s'", w);
    }
}
}  // namespace

void DISPATCH_newdraw() { commandDispatch::addCallback("delaunay,dela,voronoi,voro", delaunay); }
