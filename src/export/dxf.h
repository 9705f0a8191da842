// dxf.h — the knot's tube surface written as DXF drawings.
// Only the entries of the two polygon writers' commands stand so far.
#pragma once

// `pfdxf`: every quad as a 3DFACE record into FILE (word1) or "knot.dxf", broken with word2
void output_knot_as_polygon_3dface_dxf(const char* word1, const char* word2, int npar);
// `pgdxf`: every quad as a closed POLYLINE record
void output_knot_as_polygon_dxf(const char* word1, const char* word2, int npar);
