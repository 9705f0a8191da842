// stereo.h — stereo and anaglyph viewing: one off-axis camera for a viewer in front of the physical
// screen (the window's pixels turned into centimetres, the eyes a fixed distance apart and in front of
// it), each eye's asymmetric frustum through the window, and the anaglyph colour masks. The frame
// drawers of both eyes are in render/frame.h.
#pragma once

// non-zero while anaglyph (red-blue) drawing is on
extern int anaglyph_drawing;
// 1 while the background image reads an anaglyph texture: the PAM reader then keeps its colours
extern int anaglyph_texture;
// non-zero while stereo drawing is on
extern int drawing_in_stereo;
// side-by-side stereo; read as one byte, on when exactly 1
extern int drawing_in_sstereo;
// the anaglyph command's grey levels of the left and right eye (1.0) and its saturation (0.29),
// applied to the surfaces while anaglyph drawing is on
extern double left_brightness, right_brightness, anaglyph_saturation_value;

struct StereoCamera {
    double position[3];
    double direction[3];
    double up[3];
    double separation;
    double lower_left[3];  // the window's corners relative to the head
    double upper_right[3];
    double near_distance;
    double far_distance;
    double eye_offset[3];  // half the separation along x
};
extern StereoCamera camera;
// eye spacing in centimetres (3.0); the head relative to the screen centre in centimetres (0, 0, 68)
extern double eye_spacing_cm;
extern double window_centre_cm[3];
// scene units per centimetre
constexpr double stereo_units_per_cm = 0.40609137;
// 1 the off-axis frustum; 0 the older method, whose frustum does nothing
extern int new_stereo_method;
// the colour mask of each eye: red, green, blue
extern bool anaglyph_mask[2][3];
// the z settings the anaglyph command stores and prints (4, 10, 15) and its eye spacing (3)
extern double anaglyph_znear, anaglyph_zscreen, anaglyph_zfar, anaglyph_eye_spacing;
// par_saturation as it was when anaglyph drawing started
extern double saved_par_saturation;

// recomputes the stereo camera from the window size in pixels
void reset_stereo_camera(int width, int height);
void stereo_set_eye_spacing(double cm);
void set_stereo_camera(const double eye[3], const double direction[3], const double up[3]);
// the eye's frustum (6 numbers: left, right, bottom, top, near, far) and its eye point, for eye 0
// (left) or 1 (right)
void stereo_eye_frustum(int eye, double frustum[6], double eye_point[3]);
// loads the eye's projection and look-at matrices
void stereo_set_frustum(int eye);
// the anaglyph mask of the eye on the colour writes; all channels again for eye -1
void stereo_colour_mask(int eye);
// reads a mask word ("r.gb"): letters of the left eye before the period, of the right after it
void set_anaglyph_masks(const char* word);
