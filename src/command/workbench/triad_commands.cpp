// triad_commands.cpp — `bptriad`, `dna`: triads set, transported and shown, sequences made, labelled and sung.
#include "command/workbench/triad_commands.h"

#include <cctype>
#include <cmath>
#include <cstring>

#include "command/arguments.h"
#include "command/decoder.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "graphics/window_records.h"
#include "model/arrays.h"
#include "platform/child_process.h"
#include "workbench/dna.h"
#include "workbench/triad_models.h"
#include "workbench/worm.h"

namespace {
// Matches the first parameter of the command against option words, then either passes the numbers
// on to the triad functions or reads and writes shared settings such as bp_box, bp_triad_size and
// bp_voice. Parameter k sits in words[k + 1] but in ints[k], reals[k] and types[k], and npar
// counts the option word too: in `bptriad scale 2`, npar is 2 and the 2 is words[2] and reals[1].
// Existing sequences can be shown, by feeding txt lines back through the command decoder, or sung,
// by a child process; both do nothing while atgc_kounter is zero.
constexpr const char* speech_program = "espeak-ng";

// Copies the text so that the decoder works on a local array and not on the caller's string;
// anything beyond command_word_size - 1 characters is cut.
void run(const char* text) {
    char line[command_word_size];
    snprintf(line, sizeof line, "%s", text);
    decode_line_nomemo(line);
}

// The speech module offers only spoken sentences; the letters are sung here with their own argument
// vector, never through a shell, in the background (the singer ends with the program).
void sing(int c) {
    if (run_securely) {
        complain("!singing refused in secure mode");
        return;
    }
    // An empty vector covers both an index out of range and a sequence without capitals, so no
    // process is started for either.
    const std::vector<std::string> words = bptriad_sing_arguments(c);
    if (words.empty()) return;
    run_program(words, false);
}

void show_sequences() {
    if (atgc_kounter <= 0) return;
    run("<bp-txt.nds");
    for (int c = 0; c < atgc_kounter; c++) {
        const char* s = atgc_sequence(c);
        // A sequence of 156 characters or more is left out whole, not shortened. The others keep
        // their own index: if number 1 of three is too long, the lines shown begin with 0: and 2:.
        if (strlen(s) >= 156) continue;
        char line[command_word_size];
        snprintf(line, sizeof line, "txt 10 a \"%d: %s\"", c, s);
        run(line);
    }
    run("txt pop");
}

// atom N | atom shape [S] | atom INDEX size r g b
void bptriad_atom(int npar, char words[][command_word_size], const int* ints, const double* reals,
                  const unsigned char* types) {
    if (npar >= 2 && scom(words[2], "shape")) {
        // reals[2] belongs to the third parameter, words[3]; lround takes 2.6 to shape 3. Without
        // a value the current shape is just printed.
        if (npar >= 3) bp_atom_shape = int(std::lround(reals[2]));
        print_formatted("using shape %d\n", bp_atom_shape);
    } else if (npar == 2 && (types[1] & PAR_INT)) {
        if (!bp_make_atoms(ints[1])) complain("!absurd number (%d) of atoms requested", ints[1]);
    } else if (npar == 6 && (types[1] & PAR_INT)) {
        if (!bp_define_atom(ints[1], reals[2], reals[3], reals[4], reals[5]))
            complain("!foolishly specified value (%d) for label", ints[1]);
    } else {
        output_it("ridiculous usage of this command\n");
    }
}

// base N | base INDEX FILE (FILE "-": the atoms at the beads)
void bptriad_base(int npar, char words[][command_word_size], const int* ints, const unsigned char* types) {
    if (npar == 2 && (types[1] & PAR_INT)) {
        if (!bp_make_bases(ints[1])) complain("!detestable number (%d) of bases requested", ints[1]);
    } else if (npar == 3 && (types[1] & PAR_INT)) {
        const int index = ints[1];
        // The index must name an existing base, so `base N` has to come before `base INDEX FILE`;
        // atoms must exist as well, for either source.
        if (index < 0 || index >= bp_base_count()) {
            complain("!foolishly specified value (%d) for label", index);
        } else if (bp_atom_count() <= 0) {
            complain("!must have some atoms first!");
        } else if (strcmp(words[3], "-") == 0) {
            bp_define_base_at_beads(index);
        } else {
            FILE* f = nullptr;
            if (!open_file(words[3], "r", &f)) return;
            bp_define_base_from_script(index, f);
            // The file is opened and closed here; bp_define_base_from_script only borrows the
            // handle and must not close it.
            fclose(f);
        }
    } else {
        complain("!odius usage");
    }
    // The complaint branches reach this line too; only a file that fails to open returns before
    // it.
    par_dirty = 1;
}

}  // namespace

// Runs the table check on every call, even one without parameters, and then takes the first option
// that matches, so the order of the tests counts. Parameters missing after an option mostly mean
// "show the current value" or a default of 0.
void bptriad_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar) {
    bptriad_check_tables();
    const char* w = words[1];
    auto is = [&](const char* keyword) { return npar >= 1 && scom(w, keyword); };
    if (npar < 1) {
        usage("usage: bptriad dimensions|world|set|scale|standard|twist|txt|sing|voice|draw|sequence|randomize ...");
    } else if (is("dimensions")) {
        // All three sizes or none: `dimensions 10 20 30` has npar 4 and fills bp_box from reals[1]
        // to reals[3], while two numbers change nothing and the box is only printed.
        if (npar >= 4)
            for (int k = 0; k < 3; k++) bp_box[k] = reals[k + 1];
        print_formatted("dimensions are (%f, %f, %f)\n", bp_box[0], bp_box[1], bp_box[2]);
    } else if (is("atom")) {
        bptriad_atom(npar, words, ints, reals, types);
    } else if (is("base")) {
        bptriad_base(npar, words, ints, types);
    } else if (is("randomize")) {
        bptriad_sequence(1, nullptr);
    } else if (is("world")) {
        // The count passed on leaves out the option word, so it tells bptriad_setup how many of
        // the three numbers were really typed.
        bptriad_setup(npar - 1, reals[1], reals[2], reals[3]);
    } else if (is("set")) {
        if (npar < 2 || !(types[1] & PAR_INT)) {
            complain("!usage: bptriad set INDEX x1 y1 z1 x2 y2 z2");
            return;
        }
        double values[6] = {0};
        for (int k = 0; k < 6 && k + 2 <= npar; k++) values[k] = reals[k + 2];
        bptriad_set(ints[1], npar - 1, values);
    } else if (is("scale")) {
        if (npar >= 2) {
            bp_triad_size = reals[1];
            par_dirty = 1;
        }
        print_formatted("scale is %f\n", bp_triad_size);
    } else if (is("standard") || is("twist")) {
        bptriad_compute(npar >= 2 ? reals[1] : 0);
    } else if (is("txt")) {
        show_sequences();
    } else if (is("sing")) {
        if (npar >= 3) {
            // the voice word names one of ours; each maps to the speech program's default voice
            bool known = false;
            // A match changes bp_voice for later commands as well; an unknown word leaves it alone
            // and the singing still goes ahead.
            for (int v = 0; v < 5; v++)
                if (strcmp(words[3], bp_voice_names[v]) == 0) bp_voice = v, known = true;
            if (!known) output_it("voice not known, the current one sings\n");
        }
        sing(npar >= 2 ? ints[1] : 0);
    } else if (is("voice")) {
        // Clamped to 0..4 because the value indexes the five names of bp_voice_names on the next
        // line: 9 becomes 4 and -1 becomes 0.
        if (npar >= 2) bp_voice = std::max(0, std::min(4, ints[1]));
        print_formatted("voice set to %s\n", bp_voice_names[bp_voice]);
    } else if (is("draw")) {
        // Plain `draw`, or any word other than these two, turns fancy drawing off.
        if (npar >= 2 && strcmp(words[2], "fancy") == 0) bp_fancy = 1;
        else if (npar >= 2 && strcmp(words[2], "toggle") == 0) bp_fancy = !bp_fancy;
        else bp_fancy = 0;
        refreshWindow(0);
    } else if (is("sequence")) {
        bptriad_sequence(0, npar >= 2 ? words[2] : "");
    } else {
        complain("!unknown option `%s'", w);
    }
}

std::vector<std::string> bptriad_sing_arguments(int c) {
    if (atgc_kounter <= 0 || c < 0 || c >= atgc_kounter) return {};
    std::string letters;
    int n = 0;
    // n counts every character looked at, not just the capitals kept, so lower-case letters use up
    // the limit of 108: "AtG" takes three steps and gives "A G". The cast is needed because
    // isupper is undefined for negative char values.
    for (const char* p = atgc_sequence(c); *p && n < 108; p++, n++)
        if (isupper(static_cast<unsigned char>(*p))) {
            if (!letters.empty()) letters += ' ';
            letters += *p;
        }
    if (letters.empty()) return {};
    // The letters stay one single argument, blanks included.
    return {speech_program, "-v", "default", letters};
}
