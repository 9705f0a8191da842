// editing_commands.cpp — `edit` (prohibit / join pairs) and `mouse bead`.
#include "command/interact/editing_commands.h"

#include <cstring>

#include "model/internal_knots.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/registry.h"
#include "interact/manipulation.h"
#include "interact/selection.h"

// Works through `edit` as option and value pairs, so one line can set both switches, and answers
// `mouse bead`. In `edit prohibit 1 join 0`, k is 1 and then 3; ints[k] holds the number of the
// word after words[k], because ints counts from 0 and words from 1. Pairs set before an unknown
// option stay set.
void edit_set_options(char words[][command_word_size], int* ints, double*, unsigned char*, int npar) {
    for (int k = 1; k <= npar; k += 2) {
        if (scom_igcase(words[k], "prohibit")) edit_prohibit_unsafeness = ints[k];
        else if (scom_igcase(words[k], "join")) edit_join_beads = ints[k];
        else {
            complain("!unknown option `%s'", words[k]);
            return;
        }
    }
}

// The match is exact and case-sensitive, and any other word prints nothing.
void querymouse(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    if (npar >= 1 && std::strcmp(words[1], "bead") == 0) output_it("%d\n", stupid_bug);
}

void DISPATCH_edit() {
    commandDispatch::addCallback("edit", edit_set_options);
    commandDispatch::addCallback("mouse", querymouse);
}
