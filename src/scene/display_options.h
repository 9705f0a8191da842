// display_options.h — the small display settings of `3dop` that the specials and a few other drawers
// read (colours packed 0xAABBGGRR, red in the low byte), the coordinate axes, and the view-fixed
// readouts on one line near the lower-left corner with the two annotation strings.
#pragma once

// the labels at the tips of the x, y and z axes, and the length of the line axes
extern char* axis_label[3];
extern double axis_length;
// the font number handed to the string drawer with every readout and axis label
extern int readout_font;
// line axes; grid lines (minor, major); readouts; axis labels and view-window strings
extern unsigned xaxis_colour, yaxis_colour, zaxis_colour;
extern unsigned grid_colour[2];
extern unsigned energy_colour;
extern unsigned vwts_colour;
// label colours: graph-mode numbers, bead leader lines, bead label text, component-name lines and text
extern unsigned bead_label_colour_a, bead_label_colour_b, bead_label_colour_c, bead_label_colour_d;
// Delaunay and Voronoi diagrams
extern unsigned colour_Delaunay, colour_Voronoi;
// the orientation arrows of the special: colour, scale, every n-th bead from the start, offset
extern unsigned orientation_colour;
extern double orientation_scale;
extern int orientation_step, orientation_start;
extern double orientationArrowOffset;
// window x, y and depth of the first readout
extern double readout_position[3];
// the annotation strings, lower-left and lower-right; null when unset
extern char* annotation_ll;
extern char* annotation_lr;

// the selection feedback's colour (3dop cols), owned by the selection and given by the root; null until then
extern unsigned* selection_colour_slot;

// one `3dop` key with up to three value words; count is the number of words after `3dop`
void set_3d_display_options(const char* key, const char* a, const char* b, const char* c, int count);
// the defaults; a non-zero scheme selects the grey scheme of anaglyph drawing
void init_3d_display_options(int anaglyph);
// 0 frees both annotations, 1 sets the lower-left, 2 the lower-right; a null text clears that one
void set_annotation(int which, const char* text);

// the axes special: a line from the origin to each tip in its colour, the labels at the tips
void draw_xyz_axes();
// the faxes special: three lit solid arrows along the unit axes
void draw_arrow_axes();
// starts a new readout line in the readout colour (the next readout sets its own position)
void begin_readouts();
// the readouts chosen in special_mode, in their fixed order, sharing one line
void draw_readouts();
// the annotation strings, continuing the line (or starting it when no readout was drawn)
void draw_annotations();

// the acn and space writhe of the beads, computed again only when the beads changed
void cached_acn_space_writhe(double& acn, double& writhe);
// how many times the cache has computed (for tests)
extern long acn_cache_computations;
