// control_panel.cpp — the control panel's definitions: panel names, tabs and the panel hooks.
#include "panels/control_panel.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "foundation/line_runner.h"
#include "foundation/common_utilities.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "lattice/bfacf.h"
#include "panels/clk_panel.h"
#include "panels/lua_panel.h"
#include "panels/panel_definitions.h"
#include "panels/panel_set.h"
#include "panels/portals.h"
#include "panels/procomp_panel.h"
#include "panels/toolkit.h"
#include "render/draw.h"
#include "panels/camera_panel.h"
#include "render/view.h"
#include "graphics/graphics.h"
#include "graphics/window_records.h"
#include "render/tangle_stack_view.h"
#include "tangles/tangle_calc.h"
#include "tangles/vexilon/vexilon.h"
#include "panels/vexilon_panels.h"
#include "workbench/celtic.h"
#include "workbench/dna.h"
#include "panels/dna_panel.h"

// Supplies the control panel's tabs and the actions run when a panel is entered, left or drawn.
// initialize_GUI installs the hooks; a tab click then asks for the panel by its mask, the enter
// hook builds that panel's widgets and starts its script, and the leave hook undoes changes such
// as the view window's title. Masks have one bit per panel, and the name table holds the number of
// that bit. Static flags keep start-up scripts from running again on later entries.
int panel_remember_settings = 1;


// The two buttons of each tab, the one at y first, the one at y + h second.
std::vector<std::pair<PanelObject*, PanelObject*>> tabPair;
std::unordered_map<std::string, int> tabIndex = [] {
    std::unordered_map<std::string, int> m;
    m.max_load_factor(1.0);
    return m;
}();

namespace {
// the panel's feature sets follow the knot's components
const bool new_knot_registered = (CommonUtilities::addNewKnotCallback(updateBBFeatureSets), true);

// The number is the bit position of the panel's mask: CLK has 18, and 1 << 18 is the 0x40000 its
// tab passes. Names may share a number, as TC and TANGLE share 14.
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

// Returns 1 for an accepted name. A null or all-digit name is accepted without touching *number,
// so the caller has to deal with the number itself. An unknown name stores 0, the number of MAIN,
// complains and returns 0.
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

// Makes the tab twice, at two heights, with opposite row masks, so that changing panels swaps the
// rows by visibility alone and moves no button. A first-row tab is low while a first-row or
// tabless panel is shown; a second-row tab is low while a second-row panel is.
void add_tab(double x, double y, double w, double h, int panel_mask, const char* label, int row_mask) {
    const int row1 = tab_row1_mask | tabless_mask;
    const bool first_row = row_mask == tab_row1_mask;
    PanelObject* a = add_tab_button(x, y, w, h, nullptr, tab_clicked, panel_mask, label, label,
                                    unsigned(cpanel_label_colour), first_row ? row1 : tab_row2_mask);
    PanelObject* b = add_tab_button(x, y + h, w, h, nullptr, tab_clicked, panel_mask, label, label,
                                    unsigned(cpanel_label_colour), first_row ? tab_row2_mask : row1);
    tabPair.emplace_back(a, b);
    std::string key = label;
    // Keys are lower case, so "TCalc" is stored as "tcalc" and lookups must use that form. The
    // cast keeps tolower defined for negative char values.
    for (char& c : key) c = char(tolower(static_cast<unsigned char>(c)));
    tabIndex[key] = panel_mask;
}

double add_control_panel_tabs() {
    static bool added = false;
    // A second call returns 0, not the height of the tabs; only the first result can be used for
    // placing widgets.
    if (added) return 0;
    added = true;
    // Seven tabs fill the width, and a tab's height is 0.4375 of its width: an xmax of 160 would
    // give tabs about 22.86 wide and 10 high. The two rows end at ymax.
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

namespace {
void print_out(const char* text) { fputs(text, stdout); }

// a fixed line through the decoder, recorded or not
void run(const char* text, bool record) {
    char line[command_word_size * 4];
    snprintf(line, sizeof line, "%s", text);
    if (record) run_line(line);
    else run_line(line);
}

// the view window's title, the view window selected first
void view_title(const char* title) {
    // Before the view window is ready the title is dropped, not kept for later.
    if (!view_window_ready()) return;
    select_view_window();
    graphics().set_window_title(title);
}

// the view window's clear colour
void view_clear_colour(float r, float g, float b, float a) {
    // Returning here avoids setting the colour while some other window is current.
    if (!view_window_ready()) return;
    select_view_window();
    graphics().clear_colour(r, g, b, a);
}

// the resource folder's file copied to standard output
void copy_resource_to_stdout(const char* name) {
    // With no resource folder, or no such file in it, nothing is printed and the panel is still
    // entered.
    if (!nodarium_resource_directory) return;
    const std::string path = std::string(nodarium_resource_directory) + "/" + name;
    FILE* f = open_regular_file(path.c_str(), "r");
    if (!f) return;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, f)) > 0) fwrite(buffer, 1, n, stdout);
    fclose(f);
}

}  // namespace

// Looks at the enter hook alone, which stands for the four that initialize_GUI installs together.
bool panel_hooks_installed() { return ndui_enter_hook() == set_control_panel_enter_actions; }

// Work common to every panel comes first: the shared and lattice widgets, a slider reset and the
// matrices. The switch then handles the one panel entered; a mask with no case gets just the
// common part.
void set_control_panel_enter_actions(int panel, int subpanel) {
    // (a missing home folder ends the start-up, so the warning for it on later entries cannot arise)
    if (par_debug_mode) {
        char line[80];
        snprintf(line, sizeof line, "Entering control panel #%d/%d.\n", panel, subpanel);
        print_out(line);
    }
    add_control_panel_objects();
    add_clk_panel_objects();
    reset_sliders();
    recordMatricesPortal();
    // One flag per script or setup that must run once. Each is set before its script starts, so
    // entering the panel again from within the script does not start it a second time.
    static bool demoa_run = false, demob_run = false, paint_run = false, bench_run = false, lorenz_run = false,
                procomp_run = false;
    switch (panel) {
    case 0x1:
    case 0x1000:
        add_dynamics_panel_objects();
        break;
    case 0x2:
        add_4d_control_panel_objects();
        view_title("Nodarium 4D Arena");
        break;
    case 0x4:
        // The other Sketch subpanels get neither the widgets nor the mode's enter actions from
        // here.
        if (subpanel == 1) {
            add_sketch_panel_objects();
            panel_mode_enter_actions(panel, subpanel);
        }
        break;
    case 0x8:
        add_surf_panel_objects();
        add_disp_panel_objects();
        break;
    case 0x40:
        add_Lua_panel_objects();
        break;
    case 0x80:
        panel_mode_enter_actions(panel, subpanel);
        break;
    case 0x100:
        if (subpanel == 1 && !demoa_run) {
            demoa_run = true;
            // Graph mode is looked at on the first entry only; switching it later does not bring
            // in the other demos.
            run(par_graph_mode ? "<basic-graph-demos" : "<DemoA.nds", true);
        }
        break;
    case 0x200:
        add_tcalc_panel_objects();
        vexilon_relax(2);
        // Subpanels 8 and 16 select mode 1 and subpanel 4 mode 2; on any other the mode stays as
        // it was.
        if (subpanel == 8 || subpanel == 16) vexilon_mode = 1;
        else if (subpanel == 4) vexilon_mode = 2;
        // Subpanel 1 has no branch here, so it keeps the current window title.
        if (subpanel == 2) {
            add_Vexilon_Dyna_panel_objects();
            view_title("Nodarium Vexilon Dynamics");
        } else if (subpanel == 4 || subpanel == 8) {
            // Both sets are built whichever of the two subpanels is entered; only the title tells
            // them apart.
            add_Vexilon_X_panel_objects();
            add_Vexilon_R_panel_objects();
            view_title(subpanel == 4 ? "Nodarium Vexilon-R" : "Nodarium Vexilon-X");
        } else if (subpanel == 16) {
            add_Vexilon_X_examples_panel();
            view_title("Nodarium Vexilon Examples");
        }
        break;
    case 0x400:
        if (!paint_run) {
            paint_run = true;
            run_line("<initialize-paint-panel.nds");
        }
        break;
    case 0x800:
        if (subpanel == 1 && !demob_run) {
            demob_run = true;
            run_line("<DemoB.nds");
        }
        break;
    case 0x2000:
        // The reset and the resize happen on every entry, before the script or "GLinfo", so both
        // start from the same view state.
        run("reset all", false);
        run("resize 700", false);
        output_it("\n\n\n\n");
        if (!bench_run) {
            bench_run = true;
            run_line("<initialize-benchmarks.nds");
        } else {
            run("GLinfo", false);
        }
        break;
    case 0x4000:
        // The title and the clear colour set here are put back by the leave actions for 0x4000.
        view_title("Tangle Calculator Stack");
        add_tcalc_panel_objects();
        initialize_interactive_tangle_calculator();
        view_clear_colour(0.1f, 0.3f, 0.3f, 1.0f);
        break;
    case 0x8000:
        if (!lorenz_run) {
            lorenz_run = true;
            add_lorenz_panel_objects();
            print_out("add lorenz panel");
            run_line("<initialize-Lorenz.nds");
        }
        break;
    case 0x10000:
        add_cat_panel_objects();
        break;
    case 0x20000:
        // Widgets come before the script on the first entry; the pointer to the documentation is
        // printed every time.
        if (!procomp_run) {
            procomp_run = true;
            add_procomp_panel();
            run("<init_procomp.nds", true);
        }
        output_it("See the file `ProComp_README.html' in the Nodarium resource directory for commands and options.\n");
        break;
    case 0x80000:
        // The panel holds two separate groups: subpanel 1 has the knot builders and prints its
        // text on every entry, subpanels 2 and 4 share the DNA loop widgets.
        if (subpanel == 1) {
            add_cons_panel_objects();
            copy_resource_to_stdout("ConsPanelEntry.txt");
        } else if (subpanel == 2 || subpanel == 4) {
            add_dna_loop_search_panel_objects();
            add_dna_loop_display_panel_objects();
        }
        break;
    case 0x200000:
        add_export_panel_objects();
        break;
    case 0x400000:
        add_comp_panel_objects();
        break;
    case 0x800000:
        sketch_celtic_start();
        view_title("Nodarium Celtic");
        break;
    default:
        break;
    }
}

// Counterpart of the enter actions: panels that changed the title, the clear colour or an editing
// mode are undone here. Something new done on entry that should not outlast the panel needs its
// reverse in this switch.
void set_control_panel_leave_actions(int panel, int subpanel) {
    if (par_debug_mode) {
        char line[80];
        snprintf(line, sizeof line, "Leaving cp #%d/%d.\n", panel, subpanel);
        print_out(line);
    }
    switch (panel) {
    case 0x4:
    case 0x80:
        panel_mode_leave_actions(panel, subpanel);
        break;
    case 0x200:
        view_title("Nodarium Arena");
        break;
    case 0x4000: {
        // Only subpanel 1 closes the calculator; leaving from another subpanel sends "string"
        // instead.
        if (subpanel == 1) exit_interactive_tangle_calculator();
        else run("string", false);
        view_title("Nodarium Arena");
        // The background is packed with red in the lowest byte, then green, blue and alpha.
        // 0xff804020 unpacks to 32, 64, 128 and 255, that is about 0.13, 0.25, 0.50 and 1.
        const unsigned c = unsigned(par_back);
        view_clear_colour((c & 0xff) / 255.0f, ((c >> 8) & 0xff) / 255.0f, ((c >> 16) & 0xff) / 255.0f,
                          ((c >> 24) & 0xff) / 255.0f);
        break;
    }
    case 0x800000:
        sketch_celtic_finish();
        view_title("Nodarium Arena");
        break;
    default:
        break;
    }
}

void set_control_panel_setname_actions(int, int) {}

// For the Dyna panel the button state is worked out afresh from the drawing mode bit and
// par_anchor, both of which must be set, so it does not depend on how anchors were switched.
void draw_control_panel_init_actions(int panel) {
    // the anchors button shows whether anchors are drawn now
    if (panel == 0x1000) anchors_shown = (knot_drawing_mode & 0x4000) && par_anchor ? 1 : 0;
}

void gui_execute_command(const char* line) {
    output_it("\n");
    // Commands longer than the buffer are cut to fit.
    char text[command_word_size * 4];
    snprintf(text, sizeof text, "%s", line);
    run_line(text);
    // "objout" runs like any other command but gets no message.
    if (strcmp(line, "objout") != 0) {
        // The 160 extra characters hold the fixed words of the message, which take about 100.
        char message[sizeof text + 160];
        snprintf(message, sizeof message,
                 "*** Executed command `%s'. Use this command in the\nNodarium Command Window for more options (see "
                 "manual).\n",
                 line);
        output_it(message);
    }
}

// Has to run before the first panel is entered, since the widgets are built by the enter hook.
void initialize_GUI() {
    nduiDrawInitFunc(draw_control_panel_init_actions);
    nduiEnterFunc(set_control_panel_enter_actions);
    nduiLeaveFunc(set_control_panel_leave_actions);
    nduiSetnameFunc(set_control_panel_setname_actions);
}



int control_panel_opened = 0;
// Only marks the buttons; the labels are not measured in this loop. Other kinds of widget are left
// alone.
void resize_button_text() {
    for (PanelObject* o = first_panel_object; o; o = o->next)
        if (o->kind == panel_kind_button) o->measure_label = 1;
}

void reset_tangle_panel_offset() {
    // 16384 is 0x4000, the tangle calculator. The offset is changed only on its subpanels other
    // than 1, and nothing happens on other panels.
    if (current_control_panel == 16384 && current_control_subpanel != 1) par_tangle_1star_offset = 6.0;
}
