// zoos.cpp — zoos.
#include "files/zoos.h"

// No zoo can be made yet, so the table is always empty.
void zooInit() {}

bool zoo_show_labels = false;
bool progressive_zoo = false;
