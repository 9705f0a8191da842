// proximity_map_commands.cpp — the `map` command.
#include "command/invariants/proximity_map_commands.h"

#include <cstdio>
#include <cstring>

#include "command/arguments.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/line_runner.h"
#include "graphics/window_records.h"
#include "invariants/proximity_map.h"
#include "model/arrays.h"
#include "panels/map_panel.h"
#include "shell/proximity_map_window.h"

namespace {

// Fewer than four beads leave the map as it was. The options that call this have already stored
// their setting by then, so it is in force at the next refresh.
void recompute() {
    if (number_of_beads >= 4) map_refresh();
}

// the measure named by a word or its number; 0 for none
int mode_of(const char* word, int value, bool is_number) {
    // A number must be exactly one of the four single-bit measures, so 3 gives 0 although it
    // combines edges and beads. The word is not looked at in this case.
    if (is_number) return value == 1 || value == 2 || value == 4 || value == 8 ? value : 0;
    if (!strcmp(word, "edges") || !strcmp(word, "cylinders")) return 1;
    if (!strcmp(word, "beads") || !strcmp(word, "vertices")) return 2;
    if (!strcmp(word, "lattice")) return 4;
    if (!strcmp(word, "angle")) return 8;
    return 0;
}

// The format must hold exactly one floating-point conversion, as a double is the sole argument.
// Text beyond 119 characters is cut.
void print_line(const char* format, double value) {
    char line[120];
    snprintf(line, sizeof line, format, value);
    output_it(line);
}

}  // namespace

void map(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar) {
    // The panel objects and the enabling come before the option is examined, so even an unknown
    // option has these two effects.
    add_map_panel_objects();
    mapping_enabled = 1;
    const char* option = npar >= 1 ? words[1] : "";
    // The first value is words[2] but ints[1], reals[1] and types[1], because words also counts
    // the command itself.
    const int values = npar >= 1 ? npar - 1 : 0;  // the numbers after the option
    if (!strcmp(option, "open")) {
        // A missing value goes in as 0 together with the count, which lets the callee tell an
        // omitted number from a typed zero.
        map_open(values >= 1 ? ints[1] : 0, values >= 2 ? ints[2] : 0, values);
        recompute();
    } else if (!strcmp(option, "close")) {
        map_close();
    } else if (!strcmp(option, "demo")) {
        run_line("<proximity_map_demo.nds");
    } else if (!strcmp(option, "distance") || scom(option, "cldistance")) {
        if (values >= 1) {
            // Zero and negative distances are refused; the old distance stays and is the one
            // printed below.
            if (reals[1] > 0) {
                map_clip_distance = reals[1];
                recompute();
            } else {
                complain("!unfortunate value of %f for clamping distance, ignoring...", reals[1]);
            }
        }
        if (!strcmp(option, "distance"))
            complain("!keyword `%s' is deprecated, but I'll allow it this time.  Use `cldist' instead", option);
        print_line("clipping distance is %.2f\n", map_clip_distance);
    } else if (!strcmp(option, "nbeads")) {
        if (values >= 1) max_nbeads_allowed = ints[1];
        print_formatted("Bead limit set to %d\n", max_nbeads_allowed);
    } else if (!strcmp(option, "angle")) {
        if (values >= 1) map_angle = reals[1];
        // Angle and scale call map_refresh2 directly, not recompute, so the four-bead test does
        // not apply to them.
        map_refresh2();
        print_line("map angle is %f\n", map_angle);
    } else if (!strcmp(option, "scale")) {
        if (values >= 1) map_scale = reals[1];
        map_refresh2();
        print_line("map scale is %f\n", map_scale);
    } else if (!strcmp(option, "imgout")) {
        map_imgout(values >= 1 ? words[2] : "", values);
    } else if (!strcmp(option, "ontop")) {
        if (values >= 1) map_on_top = ints[1] != 0;
        output_it("proximity map on top of other windows: ");
        output_it(map_on_top ? "yes\n" : "no\n");
    } else if (!strcmp(option, "offset")) {
        map_xoff = reals[1];
        map_yoff = reals[2];
        recompute();
    } else if (!strcmp(option, "shift")) {
        recompute();
    } else if (!strcmp(option, "untran")) {
        // This is the untransformed state: no rotation, no offset and a scale of 1.
        map_angle = map_yoff = map_xoff = 0;
        map_scale = 1;
        recompute();
    } else if (!strcmp(option, "cmode") || scom(option, "heatmap")) {
        if (values >= 1) {
            const int k = ints[1];
            // The number is tried first and a refusal returns before the state changes. The state
            // keeps it as a bit, so heatmap 3 is stored as 8.
            if (!map_select_heatmap(k)) {
                complain("!shocking value of %d for heatmap", k);
                return;
            }
            map_heatmap_state = 1 << k;
            recompute();
        }
        print_formatted("current heatmap is %d\n", map_heatmap);
    } else if (!strcmp(option, "csvout")) {
        map_output_to_csv(values >= 1 ? words[2] : "", values);
    } else if (!strcmp(option, "mode")) {
        if (values >= 1) {
            // An unknown measure gives 0 and leaves map_mode alone; the lines below still report
            // the mode in force and recompute the map.
            const int m = mode_of(words[2], ints[1], types[1] == PAR_INT);
            if (m) map_mode = m;
            else complain("!unknown option %s, use one of: edges/cylinders beads/vertices lattice", words[2]);
        }
        print_formatted("map mode is `%s'\n", map_mode_plural());
        recompute();
        map_init_pair();
        refreshWindow(0);
    } else if (!strcmp(option, "panel")) {
        run_line("panel set map");
    } else {
        complain("!unknown option `%s'", option);
    }
}

void DISPATCH_map() { commandDispatch::addCallback("map", map); }
