// particles.cpp — particles around the knot.
#include "workbench/particles.h"

int drawingParticles = 0;

// No particle can be released yet, so there is nothing to draw.
void drawParticles() {}
