// lattice_sites.cpp — the lattice sites as points.
#include "lattice/lattice_sites.h"

#include <vector>

#include "graphics/graphics.h"
#include "lattice/clk_model.h"

// Scans a box of sites given in knot coordinates and hands those holding a chosen byte value to
// the graphics layer as points. The bounds check is made once, before the scans, because
// draw_clk_sites_of_value indexes the lattice without one. The default flags, 3, include bit 2 but
// not 4, so occupied sites are drawn and empty ones are not.
int clk_show_flags = 3;
int clk_show_min[3] = {-30, -30, -30};
int clk_show_max[3] = {30, 30, 30};
float clk_occupied_colour[3] = {1.0f, 0.8f, 0.6f};
float clk_empty_colour[3] = {0.6f, 0.8f, 1.0f};

void draw_clk_sites_of_value(unsigned char value, const float rgb[3]) {
    CubicLatticeKnot* clk = clkp;
    if (!clk) return;
    // one buffer for every frame: the box may hold hundreds of thousands of sites
    static std::vector<float> points;
    // Clearing keeps the capacity, so later frames can reuse the memory.
    points.clear();
    const int* off = clk->offset;
    for (int z = clk_show_min[2]; z <= clk_show_max[2]; z++)
        for (int y = clk_show_min[1]; y <= clk_show_max[1]; y++)
            for (int x = clk_show_min[0]; x <= clk_show_max[0]; x++) {
                const int s[3] = {x + off[0], y + off[1], z + off[2]};
                if (clk->lattice[lattice_index(s)] != value) continue;
                points.push_back(static_cast<float>(x));
                points.push_back(static_cast<float>(y));
                points.push_back(static_cast<float>(z));
            }
    if (!points.empty()) graphics().draw_points(points.data(), static_cast<int>(points.size() / 3), rgb);
}

void draw_clk_lattice_sites() {
    CubicLatticeKnot* clk = clkp;
    if (!clk || !clk->lattice) return;
    for (int k = 0; k < 3; k++) {
        const int lo = clk_show_min[k] + clk->offset[k], hi = clk_show_max[k] + clk->offset[k];
        // With an offset of 100 the default box spans indices 70 to 130, so that axis needs at
        // least 131 sites.
        if (lo < 0 || hi >= lattice_size[k] || lo > hi) return;
    }
    if (clk_show_flags & 2) draw_clk_sites_of_value(1, clk_occupied_colour);
    if (clk_show_flags & 4) draw_clk_sites_of_value(0, clk_empty_colour);
}
