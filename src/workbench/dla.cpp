// dla.cpp — diffusion-limited aggregation.
#include "workbench/dla.h"

// Nothing can grow yet, so there is nothing to free.
void dla_init(bool) {}

int dla_show = 0;

void dla_draw() {}
