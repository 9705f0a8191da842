// component_colours.cpp — component colours, the `colour` command and per-component cylinder radii.
#include "render/component_colours.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "command/arguments.h"
#include "foundation/line_runner.h"
#include "foundation/colours.h"
#include "foundation/common_utilities.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "foundation/registry.h"
#include "foundation/run_flags.h"
#include "foundation/strings.h"
#include "model/component_hues.h"
#include "model/arrays.h"
#include "render/draw.h"
#include "render/materials.h"


namespace {
// set once `mcyl` has given every record the fat radius
bool mcyl_initialised = false;

// the parameter reset draws with the global radius again
void reset_component_radii() { multi_cylinder_radius = 0; }

// Matches the whole word and minds case: "all" is a keyword, while "ALL" or "al" falls through to
// the numeric forms.
bool is(const char* word, const char* keyword) { return strcmp(word, keyword) == 0; }

// the colouring mode the `colour` command changes: the cylinders' while plain cylinders are drawn
int& colouring_mode_variable() {
    // Bit 0x2 alone decides: a drawing mode of 6 has it set and selects the cylinders' variable, 5
    // does not and selects the tubes'.
    return (knot_drawing_mode & 0x2) ? par_cylinder_colouring_mode : par_smooth_tubes_colouring_mode;
}

// Does no range check, so callers must pass an index below number_of_components. The three values
// are fractions of 1, not bytes.
void print_component_colour(int c) {
    snprintf(output_buffer, sizeof output_buffer, "colour %d rgb:%f/%f/%f\n", c, links[c].colour[0],
             links[c].colour[1], links[c].colour[2]);
    output_it(output_buffer);
}

// a colour from three arguments: bytes when all three are integers, else hue, saturation and value
void colour_from_three(unsigned char t1, unsigned char t2, unsigned char t3, int i1, int i2, int i3, double r1,
                       double r2, double r3, double colour[3], char* text, size_t size) {
    // One argument that is not an integer is enough to switch to hue, saturation and value. So 255
    // 0 0 gives (1, 0, 0) as bytes, while 1.0 0 0 is read as HSV; 1 1 1 is bytes too and comes out
    // almost black (1/255 each). Integers are not clamped to 255.
    if (t1 == PAR_INT && t2 == PAR_INT && t3 == PAR_INT) {
        colour[0] = i1 / 255.0;
        colour[1] = i2 / 255.0;
        colour[2] = i3 / 255.0;
        snprintf(text, size, "RGB of (%d, %d, %d)", i1, i2, i3);
    } else {
        // The text keeps the HSV numbers as typed, while colour receives the converted red, green
        // and blue that the records store.
        hsv_to_rgb(r1, r2, r3, &colour[0], &colour[1], &colour[2]);
        snprintf(text, size, "HSV of (%f, %f, %f)", r1, r2, r3);
    }
}

// Copies the text into a local array because the line runner takes a writable buffer, which a
// string literal is not. Text beyond 299 characters is cut off.
void run_composed_line(const char* text) {
    char line[300];
    snprintf(line, sizeof line, "%s", text);
    run_line(line);
}
}  // namespace

// Keywords are tried from the most specific down and each branch returns, so whatever none of them
// takes reaches the engine call at the end. words counts from the command itself (words[1] is the
// first argument), but ints, reals and types count from the first argument, so argument k has its
// values at index k-1.
void set_multi_component_colours(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar) {
    const char* first = words[1];
    // Must come before the engine: there "all" parses the colour once and writes that one result
    // to every component, while a separate line per component has the name parsed afresh each
    // time. Each line has a number as its first word, so it passes this test and does not recurse
    // again.
    if (npar == 2 && is(first, "all") && is(words[2], "random")) {
        // each line rewrites the decoded record, so nothing of it is read after the first
        for (int c = 0; c < number_of_components; c++) {
            char line[40];
            snprintf(line, sizeof line, "colour %d random", c);
            run_line(line);
        }
        return;
    }
    if (npar >= 1 && is(first, "choose")) {
        output_it("%s\n", randomlyChosenColourName(words[0], npar).c_str());
        return;
    }
    // The three numbers are arguments 2 to 4, hence reals[1] to reals[3].
    if (npar == 4 && is(first, "match")) {
        output_it("%s\n", getBestMatchingColourName(reals[1], reals[2], reals[3]).c_str());
        return;
    }
    // Without numbers, it matches the stored colour of every component and prints each result in
    // the "colour N NAME" form that the command itself takes.
    if (npar == 1 && is(first, "match")) {
        for (int c = 0; c < number_of_components; c++) {
            const std::string name = getBestMatchingColourName(links[c].colour[0], links[c].colour[1], links[c].colour[2]);
            snprintf(output_buffer, sizeof output_buffer, "colour %d %.300s\n", c, name.c_str());
            output_it(output_buffer);
        }
        return;
    }
    if (npar == 1 && is(first, "comps")) {
        for (int c = 0; c < number_of_components; c++) {
            snprintf(output_buffer, sizeof output_buffer, "colour %d %f %f %f\n", c, links[c].colour[0],
                     links[c].colour[1], links[c].colour[2]);
            output_it(output_buffer);
        }
        return;
    }
    if (is(first, "set")) {
        setColoursDatabase(first, words[2]);
        return;
    }
    if (is(first, "-lookup") || is(first, "-rgb") || is(first, "-RGB")) {
        int r = 0, g = 0, b = 0;
        double dr = 0, dg = 0, db = 0;
        // Silence covers the lookup only. The old setting is back before the complaint below, so a
        // missing name is reported under the caller's own setting.
        const int kept = par_silent;
        par_silent = 1;
        const int found = get_colour_by_name(words[2], &r, &g, &b, &dr, &dg, &db);
        par_silent = kept;
        if (!found) {
            complain("!colour `%s' not found", words[2]);
            return;
        }
        // The second letter tells the three keywords apart: 'R' prints bytes, 'r' prints
        // fractions, and the 'l' of -lookup prints the fractions followed by the bytes.
        if (first[1] == 'R')
            snprintf(output_buffer, sizeof output_buffer, "%d %d %d\n", r, g, b);
        else if (first[1] == 'r')
            snprintf(output_buffer, sizeof output_buffer, "%f %f %f\n", dr, dg, db);
        else
            snprintf(output_buffer, sizeof output_buffer, "%f %f %f %d %d %d\n", dr, dg, db, r, g, b);
        output_it(output_buffer);
        return;
    }
    if (is(first, "list")) {
        listColours();
        return;
    }
    if (is(first, "show")) {
        // The chart is only worth building with a display; without one the command leaves the
        // scene and all settings alone.
        if (!doing_graphics) return;
        par_silent = 1;
        par_vscale = 0.26;
        double direction[3];
        // The chart's axes are red, green and blue, so a view straight along one of them would
        // hide colours behind each other; a random direction makes that unlikely.
        random_unit_vector(direction);
        char line[120];
        snprintf(line, sizeof line, "rotate dir %f %f %f", direction[0], direction[1], direction[2]);
        run_line(line);
        showColours();
        par_silent = 0;
        return;
    }
    // Shifts from zero-based arrays to the engine's argument numbers. For "colour 3 255 128 0",
    // ints[0] = 3 becomes int1, ints[1] = 255 becomes int2, and types[1] to types[3] become type2
    // to type4.
    set_multi_component_colours(words[1], words[2], words[3], types[1], types[2], types[3], types[4], ints[0],
                                ints[1], ints[2], ints[3], ints[4], npar, reals[1], reals[2], reals[3], reals[4]);
}

void set_multi_component_colours(const char* word1, char* word2, char* word3, unsigned char type2,
                                 unsigned char type3, unsigned char type4, unsigned char type5, int int1,
                                 int int2, int int3, int int4, int int5, int npar, double real2, double real3,
                                 double real4, double real5) {
    // A reference, so each assignment to mode below changes the global of whichever drawer is
    // active when the command runs; the other drawer's mode is untouched.
    int& mode = colouring_mode_variable();
    // With no components "last" gives -1, which the range check on printing and the loop bounds on
    // setting both turn into no action.
    const int lo = is(word1, "last") ? number_of_components - 1 : int1;

    if (npar <= 1) {
        if (is(word1, "init")) {
            set_component_colours(1);
            // Mode 4 draws the colours held in the records, so a change to them calls for a
            // redraw.
            if (mode == 4) par_dirty = 1;
        } else if (is(word1, "auto")) {
            mode = 2;
            autocolour_it();
        } else if (is(word1, "off")) {
            mode = 2;
            if (par_verbose > 0) output_it("fancy colouring disabled\n");
            par_dirty = 1;
        } else if (is(word1, "on")) {
            if (par_verbose > 0) output_it("fancy colouring enabled\n");
            mode = 4;
            par_dirty = 1;
        } else {
            set_component_colours(0);
            // No argument prints every component and one number prints that component. An index
            // out of range prints nothing and raises no complaint.
            if (npar == 0) {
                for (int c = 0; c < number_of_components; c++) print_component_colour(c);
            } else if (lo >= 0 && lo < number_of_components) {
                print_component_colour(lo);
            }
        }
        return;
    }

    const bool all = is(word1, "all");
    double colour[3] = {0, 0, 0};
    char text[300];
    int from = lo, to = lo;
    // The argument count alone fixes the layout: 2 is "N name", 3 is "N M name", 4 is N with three
    // numbers and 5 is N M with three numbers. N may also be "last", or "all" in the forms with 2
    // and 4 arguments.
    switch (npar) {
    case 2:
    case 3: {
        char* spec = npar == 2 ? word2 : word3;
        // the parser has said why it failed; nothing changes
        if (!get_colour_by_name(spec, colour)) return;
        snprintf(text, sizeof text, "`%.280s'", spec);
        // Set only after the name has been parsed, so a misspelt colour leaves the colouring mode
        // as it was.
        mode = 4;
        break;
    }
    case 4:
        mode = 4;
        colour_from_three(type2, type3, type4, int2, int3, int4, real2, real3, real4, colour, text, sizeof text);
        break;
    case 5:
        mode = 4;
        colour_from_three(type3, type4, type5, int3, int4, int5, real3, real4, real5, colour, text, sizeof text);
        break;
    default:
        mode = 4;
        complain("!bad parameters");
        return;
    }
    // Even counts carry one selector, odd counts carry two ends in either order: "colour 5 2 red"
    // has lo = 5 and int2 = 2 and colours components 2 to 5.
    if (npar == 2 || npar == 4) {
        if (all) from = 0, to = number_of_components - 1;
    } else {
        from = std::min(lo, int2);
        to = std::max(lo, int2);
    }
    // records beyond the components in use keep the colour for the component that takes them later
    to = std::min(to, max_number_components - 1);
    // Clamping only the lower end makes a negative single index harmless: for -1, from becomes 0
    // while to stays -1, so the loop below does not run. A range of -2 to 1 shrinks to 0 to 1.
    from = std::max(from, 0);
    if (par_verbose >= 2) {
        if (to <= from)
            snprintf(output_buffer, sizeof output_buffer, "setting colour of component #%d to %s\n", from, text);
        else
            snprintf(output_buffer, sizeof output_buffer, "setting colour of components #%d to #%d to %s\n", from,
                     to, text);
        output_it(output_buffer);
    }
    // links is tested in the loop condition, so nothing is written while the component array does
    // not exist.
    for (int c = from; links && c <= to; c++)
        for (int k = 0; k < 3; k++) links[c].colour[k] = colour[k];
    par_dirty = 1;
}

// The word after the command is a keyword, so names start at words[2] and npar must be at least 3
// to supply two of them. Components draw independently, so neighbours can end up with the same
// colour.
void set_multi_component_colours(char words[][command_word_size], int npar) {
    if (npar < 3) {
        complain("!need at least two colour names");
        return;
    }
    // copied: every line decoded below rewrites the record the words may live in
    const std::vector<std::string> names(words + 2, words + npar + 1);
    const int kept = par_silent;
    par_silent = 1;
    for (int c = 0; c < number_of_components; c++) {
        char line[300];
        // The size is passed as the upper bound, so the index stays inside names only as long as
        // rand_integer leaves that bound out.
        const std::string& name = names[static_cast<size_t>(rand_integer(0, static_cast<int>(names.size())))];
        snprintf(line, sizeof line, "colour %d %.250s", c, name.c_str());
        run_line(line);
    }
    par_silent = kept;
    // Runs after the silence is lifted, so its message follows the user's verbosity. It also
    // guarantees mode 4 when no line above set it, as when none of the names could be parsed.
    run_composed_line("colour on");
}

void set_multi_cylinder_radius(char words[][command_word_size], int* ints, double* reals, unsigned char*, int npar) {
    set_multi_cylinder_radius(words[1], ints[0], ints[1], npar, reals[1], reals[2]);
}

void set_multi_cylinder_radius(const char* word, int int1, int int2, int npar, double real2, double real3) {
    // On first use every record up to the array's capacity gets a usable radius, so components
    // that are never named, or are created later, have one when the per-component switch goes on.
    // Doing it once only keeps radii set by earlier commands.
    if (!mcyl_initialised) {
        mcyl_initialised = true;
        for (int c = 0; links && c < max_number_components; c++) links[c].cyl_rad = par_radius_cylinder_fat;
    }
    const int lo = is(word, "last") ? number_of_components - 1 : int1;
    // Only the switch changes here; the radii stay in the records, so a later "mcyl on" uses them
    // again.
    if (is(word, "off")) {
        multi_cylinder_radius = 0;
        output_it("Multi-valued cylinders disabled.\n");
        par_dirty = 1;
        return;
    }
    if (is(word, "on")) {
        multi_cylinder_radius = 1;
        output_it("Multi-valued cylinders enabled.\n");
        par_dirty = 1;
        return;
    }
    int from, to;
    double radius;
    if (is(word, "all")) {
        from = 0, to = number_of_components - 1, radius = real2;
    } else if (npar == 2) {
        from = to = lo, radius = real2;
    } else if (npar == 3) {
        // The ends may come in either order: with 5 components "mcyl 6 2 0.3" gives from = 2 and
        // to = 4.
        from = std::max(0, std::min(lo, int2));
        to = std::min(std::max(lo, int2), number_of_components - 1);
        radius = real3;
    } else {
        complain("!Needs another parameter.");
        return;
    }
    from = std::max(from, 0);
    to = std::min(to, number_of_components - 1);
    // An empty range means that the selector missed every component in use. With 5 components
    // "mcyl 7 0.3" has from = 7 and to = 4, and an empty scene has to = -1. Unlike the colour
    // command, records beyond the components in use are not accepted.
    if (radius == 0 || from > to) {
        complain("!bad value for parameter");
        return;
    }
    // Naming a radius switches per-component radii on by itself, so no separate "on" is needed.
    multi_cylinder_radius = 1;
    if (par_verbose) {
        snprintf(output_buffer, sizeof output_buffer, "Setting radius of components #%d to #%d to %f.\n", from, to,
                 radius);
        output_it(output_buffer);
    }
    for (int c = from; c <= to; c++) links[c].cyl_rad = radius;
    par_dirty = 1;
    // A new radius sets this second flag as well, which a change of colour does not.
    par_location_dirty = 1;
}

// Writes the records only: it neither sets par_dirty nor switches multi_cylinder_radius on, so a
// caller who wants the new radii drawn sees to both. An index out of range is ignored without a
// complaint.
void set_variable_cylinder_radius(const char* word1, const char* word2, double radius, int n, int, int npar) {
    if (is(word1, "off")) {
        multi_cylinder_radius = 0;
        return;
    }
    if (npar == 1 || (npar == 2 && is(word2, "all"))) {
        for (int c = 0; c < number_of_components; c++) links[c].cyl_rad = radius;
    } else if (npar == 2) {
        if (n >= 0 && n < number_of_components) links[n].cyl_rad = radius;
    } else {
        complain("!incorrect usage of command");
    }
}

// Each handler name is overloaded, and the callback's parameter types pick the version that takes
// the decoded word, integer, real and type arrays. The reset clears the switch but not
// mcyl_initialised, so the first-use fill is not repeated after it.
void DISPATCH_component_colours() {
    CommonUtilities::addResetCallback(reset_component_radii, "component radii");
    commandDispatch::addCallback("colour,color", set_multi_component_colours);
    commandDispatch::addCallback("mcyl", set_multi_cylinder_radius);
}

namespace {
// runs a line the program composes itself; the decoder may write into the text
void run_line(const std::string& line) {
    // The added zero ends the string. The call below passes a char pointer, which selects the
    // global runner instead of calling this function again.
    std::vector<char> text(line.begin(), line.end());
    text.push_back(0);
    ::run_line(text.data());
}
}  // namespace

void showColours() {
    // Has to come before the copy of the name list, which would otherwise be taken from a database
    // not yet loaded.
    ensureColoursDatabase();
    run_line("delete all");
    run_line("new = false");
    run_line("select init");
    // Gives the command attached to each colour below a definition before any click can run it.
    run_line("alias ~clickOnColour nop");
    const bool chatty = par_debug_mode || par_verbose >= 4;
    int i = 0;
    // copied: the lines run below may replace the database
    const std::vector<std::string> names = colourNameList;
    for (const std::string& N : names) {
        // Keys of the colour table are in lower case, while the list keeps the spelling that is
        // shown.
        const NamedColour entry = colourByKey[lowerCase(N)];
        const int R = entry.r, G = entry.g, B = entry.b;
        if (chatty) printf("%s ", N.c_str());
        run_line("block colour " + N);
        char position[120];
        // Maps each byte from 0..255 to -10..10, so the chart is a cube centred on the origin:
        // (255, 128, 0) lands at about (10, 0.04, -10).
        snprintf(position, sizeof position, "%f %f %f", R / 255.0 * 20 - 10, G / 255.0 * 20 - 10,
                 B / 255.0 * 20 - 10);
        run_line("block create " + N + " at " + position + " size  .4 .4 .4 \n");
        run_line("unknot 3 .1");
        // Reuses the position text of the block, so the small unknot is shifted by the same
        // amounts.
        run_line(std::string("translate ") + position + " last");
        const std::string label = N + " " + std::to_string(R) + " " + std::to_string(G) + " " + std::to_string(B);
        output_long_text(label + "\n");
        // The label and the click command are quoted separately because both contain spaces. For
        // the first name, if it were red, the line reads: select action 0 "red 255 0 0"
        // "~clickOnColour 255 0 0 red".
        const std::string action = "select action " + std::to_string(i) + " \"" + label + "\" \"~clickOnColour " +
                                   std::to_string(R) + " " + std::to_string(G) + " " + std::to_string(B) + " " + N +
                                   "\"";
        output_long_text(action + "\n");
        run_line(action);
        i++;
    }
    if (chatty) printf("\n");
    run_line("select on");
    run_line("sradius = 0.1");
    run_line("txt on");
    run_line("mode s");
}
