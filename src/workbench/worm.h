// worm.h — worms and base-pair triads drawn along the knot.
// Only the triad defaults stand so far.
#pragma once

// no base-pair triads, size 5/17
void bptriad_init();
