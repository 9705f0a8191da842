// proximity_map_view.cpp — the proximity map's cells as a texture, built once per refresh.
#include "render/proximity_map_view.h"

#include <climits>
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

ColouredFrom coloured;
std::vector<unsigned char> image;  // n by n RGB, row j (bottom first) holding cells (0, j) .. (n - 1, j)
unsigned rebuilds = 0;
unsigned texture = 0;              // the image as a texture of the map window's context
int texture_window = 0;            // the window whose context holds it
unsigned uploaded = ~0u;           // the rebuild it shows

// the fallback: the packed half as quads, drawn again mirrored
std::vector<float> corners;          // 8 floats a quad: its four corners in cell units
std::vector<unsigned char> colours;  // 12 bytes a quad: the RGB of each corner
int corners_for = -1;
unsigned quads_coloured = ~0u;

ColouredFrom current_colouring() {
    return {pmap_refresh_count, pmap_size, map_distance_to_colour, map_clip_distance, map_hue_start, map_hue_range,
            map_heat_step, map_heat_centre, map_heat_width, map_heat_steps};
}

unsigned char byte_of(double c) {
    if (!(c > 0)) return 0;
    if (c >= 1) return 255;
    return static_cast<unsigned char>(c * 255 + 0.5);
}

// each entry of the packed half coloured once, written to its cell and its mirror
void build_image(int n) {
    image.resize(static_cast<size_t>(n) * n * 3);
    const double* d = pmap_distance;
    for (int i = 0; i < n; i++)
        for (int j = i; j < n; j++) {
            double r = 0, g = 0, b = 0;
            map_distance_to_colour(r, g, b, *d++);
            const unsigned char rgb[3] = {byte_of(r), byte_of(g), byte_of(b)};
            unsigned char* cell = &image[3 * (static_cast<size_t>(j) * n + i)];
            unsigned char* mirror = &image[3 * (static_cast<size_t>(i) * n + j)];
            for (int k = 0; k < 3; k++) cell[k] = mirror[k] = rgb[k];
        }
    rebuilds++;
}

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

void build_quad_colours(int n) {
    colours.resize(static_cast<size_t>(n) * (n + 1) / 2 * 12);
    unsigned char* out = colours.data();
    for (int i = 0; i < n; i++)
        for (int j = i; j < n; j++) {
            const unsigned char* rgb = &image[3 * (static_cast<size_t>(j) * n + i)];
            for (int v = 0; v < 4; v++)
                for (int k = 0; k < 3; k++) *out++ = rgb[k];
        }
    quads_coloured = rebuilds;
}

void draw_quads(int n) {
    const long quads = static_cast<long>(n) * (n + 1) / 2;
    if (quads > INT_MAX / 4) return;
    if (corners_for != n) build_corners(n);
    if (quads_coloured != rebuilds) build_quad_colours(n);
    GraphicsServices& g = graphics();
    g.draw_coloured_quads(corners.data(), colours.data(), static_cast<int>(quads));
    // the mirror (j, i) of every cell, by exchanging x and y
    static const double mirror[16] = {0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    g.push_matrix();
    g.multiply_matrix(mirror);
    g.draw_coloured_quads(corners.data(), colours.data(), static_cast<int>(quads));
    g.pop_matrix();
}

}  // namespace

void map_transform() {
    GraphicsServices& g = graphics();
    const double n = pmap_size, c = n / 2;
    if (n <= 0) return;
    g.scale(1 / n, 1 / n, 1);
    g.translate(map_xoff + c, map_yoff + c, 0);
    // the turn about z, as a matrix (column order)
    const double a = map_angle * M_PI / 180, cs = std::cos(a), sn = std::sin(a);
    const double turn[16] = {cs, sn, 0, 0, -sn, cs, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    g.multiply_matrix(turn);
    g.scale(map_scale, map_scale, 1);
    g.translate(-c, -c, 0);
}

void draw_proximity_map_cells() {
    const int n = pmap_size;
    if (!pmap_distance || n < 4) return;
    const ColouredFrom now = current_colouring();
    if (!(now == coloured)) {
        build_image(n);
        coloured = now;
    }
    GraphicsServices& g = graphics();
    // a texture lives in the context of the window it was made in; a new map window needs its own
    if (texture_window != map_window_id) {
        texture = 0;
        uploaded = ~0u;
        texture_window = map_window_id;
    }
    if (uploaded != rebuilds) {
        texture = g.load_cell_image(texture, image.data(), n);
        uploaded = rebuilds;
    }
    g.push_matrix();
    map_transform();
    if (texture) g.draw_cell_image(texture, n);
    else draw_quads(n);
    if (map_draw_pair) {
        g.translate(0, 0, 0.2);
        g.colour(1, 1, 1, 1);
        g.outline_rectangle(map_cylinderA, map_cylinderB, map_cylinderA + 1, map_cylinderB + 1);
    }
    g.pop_matrix();
}

unsigned map_cell_rebuilds() { return rebuilds; }
