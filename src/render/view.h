// view.h — the view of the knot: its scaling, perspective, camera and camera flight.
// Only what reset and the view window's start need stand so far.
#pragma once

// the view's non-proportional scale factors
extern double nonp_scale_x, nonp_scale_y, nonp_scale_z;
// 1: the cached view is rebuilt at the next projection; 2: the GL model-view is taken instead; 0 fresh
extern int current_projection_needs_update;
// camera flight on
extern bool flying;
// the way the camera flies; 1 the default
extern int flying_method;

// sets the non-proportional scale factors and marks the display dirty
void set_non_proportional_scaling(double x, double y, double z, int npar);
// the perspective projection: field of view in degrees, near and far distances
void set_perspective(int on, double fovy, double near_distance, double far_distance, int npar,
                     const char* a, const char* b, const char* c);
// the camera; all zeros puts it on the z axis at the viewing distance
void set_lookat(double a, double b, double c, double d, double e, double f, double g, int npar);
// stops blinking
void blink();
// the orientation-arrow defaults; their picture is made again when next drawn
void init_orientation_arrows();

// refreshes the cached modelview, projection and viewport when marked
void update_current_projection();
// a knot point p to window coordinates (x, y from the bottom left, depth 0 to 1)
void project(double* out, double* p);
// window coordinates (x, y, depth) back to a knot point
void unproject(double* out, double* w);
// one step of camera flight
void fly();
