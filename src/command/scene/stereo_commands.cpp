// stereo_commands.cpp — the commands of DISPATCH_anaglyph and DISPATCH_stereo: `anaglyph`, anaglyph
// drawing with its masks, brightness and saturation, and `aa`, the stereo camera.
#include "command/scene/stereo_commands.h"

#include <cstdio>
#include <cstring>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "graphics/graphics.h"
#include "graphics/window_records.h"
#include "render/materials.h"
#include "render/view.h"
#include "scene/display_options.h"
#include "scene/stereo.h"

namespace {
using Words = char[][command_word_size];

void print_camera() {
    const StereoCamera& c = camera;
    snprintf(comment, sizeof comment, "Eye: %.3f %.3f %.3f\nDir: %.3f %.3f %.3f\nUp:  %.3f %.3f %.3f\n", c.position[0],
             c.position[1], c.position[2], c.direction[0], c.direction[1], c.direction[2], c.up[0], c.up[1], c.up[2]);
    output_it(comment);
}

void aa_command(Words, int*, double* reals, unsigned char*, int npar) {
    if (npar == 9) set_stereo_camera(reals, reals + 3, reals + 6);
    print_camera();
    refreshWindow(0);
}

// Each eye loads its own frustum and camera, and the frame's overlays load unit matrices: the projection
// and view found on the way in are put back on the way out.
struct ViewBeforeStereo {
    bool held = false;
    double projection[16], modelview[16];
    int width = 0, height = 0, projection_mode = 0;
} view_before_stereo;

void remember_view_before_stereo() {
    view_before_stereo.held = false;
    if (!view_window_ready()) return;
    select_view_window();
    GraphicsServices& g = graphics();
    g.read_projection(view_before_stereo.projection);
    g.read_modelview(view_before_stereo.modelview);
    view_before_stereo.width = view_window_width;
    view_before_stereo.height = view_window_height;
    view_before_stereo.projection_mode = tr_projection_mode;
    view_before_stereo.held = true;
}

void restore_view_after_stereo() {
    if (!view_before_stereo.held || !view_window_ready()) return;
    view_before_stereo.held = false;
    select_view_window();
    GraphicsServices& g = graphics();
    g.load_matrix(false, view_before_stereo.modelview);
    tr_projection_mode = view_before_stereo.projection_mode;
    // a window reshaped meanwhile needs the projection made again for its new shape
    if (view_window_width == view_before_stereo.width && view_window_height == view_before_stereo.height)
        g.load_matrix(true, view_before_stereo.projection);
    else
        reset_ortho_persp();
    current_projection_needs_update = 1;
}

void anaglyph_on(int npar, const double* reals) {
    if (npar == 3) {
        left_brightness = reals[1];
        right_brightness = reals[2];
    }
    // the saturation is saved only on the way in, so a second `on' keeps the user's value
    if (!anaglyph_drawing) saved_par_saturation = par_saturation;
    if (!anaglyph_drawing && !drawing_in_stereo) remember_view_before_stereo();
    par_saturation = 0;
    anaglyph_drawing = 1;
    set_surfaces();
    init_3d_display_options(1);
    output_it("\n\n *** Anaglyph stereo mode. Use ");
    output_it(anaglyph_mask[0][0] ? "red " : "blue (or cyan) ");
    output_it("filter over left eye, ");
    output_it(anaglyph_mask[1][2] ? "blue (or cyan) " : "red ");
    output_it("over right eye.\n");
    // no panel has a button that ends anaglyph drawing, so the notice names the command alone
    output_it("     To exit anaglyph mode, enter the command `anag off'.\n");
}

void anaglyph_command(Words words, int*, double* reals, unsigned char*, int npar) {
    const char* w = words[1];
    select_view_window();
    par_dirty = 1;
    if (scom(w, "init") || scom(w, "on")) {
        anaglyph_on(npar, reals);
    } else if (scom(w, "z")) {
        if (npar >= 2 && reals[1] > 0) anaglyph_znear = reals[1];
        if (npar >= 3 && reals[2] > 0) anaglyph_zscreen = reals[2];
        if (npar >= 4 && reals[3] > 0) anaglyph_zfar = reals[3];
        snprintf(comment, sizeof comment, "Z settings: znear = %.2f, zscreen = %.2f, zfar = %.2f\n", anaglyph_znear,
                 anaglyph_zscreen, anaglyph_zfar);
        output_it(comment);
    } else if (scom(w, "eye")) {
        if (npar >= 2) {
            anaglyph_eye_spacing = reals[1];
            output_it("eye spacing = %.2f\n", anaglyph_eye_spacing);
            stereo_set_eye_spacing(anaglyph_eye_spacing);
            refreshWindow(0);
        } else {
            output_it("eye spacing = %.2f\n", anaglyph_eye_spacing);
        }
    } else if (scom(w, "left") || scom(w, "right")) {
        refreshWindow(0);
        set_stereo_eye(scom(w, "left") ? 0 : 1);
    } else if (scom(w, "new")) {
        new_stereo_method = 1;
        output_it("new\n");
        reset_stereo_camera(view_window_width, view_window_height);
        refreshWindow(0);
    } else if (scom(w, "old")) {
        new_stereo_method = 0;
        output_it("old\n");
        refreshWindow(0);
    } else if (scom(w, "stayon")) {
        complain("!Option `stayon' is now obsolete.");
    } else if (scom(w, "off")) {
        // restoring from off would put back a saturation saved long ago
        const bool was_on = anaglyph_drawing != 0;
        if (was_on) par_saturation = saved_par_saturation;
        anaglyph_drawing = 0;
        if (was_on && !drawing_in_stereo) restore_view_after_stereo();
        set_surfaces();
        init_3d_display_options(0);
    } else if (scom(w, "sat")) {
        if (npar >= 2) anaglyph_saturation_value = reals[1];
        output_it("Anaglyph saturation value set to %f.\n", anaglyph_saturation_value);
    } else if (strchr(w, '.')) {
        refreshWindow(0);
        set_anaglyph_masks(w);
    } else {
        complain("!unrecognized option");
    }
}
}  // namespace

void DISPATCH_anaglyph() {
    commandDispatch::addCallback("anaglyph", anaglyph_command);
    commandDispatch::addCallback("anag", anaglyph_command);
}

void DISPATCH_stereo() { commandDispatch::addCallback("aa", aa_command); }
