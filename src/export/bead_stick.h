// bead_stick.h — the knot's beads and cylinders as instances of a bead model and a stick model in
// scene-description text (the models NDbead and NDstick are defined by the scene that includes them).
#pragma once

// `bssdl` [BEADFILE [STICKFILE]]: writes BEADFILE-b.sdl and STICKFILE-s.sdl ("knot" and the bead base
// by default); nargs the count of given arguments
void output_beads_and_sticks_as_sdl(const char* bead_base, const char* stick_base, int nargs);
