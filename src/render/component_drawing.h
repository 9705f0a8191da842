// component_drawing.h — the per-component knot drawer of `dfunc new`: every component in the drawing
// style spelled by the letters of its record (b beads, B fancy beads, c cylinders, s smooth tube,
// x trough), the trough profile taken from a knot, the timing of `profile` and two line helpers
// (drawLineLoop and drawLine, declared in draw.h).
#pragma once

// the trough profile: points (only x and y are used), their count and whether the profile is open
extern double (*xsect_vertex)[3];
extern int xsect_vertex_count;
extern bool xsect_vertex_open;

// draws every component in its own style
void draw_knot_by_component();
// draws component c in the letters of its style string, in the order written
void draw_component(int c);
// the smooth tube (mode 1) or the trough (mode 2) of component_being_drawn_now
void draw_component_smooth(int mode);
// component c's cylinders in its own radius
void draw_component_cylinders(int c);
// component c's beads as spheres of par_bradius (letter b) or in the fancy style (letter B)
void draw_component_beads(int c);
void draw_component_Beads(int c);
// installs the current knot, scaled by 0.1, as the trough profile
void newdraw_set_xsect();
// a frame of the per-component display (nothing installs it)
void newest_of_draw_everythings();
// draws count frames when word is a prefix of "draw" and reports the time taken
void do_profile(const char* word, int n, int count);
