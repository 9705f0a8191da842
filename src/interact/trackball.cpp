// trackball.cpp — the trackball: turning, zooming and panning the view with the mouse, and `trackmouse`.
#include "interact/trackball.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "foundation/view_scaled.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/script_input_hooks.h"
#include "foundation/text_helpers.h"
#include "foundation/ui_state.h"
#include "foundation/vectors.h"
#include "interact/manipulation.h"
#include "render/frame.h"
#include "render/view.h"
#include "scene/specials.h"
#include "render/view_rotation.h"
#include "scene/stereo.h"
#include "graphics/window_records.h"
#include "graphics/graphics.h"

// Turns mouse presses and drags into changes of the view matrix rotL and of the scale and
// translation variables. A press picks the gesture in trackmouse_what_to_do and stores reference
// values, and later drags read both, so a drag needs its press first. Zoom, pan and fixed-axis
// turns are recomputed from the values at the press, while the free ball moves on from the
// previous pointer position. The overlay and the script hook are asked before the trackball, and
// whichever takes a press also gets its drags.
int trackmouse_what_to_do = 4;
unsigned char trackmouse_on = 1, trackmouse_rotate_on = 1, trackmouse_translate_on = 1, trackmouse_scale_on = 1;
double* trackmouse_scale_target = &par_vscale;
double* trackmouse_xtrans_target = &par_xtrans;
double* trackmouse_ytrans_target = &par_ytrans;
int xmouse_down = 0, ymouse_down = 0;
double original_scale = 1, old_scale = 1, original_xtrans = 0, original_ytrans = 0, old_xtrans = 0, old_ytrans = 0;
int trackball_mode = 0;
double wbaxis[3] = {1, 0, 0};
double wbmat[16];
double trackball2_scale = 1, trackball2_xcen = 0, trackball2_ycen = 0;
// Starts as released, so a move before any press turns nothing.
int trackball2_state = 1;
double trackball2_from[3], trackball2_to[3], trackball2_axis[3];
double (*tb_matrix)[16] = nullptr;
unsigned char txt_owns_mouse = 0, lua_owns_mouse = 0;

namespace {
// frame.cpp keeps no separate "clear after a transformation" choice yet: a turn asks for no extra clear
int clear_once_when_transformation = 0;

// the rotation matrix (column order) of the graphics library's rotate, computed in its single precision
void rotation_matrix(double r[16], double degrees, const double axis[3]) {
    // Column order puts row i, column j at r[j * 4 + i]. An axis of length zero leaves the
    // identity, which avoids dividing by zero.
    const float a = static_cast<float>(degrees) * 3.14159265358979f / 180.0f;
    float x = static_cast<float>(axis[0]), y = static_cast<float>(axis[1]), z = static_cast<float>(axis[2]);
    const float m = std::sqrt(x * x + y * y + z * z);
    for (int k = 0; k < 16; k++) r[k] = (k % 5 == 0) ? 1.0 : 0.0;
    if (m == 0.0f) return;
    x /= m, y /= m, z /= m;
    const float c = std::cos(a), s = std::sin(a), t = 1.0f - c;
    r[0] = x * x * t + c, r[4] = x * y * t - z * s, r[8] = x * z * t + y * s;
    r[1] = y * x * t + z * s, r[5] = y * y * t + c, r[9] = y * z * t - x * s;
    r[2] = x * z * t - y * s, r[6] = y * z * t + x * s, r[10] = z * z * t + c;
}

// c = a × b, column order
void multiply(double c[16], const double a[16], const double b[16]) {
    // The product is built aside because the callers pass the same matrix as factor and result.
    double out[16];
    for (int col = 0; col < 4; col++)
        for (int row = 0; row < 4; row++) {
            double s = 0;
            for (int k = 0; k < 4; k++) s += a[k * 4 + row] * b[col * 4 + k];
            out[col * 4 + row] = s;
        }
    std::memcpy(c, out, sizeof out);
}

int view_width() { return window_info[0].view_width > 0 ? window_info[0].view_width : window_info[0].width; }
int view_height() { return window_info[0].view_height > 0 ? window_info[0].view_height : window_info[0].height; }

void stereo_adjust(int& x) {
    // With a view width of 400, x = 650 becomes 250, while x = 400 stays as it is.
    if (drawing_in_sstereo && x > view_width()) x -= view_width();
}

// one free-ball step: the turn from trackball2_from to trackball2_to, applied after m
void ball_step(double m[16], int x, int y) {
    trackball2_ball_point(trackball2_to, x, y);
    cross(trackball2_axis, trackball2_from, trackball2_to);
    // For points on the unit ball the cross product's length is the sine of the angle between
    // them. Points outside the ball can be longer than 1, so it is capped to stay within the range
    // of asin.
    const double length = std::min(1.0, magnitude(trackball2_axis));
    double angle = std::asin(length);
    if (dot(trackball2_from, trackball2_to) < 0) angle = M_PI / 2 + std::asin(length);
    // Equal or parallel points give no axis, so the matrix is left alone. With a gain of 1, going
    // from the centre to a point 0.1 away gives asin(0.1), about 5.74 degrees, and a turn of about
    // 17.2.
    if (length > 0) rotate_matrix_after(m, angle * 57.29577951308232 * par_trackball_gain * 3.0, trackball2_axis);
    // The next step starts where this one ended, so each drag event adds only its own small turn.
    for (int k = 0; k < 3; k++) trackball2_from[k] = trackball2_to[k];
}

// the gesture's cursor, without changing the remembered shape a release shows again
void show_zoom_cursor() {
    if (!view_window_ready()) return;
    select_view_window();
    graphics().set_cursor_shape(zoom_cursor);
}

void start_zoom(int x, int y) {
    trackmouse_what_to_do = 1;
    show_zoom_cursor();
    track_mouse_for_scale_down(x, y);
}

void start_pan(int x, int y) {
    trackmouse_what_to_do = 2;
    // The last applied values start equal to the originals, so a drag that has not moved yet asks
    // for no redraw.
    old_xtrans = original_xtrans = *trackmouse_xtrans_target;
    old_ytrans = original_ytrans = *trackmouse_ytrans_target;
    xmouse_down = x;
    ymouse_down = y;
}

}  // namespace

int sstereo_window_x(int x) {
    stereo_adjust(x);
    return x;
}

void rotate_matrix_after(double m[16], double degrees, const double axis[3]) {
    double r[16];
    rotation_matrix(r, degrees, axis);
    multiply(m, r, m);
}

void rotate_matrix_before(double m[16], double degrees, const double axis[3]) {
    double r[16];
    rotation_matrix(r, degrees, axis);
    multiply(m, m, r);
}

// The window's y grows downward, so it is flipped here. With a shorter side of 600 and centre
// (400, 300), the pointer at (700, 300) gives (0.5, 0, 0.866). Beyond the ball's edge the depth is
// 0 and x and y keep their full length.
void trackball2_ball_point(double out[3], int x, int y) {
    out[0] = (x - trackball2_xcen) * trackball2_scale;
    out[1] = (trackball2_ycen - y) * trackball2_scale;
    out[2] = std::sqrt(1.0 - std::min(1.0, out[0] * out[0] + out[1] * out[1]));
}

void trackball_mouse_up_down(int button, int state, int x, int y) {
    if (trackmouse_on != 1) return;
    stereo_adjust(x);
    if (button == 0) {
        // Modifiers let the left button stand in for the others: Shift zooms, Control or Alt pans.
        // Shift with Control, and combinations not listed, remain a plain left press.
        const int mods = graphics().modifiers() & (modifier_shift | modifier_control | modifier_alt);
        if (mods == modifier_shift) button = 2;
        else if (mods == modifier_control) button = 1;
        else if (mods == (modifier_shift | modifier_control)) button = 0;
        else if (mods == modifier_alt) button = 1;
    }
    // the in-view control panel and the txt buttons come first, then a script's mouse hook
    lua_owns_mouse = 0;
    // An event taken here or by the script hook returns early, before the gesture, the cursor or
    // mouse_state is touched.
    if (view_overlay.mouse_up_down && view_overlay.mouse_up_down(button, state, x, y)) {
        // Ownership lasts from the press to the release, so the drags in between go to the
        // overlay.
        txt_owns_mouse = state == 0 ? 1 : 0;
        return;
    }
    txt_owns_mouse = 0;
    // Scripts receive y measured upward from the bottom of the window.
    if (script_mouse_hook && script_mouse_hook(x, window_info[0].height - y, button, state)) {
        lua_owns_mouse = 1;
        return;
    }
    mouse_state = state;
    // a press with the spin plane shown also takes hold of the plane; the view turns as usual
    if (state == 0) do_special_mouse(button, x, y);
    // With no axis key held, the mode falls back to the free ball before the press is acted on, so
    // an earlier fixed-axis mode does not linger.
    if (!viewwindow_key_down) {
        trackball_mode = 0;
        wbaxis[0] = 1, wbaxis[1] = wbaxis[2] = 0;
    }
    if (state == 1) {
        set_cursor(0, 0);
        if (view_drag_ended) view_drag_ended();
        // Gesture 4 matches no branch of the drag handler, so later motion does nothing until a
        // new press.
        trackmouse_what_to_do = 4;
        return;
    }
    if (button == 2) {
        if (trackmouse_scale_on) start_zoom(x, y);
    } else if (button == 1) {
        if (trackmouse_translate_on) start_pan(x, y);
    } else {
        // Buttons above 2 also reach this branch, but they leave the gesture as it was.
        if (button == 0) trackmouse_what_to_do = 0;
        if (trackmouse_rotate_on) {
            if (trackball_mode == 1 || trackball_mode == 2) trackball_world_body_mouse_up_down(button, state, x, y);
            else trackball2_mouse_up_down(button, state, x, y);
        }
    }
}

void trackball_mouse_drag(int x, int y) {
    if (trackmouse_on != 1) return;
    stereo_adjust(x);
    // The owner chosen at the press is tested first, so a drag begun on an overlay button or taken
    // by a script never moves the view.
    if (txt_owns_mouse) {
        if (view_overlay.mouse_drag) view_overlay.mouse_drag(x, y);
        return;
    }
    if (lua_owns_mouse) {
        if (script_motion_hook) script_motion_hook(x, window_info[0].height - y);
        return;
    }
    fps_count = 0;
    // The switches are tested again at each step, so turning one off during a drag stops that
    // gesture at once.
    if (trackmouse_what_to_do == 2 && trackmouse_translate_on) track_mouse_for_translate_drag(x, y);
    else if (trackmouse_what_to_do == 1 && trackmouse_scale_on) track_mouse_for_scale_move(x, y);
    else if (trackmouse_what_to_do == 0 && trackmouse_rotate_on) {
        if (trackball_mode == 0) trackball2_mouse_move(x, y);
        else trackball_world_body_mouse_drag(x, y);
    }
}

void trackball_mouse_up_down_new(int button, int state, int x, int y) {
    mouse_state = state;
    if (state == 1) {
        set_cursor(0, 0);
        return;
    }
    if (button == 2) start_zoom(x, y);
    else if (button == 1) start_pan(x, y);
    else {
        if (button == 0) trackmouse_what_to_do = 0;
        // State 0 is passed on because releases have already returned above.
        if (trackball_mode == 1 || trackball_mode == 2) trackball_world_body_mouse_up_down(button, 0, x, y);
        else trackball2_mouse_up_down(button, 0, x, y);
    }
}

// Drags share the ordinary handler, so the switches and the overlay and script ownership do apply
// to them.
void trackball_mouse_drag_new(int x, int y) { trackball_mouse_drag(x, y); }

void track_mouse_for_scale_down(int x, int y) {
    // The translation is saved along with the scale because a zoom changes both.
    old_scale = original_scale = *trackmouse_scale_target;
    original_xtrans = *trackmouse_xtrans_target;
    original_ytrans = *trackmouse_ytrans_target;
    xmouse_down = x;
    ymouse_down = y;
}

void track_mouse_for_scale_move(int x, int) {
    if (trackmouse_what_to_do != 1) return;
    // The scale doubles every 300 pixels to the right and halves every 300 to the left. Counting
    // from the press means that bringing the pointer back restores the starting scale.
    const double s = original_scale * std::pow(2.0, (x - xmouse_down) / 300.0);
    *trackmouse_scale_target = s;
    // The translation grows by the same ratio as the scale, which keeps the point in the middle of
    // the view in place. From scale 0.5 and translation 0.2, a drag of 300 pixels right gives 1.0
    // and 0.4.
    if (s != old_scale) {
        view_scaled();
        // original_scale 0 would divide by zero: the translation then stays as it was
        if (original_scale != 0) {
            *trackmouse_xtrans_target = s / original_scale * original_xtrans;
            *trackmouse_ytrans_target = s / original_scale * original_ytrans;
        }
        postRedisplayForWindow(0);
        old_scale = s;
        current_projection_needs_update = 1;
        if (sliders_changed) sliders_changed();
    }
    clear_once = clear_once_when_transformation;
}

void track_mouse_for_translate_drag(int x, int y) {
    // A pixel is 0.01 units whatever the scale: 50 pixels right and 20 up add 0.5 and 0.2.
    const double tx = original_xtrans + (x - xmouse_down) * 0.01;
    const double ty = original_ytrans + (ymouse_down - y) * 0.01;
    *trackmouse_xtrans_target = tx;
    *trackmouse_ytrans_target = ty;
    if (tx != old_xtrans || ty != old_ytrans) {
        postRedisplayForWindow(0);
        old_xtrans = tx;
        old_ytrans = ty;
        current_projection_needs_update = 1;
    }
    clear_once = clear_once_when_transformation;
}

void trackball2_mouse_up_down(int, int state, int x, int y) {
    trackball2_state = state;
    if (state != 0) return;
    // The ball's radius is the shorter side of the view, so the same pointer distance turns
    // equally in both directions. A side of 0 falls back to a scale of 1 to avoid dividing by
    // zero.
    const int side = std::min(view_width(), view_height());
    trackball2_scale = side > 0 ? 1.0 / side : 1.0;
    trackball2_xcen = view_width() * 0.5;
    trackball2_ycen = view_height() * 0.5;
    trackball2_ball_point(trackball2_from, x, y);
}

void trackball2_mouse_move(int x, int y) {
    if (trackball2_state != 0) return;
    ball_step(rotL, x, y);
    current_projection_needs_update = 1;
    clear_once = clear_once_when_transformation;
    postRedisplayForWindow(0);
}

void trackball_world_body_mouse_up_down(int, int state, int x, int) {
    if (state != 0) return;
    show_zoom_cursor();
    postRedisplayForWindow(0);
    // Drags start from this copy of rotL, so it must be taken before the first one.
    std::memcpy(wbmat, rotL, sizeof wbmat);
    xmouse_down = x;
}

void trackball_world_body_mouse_drag(int x, int) {
    const double d = (x - xmouse_down) * 0.5;
    // The whole angle since the press is applied to the saved matrix, so rounding does not build
    // up over a long drag. 100 pixels make 50 degrees.
    std::memcpy(rotL, wbmat, sizeof wbmat);
    // Multiplying on the right turns about the object's own axis, and on the left about the fixed
    // axis of the world.
    if (trackball_mode == 1) rotate_matrix_before(rotL, d, wbaxis);
    else rotate_matrix_after(rotL, d, wbaxis);
    current_projection_needs_update = 1;
    postRedisplayForWindow(0);
}

void set_trackball_mode(int mode, int axis) {
    trackball_mode = mode;
    wbaxis[0] = wbaxis[1] = wbaxis[2] = 0;
    // An axis outside 0 to 2 selects the first one, so wbaxis is always a unit vector.
    wbaxis[axis >= 0 && axis <= 2 ? axis : 0] = 1;
}

// This shares the ball's centre, scale and points with the free trackball, so only one of the two
// can be dragged at a time. The matrix is kept by pointer and must outlive the drag. The radius
// comes from the whole window, not from one stereo half.
void general_trackball_mouse(int cx, int cy, double (*matrix)[16], int, int state, int x, int y) {
    trackball2_state = state;
    if (state != 0) return;
    tb_matrix = matrix;
    const int side = std::min(window_info[0].width, window_info[0].height);
    trackball2_scale = side > 0 ? 1.0 / side : 1.0;
    trackball2_xcen = cx;
    trackball2_ycen = cy;
    trackball2_ball_point(trackball2_from, x, y);
}

void general_trackball_drag(int x, int y) {
    if (trackball2_state != 0 || !tb_matrix) return;
    ball_step(*tb_matrix, x, y);
    postRedisplayForWindow(0);
}

// The pointers are written through at each drag step, so the variables must stay alive. Switch
// them between gestures, since the starting values in use were read from the old targets at the
// press.
void track_mouse_set_params(double* scale, double* xtrans, double* ytrans) {
    trackmouse_scale_target = scale;
    trackmouse_xtrans_target = xtrans;
    trackmouse_ytrans_target = ytrans;
}

// Only the switches are restored; the targets, the trackball mode and a running gesture stay as
// they are.
void trackmouse_reset() { trackmouse_on = trackmouse_rotate_on = trackmouse_translate_on = trackmouse_scale_on = 1; }
