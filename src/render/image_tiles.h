// image_tiles.h — the tiled image output (a view rendered as a grid of tiles into one larger image) as
// the drawing sees it: the line-width scale, and the flag the window's texts stay away from.
#pragma once

// while tiles are rendered the smaller of the grid's columns and rows, else 1: line widths and
// point sizes are multiplied by it so that lines keep their look in the larger image
extern double imtile_expansion_factor;
// 1 while tiles are rendered: the txt objects are not drawn into them
extern int rendering_tiles;
