// celtic_commands.cpp — `celtic`: every operation of the Celtic designer as a sub-command, and the
// services of the floors above that the sketch mode calls.
#include "command/workbench/celtic_commands.h"

#include <sys/stat.h>

#include <cmath>

#include <cstring>
#include <string>
#include <vector>

#include "command/arguments.h"
#include "command/decoder.h"
#include "command/scripts.h"
#include "foundation/colours.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "foundation/run_flags.h"
#include "foundation/ui_state.h"
#include "graphics/window_records.h"
#include "interact/trackball.h"
#include "panels/panel_definitions.h"
#include "panels/portals.h"
#include "render/frame.h"
#include "render/view.h"
#include "shell/modes.h"
#include "workbench/celtic.h"
#include "workbench/celtic_diagram.h"
#include "workbench/celtic_generator.h"

namespace {
// Runs the Celtic designer's sub-commands and gives the designer callbacks into the panels, view
// and decoder. celtic_handler drops the leading command word and celtic_command picks the
// operation, often followed by celtic_auto_complete or refreshWindow to bring the picture up to
// date. install_sketch_services fills celtic_services, through which the sketch mode reaches the
// functions here. The choices that outlast a command, such as celtic_legacy and
// celtic_copy_actions, are globals read by later operations.
constexpr int celtic_panel = 1 << 23;
// the number the outside CelticGrid constructor expects first
constexpr int legacy_constructor_key = 1022;
// 0 lets generator() call CelticGrid::Grid directly; any other value sends it through a
// `construct` command line. `celtic legacy N` sets it.
int celtic_legacy = 0;

// Copies the text into a writable line for the decoder; anything past command_word_size - 1
// characters is cut off.
void run_nomemo(const char* text) {
    char line[command_word_size];
    snprintf(line, sizeof line, "%s", text);
    decode_line_nomemo(line);
}

void run_with_history(const char* text) {
    char line[command_word_size];
    snprintf(line, sizeof line, "%s", text);
    decode_line(line);
}

// what follows a copy, by celtic_copy_actions
void copy_actions() {
    // The bits are independent and are tested in the order 4, 1, 2. A value of 6 therefore steps
    // back first, with Drawing switched off around it, and then scales. Of these steps only the
    // scaling goes through decode_line.
    if (celtic_copy_actions & 4) {
        run_nomemo("Drawing = false");
        run_nomemo("ago 15");
        run_nomemo("Drawing = true");
    }
    if (celtic_copy_actions & 1) {
        par_sradius = 0.3;
        run_nomemo("panel update main");
    }
    if (celtic_copy_actions & 2) run_with_history("scale 2");
}

void build_celtic_panel() {
    static bool built = false;
    add_sketch_panel_objects();
    add_sketch_celtic_knot_objects();
    if (built) return;
    // Set before the file is read, so a command in that file that leads back here cannot start a
    // second reading. The two calls above stand before the test and so run every time.
    built = true;
    // the example command lines kept beside the knots
    const std::string name = std::string(nodarium_home ? nodarium_home : ".") + "/CelticGridExamples.nds";
    struct stat st;
    // stat checks first that the examples exist, so an installation without them is passed over in
    // silence.
    if (stat(name.c_str(), &st) == 0) read_input_from_file(name.c_str());
}

void install_sketch_services() {
    celtic_services.trackball_mouse = trackball_mouse_up_down_new;
    celtic_services.trackball_drag = trackball_mouse_drag_new;
    celtic_services.add_portal = [] { addArenaPortal("celtic", 1, celtic_panel, 80, 4, 75, 75); };
    celtic_services.set_portal_vscale = [](double v) { setPortal_vscale("celtic", v); };
    celtic_services.build_panel = build_celtic_panel;
    // par_dirty is cleared last, so a redraw request raised by the two calls before it is dropped
    // on entry.
    celtic_services.entered = [] {
        run_nomemo("untran");
        check_for_dirt();
        par_dirty = 0;
    };
    celtic_services.after_copy = copy_actions;
    celtic_services.set_idle = idleFunc;
    celtic_services.exit_force = [] { run_nomemo("exit force"); };
    celtic_services.projection_changed = [] { current_projection_needs_update = 1; };
}

// Takes either a ready mask as an integer or a word of letters. With no value at all show_grids
// stays as it is.
void set_show(const char* w1, unsigned char type1, int i1, int nargs) {
    if (nargs == 1) return;
    if (type1 == PAR_INT && nargs == 2) {
        show_grids = i1;
        return;
    }
    static const char letters[] = "pstbikn";
    int bits = 0;
    for (const char* s = w1; *s; s++) {
        const char* at = strchr(letters, *s);
        if (!at) {
            char text[40];
            snprintf(text, sizeof text, "unknown value `%c'", *s);
            complain(text);
            return;
        }
        // A letter's place in "pstbikn" is its bit: p is 1, s 2, t 4, b 8, i 16, k 32 and n 64, so
        // "pk" gives 33. The mask is gathered in bits and stored only after the whole word was
        // read, so an unknown letter leaves the old setting.
        bits |= 1 << (at - letters);
    }
    show_grids = bits;
    refreshWindow(0);
}

void set_colour(const char* which, const char* name, int nargs) {
    if (nargs < 3) {
        output_it("usage: celtic colour WHICH COLOUR_NAME\n");
        output_it("       where WHICH is one of p ph pb s sh sb t nd bg\n");
        output_it("       p == primary, s == secondary, t == tertiary\n");
        output_it("       h == hover, b == breakline\n");
        output_it("       nd == knot path, bg = background\n");
        return;
    }
    char text[command_word_size];
    snprintf(text, sizeof text, "%s", name);
    double rgb[3];
    if (!get_colour_by_name(text, rgb)) return;
    // The target is a pointer into the designer's own colours, so the copy takes effect at once.
    // When `which` names none of them, nothing is changed or redrawn.
    if (double* target = celtic_colour_named(which)) {
        memcpy(target, rgb, sizeof rgb);
        refreshWindow(0);
    }
}

void generator(const char* option, const char* w1, const int* ints, const double* reals) {
    // Output is quieted while the generator runs. The old level is put back before the stop test
    // below, so both ways out restore it.
    const int verbose = par_verbose;
    par_verbose = 0;
    if (!celtic_legacy) {
        output_it("using new method\n");
        CelticGrid::Grid({ints[0], ints[1], ints[2], ints[3]});
    } else {
        output_it("using legacy method\n");
        char line[command_word_size * 2];
        snprintf(line, sizeof line, "construct CelticGrid %d %s %s %f %f %f %f", legacy_constructor_key, option, w1,
                 reals[0], reals[1], reals[2], reals[3]);
        decode_line_nomemo(line);
    }
    par_verbose = verbose;
    // a generator stopped on the way left the design as it was: nothing new to copy
    if (stop_requested()) return;
    // With the designer's own panel open the result is left there. From any other panel it is
    // copied out at once, through the same `copy` branch a user would reach.
    if (current_control_panel != celtic_panel) run_nomemo("celt copy");
}

bool is_generator_word(const char* w) {
    for (const char* g : {"box", "star", "voxel", "Penrose", "Ammann", "tube", "Image"})
        if (scom_igcase(w, g)) return true;
    return false;
}

void celtic_handler(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar) {
    // Words, numbers and types are all shifted past the option: in `celtic grid 12 8`, w1 is "12",
    // ints[0] is 12 and ints[1] is 8. npar is passed unchanged and still counts the option, so it
    // is 3 here.
    celtic_command(words[1], words[2], words[3], ints + 1, reals + 1, types[1], npar);
}
}  // namespace

void celtic_command(const char* option, const char* w1, const char* w2, const int* ints, const double* reals,
                    unsigned char type1, int N) {
    (void)w2;
    auto is = [&](const char* keyword) { return scom(option, keyword); };
    if (is("grid") || is("cgrid")) {
        const bool circular = option[0] == 'c';
        // A missing column count keeps the current one, and a missing third value becomes 4.0. N
        // goes along too, so celtic_primary_grid can tell which of the other values were really
        // given.
        const int ncols = N >= 2 ? ints[0] : primary_grid_ncols;
        celtic_primary_grid(ncols, ints[1], circular ? celt_CIRC : celt_RECT, N, N >= 4 ? reals[2] : 4.0,
                            reals[3]);
        refreshWindow(0);
    } else if (is("diagram")) {
        complete_knot_diagram(nullptr, nullptr);
        refreshWindow(0);
    } else if (is("copy")) {
        celtic_copy_and_act();
    } else if (is("dual")) {
        construct_dual_tiling();
    } else if (is("rotate")) {
        rotate_tiling(reals[0]);
    } else if (is("translate")) {
        translate_tiling(reals[0], reals[1]);
    } else if (is("scale")) {
        scale_tiling(N - 1, reals[0], reals[1], reals[2]);
    } else if (is("sproject")) {
        sphere_project_tiling(N - 1, reals[0]);
    } else if (is("random")) {
        // N - 1 is the number of values after the option. The breaklines change first and the
        // diagram is completed afterwards, so that it follows the new lines.
        randomize_breaklines(w1, N - 1, reals[1]);
        celtic_auto_complete();
        refreshWindow(0);
    } else if (is("auto")) {
        auto_complete_knot_diagram = ints[0];
    } else if (is("show")) {
        set_show(w1, type1, ints[0], N);
    } else if (is("clear")) {
        celtic_clear_stuff(w1);
        celtic_auto_complete();
    } else if (is("border")) {
        // The diagram is completed again only when celtic_border reports success.
        if (celtic_border(ints[0], ints[1], ints[2], N - 1, reals[3])) celtic_auto_complete();
    } else if (is("info")) {
        // nothing to report
    } else if (is_generator_word(option)) {
        generator(option, w1, ints, reals);
    } else if (is("inside") || is("outside")) {
        // The on|off word is always the last argument, so its value sits at ints[N - 2]: ints[2]
        // in the short form and ints[4] in the long one. The short form centres the ring on 0, 0.
        // option[0] passes on 'i' or 'o'.
        if (N == 4) set_active_inside_outside(option[0], ints[2], reals[0], reals[1], 0, 0);
        else if (N == 6) set_active_inside_outside(option[0], ints[4], reals[0], reals[1], reals[2], reals[3]);
        else {
            output_it("usage: celtic inside|outside RADMIN RADMAX on|off\n");
            output_it("       celtic inside|outside RADMIN RADMAX XCEN YCEN on|off\n");
            return;
        }
        celtic_auto_complete();
    } else if (is("pinside") || is("poutside")) {
        if (N == 5) {
            // The angle is in degrees and becomes a unit direction: 90 gives (0, 1). The six-word
            // form passes XDIR and YDIR as typed. The letter that tells inside from outside is
            // option[1] here, after the p.
            const double a = reals[2] * M_PI / 180;
            set_active_inside_outside_plane(option[1], ints[3], reals[0], reals[1], cos(a), sin(a));
        } else if (N == 6) {
            set_active_inside_outside_plane(option[1], ints[4], reals[0], reals[1], reals[2], reals[3]);
        } else {
            output_it("usage: celtic pinside|poutside XCEN YCEN ANGLE on|off\n");
            output_it("       celtic pinside|poutside XCEN YCEN XDIR YDIR on|off\n");
            return;
        }
        celtic_auto_complete();
    } else if (is("smallest")) {
        // Without a number this only reports the current limit; `nonugatories`, `legacy` and
        // `debug` answer in the same way.
        if (N >= 2) minimum_component_points = ints[0];
        output_it("smallest number of points allowed in any component is %d\n", minimum_component_points);
    } else if (is("nonugatories")) {
        if (N >= 2) no_nugatories = ints[0] != 0;
        output_it(no_nugatories ? "no" : "yes");
        output_it(" nugatories\n");
    } else if (is("colour") || is("color")) {
        set_colour(w1, w2, N);
    } else if (is("legacy")) {
        if (N == 2) celtic_legacy = ints[0];
        output_it(celtic_legacy ? "using legacy method\n" : "using new method\n");
    } else if (is("click")) {
        celtic_click(reals[0], reals[1]);
    } else if (is("debug")) {
        if (N == 2) celtic_debug = ints[0];
        output_it(celtic_debug ? "debug on\n" : "debug off\n");
    } else if (strcmp(option, "reset") == 0 || strcmp(option, "init") == 0) {
        celtic_init();
    } else if (strcmp(option, "actions") == 0) {
        celtic_copy_actions = ints[0];
    } else if (strcmp(option, "active") == 0) {
        active_test(w1, ints[1], ints[2], N);
    } else {
        complain("!unknown option: `%s'", option);
    }
}

void DISPATCH_celtic() {
    // The callbacks are installed before the command names are registered, so no `celtic` line can
    // run without them.
    install_sketch_services();
    commandDispatch::addCallback("celtic,celt,kelt,keltic,keltik", celtic_handler);
}
