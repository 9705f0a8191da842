// metadata.cpp — the current knot's metadata.
#include "files/metadata.h"

#include "model/dictionary.h"

void resetMetas() { metasClassic.clear(); }
