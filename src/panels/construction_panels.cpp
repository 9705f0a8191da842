// construction_panels.cpp — the Cons and Cat panels.
#include "panels/construction_panels.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numeric>

#include "construct/chains.h"
#include "construct/lissajous.h"
#include "construct/torus.h"
#include "files/table.h"
#include "foundation/files.h"
#include "foundation/line_runner.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "graphics/window_records.h"
#include "panels/braiding_panel.h"
#include "panels/panel_definitions.h"
#include "panels/toolkit.h"

// Builds torus knots, Lissajous knots and chains from slider values, and loads decorative knots
// from the catalogue. The Cons sliders write the globals below, and their callbacks rebuild only
// while the matching auto create box is on; the create buttons build regardless. Each build runs
// with messages silenced and ends in a view refresh. The Cat buttons pack crossings and family
// into one id, which load_deco_knot unpacks into command lines.
int gui_cons_torus_N = 2, gui_cons_torus_M = 5;
int gui_cons_torus_nbeads = 80;
int gui_cons_torus_autoset = 1;
int gui_cons_torus_autocreate = 0;
PanelObject* torus_num_pobjptr = nullptr;
int gui_cons_lissajous_nx = 3, gui_cons_lissajous_ny = 5, gui_cons_lissajous_nz = 7, gui_cons_lissajous_nk = 0;
double gui_cons_lissajous_phix = 0.1, gui_cons_lissajous_phiy = 0.7, gui_cons_lissajous_phiz = 0;
int gui_cons_lissajous_nbeads = 80;
int gui_cons_lissajous_autocreate = 0, gui_cons_lissajous_autoset = 0;
int gui_cons_chain_N = 12, gui_cons_chain_K = 9;
int gui_cons_chain_htwists = 0;
double gui_cons_chain_phase = 0;
int gui_cons_chain_autocreate = 0;
int deco_set_ortho = 0, deco_set_sradius = 0, deco_untran = 0, deco_fitto_16 = 0;

namespace {
// The same bits, 0x80000 and 0x10000, by which the control panel's enter actions choose these
// panels.
constexpr int cons_panel = 1 << 19, cat_panel = 1 << 16;

// the panel's constructions say nothing; the view shows what they built
template <typename F>
void build_quietly(F&& build) {
    // The earlier value is put back, not 0, so a caller that was already silent stays silent.
    const int was = par_silent;
    par_silent = 1;
    build();
    par_silent = was;
    refresh_view_window();
}

void build_torus() {
    build_quietly([] {
        construct_torus_knot("", gui_cons_torus_N, gui_cons_torus_M, gui_cons_torus_nbeads, 0.0, 0.0, 0.0, 0.0, 3);
    });
}

void build_lissajous() {
    build_quietly([] {
        // A nonzero nk selects the two-mode curve. Only that one receives nk and phiz, so with nk
        // at 0 moving the phiz slider leaves the shape as it is.
        if (gui_cons_lissajous_nk != 0)
            construct_2mode_lissajous_knot(gui_cons_lissajous_nx, gui_cons_lissajous_ny, gui_cons_lissajous_nz,
                                           gui_cons_lissajous_nk, gui_cons_lissajous_phix, gui_cons_lissajous_phiy,
                                           gui_cons_lissajous_phiz, gui_cons_lissajous_nbeads, 8);
        else
            construct_lissajous_knot(gui_cons_lissajous_nx, gui_cons_lissajous_ny, gui_cons_lissajous_nz,
                                     gui_cons_lissajous_phix, gui_cons_lissajous_phiy, gui_cons_lissajous_nbeads, 6);
    });
}

void build_chain() {
    build_quietly([] {
        // The phase has no slider on this panel; it keeps its starting 0 unless something else
        // sets it.
        construct_chain(gui_cons_chain_N, gui_cons_chain_K, gui_cons_chain_htwists, gui_cons_chain_phase, 4);
    });
}
}  // namespace

// Common factors multiply the count. N = 2, M = 5 gives 1 * (15 + 7 + 10) = 32; N = 3, M = 6 gives
// 3 * (18 + 9 + 10) = 111. Widening to long long first keeps the absolute value and the products
// from overflowing.
int gui_cons_torus_auto_beads(int N, int M) {
    const long long a = std::llabs(static_cast<long long>(N)), b = std::llabs(static_cast<long long>(M));
    const long long g = std::gcd(a, b);
    const long long n = g * (std::max(3 * a, 3 * b) + a + b + 10);
    // The limits are the ends of the " ntor" slider. N = M = 1 gives 15 and is raised to 30; N = M
    // = 40 gives 8400 and is cut to 222. Both zero gives 0, hence 30.
    return static_cast<int>(std::clamp(n, 30LL, 222LL));
}

void gui_cons_torus_create(int) { build_torus(); }
void gui_cons_lissajous_create(int) { build_lissajous(); }
void gui_cons_chain_create(int) { build_chain(); }

// The order matters: the count is derived first, then shown, and gui_cons_torus last builds with
// it. With auto set off the count chosen by the user stands.
void gui_cons_torus_NM() {
    if (gui_cons_torus_autoset) {
        gui_cons_torus_nbeads = gui_cons_torus_auto_beads(gui_cons_torus_N, gui_cons_torus_M);
        // Null until the Cons panel is built, and also if the slider could not be made; the count
        // is still derived then.
        if (torus_num_pobjptr) {
            set_slider_value(static_cast<SliderObject*>(torus_num_pobjptr->record));
            refreshWindow(1);
        }
    }
    gui_cons_torus();
}

void gui_cons_torus() {
    // Applied even when nothing is rebuilt, so that a later press of create finds a count of at
    // least 5. The limits are wider than the slider's own 30 to 222.
    gui_cons_torus_nbeads = std::clamp(gui_cons_torus_nbeads, 5, 1999999999);
    if (gui_cons_torus_autocreate) build_torus();
}

void gui_cons_lissajous() {
    if (gui_cons_lissajous_autocreate) build_lissajous();
}

void gui_cons_chain() {
    if (gui_cons_chain_autocreate) build_chain();
}

void add_cons_panel_objects() {
    static bool built = false;
    if (!first_time(built)) return;
    const int p = cons_panel, c = default_button_colour;
    const int linear = slider_horizontal | slider_linear, logarithmic = slider_horizontal | slider_log;
    const int track = linear | slider_roller;
    // Fixes the panel, subpanel 1 and the slider height of 10. Callers pass either a double or an
    // int variable and null for the other.
    auto slider = [&](int flags, double* value, int* int_value, const char* label, void (*callback)(), double x,
                      double y, double length, double lo, double hi) {
        return add_slider2(flags, value, int_value, label, callback, p, 1, x, y, 10, length, lo, hi);
    };
    // The boxes have no callback: ticking auto create builds nothing by itself, the next slider
    // move does.
    auto check_box = [&](double x, double y, int* state, const char* label) {
        return add_radio_button2(x, y, 48, 7, 1, state, label, nullptr, p, 1);
    };

    // the top row of every panel (undo, reset, help, exit) stands right of the create button: the check boxes
    // go on the line below
    add_label(4, 278, 20, 7, "Torus", p);
    add_label(4, 270, 20, 7, "knots", p);
    add_button2(28, 272, 18, 10, nullptr, gui_cons_torus_create, 0, "create", "create", c, c, p, 1);
    check_box(52, 262, &gui_cons_torus_autocreate, " auto create");
    check_box(104, 262, &gui_cons_torus_autoset, " auto set");
    // Kept so that gui_cons_torus_NM can move this slider when it derives the count.
    torus_num_pobjptr = slider(logarithmic | slider_roller, nullptr, &gui_cons_torus_nbeads, " ntor", gui_cons_torus,
                               4, 252, 152, 30, 222);
    slider(track, nullptr, &gui_cons_torus_N, " N", gui_cons_torus_NM, 4, 240, 74, 1, 40);
    slider(track, nullptr, &gui_cons_torus_M, " M", gui_cons_torus_NM, 82, 240, 74, 1, 40);
    // These four sliders write shared parameters, not arguments of build_torus; their callback is
    // there for the automatic rebuild.
    slider(track, &par_Rtorus, nullptr, " rtor", gui_cons_torus, 4, 228, 74, 0, 12);
    slider(track, &par_dtorus, nullptr, " dtor", gui_cons_torus, 82, 228, 74, 0, 6);
    slider(track, &par_phitorus, nullptr, " phi", gui_cons_torus, 4, 216, 74, 0, 22);
    slider(track, &par_rottorus, nullptr, " rot", gui_cons_torus, 82, 216, 74, 0, 22);

    add_label(4, 208, 30, 7, "Lissajous", p);
    add_label(4, 200, 30, 7, "knots", p);
    add_button2(34, 202, 18, 10, nullptr, gui_cons_lissajous_create, 0, "create", "create", c, c, p, 1);
    check_box(56, 204, &gui_cons_lissajous_autocreate, " auto create");
    PanelObject* autoset = check_box(108, 204, &gui_cons_lissajous_autoset, " auto set");
    // Drawn inactive, since no Lissajous callback here derives a bead count as the torus one does.
    if (autoset) autoset->active = 0;
    slider(logarithmic, nullptr, &gui_cons_lissajous_nbeads, " Num bead", gui_cons_lissajous, 4, 188, 121, 30, 600);
    slider(track, nullptr, &gui_cons_lissajous_nx, " nx", gui_cons_lissajous, 4, 176, 74, -15, 15);
    slider(track, nullptr, &gui_cons_lissajous_ny, " ny", gui_cons_lissajous, 82, 176, 74, -15, 15);
    slider(track, nullptr, &gui_cons_lissajous_nz, " nz", gui_cons_lissajous, 4, 164, 74, -15, 15);
    slider(track, nullptr, &gui_cons_lissajous_nk, " nk", gui_cons_lissajous, 82, 164, 74, -15, 15);
    slider(linear, &gui_cons_lissajous_phix, nullptr, " phix", gui_cons_lissajous, 4, 152, 152, 0, 2 * M_PI);
    slider(linear, &gui_cons_lissajous_phiy, nullptr, " phiy", gui_cons_lissajous, 4, 140, 152, 0, 2 * M_PI);
    slider(linear, &gui_cons_lissajous_phiz, nullptr, " phiz", gui_cons_lissajous, 4, 128, 152, 0, 2 * M_PI);

    add_label(4, 114, 30, 10, "Chains", p);
    add_button2(34, 114, 18, 10, nullptr, gui_cons_chain_create, 0, "create", "create", c, c, p, 1);
    check_box(56, 116, &gui_cons_chain_autocreate, " auto create");
    slider(linear, nullptr, &gui_cons_chain_N, " N", gui_cons_chain, 4, 102, 152, 6, 102);
    slider(linear, nullptr, &gui_cons_chain_K, " K", gui_cons_chain, 4, 90, 74, 6, 22);
    slider(linear, nullptr, &gui_cons_chain_htwists, " twist", gui_cons_chain, 82, 90, 74, -10, 10);

    // Braiding takes the space under the chain sliders, whose lowest row is at 90; 74 is the
    // height of its top row.
    add_braiding_cpan_objects(cons_panel, 74);
}

void load_deco_knot(int id) {
    const int r = id % 100;
    // Id 205 leaves r = 5 and the range 5 to 5; id 102 leaves r = 2, which stands for the whole
    // range 3 to 8.
    const int lo = r == 2 ? 3 : r, hi = r == 2 ? 8 : r;
    const double c_chance = id < 100 ? 0.0 : id < 200 ? 1.0 : 0.5;
    // Order matters: the old knots go first, the projection, radius and view options are set
    // before loading, and the fit and centring come after it because they need the loaded knot.
    run_line("delete all");
    if (deco_set_ortho) run_line("ortho");
    if (deco_set_sradius) run_line("sradius=.4");
    if (deco_untran) {
        run_line("vscale=.23");
        run_line("untran");
    }
    // The draw decides the letter: a chance of 0 cannot exceed a draw that is never negative, so
    // it gives d; 1 exceeds any draw below 1 and gives c; 0.5 gives either.
    run_line_formatted("knot cd \\ri[%d/%d] %c", lo, hi, c_chance > rand_uniform() ? 'c' : 'd');
    if (deco_fitto_16) {
        run_line("fitto 16");
        run_line("centre mass");
    }
}

void add_cat_panel_objects() {
    static bool built = false;
    // The build counts as done even if the catalogue test below fails, so a catalogue added while
    // the program runs is not picked up by entering the panel again.
    if (!first_time(built)) return;
    // the decorative catalogue is optional: without it the panel keeps only the widgets it shares with Main
    if (!fileExists("d3/0.k")) return;
    const int p = cat_panel, c = default_button_colour;
    // between Main's catalogue rows above and its run block below, which Cat shows too
    add_label(4, 208, 80, 10, "Knot catalogues (many stick)", p);
    add_radio_button2(4, 178, 40, 28, 0, &zoo_catalogue, " basic| ms| mseq| mscl", nullptr, p, 1);
    add_label(4, 166, 60, 10, "Decorative knots", p);
    const char* first_column[] = {"d3-d8", "c3-c8", "all"};
    // Rows stand at 154, 142 and 130 and add 0, 100 and 200 to the id. The first button of a row
    // passes 2, meaning 3 to 8 crossings.
    for (int row = 0; row < 3; row++) {
        const double y = 154 - 12 * row;
        add_button(4, y, 20, 10, nullptr, load_deco_knot, 2 + 100 * row, first_column[row], first_column[row], c, c,
                   p);
        for (int n = 3; n <= 8; n++) {
            char label[16];
            if (row == 0) snprintf(label, sizeof label, "d%d", n);
            else if (row == 1) snprintf(label, sizeof label, "c%d", n);
            else snprintf(label, sizeof label, "c%d/d%d", n, n);
            // Columns are 22 apart for buttons 20 wide: n = 3 stands at x = 26, n = 8 at 136. In
            // the last row n = 5 passes 205.
            add_button(4 + 22 * (n - 2), y, 20, 10, nullptr, load_deco_knot, n + 100 * row, label, label, c, c, p);
        }
    }
    const struct {
        int* state;
        const char* label;
    } options[] = {{&deco_set_ortho, " set ortho"},
                   {&deco_set_sradius, " set sradius"},
                   {&deco_untran, " untran"},
                   {&deco_fitto_16, " fitto 16"}};
    // The boxes only store their flags; load_deco_knot reads them at the next button press.
    for (int k = 0; k < 4; k++) add_radio_button2(4 + 39 * k, 116, 37, 7, 1, options[k].state, options[k].label, nullptr, p, 1);
}
