// triad_models.h — molecular models drawn at the base-pair triads in the fancy mode: atoms (one display
// list each, a solid of the chosen shape in one colour) and bases (one list per base kind, built from
// atoms by a small placement script or at the beads of the knot).
#pragma once

#include <cstdio>

// the most atom or base lists
constexpr int bp_max_models = 108;

// the solid of new atoms: 0 sphere, 1 tetrahedron, 2 cube, 3 octahedron, 4 dodecahedron, 5 icosahedron
extern int bp_atom_shape;

// what the models are drawn with from the drawing floors (filled by the composition root; null: none)
struct TriadModelServices {
    // the regular solid of shape 1 to 5 scaled by size (the cube with edge size)
    void (*solid)(int shape, double size) = nullptr;
    void (*bind_material)(int slot) = nullptr;
};
extern TriadModelServices triad_model_services;

int bp_atom_count();
int bp_base_count();
// n (1 to bp_max_models) empty atom or base lists in place of the old ones; false when n is out of range
bool bp_make_atoms(int n);
bool bp_make_bases(int n);
// atom index becomes the solid of the current shape and the size in the colour; false when out of range
bool bp_define_atom(int index, double size, double r, double g, double b);
// base index places atom c at every bead of component c but its last (components without an atom
// get nothing); false when out of range
bool bp_define_base_at_beads(int index);
// base index from a placement script: lines "P" push, "p" pop, "a N x y z" atom N at a point, "r A x y z"
// rotate A degrees about an axis, "s S" scale, "t x y z" translate; lines starting with a blank, '%' or
// a newline are skipped, other lines complain "!unrecognized command `%c'"; false when out of range
bool bp_define_base_from_script(int index, FILE* script);
// calls the base list of the base kind, when there is one
void bp_call_base(int base);
