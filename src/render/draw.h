// draw.h — the knot drawing: the styles the knot is drawn in and the drawing of the current knot.
// The style is a set of flag bits; every handler that changes it leaves the redraw to the shell.
#pragma once

#include <cstdio>

#include "foundation/run_flags.h"
#include "graphics/lines.h"

// switches the smooth-tube style to cylinders and beads (18); other styles are left alone
void bns();
// order of the symmetric copies drawn around the knot; 0 none
extern int draw_symmetry_N;
// silhouette edges are drawn around the tube
extern bool show_silhouette_edges;
// the radii last drawn by the smooth-tube and the cylinder styles
extern double radius_cylinder_last_draw_smooth;
extern double radius_cylinder_last_draw_cylinders;
// the shortest time between two drawn frames in seconds; -1 no limit
extern double minimum_deltaT;

// ---- the polygon-emission slots: every surface piece the drawer emits goes through these
using EmitFunction = void (*)();
using EmitVectorFunction = void (*)(double*);
extern EmitFunction pfun_begin_quad, pfun_end_quad, pfun_begin_polygon, pfun_end_polygon, pfun_begin_lines,
    pfun_end_lines, pfun_begin_closedline, pfun_end_closedline;
extern EmitVectorFunction pfun_normal, pfun_vertex;
// their GL implementations
extern EmitFunction pfun_begin_quad_default, pfun_end_quad_default, pfun_begin_polygon_default,
    pfun_end_polygon_default, pfun_begin_lines_default, pfun_end_lines_default, pfun_begin_closedline_default,
    pfun_end_closedline_default;
extern EmitVectorFunction pfun_normal_default, pfun_vertex_default;
// the frame-level slots and their saved twins (the buffering commands store the swap in the save)
extern EmitFunction pfun_zclear, pfun_swapbuffers, pfun_zclear_save, pfun_swapbuffers_save, pfun_swapbuffers_default;
// the slot value that ignores its vector
void do_nothing_with_vect(double*);
// the corners of the current quad in order round it, and their unit normals
extern double vertex_a[3], vertex_b[3], vertex_c[3], vertex_d[3];
extern double normal_a[3], normal_b[3], normal_c[3], normal_d[3];
// the name word of the last style installed (as given), and the one remembered by
// save_restore_drawing_function(0)
extern char last_drawing_function[32];
extern char save_drawing_function[32];
// while 0 the exporters' internal writer names are refused (the `draw` command)
extern int set_df_internal;
// the break-up transform of the broken and textured styles
extern EmitFunction pfun_break_up_stuff;
// the open file of the exporter whose writer style is installed; null between exports
extern FILE* fp_output;
// the "vertex" writer: the chance that a quad's corner a is written (1.02 always), and the count written
extern double vertex_output_probability;
extern int vertex_polygons_output;

// installs the style of that name ("normal" the GL defaults, "nothing" silence; an internal writer
// name only while set_df_internal is 1); "!Unknown drawing function." when none matches
void set_drawing_functions(const char* name);
// 0 remembers the style, 1 installs the remembered one again
void save_restore_drawing_function(int flag);
// emits the quad held in the corner registers through the slots and counts it in par_Npoly
void emit_quad();

// the slot functions of the displayed styles; each draws as the default slot it replaces until the
// styles are built
void a_end_polygon();
void b_begin_polygon();
void forces_begin_polygon();
void broken_begin_polygon();
void sbroken_begin_polygon();
void new_broken_begin_polygon();
void texture_broken_begin_polygon();
void texture_begin_polygon();
void texture_vertex(double* v);
// the texture coordinates of the current quad's corners a, b, c, d, and the corner texture_vertex gives next
extern double texture_coord[4][2];
extern int texture_corner;
void r_begin_polygon();
void s_begin_polygon();
void c_begin_polygon();
void d_begin_polygon();
void d_end_polygon();
void circ_begin_polygon();
void flat_end_polygon();
void SE_end_polygon();
void half_flat_end_polygon();
void e_begin_polygon();
void skipping_begin_polygon();
// the writer of style "vertex": corner a to fp_output with probability vertex_output_probability
void vertex_end_polygon();
void break_up_stuff();
void break_up_stuff_2();
// the "SE" style's attenuations, ambient factor, clamp flag and maximum distance
// the colour of a corner at v with normal n under the beads as point lights of the "SE" style
void SE_get_colour(const double* n, const double* v, float out[3]);
void set_SE_parameters(double linear, double quadratic, double ambient, int clamp, double max_distance, int n);
// fills the cylinder cosine and sine tables from par_nseg
void initialize_cos_sin_cyl();

// a straight cylinder of the radius from a to b; nothing when the points coincide or without graphics
void draw_cylinder(double* a, double* b, double radius);
// a sphere of the radius at the point; nothing without graphics
void draw_bead(double* p, double radius);


// set while a broken-up drawing style is in force, so that par_broken_offset changes the picture
extern int drawing_function_is_broken;

// (drawLineLoop and drawLine are graphics/lines.h)

// ---- the knot drawing
// published while drawing: the component and the bead whose piece is being emitted
extern int component_being_drawn_now;
extern int cylinder_being_drawn_now;
// the head display draws tube pieces and cylinders from beads first .. first + this only
extern int drawing_head_limit;
// the range of components drawn as smooth tubes
extern int component_draw_lower_limit, component_draw_upper_limit;
// while set, the knot's drawing counts its steps into these stop looks bead by bead (a tube's rings, a
// cylinder's quads, a bead) and ends once the looks find the stop asked: a file's drawing and the twist fix
// of an export set them; the view never does, so what it draws is whole
extern StopLooks* knot_drawing_stop;
// points knot_drawing_stop at looks while it lives, and back at what it was after
class KnotDrawingLooks {
  public:
    explicit KnotDrawingLooks(StopLooks* looks) : before_(knot_drawing_stop) { knot_drawing_stop = looks; }
    ~KnotDrawingLooks() { knot_drawing_stop = before_; }
    KnotDrawingLooks(const KnotDrawingLooks&) = delete;
    KnotDrawingLooks& operator=(const KnotDrawingLooks&) = delete;

  private:
    StopLooks* before_;
};
// program time at the start of the last drawing
extern double draw_knot_start_T;
// the hue span of the spectrum colouring: 360 closed, the open-hue span open
extern double current_spectrum_hincr;
// texture coordinate steps across and along the tube
extern double texture_uinc, texture_vinc;
// the width of the knot drawn as lines
extern double current_line_width;
// draws the current knot in the styles of knot_drawing_mode, then marks it clean (not an empty knot)
void draw_knot();
// the knot as lines in its components' colours, directly
void draw_knot_as_lines();
// component c's shadow on the grid plane: black cylinders between its beads moved down to grid_z
void drawKnotShadow(int c);
// the custom bead and cylinder colours' drawing
void customBeadsCylsDraw();

// the reset: the beads-and-cylinders colouring mode is off
void reset_cbc_mode();
// the reset: the knot is drawn as smooth tubes
void reset_drawing_mode();
// the reset: one curve and facet count for every component
void reset_per_component_ncur_nseg();
// the reset: no symmetry copies drawn
void reset_draw_symmetry();
// the reset with graphics: no silhouette edges
void reset_silhouette_edges();
// the reset with graphics: no lower bound on the frame time
void reset_minimum_deltaT();
// the reset: the head of the knot is not drawn
void reset_head_of_knot();
// the reset: the last drawn radii are the fat and thin cylinder parameters
void reset_last_drawn_radii();
