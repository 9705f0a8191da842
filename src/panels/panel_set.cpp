// panel_set.cpp — `panel set` and the enter and leave actions of the Sketch and Edit panels.
#include "panels/panel_set.h"

#include <cstring>

#include "foundation/complain.h"
#include "foundation/keywords.h"
#include "interact/editing.h"
#include "interact/sketching.h"
#include "panels/control_panel.h"
#include "shell/graphics.h"
#include "shell/windows.h"

namespace {
constexpr int sketch_panel = 0x4, edit_panel = 0x80;

struct PanelName {
    const char* keyword;
    int number;
};
// in lookup order: the first keyword the name is a prefix of wins
const PanelName panel_names[] = {
    {"MAIN", 0},  {"4D", 1},      {"SKETCH", 2}, {"SURF", 3},   {"DISP", 4},  {"VIEW", 5},    {"LUA", 6},
    {"EDIT", 7},  {"DEMOA", 8},   {"TC", 14},    {"TANGLE", 14}, {"PAINT", 10}, {"DEMOB", 11}, {"DYNA", 12},
    {"BENCH", 13}, {"TSOLVE", 9}, {"VEXILON", 9}, {"LORENZ", 15}, {"CAT", 16},  {"PCOMP", 17}, {"bfacf", 18},
    {"CLK", 18},  {"CONS", 19},   {"map", 20},   {"EXPORT", 21}, {"COMP", 22}, {"CELTIC", 23},
};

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
    }
}

void panel_mode_enter_actions(int panel, int subpanel) {
    if (panel == sketch_panel && subpanel == 1) {
        sketch_knot();
        view_title("Nodarium Sketch");
    } else if (panel == edit_panel) {
        edit_start();
        view_title("Nodarium Edit");
    }
}

int lookup_control_panel_name(const char* name, int* number) {
    if (!name) return 1;
    if (name[0]) {
        bool digits = true;
        for (const char* c = name; *c; c++) digits = digits && *c >= '0' && *c <= '9';
        if (digits) return 1;
        for (const PanelName& p : panel_names)
            if (scom_igcase(name, p.keyword)) {
                *number = p.number;
                return 1;
            }
    }
    *number = 0;
    complain("!Unknown control panel `%s'", name);
    return 0;
}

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
