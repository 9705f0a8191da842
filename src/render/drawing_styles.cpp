// drawing_styles.cpp — the polygon-emission slots, their GL defaults and the table of drawing styles.
#include <cstdio>
#include <cstring>

#include "command/decoder.h"
#include "construct/companion.h"
#include "dynamics/relax.h"
#include "export/emission_writers.h"
#include "foundation/complain.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "foundation/run_flags.h"
#include "foundation/text_helpers.h"
#include "render/draw.h"
#include "render/frame.h"
#include "shell/graphics.h"
#include "shell/windows.h"

namespace {
// the GL implementations, through the graphics services
void gl_begin_quads() { graphics().begin_primitive(0); }
void gl_begin_polygon() { graphics().begin_primitive(1); }
void gl_begin_line_strip() { graphics().begin_primitive(2); }
void gl_begin_line_loop() { graphics().begin_primitive(3); }
void gl_end() { graphics().end_primitive(); }
void gl_normal(double* n) { graphics().normal(n); }
void gl_vertex(double* v) { graphics().vertex(v); }
void gl_zclear() { graphics().clear(clear_depth_bit); }
void gl_swap() { graphics().swap_buffers(); }
}  // namespace

void do_nothing_with_vect(double*) {}

EmitFunction pfun_begin_quad_default = gl_begin_quads, pfun_end_quad_default = gl_end,
             pfun_begin_polygon_default = gl_begin_polygon, pfun_end_polygon_default = gl_end,
             pfun_begin_lines_default = gl_begin_line_strip, pfun_end_lines_default = gl_end,
             pfun_begin_closedline_default = gl_begin_line_loop, pfun_end_closedline_default = gl_end;
EmitVectorFunction pfun_normal_default = gl_normal, pfun_vertex_default = gl_vertex;

EmitFunction pfun_begin_quad = gl_begin_quads, pfun_end_quad = gl_end, pfun_begin_polygon = gl_begin_polygon,
             pfun_end_polygon = gl_end, pfun_begin_lines = gl_begin_line_strip, pfun_end_lines = gl_end,
             pfun_begin_closedline = gl_begin_line_loop, pfun_end_closedline = gl_end;
EmitVectorFunction pfun_normal = gl_normal, pfun_vertex = gl_vertex;
EmitFunction pfun_zclear = gl_zclear, pfun_swapbuffers = gl_swap, pfun_zclear_save = gl_zclear,
             pfun_swapbuffers_save = gl_swap, pfun_swapbuffers_default = gl_swap;

double vertex_a[3], vertex_b[3], vertex_c[3], vertex_d[3];
double normal_a[3], normal_b[3], normal_c[3], normal_d[3];
char last_drawing_function[32] = "";
char save_drawing_function[32] = "";
int set_df_internal = 1;
EmitFunction pfun_break_up_stuff = break_up_stuff;

void emit_quad() {
    pfun_begin_quad();
    pfun_normal(normal_a);
    pfun_vertex(vertex_a);
    pfun_normal(normal_b);
    pfun_vertex(vertex_b);
    pfun_normal(normal_c);
    pfun_vertex(vertex_c);
    pfun_normal(normal_d);
    pfun_vertex(vertex_d);
    pfun_end_quad();
    par_Npoly++;
}

// ---- the displayed styles' slot functions, drawing as the default slot until the styles are built

namespace {
// the whole quad of the registers through the defaults, for the styles whose begin, normal and vertex
// slots are silent and whose end slot draws
void draw_registered_quad() {
    pfun_begin_quad_default();
    pfun_normal_default(normal_a);
    pfun_vertex_default(vertex_a);
    pfun_normal_default(normal_b);
    pfun_vertex_default(vertex_b);
    pfun_normal_default(normal_c);
    pfun_vertex_default(vertex_c);
    pfun_normal_default(normal_d);
    pfun_vertex_default(vertex_d);
    pfun_end_quad_default();
}
}  // namespace

void a_end_polygon() { pfun_end_quad_default(); }
void b_begin_polygon() { pfun_begin_quad_default(); }
void forces_begin_polygon() { pfun_begin_quad_default(); }
// a quad is a convex polygon, so the polygon begin serves both slots this one is put in
void broken_begin_polygon() { pfun_begin_polygon_default(); }
void sbroken_begin_polygon() { pfun_begin_quad_default(); }
void new_broken_begin_polygon() { pfun_begin_quad_default(); }
void texture_broken_begin_polygon() { pfun_begin_quad_default(); }
void texture_begin_polygon() { pfun_begin_quad_default(); }
void texture_vertex(double* v) { pfun_vertex_default(v); }
void r_begin_polygon() { pfun_begin_quad_default(); }
void s_begin_polygon() { pfun_begin_quad_default(); }
void c_begin_polygon() { pfun_begin_quad_default(); }
void d_begin_polygon() { pfun_begin_quad_default(); }
void d_end_polygon() { pfun_end_quad_default(); }
void circ_begin_polygon() { pfun_begin_quad_default(); }
void flat_end_polygon() { draw_registered_quad(); }
void SE_end_polygon() { draw_registered_quad(); }
void half_flat_end_polygon() { draw_registered_quad(); }
void e_begin_polygon() { pfun_begin_quad_default(); }
// the skipping style has no end slot of its own: its begin puts the one it needs in place
void skipping_begin_polygon() {
    pfun_end_quad = pfun_end_quad_default;
    pfun_begin_quad_default();
}
void vertex_end_polygon() {}
void break_up_stuff() {}
void break_up_stuff_2() {}
void set_SE_parameters(double, double, double, int, double, int) {}

// ---- the table of styles

namespace {
enum class Slot { keep, def, none };

struct Style {
    const char* name;
    bool internal;           // an exporter's writer: refused while set_df_internal is 0
    EmitFunction begin_quad;  // null: see begin_rule
    Slot begin_rule;
    EmitFunction end_quad;
    Slot end_rule;
    EmitVectorFunction vertex;  // null: see vector_rule (the normal always follows the rule)
    Slot vector_rule;
    Slot polygon_rule;  // both polygon slots
    bool frame_from_save;  // zclear and swap from their saved twins (displayed styles)
    bool frame_none;       // zclear and swap silenced
};

constexpr Slot K = Slot::keep, D = Slot::def, N = Slot::none;

// the displayed styles, then the internal writers, then "skipping": the order of the prefix tests
const Style styles[] = {
    {"normal", false, nullptr, D, nullptr, D, nullptr, D, D, true, false},
    {"nothing", false, nullptr, N, nullptr, N, nullptr, N, N, false, true},
    {"anormal", false, nullptr, D, a_end_polygon, K, nullptr, D, D, true, false},
    {"bnormal", false, b_begin_polygon, K, nullptr, D, nullptr, D, K, true, false},
    {"spectrum", false, b_begin_polygon, K, nullptr, D, nullptr, D, K, true, false},
    {"forces", false, forces_begin_polygon, K, nullptr, D, nullptr, D, K, true, false},
    {"broken", false, broken_begin_polygon, K, nullptr, D, nullptr, D, D, true, false},
    {"sbroken", false, sbroken_begin_polygon, K, nullptr, D, nullptr, D, D, true, false},
    {"newbroken", false, new_broken_begin_polygon, K, nullptr, D, nullptr, D, D, true, false},
    {"tbroken", false, texture_broken_begin_polygon, K, nullptr, D, texture_vertex, D, D, true, false},
    {"t2broken", false, texture_broken_begin_polygon, K, nullptr, D, nullptr, D, D, true, false},
    {"texture", false, texture_begin_polygon, K, nullptr, D, texture_vertex, D, K, true, false},
    {"rnormal", false, r_begin_polygon, K, nullptr, D, nullptr, D, K, true, false},
    {"snormal", false, s_begin_polygon, K, nullptr, D, nullptr, D, K, true, false},
    {"cnormal", false, c_begin_polygon, K, nullptr, D, nullptr, D, K, true, false},
    {"dnormal", false, d_begin_polygon, K, d_end_polygon, K, nullptr, D, K, true, false},
    {"circ", false, circ_begin_polygon, K, nullptr, D, nullptr, D, K, true, false},
    {"flat", false, nullptr, N, flat_end_polygon, K, nullptr, N, K, true, false},
    {"SE", false, nullptr, N, SE_end_polygon, K, nullptr, N, K, true, false},
    {"shadow", false, nullptr, K, nullptr, K, nullptr, K, K, false, false},
    {"wshadow", false, nullptr, K, nullptr, K, nullptr, K, K, false, false},
    {"hflat", false, nullptr, N, half_flat_end_polygon, K, nullptr, N, K, true, false},
    {"enormal", false, e_begin_polygon, K, nullptr, D, nullptr, D, K, true, false},
    {"postscript", true, nullptr, N, PostScript_end_polygon, K, nullptr, N, K, false, true},
    {"broken-postscript", true, nullptr, N, PostScript_end_polygon, K, nullptr, N, K, false, true},
    {"companion", true, nullptr, N, companion_end_polygon, K, nullptr, N, K, false, true},
    {"optik", true, optik_begin_polygon, K, optik_end_polygon, K, optik_vertex, K, K, false, false},
    {"NURBS", true, nullptr, N, NURBS_Bezier_end_polygon, K, nullptr, N, K, false, true},
    {"wavefront-1", true, nullptr, N, wavefront_pass1_end_polygon, K, nullptr, N, K, false, false},
    {"bwavefront-1", true, nullptr, N, wavefront_pass1_end_polygon_broken, K, nullptr, N, K, false, false},
    {"alias", true, nullptr, N, alias_end_polygon, K, nullptr, N, K, false, false},
    {"wavefront-2", true, nullptr, N, wavefront_pass2_end_polygon, K, nullptr, N, K, false, false},
    {"StL", true, nullptr, N, StL_end_polygon, K, nullptr, N, K, false, false},
    {"bwavefront-2", true, nullptr, N, wavefront_pass2_end_polygon_broken, K, nullptr, N, K, false, false},
    {"raw", true, nullptr, N, raw_polygon_format_end_polygon, K, nullptr, N, K, false, false},
    {"path", true, nullptr, N, knot_path_end_polygon, K, nullptr, N, K, false, true},
    {"rawpath", true, nullptr, N, knot_raw_path_end_polygon, K, nullptr, N, K, false, true},
    {"vertex", true, nullptr, N, vertex_end_polygon, K, nullptr, N, K, false, false},
    {"polygon-dxf", true, nullptr, N, polygon_dxf_end_polygon, K, nullptr, N, K, false, false},
    {"broken-polygon-dxf", true, nullptr, N, broken_polygon_dxf_end_polygon, K, nullptr, N, K, false, false},
    {"3dface-dxf", true, nullptr, N, polygon_3dface_dxf_end_polygon, K, nullptr, N, K, false, false},
    {"broken-3dface-dxf", true, nullptr, N, broken_polygon_3dface_dxf_end_polygon, K, nullptr, N, K, false, false},
    {"skipping", false, skipping_begin_polygon, K, nullptr, N, nullptr, K, K, true, false},
};

bool is_broken(const char* n) {
    for (const char* b : {"broken", "sbroken", "newbroken", "tbroken", "t2broken", "bwavefront-1", "bwavefront-2"})
        if (strcmp(n, b) == 0) return true;
    return false;
}

void run(const char* text) {
    char line[command_word_size];
    snprintf(line, sizeof line, "%s", text);
    decode_line(line);
}

void colour_material(bool on) {
    if (doing_graphics) graphics().colour_material(on);
}
}  // namespace

void set_drawing_functions(const char* name) {
    drawing_function_is_broken = 0;
    if (doing_graphics) select_view_window();
    if (!name) name = "";
    const Style* style = nullptr;
    if (name[0])
        for (const Style& s : styles) {
            if (s.internal && !set_df_internal) continue;
            if (scom(name, s.name)) {
                style = &s;
                break;
            }
        }
    if (!style) {
        complain("!Unknown drawing function.");
        return;
    }
    const std::string_view n = style->name;
    if (n == "shadow" || n == "wshadow") {
        run(n == "shadow" ? "<draw-shadow.nds" : "<draw-wshadow.nds");
        return;
    }
    if (n == "forces" && par_maximum_force == 0) find_maximum_force_on_knot("set");
    if (n == "skipping" && par_i + par_j + par_k <= 0) {
        complain("!i + j + k must be greater than zero.");
        par_k = 102;
    }
    if (style->begin_quad) pfun_begin_quad = style->begin_quad;
    else if (style->begin_rule == Slot::def) pfun_begin_quad = pfun_begin_quad_default;
    else if (style->begin_rule == Slot::none) pfun_begin_quad = do_nothing_function;
    if (style->end_quad) pfun_end_quad = style->end_quad;
    else if (style->end_rule == Slot::def) pfun_end_quad = pfun_end_quad_default;
    else if (style->end_rule == Slot::none) pfun_end_quad = do_nothing_function;
    if (n == "optik") {
        pfun_normal = optik_normal;
        pfun_vertex = optik_vertex;
    } else if (style->vector_rule == Slot::def) {
        pfun_normal = pfun_normal_default;
        pfun_vertex = style->vertex ? style->vertex : pfun_vertex_default;
    } else if (style->vector_rule == Slot::none) {
        pfun_normal = do_nothing_with_vect;
        pfun_vertex = do_nothing_with_vect;
    }
    if (style->polygon_rule == Slot::def) {
        pfun_begin_polygon = n == "broken" ? broken_begin_polygon : pfun_begin_polygon_default;
        pfun_end_polygon = pfun_end_polygon_default;
    } else if (style->polygon_rule == Slot::none) {
        pfun_begin_polygon = do_nothing_function;
        pfun_end_polygon = do_nothing_function;
    }
    if (n == "normal") {
        pfun_begin_lines = pfun_begin_lines_default;
        pfun_end_lines = pfun_end_lines_default;
        pfun_begin_closedline = pfun_begin_closedline_default;
        pfun_end_closedline = pfun_end_closedline_default;
        colour_material(false);
    } else if (n == "nothing") {
        pfun_begin_lines = pfun_end_lines = pfun_begin_closedline = pfun_end_closedline = do_nothing_function;
    }
    if (style->frame_from_save) {
        pfun_zclear = pfun_zclear_save;
        pfun_swapbuffers = pfun_swapbuffers_save;
    } else if (style->frame_none) {
        pfun_zclear = pfun_swapbuffers = do_nothing_function;
    }
    if (n == "bnormal" || n == "spectrum" || n == "sbroken" || n == "rnormal" || n == "snormal") colour_material(true);
    if (n == "t2broken") pfun_break_up_stuff = break_up_stuff_2;
    if (n == "texture") pfun_break_up_stuff = break_up_stuff;
    if (n == "SE") {
        par_back = 0;
        set_clear_colour(0);
    }
    if (n == "postscript" || n == "broken-postscript") {
        const bool broken = n == "broken-postscript";
        pfun_begin_quad = par_psp_perspective ? (broken ? broken_PostScript_persp_begin_polygon
                                                        : PostScript_persp_begin_polygon)
                                              : (broken ? broken_PostScript_begin_polygon : PostScript_begin_polygon);
    }
    if (is_broken(style->name)) drawing_function_is_broken = 1;
    snprintf(last_drawing_function, sizeof last_drawing_function, "%s", name);
    par_dirty = 1;
}

void save_restore_drawing_function(int flag) {
    if (flag == 0) {
        snprintf(save_drawing_function, sizeof save_drawing_function, "%s", last_drawing_function);
    } else if (flag == 1) {
        char word[32];
        snprintf(word, sizeof word, "%s", save_drawing_function);
        set_drawing_functions(word);
    }
}
