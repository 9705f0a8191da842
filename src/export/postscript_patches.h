// postscript_patches.h — the tube surface as PostScript: every quad of the drawn tube arrives at the
// end-of-quad writer (its styles are in export/emission_writers), is shaded from its normals, projected
// and stored as a fragment; after the sort each becomes one data line calling the psmode's prologue.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "export/postscript_driver.h"

// quads counted in the current export (both passes)
extern int total_number_of_ps_patches;
// the ring angle of psmode 11, set at the first quad of every ring
extern double ps_ring_angle;
// the alternate rendering idea of psmodes 100 and over (psmode - 100)
extern int ps_alternate_idea;
// the texture of psmode 30: width, height and one grey byte a pixel, rows first
extern int ps_texture_width, ps_texture_height;
extern std::vector<unsigned char> ps_texture;
// the pattern of psmode 5, m by n, and the size it was made for
extern std::vector<int> ps_pattern;
extern int ps_pattern_m, ps_pattern_n;

// the shade of a corner from its normal: value x (normal . view), clamped, raised to psshade when above 0
double ps_shade(const double normal[3]);
// the image procedures of one triangle with corner values A, B, C (m columns, n rows), appended to out
void ps_interpolate_patch(std::string& out, double A, double B, double C);
void ps_interpolate_pattern_patch(std::string& out, double A, double B, double C);
void ps_interpolate_colour_patch(std::string& out, double A, double B, double C, double hue);
// reads the raw PGM texture named by the texture option; 1, or 0 after a complaint
int open_ps_file_texture();
// `pspattern`: "set" makes a new pattern of zeros, "pass" makes it ready without listing it
void set_ps_pattern_patch(const char* word, int npar);
// the data lines of the sorted fragments
void do_ps_patches_new(FILE* out, const psoutFragment* buffer, const std::vector<int>& order);
