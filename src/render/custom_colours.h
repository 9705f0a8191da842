// custom_colours.h — the knot drawn from the custom bead and cylinder colour records (model/bead_colours.h)
// while the custom colour mode is on.
#pragma once

#include "model/bead_colours.h"

// one cylinder and the bead at its start, in their own colours and radii
void draw_cbc_cylinder(int bead, int component);
// the knot drawn from the records: every cylinder with the bead at its start, then the last bead of
// every open component
void customBeadsCylsDraw();
