// materials.cpp — materials, colour schemes and surface state.
#include "render/materials.h"
#include "render/breakup.h"
#include "render/draw.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "foundation/colours.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "model/arrays.h"
#include "render/frame.h"
#include "render/image_tiles.h"
#include "scene/stereo.h"
#include "graphics/graphics.h"
#include "graphics/window_records.h"

// Holds the material table, a colour scheme and the setters for GL surface state. A material
// travels from its row in material_records through define_material into a display list, which
// bind_material then calls; editing a row shows no effect until it is defined and bound again. The
// commands name materials by letter through find_material. The state setters select the view
// window first, and those for blending and shading remember what they last set so that repeated
// requests cause no needless redraw. set_surfaces rewrites several materials when anaglyph drawing
// goes on or off.
double rgb_phases[3] = {0, 60, 120}, rgb_frequencies[3] = {1, 1, 1}, rgb_amplitudes[3] = {1, 1, 1};
double texture_alpha = 1.0;
bool doing_textures = false;
// Indexed by slot like material_records. define_material passes an entry's address to the graphics
// layer, and bind_material calls the list found there.
unsigned surface_dlist[material_slot_count] = {};

// Expands to 24 floats, with 102.2f at indices 0, 4, 8, 12, 14, 18 and 20 between the parts. The
// offsets specular_at to alpha_at below depend on this layout, so both must change together.
#define MAT(sr, sg, sb, dr, dg, db, ar, ag, ab, sh, er, eg, eb, al) \
    {102.2f, sr, sg, sb, 102.2f, dr, dg, db, 102.2f, ar, ag, ab, 102.2f, sh, 102.2f, er, eg, eb, 102.2f, al, 102.2f, 0, 0, 0}
// The row number is the slot number, so inserting or moving a row shifts the materials that the
// slot constants and initialize_surfaces refer to.
MaterialRecord material_records[material_slot_count] = {
    MAT(0.5f, 0.5f, 0.5f, 0.2f, 0.5f, 1.0f, 0.0f, 0.2f, 0.2f, 30.0f, 0.0f, 0.0f, 0.0f, 1.0f),    // smooth tubes
    MAT(1.0f, 1.0f, 1.0f, 0.9f, 0.5f, 0.0f, 0.3f, 0.3f, 0.0f, 30.0f, 0.4f, 0.2f, 0.0f, 1.0f),    // beads
    MAT(0.3f, 0.4f, 0.2f, 0.9f, 0.7f, 0.5f, 0.3f, 0.1f, 0.0f, 20.0f, 0.0f, 0.0f, 0.0f, 1.0f),    // arrows
    MAT(1.0f, 1.0f, 1.0f, 0.9f, 0.7f, 0.5f, 0.3f, 0.1f, 0.0f, 102.2f, 0.0f, 0.0f, 0.0f, 1.0f),   // molecules
    MAT(1.0f, 1.0f, 1.0f, 0.9f, 0.0f, 0.0f, 0.3f, 0.3f, 0.0f, 30.0f, 0.4f, 0.0f, 0.0f, 1.0f),    // highlighted beads
    MAT(0.0f, 0.0f, 0.0f, 0.3f, 0.1f, 0.0f, 0.06f, 0.04f, 0.0f, 30.0f, 0.0f, 0.0f, 0.0f, 0.5f),  // 4-d knot
    MAT(0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 30.0f, 0.0f, 0.0f, 0.0f, 1.0f),    // backdrop
    MAT(0.5f, 0.5f, 0.5f, 0.2f, 0.5f, 1.0f, 0.0f, 0.2f, 0.2f, 30.0f, 0.0f, 0.0f, 0.0f, 1.0f),    // cylinders
    MAT(0.5f, 0.27f, 0.0f, 0.5f, 0.5f, 0.5f, 0.3f, 0.3f, 0.3f, 20.0f, 0.15f, 0.08f, 0.0f, 1.0f), // clusters
    MAT(0.5f, 0.5f, 0.5f, 0.2f, 0.5f, 1.0f, 0.0f, 0.2f, 0.2f, 30.0f, 0.0f, 0.0f, 0.0f, 1.0f),    // right eye
    MAT(1.0f, 1.0f, 1.0f, 1.0f, 0.5f, 0.0f, 0.2f, 0.2f, 0.2f, 20.0f, 0.0f, 0.0f, 0.0f, 1.0f),    // DNA cones
    MAT(1.0f, 1.0f, 1.0f, 0.6f, 1.0f, 0.2f, 0.2f, 0.2f, 0.2f, 22.0f, 0.0f, 0.0f, 0.0f, 1.0f),    // utility sphere
    MAT(0.3f, 0.4f, 0.2f, 0.9f, 0.7f, 0.5f, 0.3f, 0.1f, 0.0f, 20.0f, 0.0f, 0.0f, 0.0f, 1.0f),    // map slabs
    MAT(0.3f, 0.4f, 0.2f, 0.9f, 0.7f, 0.5f, 0.3f, 0.1f, 0.0f, 20.0f, 0.0f, 0.0f, 0.0f, 1.0f),    // bones
};
#undef MAT

namespace {
// offsets of the parts of a record
constexpr int specular_at = 1, diffuse_at = 5, ambient_at = 9, shininess_at = 13, emission_at = 15, alpha_at = 19;

// GL's numbers for the blend factors and depth functions
constexpr int gl_zero = 0, gl_one = 1, gl_src_color = 0x0300, gl_one_minus_src_color = 0x0301,
              gl_src_alpha = 0x0302, gl_one_minus_src_alpha = 0x0303, gl_dst_alpha = 0x0304,
              gl_one_minus_dst_alpha = 0x0305, gl_dst_color = 0x0306, gl_one_minus_dst_color = 0x0307,
              gl_src_alpha_saturate = 0x0308;
constexpr int gl_never = 0x0200, gl_less = 0x0201, gl_equal = 0x0202, gl_lequal = 0x0203, gl_greater = 0x0204,
              gl_notequal = 0x0205, gl_gequal = 0x0206, gl_always = 0x0207;

// the faces material colours are set for: front only until the DNA-cone material is defined
bool both_faces = false;
// the blend pair and whether blending is on
int blend_source = gl_src_alpha, blend_destination = gl_one_minus_src_alpha;
// Lets set_blending_function recognise a request for the pair already in force and return without
// a redraw.
bool blending_on = false;
// The shading last chosen through set_shademodel, compared there to decide whether a redraw is
// needed.
bool flat_shading = false;
// the smooth-tube colouring kept while anaglyph drawing forces 1
int saved_smooth_tubes_colouring_mode = 1;

double clamp01(double v) { return v < 0 ? 0 : v > 1 ? 1 : v; }

// GL state belongs to a context, so the setters below call this before changing any.
void with_view_window() {
    select_view_window();
}
}  // namespace

// ---- materials

void bind_material(int n) {
    // A slot out of range is ignored without a message, so callers need not check it.
    if (!doing_graphics || n < 0 || n >= material_slot_count) return;
    graphics().call_list(surface_dlist[n]);
}

void define_material(int slot) {
    if (!doing_graphics || slot < 0 || slot >= material_slot_count) return;
    const float* m = material_records[slot];
    // A record has one alpha, which becomes the fourth component of all four colours.
    const float a = m[alpha_at];
    const float ambient[4] = {m[ambient_at], m[ambient_at + 1], m[ambient_at + 2], a};
    const float diffuse[4] = {m[diffuse_at], m[diffuse_at + 1], m[diffuse_at + 2], a};
    const float specular[4] = {m[specular_at], m[specular_at + 1], m[specular_at + 2], a};
    const float emission[4] = {m[emission_at], m[emission_at + 1], m[emission_at + 2], a};
    graphics().define_material(&surface_dlist[slot], both_faces, ambient, diffuse, specular, emission,
                               m[shininess_at]);
}

void initialize_surfaces() {
    if (!doing_graphics) return;
    // The list leaves out row 10, the DNA cones, which is defined last once both_faces is set.
    for (int slot : {0, 7, 5, 2, 1, 8, 6, 4, 3, 9, 11, 12, 13}) define_material(slot);
    // Stays true from here on, so a material redefined later, for instance by set_alpha, is set
    // for both faces as well.
    both_faces = true;
    define_material(dna_cone_slot);
}

int find_material(const char* name, int* slot, float** record) {
    int s;
    // Only the first letter counts, and case matters: "cyl" finds the cylinders and "C" the
    // clusters, "smoo" the smooth tubes and "S" the utility sphere. A null or empty name falls to
    // the default branch, which leaves *slot and *record untouched.
    switch (name ? name[0] : 0) {
    case 's': case 'L': s = smoothtube_slot; break;
    case 'b': s = bead_slot; break;
    case 'a': s = arrow_slot; break;
    case 'm': s = molecule_slot; break;
    case 'h': s = hbead_slot; break;
    case '4': s = four_d_knot_slot; break;
    case 'c': case 'k': s = cylinder_slot; break;
    case 'C': s = cluster_slot; break;
    case 'R': s = anaglyph_right_slot; break;
    case 'S': s = utility_sphere_slot; break;
    case 'q': s = qslabs_slot; break;
    default:
        snprintf(oi_comment, sizeof oi_comment, "unknown material `%s', choose from s b c a S C 4 q", name ? name : "");
        complain(oi_comment);
        return 0;
    }
    *slot = s;
    *record = material_records[s];
    return 1;
}

void new_set_material_rgb(const char* material, double r, double g, double b, const char* part, int nargs) {
    if (!doing_graphics) return;
    int offset = diffuse_at;
    // With two to four arguments the diffuse colour is set and the ambient follows it; with five,
    // the part letter picks a single component and the ambient is not derived.
    bool ambient_follows = true;
    if (nargs == 3 || nargs == 4) {
    } else if (nargs == 2) {
        g = 0;
    } else if (nargs == 5) {
        ambient_follows = false;
        // An empty or null part means diffuse, so the default branch is reached only with a real
        // letter to print.
        switch (part && part[0] ? part[0] : 'd') {
        case 'd': offset = diffuse_at; break;
        case 'e': offset = emission_at; break;
        case 's': offset = specular_at; break;
        case 'a': offset = ambient_at; break;
        default:
            snprintf(output_buffer, sizeof output_buffer,
                     "unknown material component `%c', choose from: d e s a\n", part[0]);
            complain(output_buffer);
            return;
        }
    } else {
        complain("Incorrect number of arguments.");
        return;
    }
    int slot;
    float* record;
    if (!find_material(material, &slot, &record)) return;
    const double c[3] = {clamp01(r), clamp01(g), clamp01(b)};
    for (int k = 0; k < 3; k++) record[offset + k] = static_cast<float>(c[k]);
    // The ambient colour is a fifth of the clamped value: a diffuse 0.5 gives an ambient 0.1.
    if (ambient_follows)
        for (int k = 0; k < 3; k++) record[ambient_at + k] = static_cast<float>(0.2 * c[k]);
    // The display list holds the old numbers, so it is remade first and then called to put the new
    // colour into effect.
    define_material(slot);
    bind_material(slot);
    par_dirty = 1;
}

void show_material_definition(const char* name, int npar) {
    // Without a parameter the smooth tubes are shown. Only the record is read, so this works
    // without graphics too.
    const char* which = npar == 0 ? "s" : name;
    int slot;
    float* m;
    if (!find_material(which, &slot, &m)) return;
    char text[400];
    snprintf(text, sizeof text,
             "SPECULAR  %.2f %.2f %.2f\nDIFFUSE   %.2f %.2f %.2f\nAMBIENT   %.2f %.2f %.2f\nSHININESS %.2f\n"
             "EMISSION  %.2f %.2f %.2f\nALPHA     %.2f\n",
             m[specular_at], m[specular_at + 1], m[specular_at + 2], m[diffuse_at], m[diffuse_at + 1],
             m[diffuse_at + 2], m[ambient_at], m[ambient_at + 1], m[ambient_at + 2], m[shininess_at], m[emission_at],
             m[emission_at + 1], m[emission_at + 2], m[alpha_at]);
    output_it(text);
}

void set_alpha(const char* name, double alpha, int) {
    if (!doing_graphics) return;
    with_view_window();
    // Alpha has no visible effect while blending is off, so it is switched on here together with
    // the usual source-alpha pair.
    graphics().enable(GLCapability::blend, true);
    graphics().blend_function(gl_src_alpha, gl_one_minus_src_alpha);
    int slot;
    float* m;
    if (!find_material(name, &slot, &m)) return;
    // A value out of range is refused, whereas new_set_material_rgb clamps its colours. The bounds
    // 0 and 1 are both allowed.
    if (alpha < 0 || alpha > 1) {
        complain("!bad value (%f) for alpha", alpha);
        return;
    }
    m[alpha_at] = static_cast<float>(alpha);
    define_material(slot);
    par_dirty = 1;
}

void set_surfaces() {
    if (anaglyph_drawing) {
        if (doing_graphics) {
            // Beads turn white, with the same one-fifth ambient that new_set_material_rgb would
            // derive.
            float* bead = material_records[bead_slot];
            for (int k = 0; k < 3; k++) {
                bead[diffuse_at + k] = 1.0f;
                bead[ambient_at + k] = 0.2f;
            }
            define_material(bead_slot);
            bind_material(bead_slot);
            par_dirty = 1;
        }
        // The count of 4 makes the ambient follow the brightness; the empty part string is not
        // read in that form.
        new_set_material_rgb("L", left_brightness, left_brightness, left_brightness, "", 4);
        new_set_material_rgb("R", right_brightness, right_brightness, right_brightness, "", 4);
        new_set_material_rgb("cyl", right_brightness, right_brightness, right_brightness, "", 4);
        if (doing_graphics) {
            // Arrows copy the bead colours, so this has to come after the beads were made white
            // above.
            float* arrow = material_records[arrow_slot];
            const float* bead = material_records[bead_slot];
            for (int k = 0; k < 3; k++) {
                arrow[diffuse_at + k] = bead[diffuse_at + k];
                arrow[ambient_at + k] = bead[ambient_at + k];
            }
            define_material(arrow_slot);
        }
        // The user's mode is kept before it is overridden, and the branch below puts it back when
        // anaglyph drawing ends.
        saved_smooth_tubes_colouring_mode = par_smooth_tubes_colouring_mode;
        par_smooth_tubes_colouring_mode = 1;
        saturation_reduction_value = anaglyph_saturation_value;
        return;
    }
    saturation_reduction_value = 1.0;
    par_smooth_tubes_colouring_mode = saved_smooth_tubes_colouring_mode;
    // These numbers repeat the specular, diffuse, emission and ambient defaults in
    // material_records, so a change to the table's cylinder, smooth-tube or bead rows belongs here
    // too. The count of 5 sets one part per call.
    new_set_material_rgb("cyl", 0.5, 0.5, 0.5, "s", 5);
    new_set_material_rgb("cyl", 0.2, 0.5, 1.0, "d", 5);
    new_set_material_rgb("smoo", 0.5, 0.5, 0.5, "s", 5);
    new_set_material_rgb("smoo", 0.2, 0.5, 1.0, "d", 5);
    new_set_material_rgb("bead", 0.9, 0.5, 0.0, "d", 5);
    new_set_material_rgb("bead", 0.4, 0.2, 0.0, "e", 5);
    new_set_material_rgb("bead", 0.3, 0.3, 0.0, "a", 5);
}

void set_break_up_function(int which) {
    // Choice 3 goes through set_broken_matrix, while the others assign the function pointer
    // directly. Any number not listed selects the plain break_up_stuff.
    switch (which) {
    case 2: pfun_break_up_stuff = break_up_stuff_2; break;
    case 3: set_broken_matrix(); break;
    case 4: pfun_break_up_stuff = break_up_stuff_4; break;
    default: pfun_break_up_stuff = break_up_stuff; break;
    }
}

// ---- colour schemes

unsigned RGB_Colour_2(double h, double s, double v, double* r, double* g, double* b) {
    // 7200 degrees are twenty full turns, so with whole-number frequencies the sine is unchanged:
    // -30 becomes 7170.
    if (h < 0) h += 7200;
    double c[3];
    for (int k = 0; k < 3; k++) {
        const double x = sin((h + rgb_phases[k]) * M_PI / 180.0 * rgb_frequencies[k]);
        // The sine is scaled by s and centred on v / 2. With the default phases and h = 90, s = v
        // = 1, the sines 1, 0.5 and -0.5 give red 1, green 0.75 and blue 0.25.
        c[k] = clamp01((x * s / 2 + v / 2) * rgb_amplitudes[k]);
    }
    if (anaglyph_drawing) {
        // Anaglyph drawing needs grey, as colour is what separates the two eyes; the example above
        // averages to about 0.67.
        const double mean = (c[0] + c[1] + c[2]) / 3;
        c[0] = c[1] = c[2] = mean;
    }
    if (r) *r = c[0];
    if (g) *g = c[1];
    if (b) *b = c[2];
    // Scaling truncates: 0.75 * 255 = 191.25 becomes 191. Red ends in the lowest byte and a full
    // alpha in the highest, so (1, 0.75, 0.25) packs to 0xff3fbfff.
    const unsigned R = static_cast<unsigned>(c[0] * 255) & 0xff, G = static_cast<unsigned>(c[1] * 255) & 0xff,
                   B = static_cast<unsigned>(c[2] * 255) & 0xff;
    return R | (G << 8) | (B << 16) | (0xffu << 24);
}

// ---- surface state

void set_blending_function(const char* source, const char* destination, int npar) {
    if (!doing_graphics) return;
    with_view_window();
    GraphicsServices& g = graphics();
    // Handled before the parameter count is checked, since `off` comes without a second word.
    if (source && source[0] && scom(source, "off")) {
        if (blending_on) par_dirty = 1;
        blending_on = false;
        blend_source = gl_src_alpha;
        blend_destination = gl_one_minus_src_alpha;
        g.enable(GLCapability::blend, false);
        g.blend_function(gl_src_alpha, gl_one_minus_src_alpha);
        return;
    }
    if (npar != 2) {
        complain("!needs two parameters");
        return;
    }
    // The two flags tell on which side a word is accepted: "dc" only as source, "sc" only as
    // destination, "sa" as either.
    struct Factor {
        const char* word;
        int factor;
        bool source_ok, destination_ok;
    };
    static const Factor factors[] = {
        {"zero", gl_zero, true, true},
        {"one", gl_one, true, true},
        {"dc", gl_dst_color, true, false},
        {"mdc", gl_one_minus_dst_color, true, false},
        {"sa", gl_src_alpha, true, true},
        {"msa", gl_one_minus_src_alpha, true, true},
        {"da", gl_dst_alpha, true, true},
        {"mda", gl_one_minus_dst_alpha, true, true},
        {"min-sa-mda", gl_src_alpha_saturate, true, false},
        {"min_sa_mda", gl_src_alpha_saturate, true, false},
        {"sc", gl_src_color, false, true},
        {"msc", gl_one_minus_src_color, false, true},
    };
    // Words must match exactly here, and an unknown one gives null. The destination is looked up
    // only once the source is known.
    const auto find = [](const char* w) -> const Factor* {
        for (const Factor& f : factors)
            if (strcmp(w, f.word) == 0) return &f;
        return nullptr;
    };
    const Factor* s = find(source);
    const Factor* d = s ? find(destination) : nullptr;
    if (!s || !d) {
        complain("!unknown blending functions");
        return;
    }
    if (!s->source_ok || !d->destination_ok) {
        complain("!illegal blending function");
        g.enable(GLCapability::blend, false);
        return;
    }
    // Nothing would change, so neither the graphics layer nor the redraw flag is touched.
    if (blending_on && s->factor == blend_source && d->factor == blend_destination) return;
    blend_source = s->factor;
    blend_destination = d->factor;
    if (par_verbose >= 2) {
        snprintf(output_buffer, sizeof output_buffer, "blending functions set to %d, %d\n", blend_source,
                 blend_destination);
        output_it(output_buffer);
    }
    g.blend_function(blend_source, blend_destination);
    g.enable(GLCapability::blend, true);
    blending_on = true;
    par_dirty = 1;
}

void set_zfunction(const char* word, int npar) {
    if (!doing_graphics) return;
    int f;
    // Testing npar first means the word is not read when no parameter was given; "less" is also
    // GL's own default.
    if (npar == 0 || !word[0] || scom(word, "less")) f = gl_less;
    else if (scom(word, "lequal")) f = gl_lequal;
    else if (scom(word, "equal")) f = gl_equal;
    else if (scom(word, "greater")) f = gl_greater;
    else if (scom(word, "notequal")) f = gl_notequal;
    else if (scom(word, "gequal")) f = gl_gequal;
    else if (scom(word, "never")) f = gl_never;
    else if (scom(word, "always")) f = gl_always;
    else {
        complain("unknown option `%s'", word);
        return;
    }
    with_view_window();
    graphics().depth_function(f);
    par_dirty = 1;
}

void set_shademodel(const char* word, int npar) {
    if (!doing_graphics) return;
    with_view_window();
    if (!word) word = "";
    if (npar == 0 || !word[0] || scom(word, "gouraud") || scom(word, "smooth")) {
        // Smooth shading is sent only when flat was chosen before, while flat is sent each time
        // but marks a redraw only on a change. An unknown word is ignored silently.
        if (flat_shading) {
            graphics().shade_model(false);
            flat_shading = false;
            par_dirty = 1;
        }
    } else if (scom(word, "flat")) {
        graphics().shade_model(true);
        if (!flat_shading) par_dirty = 1;
        flat_shading = true;
    }
}

void set_back_face(int on, int) {
    if (!doing_graphics) return;
    with_view_window();
    graphics().post_redisplay();
    // par_dirty is not set here; set_opengl_option does that after calling this.
    graphics().enable(GLCapability::cull_face, on != 0);
}

void set_depth_buffer_test(int on, int) {
    if (!doing_graphics) return;
    with_view_window();
    graphics().post_redisplay();
    graphics().enable(GLCapability::depth_test, on != 0);
    par_dirty = 1;
}

void set_silhouette(int on, int) {
    if (!doing_graphics) return;
    with_view_window();
    graphics().post_redisplay();
    // Only the flag changes here; the outlines themselves come from draw_silhouette_edges.
    show_silhouette_edges = on != 0;
}

// The knot drawn again as the outlines of its back faces only: those that stay visible beside the
// front faces are the silhouette. The width grows with a tiled image's tiles.
void draw_silhouette_edges() {
    GraphicsServices& g = graphics();
    // Line width, colour, culling, blending and polygon mode all change below, and the matching
    // pop restores them. New state changes belong between the two, or they would leak into later
    // drawing.
    g.push_all_attributes();
    // With an expansion factor of 3 the lines are 12 wide, which keeps their proportion in the
    // assembled image.
    g.line_width(4 * imtile_expansion_factor);
    g.colour(0, 0, 0, 1);
    g.cull_face_side(true);
    g.enable(GLCapability::cull_face, true);
    g.smoothing(true, true);
    g.blend_function(0x0302, 0x0303);  // source alpha, one minus source alpha
    g.enable(GLCapability::blend, true);
    // Mode 1 draws polygons as lines, so the knot's faces appear as outlines.
    g.polygon_mode(1);
    pfun_draw_knot();
    g.pop_attributes();
}

// ---- the drawing-mode letters

void knotDrawingMode(char* buffer) {
    // The buffer needs room for 11 characters: the ten letters and the closing zero. Letters come
    // in table order and not by bit value, so 0x1 and 0x10 together give "sb"; set bits without a
    // letter here are passed over, and no match leaves an empty string.
    static const struct {
        char letter;
        int bit;
    } shown[] = {{'s', 0x1}, {'c', 0x2}, {'b', 0x10}, {'p', 0x20}, {'l', 0x8},
                 {'C', 0x80}, {'D', 0x20000000}, {'S', 0x40000000}, {'E', 0x20000}, {'q', 0x10000}};
    int n = 0;
    for (const auto& s : shown)
        if (knot_drawing_mode & s.bit) buffer[n++] = s.letter;
    buffer[n] = 0;
}

void reset_texture_alpha() {
    texture_alpha = 1.0;
}
