// stereo.cpp — the stereo camera and the anaglyph masks.
#include "scene/stereo.h"

#include <cctype>
#include <cmath>
#include <cstring>

#include "foundation/run_flags.h"
#include "graphics/graphics.h"
#include "graphics/window_records.h"

// Keeps one camera record for both eyes and derives each eye's view from it on demand.
// reset_stereo_camera fills the record from the window size, stereo_eye_frustum shifts it to one
// eye, and stereo_set_frustum loads the result as matrices. The window corners are stored relative
// to the head, so moving the camera with set_stereo_camera leaves them valid. Anaglyph drawing
// adds a colour mask for each eye on top.
int anaglyph_drawing = 0;
int anaglyph_texture = 0;
int drawing_in_stereo = 0;
int drawing_in_sstereo = 0;
double left_brightness = 1.0, right_brightness = 1.0, anaglyph_saturation_value = 0.29;
StereoCamera camera = {};
double eye_spacing_cm = 3.0;
double window_centre_cm[3] = {0, 0, 68.0};
int new_stereo_method = 1;
bool anaglyph_mask[2][3] = {{true, false, false}, {false, true, true}};
double anaglyph_znear = 4.0, anaglyph_zscreen = 10.0, anaglyph_zfar = 15.0, anaglyph_eye_spacing = 3.0;
double saved_par_saturation = 1.0;

namespace {
// A vector of length zero is left as it is, which avoids a division by zero.
void normalise(double v[3]) {
    const double l = sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (l > 0)
        for (int k = 0; k < 3; k++) v[k] /= l;
}
}  // namespace

void reset_stereo_camera(int width, int height) {
    const double k = stereo_units_per_cm;
    // 92 pixels count as 2.54 cm, and side-by-side stereo gives each eye half the width. A width
    // of 800 becomes about 22.09 cm, or 8.97 scene units.
    const double w = (drawing_in_sstereo == 1 ? width / 2.0 : width) / 92.0 * 2.54 * k;
    const double h = height / 92.0 * 2.54 * k;
    camera.up[0] = 0, camera.up[1] = 1, camera.up[2] = 0;
    camera.direction[0] = 0, camera.direction[1] = 0, camera.direction[2] = -1;
    double c[3];
    for (int i = 0; i < 3; i++) {
        camera.position[i] = k * window_centre_cm[i];
        c[i] = -k * window_centre_cm[i];
    }
    const double half[3] = {w / 2, h / 2, 0};
    for (int i = 0; i < 3; i++) {
        camera.upper_right[i] = c[i] + half[i];
        camera.lower_left[i] = c[i] - half[i];
    }
    camera.far_distance = 1022.0;
    // The near plane lies at a fifth of the distance from the head to the screen centre, so it
    // moves along when window_centre_cm changes.
    camera.near_distance = 0.2 * sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
    camera.eye_offset[0] = k * eye_spacing_cm * 0.5;
    camera.eye_offset[1] = camera.eye_offset[2] = 0;
    camera.separation = k * eye_spacing_cm;
}

namespace {
// the camera of the default 800 x 800 view stands before any window opens (or without one)
const bool default_camera = (reset_stereo_camera(800, 800), true);
}  // namespace

// The rebuild also returns position, direction and up to their defaults, so a view given to
// set_stereo_camera must be set again afterwards.
void stereo_set_eye_spacing(double cm) {
    eye_spacing_cm = cm;
    reset_stereo_camera(view_window_width, view_window_height);
}

void set_stereo_camera(const double eye[3], const double direction[3], const double up[3]) {
    for (int k = 0; k < 3; k++) {
        camera.position[k] = eye[k];
        camera.direction[k] = direction[k];
        camera.up[k] = up[k];
    }
    normalise(camera.direction);
    normalise(camera.up);
}

// The eye moves one way along the right vector and the window corners the other way, so both eyes
// look through the same physical window. With the 800 pixel default, eye 0 gets left = 0.2 *
// (-4.48 + 0.61) = -0.78 and right = 0.2 * (4.48 + 0.61) = 1.02.
void stereo_eye_frustum(int eye, double frustum[6], double eye_point[3]) {
    const double* d = camera.direction;
    const double* u = camera.up;
    double r[3] = {d[1] * u[2] - d[2] * u[1], d[2] * u[0] - d[0] * u[2], d[0] * u[1] - d[1] * u[0]};
    normalise(r);
    const double sign = eye == 0 ? 1 : -1;
    double ll[3], ur[3];
    for (int k = 0; k < 3; k++) {
        r[k] *= camera.separation / 2;
        ll[k] = camera.lower_left[k] + sign * camera.eye_offset[k];
        ur[k] = camera.upper_right[k] + sign * camera.eye_offset[k];
        eye_point[k] = camera.position[k] - sign * r[k];
    }
    const double n = camera.near_distance;
    // Similar triangles scale the corner from its depth to the near plane; the corner's z is
    // negative, hence the minus sign.
    frustum[0] = -ll[0] * n / ll[2];
    frustum[1] = -ur[0] * n / ur[2];
    frustum[2] = -ll[1] * n / ll[2];
    frustum[3] = -ur[1] * n / ur[2];
    frustum[4] = n;
    frustum[5] = camera.far_distance;
}

void stereo_set_frustum(int eye) {
    if (!new_stereo_method || !doing_graphics) return;
    double f[6], e[3];
    stereo_eye_frustum(eye, f, e);
    const double l = f[0], r = f[1], b = f[2], t = f[3], n = f[4], fa = f[5];
    // the graphics library's frustum matrix, column order
    const double m[16] = {2 * n / (r - l), 0, 0, 0, 0, 2 * n / (t - b), 0, 0, (r + l) / (r - l), (t + b) / (t - b),
                          -(fa + n) / (fa - n), -1, 0, 0, -2 * fa * n / (fa - n), 0};
    GraphicsServices& g = graphics();
    g.load_matrix(true, m);
    const double centre[3] = {e[0] + camera.direction[0], e[1] + camera.direction[1], e[2] + camera.direction[2]};
    g.look_at(e, centre, camera.up);
}

void stereo_colour_mask(int eye) {
    if (eye < 0) graphics().colour_mask(true, true, true, true);
    else graphics().colour_mask(anaglyph_mask[eye][0], anaglyph_mask[eye][1], anaglyph_mask[eye][2], true);
}

// Both masks start empty, so a colour not named is blocked for that eye. "r.gb" gives red to the
// left eye and green and blue to the right; other characters are skipped and case does not matter.
void set_anaglyph_masks(const char* word) {
    memset(anaglyph_mask, 0, sizeof anaglyph_mask);
    int eye = 0;
    for (const char* p = word; *p; p++) {
        const char c = static_cast<char>(tolower(static_cast<unsigned char>(*p)));
        if (c == '.') eye = 1;
        else if (c == 'r') anaglyph_mask[eye][0] = true;
        else if (c == 'g') anaglyph_mask[eye][1] = true;
        else if (c == 'b') anaglyph_mask[eye][2] = true;
    }
}
