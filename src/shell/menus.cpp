// menus.cpp — the pop-up menu.
#include "shell/menus.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "foundation/line_runner.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "invariants/proximity_map.h"
#include "platform/child_process.h"
#include "platform/opener.h"
#include "panels/control_panel.h"
#include "scripting/links.h"
#include "graphics/graphics.h"
#include "foundation/way_out.h"
#include "shell/windows.h"


namespace {
// the colour-scheme entries' command lines
std::vector<std::string> colour_scheme_lines;
// Set by the first menu_cpanel_colour call, which empties the list; later calls append to it.
bool colour_scheme_started = false;
// Zero until setup_menus creates the menu. From then on a newly registered scheme is added to the
// live menu as well.
int colour_scheme_menu = 0;

// the two companion applications `menu` knows, and which are registered
struct Companion {
    const char* name;               // as given to `menu` and to the opener
    const char* label;              // the Extras entry
    const char* notification_name;  // its notification name
    bool available;
};
// The position here is also the value of the Extras entry, so extras_menu can index the array
// directly.
Companion companions[2] = {
    {"NodariumSketchbook", "Sketchbook", "org.nodarium.sketchbook", false},
    {"NodariumViewer", "Viewer", "org.nodarium.viewer", false},
};
// Only compared with zero, to decide whether the Extras menu is built.
int companion_count = 0;

// the project's pages: until it has them, every one opens the home folder's README
std::string project_page() { return std::string("file://") + (nodarium_home ? nodarium_home : ".") + "/README"; }

// The value links a menu entry to its address. It need not follow the table's order, because
// lua_menu searches for it.
struct LuaPage {
    const char* label;
    int value;
    const char* address;
};
const LuaPage lua_pages[] = {
    {"Lua (programming language) - Wikipedia", 3, "https://en.wikipedia.org/wiki/Lua_(programming_language)"},
    {"Lua.org Home Page", 0, "https://www.lua.org/"},
    {"Documentation", 1, "https://www.lua.org/docs.html"},
    {"Reference Manual (Lua 5.4)", 2, "https://www.lua.org/manual/5.4/"},
    {"Lua Tutorial - Tutorials Point", 4, "https://www.tutorialspoint.com/lua/index.htm"},
};

// A value packs two numbers: the panel in the last two digits and the subpanel in the hundreds.
// Thus 309 is panel 9, subpanel 3, while -1 marks a spacer or heading that does nothing when
// chosen.
struct PanelEntry {
    const char* label;
    int value;
};
// The table's order is the order on screen. The heading near the end introduces
// experimental_entries, which setup_menus adds after it.
const PanelEntry panel_entries[] = {
    {"Main", 0},          {"Dynamics", 12},       {"Sketch", 2},       {"Celtic Knotting", 23},
    {"Edit", 7},          {"4D", 1},              {"Surface", 3},      {"Computations", 22},
    {"Constructions", 19}, {"Export", 21},        {"Cubic Lattice Knots", 18}, {"Tangle Calculator", 14},
    {"Vexilon-X", 309},   {"Vexilon-R", 209},     {"DemoA", 8},        {"DemoB", 11},
    {"Benchmarks", 13},   {"   ", -1},            {"   ", -1},         {"---- Experimental: ----", -1},
    {"   ", -1},
};
const PanelEntry experimental_entries[] = {{"DNA Looping", 119}, {"Lorenz", 15}, {"Paint", 10}, {"???", 6}};


void open_page(const std::string& address) { www(address.c_str(), "", 1); }

// The values are those given to the entries in setup_menus. The dashed separator there has value 0
// and falls through to the default, so choosing it does nothing.
void layout_menu(int value) {
    switch (value) {
    case 3: run_line("wlay stan"); break;
    case 4: run_line("wlay left"); break;
    case 5: run_line("wlay right"); break;
    case 7: run_line("wlay compact"); break;
    case 6: run_line("wlay full"); break;
    case 1: save_window_state(0, "", 0); break;
    case 2: run_line("<NDwinfo.nds"); break;
    case 9: save_window_state(1, "", 0); break;
    default: break;
    }
}

void colour_menu(int value) {
    if (value < 0 || value >= static_cast<int>(colour_scheme_lines.size())) return;
    // The line is copied first, so the command keeps its text even if running it makes
    // colour_scheme_lines grow and move its strings.
    char line[input_line_size];
    snprintf(line, sizeof line, "%s", colour_scheme_lines[value].c_str());
    run_line(line);
}

// Does nothing unless window 1 is open. The two special entries have negative values, so they must
// be tested before the general rejection of negatives, which is there for the spacers.
void panel_menu(int value) {
    if (!window_info[1].open) return;
    if (value == -1024) {
        run_line("panel memo");
        return;
    }
    if (value == -1025) {
        run_line("<cpanel_in_view.nds");
        return;
    }
    if (value < 0) return;
    refreshWindow(1);
    select_view_window();
    // Filled by panel_entry_target: choosing "DNA Looping", value 119, selects panel 19 with
    // subpanel 1.
    int panel = 0, subpanel = 0;
    panel_entry_target(value, &panel, &subpanel);
    set_control_panel_subpanel(panel, subpanel);
}

void page_menu(int) { open_page(project_page()); }

void manuals_menu(int value) {
    // Value 11 is the HTML manual entry; the warning is printed before the page opens.
    if (value == 11) output_it("\n *** Warning: Super out of date and sometimes incorrect!\n");
    open_page(project_page());
}

void create_local_menu(int value) {
    // The order must match the values 0 to 2 that setup_menus gives the Create Local entries, or
    // an entry would create a different file from the one it names.
    static const char* files[] = {"nodariumrc.nds", "DemoA.nds", "DemoB.nds"};
    if (value >= 0 && value < 3) create_local_file(files[value]);
}

void lua_menu(int value) {
    for (const LuaPage& p : lua_pages)
        if (p.value == value) open_page(p.address);
}

// the companion application starts by name with an argument vector; secure mode starts nothing
void extras_menu(int value) {
    // The value indexes companions, which has two elements.
    if (value < 0 || value >= 2) return;
    // Both notifications go out before the secure-mode test, so they are sent even when the start
    // is then refused.
    notify("listen", "on", 2);
    notify("name", companions[value].notification_name, 2);
    if (run_securely) {
        complain("!not starting `%s' in secure mode", companions[value].name);
        return;
    }
    // started by name, not waited for: the application runs beside the program and ends with it
    run_program({companions[value].name}, false);
}

void main_menu(int value) {
    if (value == 1) {
        run_line("reset all");
        select_view_window();
        graphics().post_redisplay();
    } else if (value == 1022) {
        ExitNodarium(0);
    }
}
}  // namespace

// Splits a menu value into its two parts: 209 gives panel 9 and subpanel 2, and 23 gives panel 23
// and subpanel 0. It expects a value of zero or more, which panel_menu ensures by turning
// negatives away first.
void panel_entry_target(int value, int* panel, int* subpanel) {
    *panel = value % 100;
    *subpanel = value / 100;
}

// Looks a label up by exact match, main table first. A spacer or heading returns -1, the same
// answer as an unknown label.
int panel_entry_value(const char* label) {
    for (const PanelEntry& e : panel_entries)
        if (strcmp(e.label, label) == 0) return e.value;
    for (const PanelEntry& e : experimental_entries)
        if (strcmp(e.label, label) == 0) return e.value;
    // This label is in neither table because setup_menus adds it only when mapping is enabled. The
    // lookup answers 20 in either case.
    if (strcmp(label, "Proximity Maps") == 0) return 20;
    return -1;
}

void menu_cpanel_colour(const char* label, const char* line) {
    if (!colour_scheme_started) {
        colour_scheme_lines.clear();
        colour_scheme_started = true;
    }
    // At most 20 schemes are kept; a further one is reported and dropped.
    if (colour_scheme_lines.size() >= 20) {
        complain("!Too many entries in menu");
        return;
    }
    colour_scheme_lines.push_back(line);
    if (colour_scheme_menu) {
        // Entries go to the current menu, so the colour menu is made current before the new one is
        // added. The entry's value is the line's index: the third scheme gets 2, which colour_menu
        // uses to find the line.
        graphics().set_menu(colour_scheme_menu);
        graphics().add_menu_entry(label, static_cast<int>(colour_scheme_lines.size()) - 1);
    }
}

// Copies a template into the working directory and returns 1 on success, 0 otherwise. The template
// is opened before the target is examined, so each later failure path has to close it.
int create_local_file(const char* file) {
    std::string name = file;
    const size_t dot = name.find('.');
    // "-template" goes before the first dot, so "DemoA.nds" is made from "DemoA-template.nds"; a
    // name without a dot gets it at the end.
    std::string template_name = dot == std::string::npos ? name + "-template" : name;
    if (dot != std::string::npos) template_name.replace(dot, 1, "-template.");
    FILE* in = nullptr;
    if (!open_file(template_name.c_str(), "r", &in)) return 0;
    struct stat st;
    // stat succeeds when the name already exists, and then the call stops, so a file the user has
    // edited isn't replaced by the template.
    if (stat(file, &st) == 0) {
        fclose(in);
        complain("!file `%s' already exists", file);
        return 0;
    }
    if (writing_refused(file)) {
        fclose(in);
        return 0;
    }
    // The x in the mode asks for exclusive creation, which is meant for a file that appears after
    // the stat test above.
    FILE* out = open_for_replacing(file, "wx");
    if (!out) {
        fclose(in);
        complain("!can't create file `%s'", file);
        return 0;
    }
    char date[120];
    get_the_date(date, false);
    // The doubled percent sign prints one, so the new file starts with a % line carrying the date,
    // ahead of the template's text.
    fprintf(out, "%% created file %s\n", date);
    char buffer[1024];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, in)) > 0) fwrite(buffer, 1, n, out);
    fclose(in);
    // Buffered output may fail only when it is flushed at closing, so success is reported after
    // close_file has agreed.
    if (!close_file(out)) return 0;
    snprintf(output_buffer, sizeof output_buffer, "created `%s' in current working directory\n", file);
    output_it(output_buffer);
    output_it("open this file in an editor suitable for writing code\n");
    output_it("you may have to rerun Nodarium after editing the file\n");
    return 1;
}

// Builds the submenus first, since the main menu needs their numbers, then attaches the main menu
// to the open windows among 1 and 2. Entries carry no menu number: they go to the menu created
// last, so each group must directly follow its create_menu call.
void setup_menus() {
    if (!doing_graphics || exhibit_mode || !(window_info[1].open || window_info[2].open)) return;
    if (par_debug_mode) output_it("Initializing menus.\n");
    GraphicsServices& g = graphics();

    const int layout = g.create_menu(layout_menu);
    g.add_menu_entry("standard", 3);
    g.add_menu_entry("left", 4);
    g.add_menu_entry("right", 5);
    g.add_menu_entry("compact", 7);
    g.add_menu_entry("fullscreen", 6);
    g.add_menu_entry("----", 0);
    g.add_menu_entry("Save layout", 1);
    g.add_menu_entry("Restore layout", 2);
    g.add_menu_entry("Save this layout as default", 9);

    // Created before the panel menu, which takes it as its first submenu. The number is kept in a
    // variable outside this function so that menu_cpanel_colour can extend the menu later.
    colour_scheme_menu = g.create_menu(colour_menu);
    for (size_t k = 0; k < colour_scheme_lines.size(); k++)
        g.add_menu_entry(colour_scheme_lines[k].c_str(), static_cast<int>(k));
    const int panels = g.create_menu(panel_menu);
    g.add_sub_menu("Colour scheme", colour_scheme_menu);
    for (const PanelEntry& e : panel_entries) g.add_menu_entry(e.label, e.value);
    if (mapping_enabled) g.add_menu_entry("Proximity Maps", 20);
    for (const PanelEntry& e : experimental_entries) g.add_menu_entry(e.label, e.value);
    // Offered only while panel settings are not being remembered.
    if (panel_remember_settings == 0) {
        g.add_menu_entry("  ", -1);
        g.add_menu_entry("Remember Control Panel Settings", -1024);
    }
    g.add_menu_entry("  ", -1);
    g.add_menu_entry("Control Panel in View Window", -1025);

    // page_menu ignores its value, so the numbers in this menu and the next don't affect which
    // page opens.
    const int web = g.create_menu(page_menu);
    g.add_menu_entry("Nodarium Site", 1);
    g.add_menu_entry("Nodarium Download Site", 2);
    g.add_menu_entry("PostScript Examples", 4);
    g.add_menu_entry("Knotting Tools", 17);
    g.add_menu_entry("Nodarium Users' Group", 21);
    g.add_menu_entry("A Thesis on Knot Relaxation", 18);

    const int youtube = g.create_menu(page_menu);
    g.add_menu_entry("Create a Project Directory", 2);
    g.add_menu_entry("Setup a Default Window Layout", 1);

    // This menu has to be complete before manuals is created, because creating that one redirects
    // the entries that follow.
    const int vexilon = g.create_menu(manuals_menu);
    g.add_menu_entry("Tangle Primer", 5);
    g.add_menu_entry("Vexilon-X Manual", 6);
    g.add_menu_entry("Vexelon-X Examples", 7);
    g.add_menu_entry("Vexilon-R Manual", 8);
    g.add_menu_entry("Vexelon-R Examples", 9);
    const int manuals = g.create_menu(manuals_menu);
    g.add_menu_entry("An introduction to Nodarium (arXiv PDF)", 19);
    g.add_menu_entry("Nodarium Manual (PDF)", 10);
    g.add_menu_entry("Rough Guide to the Nodarium Demos (PDF)", 16);
    g.add_menu_entry("Nodarium Manual (HTML)", 11);
    g.add_menu_entry("Nodarium new commands (HTML)", 14);
    g.add_sub_menu("Vexilon (PDF)", vexilon);
    g.add_menu_entry("Using the HOMFLY-PT polynomial to compute knot types (arXiv PDF)", 20);

    const int local = g.create_menu(create_local_menu);
    g.add_menu_entry("nodariumrc.nds", 0);
    g.add_menu_entry("DemoA.nds", 1);
    g.add_menu_entry("DemoB.nds", 2);

    const int lua = g.create_menu(lua_menu);
    for (const LuaPage& p : lua_pages) g.add_menu_entry(p.label, p.value);

    // Stays 0 when no companion is registered; the same test guards its use in the main menu
    // below.
    int extras = 0;
    if (companion_count > 0) {
        extras = g.create_menu(extras_menu);
        // The loop index, not a running count, becomes the entry's value, so the second companion
        // keeps value 1 even when the first is unavailable.
        for (int k = 0; k < 2; k++)
            if (companions[k].available) g.add_menu_entry(companions[k].label, k);
    }

    const int main = g.create_menu(main_menu);
    g.add_sub_menu("Window Layout", layout);
    g.add_sub_menu("Control Panel", panels);
    g.add_sub_menu("WWW", web);
    g.add_sub_menu("YouTube", youtube);
    g.add_sub_menu("Manuals", manuals);
    g.add_sub_menu("Create Local", local);
    g.add_sub_menu("Lua", lua);
    if (companion_count > 0) g.add_sub_menu("Extras", extras);
    g.add_menu_entry("reset all", 1);
    g.add_menu_entry("exit", 1022);
    // The right button is attached for one window at a time, so window and menu are both made
    // current before each attachment.
    for (int k = 1; k <= 2; k++) {
        if (!window_info[k].open) continue;
        g.set_window(window_info[k].id);
        g.set_menu(main);
        g.attach_menu_right_button();
    }
    // The loop has changed the current window; this makes the view window current again.
    select_view_window();
}

// Like the two functions below, assigns a fixed value whatever the current one is, and reports it
// only in verbose mode.
void set_time_increment() {
    par_time_increment = 15.0;
    if (par_verbose) output_it("Time increment set to %f\n", par_time_increment);
}

void set_hooke_constant() {
    par_hooke = 1.0;
    if (par_verbose) output_it("Spring constant set to %f\n", par_hooke);
}

void set_charge_constant() {
    par_charge = 15.0;
    if (par_verbose) output_it("Charge set to %f\n", par_charge);
}

// Acts on 1 alone. The mode and the cylinder size are set before the tangle command runs, and the
// hint on how to leave is printed ahead of it.
void do_extra_stuff_from_menu(int n) {
    if (n != 1) return;
    run_line("mode cb");
    run_line("cyl = 0.06");
    output_it("\n\nTo exit the tangle calculator, click on the blank button.\n");
    run_line("tangle I");
}

// Matches the full name exactly and ignores an unknown one without a message. It must run before
// setup_menus, which reads the available flags once while building the Extras menu.
void register_companion(const char* name) {
    for (Companion& c : companions) {
        if (strcmp(name, c.name) != 0) continue;
        c.available = true;
        companion_count++;
    }
}
