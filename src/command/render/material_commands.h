// material_commands.h — the surface commands over render/materials.h.
#pragma once

// `cmode`: type and integer value of argument 1 (a word prints the scheme), the three reals, npar;
// reset passes (PAR_INT, 0, …): the hue-saturation-value scheme
void set_RGB_Colour_mode(int type, int mode, double a, double b, double c, int npar);
// the letter form of `mode`
void set_knot_drawing_mode(int value, const char* word, int type, int npar);
// registers cmode, lmcolour, alpha, blend, backface, matrgb, mathsv, material, mode, smat, zfunc, zbuffer
void DISPATCH_surface();
