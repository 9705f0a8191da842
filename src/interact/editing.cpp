// editing.cpp — direct manipulation.
#include "interact/editing.h"

int acquired_bead = -1;
int manipulating = 0;
int magnet_on = 0;
