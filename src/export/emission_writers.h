// emission_writers.h — the exporters' quad writers: each is installed as the end-quad slot under an
// internal style name and writes the quad in the corner registers to the exporter's open file.
#pragma once

void PostScript_begin_polygon();
void PostScript_persp_begin_polygon();
void broken_PostScript_begin_polygon();
void broken_PostScript_persp_begin_polygon();
void PostScript_end_polygon();
void optik_begin_polygon();
void optik_end_polygon();
void optik_normal(double* n);
void optik_vertex(double* v);
void NURBS_Bezier_end_polygon();
void wavefront_pass1_end_polygon();
void wavefront_pass1_end_polygon_broken();
void alias_end_polygon();
void wavefront_pass2_end_polygon();
void StL_end_polygon();
void wavefront_pass2_end_polygon_broken();
void raw_polygon_format_end_polygon();
void knot_path_end_polygon();
void knot_raw_path_end_polygon();
void polygon_dxf_end_polygon();
void broken_polygon_dxf_end_polygon();
void polygon_3dface_dxf_end_polygon();
void broken_polygon_3dface_dxf_end_polygon();

// hands the writers' styles to the table of drawing styles (render/drawing_styles.h)
void install_emission_writers();
