// particles.h — particles moving around the knot.
// Only the flag and the drawer the knot drawing reads stand so far.
#pragma once

// 1 while the particles are drawn
extern int drawingParticles;
// draws the particles; none can be released yet
void drawParticles();
