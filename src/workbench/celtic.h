// celtic.h — the Celtic knot designer: its reset, the CELT section of the native knot file, and the
// sketch mode (program mode 17) that turns the view window into a flat drawing of the grid.
// The grid model is in celtic_grid.h, tracing and editing in celtic_diagram.h.
#pragma once

#include <cstdint>
#include <cstdio>

#include "workbench/celtic_grid.h"

// the Celtic workbench defaults (the reset)
void celtic_init();

// set while the Celtic grid has cells to draw; the writer then adds a CELT section
extern bool celtic_drawing_cells;
// the most cells a mesh section can hold: 8 + 69 bytes a cell in its 32-bit length. The generator makes
// no more, and the reader takes a mesh section up to this size (the other kinds stay within the
// ordinary section cap)
constexpr int32_t celtic_mesh_most_cells = (INT32_MAX - 8) / 69;
// reads a CELT section (the stream just after its tag); 1 on success, 0 after a complaint with the old
// grid kept; serves knot files and the generator's in-memory stream alike
int handle_CELT_section(FILE* f);
// writes "CELT" and the section of the grid; nothing without cells
void save_CELT_section(FILE* f);
void write_celtic_grid(FILE* f, int32_t tag);
void write_celtic_polygonal_mesh(FILE* f);
void write_cell_breaklines(const CelticCell* cell, FILE* f);
// the breakline byte into the cell (and the primary breaklines into its neighbours)
void apply_cell_breaklines(CelticCell* cell, int byte);
// set by the reader when par_verbose is 7 or more
extern int mesh_debug;

// ---- the sketch mode

// the services of the floors above that the mode calls: the trackball, the panel's portal and widgets,
// the lines the mode runs. The command floor fills them in; a null service is skipped.
struct CelticSketchServices {
    void (*trackball_mouse)(int button, int state, int x, int y) = nullptr;
    void (*trackball_drag)(int x, int y) = nullptr;
    void (*add_portal)() = nullptr;                 // the "celtic" portal on the Celtic panel
    void (*set_portal_vscale)(double v) = nullptr;  // the portal's view scale
    void (*build_panel)() = nullptr;                // the panel's widgets, once
    void (*entered)() = nullptr;                    // the view untranslated and taken as clean
    void (*after_copy)() = nullptr;                 // the copy actions of celtic_copy_actions
    void (*set_idle)(void (*f)()) = nullptr;        // the idle function (null removes it)
    void (*exit_force)() = nullptr;                 // Esc
    void (*projection_changed)() = nullptr;         // the view's projection was replaced (the reshape)
};
extern CelticSketchServices celtic_services;

extern int sketching_celtic;
extern int show_grids;
extern int modify_active_cells, show_cell_info, show_primary_info;
extern int celtic_debug;
extern double celtic_vscale, save_vscale;
extern int shouldAddPortal;
extern int celtic_symmetry;
extern int last_info_cell;
// the panel's values
extern int primary_grid_ncols, primary_grid_nrows, primary_grid_ncircum, primary_grid_nrad;
extern double primary_grid_innerR;
extern int gui_celtic_grid_autocreate, gui_celtic_grid_autocreate_circ;

// colours: p, ph, pb, s, sh, sb, t, bg, nd
struct CelticColours {
    double p[3], ph[3], pb[3], s[3], sh[3], sb[3], t[3], bg[3], nd[3];
};
extern CelticColours celtic_colours;
// the colour named exactly by which, or null
double* celtic_colour_named(const char* which);

// the view window's callbacks while Celtic knots are sketched
void celtic_mouse(int button, int state, int x, int y);
void celtic_mouse_drag(int x, int y);
void celtic_mouse_move(int x, int y);
void celtic_keyboard_down_function(unsigned char key, int x, int y);
void celtic_keyboard_up_function(unsigned char key, int x, int y);
void draw_celtic();
void celtic_mouse_reshape(int width, int height);

// a programmatic click at window coordinates (hover, left press, left release)
void celtic_click_window(int x, int y);
// the same at grid point (x, y); nothing without graphics
void celtic_click(double x, double y);
// the grid point under window position (x, y) (y from the top), through the drawing's translation and scale
void celtic_window_to_grid(int x, int y, double out[3]);

// enter and leave the mode (the Celtic panel's enter and leave actions)
void sketch_celtic_start();
void sketch_celtic_finish();
// the panel's buttons and sliders
void celtic_knot_action(int code);
void gui_celtic_grid_create2(int which);
void gui_celtic_grid_create();
void gui_celtic_grid_create_circ();
void refresh_celtic_grid();
// the idle function of the step-by-step trace
void trace_path();
// copies and then runs the copy actions
void celtic_copy_and_act();
