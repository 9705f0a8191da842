// custom_colour_commands.cpp — the `cbc` command: colours and radii of bead ranges, the mode switch.
#include "command/render/custom_colour_commands.h"

#include <cstdio>
#include <cstring>

#include "command/arguments.h"
#include "foundation/colours.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "model/arrays.h"
#include "render/custom_colours.h"
#include "render/materials.h"

namespace {
// Sets colours and radii over ranges of beads and switches the mode that uses them. cbc_command
// prepares the material and the records, then picks the option by its exact word. colour_option
// and radius_option check the value first, then get the range from getminmax through range_of, and
// only then call the setter, so a refused line changes no bead. They return false on refusal, and
// cbc_command marks the picture dirty only when the option was carried out.
bool first_use = true;

// the range words follow the option word and its value
bool range_of(char words[][command_word_size], const int* ints, const unsigned char* types, int npar, int* lo,
              int* hi) {
    // types and ints run one behind words, so words[3] goes with types[2] and ints[2].
    return getminmax(npar, words[3], types[2], ints[2], words[4], types[3], ints[3], lo, hi) != 0;
}

// "bcol" and "ccol"; false when refused
bool colour_option(bool bead, char words[][command_word_size], int* ints, unsigned char* types, int npar) {
    // A missing value is refused without a message.
    if (npar < 2) return false;
    if (types[1] != PAR_WORD) {
        snprintf(output_buffer, sizeof output_buffer, "`%s' is not a colour name", words[2]);
        complain(output_buffer);
        return false;
    }
    int rgba[4];
    if (!get_colour_by_name(words[2], &rgba[0], &rgba[1], &rgba[2], &rgba[3], nullptr, nullptr, nullptr, nullptr,
                            nullptr))
        return false;
    int lo, hi;
    if (!range_of(words, ints, types, npar, &lo, &hi)) return false;
    cbcSetColour(lo, hi, bead, rgba);
    return true;
}

// "brad" and "crad"; false when refused
bool radius_option(bool bead, char words[][command_word_size], int* ints, double* reals, unsigned char* types,
                   int npar) {
    if (npar < 2) return false;
    if (types[1] != PAR_INT && types[1] != PAR_REAL) {
        complain("!`%s' is not a number!\n", words[2]);
        return false;
    }
    // A whole number such as 2 is typed PAR_INT and read from ints, a value such as 0.5 from
    // reals.
    const double radius = types[1] == PAR_INT ? ints[1] : reals[1];
    int lo, hi;
    if (!range_of(words, ints, types, npar, &lo, &hi)) return false;
    cbcSetRadius(lo, hi, bead, radius);
    return true;
}
}  // namespace

// count includes the option word and its value, so 2 means no range, 3 a single bead and 4 a pair.
// `cbc bcol red 5 9' has count 4 and gives 5 to 9; `cbc bcol red comp 1' gives the first to the
// last bead of component 1.
int getminmax(int count, const char* first_word, unsigned char first_type, int first_int, const char* second_word,
              unsigned char second_type, int second_int, int* lo, int* hi) {
    // No range means the whole knot; with no beads this gives 0 to -1, an empty range.
    if (count <= 2) {
        *lo = 0;
        *hi = number_of_beads - 1;
        return 1;
    }
    if (count == 3) {
        // A lone `comp' without its number also ends here, as it isn't an integer.
        if (first_type != PAR_INT) {
            complain("!expecting an integer, got `%s'", first_word);
            return 0;
        }
        if (first_int < 0 || first_int >= number_of_beads) {
            complain("!bad value of %d for bead index", first_int);
            return 0;
        }
        *lo = *hi = first_int;
        return 1;
    }
    const bool by_component = strcmp(first_word, "comp") == 0;
    // From here on count is at least 4, and the first word must be a bead number or `comp'.
    if (count > 4 || (first_type != PAR_INT && !by_component)) {
        complain("!bad bead range (use BEAD, FIRST LAST or comp COMPONENT)");
        return 0;
    }
    if (second_type != PAR_INT) {
        complain("!expecting an integer, got `%s'", second_word);
        return 0;
    }
    if (by_component) {
        if (second_int < 0 || second_int >= number_of_components) {
            complain("!no component numbered `%d", second_int);
            return 0;
        }
        *lo = links[second_int].first;
        *hi = links[second_int].last;
        return 1;
    }
    // Testing the low end of the first and the high end of the second is enough: when first <=
    // second, both then lie in the knot. A reversed pair such as 9 5 passes and gives lo > hi, the
    // empty range.
    if (first_int < 0 || second_int >= number_of_beads) {
        complain("!at least one bad value of %d or %d for bead index", first_int, second_int);
        return 0;
    }
    *lo = first_int;
    *hi = second_int;
    return 1;
}

void cbc_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar) {
    if (!doing_graphics) return;
    // The material is set on the first `cbc' that runs with graphics on, and not again after that.
    if (first_use) {
        new_set_material_rgb("bead", 0, 0, 0, "e", 5);
        first_use = false;
    }
    cbcAlloc();
    const char* option = npar >= 1 ? words[1] : "";
    // Stays true unless a helper refuses the line or the option is unknown.
    bool done = true;
    if (strcmp(option, "bcol") == 0) done = colour_option(true, words, ints, types, npar);
    else if (strcmp(option, "ccol") == 0) done = colour_option(false, words, ints, types, npar);
    else if (strcmp(option, "brad") == 0) done = radius_option(true, words, ints, reals, types, npar);
    else if (strcmp(option, "crad") == 0) done = radius_option(false, words, ints, reals, types, npar);
    else if (strcmp(option, "init") == 0) cbcInit();
    else if (strcmp(option, "on") == 0) cbc_mode_enabled = true;
    else if (strcmp(option, "off") == 0) {
        cbc_mode_enabled = false;
        set_surfaces();
    } else if (strcmp(option, "toggle") == 0) {
        cbc_mode_enabled = !cbc_mode_enabled;
        // As with `off', set_surfaces runs only when the mode goes off, not when it comes on.
        if (!cbc_mode_enabled) set_surfaces();
    } else if (strcmp(option, "colour") == 0) {
        int c[4];
        double d[4];
        // Prints the colour in both forms, the four integers and then the four reals; a name that
        // isn't found prints no values.
        if (get_colour_by_name(words[2], &c[0], &c[1], &c[2], &c[3], &d[0], &d[1], &d[2], &d[3], nullptr)) {
            snprintf(output_buffer, sizeof output_buffer, "%d %d %d %d   %f %f %f %f\n", c[0], c[1], c[2], c[3],
                     d[0], d[1], d[2], d[3]);
            output_it(output_buffer);
        }
    } else if (strcmp(option, "debug") == 0) {
        cbc_debug = !cbc_debug;
        output_it(cbc_debug ? "debug is on\n" : "debug is off\n");
    } else {
        output_it("cbc: unknown option `%s'\n", option);
        done = false;
    }
    if (done) par_dirty = 1;
}

void DISPATCH_customBeadsCyls() { commandDispatch::addCallback("cbc,CBC", cbc_command); }
