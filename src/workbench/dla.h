// dla.h — diffusion-limited aggregation grown around the knot.
// Only its reset stands so far.
#pragma once

// frees the DLA segments and walkers; verbose reports it
void dla_init(bool verbose);

// 1 while the aggregation is shown, and its drawer (nothing grows yet)
extern int dla_show;
void dla_draw();
