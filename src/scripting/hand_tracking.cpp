// hand_tracking.cpp — no hand-tracking device: no fingertips.
#include "scripting/hand_tracking.h"

int leapEnabled() { return 0; }

int fingertip(int, double*) { return 0; }
