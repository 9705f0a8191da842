// ascii_view.h — a rough picture of the knot seen along z, printed as characters that follow the
// curve's direction at each bead.
#pragma once

// degrees taken off every bead's direction before its character is chosen (`ooo`)
extern double ascii_angle_offset;

// the direction character of bead b: one of -/|\ by the angle of next − previous
char directionAtBead(int b);
// `ascii` [W [H]]: nargs the count of given numbers
void ascii(int w, int h, int nargs);
// `ooo` N
void set_ascii_angle_offset(double degrees);
