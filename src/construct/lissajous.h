// lissajous.h — Lissajous knots: closed curves whose coordinates are the profile cosine (torus.h) of
// integer multiples of one parameter with phases; the two-mode form averages two modes in z.
#pragma once

// builds the knot (R cos(nx t + phix), R cos(ny t + phiy), R cos(nz t)) of nbeads beads (par_Ntorus
// with fewer than 6 arguments; at least 10), R = par_Rtorus
void construct_lissajous_knot(int nx, int ny, int nz, double phix, double phiy, int nbeads, int count);
// the same with z = R (cos(nz1 t + phiz) + cos(nz2 t)) / 2 (par_Ntorus beads with fewer than 8
// arguments; at least 3)
void construct_2mode_lissajous_knot(int nx, int ny, int nz1, int nz2, double phix, double phiy, double phiz,
                                    int nbeads, int count);
