// delaunay.h — the Delaunay and Voronoi diagrams of the knot's projection.
// Only the drawer the knot drawing calls stands so far.
#pragma once

// draws the diagram (the drawing bit 0x20000000); no diagram can be computed yet
void drawDelaunay();
