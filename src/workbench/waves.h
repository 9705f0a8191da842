// waves.h — wavefronts spreading from the knot.
// Only their defaults stand so far.
#pragma once

// the wavefront defaults
void reset_wavefronts();

// the sound waves spreading from the knot (the drawing bit 0x100000); none is made yet
void draw_soundwaves();
