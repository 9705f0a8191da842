// zoos.h — zoos: named collections of knots shown side by side.
// Only the reset of the zoo table and the display preferences stand so far.
#pragma once

// empties the table of named zoos and clears the current zoo
void zooInit();

// each cell shows its knot's label
extern bool zoo_show_labels;
// each cell is shown as soon as it is drawn, not the whole grid at the end
extern bool progressive_zoo;

// the view window's callbacks while a zoo loads (idle: next knot; mouse: stop) and while one is picked from
void zoo_display_next_knot();
void zoo_terminate_loading(int button, int state, int x, int y);
void zoo_load_knot(int button, int state, int x, int y);
