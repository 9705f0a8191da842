// dxf.cpp — DXF drawings of the tube surface.
#include "export/dxf.h"

#include "foundation/complain.h"

// The writers come with the DXF export; until then nothing is written and no file is made.
void output_knot_as_polygon_3dface_dxf(const char*, const char*, int) {
    complain("!the 3DFACE DXF writer is not built yet");
}

void output_knot_as_polygon_dxf(const char*, const char*, int) {
    complain("!the polyline DXF writer is not built yet");
}
