// sequence.cpp — knot sequences.
#include "lattice/sequence.h"

unsigned char sequence_ended = 1;
