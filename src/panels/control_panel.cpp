// control_panel.cpp — the control panel's definitions: panel names, tabs and the panel hooks.
#include "panels/control_panel.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "command/decoder.h"
#include "foundation/common_utilities.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "panels/toolkit.h"
#include "render/view.h"
#include "shell/windows.h"

int panel_remember_settings = 1;

// The per-component control sets come with the panels that hold them.
void updateBBFeatureSets() {}

int current_control_panel = 0;
int current_control_subpanel = 0;

std::vector<std::pair<PanelObject*, PanelObject*>> tabPair;
std::unordered_map<std::string, int> tabIndex = [] {
    std::unordered_map<std::string, int> m;
    m.max_load_factor(1.0);
    return m;
}();

namespace {
// the panel's feature sets follow the knot's components
const bool new_knot_registered = (CommonUtilities::addNewKnotCallback(updateBBFeatureSets), true);

struct PanelName {
    const char* name;
    int number;
};
// in the order they are tried: the first prefix match wins
const PanelName panel_names[] = {
    {"MAIN", 0},    {"4D", 1},      {"SKETCH", 2},  {"SURF", 3},    {"DISP", 4},     {"VIEW", 5},    {"LUA", 6},
    {"EDIT", 7},    {"DEMOA", 8},   {"TC", 14},     {"TANGLE", 14}, {"PAINT", 10},   {"DEMOB", 11},  {"DYNA", 12},
    {"BENCH", 13},  {"TSOLVE", 9},  {"VEXILON", 9}, {"LORENZ", 15}, {"CAT", 16},     {"PCOMP", 17},  {"bfacf", 18},
    {"CLK", 18},    {"CONS", 19},   {"map", 20},    {"EXPORT", 21}, {"COMP", 22},    {"CELTIC", 23},
};

void tab_clicked(int mask) { set_control_panel(mask); }
}  // namespace

int get_control_panel_by_name(const char* name, int* number) {
    if (!name) return 1;
    bool digits = *name != 0;
    for (const char* c = name; *c; ++c)
        if (!isdigit(static_cast<unsigned char>(*c))) digits = false;
    if (digits) return 1;
    for (const PanelName& p : panel_names)
        if (scom_igcase(name, p.name)) {
            *number = p.number;
            return 1;
        }
    *number = 0;
    complain("!Unknown control panel `%s'", name);
    return 0;
}

void add_tab(double x, double y, double w, double h, int panel_mask, const char* label, int row_mask) {
    const int row1 = tab_row1_mask | tabless_mask;
    const bool first_row = row_mask == tab_row1_mask;
    PanelObject* a = add_tab_button(x, y, w, h, nullptr, tab_clicked, panel_mask, label, label,
                                    unsigned(cpanel_label_colour), first_row ? row1 : tab_row2_mask);
    PanelObject* b = add_tab_button(x, y + h, w, h, nullptr, tab_clicked, panel_mask, label, label,
                                    unsigned(cpanel_label_colour), first_row ? tab_row2_mask : row1);
    tabPair.emplace_back(a, b);
    std::string key = label;
    for (char& c : key) c = char(tolower(static_cast<unsigned char>(c)));
    tabIndex[key] = panel_mask;
}

double add_control_panel_tabs() {
    static bool added = false;
    if (added) return 0;
    added = true;
    const double w = window_info[1].xmax / 7, h = 0.875 * w * 0.5;
    const double y = window_info[1].ymax - 2 * h;
    struct Tab {
        const char* label;
        int mask;
    };
    const Tab row1[] = {{"Main", 0x1},         {"Dyna", 0x1000},  {"Sketch", 0x4}, {"Cons", 0x80000},
                        {"Export", 0x200000},  {"TCalc", 0x4000}, {"DemoA", 0x100}};
    const Tab row2[] = {{"Edit", 0x80},    {"Surf", 0x8},     {"Celtic", 0x800000}, {"Cat", 0x10000},
                        {"CLK", 0x40000},  {"Vexilon", 0x200}, {"DemoB", 0x800}};
    // each tab's lower button sits at y, its upper one at y + h: the current panel's row is drawn lower
    for (int i = 0; i < 7; i++) add_tab(i * w, y, w, h, row1[i].mask, row1[i].label, tab_row1_mask);
    for (int i = 0; i < 7; i++) add_tab(i * w, y, w, h, row2[i].mask, row2[i].label, tab_row2_mask);
    return y;
}

void add_main_panel_objects() {
    static bool built = false;
    if (built) return;
    built = true;
    add_control_panel_tabs();
}

void set_control_panel_enter_actions(int panel, int subpanel) {
    // (a missing home folder ends the start-up, so the warning for it on later entries cannot arise)
    if (par_debug_mode) {
        char line[80];
        snprintf(line, sizeof line, "Entering control panel #%d/%d.\n", panel, subpanel);
        fputs(line, stdout);
    }
    add_main_panel_objects();
    reset_sliders();
    if (panel == 0x8) add_disp_panel_objects();
}

void set_control_panel_leave_actions(int panel, int subpanel) {
    if (par_debug_mode) {
        char line[80];
        snprintf(line, sizeof line, "Leaving cp #%d/%d.\n", panel, subpanel);
        fputs(line, stdout);
    }
}

void set_control_panel_setname_actions(int, int) {}

void draw_control_panel_init_actions(int) {}

void gui_execute_command(const char* line) {
    output_it("\n");
    char text[command_word_size * 4];
    snprintf(text, sizeof text, "%s", line);
    decode_line_nomemo(text);
    if (strcmp(line, "objout") != 0) {
        char message[sizeof text + 160];
        snprintf(message, sizeof message,
                 "*** Executed command `%s'. Use this command in the\nNodarium Command Window for more options (see "
                 "manual).\n",
                 line);
        output_it(message);
    }
}

void initialize_GUI() {
    nduiDrawInitFunc(draw_control_panel_init_actions);
    nduiEnterFunc(set_control_panel_enter_actions);
    nduiLeaveFunc(set_control_panel_leave_actions);
    nduiSetnameFunc(set_control_panel_setname_actions);
}



int control_panel_opened = 0;
void resize_button_text() {
    for (PanelObject* o = first_panel_object; o; o = o->next)
        if (o->kind == panel_kind_button) o->measure_label = 1;
}
