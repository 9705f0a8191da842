// worm.cpp — worms and triads.
#include "workbench/worm.h"

// The triads are not built yet.
void bptriad_init() {}
