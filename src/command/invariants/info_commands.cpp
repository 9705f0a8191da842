// info_commands.cpp — the knot reports: `info`, `cominf` and `coords`.
#include "command/invariants/info_commands.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "command/arguments.h"
#include "construct/graph.h"
#include "model/knot_metadata.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "invariants/info.h"
#include "model/arrays.h"

namespace {

// Answers the report commands by checking the arguments and handing the work to the info and graph
// functions. Numbers are read from `ints` by argument position, where the option word itself takes
// position 0. `cominf` checks and clamps its component range before passing it on through two
// globals, whereas `info -full` passes its range as parameters.
const char* const full_usage =
    "\n\n\n\nUsage: info -full i|b|m|s|v|c|r|f|l|o|L|R [[componentA] componentB]\n"
    "  outputs information on a per-component basis where\n"
    "    i - component index\n"
    "    b - number of beads\n"
    "    m - centre of mass\n"
    "    s - span (xmin ymin zmin xmax ymax zmax)\n"
    "    v - view coordinates of centre of mass\n"
    "    c - rgb colour\n"
    "    h - hsv colour\n"
    "    r - cylinder radius\n"
    "    f - index of first bead\n"
    "    l - index of last bead\n"
    "    o - open or closed\n"
    "    L - geometric length\n"
    "    R - number of right angle turns\n"
    "    e - edge run info (4 numbers)\n"
    "  information is written in the order shown above, \n"
    "  not it the order a user specifies on the command line\n\n\n\n\n";

// Shown both when `cominf` has no arguments and when its option is unknown. It goes out as
// written, without the trimming that print_usage does.
const char* const cominf_usage =
    "Usage:\n  cominf first|last|ends|cofm [[start_component] end_component]\n    outputs information about "
    "components\n\n  cominf cofm\n    output centres of mass for all components\n  cominf cofm 6\n    output centre "
    "of mass for component 6\n  cominf cofm 3 5\n    output centres of mass for components 3 to 5\n\n  and similarly "
    "for the other options, all the above output vector locations\n\n  cominf bends [[start_component] "
    "end_component]\n    works the same and ends but outputs bead numbers rather than locations\n";

// the usage text with its white space trimmed and one newline, through the chunked printer
void print_usage(const char* text) {
    std::string t = text;
    // The blank lines around full_usage are dropped here: its four leading and five trailing
    // newlines go, and one is added back below. A text of nothing but white space has no first
    // position and becomes empty.
    const size_t a = t.find_first_not_of(" \n\t"), b = t.find_last_not_of(" \n\t");
    t = a == std::string::npos ? std::string() : t.substr(a, b - a + 1);
    output_long_text(t + "\n");
}

void component_info() { output_long_text(cominf_usage); }

// `info -full LETTERS [[A] B]`: the usage unless the letters and the component numbers are there
void full_component_info(const char* letters, const int* ints, const unsigned char* types, int npar) {
    // npar includes `-full` itself, so 2 means letters alone, 3 one component and 4 a range. The
    // type tests keep a word in a number's place from being read as a component.
    if (npar < 2 || !std::isalpha(static_cast<unsigned char>(letters[0])) || (npar == 3 && types[2] != PAR_INT) ||
        (npar == 4 && (types[2] != PAR_INT || types[3] != PAR_INT))) {
        print_usage(full_usage);
        return;
    }
    // The large upper end stands for "to the last component". Unlike in `cominf`, the range is not
    // clamped here.
    int from = 0, to = 999999999;
    if (npar == 3) from = to = ints[2];
    if (npar == 4) from = ints[2], to = ints[3];
    writeFullComponentInfo(letters, from, to);
}

void cominf_command(char words[][command_word_size], int* ints, double*, unsigned char*, int npar) {
    // This test comes before the usage, so an empty link gets the short message even when no
    // option was given.
    if (number_of_components < 1) {
        output_it("nothing to list\n");
        return;
    }
    if (npar == 0) {
        component_info();
        return;
    }
    // With five components, `cominf ends` covers 0 to 4, `cominf ends 2` covers 2 to 2 and `cominf
    // ends 1 3` covers 1 to 3.
    int from = 0, to = number_of_components - 1;
    if (npar == 2) from = to = ints[1];
    if (npar >= 3) from = ints[1], to = ints[2];
    // One leading dash is skipped, so `-ends` and `ends` mean the same. The complaint below still
    // shows the word as typed.
    const char* w = words[1][0] == '-' ? words[1] + 1 : words[1];
    const bool known = !strcmp(w, "first") || !strcmp(w, "last") || !strcmp(w, "ends") || !strcmp(w, "cofm") ||
                       !strcmp(w, "bends");
    if (!known) {
        complain("!unknown option `%s'", words[1]);
        component_info();
        return;
    }
    // the range is clamped to the components; nothing left of it is a mistake worth saying
    from = std::max(from, 0);
    // With five components, 3 to 9 becomes 3 to 4, while 7 alone becomes 7 to 4 and is refused
    // below. A reversed range such as 4 to 2 is not swapped, so it is refused too.
    to = std::min(to, number_of_components - 1);
    if (from > to) {
        complain("!no component with that number");
        return;
    }
    // The output functions below take no component numbers; the range reaches them through these
    // globals, which must be set first.
    output_start_component = from, output_end_component = to;
    // The two flags choose the first and the last end, so `ends` sets both.
    if (!strcmp(w, "first")) output_ends(true, false);
    else if (!strcmp(w, "last")) output_ends(false, true);
    else if (!strcmp(w, "ends")) output_ends(true, true);
    else if (!strcmp(w, "cofm")) output_cofm();
    else output_bends(true, true);
}

void coords_command(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    // In graph mode the graph printer takes the arguments as they are, and none of the link forms
    // below apply.
    if (par_graph_mode) {
        print_graph_coords(words[1], npar);
        return;
    }
    // `-list` is tested first, otherwise it would be handed to write_link_coords like any other
    // argument.
    if (!strcmp(words[1], "-list")) print_bead_list();
    else if (npar == 0) print_link_coords();
    else write_link_coords(words[1]);
}

void info_command(char words[][command_word_size], int* ints, double*, unsigned char* types, int npar) {
    // Tested ahead of the empty-link check, so the usage of `-full` can be shown with nothing
    // loaded.
    if (!strcmp(words[1], "-full")) {
        full_component_info(words[2], ints, types, npar);
        return;
    }
    if (number_of_components < 1) {
        output_it("nothing loaded\n");
        return;
    }
    // Words with a dash are settled in this block and never reach print_information. `-last`
    // prints nothing when no file name is known.
    if (words[1][0] == '-') {
        if (!strcmp(words[1], "-span")) {
            printSpans();
        } else if (!strcmp(words[1], "-last")) {
            if (last_file_loaded) output_it("%s\n", last_file_loaded);
        } else {
            complain("!invalid filename `%s'", words[1]);
        }
        return;
    }
    print_information(scom(words[1], "short"), stdout, words[2], 0, nullptr, nullptr, nullptr);
}
}  // namespace

void DISPATCH_info() {
    commandDispatch::addCallback("info,information", info_command);
    commandDispatch::addCallback("cominf", cominf_command);
    commandDispatch::addCallback("coords", coords_command);
}
