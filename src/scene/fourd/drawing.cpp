// drawing.cpp — drawing the 4-D knot style.
#include "scene/fourd/drawing.h"

#include <cstdio>
#include <cstring>

#include "foundation/colours.h"
#include "foundation/complain.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "graphics/graphics.h"
#include "graphics/text.h"
#include "model/arrays.h"
#include "scene/four_d.h"
#include "scene/fourd/rotations.h"
#include "scene/fourd/spin.h"
#include "scene/render_services.h"
#include "workbench/polytopes.h"

int drawing_mode_4d = 1;
int polytope_cell_index = 0;
char axes4d_labels[4][16] = {"x", "y", "z", "w"};

namespace {
void colour_of(uint32_t c) { scene_colour(c); }

void line(GraphicsServices& g, const double a[3], const double b[3]) {
    g.begin_lines();
    g.vertex(a);
    g.vertex(b);
    g.end_primitive();
}

void strip(GraphicsServices& g, const double (*p)[3], const int* order, int n, bool closed) {
    g.begin_primitive(closed ? 3 : 2);
    for (int k = 0; k < n; k++) g.vertex(p[order[k]]);
    g.end_primitive();
}

void view_normal(GraphicsServices& g) {
    const double n[3] = {rotL[8], rotL[9], rotL[10]};
    g.normal(n);
}

void half_cube(GraphicsServices& g, double c) {
    const double w = par_4d_w;
    const double ring[4][2] = {{w, w}, {w, -w}, {-w, -w}, {-w, w}};
    for (double z : {w, -w}) {
        g.begin_primitive(3);
        for (const auto& r : ring) {
            double p[3];
            pfun_project_to_3d(p, vector4{r[0], r[1], z, c});
            g.vertex(p);
        }
        g.end_primitive();
    }
    for (const auto& r : ring) {
        double a[3], b[3];
        pfun_project_to_3d(a, vector4{r[0], r[1], w, c});
        pfun_project_to_3d(b, vector4{r[0], r[1], -w, c});
        line(g, a, b);
    }
}

void draw_axes(GraphicsServices& g) {
    view_normal(g);
    static const double hues[4] = {0, 90, 180, 270};
    const double origin[3] = {0, 0, 0};
    for (int k = 0; k < 4; k++) {
        double r, gr, b;
        pfun_RGB_Colour(hues[k], 0.7, 1.0, &r, &gr, &b);
        g.colour(static_cast<float>(r), static_cast<float>(gr), static_cast<float>(b), 1);
        line(g, origin, axis_tips_3d[k]);
        put_string_at_xyz(1, 0, axis_tips_3d[k][0], axis_tips_3d[k][1], axis_tips_3d[k][2], axes4d_labels[k]);
    }
}
}  // namespace

void set_drawing_mode_4d(const char* letters, const char* arg, int n) {
    const char* s = letters ? letters : "";
    const char lead = s[0];
    if (lead == '~' || lead == '+') s++;
    int flags = 0;
    for (; *s; s++) {
        switch (*s) {
        case 'a': flags |= 4; break;
        case 'c': flags |= 2; break;
        case 'p':
            flags |= 8;
            if (n >= 2 && arg) polytope_cell_index = atoi(arg);
            break;
        case 's': flags |= 1; break;
        default: {
            char text[80];
            snprintf(text, sizeof text, "!Unknown drawing mode `%c', choose from (c a s p).", *s);
            complain(text);
        }
        }
    }
    if (lead == '~')
        drawing_mode_4d = (drawing_mode_4d & flags) ? drawing_mode_4d & ~flags : drawing_mode_4d | flags;
    else if (lead == '+')
        drawing_mode_4d |= flags;
    else
        drawing_mode_4d = flags;
}

void draw_spun_knot() {
    if (!doing_graphics || number_of_spin_segments < 1) return;
    GraphicsServices& g = graphics();
    const int mode = draw_mode_spun_knot;
    const bool lit_polygons = mode == 0, flat_polygons = mode == 10;
    const bool restore = mode == 1 || mode == 11 || mode == 2 || mode == 12 || mode == 5 || mode == 15 || mode == 4 ||
                         mode == 14 || mode == 7 || mode == 17;
    if (restore) g.push_lighting_attribute();
    if (restore || flat_polygons) g.enable(GLCapability::lighting, false);
    static const int polygon[4] = {0, 3, 2, 1}, three[3] = {0, 1, 2}, four[4] = {0, 1, 2, 3};
    for (int i = 0; i < number_of_spin_segments; i++) {
        const SpinSegment4d& s = spinSegment4d[static_cast<size_t>(i)];
        if (!s.active) continue;
        if (lit_polygons || flat_polygons) {
            if (flat_polygons) colour_of(s.colour);
            g.begin_primitive(1);
            g.normal(s.reversed_normal);
            for (int k : polygon) g.vertex(s.projected[k]);
            g.end_primitive();
            continue;
        }
        colour_of(s.colour);
        switch (mode) {
        case 1: case 11: case 102: strip(g, s.projected, three, 3, false); break;
        case 2: case 12: case 5: case 15: line(g, s.projected[0], s.projected[1]); break;
        case 3: case 13: line(g, s.projected[1], s.projected[2]); break;
        case 4: case 14: strip(g, s.projected, four, 4, true); break;
        case 7: case 17: strip(g, s.projected, three, 3, true); break;
        default: break;
        }
    }
    if (restore) g.pop_attributes();
    if (lit_polygons || flat_polygons) g.enable(GLCapability::lighting, true);
}

void draw_suspended_knot() {
    if (!suspended || static_cast<int>(segment4d.size()) != number_of_beads) suspend_knot_in_4d_aux();
    if (!doing_graphics) return;
    GraphicsServices& g = graphics();
    auto triangle = [&](const double a[3], const double b[3], const double c[3], const double n[3]) {
        g.begin_primitive(1);
        g.normal(n);
        g.vertex(a);
        g.vertex(b);
        g.vertex(c);
        g.end_primitive();
    };
    for (const Segment4d& s : segment4d) {
        triangle(s.first, s.second, north_pole_3d, s.north_normal);
        triangle(s.second, s.first, north_pole_3d, s.reversed_north);
        triangle(s.second, s.first, south_pole_3d, s.south_normal);
        triangle(s.first, s.second, south_pole_3d, s.reversed_south);
    }
}

void draw_hyper_cube() {
    GraphicsServices& g = graphics();
    const double w = par_4d_w;
    view_normal(g);
    g.colour(0, 0, 1, 1);
    half_cube(g, w);
    g.colour(1, 0, 0, 1);
    half_cube(g, -w);
    g.colour(0, 1, 0, 1);
    for (int k = 0; k < 8; k++) {
        const double x = (k & 4) ? w : -w, y = (k & 2) ? w : -w, z = (k & 1) ? w : -w;
        double a[3], b[3];
        pfun_project_to_3d(a, vector4{x, y, z, w});
        pfun_project_to_3d(b, vector4{x, y, z, -w});
        line(g, a, b);
    }
}

void draw_4dknot() {
    if (par_draw_mode_spun_knot_colour == 2) draw_mode_spun_knot = par_draw_mode_spun_knot_what;
    // the PostScript wire frame of mode 102 comes with the 4-D files' PostScript: drawn as mode 1
    const bool wire_frame = draw_mode_spun_knot == 102;
    if (wire_frame) draw_mode_spun_knot = 1;
    GraphicsServices& g = graphics();
    if (doing_graphics) scene_bind_material(5);
    if (drawing_mode_4d & 1) {
        if (knot_type_4d == 2)
            draw_spun_knot();
        else if (knot_type_4d == 1)
            draw_suspended_knot();
    }
    if (!doing_graphics) return;
    g.enable(GLCapability::lighting, false);
    if (drawing_mode_4d & 2) draw_hyper_cube();
    if (drawing_mode_4d & 8) {
        scene_bind_material(7);
        g.enable(GLCapability::lighting, true);
        draw_N_cell(polytope_cell_index);
    }
    if (drawing_mode_4d & 4) {
        g.enable(GLCapability::lighting, false);
        draw_axes(g);
        g.enable(GLCapability::lighting, true);
    }
}
