// backdrop.cpp — the backdrop and the background image.
#include "scene/backdrop.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "foundation/colours.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "graphics/graphics.h"
#include "graphics/window_records.h"
#include "scene/render_services.h"
#include "scene/stereo.h"

int show_background_image = 0;
bool trigger_alpha_on_colour = false;
// Red sits in the lowest byte, so 0xff884422 is red 34, green 68, blue 136. Corners 0 and 1 are
// the lower ones, 2 and 3 the upper.
unsigned backdrop_colour[4] = {0xff884422u, 0xff884422u, 0xff330033u, 0xff330033u};
double backdrop_v[4][3] = {};
int use_compute_backdrop_v = 1;
unsigned bgimage_tex = 0;
double bgimage_ll[3] = {0, 0, 0}, bgimage_ur[3] = {0, 0, 0};
double bgimage_scale = 10.0, bgimage_default_scale = 54.0, bgimage_default_scale_multiplier = 1.0;
int bgimage_autofit = 1;
double bgiscale = 1.0, bgimage_z = -6.0;
int r_alpha = 0, g_alpha = 0, b_alpha = 0;
unsigned skybox_tex[6] = {0, 0, 0, 0, 0, 0};
int skybox_initialized = 0;

namespace {
// Each channel is cut to its low 8 bits, not clamped, so 256 would become 0. Alpha is set to 255
// whatever the colour.
unsigned pack(int r, int g, int b) {
    return (static_cast<unsigned>(r) & 255) | (static_cast<unsigned>(g) & 255) << 8 |
           (static_cast<unsigned>(b) & 255) << 16 | 0xff000000u;
}
}  // namespace

namespace {
constexpr int format_rgb = 0x1907, format_rgba = 0x1908;

void load_bgimage(const char* name, double scale, int side) {
    GraphicsServices& g = graphics();
    // The old image goes before the new one is read, so after a failed load there is no image, and
    // the zero name makes the drawing functions return at once.
    if (bgimage_tex) g.delete_texture(bgimage_tex);
    bgimage_tex = 0;
    // Texture names belong to a graphics context, so the view window has to be current before the
    // new texture is made.
    select_view_window();
    if (!scene_render.load_background_pixels) return;
    const int key[3] = {r_alpha, g_alpha, b_alpha};
    int width = 0, height = 0;
    unsigned char* pixels =
        scene_render.load_background_pixels(name, &width, &height, key, trigger_alpha_on_colour, side);
    if (!pixels) return;
    bgimage_tex = g.make_texture(pixels, width, height, format_rgba);
    g.texture_generation(0);
    if (par_verbose) {
        snprintf(comment, sizeof comment, "Background texture image of size %d x %d loaded from file `%s' (%d).\n",
                 width, height, name, static_cast<int>(bgimage_tex));
        output_it(comment);
    }
    // Autofit cancels the pixel width, so each image spans 1280 / scale units: one 640 pixels wide
    // at scale 10 gets fit 2 and runs from -64 to 64. The height uses the same factor, which keeps
    // the proportions.
    const double fit = bgimage_autofit == 1 && width > 0 ? 1280.0 / width : 1.0;
    bgimage_ll[0] = -width / 2.0 / scale * fit;
    bgimage_ll[1] = -height / 2.0 / scale * fit;
    bgimage_ur[0] = width / 2.0 / scale * fit;
    bgimage_ur[1] = height / 2.0 / scale * fit;
    // Each load puts the image back at depth 0, so a depth has to be given after the image it is
    // meant for.
    bgimage_ll[2] = bgimage_ur[2] = 0;
    // The loader hands over ownership of the pixels and must have allocated them with new[].
    delete[] pixels;
}
}  // namespace

// The setting words are tried first, and what matches none of them is taken as an image name. The
// count is part of the match: "scale" without a value falls through and is loaded as a file.
void set_bgimage(const char* a, const char* b, const char* c, int count) {
    if (count < 1) {
        output_it("\n");
        return;
    }
    if (strcmp(a, "alpha") == 0) {
        if (count >= 2 && b[0] == 'o' && (strcmp(b, "on") == 0 || strcmp(b, "off") == 0)) {
            trigger_alpha_on_colour = strcmp(b, "on") == 0;
            output_it("bgimage alpha turned ");
            if (!trigger_alpha_on_colour) {
                output_it("off\n");
            } else {
                snprintf(comment, sizeof comment, "on, setting pixels with colour rgbi:%d/%d/%d to transparent\n",
                         r_alpha, g_alpha, b_alpha);
                output_it(comment);
            }
        } else {
            complain("!odious use of command");
        }
        return;
    }
    if (strcmp(a, "scale") == 0 && count == 2) {
        bgimage_default_scale = atof(b);
        output_it("default scale set to %f\n", bgimage_default_scale);
        return;
    }
    if (strcmp(a, "multiplier") == 0 && count == 2) {
        bgimage_default_scale_multiplier = atof(b);
        output_it("default image scale multiplier set to %f\n", bgimage_default_scale_multiplier);
        return;
    }
    // Without a value this only reports the depth, though it still asks for a redraw.
    if (strcmp(a, "depth") == 0 && count <= 2) {
        if (count == 2) bgimage_ll[2] = bgimage_ur[2] = atof(b);
        output_it("image depth is %f\n", bgimage_ll[2]);
        par_dirty = 1;
        return;
    }
    double scale = bgimage_scale;
    if (count >= 2) {
        const double given = atof(b);
        // A scale of 0 stands for the default, and so does a word that is not a number, because
        // atof returns 0 for it. With default 54 and multiplier 2, "0" gives 108 and "20" gives
        // 40. The product is what gets stored, so a later load without a scale reuses it and is
        // not multiplied again.
        scale = (given == 0 ? bgimage_default_scale : given) * bgimage_default_scale_multiplier;
        bgimage_scale = scale;
        output_it("bgimage_scale set to %f", bgimage_scale);
        // "bg" is the short form the users have always typed
        if (count >= 3 && (scom(c, "background") || strcmp(c, "bg") == 0)) {
            output_it(", image used as a background\n");
            show_background_image = 1;
        } else {
            output_it("\n");
        }
    }
    // A zero multiplier can still produce a zero scale, and load_bgimage divides by it.
    if (scale == 0) scale = 1;
    // The third argument is read as a side number only for the name "*"; with other names it can
    // only be the background word.
    load_bgimage(a, scale, strcmp(a, "*") == 0 && count >= 3 ? atoi(c) : 0);
    par_dirty = 1;
}

void draw_bgimage() {
    if (!bgimage_tex) return;
    GraphicsServices& g = graphics();
    // White leaves the texture's own colours unchanged when they are multiplied by the current
    // colour.
    g.colour(1, 1, 1, 1);
    g.bind_texture(bgimage_tex);
    g.enable(GLCapability::texture_2d, true);
    // bgiscale stretches the image's own depth but not the offset: depth 2 with a bgiscale of 1.5
    // and an offset of -6 gives -3.
    const double z = bgiscale * bgimage_ll[2] + bgimage_z;
    const double corners[4][2] = {{bgimage_ll[0], bgimage_ll[1]},
                                  {bgimage_ur[0], bgimage_ll[1]},
                                  {bgimage_ur[0], bgimage_ur[1]},
                                  {bgimage_ll[0], bgimage_ur[1]}};
    const double uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    g.begin_primitive(0);
    for (int k = 0; k < 4; k++) {
        g.tex_coord(uv[k]);
        const double v[3] = {bgiscale * corners[k][0], bgiscale * corners[k][1], z};
        g.vertex(v);
    }
    g.end_primitive();
    g.enable(GLCapability::texture_2d, false);
}

void draw_background_image() {
    if (!bgimage_tex) return;
    GraphicsServices& g = graphics();
    // Both states are read first and put back at the end, so the caller's settings survive. With
    // the depth test off nothing is written to the depth buffer either, so the image cannot hide
    // what is drawn after it.
    const bool depth = g.is_enabled(GLCapability::depth_test), lighting = g.is_enabled(GLCapability::lighting);
    g.enable(GLCapability::depth_test, false);
    g.enable(GLCapability::lighting, false);
    draw_bgimage();
    g.enable(GLCapability::depth_test, depth);
    g.enable(GLCapability::lighting, lighting);
}

// Returns 0 at the first face that fails to load. Faces before it have already been replaced, and
// skybox_initialized keeps its earlier value.
int init_skybox() {
    static const char* const faces[6] = {"up.ppm", "dn.ppm", "bk.ppm", "ft.ppm", "lf.ppm", "rt.ppm"};
    if (!scene_render.load_background_pixels) return 0;
    const int key[3] = {0, 0, 0};
    for (int k = 0; k < 6; k++) {
        int width = 0, height = 0;
        unsigned char* pixels = scene_render.load_background_pixels(faces[k], &width, &height, key, false, 0);
        if (!pixels) return 0;
        // the faces are opaque: the RGB texture of the RGBA pixels
        std::vector<unsigned char> rgb(static_cast<size_t>(width) * height * 3);
        for (size_t p = 0; p < rgb.size() / 3; p++)
            for (int c = 0; c < 3; c++) rgb[3 * p + c] = pixels[4 * p + c];
        delete[] pixels;
        // The old face is deleted only once its replacement has been read, so a failed load leaves
        // it usable, and repeated calls do not pile up textures.
        if (skybox_tex[k]) graphics().delete_texture(skybox_tex[k]);
        skybox_tex[k] = graphics().make_texture(rgb.data(), width, height, format_rgb);
    }
    skybox_initialized = 1;
    return 1;
}

// The word is a property letter followed by a corner letter: "ca" colours corner 0 and "pd" places
// corner 3. Only the argument that belongs to the property is used, spec for a colour and x, y, z
// for a position.
void set_backdrop(const char* word, const char* spec, double x, double y, double z, int count) {
    if (count < 1 || !word || !*word) return;
    if (scom(word, "all")) return;
    const char property = word[0];
    if (property != 'c' && property != 'p') {
        complain("!unknown option `%c'", property);
        return;
    }
    // A word of one letter has its terminating zero here, which gives a negative corner and is
    // refused.
    const int corner = word[1] - 'a';
    if (corner < 0 || corner > 3) {
        complain("!Bad value for index.");
        return;
    }
    if (property == 'c') {
        char s[colour_name_room];
        // A null spec becomes an empty name, and one too long for the buffer is cut off.
        snprintf(s, sizeof s, "%s", spec ? spec : "");
        int r = 0, g = 0, b = 0;
        if (!get_colour_by_name(s, &r, &g, &b)) return;
        // Anaglyph pictures use colour to separate the eyes, so the backdrop is reduced to the
        // mean grey: 34, 68, 136 becomes 79.
        if (anaglyph_drawing) r = g = b = (r + g + b) / 3;
        backdrop_colour[corner] = pack(r, g, b);
    } else {
        // A position set here lasts only while use_compute_backdrop_v is 0; otherwise the next
        // draw_backdrop computes it anew.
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
    // The corners run anticlockwise from the lower left, the order the colours use. A viewport of
    // 0, 0, 800, 600 gives (0,0), (800,0), (800,600), (0,600).
    const double corners[4][2] = {{1.0 * v[0], 1.0 * v[1]},
                                  {1.0 * v[0] + v[2], 1.0 * v[1]},
                                  {1.0 * v[0] + v[2], 1.0 * v[1] + v[3]},
                                  {1.0 * v[0], 1.0 * v[1] + v[3]}};
    for (int k = 0; k < 4; k++) {
        // Window depth 1 is the far plane; 0.999 lies just inside it, so the backdrop is not
        // clipped away yet stays behind nearly everything else.
        double w[3] = {corners[k][0], corners[k][1], 0.999};
        scene_unproject_camera(backdrop_v[k], w);
    }
}

void draw_backdrop() {
    if (!doing_graphics) return;
    // Done at each draw, because the positions depend on the viewport and camera of the moment.
    compute_backdrop_v();
    GraphicsServices& g = graphics();
    g.begin_primitive(1);
    for (int k = 0; k < 4; k++) {
        double r, gr, b;
        get_colours(static_cast<int>(backdrop_colour[k]), &r, &gr, &b);
        // With smooth shading the graphics library blends the four corner colours across the area,
        // which makes the gradient.
        g.colour(static_cast<float>(r), static_cast<float>(gr), static_cast<float>(b), 1.0f);
        g.vertex(backdrop_v[k]);
    }
    g.end_primitive();
}

// The choice depends on anaglyph_drawing at the moment of the call, so after that flag changes
// another call is needed for the colours to follow. Corner positions are left alone.
void reset_backdrop_colours() {
    const unsigned lower = anaglyph_drawing ? pack(85, 85, 85) : pack(34, 68, 136);
    const unsigned upper = anaglyph_drawing ? pack(41, 41, 41) : pack(51, 0, 51);
    backdrop_colour[0] = backdrop_colour[1] = lower;
    backdrop_colour[2] = backdrop_colour[3] = upper;
}
