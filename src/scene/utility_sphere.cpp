// utility_sphere.cpp — the utility sphere.
#include "scene/utility_sphere.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "foundation/colours.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/keywords.h"
#include "foundation/run_flags.h"
#include "graphics/graphics.h"
#include "graphics/window_records.h"
#include "model/arrays.h"
#include "scene/render_services.h"
#include "scene/stereo.h"

// Holds the settings of one shared sphere, draws it in one of three styles and uses it to select
// beads for a reflection. The geometry is built once as a unit sphere in a display list for each
// style, and placed() moves and scales it at drawing time, so a new centre or radius needs no
// rebuild. Settings that change the geometry clear a made flag, and the next drawing of that style
// builds its list again. Visibility is bit 0x400 of special_mode, copied to show_utility_sphere.
int utility_sphere_drawing_mode = 2;
int utility_sphere_icos_subdivide = 2;
int utility_sphere_latitude_Nlines = 9, utility_sphere_longitude_Nlines = 20;
double utility_sphere_polar_latitude = 10.0;
unsigned utility_sphere_colour = 0xffffffffu;
int show_utility_sphere = 0;
bool utility_sphere_cheapo_is_made = false, utility_sphere_icos_is_made = false, utility_sphere_luxo_is_made = false;
bool write_icos_vertices = false;
const char* const icos_vertex_file = "__icos-tmp.txt";
void (*pfun_draw_cheapo_or_icos_sphere)() = draw_unit_sphere;
void (*pfun_draw_unit_sphere_solid)() = draw_unit_sphere_solid;

namespace {
unsigned unit_sphere_dlist = 0, unit_sphere_icos_dlist = 0, unit_sphere_solid_dlist = 0;

// The fraction is dropped before the limits apply: 2.9 gives 2, 9 gives 7 and -3 gives 0.
int clamp_level(double v) {
    const int n = static_cast<int>(v);
    return n < 0 ? 0 : n > 7 ? 7 : n;
}

void report_sphere() {
    if (par_verbose >= 2) {
        snprintf(output_buffer, sizeof output_buffer, "Utility sphere of radius %.2f at (%.2f, %.2f, %.2f) %s\n",
                 utility_sphere_radius, utility_sphere_centre[0], utility_sphere_centre[1], utility_sphere_centre[2],
                 (special_mode & 0x400) ? "on" : "off");
        output_it(output_buffer);
    }
}
}  // namespace

// Keywords are tried in order and the first match decides; anything unmatched falls through to the
// numeric form. All branches but eobj go on to the report, the refresh and the update of
// show_utility_sphere at the end.
void set_utility_sphere_parameters(const char* w1, const char* w2, const double* reals, int npar) {
    const char* w = w1 ? w1 : "";
    // a first word that is no keyword gives numbers
    const bool word = npar >= 1;
    if (word && scom(w, "on")) {
        special_mode |= 0x400;
    } else if (word && scom(w, "off")) {
        special_mode &= ~0x400;
    } else if (word && scom(w, "toggle")) {
        special_mode ^= 0x400;
    } else if (word && scom(w, "cheapo")) {
        utility_sphere_drawing_mode = 2;
        pfun_draw_cheapo_or_icos_sphere = draw_unit_sphere;
        // The first argument is the keyword itself, so its numbers start at reals[1]. Without
        // numbers the command only changes the style and the cached list stays usable.
        if (npar >= 2) {
            utility_sphere_latitude_Nlines = static_cast<int>(reals[1]);
            if (utility_sphere_latitude_Nlines < 2) utility_sphere_latitude_Nlines = 1;
            if (npar >= 3) {
                utility_sphere_longitude_Nlines = static_cast<int>(reals[2]);
                // Anything below 2 becomes 1, which also keeps 360 / lines in draw_unit_sphere
                // from dividing by zero.
                if (utility_sphere_longitude_Nlines < 2) utility_sphere_longitude_Nlines = 1;
            }
            if (npar >= 4) utility_sphere_polar_latitude = reals[3];
            utility_sphere_cheapo_is_made = false;
        }
        par_dirty = 1;
    } else if (word && scom(w, "icos")) {
        utility_sphere_drawing_mode = 4;
        pfun_draw_cheapo_or_icos_sphere = draw_unit_icos_sphere;
        if (npar >= 2) {
            utility_sphere_icos_subdivide = clamp_level(reals[1]);
            utility_sphere_icos_is_made = false;
        }
        par_dirty = 1;
    } else if (word && scom(w, "luxo")) {
        utility_sphere_drawing_mode = 1;
        if (npar >= 2) {
            utility_sphere_icos_subdivide = clamp_level(reals[1]);
            utility_sphere_luxo_is_made = false;
        }
        par_dirty = 1;
    } else if (word && (scom(w, "reset") || scom(w, "init"))) {
        utility_sphere_init();
    } else if (word && (scom(w, "colour") || scom(w, "color"))) {
        // The name is copied into a local buffer and cut to its size; a missing second word
        // becomes an empty string. If the lookup fails, the old colour stays.
        char spec[colour_name_room];
        snprintf(spec, sizeof spec, "%s", w2 ? w2 : "");
        int r = 0, g = 0, b = 0;
        if (get_colour_by_name(spec, &r, &g, &b)) {
            // The optional third argument is opacity from 0 to 1, and red sits in the lowest byte.
            // Pure red with 0.5 rounds 127.5 up to 128 and packs to 0x800000ff.
            const int a = npar >= 3 ? static_cast<int>(std::lround(reals[2] * 255)) : 255;
            utility_sphere_colour = (r & 255) | (g & 255) << 8 | (b & 255) << 16 | static_cast<unsigned>(a & 255) << 24;
        }
        par_dirty = 1;
    } else if (word && strcmp(w, "eobj") == 0) {
        write_icos_vertices = true;
        output_it("will write vertices\n");
        return;
    } else {
        // The count decides the meaning: one number is the radius, two or three are the centre,
        // four are the radius and then the centre. `sphere 1 2` moves the centre to (1, 2, 0);
        // other counts change nothing.
        if (npar == 1) {
            utility_sphere_radius = reals[0];
        } else if (npar == 2 || npar == 3) {
            utility_sphere_centre[0] = reals[0];
            utility_sphere_centre[1] = reals[1];
            utility_sphere_centre[2] = npar == 3 ? reals[2] : 0.0;
        } else if (npar == 4) {
            utility_sphere_radius = reals[0];
            for (int k = 0; k < 3; k++) utility_sphere_centre[k] = reals[k + 1];
        }
        // A hidden sphere has no effect on the picture, so moving it does not mark the parameters
        // dirty.
        if (special_mode & 0x400) par_dirty = 1;
    }
    report_sphere();
    refresh_view_window();
    show_utility_sphere = (special_mode & 0x400) ? 1 : 0;
}

void utility_sphere_init() {
    for (double& c : utility_sphere_centre) c = 0.0;
    utility_sphere_radius = 6.0;
    // These comparisons must come before the assignments below: a list is dropped only if it was
    // built with values other than the defaults. Colour and visibility are not reset.
    if (utility_sphere_icos_subdivide != 2) utility_sphere_icos_is_made = utility_sphere_luxo_is_made = false;
    if (utility_sphere_latitude_Nlines != 9 || utility_sphere_longitude_Nlines != 20 ||
        utility_sphere_polar_latitude != 10.0)
        utility_sphere_cheapo_is_made = false;
    utility_sphere_icos_subdivide = 2;
    utility_sphere_latitude_Nlines = 9;
    utility_sphere_longitude_Nlines = 20;
    utility_sphere_polar_latitude = 10.0;
    pfun_draw_cheapo_or_icos_sphere = draw_unit_sphere;
    pfun_draw_unit_sphere_solid = draw_unit_sphere_solid;
    utility_sphere_drawing_mode = 2;
}

// Compares squared distances, which needs no square root; a point exactly on the surface counts as
// outside.
bool inside_utility_sphere(const double p[3]) {
    double d = 0;
    for (int k = 0; k < 3; k++) d += (p[k] - utility_sphere_centre[k]) * (p[k] - utility_sphere_centre[k]);
    return d < utility_sphere_radius * utility_sphere_radius;
}

// Draws nlon meridians and then nlat parallels through the same grid of points. Colatitude runs
// from the +z axis, so (0, any) is (0, 0, 1) and (90, 0) is (1, 0, 0).
void draw_spherical_patch(int nlat, int nlon, double colat0, double dcolat, double lon0, double dlon) {
    if (!doing_graphics) return;
    GraphicsServices& g = graphics();
    const double rad = M_PI / 180.0;
    auto point = [&](double t, double p, double out[3]) {
        out[0] = sin(t * rad) * cos(p * rad);
        out[1] = sin(t * rad) * sin(p * rad);
        out[2] = cos(t * rad);
    };
    double v[3];
    for (int j = 0; j < nlon; j++) {
        g.begin_primitive(2);
        for (int i = 0; i < nlat; i++) {
            point(colat0 + i * dcolat, lon0 + j * dlon, v);
            g.vertex(v);
        }
        g.end_primitive();
    }
    for (int i = 0; i < nlat; i++) {
        g.begin_primitive(3);
        for (int j = 0; j < nlon; j++) {
            point(colat0 + i * dcolat, lon0 + j * dlon, v);
            g.vertex(v);
        }
        g.end_primitive();
    }
}

void draw_unit_sphere() {
    if (!doing_graphics) return;
    GraphicsServices& g = graphics();
    if (!utility_sphere_cheapo_is_made) {
        const int nlat = utility_sphere_latitude_Nlines;
        // one parallel has no step between parallels
        const double dcolat = nlat > 1 ? (180.0 - 2 * utility_sphere_polar_latitude) / (nlat - 1) : 0.0;
        // With the default 9 x 20 net starting at 10 degrees, the parallels are (180 - 20) / 8 =
        // 20 degrees apart, from 10 to 170, and the meridians 18 degrees apart, from 0 to 342.
        const double dlon = 360.0 / utility_sphere_longitude_Nlines;
        if (par_verbose >= 2) {
            snprintf(output_buffer, sizeof output_buffer,
                     "colatitude / longitude increment = %f / %f, colatitude start = %f\n", dcolat, dlon,
                     utility_sphere_polar_latitude);
            output_it(output_buffer);
        }
        g.begin_list(&unit_sphere_dlist);
        draw_spherical_patch(nlat, utility_sphere_longitude_Nlines, utility_sphere_polar_latitude, dcolat, 0, dlon);
        g.end_list();
        utility_sphere_cheapo_is_made = true;
    }
    g.call_list(unit_sphere_dlist);
}

void draw_unit_icos_sphere() {
    if (!doing_graphics) return;
    GraphicsServices& g = graphics();
    if (!utility_sphere_icos_is_made) {
        FILE* out = nullptr;
        // The file is opened only while the list is being built, so a request made when the list
        // is current waits for the next rebuild. If opening fails, the request stays pending.
        if (write_icos_vertices) out = open_for_replacing(icos_vertex_file, "w");
        if (scene_render.icosahedron_vertices) *scene_render.icosahedron_vertices = out;
        g.begin_list(&unit_sphere_icos_dlist);
        // Saving and restoring the attributes inside the list keeps its polygon mode from reaching
        // whatever is drawn after it.
        g.push_all_attributes();
        g.polygon_mode(1);
        g.begin_more_primitive(0);
        if (scene_render.icosahedron) scene_render.icosahedron(utility_sphere_icos_subdivide, 0);
        g.end_primitive();
        g.pop_attributes();
        g.end_list();
        // The renderer's pointer is cleared before the file is closed, so later icosahedron calls
        // cannot write to a closed file.
        if (scene_render.icosahedron_vertices) *scene_render.icosahedron_vertices = nullptr;
        if (out) {
            write_icos_vertices = false;
            if (close_file(out)) output_it("vertices written to file `%s'\n", icos_vertex_file);
        }
        utility_sphere_icos_is_made = true;
    }
    g.call_list(unit_sphere_icos_dlist);
}

void draw_unit_sphere_solid() {
    if (!doing_graphics) return;
    GraphicsServices& g = graphics();
    // The material is bound outside the list, at each drawing, so it is not part of the cached
    // geometry.
    scene_bind_material(11);
    if (!utility_sphere_luxo_is_made) {
        g.begin_list(&unit_sphere_solid_dlist);
        const bool culling = g.is_enabled(GLCapability::cull_face);
        g.enable(GLCapability::cull_face, true);
        g.begin_more_primitive(0);
        if (scene_render.icosahedron) scene_render.icosahedron(utility_sphere_icos_subdivide, 1);
        g.end_primitive();
        g.enable(GLCapability::cull_face, culling);
        g.end_list();
        utility_sphere_luxo_is_made = true;
    }
    g.call_list(unit_sphere_solid_dlist);
}

namespace {
// GL applies the last transformation first, so a unit point is scaled and then moved. With radius
// 6 and centre (1, 0, 0), the point (0, 0, 1) lands at (1, 0, 6).
void placed(void (*draw)()) {
    GraphicsServices& g = graphics();
    g.push_matrix();
    g.translate(utility_sphere_centre[0], utility_sphere_centre[1], utility_sphere_centre[2]);
    g.scale(utility_sphere_radius, utility_sphere_radius, utility_sphere_radius);
    draw();
    g.pop_matrix();
}
}  // namespace

void draw_utility_sphere_luxo() {
    if (!doing_graphics || utility_sphere_drawing_mode != 1) return;
    placed(pfun_draw_unit_sphere_solid);
}

void draw_utility_sphere_cheapo() {
    if (!doing_graphics || (utility_sphere_drawing_mode != 2 && utility_sphere_drawing_mode != 4)) return;
    // Grey has equal red, green and blue, so both eyes see it through their masks; with the
    // default masks a pure red sphere would reach the left eye only.
    if (anaglyph_drawing) graphics().colour(0.6f, 0.6f, 0.6f, 1.0f);
    else scene_colour(utility_sphere_colour);
    placed(utility_sphere_drawing_mode == 4 ? draw_unit_icos_sphere : draw_unit_sphere);
}

// z is the viewing axis in model space, taken from the rotation and assumed to have unit length.
// Subtracting twice the component of d along z flips it: with the centre at the origin and z = (0,
// 0, 1), a bead at (1, 2, 3) goes to (1, 2, -3). The distance to the centre is unchanged, so a
// reflected bead stays inside, and a second call in the same view puts it back.
void gumby() {
    const double z[3] = {rotL[2], rotL[6], rotL[10]};
    for (int b = 0; b < number_of_beads; b++) {
        double* p = location[b];
        if (!inside_utility_sphere(p)) continue;
        double d[3], zd = 0;
        for (int k = 0; k < 3; k++) d[k] = p[k] - utility_sphere_centre[k];
        for (int k = 0; k < 3; k++) zd += z[k] * d[k];
        for (int k = 0; k < 3; k++) p[k] = utility_sphere_centre[k] + d[k] - 2 * zd * z[k];
    }
    par_location_dirty = par_dirty = 1;
    refresh_view_window();
}
