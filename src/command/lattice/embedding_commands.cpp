// embedding_commands.cpp — the knot rounded onto the lattice and joined by staircases; `lattice path`.
#include "command/lattice/embedding_commands.h"

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "construct/construct.h"
#include "foundation/console.h"
#include "foundation/line_runner.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "foundation/vectors.h"
#include "lattice/embedding.h"
#include "model/arrays.h"
#include "model/component_hues.h"
#include "model/components.h"
#include "model/internal_knots.h"

namespace {

// Rounds the beads with `snap`, copies them aside, then rebuilds the bead arrays from the
// staircases that embed_it lays between consecutive points. Returns 1 when the new path is in
// place and 0 when there is not exactly one component with beads or a staircase fails.
int clkembed_one() {
    run_line("snap");
    if (number_of_components != 1 || number_of_beads < 1) return 0;
    const bool closed = links[0].closed;
    const int count = number_of_beads;
    std::vector<std::array<int, 3>> points(static_cast<size_t>(count));
    for (int b = 0; b < count; b++) copy_vector(points[static_cast<size_t>(b)].data(), location[b]);
    // The points are already copied, so the count can restart at zero; what it holds after the
    // staircases is the length of the new path alone.
    number_of_beads = 0;
    const int m = closed ? count : count - 1;
    bool ok = true;
    int k = 0;
    for (; ok && k + 1 < m; k++) ok = embed_it(points[static_cast<size_t>(k)].data(), points[static_cast<size_t>(k) + 1].data());
    // The loop leaves k at the last point, so this joins it back to the first. With 4 points the
    // loop joins 0-1, 1-2 and 2-3, stops at k = 3, and this call adds 3-0.
    if (ok && closed) ok = embed_it(points[static_cast<size_t>(k)].data(), points[0].data());
    if (!ok || number_of_beads < 1) {
        run_line("delete all");
        return 0;
    }
    // The new length must be read before the counters are cleared, since add_new_component needs
    // it to declare the beads as one component.
    const int made = number_of_beads;
    number_of_beads = 0;
    number_of_components = 0;
    add_new_component(made, closed ? 1 : 0);
    run_line("bfacf init knotmode");
    run_line("safe");
    run_line("length");
    return 1;
}

// Works on one component at a time: the whole knot is kept as ".tmp", each component is embedded
// alone and kept as ".0", ".1" and so on, and the pieces are then combined in their old order.
int clkembed_multi() {
    const int silent = par_silent;
    const int n = number_of_components;
    saveInternally(".tmp");
    char line[64];
    for (int i = 0; i < n; i++) {
        // The previous round left a single component in the arrays, so the whole knot has to come
        // back before component i can be picked out.
        run_line("load |.tmp");
        keep_knot_component(i, 1);
        clkembed_one();
        snprintf(line, sizeof line, ".%d", i);
        saveInternally(line);
    }
    run_line("load |.0");
    for (int i = 1; i < n; i++) {
        snprintf(line, sizeof line, "load comb |.%d", i);
        run_line(line);
    }
    if (par_autocolour_upon_loading)
        autocolour_it();
    else
        set_component_colours(0);
    // Restores the value read on entry, whatever the lines run in between did to it.
    par_silent = silent;
    return 1;
}

void lattice(char words[][command_word_size], int* ints, double*, unsigned char*, int npar) {
    if (npar < 1 || std::string(words[1]) != "path") return;
    if (npar != 7) {
        output_it("Usage:\n  lattice path XSTART YSTART ZSTART XEND YEND ZEND\n");
        return;
    }
    // The word "path" counts as the first argument and takes ints[0], so the six coordinates begin
    // at ints[1]; this is also why npar must be 7.
    const int a[3] = {ints[1], ints[2], ints[3]}, b[3] = {ints[4], ints[5], ints[6]};
    for (const auto& p : embedIt(a, b)) print_formatted("%d %d %d\n", p[0], p[1], p[2]);
}

}  // namespace

int clkembed() {
    if (number_of_components < 1) return 0;
    if (number_of_components > 1) return clkembed_multi();
    return clkembed_one();
}

void DISPATCH_clkembed() { commandDispatch::addCallback("lattice", lattice); }
