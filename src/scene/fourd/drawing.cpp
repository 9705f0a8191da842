// drawing.cpp — drawing the 4-D knot style.
#include "scene/fourd/drawing.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "foundation/colours.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "graphics/graphics.h"
#include "graphics/text.h"
#include "model/arrays.h"
#include "scene/four_d.h"
#include "scene/fourd/rotations.h"
#include "scene/fourd/spin.h"
#include "scene/fourd/wire_frame.h"
#include "scene/render_services.h"
#include "workbench/polytopes.h"

// Draws the 4-D knot and its surroundings, and holds the options that steer this. draw_4dknot
// settles the spun knot's style, then goes by the bits of drawing_mode_4d: 1 the spun or suspended
// surface, 2 the hypercube, 4 the axes, 8 the polytope. The surfaces are read from records that
// already hold projected 3-D points, while the hypercube projects its corners as it draws. The
// option setters change only the shared state here, which the next draw picks up. Lighting is
// switched between the steps, so their order matters.
int drawing_mode_4d = 1;
int polytope_cell_index = 4;
std::string axes4d_labels[4] = {"x", "y", "z", "w"};
int axes4d_label_font = 4;
CurveColourMap4d curve_colour_map_4d;
// With the default of 0 the colour scale draws nothing until the mrg option gives a count.
int colour_scale_segments = 0;
double colour_scale_phase_incr = 0.1;

namespace {
void colour_of(uint32_t c) { scene_colour(c); }

void line(GraphicsServices& g, const double a[3], const double b[3]) {
    g.begin_lines();
    g.vertex(a);
    g.vertex(b);
    g.end_primitive();
}

// The points are picked through order, so one record's corners serve several outlines: 0, 1, 2
// leaves out the last corner, 0, 1, 2, 3 with closed set runs round the whole quadrilateral.
void strip(GraphicsServices& g, const double (*p)[3], const int* order, int n, bool closed) {
    g.begin_primitive(closed ? 3 : 2);
    for (int k = 0; k < n; k++) g.vertex(p[order[k]]);
    g.end_primitive();
}

// Lines have no normal of their own, so one is set for those that follow: the third column of
// rotL.
void view_normal(GraphicsServices& g) {
    const double n[3] = {rotL[8], rotL[9], rotL[10]};
    g.normal(n);
}

// One of the hypercube's two cubes, the one whose fourth coordinate is c. Two closed squares at z
// = w and z = -w give eight edges and the loop after them joins their corners with four more,
// making the cube's twelve.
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
        put_string_at_xyz(1, axes4d_label_font, axis_tips_3d[k][0], axis_tips_3d[k][1], axis_tips_3d[k][2],
                          axes4d_labels[k].c_str());
    }
}

// the curve mode: loaded curves as smooth tubes and beads, driven by the records' marker bytes; a piece
// needs the two records before it, so a curve that does not begin with its start marker is skipped there
void draw_spun_curves() {
    if (!scene_render.set_fast_draw_curved_cylinder || !scene_render.fast_draw_curved_cylinder ||
        !scene_render.draw_bead)
        return;
    const int n = number_of_spin_segments;
    auto point = [](int i) { return spinSegment4d[static_cast<size_t>(i)].projected[0]; };
    for (int i = 0; i < n;) {
        const SpinSegment4d& s = spinSegment4d[static_cast<size_t>(i)];
        switch (s.active) {
        case 2:
            // A start marker takes three records: itself and two that only supply points. With the
            // marker at record 0, the first piece is drawn at record 3 from points 1, 2 and 3, so
            // neither point it looks back to is the marker.
            scene_render.set_fast_draw_curved_cylinder(1);
            i += 3;
            break;
        case 3: i += 1; break;
        case 4:
            // This bead's colour and position are both in the record after the marker; the test
            // guards against a list that ends at the marker.
            if (i + 1 < n) {
                colour_of(spinSegment4d[static_cast<size_t>(i + 1)].colour);
                scene_render.draw_bead(point(i + 1), par_bradius);
            }
            i += 2;
            break;
        case 5:
            if (i + 2 < n) {
                // This form needs two records after the marker: the first holds hue, saturation
                // and value in place of a corner, the second the bead's position.
                const vector4& hsv = spinSegment4d[static_cast<size_t>(i + 1)].corner[0];
                double r, g, b;
                pfun_RGB_Colour(hsv.x, hsv.y, hsv.z, &r, &g, &b);
                graphics().colour(static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), 1);
                scene_render.draw_bead(point(i + 2), par_bradius);
            }
            i += 3;
            break;
        default:
            // The middle point is passed first, then the one before it and the one after. The
            // middle record also gives the colour, and the test keeps the look back inside the
            // list.
            if (i >= 2) {
                colour_of(spinSegment4d[static_cast<size_t>(i - 1)].colour);
                scene_render.fast_draw_curved_cylinder(point(i - 1), point(i - 2), point(i));
            }
            i += 1;
        }
    }
}

// the option words of `4doptions`, matched by prefix in this order
bool option_is(const char* word, const char* option) { return word && word[0] && scom(word, option); }
}  // namespace

// Linear between the ends and held constant outside them. With 0 mapped to hue 0 and 5 to hue 300
// the slope is 60, so 2 gives 120 and 7 gives 300.
double curve_colour_map_hue(double x) {
    const CurveColourMap4d& m = curve_colour_map_4d;
    if (x < m.a) return m.ha;
    if (x > m.b) return m.hb;
    return m.ha + (x - m.a) * m.slope;
}

void set_4d_curve_colour_map(double a, double b, double ha, double hb, int npar) {
    CurveColourMap4d& m = curve_colour_map_4d;
    // Only the switch is cleared; the old range and hues stay stored but are not used while it is
    // off.
    if (npar < 1) {
        m.on = false;
        output_it("curve colour mode set to default.\n");
        return;
    }
    // The slope divides by this difference. Refusing before any field is written leaves the
    // previous map in force.
    if (b - a == 0) {
        complain("!range must be non-zero.");
        return;
    }
    m.a = a, m.b = b, m.ha = ha, m.hb = hb;
    m.slope = (hb - ha) / (b - a);
    m.on = true;
    print_formatted("%f maps to hue of %f\n%f maps to hue of %f\n", a, ha, b, hb);
}

void set_4d_display_options(const char* w1, const char* w2, const char* w3, const char* w4, const char* w5,
                            int npar) {
    if (option_is(w1, "axes") || option_is(w1, "axis")) {
        // npar counts the option word itself, so four labels make five.
        if (npar != 5) {
            complain("Needs four labels.");
            return;
        }
        const char* labels[4] = {w2, w3, w4, w5};
        for (int k = 0; k < 4; k++) axes4d_labels[k] = labels[k] ? labels[k] : "";
    } else if (option_is(w1, "font")) {
        axes4d_label_font = npar >= 2 && w2 ? atoi(w2) : 0;
    } else if (option_is(w1, "display")) {
        // The option word is taken off the count, so for "display p 3" the setter gets 2 and knows
        // that a cell number follows the letters.
        set_drawing_mode_4d(npar >= 2 ? w2 : "", w3, npar - 1);
    } else if (option_is(w1, "mrg")) {
        colour_scale_segments = npar >= 2 && w2 ? atoi(w2) : 0;
        colour_scale_phase_incr = npar >= 3 && w3 ? atof(w3) : 0;
        print_formatted("# segments in sine curve = %d, phase incr = %f\n", colour_scale_segments,
                        colour_scale_phase_incr);
    } else {
        complain("!Unknown option.");
        return;
    }
    // Reached only when an option was accepted; the refusals above return without marking anything
    // as changed.
    par_dirty = 1;
}

void draw_projection_colour_scale() {
    if (!doing_graphics || !scene_render.draw_bead || !scene_render.draw_cylinder || !scene_render.breakup_origin)
        return;
    const double *O = scene_render.breakup_origin, *X = scene_render.breakup_xhat, *Y = scene_render.breakup_yhat;
    double previous[3] = {0, 0, 0};
    for (int k = 0; k < colour_scale_segments; k++) {
        // The height swings between 0 and 5 about 2.5, and the curve runs towards negative phi.
        // With a step of 0.1, point 0 has h = 2.5 and point 1 has phi = -0.1 and h of about 2.25.
        // The same h picks the hue, so the curve shows which colour belongs to which height.
        const double phi = -k * colour_scale_phase_incr, h = 2.5 * std::sin(phi) + 2.5;
        double q[3], p[3];
        for (int c = 0; c < 3; c++) q[c] = O[c] + phi * X[c] + h * Y[c];
        // the first three columns of the view rotation
        for (int r = 0; r < 3; r++) p[r] = rotL[r] * q[0] + rotL[4 + r] * q[1] + rotL[8 + r] * q[2];
        const double hue = curve_colour_map_4d.on ? curve_colour_map_hue(h)
                                                  : 4 * h * par_4d_curve_huemult + par_4d_curve_hue;
        double r, g, b;
        pfun_RGB_Colour(hue, par_4d_curve_saturation, 1.0, &r, &g, &b);
        graphics().colour(static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), 1);
        // The first point has no predecessor, so it gets a bead; n points therefore give one bead
        // and n - 1 cylinders.
        if (k == 0)
            scene_render.draw_bead(p, par_bradius);
        else
            scene_render.draw_cylinder(previous, p, par_cradius);
        for (int c = 0; c < 3; c++) previous[c] = p[c];
    }
}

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
            // Without a number the cell chosen earlier is kept.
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
    // With ~ the letters are switched as a group: if even one is on, all of them go off, otherwise
    // all go on. From mode 5 (s and a), "~ac" has flags 6, finds a set and leaves 1. Without a
    // prefix the letters replace the mode, so an empty word turns everything off.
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
    if (mode == 28) draw_projection_colour_scale();
    if (mode == 8 || mode == 18 || mode == 28) {
        draw_spun_curves();
        return;
    }
    const bool lit_polygons = mode == 0, flat_polygons = mode == 10;
    const bool restore = mode == 1 || mode == 11 || mode == 2 || mode == 12 || mode == 5 || mode == 15 || mode == 4 ||
                         mode == 14 || mode == 7 || mode == 17;
    // The push must come before lighting is switched off, so that the pop after the loop brings
    // back the caller's setting.
    if (restore) g.push_lighting_attribute();
    if (restore || flat_polygons) g.enable(GLCapability::lighting, false);
    static const int polygon[4] = {0, 3, 2, 1}, three[3] = {0, 1, 2}, four[4] = {0, 1, 2, 3};
    for (int i = 0; i < number_of_spin_segments; i++) {
        const SpinSegment4d& s = spinSegment4d[static_cast<size_t>(i)];
        if (!s.active) continue;
        if (lit_polygons || flat_polygons) {
            if (flat_polygons) colour_of(s.colour);
            g.begin_primitive(1);
            // The corners are given as 0, 3, 2, 1 because the normal is the reversed one; change
            // the order and the normal together.
            g.normal(s.reversed_normal);
            for (int k : polygon) g.vertex(s.projected[k]);
            g.end_primitive();
            continue;
        }
        colour_of(s.colour);
        switch (mode) {
        case 1: case 11: strip(g, s.projected, three, 3, false); break;
        case 102:
            strip(g, s.projected, three, 3, false);
            write_PostScript_line_segments(s);
            break;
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
    // The suspension is rebuilt when it is missing or its segment count differs from the number of
    // beads. This stands before the graphics test, so the segments are brought up to date even
    // when nothing is drawn.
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
        // Each face is drawn twice, with opposite corner order and its own normal, so that it is
        // lit from both sides. Every segment is joined to both poles, four triangles in all.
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
        // The three bits of k choose the signs, so k = 5 is the corner (w, -w, w). Each line joins
        // that corner in one cube to the same corner in the other.
        const double x = (k & 4) ? w : -w, y = (k & 2) ? w : -w, z = (k & 1) ? w : -w;
        double a[3], b[3];
        pfun_project_to_3d(a, vector4{x, y, z, w});
        pfun_project_to_3d(b, vector4{x, y, z, -w});
        line(g, a, b);
    }
}

void draw_4dknot() {
    // Colour setting 1 keeps the last digit of the style and moves it to the range 10 to 19: 3
    // becomes 13, and 102 becomes 12, which writes no PostScript. Setting 2 takes the style as it
    // is; other values leave the mode alone.
    if (par_draw_mode_spun_knot_colour == 1)
        draw_mode_spun_knot = par_draw_mode_spun_knot_what % 10 + 10;
    else if (par_draw_mode_spun_knot_colour == 2)
        draw_mode_spun_knot = par_draw_mode_spun_knot_what;
    // the PostScript wire frame is one frame: its segments are collected while the surface is drawn
    if (draw_mode_spun_knot == 102 && !open_PostScript_line_segment_file()) draw_mode_spun_knot = 1;
    GraphicsServices& g = graphics();
    if (doing_graphics) scene_bind_material(5);
    if (drawing_mode_4d & 1) {
        if (knot_type_4d == 2)
            draw_spun_knot();
        else if (knot_type_4d == 1)
            draw_suspended_knot();
    }
    // This comes before the graphics test below, so the file is closed even when nothing is drawn
    // on screen.
    if (draw_mode_spun_knot == 102) {
        close_PostScript_line_segment_file();
        // each draw takes the mode from "4dsm" again, so the parameter falls back too
        draw_mode_spun_knot = 1;
        par_draw_mode_spun_knot_what = 1;
        spin_it = 1;
        par_dirty = 1;
    }
    if (!doing_graphics) return;
    g.enable(GLCapability::lighting, false);
    if (drawing_mode_4d & 2) draw_hyper_cube();
    // The polytope is drawn lit with its own material, whereas the hypercube before it and the
    // axes after it are plain coloured lines that need lighting off.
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
