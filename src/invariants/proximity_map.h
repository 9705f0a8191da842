// proximity_map.h — the proximity map: for every pair of the knot's edges (or beads) how close they come,
// kept as a packed half matrix, coloured by one of five ramps and written as a CSV table or a PPM image.
// The window that shows it is the shell's; its settings and its redraw request live here.
#pragma once

#include "foundation/colours.h"

// ---- what is measured and how it is coloured

// what the map measures: 1 edges, 2 beads, 4 beads as lattice points, 8 angles
extern int map_mode;
// the largest bead count the map is computed for
extern int max_nbeads_allowed;
// distance at which ramps 0, 1 and 2 saturate ("cldist")
extern double map_clip_distance;
// hue offset and hue span of ramps 0, 2 and 4 (degrees)
extern double map_hue_start, map_hue_range;
// ramp 3: distance per level and number of levels
extern double map_heat_step;
extern int map_heat_steps;
// ramp 4: centre distance and half width of the bright band
extern double map_heat_centre, map_heat_width;
// the current ramp, 0 to 4, and its function
extern int map_heatmap;
using MapColourRamp = void (*)(double& r, double& g, double& b, double distance);
extern MapColourRamp map_distance_to_colour;
// the sinusoidal colour spectrum of ramp 2 (the drawing floor's; hsv_to_rgb until the program installs it)
extern HueColourFunction map_spectrum_colour;

// ---- the matrix

// the bead count the matrix was made for (0 before the first refresh)
extern int pmap_size;
// row i holds the entries (i, i) .. (i, n - 1): n (n + 1) / 2 doubles, (i, i) always 0
extern double* pmap_distance;
// refreshes so far: the drawing rebuilds its arrays when this moves
extern unsigned pmap_refresh_count;
// index of entry (i, j), i <= j, in the packed matrix of n rows
inline long pmap_index(int n, int i, int j) {
    return static_cast<long>(i) * n - static_cast<long>(i) * (i - 1) / 2 + (j - i);
}

// the measure of the current mode between elements i and j, computed afresh (any order; 0 for an unknown mode)
double map_distance(int i, int j);
// the lattice measure of two points: the rounded |dx|, |dy| and |dz| added
int lattice_distance(double* a, double* b);
// recomputes the matrix for the current knot and asks the map window to redraw; the flag is unused
void map_refresh(bool reset_counter = false);
// true when a matrix for the current bead count exists, after a refresh when the count has changed
bool map_matrix_current();
// the measure's word: "edge", "bead", "lattice" or "" (angle), and the plural the keys print
const char* map_mode_word();
const char* map_mode_plural();

// the five ramps, components 0 .. 1
void map_distance_to_colour0(double& r, double& g, double& b, double d);
void map_distance_to_colour1(double& r, double& g, double& b, double d);
void map_distance_to_colour2(double& r, double& g, double& b, double d);
void map_distance_to_colour3(double& r, double& g, double& b, double d);
void map_distance_to_colour4(double& r, double& g, double& b, double d);
// makes ramp k (0 .. 4) current; false for any other k
bool map_select_heatmap(int k);

// the table of the full square ("proxmap.csv" when count is 0) and the image ("proxmap.ppm")
void map_output_to_csv(const char* name, int count);
void map_imgout(const char* name, int count);

// ---- the map window's state and view

// non-zero while the proximity-map window is open, and its window id
extern int map_window_opened;
extern int map_window_id;
// zoom about the centre, rotation (degrees), pan (cells); raise the window on every redraw
extern double map_scale, map_angle, map_xoff, map_yoff;
extern int map_on_top;
// redraws the map window without recomputing
void map_refresh2();

// clears the proximity map's selected pair of edges
void map_init_pair();
// the selected pair (row and column of the marked cell: cylinders by their first bead, or beads)
extern int map_cylinderA, map_cylinderB;
// the selected pair is marked in the map and on the knot
extern bool map_draw_pair;
// the pair the view window may mark: true with both numbers naming beads of the current knot (at least 4)
bool map_pair_drawable();
// the proximity map is enabled (its panel appears in the pop-up menu): set by every `map` command
extern int mapping_enabled;
