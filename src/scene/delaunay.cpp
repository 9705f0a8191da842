// delaunay.cpp — the Delaunay and Voronoi diagrams.
#include "scene/delaunay.h"

// No diagram is computed yet, so there is nothing to draw.
void drawDelaunay() {}
