// proximity_map.h — the proximity map: a window charting the distances between the knot's edges.
// Only what a new knot needs stands so far.
#pragma once

// non-zero while the proximity-map window is open
extern int map_window_opened;

// recomputes the map; reset_counter also sets its refresh counter back to 0
void map_refresh(bool reset_counter = false);
// clears the proximity map's selected pair of edges
void map_init_pair();
// the proximity map is enabled (its panel appears in the pop-up menu); the map arrives with its own work
extern int mapping_enabled;
