// panel_set.cpp — `panel set` and the enter and leave actions of the Sketch, Edit and Celtic panels.
#include "panels/panel_set.h"

#include <cstring>

#include "foundation/complain.h"
#include "foundation/keywords.h"
#include "interact/editing.h"
#include "interact/sketching.h"
#include "panels/control_panel.h"
#include "panels/edit_panel.h"
#include "graphics/graphics.h"
#include "graphics/window_records.h"
#include "workbench/celtic.h"

namespace {
constexpr int sketch_panel = 0x4, edit_panel = 0x80, celtic_panel = 0x800000;

void view_title(const char* title) {
    if (!view_window_ready()) return;
    select_view_window();
    graphics().set_window_title(title);
}

}  // namespace

void panel_mode_leave_actions(int panel, int subpanel) {
    if (panel == sketch_panel && subpanel == 1) {
        sketch_knot_finish();
        view_title("Nodarium Arena");
    } else if (panel == edit_panel) {
        edit_finish();
        view_title("Nodarium Arena");
    } else if (panel == celtic_panel) {
        sketch_celtic_finish();
        view_title("Nodarium Arena");
    }
}

void panel_mode_enter_actions(int panel, int subpanel) {
    if (panel == sketch_panel && subpanel == 1) {
        sketch_knot();
        view_title("Nodarium Sketch");
    } else if (panel == edit_panel) {
        edit_panel_enter();
        view_title("Nodarium Edit");
    } else if (panel == celtic_panel) {
        sketch_celtic_start();
        view_title("Nodarium Celtic");
    }
}

int lookup_control_panel_name(const char* name, int* number) { return get_control_panel_by_name(name, number); }

void switch_control_panel(int panel, int subpanel) {
    const int old_panel = current_control_panel, old_subpanel = current_control_subpanel;
    if (panel == old_panel && subpanel == old_subpanel) return;
    // recorded first, so that a panel switch run by a leave action (the sketch finish runs
    // "panel set Main") finds the new pair in place and leaves nothing a second time
    set_control_panel_subpanel(panel, subpanel);
    // with the panel window the hooks bring the modes; without it they are brought here
    if (panel_hooks_installed()) return;
    panel_mode_leave_actions(old_panel, old_subpanel);
    panel_mode_enter_actions(panel, subpanel);
}

void panel_set(const char* panel_word, int panel_int, int sub_int, int nargs) {
    if (nargs >= 2 && sub_int == 31) {
        complain("Ignoring subpanel of 31.");
        return;
    }
    int number = panel_int;
    if (!lookup_control_panel_name(panel_word, &number)) return;
    if (number < 0 || number > 30 || (nargs >= 2 && (sub_int < 0 || sub_int > 30))) {
        complain("!Bad panel or subpanel number");
        return;
    }
    switch_control_panel(1 << number, nargs >= 2 ? 1 << sub_int : 1);
}
