// volume.h — the knot as volume data on a cubic grid of bytes: an MRC density map (little-endian,
// 1024-byte header) or its z-projection as a PGM image (`mrcout`), raw slices of the marked knot
// (`voxel`) and of its repulsion potential (`ovoxel`), and the MRC reader the developer test uses.
// Cell (x, y, z) of a grid of side dim is at (z dim + y) dim + x.
#pragma once

#include <cstdint>

// the settings of `mrcout`
extern int mrc_size;              // the grid's side
extern signed char mrc_max_value;  // the byte of a knot cell
extern double mrc_squish_multiplier;

// marks the knot in grid: n samples a cylinder, each sample's cell (positions times scale, the centre
// at dim / 2, each index clamped to 2 .. dim − 3) and its cube of side 2r + 1 set to value; nothing
// for r < 0
void voxel_scan_knot(signed char* grid, int dim, int n, int r, signed char value, double scale);
void voxel_scan_knot(unsigned char* grid, int dim, int n, int r, unsigned char value, double scale);
// slice 0 becomes the z-projection: each column's cells counted from the background, the brightest
// column 255 at the multiplier 10 (and in proportion to m), clamped to 0 .. 255
void voxel_squish(signed char* grid, int dim, double m);

// `mrcout` [-size N | -max V | -smult F | FILE]: words 1 and 2 with word 2's integer and real value
void save_mrc(const char* word, const char* value, int int_value, double real_value, int nargs);
// `voxel` DIM N R
void new_output_voxel_view(int dim, int n, int r);
// `ovoxel` [DIM [FACTOR [check|scale]]]; returns the factor that maps the largest potential to 255
// (0 when it is 0); a slice it cannot write ends it after the complaint, with no report and 0
double output_voxel_view(int dim, const char* word, int nargs, double factor);
// reads an MRC file, prints its header, writes its middle section to "section.pgm"; the three sizes
// through the arguments; 1 on success
int load_mrc(const char* name, int* nx, int* ny, int* nz);
