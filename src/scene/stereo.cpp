// stereo.cpp — stereo and anaglyph drawing.
#include "scene/stereo.h"

int anaglyph_drawing = 0;
int anaglyph_texture = 0;
int drawing_in_stereo = 0;
int drawing_in_sstereo = 0;
double left_brightness = 1.0, right_brightness = 1.0, anaglyph_saturation_value = 0.29;

// There is no stereo camera without the view window.
void reset_stereo_camera(int, int) {}
