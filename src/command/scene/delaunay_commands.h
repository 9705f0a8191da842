// delaunay_commands.h — `delaunay` (also dela, voronoi, voro): what the Delaunay view draws and how,
// and the OBJ export of the triangulation.
#pragma once

// registers delaunay,dela,voronoi,voro
void DISPATCH_newdraw();
