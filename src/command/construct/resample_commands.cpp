// resample_commands.cpp — the words of `nbeads` and `deform`.
#include "command/construct/resample_commands.h"

#include <cstdio>

#include "construct/resample.h"
#include "model/internal_knots.h"
#include "files/loading.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "model/arrays.h"
#include "render/frame.h"
#include "render/twist.h"

namespace {

// re-fits the tube twist at morph fraction p when twist fixing is on
void fix_twist_while_deforming(double p) {
    if (!deform_twist_fixing) return;
    par_twist_for_Alias = 1;
    par_twisting_angle = 0;
    fix_twist(0.0, 0);
    char text[120];
    snprintf(text, sizeof text, "p = %.3f,  twist = %f\n", p, par_twisting_angle);
    output_it(text);
}

// each morph frame: the twist re-fit, then the picture
void deform_frame(double fraction, bool show) {
    fix_twist_while_deforming(fraction);
    if (show) draw_everything();
}

// the forms of `deform`: "twfix", "store", "go", "rgo", "interp", and the file forms "to FILE [N]" and
// "by FILE P"
void deform_knot(const char* w1, const char* w2, int i2, int i3, double p, int count) {
    if (par_save_format != 0) {
        output_it("Changing sformat to 0.\n");
        par_save_format = 0;
    }
    if (scom(w1, "twfix")) {
        deform_twist_fixing = i2;
        output_it("Twist fixing while deforming set to ");
        output_it(deform_twist_fixing ? "on.\n" : "off.\n");
        return;
    }
    if (par_debug_mode) {
        char text[400];
        snprintf(text, sizeof text, "deform %s %s %d %d %d\nncomp = %d, nbead = %d\n", w1, w2, i2, i3, count,
                 number_of_components, number_of_beads);
        output_it(text);
    }
    if (scom(w1, "store")) {
        deform_store_shape();
        return;
    }
    auto load_file = [w2] { return load_link_from_file(w2, "", 1) != 0; };
    if (scom(w1, "to")) {
        // from the knot that was current to the knot in the file
        saveForUndo();
        if (!deform_store_and_load(load_file)) return;
        deform_morph(false, true, i3, 0.0, count - 1, deform_frame);
        return;
    }
    if (scom(w1, "by")) {
        if (!deform_store_and_load(load_file)) return;
        deform_morph(true, false, i2, p, count, deform_frame);
        return;
    }
    const bool interp = scom(w1, "interp"), go = scom(w1, "go"), rgo = scom(w1, "rgo");
    if (!interp && !go && !rgo) {
        complain("!unknown option `%s'", w1);
        return;
    }
    deform_morph(interp, rgo, i2, p, count, deform_frame);
}

}  // namespace

void nbeads_command(char words[][command_word_size], int* ints, double* reals, unsigned char*, int) {
    new_change_number_of_beads(words[1], ints[0], reals[1]);
}

void deform_command(char words[][command_word_size], int* ints, double* reals, unsigned char*, int npar) {
    deform_knot(words[1], words[2], ints[1], ints[2], reals[2], npar);
}
