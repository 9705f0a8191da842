// manipulation.cpp — direct manipulation.
#include "interact/manipulation.h"

int acquired_bead = -1;
int manipulating = 0;
int magnet_on = 0;

int hover_bead = -1;

void enable_magnet(int on) { magnet_on = on; }
