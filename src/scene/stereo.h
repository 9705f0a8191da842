// stereo.h — stereo and anaglyph drawing of the view window.
// Only the flags the control commands read stand so far.
#pragma once

// non-zero while anaglyph (red-blue) drawing is on
extern int anaglyph_drawing;
// non-zero while stereo drawing is on
extern int drawing_in_stereo;
// side-by-side stereo; read as one byte, on when exactly 1
extern int drawing_in_sstereo;

// recomputes the stereo camera from the window size
void reset_stereo_camera(int width, int height);

// the whole frame for both eyes of the stereo and anaglyph views, and of side-by-side stereo; until
// the stereo camera exists both eyes see the one ordinary view
void draw_everything_stereo();
void draw_everything_sstereo();
