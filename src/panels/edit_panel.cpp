// edit_panel.cpp — the Edit panel: its widgets and the callbacks that switch their activity.
#include "panels/edit_panel.h"

#include "dynamics/relax.h"
#include "foundation/parameters.h"
#include "interact/editing.h"
#include "interact/manipulation.h"
#include "panels/control_panel.h"
#include "panels/panel_definitions.h"
#include "panels/toolkit.h"
#include "render/frame.h"
#include "render/tubes.h"
#include "render/view.h"
#include "scene/specials.h"
#include "graphics/window_records.h"
#include "workbench/scenery.h"

namespace {
// Builds the Edit panel on first use and keeps its widgets' active flags in step with the choices
// made on it. Most widgets are bound straight to editing or display variables, with callbacks
// defined elsewhere; the callbacks here only switch the region-of-influence sliders and the two
// loop constraints. They reach those widgets through file-level pointers that the builder fills.
// Entering the panel builds it if needed and then starts editing.
constexpr int edit_panel = 128;
// Set before the first widget is added, so a nested call of the builder returns at once instead of
// adding everything twice.
bool edit_panel_built = false;
// the widgets whose activity the panel's callbacks switch
PanelObject *roisize_slider, *roidecay_slider, *nbead_slider, *elength_slider, *nbead_box, *elength_box;
// the group of operations not offered yet keeps its own choice
int further_operations = 0;

void set_active(PanelObject* o, bool on) {
    // The widget pointers are null until the builder has run, and the callbacks can be called from
    // outside before that; the test makes such a call harmless to the widgets.
    if (o) o->active = on ? 1 : 0;
}
}  // namespace

// Lays the panel out from the top down. A radio group's y is its bottom edge, so the literals
// follow from the heading above: 223 - 6 * 48 / 7 = 181.858 for six items. Changing the number of
// items means recomputing the y, and that of whatever stands below. The widgets are added with the
// panel mask, and the closing call rebuilds the visible list when this panel is already showing.
void add_edit_panel_objects() {
    if (edit_panel_built) return;
    edit_panel_built = true;
    const int p = edit_panel;
    constexpr double pitch = 48.0 / 7;  // the height of one radio item
    const int h = slider_horizontal;
    add_label(4, 275, 30, 7, "Edit", p);
    add_label(4, 260, 25, 7, "Region of", p);
    roisize_slider = add_slider(h | slider_linear, nullptr, &par_dirman_size, " roisize", nullptr, p, 30, 263, 10, 126, 0, 15);
    add_label(4, 254, 25, 7, "influence", p);
    roidecay_slider = add_slider(h | slider_log, &par_dirman_decay, nullptr, " roidecay", nullptr, p, 30, 251, 10, 126, 0.05, 1.0);
    add_radio_button2(4, 234, 55, 2 * pitch, 0, &dirman_what_to_move, " move components| move beads",
                      move_comp_bead_callback, p, 1);
    add_radio_button2(59, 242, 60, pitch, 1, &edit_prohibit_unsafeness, " prohibit unsafeness", nullptr, p, 1);
    add_radio_button2(59, 234, 60, pitch, 1, &edit_join_beads, " join open ends", nullptr, p, 1);
    add_label(4, 223, 50, 7, "Default operation:", p);
    add_radio_button2(4, 181.858, 50.667, 6 * pitch, 0, &edit_mode_default,
                      " move bead/cyl - m| del bead/cyl - d| split cyl - s| add loop - u| length/angle - a| flex bead - f",
                      edit_change_edit_mode, p, 1);
    PanelObject* further = add_radio_button2(4, 154.43, 50.667, 4 * pitch, 0, &further_operations,
                                             " pivot - p| crankshaft - k| swirl - i| change xing - x",
                                             edit_change_edit_mode, p, 1);
    set_active(further, false);
    add_label(54.667, 223, 50, 7, "Show:", p);
    add_radio_button2(54.667, 181.858, 50.667, 6 * pitch, 1, &edit_show_stuff,
                      " help text| cylinder length| position| comp. handles| edge angle| turning angle",
                      edit_check_for_refresh, p, 1);
    add_label(105.333, 223, 54, 7, "Movement constraint:", p);
    add_radio_button2(105.333, 188.715, 13.714, 5 * pitch, 0, &edit_movement_constraint1, " none| x| y| z| r",
                      movement_constraint_callback1, p, 1);
    // Its bottom lies one row above that of the first group, so xy, yz and zx stand beside x, y
    // and z. Its x is the first group's x plus that group's width, 105.333 + 13.714.
    add_radio_button2(119.047, 195.572, 36, 3 * pitch, 0, &edit_movement_constraint2, " xy| yz| zx",
                      movement_constraint_callback2, p, 1);
    add_label(4, 144.83, 60, 7, "Add loop constraints:", p);
    // Each constraint is a check box and a slider on one line. Both are kept in file-level
    // pointers because each callback also switches the other line.
    nbead_box = add_radio_button2(5, 132.83, 20, 10, 1, &add_loop_fix_Nbead, " fix at", add_loop_activate_slider_Nbead, p, 1);
    set_active(nbead_box, false);
    nbead_slider = add_slider(h | slider_log, nullptr, &add_loop_Nbead, " Nbead", nullptr, p, 25, 132.83, 10, 131, 3, 22);
    elength_box = add_radio_button2(5, 120.83, 20, 10, 1, &add_loop_fix_elength, " fix at", add_loop_activate_slider_elength, p, 1);
    set_active(elength_box, false);
    elength_slider = add_slider(h | slider_log, &add_loop_elength, nullptr, " Edge len", nullptr, p, 25, 120.83, 10, 131, 0.3, 5.0);
    add_radio_button2(4, 105.33, 21, 2 * pitch, 0, &add_loop_offset_mode, " abso| frac", abso_frac_callback, p, 1);
    add_slider(h | slider_linear, &add_loop_offset, nullptr, " offset", nullptr, p, 25, 106.83, 10, 131, -2.0, 2.0);
    add_label(4, 94.83, 30, 7, "Display", p);
    // Both buttons go through take_specific_action; the 101 of the second is the code
    // edit_panel_enter uses to change the display by itself.
    add_button(4, 82.83, 37, 10, nullptr, take_specific_action, 102, "smooth tubes", "smooth tubes",
               default_button_colour, default_button_colour, p);
    add_button(43, 82.83, 37, 10, nullptr, take_specific_action, 101, "beads & cyls", "beads & cyls",
               default_button_colour, default_button_colour, p);
    add_radio_button2(84, 82.83, 76, pitch, 1, &edit_auto_set_to_BnS, " change to b & c when editing", nullptr, p, 1);
    add_slider(h | slider_log, &par_vscale, nullptr, " vscale", redisplay_view_window, p, 50, 68.83, 10, 106, 0.1, 2.0);
    // The segment counts are ints and report to make_settings_sane, whereas the radius sliders
    // below ask for a redisplay directly.
    add_slider(h | slider_linear, nullptr, &par_ncur, " ncur", make_settings_sane, p, 50, 56.83, 10, 106, 1, 10);
    add_slider(h | slider_linear, nullptr, &par_nseg, " nseg", make_settings_sane, p, 50, 44.83, 10, 106, 3, 12);
    add_slider(h | slider_log, &par_cradius, nullptr, " cradius", redisplay_view_window, p, 50, 32.83, 10, 106, 0.02, 2.0);
    add_slider(h | slider_log, &par_bradius, nullptr, " bradius", redisplay_view_window, p, 50, 20.83, 10, 106, 0.01, 1.0);
    add_slider(h | slider_log, &scenery_scale_mult, nullptr, " scenery", refresh_view_window, p, 50, 8.83, 10, 106, 0.25, 4.0);
    // Eleven rows of 48 / 7 reach from 2.69 to about 78.1, just under the display buttons at
    // 82.83, and the width of 46 ends at the sliders' left edge, 50.
    add_radio_button2(4, 2.69, 46, 11 * pitch, 1, &special_mode,
                      " labels| axes| grid| orientation| attitude| tholders| energy| euler| acn| rog| sphere",
                      set_special_mode_from_panel, p, 1);
    // The callback is run once by hand so that the region sliders start out matching the current
    // choice instead of waiting for a click. It gets a copy, so the real variable is out of its
    // reach.
    int dummy = dirman_what_to_move;
    move_comp_bead_callback(dummy, &dummy);
    // shown at once when the Edit panel is the current one
    if (current_control_panel == edit_panel) set_control_panel_subpanel(edit_panel, current_control_subpanel);
}

// Switching the bead count off makes the edge length the remaining constraint: its slider becomes
// active and its box inactive. Switching it on only frees the other box and leaves the other
// slider as it was. The add_loop_fix_elength value itself is not touched here.
void add_loop_activate_slider_Nbead(int, int* value) {
    set_active(nbead_slider, *value != 0);
    if (!*value) {
        set_active(elength_slider, true);
        set_active(elength_box, false);
    } else {
        set_active(elength_box, true);
    }
    refreshWindow(1);
}

// The mirror image of the Nbead callback: with the edge length off, the bead slider becomes active
// and its box inactive. The two must be changed together, or the lines will disagree about which
// constraint is in force.
void add_loop_activate_slider_elength(int, int* value) {
    set_active(elength_slider, *value != 0);
    if (!*value) {
        set_active(nbead_slider, true);
        set_active(nbead_box, false);
    } else {
        set_active(nbead_box, true);
    }
    refreshWindow(1);
}

// The state is a bit mask, so 2 means the second item, " move beads". Size and decay of the region
// are active only for that choice; with " move components" the state is 1 and both are inactive.
void move_comp_bead_callback(int, int* value) {
    set_active(roisize_slider, *value == 2);
    set_active(roidecay_slider, *value == 2);
    // Window 1 is the control panel, which must be drawn again to show the new active flags; the
    // view is not affected.
    refreshWindow(1);
}

// The order is display change, widgets, editing: edit_start runs only once the panel's widgets
// exist. The automatic change is decided anew on each entry from the panel's own check box, while
// the builder does nothing after the first time.
void edit_panel_enter() {
    if (edit_auto_set_to_BnS) take_specific_action(101);
    add_edit_panel_objects();
    edit_start();
}
