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

// how far component c turns about the y axis along its bead order (the closing segment included when
// closed), in radians; the wrapped braid keeps clear of the axis
double turning_about_y(int c) {
    const int first = links[c].first, last = links[c].last;
    double total = 0;
    for (int b = first; b <= last; b++) {
        if (b == last && !links[c].closed) break;
        const int n = b == last ? first : b + 1;
        const double a0 = std::atan2(location[b][0], location[b][2]);
        const double a1 = std::atan2(location[n][0], location[n][2]);
        total += std::remainder(a1 - a0, 2 * M_PI);
    }
    return total;
}

void reverse_component(int c) {
    for (int i = links[c].first, j = links[c].last; i < j; i++, j--)
        for (int k = 0; k < 3; k++) std::swap(location[i][k], location[j][k]);
}

// `join all` may leave a joined component running backwards (joining one's first end to another's last
// end reverses both): turn every other component to run round the axis the way component 0 does, so all
// strands run the same way round. Component 0 keeps the order the join gave it, so a knot, and a link
// whose components already agreed, keep the beads they always had (the knot table is made from them).
void close_braid() {
    if (!refuse_in_graph_mode("join")) join_components_at_beads_2("all", "", 0, 0, 1);
    const double way = number_of_components > 0 ? turning_about_y(0) : 0;
    for (int c = 1; c < number_of_components; c++)
        if (turning_about_y(c) * way < 0) reverse_component(c);
}

}  // namespace

bool build_braid(int nstrings, int tex, char* texfile, char* texmacro, char* word) {
    if (par_debug_mode) output_long_text(std::string(word) + "\n");
    if (!construct_braid_aux(braid_style_letter, nstrings, tex, texfile, texmacro, word)) return false;
    if (braid_closing) {
        rotate_about("z", 90.0 / angle_units, 0, "", 2);
        wrap_around_cylinder("y", 5.0, 2);
        close_braid();
    }
    recolour_components();
    par_dirty = 1;
    return true;
}
