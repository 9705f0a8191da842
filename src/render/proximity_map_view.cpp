// proximity_map_view.cpp — the proximity map's cells as vertex and colour arrays.
#include "render/proximity_map_view.h"

#include <cmath>
#include <vector>

#include "graphics/graphics.h"
#include "invariants/proximity_map.h"

namespace {

// what the colours were made from: a change of any of these rebuilds them at the next drawing
struct ColouredFrom {
    unsigned refresh = ~0u;
    int size = -1;
    MapColourRamp ramp = nullptr;
    double clip = 0, hue_start = 0, hue_range = 0, step = 0, centre = 0, width = 0;
    int steps = 0;
    bool operator==(const ColouredFrom&) const = default;
};

std::vector<float> corners;           // 8 floats a quad: its four corners in cell units
std::vector<unsigned char> colours;   // 12 bytes a quad: the RGB of each corner
int corners_for = -1;                 // the row count the corners were made for
ColouredFrom coloured;
unsigned rebuilds = 0;

ColouredFrom current_colouring() {
    return {pmap_refresh_count, pmap_size, map_distance_to_colour, map_clip_distance, map_hue_start, map_hue_range,
            map_heat_step, map_heat_centre, map_heat_width, map_heat_steps};
}

unsigned char byte_of(double c) {
    if (!(c > 0)) return 0;
    if (c >= 1) return 255;
    return static_cast<unsigned char>(c * 255 + 0.5);
}

// the packed half, row by row: cell (i, j), j >= i, is the square (i, j) .. (i + 1, j + 1)
void build_corners(int n) {
    corners.resize(static_cast<size_t>(n) * (n + 1) / 2 * 8);
    float* c = corners.data();
    for (int i = 0; i < n; i++)
        for (int j = i; j < n; j++) {
            const float x0 = static_cast<float>(i), x1 = x0 + 1, y0 = static_cast<float>(j), y1 = y0 + 1;
            const float q[8] = {x0, y0, x1, y0, x1, y1, x0, y1};
            for (float v : q) *c++ = v;
        }
    corners_for = n;
}

void build_colours(int n) {
    const long quads = static_cast<long>(n) * (n + 1) / 2;
    colours.resize(static_cast<size_t>(quads) * 12);
    unsigned char* out = colours.data();
    for (long k = 0; k < quads; k++) {
        double r = 0, g = 0, b = 0;
        map_distance_to_colour(r, g, b, pmap_distance[k]);
        const unsigned char rgb[3] = {byte_of(r), byte_of(g), byte_of(b)};
        for (int v = 0; v < 4; v++)
            for (int m = 0; m < 3; m++) *out++ = rgb[m];
    }
    rebuilds++;
}

}  // namespace

void map_transform() {
    GraphicsServices& g = graphics();
    const double n = pmap_size, c = n / 2;
    if (n <= 0) return;
    g.scale(1 / n, 1 / n, 1);
    g.translate(map_xoff + c, map_yoff + c, 0);
    // the turn about z, as a matrix: the services have no rotation of their own
    const double a = map_angle * 3.14159265358979323846 / 180, cs = std::cos(a), sn = std::sin(a);
    const double turn[16] = {cs, sn, 0, 0, -sn, cs, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    g.multiply_matrix(turn);
    g.scale(map_scale, map_scale, 1);
    g.translate(-c, -c, 0);
}

void draw_proximity_map_cells() {
    const int n = pmap_size;
    if (!pmap_distance || n < 4) return;
    if (corners_for != n) build_corners(n);
    const ColouredFrom now = current_colouring();
    if (!(now == coloured)) {
        build_colours(n);
        coloured = now;
    }
    GraphicsServices& g = graphics();
    const int quads = static_cast<int>(static_cast<long>(n) * (n + 1) / 2);
    g.push_matrix();
    map_transform();
    g.draw_coloured_quads(corners.data(), colours.data(), quads);
    // the mirror (j, i) of every cell, by exchanging x and y
    static const double mirror[16] = {0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    g.push_matrix();
    g.multiply_matrix(mirror);
    g.draw_coloured_quads(corners.data(), colours.data(), quads);
    g.pop_matrix();
    if (map_draw_pair) {
        g.translate(0, 0, 0.2);
        g.colour(1, 1, 1, 1);
        g.outline_rectangle(map_cylinderA, map_cylinderB, map_cylinderA + 1, map_cylinderB + 1);
    }
    g.pop_matrix();
}

int map_cell_quads() { return corners_for > 0 ? static_cast<int>(static_cast<long>(corners_for) * (corners_for + 1) / 2) : 0; }

unsigned map_cell_rebuilds() { return rebuilds; }
