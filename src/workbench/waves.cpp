// waves.cpp — wavefronts.
#include "workbench/waves.h"

// The wavefronts are not built yet.
void reset_wavefronts() {}

void draw_soundwaves() {}
