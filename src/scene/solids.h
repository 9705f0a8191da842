// solids.h — the solids that overlays and arrows are built from, and the frame turn they are placed with.
// Each goes straight to the GL of the current window; nothing happens without graphics.
#pragma once

// a solid cone with its base of the radius in the plane z = 0 and its apex on the +z axis at the height
void solidCone(double base, double height, int slices, int stacks);
// multiplies the model-view matrix by the one whose columns are x, y and z (no translation), so that
// the local axes go to those vectors
void rotate_xyz_to_triad(const double x[3], const double y[3], const double z[3]);
