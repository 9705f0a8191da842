// voxel_scan.h — the bead-array knot rasterised into a cubic byte grid, in its least form.
#pragma once

// marks the knot in a dim x dim x dim grid: n points per segment at the given scale, offset by dim / 2,
// and a cube of side 2r + 1 around each set to value; not built yet: complains and marks nothing
void voxel_scan_knot(unsigned char* grid, int dim, int n, int r, unsigned char value, double scale);
