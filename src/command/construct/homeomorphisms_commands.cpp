// homeomorphisms_commands.cpp — the words of `align`, `fitto`, `skew`, `swirl`, `stretch`, `scale` and
// `reflect`.
#include "command/construct/homeomorphisms_commands.h"

#include <cctype>
#include <cmath>
#include <cstring>

#include "command/arguments.h"
#include "construct/homeomorphisms.h"
#include "construct/link_services.h"
#include "dynamics/energy.h"
#include "foundation/complain.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "invariants/geometry.h"
#include "model/arrays.h"
#include "render/fitting.h"

namespace {

// the forms of `fitto`: reals[0..2], ints[3], words[1], the type of argument 1 and the argument count
void new_fit_link(double r0, double r1, double r2, int i3, const char* w1, unsigned char type0, int npar) {
    // Turns the typed arguments of seven shape-changing commands into calls on the current link.
    // In the handlers words[0] is the command itself, so words[1] belongs with ints[0], reals[0]
    // and types[0]. Most handlers only select arguments; `fitto` and `swirl` go through helpers
    // that choose a form by the argument count, the first word and its type. Several `fitto` forms
    // work out one scale factor and share a single scaling call at the end.
    if (number_of_components < 1) return;
    // Tested ahead of the argument count because these words take further arguments of their own;
    // the count passed on leaves out the word itself.
    if (scom(w1, "natsize") || scom(w1, "snatsize")) {
        fit_link_natural_size(w1, r1, r2, i3, npar - 1);
        return;
    }
    static const char* const unknown =
        "!Unknown option (choose from: x y z npx npy npz radius mindist length avlength thickness)";
    if (npar == 0) {
        // The last three arguments are axis indices, 0 to 2 for x to z, so this fits over all
        // three with the default size 1.5.
        fit_link_xyz(1, 1.5, 0, 1, 2);
    } else if (npar == 1) {
        // A lone argument has to be a number of either kind; it then replaces the default 1.5.
        if (type0 & (PAR_INT | PAR_REAL))
            fit_link_xyz(1, r0, 0, 1, 2);
        else
            complain(unknown);
    } else if (npar == 2) {
        const double v = r1;
        double s = 0;
        if (!strcmp(w1, "x") || !strcmp(w1, "y") || !strcmp(w1, "z")) {
            // The letters are consecutive, so `fitto y 3` gives i = 1, and passing the same index
            // three times limits the fit to that axis.
            const int i = w1[0] - 'x';
            fit_link_xyz(1, v, i, i, i);
            return;
        } else if (scom(w1, "radius")) {
            fitto_radius(v, 1);
            return;
        } else if (scom(w1, "sphere")) {
            fitto_sphere(v, 1);
            return;
        } else if (scom(w1, "mindist")) {
            const double d = shortest_distance();
            // Stops here because the distance is the divisor of the scale factor below.
            if (d == 0) {
                complain("!can't fit because shortest distance is zero!");
                return;
            }
            // A value of 0 asks for the default target of 1.02 * par_close. With a target of 2 and
            // a shortest distance of 0.5 the factor is 4.
            s = (v != 0 ? v : 1.02 * par_close) / d;
        } else if (scom(w1, "length") || scom(w1, "avlength") || scom(w1, "thickness")) {
            if (v <= 0) {
                complain("!needs a positive argument, not %f", v);
                return;
            }
            // The three words differ in their first letter, so that letter is enough to tell them
            // apart.
            if (w1[0] == 'l') {
                s = v / total_length();
            } else if (w1[0] == 'a') {
                // The average needs the number of cylinders: beads 0 to 9 make 10 when the
                // component is closed, because the last bead joins the first, and 9 when it is
                // open.
                int cylinders = 0;
                for (int c = 0; c < number_of_components; c++)
                    cylinders += links[c].last - links[c].first + (links[c].closed ? 1 : 0);
                s = v / (total_length() / cylinders);
            } else {
                s = v / knot_thickness();
            }
        } else if (!strcmp(w1, "npx") || !strcmp(w1, "npy") || !strcmp(w1, "npz")) {
            // The axis letter is the third character here; the call differs from the plain x, y, z
            // form only in its first argument, 0 instead of 1.
            const int i = w1[2] - 'x';
            fit_link_xyz(0, v, i, i, i);
            return;
        } else {
            complain(unknown);
            return;
        }
        if (!std::isfinite(s)) return;  // a knot without length or thickness has no size to fit
        // Only the words that computed a factor get this far. The same factor on each axis keeps
        // the shape, and the count 3 says that three factors are given.
        scale_link(s, s, s, 0, "", "", 3);
    }
}

// the forms of `swirl`: an axis letter, "ends", or an angle
void swirl_knot_aux(const char* w1, int i0, double r0, double r1, unsigned char type0, int npar) {
    // The type is a set of bits, so an integer and a real both count as a number.
    const bool number = type0 & (PAR_INT | PAR_REAL);
    if (npar == 0) {
        swirl_knot(1, 'y');
    } else if (npar == 1) {
        // With one argument the angle may be missing: "ends" falls back to 45, an axis letter to
        // 1, and a lone number is the angle about y.
        if (!number && scom(w1, "ends"))
            swirl_knot_ends(45);
        else if (!number)
            swirl_knot(1, w1[0]);
        else
            swirl_knot(r0, 'y');
    } else if (npar == 2) {
        // The axis may also be given by number: `swirl 1 30` has i0 = 1, which becomes 'y', and
        // swirls by 30.
        if (!number && scom(w1, "ends"))
            swirl_knot_ends(r1);
        else if (std::isdigit(static_cast<unsigned char>(w1[0])) || w1[0] == '\\')
            swirl_knot(r1, static_cast<char>('x' + i0));
        else
            swirl_knot(r1, w1[0]);
    }
}

void align_command(char words[][command_word_size], int* ints, double* reals, unsigned char*, int npar) {
    align_knot(words[1], words[2], ints[1], ints[2], ints[3], reals[2], reals[3], reals[4], npar);
}

void fitto_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar) {
    new_fit_link(reals[0], reals[1], reals[2], ints[3], words[1], types[0], npar);
}

void scale_command(char words[][command_word_size], int* ints, double* reals, unsigned char*, int npar) {
    scale_link(reals[0], reals[1], reals[2], ints[3], words[1], words[4], npar);
}

void skew_command(char words[][command_word_size], int*, double* reals, unsigned char*, int npar) {
    skew_knot(words[1], reals[0], reals[1], npar);
}

void swirl_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar) {
    swirl_knot_aux(words[1], ints[0], reals[0], reals[1], types[0], npar);
}

void stretch_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar) {
    // The axis is accepted as a letter or as a number, so `z` and `2` both give 2.
    const int axis = (types[0] & PAR_WORD) ? words[1][0] - 'x' : ints[0];
    stretch_knot(axis, reals[1], reals[2], reals[3], npar);
}

void reflect_command(char words[][command_word_size], int* ints, double*, unsigned char*, int npar) {
    reflect_link(words[1], ints[1], words[2], npar);
}

}  // namespace

void DISPATCH_homeomorphisms() {
    commandDispatch::addCallback("align", align_command);
    commandDispatch::addCallback("fitto", fitto_command);
    commandDispatch::addCallback("skew", skew_command);
    commandDispatch::addCallback("swirl", swirl_command);
    commandDispatch::addCallback("stretch", stretch_command);
    commandDispatch::addCallback("scale", scale_command);
    // The comma separates two names for the same handler.
    commandDispatch::addCallback("reflect,refl", reflect_command);
}
