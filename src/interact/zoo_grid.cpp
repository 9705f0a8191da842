// zoo_grid.cpp — the zoo grid's state, layout and mode handlers. Windows and GL are reached only through
// the graphics services, so the grid runs (and is tested) without a display.
#include "interact/zoo_grid.h"

#include <algorithm>
#include <cstdio>

#include "construct/torus.h"
#include "model/internal_knots.h"
#include "files/loading.h"
#include "files/table.h"
#include "files/zoos.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "foundation/run_flags.h"
#include "model/arrays.h"
#include "model/components.h"
#include "render/view_rotation.h"
#include "scene/display_options.h"
#include "graphics/graphics.h"
#include "graphics/text.h"
#include "render/draw.h"
#include "scene/specials.h"
#include "foundation/ui_state.h"
#include "graphics/window_records.h"
#include "tangles/tsolver_zoo.h"

int zoo_mode = 0;
ZooGrid zoo_grid;

namespace {

constexpr int torus_candidates = 159;

bool grid_mode(int mode) { return mode == 0 || mode == 8 || mode == 11; }

void draw_nothing() {}

void start_grid(int mode, int start, int rows, int columns, int count) {
    zoo_mode = mode;
    if (!doing_graphics) return;
    if (!grid_mode(nodarium_mode)) {
        complain("!command not available in this mode");
        return;
    }
    if (count < 3) columns = rows;
    if (count < 2) rows = columns = 5;
    if (count < 1) start = 0;
    if (rows < 2 || columns < 2) {
        complain("!Number of rows and number of columns in zoo should be greater than 1.");
        return;
    }
    const bool random = start <= 0;
    const long long size = static_cast<long long>(rows) * columns;
    // a random grid draws distinct numbers, so it cannot have more cells than there are candidates
    const bool too_large = (mode == 0 && (size > table_entries || (random && size > table_entries - 1))) ||
                           (mode == 1 && random && size > torus_candidates);
    if (too_large || size > 1000000) {
        complain("!Zoo too large.");
        return;
    }
    ZooGrid& g = zoo_grid;
    // a fresh grid over one still showing keeps the settings saved by the first
    const bool restarting = nodarium_mode == 8 || nodarium_mode == 11;
    g.start = start;
    g.random = random;
    g.rows = rows;
    g.columns = columns;
    if (static_cast<long long>(g.cells.size()) < size) {
        if (par_debug_mode) {
            printf("zoo allocate %lld\n", size);
            fflush(stdout);
        }
        g.cells.resize(static_cast<size_t>(size));
    }
    set_nodarium_mode(8);
    // the cells are drawn straight into the back buffer: a frame drawn meanwhile would clear it
    if (!progressive_zoo) graphics().set_display_callback(draw_nothing);
    if (!restarting) {
        g.saved_radius = par_radius_cylinder;
        g.saved_vscale = par_vscale;
    }
    par_radius_cylinder = par_radius_cylinder_fat;
    par_vscale = 0.35;
    const int kept_silent = par_silent;
    par_silent = 0;
    output_it("\n ***** Click any mouse button to terminate loading of zoo.\n");
    par_silent = kept_silent;
    par_silent = 1;
    delete_knot_component(0, "all", 1);
    allowSaveForUndo = false;

    GraphicsServices& gl = graphics();
    gl.enable(GLCapability::scissor_test, false);
    g.width = view_window_width;
    g.height = view_window_height;
    gl.viewport(0, 0, g.width, g.height);
    gl.clear(clear_colour_bit | clear_depth_bit);
    gl.swap_buffers();
    gl.clear(clear_colour_bit | clear_depth_bit);

    g.cell_width = g.width / columns;
    g.cell_height = g.height / rows;
    g.border = std::min(static_cast<int>(g.cell_height * par_zoo_border * 0.5),
                        static_cast<int>(g.cell_width * par_zoo_border * 0.5));
    g.inner_width = g.cell_width - 2 * g.border;
    g.inner_height = g.cell_height - 2 * g.border;
    g.drawn = 0;
    g.loading = true;
    g.label.clear();
    if (progressive_zoo) gl.enable(GLCapability::scissor_test, true);
    rotate("identity", 0.0, 1);
}

// table entries whose file is not shipped are passed over by a random grid this many times at most
constexpr int draws_for_a_shipped_entry = 1000;

bool table_entry_shipped(int n) {
    char name[table_name_size];
    return rolfsen_table(n, nullptr, nullptr, nullptr, name) && fileExists(name);
}

// a number not drawn for an earlier cell of this grid; a table grid prefers entries whose file is found,
// so that its cells are not left empty by the links the table does not ship
int draw_distinct(int lo, int hi, int before) {
    for (int tries = 0;; tries++) {
        const int n = rand_integer(lo, hi);
        if (std::find(zoo_grid.cells.begin(), zoo_grid.cells.begin() + before, n) != zoo_grid.cells.begin() + before)
            continue;
        if (zoo_mode != 0 || tries >= draws_for_a_shipped_entry || table_entry_shipped(n)) return n;
    }
}

bool load_table_entry(const char* name) { return load_link_from_file(name, "", 1) != 0; }

// The cell's label in its lower right corner, written by the grid itself over the knot in the
// proportional font.
void draw_cell_label(const std::string& label) {
    if (label.empty()) return;
    const ZooGrid& g = zoo_grid;
    GraphicsServices& gl = graphics();
    double projection[16], modelview[16];
    gl.read_projection(projection);
    gl.read_modelview(modelview);
    gl.ortho_projection(0, g.inner_width, 0, g.inner_height, -1, 1);
    gl.colour(1, 1, 1, 1);
    const int margin = 3;
    draw_prop_text(std::max(margin, g.inner_width - gloot_strwidth(label.c_str()) - margin), margin, 0,
                   label.c_str());
    gl.load_matrix(true, projection);
    gl.load_matrix(false, modelview);
}

// the cell's knot into the back buffer, then the view-fixed readouts and the label
void draw_cell_now() {
    GraphicsServices& gl = graphics();
    gl.push_matrix();
    gl.translate(par_xtrans, par_ytrans, par_ztrans);
    gl.scale(par_vscale, par_vscale, par_vscale);
    if (number_of_components > 0) draw_knot();
    gl.pop_matrix();
    gl.enable(GLCapability::lighting, false);
    draw_specials_camera();
    // the annotations special draws the label set below; without it the cell draws its own
    if (zoo_show_labels && !(special_mode & 0x8000000)) draw_cell_label(zoo_grid.label);
    gl.enable(GLCapability::lighting, true);
}

}  // namespace

void zoo_init(int start, int rows, int columns, int count) { start_grid(0, start, rows, columns, count); }
void torus_knot_zoo(int start, int rows, int columns, int count) { start_grid(1, start, rows, columns, count); }
void tsolver_zoo(int start, int rows, int columns, int count) { start_grid(2, start, rows, columns, count); }

void zoo_load(const char* file) { load_link_from_file(file, "", 1); }

void zoo_display_next_knot() {
    ZooGrid& g = zoo_grid;
    if (g.drawn >= g.size()) {
        zoo_end_loading();
        return;
    }
    select_view_window();
    const int i = g.drawn;
    const int r = i / g.columns, c = i % g.columns;
    const int from_bottom = g.rows - 1 - r;
    GraphicsServices& gl = graphics();
    gl.viewport(c * g.cell_width + g.border, from_bottom * g.cell_height + g.border, g.inner_width, g.inner_height);
    int n;
    if (g.random)
        n = draw_distinct(1, zoo_mode == 1 ? torus_candidates + 1 : table_entries, i);
    else
        n = g.start + i;
    g.cells[static_cast<size_t>(i)] = n;
    if (zoo_mode == 0) {
        if (!rolfsen_table(n, nullptr, nullptr, nullptr, comment)) {
            zoo_end_loading();
            return;
        }
        g.label = comment;
        // a cell whose file is missing stays empty rather than showing the previous cell's knot
        if (!load_table_entry(g.label.c_str())) delete_knot_component(0, "all", 1);
    } else if (zoo_mode == 1) {
        int p = 0, q = 0;
        construct_torus_knot_N(n, &p, &q);
        snprintf(comment, sizeof comment, "K (%d, %d)", p, q);
        g.label = comment;
    } else {
        construct_tsolver_zoo(n, 0);
        g.label = comment;
    }
    if (zoo_show_labels) set_annotation(2, comment);
    if (progressive_zoo)
        gl.post_redisplay();
    else
        draw_cell_now();
    g.drawn++;
}

void zoo_terminate_loading(int, int state, int, int) {
    if (state == 1 && zoo_grid.loading) zoo_end_loading();
}

void zoo_end_loading() {
    ZooGrid& g = zoo_grid;
    select_view_window();
    GraphicsServices& gl = graphics();
    gl.enable(GLCapability::scissor_test, false);
    g.loading = false;
    par_silent = 0;
    // the cells not drawn stay empty and cannot be picked
    g.drawn = std::min(g.drawn, g.size());
    if (zoo_mode == 2) {
        static const char* const pairs[] = {"A and B", "Z and V", "f1 and g1", "f2 and g2", "Z and V"};
        std::string text = "Click on a knot to set ";
        if (tsolver_which_zoo >= 0 && tsolver_which_zoo <= 4) text += pairs[tsolver_which_zoo];
        output_it(text + " values.\n");
    } else {
        output_it(" ----> Click on a knot to load it. <----\n");
    }
    set_nodarium_mode(11);
    gl.viewport(0, 0, g.width, g.height);
    if (!progressive_zoo) gl.swap_buffers();
}

void zoo_load_knot(int, int state, int x, int y) {
    if (state != 1) return;
    ZooGrid& g = zoo_grid;
    set_nodarium_mode(0);
    par_drawing = 1;
    const int c = g.cell_width > 0 ? x / g.cell_width : -1;
    const int r = g.cell_height > 0 ? y / g.cell_height : -1;
    const int i = r * g.columns + c;
    // the pixels past the last column or row, and cells never drawn, hold no knot
    const bool in_grid = x >= 0 && y >= 0 && c < g.columns && r < g.rows && i < g.drawn;
    allowSaveForUndo = false;
    if (in_grid) {
        const int n = g.cells[static_cast<size_t>(i)];
        open_file_complain_when_file_not_found = 0;
        if (zoo_mode == 2) {
            construct_tsolver_zoo(n, 1);
        } else if (zoo_mode == 1) {
            construct_torus_knot_N(n, nullptr, nullptr);
        } else {
            char name[table_name_size];
            if (rolfsen_table(n, nullptr, nullptr, nullptr, name)) load_table_entry(name);
        }
        open_file_complain_when_file_not_found = 1;
    }
    par_radius_cylinder = g.saved_radius;
    par_vscale = g.saved_vscale;
    allowSaveForUndo = true;
    select_view_window();
    graphics().post_redisplay();
}
