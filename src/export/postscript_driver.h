// postscript_driver.h — the PostScript driver's shared state and steps. PostScript
// has no depth buffer, so every piece of the picture (tube quads, string pieces, crossings, depth
// markers) is collected as a fragment with a depth key, sorted back to front and written in that order.
#pragma once

#include <cstdio>
#include <vector>

#include "export/postscript.h"

// one piece of the picture; points in PostScript points unless said otherwise
struct psoutFragment {
    double key;       // larger keys are painted later (nearer the viewer)
    double a[2], b[2], c[2], d[2];
    double shade[4];  // shades at a, b, c, d (tube quads)
    float angle;      // ring angle in degrees (tube quads, psmode 11)
    int polygon;      // tube polygon number (tube quads, psmode 30)
    int kind;         // ball-and-stick: 0 first piece of a cylinder, 1 further piece, 2 bead
    int component;    // 0 or more; markers: -1 depth, -2 crossing, -3 spin-plane corner, -4 cluster mark
};

// the fragments of the file being written (null otherwise), their count and the fill index
extern psoutFragment* psout_buffer;
extern int psout_nfragments, psout_index;
// the view frame: the screen's x and y axes and the direction toward the viewer, in knot coordinates
extern double ps_viewx[3], ps_viewy[3], ps_view[3];
// the picture's extent in view coordinates, its ranges, and the projection onto the page
extern double nd_xmin, nd_ymin, nd_xmax, nd_ymax, nd_xrange, nd_yrange, nd_range;
extern double nd_xoffset, nd_yoffset, ps_scale, ps_xcen, ps_ycen;
// the bounding box in points
extern double ps_llx, ps_lly, ps_urx, ps_ury;
// 0 in the counting pass, 1 while fragments are stored
extern int ps_printing;
// the string kind of psmodes 40 to 60: 1 four-point pieces, 2 three-point pieces, 0 none
extern int psmode40submode;
// while set the writers leave out their "written to" line (the PDF command sets it)
extern int psout_quiet;

// the view frame from rotL
void set_ps_view_frame();
// the string kind of psmodes 40 to 45: 1 four-point pieces, 2 three-point pieces, 0 none (the other modes)
int string_kind(int mode);
// a knot point on the page, and its depth (growing toward the viewer)
void ps_project(const double p[3], double& X, double& Y);
double ps_depth(const double p[3]);
// widens the extent by a projected point
void ps_widen_extent(double X, double Y);
// the extent (widened by the margin on every side, or the phantom extent), offsets, scale and centre
// once the first pass has found the extent; false after the range complaint
bool ps_fit_extent(double margin, const char* range_complaint, const char* phantom_format);
// the bounding box of the chosen box mode
void set_psfile_boundingbox();

// the 21 depth markers stored at the index (with a buffer); returns 21
int psout_z_positions(FILE* stream, long, int* index, psoutFragment* buffer);
// the crossings of the projection, stored at the index with a buffer; returns the count. The
// candidates come from the shared sweep (all pairs when sweep is false), numbered in all-pairs order.
int psout_xing_positions(psoutFragment* buffer, int* index, const double* viewx, const double* viewy,
                         const double* view, bool sweep = true);
// the sort order: -1 when a's key is smaller, else 1
int psout_compar(const void* a, const void* b);
// the fragments' order back to front; equal keys keep their stored order
void psout_sort_order(const psoutFragment* buffer, int n, std::vector<int>& order);

// one coordinate pair in the option format
void ps_write_point(FILE* out, const double p[2]);
// the line of a marker fragment (component below 0); true when the fragment was a marker
bool ps_write_marker(FILE* out, const psoutFragment& f);

// the comment block and everything of the header up to and with the psmode's prologue
void output_PostScript_header(const char* file, const char* style, const char* text, FILE* stream, int llx, int lly,
                              int urx, int ury);
// the conversion from knot to page coordinates ("toPS")
void output_nd_2_PS_coord_info(FILE* stream);
// the removed knot-table name labels: writes nothing and complains
void print_psout_name_definitions(FILE* stream);
// the text as the body of a PostScript string: backslashes and parentheses escaped
void ps_escape_string(FILE* stream, const char* text);

// the scratch-file writer (postscript_old.cpp): pieces as lines of numbers sorted by their depth key
void output_knot_as_PostScript_old(const char* file, const char* style, const char* text);
