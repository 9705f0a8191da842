// draw.h — the knot drawing: the styles the knot is drawn in and the drawing of the current knot.
// The style is a set of flag bits; every handler that changes it leaves the redraw to the shell.
#pragma once

// drawing-style flags (0x1 smooth tubes, 0x2 cylinders, 0x10 beads, among others); 1 at start and after reset
extern int knot_drawing_mode;
// while set, the drawing takes each component's own curve steps and facets (ncur, nseg); 0 at start
extern int per_component_ncur_nseg;
// the largest curve steps per bead allowed; 60 at start
extern int max_par_ncur;
// the largest facets around a tube allowed; 40 at start
extern int max_par_nseg;
