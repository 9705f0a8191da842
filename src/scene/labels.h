// labels.h — the labels special: bead numbers with leader lines, masses, component numbers and names,
// and plain bead numbers in graph mode, written into the scene next to the knot (par_label_mode chooses).
#pragma once

// window-pixel offset (x, y, depth) of the mode-4 labels (3dop laboff)
extern double label_offset[3];

// the labels special
void draw_bead_labels();
// modes 3 and 5: component numbers (and "f"/"l" ends of open components) pushed r along z towards the viewer
void drawComponentLabel(int component, double r, const double z[3], bool numbers_only);
// mode 4: first and last edge markers and bead numbers placed in window space
void drawBeadLabels(int component);

// where a bead's label goes: the leader line's end and the text point, from the bead, the edge to the next
// bead, the screen's x and y axes in model coordinates and the tube radius
void bead_label_place(const double bead[3], const double edge[3], const double X[3], const double Y[3],
                      double radius, double end[3], double text_at[3]);
// true for the beads (k counted from the component's first) that also get the component's label
inline bool component_label_at(int k) { return k % 15 == 0; }
// the component's label text: "name (c)" or " Comp #c"
void component_label_text(int c, char* out, int size);

// the reset: the labels sit where they are drawn
void reset_label_offset();
