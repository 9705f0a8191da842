// link_services.h — whole-knot services the loaders and the direct sum lean on: reflecting and fitting to
// a size. Renumbering, reversing and joining components are the component surgery's (component_surgery.h).
#pragma once

// applies each letter of letters to the chosen beads in turn: x, y, z mirror in that coordinate plane,
// r in a random plane, g / G subtract / add back the box midpoint (G alone adds nothing), W mirrors in z
// a knot of negative writhe and ends the word otherwise, Q random signs per axis; npar 2 limits
// it to the component compnum (or "last" / "ntlast"); takes one undo snapshot
void reflect_link(const char* letters, int compnum, const char* compword, int npar);
// centres the knot on its box, then scales uniformly so that the largest half-extent over axes i0, i1, i2
// equals value (uniform 0: only axis i0 is scaled)
void fit_link_xyz(int uniform, double value, int i0, int i1, int i2);
// fits the knot to value (given) or to 1.5
void fit_link(double value, int given);
