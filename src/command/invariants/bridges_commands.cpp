// bridges_commands.cpp — the bridge-number command.
#include "command/invariants/bridges_commands.h"

#include <cstdio>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/run_flags.h"
#include "invariants/bridges.h"
#include "invariants/crossings.h"
#include "invariants/data_recording.h"
#include "model/arrays.h"
#include "render/frame_commands.h"
#include "shell/reset.h"

namespace {
// each turned knot is drawn and left in view a moment; showing it needs the view window
void show_turned_knot() {
    // Without graphics the function returns before the nap too, so a run without a window is not
    // slowed.
    if (!doing_graphics) return;
    set_display_option("t", 0, 0.0, 1);
    graphicsNap(0.2);
}
}  // namespace

void compute_average_bridge_number(const char* word, int a, int b, int npar) {
    // This comes before the knot check, so the default can be changed while no proper knot is
    // loaded. In `abn nviews 50` the 50 is the second word and so arrives as b.
    if (scom(word, "nviews")) {
        abn_default_views = b;
        output_it("Default number of views set to %d.\n", abn_default_views);
        return;
    }
    // Links of several components are turned away before anything is computed or recorded.
    if (!is_a_valid_link() || number_of_components != 1) {
        complain("!Must be a proper knot");
        return;
    }
    // `abn 200 5` gives 200 views and threshold 5; `abn 200` keeps the threshold at 10, and plain
    // `abn` uses the default views as well.
    const int views = npar >= 1 ? a : abn_default_views;
    const int threshold = npar >= 2 ? b : 10;
    // The averaging routine receives show_turned_knot as a callback, which keeps the drawing out
    // of the computation.
    const double m = average_bridge_number(views, threshold, show_turned_knot);
    snprintf(output_buffer, sizeof output_buffer, "Average bridge number (%d views) is %f\n", views, m);
    output_it(output_buffer);
    if (recording_data) data_record('b', m);
}

void compute_average_bridge_number(char words[][command_word_size], int* ints, double*, unsigned char*, int npar) {
    compute_average_bridge_number(words[1], ints[0], ints[1], npar);
}

