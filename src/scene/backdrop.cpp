// backdrop.cpp — the backdrop and the background image.
#include "scene/backdrop.h"

#include <cstdio>
#include <cstring>

#include "foundation/colours.h"
#include "foundation/complain.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "graphics/graphics.h"
#include "scene/render_services.h"
#include "scene/stereo.h"

int show_background_image = 0;
bool trigger_alpha_on_colour = false;
unsigned backdrop_colour[4] = {0xff884422u, 0xff884422u, 0xff330033u, 0xff330033u};
double backdrop_v[4][3] = {};
int use_compute_backdrop_v = 1;

namespace {
unsigned pack(int r, int g, int b) {
    return (static_cast<unsigned>(r) & 255) | (static_cast<unsigned>(g) & 255) << 8 |
           (static_cast<unsigned>(b) & 255) << 16 | 0xff000000u;
}
}  // namespace

void set_bgimage(const char*, const char*, const char*, int) { complain("!`3dop bgimage' is not built yet"); }

// No background image can be loaded yet.
void draw_background_image() {}

void set_backdrop(const char* word, const char* spec, double x, double y, double z, int count) {
    if (count < 1 || !word || !*word) return;
    if (scom(word, "all")) return;
    const char property = word[0];
    if (property != 'c' && property != 'p') {
        complain("!unknown option `%c'", property);
        return;
    }
    const int corner = word[1] - 'a';
    if (corner < 0 || corner > 3) {
        complain("!Bad value for index.");
        return;
    }
    if (property == 'c') {
        char s[260];
        snprintf(s, sizeof s, "%s", spec ? spec : "");
        int r = 0, g = 0, b = 0;
        if (!get_colour_by_name(s, &r, &g, &b)) return;
        if (anaglyph_drawing) r = g = b = (r + g + b) / 3;
        backdrop_colour[corner] = pack(r, g, b);
    } else {
        backdrop_v[corner][0] = x;
        backdrop_v[corner][1] = y;
        backdrop_v[corner][2] = z;
    }
    par_dirty = 1;
}

void compute_backdrop_v() {
    if (!use_compute_backdrop_v) return;
    int v[4];
    graphics().read_viewport(v);
    const double corners[4][2] = {{1.0 * v[0], 1.0 * v[1]},
                                  {1.0 * v[0] + v[2], 1.0 * v[1]},
                                  {1.0 * v[0] + v[2], 1.0 * v[1] + v[3]},
                                  {1.0 * v[0], 1.0 * v[1] + v[3]}};
    for (int k = 0; k < 4; k++) {
        double w[3] = {corners[k][0], corners[k][1], 0.999};
        scene_unproject_camera(backdrop_v[k], w);
    }
}

void draw_backdrop() {
    if (!doing_graphics) return;
    compute_backdrop_v();
    GraphicsServices& g = graphics();
    g.begin_primitive(1);
    for (int k = 0; k < 4; k++) {
        double r, gr, b;
        get_colours(static_cast<int>(backdrop_colour[k]), &r, &gr, &b);
        g.colour(static_cast<float>(r), static_cast<float>(gr), static_cast<float>(b), 1.0f);
        g.vertex(backdrop_v[k]);
    }
    g.end_primitive();
}

void reset_backdrop_colours() {
    const unsigned lower = anaglyph_drawing ? pack(85, 85, 85) : pack(34, 68, 136);
    const unsigned upper = anaglyph_drawing ? pack(41, 41, 41) : pack(51, 0, 51);
    backdrop_colour[0] = backdrop_colour[1] = lower;
    backdrop_colour[2] = backdrop_colour[3] = upper;
}
