// trackball.h — the view window's default mouse handling: a left drag turns the view (free trackball, or
// about a fixed axis while an axis key is held), a right drag zooms, a middle drag pans; `trackmouse`.
#pragma once

// the gesture started by the last press: 0 rotate, 1 scale, 2 translate, 4 none
extern int trackmouse_what_to_do;
// master switch and the switches of the three gestures
extern unsigned char trackmouse_on, trackmouse_rotate_on, trackmouse_translate_on, trackmouse_scale_on;
// the variables zoom and pan change (par_vscale, par_xtrans, par_ytrans by default)
extern double *trackmouse_scale_target, *trackmouse_xtrans_target, *trackmouse_ytrans_target;
// pointer position at the press (window pixels, y downward)
extern int xmouse_down, ymouse_down;
// scale and translation at the press, and the ones last applied
extern double original_scale, old_scale, original_xtrans, original_ytrans, old_xtrans, old_ytrans;
// 0 free trackball, 1 turn about a fixed axis of the object, 2 of the world
extern int trackball_mode;
// the unit axis of modes 1 and 2, and rotL as it was at the press
extern double wbaxis[3];
extern double wbmat[16];
// the free ball: 1 / its radius in pixels, its centre, the state of the last press or release
extern double trackball2_scale, trackball2_xcen, trackball2_ycen;
extern int trackball2_state;
// previous and current ball point and their cross product
extern double trackball2_from[3], trackball2_to[3], trackball2_axis[3];
// the matrix the general trackball turns
extern double (*tb_matrix)[16];
// 1 while a press went to the in-view control panel or to the script mouse hook
extern unsigned char txt_owns_mouse, lua_owns_mouse;

// the view window's mouse callbacks of program mode 0 (button, state, x, y) and drags (x, y)
void trackball_mouse_up_down(int button, int state, int x, int y);
void trackball_mouse_drag(int x, int y);
// the press handler of workbenches that route events themselves: no remapping, switches or hooks
void trackball_mouse_up_down_new(int button, int state, int x, int y);
void trackball_mouse_drag_new(int x, int y);
// remembers the reference values of a zoom without choosing the gesture
void track_mouse_for_scale_down(int x, int y);
// one zoom step (only while the gesture is 1) and one pan step
void track_mouse_for_scale_move(int x, int y);
void track_mouse_for_translate_drag(int x, int y);
// the free trackball
void trackball2_mouse_up_down(int button, int state, int x, int y);
void trackball2_mouse_move(int x, int y);
// turning about wbaxis (modes 1 and 2); only the horizontal motion counts, 0.5 degree a pixel
void trackball_world_body_mouse_up_down(int button, int state, int x, int y);
void trackball_world_body_mouse_drag(int x, int y);
// trackball_mode = mode and wbaxis along coordinate axis 0, 1 or 2
void set_trackball_mode(int mode, int axis);
// the trackball applied to any matrix about the centre (cx, cy) (y downward)
void general_trackball_mouse(int cx, int cy, double (*matrix)[16], int button, int state, int x, int y);
void general_trackball_drag(int x, int y);
// the values the trackball scales and translates
void track_mouse_set_params(double* scale, double* xtrans, double* ytrans);
// the master switch and the three gesture switches on
void trackmouse_reset();

// the ball point of window position (x, y) with the current centre and scale (not normalised)
void trackball2_ball_point(double out[3], int x, int y);
// m = (rotation of degrees about axis, in single precision as the graphics library takes it) × m
void rotate_matrix_after(double m[16], double degrees, const double axis[3]);
// m = m × (rotation of degrees about axis)
void rotate_matrix_before(double m[16], double degrees, const double axis[3]);
// in side-by-side stereo both halves of the view window act alike: an x in the right half is moved left
int sstereo_window_x(int x);
