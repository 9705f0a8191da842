// waves.h — wavefronts spreading from the knot.
// Only their defaults stand so far.
#pragma once

// the wavefront defaults
void reset_wavefronts();
