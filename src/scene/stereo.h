// stereo.h — stereo and anaglyph drawing of the view window.
// Only the flags the control commands read stand so far; the frame draws both eyes (render/frame.h).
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

// recomputes the stereo camera from the window size
void reset_stereo_camera(int width, int height);
