// loading_commands.cpp — the load commands: their words and replies; the loader does the work.
#include "command/files/loading_commands.h"

#include <cstring>
#include <string>

#include "files/loading.h"
#include "files/saving.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "command/lattice/canonical_commands.h"
#include "lattice/canonical.h"
#include "lattice/newsud.h"
#include "model/arrays.h"

// load and getnews try their special forms first and do the ordinary work last, so a special word
// wins over the general case. ca and oload are single calls that look at no count.
void load(char words[][command_word_size], int* ints, double*, unsigned char*, int npar) {
    if (npar == 0) {
        usage(load_usage);
        return;
    }
    // A true result ends the command here; otherwise the same words go to the file loader.
    if (save_load_internal(words[1], ints[1], npar)) return;
    load_link_from_file2(words[1], words[2], ints, npar);
}

void getnews(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    if (npar >= 1) {
        if (strcmp(words[1], "new") == 0) {
            // This only sets the global switch, which keeps its value for later commands; nothing
            // is printed.
            output_newsud_coordinates_use_new = 1;
            return;
        }
        if (strcmp(words[1], "old") == 0) {
            output_newsud_coordinates_use_new = 0;
            return;
        }
        for (const char* w : {"canon", "canonical", "stan", "standard"})
            if (strcmp(words[1], w) == 0) {
                // words[2] is passed without testing npar, so find_canonical is not told whether a
                // second word was typed.
                find_canonical(words[2]);
                return;
            }
        if (strcmp(words[1], "test") == 0) {
            sdfsd();
            return;
        }
    }
    // An unrecognised first word is not refused: it reaches this point and acts like a bare
    // `getnews`.
    if (number_of_components < 1) {
        output_it("nothing loaded\n");
        return;
    }
    bool ok;
    const std::string s = NEWSUD(ok);
    // When NEWSUD clears ok, its text is dropped and nothing is printed here.
    if (ok) output_long_text(s + "\n");
}

void ca(char words[][command_word_size], int*, double*, unsigned char*, int) { report_non_ascii_characters(words[1]); }

void oload(char[][command_word_size], int*, double*, unsigned char*, int) { complain("!command has been removed"); }
