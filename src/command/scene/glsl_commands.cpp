// glsl_commands.cpp — the shading commands, the orb records' command and the orbit.
#include "command/scene/glsl_commands.h"

#include <cstdio>
#include <cstring>

#include "command/arguments.h"
#include "foundation/colours.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/keywords.h"
#include "foundation/line_runner.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "foundation/run_flags.h"
#include "model/arrays.h"
#include "scene/shaders.h"

namespace {
using Words = char[][command_word_size];

// Runs the shading, orb and orbit commands, which act only when graphics are on. glsl changes
// shader settings and uniforms, orb turns its arguments into a bead range, a key and a value for
// orb_apply, and orbit fills the shared orbit_parameters. Some options run further command lines
// through run_line.
bool is_word(const unsigned char* types, int npar, int k) { return k <= npar && types[k - 1] == PAR_WORD; }
// k counts words from 1 while types counts from 0, so word 2 is types[1]. A k beyond npar gives
// false without reading types.
bool is_int(const unsigned char* types, int npar, int k) { return k <= npar && types[k - 1] == PAR_INT; }

void glsl_command(Words words, int* ints, double* reals, unsigned char*, int npar) {
    if (!doing_graphics) return;
    const char* w = words[1];
    if (scom(w, "shader")) {
        // The script runs only when set_shader reports success, so a failed choice does not start
        // it.
        if (set_shader(words, ints, reals, npar)) {
            // the script lies in the home folder beside the shaders
            open_file_also_look_in_Nodarium_home = 1;
            run_line("<init-lattice-shader.nds");
        }
    } else if (scom(w, "colour")) {
        double rgb[3];
        // With no name, or one that is not found, the uniform keeps its value.
        if (npar >= 2 && get_colour_by_name(words[2], rgb)) {
            printf("%s: %f %f %f\n", words[2], rgb[0], rgb[1], rgb[2]);
            fflush(stdout);
            const float v[3] = {static_cast<float>(rgb[0]), static_cast<float>(rgb[1]), static_cast<float>(rgb[2])};
            set_uniform("ComponentColour", 3, v, false);
        }
    } else if (scom(w, "moff")) {
        shader_offset_multiplier = reals[1];
    } else if (scom(w, "off")) {
        glsl_off();
    } else if (scom(w, "use")) {
        if (scom(words[2], "knots"))
            useShaders = 1;
        else if (scom(words[2], "scenery"))
            useShaders = 2;
        else if (scom(words[2], "all"))
            useShaders = 3;
        else
            complain("!unknown option `%s'", words[2]);
    } else if (scom(w, "brcl")) {
        const float v[3] = {static_cast<float>(reals[1]), static_cast<float>(reals[2]), static_cast<float>(reals[3])};
        set_uniform("BrickColor", 3, v, true);
    } else {
        complain("!unknown option `%s'", w);
        return;
    }
    par_dirty = 1;
}

void orb_command(Words words, int* ints, double* reals, unsigned char* types, int npar) {
    if (!doing_graphics) return;
    // The records are made first because every form below, init included, works on them.
    make_orb_records();
    if (npar >= 1 && strcmp(words[1], "init") == 0) {
        reset_orb_records();
        return;
    }
    int first = 0, last = 0, k = 0;  // k: the key's word
    // Used when no radius form is given: limits this wide are meant to leave out no bead of
    // ordinary size.
    double rmin = -1, rmax = 1e19;
    // The order of the forms matters. In `orb 5 KEY red' the third word is text too, so the range
    // form below would match and take red as the key; this test claims the line first, with bead 5
    // and the key in word 2.
    if (npar >= 2 && is_int(types, npar, 1) && is_word(types, npar, 2)) {
        first = last = ints[0];
        k = 2;
    } else if (npar >= 2 && strcmp(words[1], "all") == 0 && is_word(types, npar, 2)) {
        first = 0;
        last = number_of_beads - 1;
        k = 2;
    } else if (npar >= 3 && is_word(types, npar, 3)) {
        // `orb 0 9 KEY 2' covers beads 0 to 9 with the key in word 3.
        first = ints[0];
        last = ints[1];
        k = 3;
    } else if (npar >= 1 && strcmp(words[1], "size") == 0) {
        orb_big = reals[1];
        orb_small = reals[2];
        orb_timeout = reals[3];
        return;
    } else if (npar >= 4 && strcmp(words[1], "radius") == 0) {
        if (!is_word(types, npar, 4)) {
            complain("!inappropriate usage of this command");
            return;
        }
        first = 0;
        last = number_of_beads - 1;
        // In the radius form words 2 and 3 are the limits, found in reals[1] and reals[2], and the
        // key is word 4.
        rmin = reals[1];
        rmax = reals[2];
        k = 4;
    } else if (npar == 1 && strcmp(words[1], "info") == 0) {
        first = 0;
        last = number_of_beads - 1;
        k = 1;
    } else {
        complain("!inappropriate usage of this command");
        return;
    }
    const OrbKey key = orb_key(words[k]);
    if (key == OrbKey::none) {
        complain("!unknown keyword `%s'", words[k]);
        return;
    }
    // The value is the word after the key. For `orb 0 9 KEY 2' v is 4 and the number comes from
    // reals[3]; with no value typed, 0 is passed and the value is not marked as text.
    const int v = k + 1;
    orb_apply(first, last, key, words[v], is_word(types, npar, v), v <= npar ? reals[v - 1] : 0, rmin, rmax);
}

void orbit_command(Words words, int*, double* reals, unsigned char*, int npar) {
    if (!doing_graphics) return;
    OrbitParameters& p = orbit_parameters;
    const char* w = words[1];
    char line[200];
    if (scom(w, "set")) {
        // The count includes the word set, so 5 means exactly four values; otherwise the usage is
        // shown and nothing is stored.
        if (npar != 5) {
            output_it("orbit set RV TV RE TE\n");
            return;
        }
        p.rv = reals[1];
        p.tv = reals[2];
        p.re = reals[3];
        p.te = reals[4];
        snprintf(line, sizeof line, "%f %f %f %f\n", p.rv, p.tv, p.re, p.te);
        output_it(line);
        run_line("line numb 2");
        run_line("line");
        // The start time is taken last, so the time spent on the two command lines above does not
        // count towards the orbit.
        p.start = elapsed_T();
    } else if (scom(w, "scale")) {
        if (npar != 3) {
            output_it("orbit scale SR ST\n");
            return;
        }
        p.sr = reals[1];
        p.st = reals[2];
        snprintf(line, sizeof line, "%f %f\n", p.sr, p.st);
        output_it(line);
    } else if (scom(w, "update")) {
        orbit_update();
    }
}
}  // namespace

void DISPATCH_glsl() {
    commandDispatch::addCallback("orbit", orbit_command);
    commandDispatch::addCallback("orb", orb_command);
    commandDispatch::addCallback("glsl", glsl_command);
}
