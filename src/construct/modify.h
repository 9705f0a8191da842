// modify.h — small edits of the loaded knot: adding, moving, flexing, snapping and jittering beads,
// embedding on a circle or the lattice, bending and inverting in the utility sphere, alternating layouts,
// and mangling (random rigid turns of arcs about the line through two beads).
#pragma once

// the next bead added by `addbead` starts a new component; cleared by that bead
extern bool addbead_new_component;
// the mangle constraints: every bead stays inside / outside the sphere of the radius about the origin
extern bool mangle_inside;
extern double mangle_inside_radius;
extern bool mangle_outside;
extern double mangle_outside_radius;
// the state of the last crossing laid out by `alternate` (1 over, 0 under)
extern int over_under;

// `addbead`: "newcomp", or x y z appended to the last component
void add_bead_to_last_component(const char* w1, double x, double y, double z, int npar);
// `mbead`: query, absolute ("to") or relative move of bead b
void move_bead(int b, double r1, double r2, double r3, double r4, const char* word, int npar);
// b is a bead and not an end bead of an open component
bool is_bead_flexible(int b);
// mirrors bead b through the midpoint of its neighbours; no undo snapshot
void flex_bead_number(int b);
// every coordinate to the nearest multiple of s (1 without an argument)
void snap_to_grid(double s, int npar);
// moves every bead by a random unit vector times u × amount (times its mass while the masses jitter)
void jitter_knot(double amount);
// the same with par_close / 3 when given is 0
void jitter_knot(double amount, int given);
// one bead, as the jitter of all beads moves it, without and with the mass factor
void jitter_bead(int b, double amount);
void jitter_bead_using_mass(int b, double amount);
// bends the knot about the utility sphere's centre by factor (1.1 without an argument)
void bend_knot(double factor, int npar);
// inversion in the utility sphere
void moebius();
// flattens the knot into the x-y plane and lifts its crossing cylinders by the over/under pattern
void make_link_alternating(const char* pattern);
// the control-panel action: issues the command line "alternate"
void make_link_alternating();

// one random mangle with an angle in −maxangle .. maxangle (radians); false when the neighbour ring of the
// component is broken (complained, positions restored from spare_bead_buffer)
bool mangle_knot_once(double maxangle);
// one mangle, undone when the knot is no longer safe; 1 when kept
int mangle_knot_once_safely(double maxangle);
// n mangles by at most angle degrees that keep only those lowering the knot energy (nargs 0: 100 of 1
// degree; 1: angle 1 degree)
void mangle_knot_minimize_E_MD(int n, double angle, int nargs);
// the `mangle` worker
void mangle_knot(const char* w1, double value, int minemd_n, double minemd_angle, int n, double angle, int drawperiod,
                 int centreperiod, int safe, int npar);
// the beads evenly on the circle of radius R about the origin in the x-y plane, in bead order
void embed_on_circle(double R);
// copies spare_bead_buffer back into the positions
void copy_spare_bead_buffer_to_location();
