// link_services.h — whole-knot services the loaders and the direct sum lean on: reflecting, fitting to
// a size, renumbering and reversing components, and joining components end to end.
#pragma once

// applies each letter of letters to the chosen beads in turn: x, y, z mirror in that coordinate plane,
// r in a random plane, g / G subtract / add back the box midpoint, Q random signs per axis; npar 2 limits
// it to the component compnum (or "last" / "ntlast"); takes one undo snapshot
void reflect_link(const char* letters, int compnum, const char* compword, int npar);
// centres the knot on its box, then scales uniformly so that the largest half-extent over axes i0, i1, i2
// equals value (uniform 0: only axis i0 is scaled)
void fit_link_xyz(int uniform, double value, int i0, int i1, int i2);
// fits the knot to value (given) or to 1.5
void fit_link(double value, int given);
// renumbers closed components cyclically: by n places, by the fraction of each (type PAR_REAL), at random,
// or so that the bead of largest / smallest coordinate ("maxx" … "minz") comes first; count 2 limits it
// to component; returns the index the extreme-bead words chose (0 otherwise)
int shift_beads(int n, double fraction, char type, int component, const char* word, int count);
// the same with an integer n
int shift_beads(int n, int component, const char* word, int count);
// reverses the bead order of every component (count 0), of component only, or of each with probability
// one half ("random"); only positions move
void reverse_beads(const char* word, int component, int count);
// joins the open components ending at beads a and b (closes one whose two ends they are); the third
// argument is not read
void join_components_at_beads(int a, int b, int mode);
