// materials.h — materials, colour schemes and surface state of the knot drawing.
// Holds the one hue-to-colour function every feature that colours by hue goes through.
#pragma once

// a hue-to-colour function: hue in degrees, saturation and value 0 .. 1 to red, green and blue
// 0 .. 1 (each output may be null); returns the colour packed 0xAABBGGRR, alpha 255
using HueColourFunction = unsigned (*)(double h, double s, double v, double* r, double* g, double* b);

// the current hue-to-colour function; hsv_to_rgb at start (the colour-scheme commands choose others)
extern HueColourFunction pfun_RGB_Colour;

// makes the material of slot n current; nothing without graphics
void bind_material(int n);
