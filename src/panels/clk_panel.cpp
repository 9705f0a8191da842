// clk_panel.cpp — the lattice engine's control panel. Every widget acts through the engine's settings
// and `bfacf` lines, so the panel and the typed command stay in step.
#include "panels/clk_panel.h"

#include <cstdio>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/line_runner.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "graphics/window_records.h"
#include "lattice/bfacf.h"
#include "lattice/fugacity.h"
#include "lattice/lattice_sites.h"
#include "panels/control_panel.h"
#include "panels/toolkit.h"

namespace {

// Builds the widgets of the lattice panel and carries their changes to the engine. Sliders write
// the engine's globals directly; their callbacks then push those values into the loaded lattice,
// while most buttons and choices send a command line. The z widgets are tied together through
// clk_panel_show_z_objects, which needs the pointers that add_clk_panel_objects stores. Start-up
// scripts, sent through the timer command, add the remainder of the panel.
constexpr double z_critical = 0.2134;
// Subpanel bits 1 + 2 + 4: Basic, Fancy and Demos share these widgets.
constexpr int first_three = 7;
// Row spacing of the radio groups. A group of n labels is (n - 1) * pitch high and starts that far
// below 161, the height of its heading: the 8 plot choices take 7 * pitch = 48, hence y = 113.001.
constexpr double pitch = 48.0 / 7;

PanelObject* pop_z_fine = nullptr;
PanelObject* pop_z_over_critical = nullptr;

// Used by both z sliders, by "from z" and once at the end of the build. The silent flag is raised
// just for the engine call and is down again before the z widgets are updated.
void set_values() {
    clk_panel_silent = 1;
    bfacf_init_values(clkp, true, true, 0);
    clk_panel_silent = 0;
    clk_panel_show_z_objects();
}

// Copies the globals behind the probability sliders, and the current z, into each component of the
// loaded lattice. Without a lattice only the globals change.
void set_values2() {
    clk_panel_silent = 1;
    if (clkp)
        for (_comp* c = clkp->first_comp; c; c = c->next) {
            c->z = bfacf_z;
            bfacf_set_probabilities(c, bfacf_p_minus2, bfacf_p_zero, bfacf_p_plus2);
        }
    clk_panel_silent = 0;
}

// The codes are the numbers given to the buttons in add_clk_panel_objects; change both together.
void take_action(int action) {
    switch (action) {
        case 0: set_values(); break;
        case 1: run_line("bfacf prob 0 1 0"); break;
        case 2: run_line("bfacf prob 1 1 0"); break;
        case 3:
            // With nothing to run, the flag tied to the run button is put back to 0 and the
            // widgets are reset, so the button does not go on showing a run.
            if (nuthin_loaded()) {
                bfacf_is_running = 0;
                reset_sliders();
                return;
            }
            // The flag is read as the state wanted: nonzero sends "bfacf run", zero sends "bfacf
            // stop".
            run_line(bfacf_is_running ? "bfacf run" : "bfacf stop");
            break;
        case 4:
            run_line("bfacf step 0");
            refresh_view_window();
            break;
        default: break;
    }
}

// Keeps the setting as 0 or 1 in the global and, when a lattice is loaded, in its own byte as
// well.
void set_energy(int, int* value) {
    bfacf_energy_filtering = *value ? 1 : 0;
    if (clkp) clkp->energy_mode = static_cast<unsigned char>(bfacf_energy_filtering);
}

void set_show(int, int*) {
    // Bits follow the order of the labels, from 1 for the knot to 32 for the last row. Flags 9 (1
    // + 8) therefore send "+energy", "-rog" and "-swrithe" and draw the knot. Bits 2 and 4 send no
    // line.
    run_line(clk_show_flags & 8 ? "special +energy" : "special -energy");
    run_line(clk_show_flags & 16 ? "special +rog" : "special -rog");
    run_line(clk_show_flags & 32 ? "special +swrithe" : "special -swrithe");
    if (clk_show_flags & 1) {
        // A nonzero even mode is kept; 0 or an odd mode becomes 18. Hiding the knot stores 0, so
        // showing it again gives 18, not the mode it had before.
        if (knot_drawing_mode == 0 || knot_drawing_mode % 2) knot_drawing_mode = 18;
    } else {
        knot_drawing_mode = 0;
    }
    par_location_dirty = par_dirty = 1;
    refresh_view_window();
}

void set_method(int, int*) {
    char line[64];
    snprintf(line, sizeof line, "bfacf method %s", bfacf_method_name(bfacf_method));
    run_line(line);
}

void set_plot(int, int*) { bfacf_set_plot(); }

void set_subpanel(int bit) {
    // 108 is not a subpanel of this panel: it leads to subpanel 1 of panel 0x100000.
    if (bit == 108)
        set_control_panel_subpanel(0x100000, 1);
    else
        set_control_panel_subpanel(clk_panel_mask, bit);
}

}  // namespace

void bfacf_set_plot() {
    static bool first = true;
    // The values setting is sent once, before the first plot choice takes effect, and is not
    // repeated by later choices.
    if (first) {
        first = false;
        run_line("plot numvalues 0");
    }
    const char* name = "nothing";
    switch (clk_plot_choice) {
        case 2: name = "length"; break;
        case 4: name = "radius of gyration"; break;
        case 8: name = "ACN"; break;
        case 16: name = "space writhe"; break;
        case 32: name = "entropy"; break;
        case 64: name = "stick to step ratio"; break;
        case 128: name = "volume to step ratio"; break;
        default: break;
    }
    print_formatted("currently plotting %s\n", name);
    if (clk_plot_choice == 1) {
        run_line("plot off");
    } else {
        run_line("plot on");
        run_line("txt on");
    }
}

// Returns at once until both widgets exist. The test is strict: at z = 0.2134 the fine slider is
// still active, at 0.25 it is inactive and the label appears.
void clk_panel_show_z_objects() {
    if (!pop_z_fine || !pop_z_over_critical) return;
    const bool over = bfacf_z > z_critical;
    pop_z_fine->active = over ? 0 : 1;
    pop_z_over_critical->hidden = over ? 0 : 1;
    // Both z sliders show bfacf_z, so moving one must redraw the other.
    reset_sliders();
}

void add_clk_panel_objects() {
    static bool built = false;
    if (!first_time(built)) return;
    const int p = clk_panel_mask;
    add_label(4, 275, 80, 10, "Cubic Lattice Knots Basic", p, 1);
    add_label(4, 275, 80, 10, "Cubic Lattice Knots Fancy", p, 2);
    add_label(4, 275, 80, 10, "Cubic Lattice Knots Demos", p, 4);
    add_label(4, 275, 80, 10, "Cubic Lattice Knots Load", p, 8);
    const int h = slider_horizontal | slider_linear;
    // The coarse z slider spans 0 to 1; the next one gives the same variable finer travel by
    // ending at z_critical.
    add_slider2(h, &bfacf_z, nullptr, " z", set_values, p, first_three, 4, 18, 10, 150, 0, 1);
    pop_z_fine = add_slider2(h, &bfacf_z, nullptr, " z", set_values, p, first_three, 4, 30, 10, 150, 0, z_critical);
    pop_z_over_critical = add_label(24, 27.7, 60, 8, "over critical value", p, first_three);
    // Hidden only until set_values below compares the actual z with the critical one.
    if (pop_z_over_critical) pop_z_over_critical->hidden = 1;
    add_slider2(h, &bfacf_p_plus2, nullptr, " p(+2)", set_values2, p, first_three, 4, 42, 10, 150, 0, 1);
    add_slider2(h, &bfacf_p_zero, nullptr, " p(0)", set_values2, p, first_three, 4, 54, 10, 150, 0, 1);
    add_slider2(h, &bfacf_p_minus2, nullptr, " p(-2)", set_values2, p, first_three, 4, 66, 10, 150, 0, 1);
    add_label(4, 75.7, 24, 8, "set probs: ", p, first_three);
    const double bh = 6.5;
    const int colour = default_button_colour;
    add_button2(28, 78, 26, bh, nullptr, take_action, 0, "from z", "from z", colour, colour, p, first_three);
    add_button2(57, 78, 26, bh, nullptr, take_action, 1, "0 only", "0 only", colour, colour, p, first_three);
    add_button2(86, 78, 26, bh, nullptr, take_action, 2, "reduce", "reduce", colour, colour, p, first_three);
    add_radio_button2(115, 78, 30, pitch, 1, &bfacf_energy_filtering, " energy", set_energy, p, first_three);
    add_slider2(h, &bfacf_nap, nullptr, " nap", nullptr, p, first_three, 4, 90, 10, 150, -0.1, 1.5);
    add_slider2(slider_horizontal | slider_log, nullptr, &bfacf_step_size, " step size", nullptr, p, first_three, 4,
                102, 10, 150, 1, 1000000);
    add_button2(4, 114, 26, bh, nullptr, take_action, 4, "step", "step", colour, colour, p, first_three);
    add_button2(33, 114, 26, bh, &bfacf_is_running, take_action, 3, "stop", "run", colour, colour, p, first_three);
    add_label(4, 161, 20, 8, "Show:", p, first_three);
    add_radio_button2(4, 126.715, 50, 5 * pitch, 1, &clk_show_flags,
                      " knot| occupied| empty| length | R of G| ACN / space writhe", set_show, p, first_three);
    add_label(58, 161, 40, 8, "Simulation method:", p, first_three);
    add_radio_button2(58, 147.286, 40, 2 * pitch, 0, &bfacf_method, " BFACF | KJC | move 0", set_method, p,
                      first_three);
    add_label(112, 161, 20, 8, "Plot:", p, first_three);
    add_radio_button2(112, 113.001, 40, 7 * pitch, 0, &clk_plot_choice,
                      " nothing| length| R of G| ACN| swrithe| entropy| stos| vtos", set_plot, p, first_three);
    const unsigned label_colour = unsigned(cpanel_label_colour);
    // The tabs use subpanel mask ~0 so that they stay visible whichever subpanel is chosen.
    add_tab_button2(4, 4, 36, bh, nullptr, set_subpanel, 1, "CLK Basic", "CLK Basic", label_colour, p, ~0);
    add_tab_button2(42, 4, 36, bh, nullptr, set_subpanel, 2, "CLK Fancy", "CLK Fancy", label_colour, p, ~0);
    add_tab_button2(80, 4, 36, bh, nullptr, set_subpanel, 4, "CLK Demos", "CLK Demos", label_colour, p, ~0);
    add_tab_button2(118, 4, 36, bh, nullptr, set_subpanel, 16, "CLK NEW!!", "CLK NEW!!", label_colour, p, ~0);
    // Must follow the widgets: it sets the fine slider and the label to match the starting z.
    set_values();
    // the rest of the panel comes from the start-up scripts, run by the timer command when it is there
    if (commandDispatch::callbacks.find("tfunc") == commandDispatch::callbacks.end()) return;
    // The timer values differ, smallest for the boxes script and largest for the load script, so
    // the order of these four lines is not the order of their times.
    run_line("tfunc .5 <bfacf/init-load.nds");
    run_line("tfunc .2 <bfacf/init-basic.nds");
    run_line("tfunc .1 <bfacf/init-boxes.nds");
    run_line("tfunc .3 <bfacf/init-demos.nds");
}
