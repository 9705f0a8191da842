// braid_commands.cpp — the words of `braid`: the options, then the braid word.
#include "command/construct/braid_commands.h"

#include <cstdio>
#include <string>
#include <vector>

#include "command/arguments.h"
#include "construct/braid.h"
#include "model/internal_knots.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"

namespace {

// Parses the words of a `braid` line and hands the result to build_braid. Leading words that start
// with '-' are options: the style and closing ones write shared globals, while the string count
// and the TeX position stay local. What follows the options becomes the braid word; with nothing
// left, the usage lines are printed and no braid is built.
void usage_lines() {
    output_it("Example usages:\n");
    output_it("  braid dBac\n");
    output_it("  braid c^3aB(cd)^3\n");
    output_it("  braid -strings 7 (cb^2)^3DcA\n");
    output_it("  braid Abba rocks\n");
}

}  // namespace

void construct_braid(char words[][command_word_size], int count) {
    // Runs before the options are read, so a line that ends in a complaint or in the usage text
    // has already made this call.
    saveForUndo();
    int nstrings = -1;
    int tex = 0;
    int k = 1;
    while (k <= count && words[k][0] == '-') {
        const char* w = words[k];
        if (par_debug_mode) output_long_text(std::string(w) + "\n");
        if (scom(w, "-luxo")) {
            braid_style_letter = 'l';
        } else if (scom(w, "-cheapo")) {
            braid_style_letter = 'c';
        } else if (scom(w, "-super")) {
            braid_style_letter = 's';
        } else if (scom(w, "-lattice")) {
            braid_style_letter = 'r';
        } else if (scom(w, "-closed")) {
            braid_closing = 1;
        } else if (scom(w, "-open")) {
            braid_closing = 0;
        } else if (scom(w, "-strings")) {
            int i = 0;
            double r = 0;
            char copy[command_word_size];
            // decode_parameter may rewrite the word it types, so it gets a copy and words stays as
            // typed.
            snprintf(copy, sizeof copy, "%s", k + 1 <= count ? words[k + 1] : "");
            if (k + 1 > count || decode_parameter(copy, i, r) != PAR_INT) {
                complain("!expecting an integer for the number of strings");
                return;
            }
            if (i < 2 || i > 26) {
                complain("!bad value of %d for number of strings", i);
                return;
            }
            nstrings = i;
            k++;
        } else if (scom(w, "-TeX") || scom(w, "-tex")) {
            tex = k + 1;
            // Skips the file and macro words; the k++ after the chain steps past the option
            // itself, so with -TeX at word 1 parsing goes on at word 4.
            k += 2;
        } else {
            complain("!unknown option `%s', choose from: -luxo, -cheapo, -lattice, -TeX texfile, -strings Nstrings", w);
            return;
        }
        k++;
    }
    if (k > count) {
        usage_lines();
        return;
    }
    std::string joined;
    for (int j = k; j <= count; j++) {
        // `braid Abba rocks` becomes the single word Abba*rocks.
        if (j > k) joined += '*';
        joined += words[j];
    }
    // build_braid takes a writable char pointer, hence the copy with its own terminator.
    std::vector<char> word(joined.begin(), joined.end());
    word.push_back('\0');
    // the TeX words may lie beyond the arguments given: they read as empty
    static char empty[1] = "";
    char* texfile = tex && tex <= count ? words[tex] : empty;
    char* texmacro = tex && tex + 1 <= count ? words[tex + 1] : empty;
    build_braid(nstrings, tex, texfile, texmacro, word.data());
}

void braid_command(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    construct_braid(words, npar);
}
