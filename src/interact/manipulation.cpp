// manipulation.cpp — direct manipulation.
#include "interact/manipulation.h"

int acquired_bead = -1;
int manipulating = 0;
int magnet_on = 0;

int hover_bead = -1;
// Magnet manipulation comes with direct manipulation.
void enable_magnet(int) {}
