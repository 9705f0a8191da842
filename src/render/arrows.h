// arrows.h — orientation arrows: small cones set along a smooth tube, pointing the way each
// component runs. One display list holds the cone, sized from par_sradius when it is built.
#pragma once


// cone base radius = b0 + b1 par_sradius (0.1, 2.0)
extern double oarrow_b0, oarrow_b1;
// cone height = h0 + h1 par_sradius (0.2, 4.0)
extern double oarrow_h0, oarrow_h1;
// offset of the cone's base along its axis = o0 + o1 par_sradius (-0.1, 0)
extern double oarrow_o0, oarrow_o1;
// facets round the cone (12) and rings along it (5)
extern int oarrow_slices, oarrow_stacks;
// an arrow at every N-th bead (30)
extern int oarrow_N;
// the cone's base is closed with a flat disc (0)
extern int oarrow_cap;
// the cone's display list (0 until first built) and whether it must be built again before the next arrow
extern unsigned oarrow_list;
extern int remake_oarrow_list;

// every setting to its default; the list is built again when next drawn
void init_orientation_arrows();
// builds the cone's display list from the settings and par_sradius; only with graphics
void make_list_oarrow();
// the `arrow` command: option word, its two reals, the integer of the first and the argument count
// (m is not read); with no argument prints the settings
void set_orientation_arrow(const char* word, double x, double y, int n, int m, int npar);
// the arrows of component c at its last bead and every oarrow_N-th bead before it
void draw_orientation_arrows(int c);
// one arrow at p pointing along the unit vector d, with the list as it stands
void draw_orientation_arrow(const double* p, const double* d);

