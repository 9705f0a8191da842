// braid.cpp — braids built from a braid word in the chosen generator style, closed up on request.
#include "construct/braid.h"

#include <cmath>
#include <string>
#include <utility>

#include "construct/braid_words.h"
#include "construct/component_surgery.h"
#include "construct/construct.h"
#include "model/arrays.h"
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

namespace {

// how far component c turns about the axis across which coordinates u, v lie, along its bead order (the
// closing segment included when closed), in radians; a closed braid keeps clear of its axis
double turning_about(int c, int u, int v) {
    const int first = links[c].first, last = links[c].last;
    double total = 0;
    for (int b = first; b <= last; b++) {
        if (b == last && !links[c].closed) break;
        const int n = b == last ? first : b + 1;
        const double a0 = std::atan2(location[b][u], location[b][v]);
        const double a1 = std::atan2(location[n][u], location[n][v]);
        total += std::remainder(a1 - a0, 2 * M_PI);
    }
    return total;
}

void reverse_component(int c) {
    for (int i = links[c].first, j = links[c].last; i < j; i++, j--)
        for (int k = 0; k < 3; k++) std::swap(location[i][k], location[j][k]);
}

}  // namespace

// `join all` may leave a joined component running backwards (joining one's first end to another's last
// end reverses both): every other component is turned to run round the axis the way component 0 does, so
// all strands run the same way round. Component 0 keeps the order the join gave it, so a knot, and a link
// whose components already agreed, keep the beads they always had (the knot table is made from them).
void run_components_one_way_round(char axis) {
    // the two coordinates across the axis
    const int u = axis == 'y' ? 0 : axis == 'z' ? 1 : 2, v = axis == 'y' ? 2 : axis == 'z' ? 0 : 1;
    const double way = number_of_components > 0 ? turning_about(0, u, v) : 0;
    for (int c = 1; c < number_of_components; c++)
        if (turning_about(c, u, v) * way < 0) reverse_component(c);
}

bool build_braid(int nstrings, int tex, char* texfile, char* texmacro, char* word) {
    if (par_debug_mode) output_long_text(std::string(word) + "\n");
    if (!construct_braid_aux(braid_style_letter, nstrings, tex, texfile, texmacro, word)) return false;
    if (braid_closing) {
        rotate_about("z", 90.0 / angle_units, 0, "", 2);
        wrap_around_cylinder("y", 5.0, 2);
        if (!refuse_in_graph_mode("join")) join_components_at_beads_2("all", "", 0, 0, 1);
        run_components_one_way_round('y');
    }
    recolour_components();
    par_dirty = 1;
    return true;
}
