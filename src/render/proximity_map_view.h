// proximity_map_view.h — the drawing of the proximity map inside its window: the view transform and the
// cells, kept as arrays that are rebuilt only when the matrix or the colouring changes.
#pragma once

// applies the map's view transform (zoom, turn and pan about the centre, cells to the unit square) to
// the current matrix
void map_transform();
// draws every cell of the current matrix in the colour of its distance, and its mirror across the
// diagonal; the marked pair's outline in white when it is marked. Nothing without a matrix of 4 rows.
void draw_proximity_map_cells();
// quads in the arrays after the last drawing (the packed half: n (n + 1) / 2), and their rebuilds so far
int map_cell_quads();
unsigned map_cell_rebuilds();
