// proximity_map.cpp — the proximity map.
#include "invariants/proximity_map.h"

int map_window_opened = 0;

// The map window cannot be opened yet, so there is no map to recompute.
void map_refresh(bool) {}

void map_init_pair() {}
