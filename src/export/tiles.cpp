// tiles.cpp — the tiled image output.
#include "export/tiles.h"

double imtile_expansion_factor = 1.0;
