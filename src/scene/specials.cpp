// specials.cpp — the special flags, their names and the two frame hooks.
#include "scene/specials.h"

#include <cstdio>
#include <cstring>

#include "dynamics/rotors.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "foundation/ui_state.h"
#include "graphics/graphics.h"
#include "graphics/lines.h"
#include "graphics/window_records.h"
#include "lattice/lattice_sites.h"
#include "model/arrays.h"
#include "scene/fourd/spin.h"
#include "scene/orientation.h"
#include "scene/render_services.h"
#include "scene/stereo.h"
#include "workbench/scenery.h"
#include "workbench/worm.h"

// Turns the words of `show` into bits of special_mode and draws what those bits select.
// set_special_mode and the panel callback follow changes of the flags; a frame then goes through
// two hooks, draw_specials for things placed in the scene and draw_specials_camera for readouts
// fixed to the view. The first hook may leave the lighting attribute saved, so the second must
// follow it, and specials_pushed_lighting carries that debt between them. Lit specials are drawn
// first, because the first hook switches lighting off for the rest.
double ochmax = 254.0;
int shadowComponent = 0;
unsigned special_mode_pushed = 0;
bool specials_pushed_lighting = false;

namespace {
// the last value set by name, to raise par_dirty only on a real change
unsigned special_mode_by_name = 0;

// Some bits answer to two words: frames and fps share 0x80000, iters and ips 0x100000, swrithe and
// acn 0x100, so switching one switches the other. Bit 0 on command marks a word that is known but
// owns no flag.
struct SpecialName {
    const char* name;
    unsigned bit;
};
// the lookup order decides the abbreviations: "a" attitude, "c" the refused command, "s" spin, ...
const SpecialName special_names[] = {
    {"spin", 0x20000},     {"labels", 0x1},        {"faxes", 0x8000},    {"command", 0},
    {"attitude", 0x1000},  {"xings", 0x10},        {"monitor", 0x800000}, {"worms", 0x10000000},
    {"axes", 0x2},         {"backdrop", 0x800},    {"splines", 0x2000000}, {"sphere", 0x400},
    {"grid", 0x4},         {"bgimage", 0x2000},    {"rotors", 0x20000000}, {"bfacf", 0x40000000},
    {"energy", 0x40},      {"euler", 0x80},        {"lenrat", 0x10000},  {"tholders", 0x20},
    {"rog", 0x200},        {"cofmass", 0x40000},   {"frames", 0x80000},  {"fps", 0x80000},
    {"iters", 0x100000},   {"ips", 0x100000},      {"cpanel", 0x200000}, {"orientation", 0x8},
    {"swrithe", 0x100},    {"acn", 0x100},         {"skybox", 0x400000}, {"clipplane", 0x4000},
    {"vwt", 0x1000000},
};

// The first matching entry wins, so "sp" gives spin and "spl" is needed to reach splines; a new
// keyword placed early can take over abbreviations of later ones. A lone sign such as "+" arrives
// here as an empty name and gets null.
const SpecialName* special_named(const char* name) {
    if (!*name) return nullptr;
    for (const SpecialName& s : special_names)
        if (scom(name, s.name)) return &s;
    return nullptr;
}

}  // namespace

unsigned special_bit_named(const char* name) {
    const SpecialName* s = special_named(name ? name : "");
    return s ? s->bit : 0;
}

void set_special_mode(const char* word, const char*, int npar) {
    if (!word || !*word) return;
    if (par_debug_mode) {
        snprintf(output_buffer, sizeof output_buffer, ">%s< %d\n", word, npar);
        output_it(output_buffer);
    }
    enum { toggle, set, clear, replace } how = replace;
    const char* name = word + 1;
    switch (word[0]) {
    case '!':
    case '~': how = toggle; break;
    case '+': how = set; break;
    case '-': how = clear; break;
    case '.': output_it("%d\n", static_cast<int>(special_mode)); return;
    default:
        how = replace;
        name = word;
        special_mode = 0;
        break;
    }
    const SpecialName* s = special_named(name);
    if (s && strcmp(s->name, "command") == 0) {
        output_it("option `command' has been removed\n");
        return;
    }
    // Clearing needs no skybox, so only the other forms prepare one; if that fails, the command
    // ends before the bit can be switched on.
    if (s && strcmp(s->name, "skybox") == 0 && how != clear && !init_skybox()) return;
    const unsigned bit = s ? s->bit : 0;
    unsigned mode = static_cast<unsigned>(special_mode);
    // An unknown name has bit 0, which changes nothing for toggle, set and clear, while as a
    // replacing word it turns everything off. With mode 0x6, "!grid" gives 0x6 ^ 0x4 = 0x2 and
    // "-axes" gives 0x4.
    switch (how) {
    case toggle: mode ^= bit; break;
    case set: mode |= bit; break;
    case clear: mode &= ~bit; break;
    case replace: mode = bit; break;
    }
    special_mode = static_cast<int>(mode);
    if (par_debug_mode) {
        snprintf(output_buffer, sizeof output_buffer, "special mode: 0x%x.\n", mode);
        output_it(output_buffer);
    }
    if (mode != special_mode_by_name) par_dirty = 1;
    special_mode_by_name = mode;
    show_utility_sphere = (mode & 0x400) ? 1 : 0;
}

void reset_specials() {
    if (!doing_graphics) return;
    reset_backdrop_colours();
    graphics().line_width(1.0);
    // The renderer's record of the line width is optional; where it exists it must agree with the
    // width just set.
    if (scene_render.current_line_width) *scene_render.current_line_width = 1.0;
    graphics().smoothing(true, false);
}

void set_special_mode_from_panel(int old, int* value) {
    if (!value) return;
    show_utility_sphere = (*value & 0x400) ? 1 : 0;
    if (*value != old) refresh_view_window();
}

void do_special_mouse(int button, int x, int y) {
    if (!(static_cast<unsigned>(special_mode) & 0x20000)) return;
    spin_plane_mouse_init(button, x, y);
    set_nodarium_mode(10);
}

// Bit 8 gates the whole rotor and bit 2 its handle, so flags 8 draw the path alone and flags 10
// the path with the handle. Bits 1 and 4 only pass options on to the drawing calls.
void rotor_draw(rotor* r) {
    if (!(r->flags & 8)) return;
    drawLineLoop(r->colour, r->points, r->npoints, r->flags & 1);
    if (!(r->flags & 2)) return;
    // The index is compared with the bead count before location is read, since a bead number at or
    // past the count names no current bead.
    if (r->attachment && r->held_bead < number_of_beads) drawLine(r->handle, location[r->held_bead]);
    wireHandle(r->handle, rotor_scale, (r->flags & 4) != 0);
}

void rotor_draw() {
    for (rotor* r = first_rotor; r; r = r->next) rotor_draw(r);
}

void draw_specials() {
    if (special_mode == 0 || !doing_graphics) return;
    GraphicsServices& g = graphics();
    const unsigned m = static_cast<unsigned>(special_mode);
    if (m & 0x20000) draw_spin_plane();
    // The sphere bit is tested twice, here and in the unlit part. Each of the two functions checks
    // the drawing mode itself, so at most one of them draws.
    if (m & 0x400) draw_utility_sphere_luxo();
    if ((m & 0x40000) && scene_render.draw_centre_of_mass) scene_render.draw_centre_of_mass();
    if (m & 0x8000) draw_arrow_axes();
    if (m & 0x1000) draw_component_attitudes();
    // everything below is unlit; the camera hook restores the attribute
    g.push_lighting_attribute();
    specials_pushed_lighting = true;
    g.enable(GLCapability::lighting, false);
    if (m & 0x2000) draw_bgimage();
    if (m & 0x2000000) renderSplines();
    if (m & 0x1) draw_bead_labels();
    if (m & 0x2) draw_xyz_axes();
    if (m & 0x10000000) render_worms();
    if (m & 0x400) draw_utility_sphere_cheapo();
    if (m & 0x4) draw_grid();
    if (m & 0x20) draw_tangleholders();
    if (m & 0x4000) draw_clip_plane();
    if (m & 0x200000) draw_control_panel_in_view_window();
    if (m & 0x8) draw_orientation();
    if (m & 0x20000000) rotor_draw();
    if (m & 0x40000000) draw_clk_lattice_sites();
}

void draw_specials_camera() {
    // Taken and cleared before any test, so the saved attribute is popped once even if
    // special_mode has become 0 since the first hook.
    const bool pushed = specials_pushed_lighting;
    specials_pushed_lighting = false;
    if (special_mode != 0 && doing_graphics) {
        GraphicsServices& g = graphics();
        if (anaglyph_drawing || drawing_in_stereo || drawing_in_sstereo) {
            // In stereo the matrices still hold one eye's view; identity in both keeps the
            // readouts fixed to the window.
            const double identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
            g.load_matrix(true, identity);
            g.load_matrix(false, identity);
        }
        const unsigned m = static_cast<unsigned>(special_mode);
        begin_readouts();
        draw_readouts();
        if (m & 0x800) draw_backdrop();
        // No keyword in special_names owns this bit, so no word can switch it on, but a replacing
        // word clears it with the others.
        if (m & 0x8000000) draw_annotations();
        if (m & 0x1000000) {
            draw_view_window_text_strings(0);
            draw_view_window_text_strings(1);
        }
    }
    // a change of special_mode between the two hooks must not unbalance the attribute stack
    if (pushed && doing_graphics) graphics().pop_attributes();
}

void reset_specials_switches() {
    vwt_string_blank = 0;
    trigger_alpha_on_colour = false;
}
