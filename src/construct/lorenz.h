// lorenz.h — orbits of the Lorenz system as open components: explicit Euler steps from a remembered state,
// one bead every few steps, the state carried from one orbit to the next, a ring buffer of recent states to
// step back in, and a search for a trajectory segment whose ends nearly meet.
#pragma once

// the current state, continued by every orbit (1, 0, 0 at start); the Lorenz panel's start sliders
extern double lorenz_x, lorenz_y, lorenz_z;
// the system's parameters sigma (10), b (2.666666666) and r (28)
extern double lorenz_sigma, lorenz_b, lorenz_r;
// Euler steps per bead (20) and the step (0.001)
extern int lorenz_skip;
extern double lorenz_dt;
// subtracted from every bead position (0, 0, 0 at start)
extern double lorenz_offset[3];
// search trials run so far
extern int lorenz_trial_count;

// writes n beads from index number_of_beads on (the caller checked capacity; number_of_beads is not
// moved) and leaves the state after the last bead's steps in x, y, z
void do_lorenz_iterations(int n, int skip, double sigma, double r, double b, double dt, double* x, double* y,
                          double* z);
// deletes the knot and runs up to ntrials segments of nbeads beads (below 1: the current bead count) until
// one's end beads are closer than tol; that one becomes an open component, else the knot stays empty
void lorenz_search_for_closed_orbits(int ntrials, int nbeads, double tol, int skip, double sigma, double r, double b,
                                     double dt, double* x, double* y, double* z);
// appends an open component of n beads (nothing below 5) from the current state, replacing the knot
// when new constructions replace it
void construct_lorenz_orbit(int n);
// a zeroed ring buffer of size states (complains, keeping the old one, when size is 1 or less)
void lorenz_allocate_buffer(int size);
// the current state becomes the one recorded k states back; false after a complaint
bool lorenz_setback(int k);
// states the ring buffer holds (0 without one) and the index the next state goes to
int lorenz_buffer_size();
int lorenz_buffer_index();
