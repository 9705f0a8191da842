// work_knot_drawing.h — drawing the work knot of the `copy` command and its medial axis.
#pragma once

#include "model/filament.h"

// draws f's edges as cylinders and its vertices as beads in the module's drawing settings
void drawFilament(const Filament& f);
// draws the work knot and the medial axis (for the object-knot bit of the knot drawing)
void drawKnotNew();
