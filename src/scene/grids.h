// grids.h — the grid special (a rectangular grid in the plane z = 0 and a polar grid of spokes and
// circles) and the clip plane that cuts the knot on one side, set by command and dragged by its handle.
#pragma once

// the height of the rectangular grid (the `grid` command) and the grid special's offset (`special grz`)
extern double grid_z;
extern double grid_grz;

// non-zero while the plane cuts and its mouse handling is installed
extern int clip_plane_on;
extern double clip_plane_point[3], clip_plane_normal[3];
// a, b, c, d handed to GL clip plane 0: the normal and -(point . normal)
extern double clip_plane_params[4];
// unit vectors in the plane and the plane's frame (columns u, v, normal, (0, 0, 0, 1))
extern double clip_plane_u[3], clip_plane_v[3];
extern double clip_plane_matrix[16];
// the pointer is over the handle; 0 no transform, 1 rotating, 2 translating
extern int clip_plane_hover, clip_plane_transform;

// what the view window's mouse does where the clip plane does not take the event (the ordinary
// trackball), and the general trackball that turns a matrix about a window point; the root fills them
struct ClipPlaneMouseHooks {
    void (*mouse)(int button, int state, int x, int y) = nullptr;
    void (*drag)(int x, int y) = nullptr;
    void (*general_mouse)(int cx, int cy, double (*matrix)[16], int button, int state, int x, int y) = nullptr;
    void (*general_drag)(int x, int y) = nullptr;
};
extern ClipPlaneMouseHooks clip_plane_mouse_hooks;

// the grid special
void draw_grid();
void draw_rectangular_grid(double size, unsigned major_colour, unsigned minor_colour, int major, int minor);
void draw_pi_grid(int n, double inner_fraction, double radius, double step);
// one circle of 50 points through the emission slots
void draw_circle_grid(double radius);
// the two vertices of one line, inside the caller's lines
void draw_grid_line(double x0, double y0, double x1, double y1);

// the `clipplane` command: word, argument count and the numbers of words 2 to 4; nothing without graphics
void set_clip_plane(const char* word, int npar, double x, double y, double z);
// the GL plane again from the state, after the view changed (the plane is fixed in model space)
void clip_plane_reclip();
void compute_clip_plane_matrix();
// the view window's callbacks while the plane is on
void clip_plane_mouse_move(int x, int y);
void clip_plane_mouse(int button, int state, int x, int y);
void clip_plane_mouse_drag(int x, int y);
// the clip-plane special: the plane as a grid with its handle
void draw_clip_plane();
// the reset with graphics: no clipping plane
void reset_clip_plane();
