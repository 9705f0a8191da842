// view.h — the geometry of the view window: the camera (look-at), the placing of the knot in front of
// it (translation, rotL, scale), the projection, the cache that maps knot points to window pixels and
// back, the stack of saved views, and camera flight.
#pragma once

#include <deque>

#include "render/knot_projection.h"

// the constant identity
extern const double unit_matrix[16];
// the view's non-proportional scale factors
extern double nonp_scale_x, nonp_scale_y, nonp_scale_z;
// the camera transform of the last look-at
extern double current_lookat_matrix[16];
// the cache: model-view, projection and viewport (identity and 0 0 1 1 until graphics fill them)
extern double current_modelview_matrix[16];
extern double current_projection_matrix[16];
extern int current_viewport[4];
// 1: the cached view is rebuilt at the next projection; 2: the GL model-view is taken instead; 0 fresh
extern int current_projection_needs_update;
// coupling limits of the field of view and of the viewing distance
extern double min_fovy, max_fovy, min_viewing_distance, max_viewing_distance;
// the projection in force: 1 orthographic, 2 perspective
extern int last_ortho_persp;
// the camera panel's projection choice (1 orthographic, 2 perspective) and coupling choice (bit 2 coupled)
extern int gui_persp_ortho;
extern int viewing_transform_coupling;
// bit 2: a coupling step marks the scene dirty
extern int viewing_transform_updating;
// the last perspective values, reused where a value is not given (-1 none yet)
extern double persp_fovy, persp_near, persp_far;
// rotation of the perspective picture about the viewing axis, degrees
extern double viewport_rotation;
// the last projection, for the tiled image output: mode 0 perspective, 1 orthographic, 2 a frustum
// (a stereo eye's)
extern double tr_near, tr_far;
extern int tr_projection_mode;
extern double tr_ortho_x, tr_ortho_y, tr_ortho_z;
extern double tr_frustum_left, tr_frustum_right, tr_frustum_bottom, tr_frustum_top, tr_frustum_near,
    tr_frustum_far;
// the camera panel's switch of its widgets: 1 for a perspective projection, 0 for an orthographic
// one; installed by the panel when it builds them, null before
extern void (*camera_widgets_active)(int active);

// one saved view
struct ViewRecord {
    double vscale, sradius, cradius, bradius;
    double translation[3];
    int drawing_mode;
    double rotation[16];
};
// the saved views
extern std::deque<ViewRecord> extendedView;

// camera flight on
extern bool flying;
// where eye, look-at point and up come from: 1 the warping link, 2 a followed component, 3 stored paths
extern int flying_method;
// 1 as the camera's look-at transform, 2 loaded into the current GL matrix
extern int flying_lookat_method;
// the component followed by method 2
extern int flying_method_follow_component;
// start time and duration of one trip, seconds
extern double fly_start_T, fly_trip_T;

// loads a stereo eye's matrices (0 left, 1 right) and records its frustum as the last projection
void set_stereo_eye(int eye);
// sets the non-proportional scale factors and marks the display dirty
void set_non_proportional_scaling(double x, double y, double z, int npar);

// refreshes the cached modelview, projection and viewport when marked (graphics only)
void update_current_projection();
// a knot point p to window coordinates (x, y from the bottom left, depth 0 to 1)
void project(double* out, double* p);
// window coordinates (x, y, depth) back to a knot point
void unproject(double* out, double* w);
// window coordinates to camera coordinates (the look-at matrix instead of the whole model-view)
void unproject_camera(double* out, double* w);
// does nothing
void unproject_test();

// the perspective projection: field of view in degrees, near and far distances; w1 "rotate" sets the
// viewport rotation, a "-" word keeps a value
void set_perspective(int remember, double fovy, double near_distance, double far_distance, int n,
                     const char* w1, const char* w2, const char* w3);
// the orthographic projection with half-extents x, y, z (n of them given)
void set_to_ortho(double x, double y, double z, int n);
// re-applies the projection in force after a reshape
void reset_ortho_persp();
// the coupled field of view and distance of the camera panel
void set_viewing_transform(int redisplay);
// while coupled (bit 2 of viewing_transform_coupling), the distance that keeps field of view times
// distance after a change of the field of view, within its limits; false, changing nothing, uncoupled
bool couple_distance_to_fovy();
// the same for the field of view after a change of the distance
bool couple_fovy_to_distance();

// the camera's look-at transform from eye, centre and up; false, with the complaint of `lookat`, when
// up lies along the view direction
bool apply_lookat(const double eye[3], const double centre[3], const double up[3]);
// the camera; with given 0 on the z axis at the viewing distance looking at the origin
void set_lookat(double ex, double ey, double ez, double cx, double cy, double cz, int, int given);
// the `lookat` command: eye, centre, up and the argument count
void new_set_lookat(double ex, double ey, double ez, double cx, double cy, double cz, double ux, double uy,
                    double uz, int n);

// the view stack
void pushView();
void popView();
// pops unless the word's second character is 'u'
void pushPopView(const char* word);

// the `fly` command; 1 when a flight could start or a setting was made, 0 otherwise
int fly_along_path(const char* word, double trip, double, int n, int nargs);
// copies three components as the eye, look-at and up paths
void fly_install_paths();
// one step of camera flight
void fly();
// the point at fraction t along the closed path of n points
void fly_paths_location(double* out, double path[][3], int n, double t);


// the reset: no fly-through, its first method
void reset_flying();
