// image_tiles.cpp — the line-width scale of the tiled image output.
#include "render/image_tiles.h"

double imtile_expansion_factor = 1.0;
int rendering_tiles = 0;
