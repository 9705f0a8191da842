// panel_definitions.cpp — the panels' builders, each once per run.
#include "panels/panel_definitions.h"

#include <cstdio>

#include "foundation/line_runner.h"
#include "panels/history.h"
#include "construct/modify.h"
#include "construct/transform.h"
#include "dynamics/forces.h"
#include "model/internal_knots.h"
#include "files/table.h"
#include "interact/zoo_grid.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/parameters.h"
#include "model/arrays.h"
#include "panels/control_panel.h"
#include "panels/panel_set.h"
#include "panels/portals.h"
#include "render/draw.h"
#include "render/frame.h"
#include "render/materials.h"
#include "render/twist.h"
#include "render/view_rotation.h"
#include "scene/stereo.h"
#include "graphics/window_records.h"
#include "foundation/version.h"
#include "panels/toolkit.h"
#include "workbench/celtic.h"
#include "workbench/celtic_diagram.h"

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

void add_comp_panel_objects() {
    static bool built = false;
    first_time(built);
}

int last_specific_action = -1;
int torus_gallery_start = 1;

namespace {
// drawing-style bits the two style buttons rewrite: smooth, cylinders, beads, points
constexpr int style_bits = 0x1 | 0x2 | 0x10 | 0x20;

void load_from_catalogue(int part) {
    par_autofit_twist = 1;
    load_a_random_knot("", part, 0, "", 1);
}

// leaving to Main and coming back runs the panel's leave and enter actions again
void reenter_mode_panel() {
    const int panel = current_control_panel, subpanel = current_control_subpanel;
    const bool mode_panel = (panel == 0x4 && subpanel == 1) || panel == 0x4000 || panel == 0x80;
    if (!mode_panel) return;
    switch_control_panel(0x1, 1);
    switch_control_panel(panel, subpanel);
}
}  // namespace

WindowButtonActions window_button_actions;

void take_specific_action(int id) {
    const int autofit_on_entry = par_autofit_twist;
    bool prompt = true;
    switch (id) {
    case 3: case 4: case 5: case 6: case 7:
        load_from_catalogue(id - 3);
        break;
    case 8:
        par_autofit_twist = 1;
        load_a_random_knot("special", 0, 0, "", 1);
        break;
    case 13: {
        char line[] = "reset";
        run_line(line);
        reset_sliders();
        reenter_mode_panel();
        prompt = false;
        break;
    }
    case 14:
        zoo_init(0, 0, 0, 0);
        break;
    case 23:
        prompt = false;
        if (par_anchor) {
            knot_drawing_mode ^= 0x4000;
            par_dirty = 1;
        }
        break;
    case 25: case 26: case 27: case 28: case 29: case 30:
        zoo_init(1 + 64 * (id - 25), 8, 0, 2);
        break;
    case 31:
        torus_gallery_start = last_specific_action == 31 ? torus_gallery_start + 64 : 1;
        output_it("\n\n\n\n\n");
        if (torus_gallery_start == 1)
            output_it("First 64 torus knots in order of crossing number.\n");
        else
        {
            snprintf(oi_comment, sizeof oi_comment, "Torus knots #%d to #%d in order of crossing number.\n",
                     torus_gallery_start, torus_gallery_start + 63);
            output_it(oi_comment);
        }
        output_it("Click button again to get next 64 torus knots.\n");
        torus_knot_zoo(torus_gallery_start, 8, 0, 2);
        break;
    case 32:
        output_it("\n\n\n\n\nA random selection of torus knots and links.\n");
        torus_knot_zoo(0, 5, 0, 2);
        break;
    case 33:
        undo("", 0, 0);
        prompt = false;
        break;
    case 34:
        if (window_button_actions.help) window_button_actions.help();
        break;
    case 36:
        history_back();
        prompt = false;
        break;
    case 37:
        history_forward();
        prompt = false;
        break;
    case 22:
        setup_anchors();
        prompt = false;
        break;
    case 100:
        initialize_dynamics();
        reset_sliders();
        break;
    case 101:
        if (view_window_ready()) select_view_window();
        knot_drawing_mode = (knot_drawing_mode & ~style_bits) | 0x2 | 0x10;
        if (!anaglyph_drawing) new_set_material_rgb("knot", 0.2, 0.5, 1.0, "", 4);
        reset_sliders();
        prompt = false;
        break;
    case 102:
        knot_drawing_mode = (knot_drawing_mode & ~style_bits) | 0x1;
        reset_sliders();
        prompt = false;
        break;
    case 114:
        fix_twist(0.0, 0);
        prompt = false;
        break;
    case 115:
        set_force_type(2, 1);
        set_collision_constraint("f", 1);
        reset_sliders();
        break;
    case 116:
        set_force_type(1, 1);
        set_collision_constraint("a", 1);
        zero_vel_acc_vectors();
        reset_sliders();
        break;
    case 117:
        rotate("identity", 0, 1);
        prompt = false;
        break;
    case 119:
        make_link_alternating();
        prompt = false;
        break;
    case 120:
        zero_vel_acc_vectors();
        par_dirty = 1;
        break;
    case 121:
        par_xtrans = par_ytrans = par_ztrans = 0;
        rotate("identity", 0, 1);
        prompt = false;
        break;
    case 124:
        centre_link();
        prompt = false;
        break;
    case 125:
        if (window_button_actions.square_pixels) window_button_actions.square_pixels();
        reset_sliders();
        refresh_view_window();
        break;
    case 10: case 11: case 12:
        complain("!not built yet");
        break;
    case 118:
        complain("!not built yet");
        prompt = false;
        break;
    default:
        break;
    }
    if (prompt) output_it(program_prompt.c_str());
    par_autofit_twist = autofit_on_entry;
    last_specific_action = id;
    check_for_dirt();
    if (par_dirty) refresh_view_window();
}

void gui_delete_beads(int) {
    static int presses = 0;
    if (presses++ < 5) {
        output_it("\n\n**** This button is equivalent to `delete downto 0'.\n");
        output_it("     Minimum number of beads in any component is controlled by the `dbmin' slider (below the "
                  "button).\n");
    } else {
        output_it("\n\n");
    }
    char line[] = "del downto 0";
    run_line(line);
    if (par_auto_split_stuck_cylinders == 0)
        output_it("**** If knot seems stuck, try changing `stusplit' to a non-zero value (slider to the right).\n\n");
}

// ---- the Celtic knotting panel

namespace {
void celtic_view_changed(int, int*) { refresh_celtic_grid(); }
void celtic_create_button(int which) { gui_celtic_grid_create2(which); }
}  // namespace

void add_sketch_celtic_knot_objects() {
    static bool built = false;
    if (!first_time(built)) return;
    const int p = 1 << 23, h = slider_horizontal | slider_linear, b = default_button_colour;
    add_label(4, 275, 40, 10, "Celtic knotting", p);
    add_label(4, 263, 40, 10, "Show:", p);
    add_radio_button2(4, 226.6, 5, 36.4, 1, &show_grids,
                      " primary grid| secondary grid| tertiary grid| breaklines| knot path centreline| knot "
                      "interlace| nugatory xings",
                      celtic_view_changed, p, 1);
    add_button(59, 250.6, 25, 10, nullptr, celtic_knot_action, 7, "diagram", "diagram", b, b, p);
    add_radio_button2(88, 250.6, 7, 7, 1, &auto_complete_knot_diagram, " auto", nullptr, p, 1);
    add_label(59, 240.6, 40, 10, "Clear breaklines:", p);
    add_button(59, 230.6, 13, 10, nullptr, celtic_knot_action, 3, "all", "all", b, b, p);
    add_button(76, 230.6, 13, 10, nullptr, celtic_knot_action, 1, "prim", "prim", b, b, p);
    add_button(93, 230.6, 13, 10, nullptr, celtic_knot_action, 2, "sec", "sec", b, b, p);
    add_label(117, 259.6, 40, 10, "Apply symmetry:", p);
    add_radio_button2(117, 238.8, 5, 20.8, 0, &celtic_symmetry, " left/right| top/bottom| C4| D4", celtic_view_changed,
                      p, 1);
    add_label(4, 210.3, 30, 10, "Regular grid", p);
    add_radio_button2(51.18, 210.3, 8, 8, 1, &gui_celtic_grid_autocreate, " auto create", nullptr, p, 1);
    add_button(33, 210.3, 16.18, 10, nullptr, celtic_create_button, 0, "create", "create", b, b, p);
    add_slider(h, nullptr, &primary_grid_ncols, " ncols", gui_celtic_grid_create, p, 4, 198.3, 10, 74, 1, 6);
    add_slider(h, nullptr, &primary_grid_nrows, " nrows", gui_celtic_grid_create, p, 82, 198.3, 10, 74, 1, 6);
    add_label(4, 184.3, 30, 10, "Circular grid", p);
    add_radio_button2(51.18, 184.3, 8, 8, 1, &gui_celtic_grid_autocreate_circ, " auto create", nullptr, p, 1);
    add_button(33, 184.3, 16.18, 10, nullptr, celtic_create_button, 1, "create", "create", b, b, p);
    add_slider(h, nullptr, &primary_grid_ncircum, " ncircum", gui_celtic_grid_create_circ, p, 4, 172.3, 10, 74, 3, 6);
    add_slider(h, nullptr, &primary_grid_nrad, " nradial", gui_celtic_grid_create_circ, p, 82, 172.3, 10, 74, 1, 6);
    add_slider(h, &primary_grid_innerR, nullptr, " innerR", gui_celtic_grid_create_circ, p, 4, 160.3, 10, 74, 1, 2);
    add_slider(h, &incrR, nullptr, " incrR", gui_celtic_grid_create_circ, p, 82, 160.3, 10, 74, 1, 2);
    add_button(4, 64.3, 48, 10, nullptr, celtic_knot_action, 9, "copy to arena", "copy to arena", b, b, p);
    add_label(4, 52.5, 60, 10, "After copying to arena:", p);
    add_radio_button2(4, 34.5, 30, 18, 1, &celtic_copy_actions, " sradius = 0.3| scale 2| ago 15", nullptr, p, 1);
}
