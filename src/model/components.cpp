// components.cpp — component operations.
#include "model/components.h"

#include "command/console.h"
#include "command/keywords.h"
#include "files/internal_knots.h"
#include "model/arrays.h"
#include "tangles/tangle_holders.h"

// Deleting a single component goes through the object model, which joins later; only "all" stands.
void delete_knot_component(int, const char* word, int nargs) {
    if (nargs < 1) {
        output_it("needs an argument\n");
        return;
    }
    if (!word || !word[0] || !scom(word, "all")) return;
    saveForUndo();
    for (int c = 0; c < number_of_components; c++) {
        links[c].flags = 0;
        links[c].name[0] = '\0';
    }
    number_of_beads = 0;
    number_of_components = 0;
    number_of_tangle_holders = 0;
    number_identity_clusters = 0;
    reset_stuff_for_new_knot();
}
