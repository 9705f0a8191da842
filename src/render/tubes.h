// tubes.h — the geometry of the tube drawers: the facet tables and their limits, the ring buffers the
// strips are built in, smooth-tube pieces (Bezier curve round each bead), the legacy and Frenet strips,
// end caps, straight and bevelled cylinders and the graphics panic. Every quad goes through the
// polygon-emission slots (draw.h), so exporters and counting styles see all of it.
#pragma once

// cos and sin of 2 pi i / par_nseg for i = 0 .. par_nseg (max_par_nseg + 1 entries)
extern double* cos_cyl;
extern double* sin_cyl;
// the ring buffers, max_par_nseg + 1 points each
extern double (*last_curve_seg)[3];
extern double (*this_curve_seg)[3];
extern double (*end_caps_curve_seg)[3];
extern double (*end_caps_curve_seg_begin)[3];
extern double (*curve_normal)[3];
extern double (*last_curve_normal)[3];
// par_nseg and par_ncur as doubles
extern double fpar_nseg, fpar_ncurve;
// set when a new smooth tube begins; the legacy strip reads and clears it
extern int fast_draw_curved_cylinder_first_call;
// the last-ring offset chosen when a closed tube is joined up
extern int cfdcc_offset;

// refills the tables for par_nseg (nothing when it is below 1)
void initialize_cos_sin_cyl();
// the facet limit (below 3 refused); reallocates the tables and buffers; the first call is silent
void set_max_par_nseg(int n);
// the curve-step limit (below 1 ignored)
void set_max_par_ncur(int n);
// clamps par_ncur and par_nseg to their limits and refreshes the tables when either changed
void update_thing_for_ncur_nseg();
// forgets the last clamped pair, so the next update runs (tests and reset)
void forget_ncur_nseg();

// the path of a smooth tube round bead p with neighbours prev and next: the cubic Bezier curve from
// the midpoint before p to the midpoint after it, its inner control points pulled toward p by
// par_bezier_control_point_placement
struct BeadPath {
    double m0[3], c0[3], c1[3], m1[3];
    BeadPath(const double* p, const double* prev, const double* next);
    // the point at parameter k / steps
    void at(int k, int steps, double out[3]) const;
    // the points at k / steps for k = 0 .. steps - 1 (the end midpoint is the next bead's first)
    template <typename Point>
    void each(int steps, Point&& point) const {
        double q[3];
        for (int k = 0; k < steps; k++) {
            at(k, steps, q);
            point(q);
        }
    }
};

void set_fast_draw_curved_cylinder(int n);
// the piece of smooth tube round bead p with neighbours prev and next
void fast_draw_curved_cylinder(const double* p, const double* prev, const double* next);
void frenet_draw_curved_cylinder(const double* p, const double* prev, const double* next);
// the ring at p joined to the previous ring
void drawStripLegacy(const double* p);
// joins a closed smooth tube's end to its start
void closeup_fast_draw_curved_cylinder();
// the Frenet strip: n rings to draw
void initialize_fancy_drawing(int n);
void frenet_draw_strip(const double* p);
// the twist per ring that would close the tube being joined up (the twist fixer reads it): p0 is the
// first ring's point 0 round centre c0, p1 the last ring's point to join it round c1; measured in the
// frame the legacy strip carried to its last ring, so the close-up calls it
void compute_best_twist(const double* c0, const double* p0, const double* c1, const double* p1);
// the rounded cap at the start (0) or end (1) of open component c's smooth tube
void draw_end_caps_open_component(int which, int c);
// copies the ring just built (this_curve_seg, par_nseg + 1 points) into end_caps_curve_seg; the int is
// not read
void copy_end_caps(int);
// the first double the graphics library reports for the state name (0 without graphics)
double get_gl_double(int name);
// the cylinder from p1 to p2 cut by the bisecting planes at both ends
void draw_bevelled_cylinder(const double* p0, const double* p1, const double* p2, const double* p3, double r);
// the outline of every facet of the cylinder from a to b, straight to GL (the selection feedback);
// nothing when the points coincide or without graphics
void draw_wire_cylinder(double* a, double* b, double r);
// the frame of the bisecting plane at p
void get_bevelled_triad(double* a, double* b, double* t, const double* prev, const double* p, const double* next);
// an arrow from point along vector: shaft, head radius, head length and head back in par_arrow_scale
void draw_arrow(const double* point, const double* vector, double scale, double shaft, double head_radius,
                double head_length, double head_back, int nseg);
// turns drawing off after a degenerate tube path
void graphics_panic();
