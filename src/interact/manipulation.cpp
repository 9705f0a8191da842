// manipulation.cpp — direct manipulation.
#include "interact/manipulation.h"

int acquired_bead = -1;
int manipulating = 0;
int magnet_on = 0;

int hover_bead = -1;
int mouse_state = 1;
int viewwindow_key_down = 0;

void enable_magnet(int on) { magnet_on = on; }
