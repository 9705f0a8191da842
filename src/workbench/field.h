// field.h — field lines around the knot.
// Only their defaults stand so far.
#pragma once

// the field-line defaults
void field_init();

// the field lines around the knot (the drawing bit 0x80000); none is computed yet
void draw_field_lines();

// colour of the field lines (3dop colF), packed with red in the low byte
extern unsigned field_colour;
