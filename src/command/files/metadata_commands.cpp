// metadata_commands.cpp — the `meta` command: its options and replies over the current knot's metadata.
#include "command/files/metadata_commands.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "foundation/console.h"
#include "foundation/parameters.h"
#include "model/dictionary.h"
#include "model/knot_metadata.h"


// One call does one action on the current knot's metadata, chosen by the first word after the join
// state is reset. The order of the tests matters: exact options come first, then a lone word is
// looked up, and what remains is stored as a pair. So `meta colour` lists, while `meta colour dark
// red` adds.
void meta(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    metas_join_reset();
    if (npar == 0) {
        metasClassic.list("", false);
        return;
    }
    const char* w = words[1];
    if (strcmp(w, "-init") == 0) {
        resetMetas();
    } else if (strcmp(w, "-date") == 0) {
        add_creation_date_meta();
    } else if (strcmp(w, "-user") == 0) {
        add_creator_meta();
    } else if (strcmp(w, "-host") == 0) {
        add_hostname_meta();
    } else if (strcmp(w, "-info") == 0) {
        add_creator_meta();
        add_creation_date_meta();
        add_hostname_meta();
        if (par_verbose >= 2) metasClassic.list("", false);
    } else if (strcmp(w, "-sort") == 0) {
        metasClassic.sort();
    } else if (npar >= 2 && strcmp(w, "-") == 0) {
        metasClassic.deletePairs(std::string(words[2]));
    } else if (npar >= 2 && strcmp(w, "-value") == 0) {
        metasClassic.tigra(words[2]);
    } else if (npar >= 2 && strcmp(w, "-v") == 0) {
        metasClassic.list(words[2], true);
    } else if (npar == 1) {
        // The options -, -value and -v need a second word, so typed alone they also arrive here
        // and are reported as unknown.
        if (w[0] == '-') {
            snprintf(output_buffer, sizeof output_buffer, "unknown option `%s'\n", w);
            output_it(output_buffer);
        } else {
            metasClassic.list(w, false);
        }
    } else {
        // The first word is the key and the rest form one value joined by single blanks: `meta
        // note a b c` stores "a b c" under note. An unknown option followed by more words also
        // lands here and becomes a key.
        std::string value = words[2];
        for (int k = 3; k <= npar; k++) value += std::string(" ") + words[k];
        metasClassic.addPair(w, value);
    }
}
