// panel_definitions.cpp — the panels' builders, each once per run.
#include "panels/panel_definitions.h"

#include "panels/control_panel.h"
#include "panels/portals.h"

int anchors_shown = 0;

namespace {
// true the first time for that flag
bool first_time(bool& built) {
    if (built) return false;
    built = true;
    return true;
}
}  // namespace

void add_control_panel_objects() {
    static bool built = false;
    if (first_time(built)) add_control_panel_tabs();
}

void add_dynamics_panel_objects() {
    static bool built = false;
    first_time(built);
}

void add_sketch_panel_objects() {
    static bool built = false;
    first_time(built);
}

void add_surf_panel_objects() {
    static bool built = false;
    first_time(built);
}

void add_tcalc_panel_objects() {
    static bool built = false;
    // the calculator's stack shows in a 75-unit square at the panel's lower right
    if (first_time(built)) addArenaPortal("tcalc", 1, 0x4000, 80, 4, 75, 75);
}

void add_4d_control_panel_objects() {
    static bool built = false;
    first_time(built);
}

void add_lorenz_panel_objects() {
    static bool built = false;
    first_time(built);
}

void add_export_panel_objects() {
    static bool built = false;
    first_time(built);
}

void add_comp_panel_objects() {
    static bool built = false;
    first_time(built);
}

void add_cat_panel_objects() {
    static bool built = false;
    first_time(built);
}

void add_cons_panel_objects() {
    static bool built = false;
    first_time(built);
}
