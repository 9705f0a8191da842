// io.cpp — knot files and the usage printer.
#include "files/io.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "dynamics/relax.h"
#include "foundation/common_utilities.h"
#include "foundation/console.h"
#include "foundation/run_flags.h"
#include "command/decoder.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "command/scripts.h"
#include "foundation/files.h"
#include "foundation/strings.h"
#include "invariants/names.h"
#include "model/arrays.h"
#include "model/dictionary.h"
#include "render/component_colours.h"

int rational_knot_value[2] = {0, 0};
int reset_par_iteration_value = 0;
int rmasses_set_to_1 = 1;

namespace {
// what a loaded file left for the knot it loaded lasts exactly one new knot: the iteration count and
// the masses (loaded masses survive the first reset, which is the load's own), and the rational value
void forget_what_the_file_left() {
    rational_knot_value[0] = rational_knot_value[1] = 0;
    par_iteration = reset_par_iteration_value;
    reset_par_iteration_value = 0;
    const int was_silent = super_silent;
    super_silent = 1;
    if (number_of_beads >= 2 && rmasses_set_to_1) set_rmasses_by_bead(0, number_of_beads - 1, 1.0);
    rmasses_set_to_1 = 1;
    super_silent = was_silent;
}
// registered as the program is loaded: no new knot can come before it
const bool new_knot_registered = (CommonUtilities::addNewKnotCallback(forget_what_the_file_left), true);
}  // namespace
char* last_file_loaded = nullptr;

void add_meta_name_value(const char* name, const char* value) { metasClassic.addPair(name, value); }

void add_meta_name_value(const char* name, double value) { metasClassic.addPair(name, value); }

void executeFileWithParameters(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    // copied first: the script's lines rewrite the decoded-line record
    const std::string name(words[1]);
    std::vector<std::string> values;
    for (int k = 2; k <= npar; k++) values.emplace_back(words[k]);

    FILE* f = nullptr;
    if (!open_file(name.c_str(), "r", &f)) return;
    std::vector<std::string> lines, names;
    std::string line;
    for (int c; (c = fgetc(f)) != EOF;) {
        line += static_cast<char>(c);
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        }
    }
    if (!line.empty()) lines.push_back(line);
    fclose(f);

    const std::string marker = "% PARAM ";
    for (const std::string& l : lines)
        if (l.compare(0, marker.size(), marker) == 0)
            for (const std::string& word : explode(" ", lrtrim(l.substr(marker.size()), " \t\r\n"), true))
                names.push_back(word);

    if (!enter_script(name.c_str())) return;
    for (std::string l : lines) {
        if (l.compare(0, marker.size(), marker) == 0) continue;
        std::string bare = l;
        while (!bare.empty() && (bare.back() == '\n' || bare.back() == '\r')) bare.pop_back();
        if (bare == "exit") break;
        for (size_t k = 0; k < names.size() && k < values.size(); k++) {
            for (size_t at = l.find(names[k]); at != std::string::npos; at = l.find(names[k], at + values[k].size()))
                l.replace(at, names[k].size(), values[k]);
        }
        std::vector<char> text(l.begin(), l.end());
        text.push_back(0);
        decode_line_nomemo(text.data());
    }
    leave_script();
}

void autocolour_it() {
    if (number_of_components <= 0) return;
    par_hue_incr = number_of_components == 1 ? 180.0 : 360.0 / number_of_components;
    set_component_colours(0);
    par_dirty = 1;
}

// The editing options come with the knot files; listing is what a user needs first.
void meta(char[][command_word_size], int*, double*, unsigned char*, int npar) {
    if (npar == 0) metasClassic.list("", false);
}

namespace {
void nload(char words[][command_word_size], int* ints, double*, unsigned char*, int npar) {
    load_and_name_and_output_eps(ints[0], ints[1], ints[2], words[1], npar);
}
}  // namespace

void DISPATCH_io() {
    commandDispatch::addCallback("name", name);
    commandDispatch::addCallback("nload", nload);
}
