// voxel_scan.cpp — the knot as voxels (least form).
#include "export/voxel_scan.h"

#include "foundation/complain.h"

void voxel_scan_knot(unsigned char*, int, int, int, unsigned char, double) {
    complain("!voxel scanning is not built yet");
}
