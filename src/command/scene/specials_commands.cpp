// specials_commands.cpp — the argument words and replies of the specials' commands.
#include "command/scene/specials_commands.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "command/arguments.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/parameters.h"
#include "scene/specials.h"

// Unpacks the argument arrays of the specials' commands and passes them to the setters of
// scene/specials.h. Missing arguments become "" or 0, and the setters also get npar, so they can
// tell a typed 0 from an absent one. Words count from 1 and numbers from 0, so reals[1] is the
// number of words[2]. `grid`, `special grz` and `show -pop` write the shared settings themselves
// and therefore set par_dirty. This text is the reply of `show` without arguments.
const char* const show_usage_text =
    "\nUsage:\n  show -push | -pop\n  show MODE1 MODE2 MODE3 ...\n  where the modes can be one or more of the following:\n"
    "  labels axes backdrop sphere grid bfacf energy euler\n  rog cofmass fps ips orientation acn vpo clipplane\n"
    "  abbreviations are allowed, prepend ~ or ! to toggle that mode\n  or + or - to turn that mode on / off\n";

namespace {
using Words = char[][command_word_size];

// Takes either a single action, -push or -pop, or a list of modes applied from left to right.
void show(Words words, int*, double*, unsigned char*, int npar) {
    if (npar < 1) {
        // piece by piece at each newline, as the console takes it
        const char* p = show_usage_text;
        while (*p) {
            const char* e = strchr(p, '\n');
            // The piece includes its newline, so "ab\ncd" goes out as 3 characters and then 2; the
            // last piece may have no newline and runs to the end of the text.
            const size_t n = e ? static_cast<size_t>(e - p) + 1 : strlen(p);
            output_it(std::string(p, n));
            p += n;
        }
        return;
    }
    const char* first = words[1];
    if (strcmp(first, "-push") == 0) {
        // There is one slot and no stack: a second -push overwrites the first, and -pop leaves the
        // slot filled, so it can be repeated.
        special_mode_pushed = static_cast<unsigned>(special_mode);
        return;
    }
    if (strcmp(first, "-pop") == 0) {
        special_mode = static_cast<int>(special_mode_pushed);
        par_dirty = 1;
        return;
    }
    // A minus sign turns a mode off, so a mistyped -push or -pop is stopped here before it can be
    // taken for a mode name.
    if (first[0] == '-' && first[1] == 'p') {
        complain("unknown option `%s'", first);
        return;
    }
    // The first word goes over unchanged, so a bare mode name there keeps the meaning
    // set_special_mode gives it.
    set_special_mode(first, "", npar);
    for (int w = 2; w <= npar; w++) {
        char word[command_word_size + 1];
        const bool letter = (words[w][0] >= 'a' && words[w][0] <= 'z') || (words[w][0] >= 'A' && words[w][0] <= 'Z');
        // Later words that start with a letter get a plus, so they turn their mode on: `show axes
        // grid ~rog` passes axes, +grid and ~rog. The buffer has one extra byte for that plus.
        snprintf(word, sizeof word, "%s%s", letter ? "+" : "", words[w]);
        set_special_mode(word, "", npar);
    }
}

void special(Words words, int*, double* reals, unsigned char*, int npar) {
    // Needs exactly a word and a number; `special grz` alone goes on to set_special_mode like any
    // other word.
    if (npar == 2 && strcmp(words[1], "grz") == 0) {
        grid_grz = reals[1];
        output_it("grz set to %f\n", grid_grz);
        par_dirty = 1;
        return;
    }
    if (npar >= 1) set_special_mode(words[1], "", npar);
}

void doptions(Words words, int*, double*, unsigned char*, int npar) {
    if (npar < 1) return;
    set_3d_display_options(words[1], npar >= 2 ? words[2] : "", npar >= 3 ? words[3] : "", npar >= 4 ? words[4] : "",
                           npar);
}

void sphere(Words words, int*, double* reals, unsigned char*, int npar) {
    set_utility_sphere_parameters(npar >= 1 ? words[1] : "", npar >= 2 ? words[2] : "", reals, npar);
}

// Without an argument the height goes back to 0; the number is the first argument, hence reals[0].
void grid(Words, int*, double* reals, unsigned char*, int npar) {
    grid_z = npar >= 1 ? reals[0] : 0.0;
    par_dirty = 1;
}

void clipplane(Words words, int*, double* reals, unsigned char*, int npar) {
    set_clip_plane(npar >= 1 ? words[1] : "", npar, npar >= 2 ? reals[1] : 0, npar >= 3 ? reals[2] : 0,
                   npar >= 4 ? reals[3] : 0);
}

// `string 3 0.5 1 0 2 hi` gives ints[0] 3, position (0.5, 1, 0), ints[4] 2 and words[6] hi. The
// second argument also goes over as text, so a word can stand there in place of a coordinate.
void string_command(Words words, int* ints, double* reals, unsigned char*, int npar) {
    const double position[3] = {npar >= 2 ? reals[1] : 0, npar >= 3 ? reals[2] : 0, npar >= 4 ? reals[3] : 0};
    place_text_string(0, npar >= 1 ? ints[0] : 0, position, npar >= 5 ? ints[4] : 0, npar >= 2 ? words[2] : "",
                      npar >= 6 ? words[6] : "", npar);
}

// The numeric argument is the fourth and is passed first; the words around it keep their typed
// positions.
void nstring(Words words, int* ints, double*, unsigned char*, int npar) {
    new_place_string(npar >= 4 ? ints[3] : 0, npar >= 5 ? words[5] : "", npar >= 1 ? words[1] : "",
                     npar >= 2 ? words[2] : "", npar >= 3 ? words[3] : "", npar);
}

void backdrop(Words words, int*, double* reals, unsigned char*, int npar) {
    set_backdrop(npar >= 1 ? words[1] : "", npar >= 2 ? words[2] : "", npar >= 2 ? reals[1] : 0,
                 npar >= 3 ? reals[2] : 0, npar >= 4 ? reals[3] : 0, npar);
}
}  // namespace

// Names separated by commas in one string are aliases of the same handler.
void DISPATCH_specials() {
    commandDispatch::addCallback("show", show);
    commandDispatch::addCallback("clipplane,clip", clipplane);
    commandDispatch::addCallback("backdrop,drop", backdrop);
    commandDispatch::addCallback("sphere", sphere);
    commandDispatch::addCallback("string", string_command);
    commandDispatch::addCallback("special,spec,spe", special);
    commandDispatch::addCallback("grid", grid);
    commandDispatch::addCallback("nstring", nstring);
    commandDispatch::addCallback("3dop,3doptions,set", doptions);
}
