// zoos.cpp — zoos.
#include "files/zoos.h"

// No zoo can be made yet, so the table is always empty.
void zooInit() {}

bool zoo_show_labels = false;
bool progressive_zoo = false;

// The zoo grid comes with the zoo display; program modes 8 and 11 already install these.
void zoo_display_next_knot() {}
void zoo_terminate_loading(int, int, int, int) {}
void zoo_load_knot(int, int, int, int) {}
