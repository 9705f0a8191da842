// construct.h — the constructions: new knots and components built from parameters.
// Only the spooling flag the control commands read stands so far.
#pragma once

// set by the `spool` command; 1 when spooling is enabled
extern int spooling_enabled;

// --- defaults the parameter reset returns to
// the axis of the `swirl` transformation; (0, 1, 0) after reset
extern double swirl_axis[3];
// line construction defaults: step (0, 0, 1), ends at the origin, trim 0, bead range 15 to 15
void reset_construction_parameters();
// braid options: generator style 'l', open
void reset_braid();
// switches off the inside-sphere and outside-sphere constraints of the `mangle` command
void modify_init();
// "reset" restores the turning sense of all three rotations
void set_sense_of_rotation(const char* word, const char* word2, int npar);
// the profiles of the torus and Lissajous constructions; 0 cosine and sine
void set_torus_cos_sin_function(int which);
