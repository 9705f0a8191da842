// proximity_map.cpp — the proximity map.
#include "invariants/proximity_map.h"

#include "foundation/common_utilities.h"
#include "foundation/run_flags.h"
#include "model/arrays.h"

int map_window_opened = 0;

// The map window cannot be opened yet, so there is no map to recompute.
void map_refresh(bool) {}

int map_mode = 1;
int map_cylinderA = 0, map_cylinderB = 0;
bool map_draw_pair = false;

void map_init_pair() {
    map_cylinderA = map_cylinderB = 0;
    map_draw_pair = false;
}

// the pair outlives the knot it was chosen on: a smaller knot must not be read past its end
bool map_pair_drawable() {
    return map_draw_pair && number_of_beads >= 4 && map_cylinderA >= 0 && map_cylinderA < number_of_beads &&
           map_cylinderB >= 0 && map_cylinderB < number_of_beads;
}

namespace {
// an open map window shows the new knot from a fresh count
void refresh_map_for_new_knot() {
    if (doing_graphics && map_window_opened) map_refresh(true);
}
// registered as the program is loaded: no new knot can come before it
const bool new_knot_registered = (CommonUtilities::addNewKnotCallback(refresh_map_for_new_knot), true);
}  // namespace

int mapping_enabled = 0;
