// proximity_map_view.h — the drawing of the proximity map inside its window: the view transform and the
// cells, one texel a cell of a texture that is rebuilt only when the matrix or the colouring changes
// (vertex and colour arrays of quads where no texture of the size can be made).
#pragma once

// applies the map's view transform (zoom, turn and pan about the centre, cells to the unit square) to
// the current matrix
void map_transform();
// draws every cell of the current matrix in the colour of its distance, symmetric about the diagonal;
// the marked pair's outline in white when it is marked. Nothing without a matrix of 4 rows.
void draw_proximity_map_cells();
// the cell colours were made this many times (once per refresh or change of the colouring)
unsigned map_cell_rebuilds();
