// spun_surface_outputs.h — the projected spun surface in outside formats: a DXF polygon mesh, a NURBS
// patch in scene-description text (rings of one section angle along the arc) and DXF 3DFACE records.
#pragma once

// `spdxf [name [option]]`: a debugging aid, only in debug mode; "spun-knot.dxf" by default
void output_spun_knot_as_dxf(const char* name, const char* option, int npar);
// `spsdl [name [patch [shader]]]`: "spun-knot.sdl" by default; 1 when written, 0 when not
int output_spun_knot_as_NURBS(const char* name, const char* patch, const char* shader, int npar);
// the same with the patch and shader names given (the movie's frames)
int output_spun_knot_as_NURBS(const char* name, const char* patch, const char* shader);
// `spface [name]`: a debugging aid, only in debug mode; "spface.dxf" by default
void output_spun_knot_as_3dface_dxf(const char* name, int npar);
// the shown records as quads for the scene's PostScript (corners 0, 3, 2, 1, the normal toward the viewer)
void output_PostScript_4d_knot();
