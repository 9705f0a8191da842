// dxf.h — the tube of a one-component knot as a smooth surface for modellers (a cubic NURBS patch in
// scene-description text, the same control vertices as a DXF polygon mesh, bicubic Bezier patches in
// POV-Ray text), every quad as DXF polylines or 3DFACEs, and a path along the tube as DXF vertices
// or plain numbers. The control-vertex buffer is filled by the "NURBS" writer, one entry per quad.
#pragma once

#include <cstdio>

// 0 a tube (closed both ways), 1 a sphere-like surface closed along V only
extern unsigned char nurbs_sphere_mode;
// the next free buffer entry
extern int nurbs_cv_count;
// entries around the tube (U) and along the knot (V)
extern int nurbs_nu, nurbs_nv;
// nu x nv points (and normals) of three doubles, entry k on ring k / nu at position k mod nu; null
// when no buffer is held
extern double* nurbs_cv;
extern double* nurbs_normals;
// the Bezier writer's output kind and the highest ring number written as a patch
extern unsigned char nurbs_povray;
extern int nurbs_max_patch;
// the path writers: every skip-th ring gives a point, at ring position nurbs_path_start
extern int knot_as_path_skip, knot_as_path_count, nurbs_path_start;
// kept and reported only
extern int bezier_patch_hsize, bezier_patch_vsize, bezier_patch_hskip, bezier_patch_vskip;

// starts the buffer for the knot's tube; on failure the style becomes "nothing"
void init_NURBS_Bezier();
// after drawing an open tube: the buffer gets the far ring of its last quads and a cap at each end (a ring
// drawn together at its ring's centre), and is marked closed around the tube only; false when it cannot
bool finish_NURBS_open_tube();
// a buffer of nu x nv points for a caller to fill (no normals), fp becoming fp_output; 1, or 0
int init_NURBS_sphere(int nu, int nv, double** out, FILE* fp);
// the head of the patch text (knots included)
void output_NURBS_header(const char* patch, const char* shader);
// the control vertices of the patch and its end; releases the buffer
void close_NURBS(const char* patch);
// the mesh counts, vertices and end; releases the buffer
void close_dxf();
// as close_dxf, with uf more columns and vf more rows wrapped round
void close_Alias_Sketch_dxf(int ufudge, int vfudge);
// the Bezier patches of the buffer; releases it
void close_Bezier();

void NURBS_Bezier_end_polygon();
void knot_path_end_polygon();
void knot_raw_path_end_polygon();
void polygon_dxf_end_polygon();
void broken_polygon_dxf_end_polygon();
void polygon_3dface_dxf_end_polygon();
void broken_polygon_3dface_dxf_end_polygon();

// `sdl` [FILE [PATCH [SHADER]]]
void output_knot_as_NURBS(const char* file, const char* patch, const char* shader, int npar);
// `dxf` [FILE] (fudges 0) and `sdxf` [FILE [UFUDGE [VFUDGE]]]
void output_knot_as_dxf(const char* file, int ufudge, int vfudge, int npar);
// `povray` [FILE], or `povray skip` [HSIZE VSIZE HSKIP VSKIP] (ints[k - 1] the value of argument k)
void output_knot_as_Bezier_Patches(const char* word1, const int* ints, int npar);
// `pdxf` (dxf 1) or `kpath` (dxf 0) [FILE [START [SKIP]]]
void output_knot_as_path(int dxf, const char* file, const char* word2, int start, const char* word3, int skip,
                         int npar);
// `pfdxf`: every quad as a 3DFACE record into FILE (word1) or "knot.dxf", broken with word2
void output_knot_as_polygon_3dface_dxf(const char* word1, const char* word2, int npar);
// `pgdxf`: every quad as a closed POLYLINE record
void output_knot_as_polygon_dxf(const char* word1, const char* word2, int npar);

// the Bezier helpers: out = P + |Q - P| / 3 along unit(unit(P - R) + unit(Q - P))
void bezier_interpolate(double out[3], const double P[3], const double Q[3], const double R[3]);
// h moved into the plane through corner perpendicular to the unit normal n
void bezier_make_planar(double h[3], const double corner[3], const double n[3]);
// the interior point beside a corner: its two handles less the corner
void crappy_bezier_interior_interpolate(double out[3], const double h1[3], const double h2[3],
                                        const double corner[3]);
