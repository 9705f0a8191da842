// lighting.cpp — lights and GL options.
#include "render/lighting.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "foundation/colours.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "foundation/run_flags.h"
#include "render/draw.h"
#include "render/filled_polygon.h"
#include "render/materials.h"
#include "graphics/graphics.h"
#include "graphics/window_records.h"

// Keeps the program's own record of each GL light and passes it to the graphics layer when a light
// is switched on or changed while on. initialize_lighting creates the table, restores the defaults
// and lights light 0; the `light` command runs it on first use if the table is still missing.
// Property words edit the record chosen by defined_light, and turn_on_light is the route by which
// edited values are sent. The `glop` command shares only the graphics layer and the redraw flag
// with this, and passes several options on to other modules.
LightSource* light_table = nullptr;
int max_lights = 0;
int defined_light = 0;
int twosided_preference = 0;

namespace {
// Keeps the preference file from being read again when `light reset` repeats the initialisation.
bool lighting_preferences_read = false;
int lighting_init_count = 0;
std::string lighting_preference_path;

// The w of 0 in pos makes the default light directional, shining from +z.
const float ones[4] = {1, 1, 1, 1}, zerosn1[4] = {0, 0, 0, 1}, pos[4] = {0, 0, 1, 0};

void hand_over(int i) {
    const LightSource& l = light_table[i];
    graphics().set_light(i, l.diffuse, l.position, l.ambient, l.specular);
}

// Also false while the table does not exist yet, so callers need no separate null test.
bool valid(int i) { return light_table && i >= 0 && i < max_lights; }

float clamp01(double v) { return static_cast<float>(v < 0 ? 0 : v > 1 ? 1 : v); }
}  // namespace

void initialize_lighting() {
    GraphicsServices& g = graphics();
    if (!light_table) {
        max_lights = g.max_lights();
        // At least one record is requested, because calloc of zero bytes may return null and the
        // table would then look unmade on the next call.
        light_table = static_cast<LightSource*>(calloc(max_lights > 0 ? max_lights : 1, sizeof(LightSource)));
    }
    for (int i = 0; i < max_lights; i++) {
        LightSource& l = light_table[i];
        memcpy(l.ambient, zerosn1, sizeof l.ambient);
        memcpy(l.diffuse, ones, sizeof l.diffuse);
        memcpy(l.specular, ones, sizeof l.specular);
        memcpy(l.position, pos, sizeof l.position);
        l.on = 0;
        g.enable_light(i, false);
    }
    g.enable(GLCapability::lighting, true);
    lighting_init_count++;
    if (!lighting_preferences_read) {
        lighting_preferences_read = true;
        if (lighting_preference_path.empty())
            lighting_preference_path = std::string("Nodarium.app/Contents/Resources") + "/" +
                                       "macOS_OpenGL_Rendering_Problem_Twosided_Lighting_Workaround";
        if (par_debug_mode) {
            printf("Looking for lighting preferences in file `%s'.\n", lighting_preference_path.c_str());
            fflush(stdout);
        }
        FILE* f = open_regular_file(lighting_preference_path.c_str(), "r");
        if (f) {
            if (par_debug_mode) output_it("Reading lighting preferences.\n");
            int v;
            // The preference keeps its value when the file does not begin with an integer; any
            // non-zero number selects two-sided lighting below.
            if (fscanf(f, "%d", &v) == 1) twosided_preference = v;
            fclose(f);
        } else if (par_debug_mode) {
            output_it("File not found, using default.\n");
        }
    }
    g.light_model(-1, twosided_preference ? 1 : 0);
    if (lighting_init_count <= 1 && par_debug_mode)
        output_it(twosided_preference ? " *** Enabling twosided lighting to get around rendering bug!\n"
                                      : " *** Not using twosided lighting.\n");
    // This follows the loop that switches every light off, and it also hands the fresh defaults of
    // light 0 to the graphics layer.
    turn_on_light(0, 1);
    par_dirty = 1;
}

void turn_on_light(int i, int on) {
    if (!valid(i)) {
        complain("!Odious value of %d for parameter (should be from 0 to %d)", i, max_lights - 1);
        return;
    }
    LightSource& l = light_table[i];
    // A light that is already on is sent again in full; unsaturate_lights, brighten_lights and the
    // property words rely on this to make edits visible.
    if (on) {
        hand_over(i);
        graphics().enable_light(i, true);
        l.on = 1;
        par_dirty = 1;
    } else if (l.on) {
        // Reached only if the light was on, so switching off a dark light causes no redraw.
        graphics().enable_light(i, false);
        l.on = 0;
        par_dirty = 1;
    }
}

void unsaturate_lights() {
    for (int i = 0; i < max_lights; i++) {
        LightSource& l = light_table[i];
        if (!l.on) continue;
        // A plain average without weights: (1, 0.5, 0) becomes 0.5 in all three channels. Alpha is
        // left alone.
        const float mean = (l.diffuse[0] + l.diffuse[1] + l.diffuse[2]) / 3;
        l.diffuse[0] = l.diffuse[1] = l.diffuse[2] = mean;
        turn_on_light(i, 1);
    }
}

void brighten_lights(double d) {
    for (int i = 0; i < max_lights; i++) {
        LightSource& l = light_table[i];
        if (!l.on) continue;
        // A negative d darkens. Clamping can lose colour: (0.9, 0.5, 0.1) raised by 0.2 gives (1,
        // 0.7, 0.3), and lowering it by 0.2 again gives (0.8, 0.5, 0.1).
        for (int k = 0; k < 3; k++) l.diffuse[k] = clamp01(l.diffuse[k] + d);
        turn_on_light(i, 1);
    }
}

void show_light_info(int i) {
    if (!valid(i)) return;
    const LightSource& l = light_table[i];
    snprintf(output_buffer, sizeof output_buffer, "light define %d %% currently %s\n", i, l.on ? "on" : "off");
    output_it(output_buffer);
    snprintf(output_buffer, sizeof output_buffer,
             "light ambient %.2f %.2f %.2f %.2f  %% R G B A\nlight colour %.2f %.2f %.2f %.2f  %% R G B A\n"
             "light specular %.2f %.2f %.2f %.2f  %% R G B A\nlight position %.2f %.2f %.2f %.2f  %% x y z w\n",
             l.ambient[0], l.ambient[1], l.ambient[2], l.ambient[3], l.diffuse[0], l.diffuse[1], l.diffuse[2],
             l.diffuse[3], l.specular[0], l.specular[1], l.specular[2], l.specular[3], l.position[0], l.position[1],
             l.position[2], l.position[3]);
    output_it(output_buffer);
}

void set_lighting_model(const char* word) {
    GraphicsServices& g = graphics();
    if (word[0] && scom(word, "local")) {
        // The first argument carries the viewer setting and the second the sidedness; each branch
        // passes -1 for the one it is not about.
        g.light_model(1, -1);
        output_it("Lighting model set to local viewer.\n");
    } else if (word[0] && scom(word, "infinite")) {
        g.light_model(0, -1);
        output_it("Lighting model set to infinite viewer.\n");
    } else if (word[0] && scom(word, "twosided")) {
        g.light_model(-1, 1);
        output_it("Lighting model set to twosided.\n");
    } else if (word[0] && scom(word, "onesided")) {
        g.light_model(-1, 0);
        output_it("Lighting model set to onesided.\n");
    } else {
        snprintf(output_buffer, sizeof output_buffer,
                 "Unknown option: `%s' (choose from: local infinite twosided onesided)\n", word);
        output_it(output_buffer);
        // Leaves before the redisplay request, as nothing has changed.
        return;
    }
    g.post_redisplay();
}

void set_lighting_properties(const char* word, const char* word2, int i2, int i3, double d2, double d3, double d4,
                             double d5, int npar) {
    if (!doing_graphics) return;
    // GL state belongs to the current context, so the view window is selected before any light is
    // touched.
    select_view_window();
    if (!light_table) initialize_lighting();
    if (!word) word = "";
    if (!word2) word2 = "";
    if (npar == 0) {
        show_light_info(defined_light);
        return;
    }
    const auto is = [word](const char* k) { return word[0] && scom(word, k); };
    const float rgba[4] = {static_cast<float>(d2), static_cast<float>(d3), static_cast<float>(d4),
                           static_cast<float>(d5)};
    // `define` accepts 0 to 7 whatever the table's size, so l is null if the table is shorter, and
    // the property words then change nothing.
    LightSource* l = valid(defined_light) ? &light_table[defined_light] : nullptr;
    // An edit to a light that is off stays in its record and reaches the graphics layer when the
    // light is switched on.
    const auto set = [&](float* what, const float v[4]) {
        if (!l) return;
        memcpy(what, v, 4 * sizeof(float));
        if (l->on) turn_on_light(defined_light, 1);
    };
    const auto switch_lights = [&](int on) {
        // npar counts the word itself: `light on` acts on the defined light, `light on 2` on light
        // 2, and `light on all` on the whole table.
        if (npar == 1) {
            turn_on_light(defined_light, on);
        } else if (word2[0] && scom(word2, "all")) {
            for (int i = 0; i < max_lights; i++) turn_on_light(i, on);
        } else {
            turn_on_light(i2, on);
        }
    };
    if (is("ambient")) {
        if (l) set(l->ambient, rgba);
    } else if (is("info")) {
        // The output reads as commands that rebuild the state: all lights off, then for each lit
        // one its definition followed by `light on`.
        output_it("light off all\n");
        for (int i = 0; i < max_lights; i++) {
            if (!light_table[i].on) continue;
            show_light_info(i);
            output_it("light on %d\n", i);
        }
    } else if (is("colour") || is("color") || is("diffuse")) {
        if (l) set(l->diffuse, rgba);
    } else if (is("specular")) {
        if (l) set(l->specular, rgba);
    } else if (is("hcolour") || is("hcolor")) {
        double r, g, b;
        // The three numbers go through the current colour scheme's function; alpha is fixed at 1
        // and d5 is not used.
        pfun_RGB_Colour(d2, d3, d4, &r, &g, &b);
        const float c[4] = {static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), 1.0f};
        if (l) set(l->diffuse, c);
    } else if (is("position")) {
        // The word counts in npar, so x y z alone makes 4 and w becomes 1, a positional light; a
        // fifth parameter supplies w.
        const float p[4] = {rgba[0], rgba[1], rgba[2], npar >= 5 ? rgba[3] : 1.0f};
        if (l) set(l->position, p);
    } else if (is("attenuation") || is("spotlight") || is("spotdirection")) {
        complain("!Not implemented yet.");
    } else if (is("model")) {
        set_lighting_model(word2);
    } else if (is("define")) {
        if (i2 < 0 || i2 > 7) {
            complain("!Out of range error for parameter.");
            return;
        }
        defined_light = i2;
        if (par_verbose >= 2) output_it("defining light %d\n", defined_light);
    } else if (is("on")) {
        switch_lights(1);
    } else if (is("bind")) {
        if (npar == 1) return;
        // Here the light number is the third parameter, i3, and not i2 as for `on`.
        if (npar == 3) turn_on_light(i3, 1);
        else complain("!wrong number (%d) of parameters", npar);
    } else if (is("off") || is("unbind")) {
        switch_lights(0);
    } else if (is("unsat")) {
        unsaturate_lights();
    } else if (is("brighten")) {
        brighten_lights(d2);
    } else if (is("reset")) {
        initialize_lighting();
    }
}

void set_opengl_option(const char* option, const char* word, int, int i2, double, double, int npar) {
    if (!doing_graphics) return;
    select_view_window();
    if (!option) option = "";
    if (!word) word = "";
    GraphicsServices& g = graphics();
    const auto is = [option](const char* k) { return option[0] && scom(option, k); };
    if (is("polygonmode")) {
        // The first letter decides: p for points, l for lines, f for filled. Any other letter
        // leaves the mode as it was.
        if (word[0] == 'p') g.polygon_mode(0);
        else if (word[0] == 'l') g.polygon_mode(1);
        else if (word[0] == 'f') g.polygon_mode(2);
    } else if (is("shademodel")) {
        // The option word is taken off the count, so that `glop shademodel` alone arrives as 0 and
        // selects smooth shading.
        set_shademodel(word, npar - 1);
    } else if (is("reset")) {
        g.polygon_mode(2);
        g.shade_model(false);
    } else if (is("backface")) {
        set_back_face(i2, npar);
    } else if (is("swapbuffers")) {
        g.swap_buffers();
    } else if (is("silhouette")) {
        set_silhouette(i2, npar);
    } else if (is("tess")) {
        setTessWindingRule(i2);
    } else {
        complain("!Unknown option, choose from: polygonmode  shademodel  backface\nsilhouette  tess  reset");
        // Returns ahead of the redraw flag, which the recognised options share below.
        return;
    }
    par_dirty = 1;
}

void draw_lights() {}

void reset_lighting_and_texturing() {
    // Cleared before the graphics test, so the flag is right in runs without graphics too.
    doing_textures = false;
    if (!doing_graphics) return;
    graphics().enable(GLCapability::lighting, true);
    graphics().enable(GLCapability::texture_2d, false);
}
