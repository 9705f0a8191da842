// proximity_map.h — the proximity map: a window charting the distances between the knot's edges.
// Only what a new knot needs stands so far.
#pragma once

// non-zero while the proximity-map window is open
extern int map_window_opened;

// recomputes the map; reset_counter also sets its refresh counter back to 0
void map_refresh(bool reset_counter = false);
// clears the proximity map's selected pair of edges
void map_init_pair();
// what the map measures: 1 edges, 2 beads, 4 beads as lattice points, 8 angles
extern int map_mode;
// the selected pair (row and column of the marked cell: cylinders by their first bead, or beads)
extern int map_cylinderA, map_cylinderB;
// the selected pair is marked in the map and on the knot
extern bool map_draw_pair;
// the pair the view window may mark: true with both numbers naming beads of the current knot (at least 4)
bool map_pair_drawable();
// the proximity map is enabled (its panel appears in the pop-up menu); the map arrives with its own work
extern int mapping_enabled;
