// render_services.h — what the specials use of the drawing floor above them (the view's projection, the
// materials, the emission slots, the beads' solids, the tube limits): the root fills the table; every
// call does nothing while its entry is empty, so the specials stand alone in tests and headless runs.
#pragma once

#include <cstdio>

struct SceneRenderServices {
    // model to window, window to model, and window to camera coordinates
    void (*project)(double* out, double* p) = nullptr;
    void (*unproject)(double* out, double* w) = nullptr;
    void (*unproject_camera)(double* out, double* w) = nullptr;
    // the translation, rotL and the scales of the view on the current model-view matrix
    void (*apply_view_transformation)() = nullptr;
    void (*bind_material)(int slot) = nullptr;
    // an arrow from point along vector (the tube drawer's)
    void (*draw_arrow)(const double* point, const double* vector, double scale, double shaft, double head_radius,
                       double head_length, double head_back, int nseg) = nullptr;
    // the subdivided icosahedron as triangles, with normals or without, and its vertex file
    bool (*icosahedron)(int level, int normals) = nullptr;
    FILE** icosahedron_vertices = nullptr;
    void (*draw_centre_of_mass)() = nullptr;
    void (*make_bead_dlist)(int slices, int stacks) = nullptr;
    void (*draw_orientation_arrows)(int component) = nullptr;
    // the normal slot of the emission
    void (**normal)(double*) = nullptr;
    void (*set_max_par_nseg)(int n) = nullptr;
    void (*set_max_par_ncur)(int n) = nullptr;
    // the emission slots of lines, closed lines and vertices
    void (**begin_lines)() = nullptr;
    void (**end_lines)() = nullptr;
    void (**begin_closedline)() = nullptr;
    void (**end_closedline)() = nullptr;
    void (**vertex)(double*) = nullptr;
    // the recorded line width, the tiled image's expansion factor, the frame's energy flag, the points' colour
    double* current_line_width = nullptr;
    double* tile_expansion_factor = nullptr;
    int* recalculate_energy_for_drawing = nullptr;
    unsigned* point_colour = nullptr;
    // the 4-D drawing's solids: a cylinder, a bead, and the smooth tube (started by set_fast(1), then one
    // piece round each point with its two neighbours)
    void (*draw_cylinder)(double* a, double* b, double radius) = nullptr;
    void (*draw_bead)(double* p, double radius) = nullptr;
    void (*set_fast_draw_curved_cylinder)(int n) = nullptr;
    void (*fast_draw_curved_cylinder)(const double* p, const double* prev, const double* next) = nullptr;
    // the break-up frame: its origin and its two axes
    const double* breakup_origin = nullptr;
    const double* breakup_xhat = nullptr;
    const double* breakup_yhat = nullptr;
    // the background image's pixels (4 bytes a pixel, rows bottom to top, new[]'d for the caller) from
    // a PIX, PAM or PPM file, or from the view window's back buffer when name is "*" (side x side when
    // side is positive); pixels of colour key get alpha 0 when transparent; null after the reader's complaint
    unsigned char* (*load_background_pixels)(const char* name, int* width, int* height, const int key[3],
                                             bool transparent, int side) = nullptr;
};
extern SceneRenderServices scene_render;

// the calls through the table
void scene_project(double out[3], const double p[3]);
void scene_unproject(double out[3], const double w[3]);
void scene_unproject_camera(double out[3], const double w[3]);
void scene_bind_material(int slot);
// the GL colour of a packed colour (red in the low byte)
void scene_colour(unsigned packed);
// a line through the emission slots, and a closed line's begin and end
void scene_emit_line(const double a[3], const double b[3]);
void scene_begin_closedline();
void scene_emit_vertex(const double v[3]);
void scene_end_closedline();
double scene_tile_expansion_factor();
