// proximity_map.cpp — the proximity map.
#include "invariants/proximity_map.h"

#include "foundation/common_utilities.h"
#include "foundation/run_flags.h"

int map_window_opened = 0;

// The map window cannot be opened yet, so there is no map to recompute.
void map_refresh(bool) {}

void map_init_pair() {}

namespace {
// an open map window shows the new knot from a fresh count
void refresh_map_for_new_knot() {
    if (doing_graphics && map_window_opened) map_refresh(true);
}
// registered as the program is loaded: no new knot can come before it
const bool new_knot_registered = (CommonUtilities::addNewKnotCallback(refresh_map_for_new_knot), true);
}  // namespace

int mapping_enabled = 0;
