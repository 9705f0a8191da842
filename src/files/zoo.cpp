// zoo.cpp — the zoo grid.
#include "files/zoo.h"

bool zoo_show_labels = false;
bool progressive_zoo = false;
