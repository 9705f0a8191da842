// solids.cpp — solids and frame turns for overlays.
#include "scene/solids.h"

#include "foundation/run_flags.h"
#include "graphics/graphics.h"

// Passes a cone and a turn of the axes on to graphics() while doing_graphics is set; the turn's
// matrix is listed column by column, as GL stores it.
void solidCone(double base, double height, int slices, int stacks) {
    if (doing_graphics) graphics().solid_cone(base, height, slices, stacks);
}

void rotate_xyz_to_triad(const double x[3], const double y[3], const double z[3]) {
    if (!doing_graphics) return;
    const double m[16] = {x[0], x[1], x[2], 0, y[0], y[1], y[2], 0, z[0], z[1], z[2], 0, 0, 0, 0, 1};
    graphics().multiply_matrix(m);
}
