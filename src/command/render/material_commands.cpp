// material_commands.cpp — the surface commands: colour schemes, opacity, blending, face culling,
// material colours and definitions, the drawing mode and its letters, the depth test.
#include "command/render/material_commands.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "command/arguments.h"
#include "foundation/colours.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "foundation/run_flags.h"
#include "graphics/graphics.h"
#include "graphics/window_records.h"
#include "model/arrays.h"
#include "render/frame.h"
#include "render/materials.h"
#include "scene/four_d.h"

namespace {
// Carries out the commands that decide how surfaces look: the colour scheme, material colours,
// blending, culling, depth test and drawing mode. Small handlers pick the arguments out of the
// parsed arrays, and DISPATCH_surface ties them to their command names. Material colours given as
// hue, saturation and value or by name are turned into red, green and blue and end in
// new_set_material_rgb. The hue form goes through pfun_RGB_Colour, the function pointer that
// `cmode` switches, so its result depends on the scheme in force. The drawing mode is one shared
// set of bits, while `mode` with component numbers writes a style into the links instead.
void new_set_material_hsv(const char* name, double h, double s, double v, const char* part, int count) {
    if (!doing_graphics) return;
    // count includes the material name, so missing trailing values become 1: `mathsv b 120` has
    // count 2 and sets both s and v to 1.
    if (count == 3) v = 1;
    else if (count == 2) s = v = 1;
    else if (count != 4 && count != 5) {
        complain("incorrect number of arguments");
        return;
    }
    double r, g, b;
    pfun_RGB_Colour(h, s, v, &r, &g, &b);
    // The filled-in values are now complete, so a short call is reported as 4, a name and three
    // numbers; 5 means that a part was named as well.
    new_set_material_rgb(name, r, g, b, part, count <= 4 ? 4 : count);
}

void setMaterialColour(const char* which, const char* colour, const char* part, int npar) {
    if (npar != 2 && npar != 3) {
        output_it("Usage: material WHICH COLOUR [MATCOMP]\n");
        output_it("       where WHICH is one of: s b c a S C 4 q\n");
        output_it("       and the optional MATCOMP is one of: d s a e\n");
        output_it("Examples:\n");
        output_it("       material b green\n");
        output_it("       material c rgb:1.0/0.4/0.7\n");
        return;
    }
    char spec[command_word_size];
    // The lookup gets a bounded copy, so the words of the command stay as typed and a name that is
    // too long is cut.
    snprintf(spec, sizeof spec, "%s", colour);
    double rgb[3];
    if (!get_colour_by_name(spec, rgb)) return;
    // Without a MATCOMP the component is "d". The count passed on is that of the numeric form, 4
    // without a part and 5 with one, not the npar of this command.
    if (npar == 2)
        new_set_material_rgb(which, rgb[0], rgb[1], rgb[2], "d", 4);
    else
        new_set_material_rgb(which, rgb[0], rgb[1], rgb[2], part, 5);
}

// Maps a mode letter to its bit. The pairs b and B, and t and z, share a bit. An unknown letter
// gives -1, which cannot be mistaken for a bit because the highest one, 0x40000000, is still
// positive in a 32-bit int.
int letter_bit(char c) {
    switch (c) {
    case 's': return 0x1;
    case 'c': return 0x2;
    case 'V': return 0x4;
    case 'l': return 0x8;
    case 'b': case 'B': return 0x10;
    case 'p': return 0x20;
    case 'f': return 0x40;
    case 'C': return 0x80;
    case 't': case 'z': return 0x100;
    case 'h': return 0x800;
    case 'a': return 0x4000;
    case 'L': return 0x8000;
    case 'q': return 0x10000;
    case 'E': return 0x20000;
    case 'A': return 0x40000;
    case 'F': return 0x80000;
    case 'w': return 0x100000;
    case 'k': return 0x200000;
    case 'T': return 0x400000;
    case 'x': return 0x800000;
    case 'u': return 0x4000000;
    case 'n': return 0x10000000;
    case 'D': return 0x20000000;
    case 'S': return 0x40000000;
    default: return -1;
    }
}
}  // namespace

void set_RGB_Colour_mode(int type, int mode, double a, double b, double c, int npar) {
    if (type == PAR_WORD) {
        // The state is printed as `cmode` lines that can be entered again: one for the hue scheme,
        // or three that restore the phases, frequencies and amplitudes.
        if (pfun_RGB_Colour == hsv_to_rgb) {
            output_it("cmode 0\n");
        } else {
            snprintf(output_buffer, sizeof output_buffer, "cmode 1 %f %f %f\ncmode 2 %f %f %f\ncmode 3 %f %f %f\n",
                     rgb_phases[0], rgb_phases[1], rgb_phases[2], rgb_frequencies[0], rgb_frequencies[1],
                     rgb_frequencies[2], rgb_amplitudes[0], rgb_amplitudes[1], rgb_amplitudes[2]);
            output_it(output_buffer);
        }
        return;
    }
    const auto shuffle = [](double v[3]) {
        // Swapping reorders the three numbers without changing their values; when i equals j the
        // step has no effect.
        for (int k = 0; k < 22; k++) {
            const int i = rand_integer(0, 3), j = rand_integer(0, 3);
            std::swap(v[i], v[j]);
        }
    };
    if (mode == -1) {
        for (double& p : rgb_phases) p = rand_real(0, 360);
        for (double& p : rgb_amplitudes) p = rand_real(0, 1);
        for (double& p : rgb_frequencies) p = rand_integer(2, 6);
        pfun_RGB_Colour = RGB_Colour_2;
    } else if (mode == 0) {
        pfun_RGB_Colour = hsv_to_rgb;
    } else if (mode >= 1 && mode <= 3) {
        double* v = mode == 1 ? rgb_phases : mode == 2 ? rgb_frequencies : rgb_amplitudes;
        // npar counts the mode number too, so `cmode 1 30` has npar 2 and changes the first phase
        // while the other two keep their values.
        if (npar >= 2) v[0] = a;
        if (npar >= 3) v[1] = b;
        if (npar >= 4) v[2] = c;
        pfun_RGB_Colour = RGB_Colour_2;
        if (par_verbose) {
            const char* what = mode == 1 ? "phases" : mode == 2 ? "frequencies" : "amplitudes";
            snprintf(output_buffer, sizeof output_buffer, "%s = (%.3f, %.3f, %.3f).\n", what, v[0], v[1], v[2]);
            output_it(output_buffer);
        }
    } else if (mode == 102) {
        // Reorders the stored numbers but does not switch pfun_RGB_Colour, so under the hue scheme
        // the new order has no effect until modes 1 to 3 select the other one.
        shuffle(rgb_phases);
        shuffle(rgb_amplitudes);
        shuffle(rgb_frequencies);
    } else {
        complain("!Unknown option.");
        // Leaves before par_dirty is set, since nothing has changed.
        return;
    }
    par_dirty = 1;
}

void set_knot_drawing_mode(int value, const char* word, int type, int npar) {
    if (!word) word = "";
    if (par_debug_mode) {
        snprintf(output_buffer, sizeof output_buffer, "---> value = %d, what = %s, type = %d, npar = %d\n", value, word,
                 type, npar);
        output_it(output_buffer);
        output_it("strlen (what) = %d.\n", static_cast<int>(strlen(word)));
    }
    if (npar == 0 || strcmp(word, "?") == 0) {
        char letters[16];
        knotDrawingMode(letters);
        snprintf(output_buffer, sizeof output_buffer, "mode %s\n", letters);
        output_it(output_buffer);
        return;
    }
    if (!isalpha(static_cast<unsigned char>(word[0])) && type == PAR_INT) {
        // An integer replaces the whole set of bits at once.
        knot_drawing_mode = value;
    } else if (!isalpha(static_cast<unsigned char>(word[0])) && type == PAR_REAL) {
    } else {
        // Letters are read from left to right. The first one replaces the mode and later ones add
        // to it, so "sc" gives 0x1 and then 0x3. A leading + keeps the old bits, so "+c" only adds
        // 0x2. After a ~ the remaining letters flip their bits instead, so "~c" twice restores the
        // mode.
        bool replace = true, toggle = false;
        for (const char* p = word; *p; p++) {
            const char c = *p;
            if (c == '~') {
                toggle = true;
                continue;
            }
            int bit = 0;
            if (c == '+') {
                replace = false;
                continue;
            } else if (c == '-') {
                // A leading - stands for no bits and so clears the mode; after a letter it adds
                // nothing.
                bit = 0;
            } else if (c == 'h') {
                // h starts afresh even in the middle of a word: "sh" leaves 0x800 alone, while
                // "hs" gives 0x801. After a ~ it flips its bit like the others.
                replace = true;
                bit = 0x800;
            } else {
                bit = letter_bit(c);
                if (bit < 0) {
                    snprintf(oi_comment, sizeof oi_comment, "!unrecognized option `%c'", c);
                    complain(oi_comment);
                    bit = 0;
                }
            }
            if (toggle) {
                knot_drawing_mode ^= bit;
            } else {
                if (par_debug_mode) output_it("mode = %d.\n", bit);
                if (replace)
                    knot_drawing_mode = bit;
                else
                    knot_drawing_mode |= bit;
                replace = false;
            }
        }
    }
    // Applied after the branches so that a mode given as an integer is filtered in the same way as
    // letters.
    knot_drawing_mode = without_hidden_4d_bit(knot_drawing_mode);
    par_dirty = 1;
    if (par_debug_mode) output_it("knot_drawing_mode set to %d\n", knot_drawing_mode);
}

namespace {
void cmode_command(char[][command_word_size], int* ints, double* reals, unsigned char* types, int npar) {
    // types[0] describes argument 1 and is read only if there is one; a bare `cmode` is treated as
    // an integer.
    set_RGB_Colour_mode(npar >= 1 ? static_cast<int>(types[0]) : static_cast<int>(PAR_INT), ints[0], reals[1], reals[2], reals[3], npar);
}

void lmcolour_command(char[][command_word_size], int*, double*, unsigned char*, int) {
    complain("!Not implemented yet.");
}

void alpha_command(char words[][command_word_size], int*, double* reals, unsigned char*, int) {
    set_alpha(words[1], reals[1], 0);
}

void blend_command(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    set_blending_function(words[1], words[2], npar);
}

void backface_command(char[][command_word_size], int* ints, double*, unsigned char*, int) {
    if (!doing_graphics) return;
    // Enabling a capability acts on the current OpenGL context, so the view window has to be
    // selected first; zbuffer_command keeps the same order.
    select_view_window();
    graphics().post_redisplay();
    graphics().enable(GLCapability::cull_face, ints[0] != 0);
}

void matrgb_command(char words[][command_word_size], int*, double* reals, unsigned char*, int npar) {
    new_set_material_rgb(words[1], reals[1], reals[2], reals[3], words[5], npar);
}

void mathsv_command(char words[][command_word_size], int*, double* reals, unsigned char*, int npar) {
    new_set_material_hsv(words[1], reals[1], reals[2], reals[3], words[5], npar);
}

void material_command(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    setMaterialColour(words[1], words[2], words[3], npar);
}

void mode_command(char words[][command_word_size], int* ints, double*, unsigned char* types, int npar) {
    // With at most one argument the shared drawing mode is set or shown; with more, the first
    // argument is a style for the components named after it.
    if (npar <= 1) {
        set_knot_drawing_mode(ints[0], words[1], npar >= 1 ? static_cast<int>(types[0]) : static_cast<int>(PAR_WORD), npar);
        return;
    }
    int first, last;
    if (npar == 2) {
        if (words[2][0] && scom(words[2], "all")) {
            first = 0;
            last = number_of_components - 1;
        } else {
            first = last = ints[1];
        }
    } else if (npar == 3) {
        // The two ends may come in either order: `mode s 5 2` covers components 2 to 5.
        first = ints[1] < ints[2] ? ints[1] : ints[2];
        last = ints[1] < ints[2] ? ints[2] : ints[1];
    } else {
        complain("!Improper usage of command!");
        return;
    }
    // first is never above last here except for `all` without components, where last is -1 and the
    // loop below does not run. Testing one end on each side is therefore enough.
    if (first < 0 || last >= number_of_components) {
        complain("!Improper component numbers!");
        return;
    }
    snprintf(output_buffer, sizeof output_buffer, "%d %d\n", first, last);
    output_it(output_buffer);
    char style[8];
    // A style is cut to seven characters, and again to the size of drawing_style if that is
    // smaller.
    snprintf(style, sizeof style, "%s", words[1]);
    for (int c = first; c <= last; c++) snprintf(links[c].drawing_style, sizeof links[c].drawing_style, "%s", style);
    set_default_display_func("new", 0, 0, 0, 1);
    par_dirty = 1;
}

void smat_command(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    show_material_definition(words[1], npar);
}

void zfunc_command(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    set_zfunction(words[1], npar);
}

void zbuffer_command(char[][command_word_size], int* ints, double*, unsigned char*, int) {
    if (!doing_graphics) return;
    select_view_window();
    graphics().post_redisplay();
    graphics().enable(GLCapability::depth_test, ints[0] != 0);
    par_dirty = 1;
}
}  // namespace

void DISPATCH_surface() {
    // Names separated by commas are spellings of one command.
    commandDispatch::addCallback("cmode", cmode_command);
    commandDispatch::addCallback("lmcolour,lmcolor", lmcolour_command);
    commandDispatch::addCallback("alpha", alpha_command);
    commandDispatch::addCallback("blendfunction,blend", blend_command);
    commandDispatch::addCallback("backface", backface_command);
    commandDispatch::addCallback("matrgb", matrgb_command);
    commandDispatch::addCallback("mathsv", mathsv_command);
    commandDispatch::addCallback("material", material_command);
    commandDispatch::addCallback("mode", mode_command);
    commandDispatch::addCallback("smat", smat_command);
    commandDispatch::addCallback("zfunction,zfunc", zfunc_command);
    commandDispatch::addCallback("zbuffer,zbuff", zbuffer_command);
}
