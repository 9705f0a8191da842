// jvx.h — the knot as a JVX model (`jvxout`), the XML geometry format of a mathematical viewer: one
// geometry per smooth-tube component, per cylinder and per bead, as the drawing mode shows them.
#pragma once

#include <cstdio>

// the longest piece into which a cylinder is cut along its length
extern double jvx_cylinder_max_length;

// `jvxout` [FILE]: FILE (".jvx" added unless present) or "knot.jvx"
void output_knot_as_jvx(const char* file, int npar);
// the pieces of the document
void jvx_header(FILE* fp, const char* title);
void jvx_tail(FILE* fp);
void jvx_pointSet_head(FILE* fp, int n);
void jvx_pointSet_tail(FILE* fp);
void jvx_faceSet_head(FILE* fp, int n);
void jvx_faceSet_tail(FILE* fp, const double colour[3], const double P[3], const double Q[3]);
// the three kinds of geometry
void jvx_output_smooth(FILE* fp, int component, const double P[3], const double Q[3]);
void jvx_output_cylinders();
void jvx_cylinder_out(int bead, int component);
void end_quad_jvx();
void jvx_output_beads(FILE* fp, const double P[3], const double Q[3]);
void jvx_draw_icos_tri(FILE* fp, int i, int j, int k);
