// braid.cpp — braids built from a braid word in the chosen generator style, closed up on request.
#include "construct/braid.h"

#include <string>

#include "construct/braid_words.h"
#include "construct/component_surgery.h"
#include "construct/construct.h"
#include "model/graph.h"
#include "construct/transform.h"
#include "construct/warp.h"
#include "foundation/console.h"
#include "foundation/parameters.h"

char braid_style_letter = 'l';
int braid_closing = 0;

void reset_braid() {
    braid_style_letter = 'l';
    braid_closing = 0;
}

bool build_braid(int nstrings, int tex, char* texfile, char* texmacro, char* word) {
    if (par_debug_mode) output_long_text(std::string(word) + "\n");
    if (!construct_braid_aux(braid_style_letter, nstrings, tex, texfile, texmacro, word)) return false;
    if (braid_closing) {
        rotate_about("z", 90.0 / angle_units, 0, "", 2);
        wrap_around_cylinder("y", 5.0, 2);
        if (!refuse_in_graph_mode("join")) join_components_at_beads_2("all", "", 0, 0, 1);
    }
    recolour_components();
    par_dirty = 1;
    return true;
}
