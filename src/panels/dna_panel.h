// dna_panel.h — the DNA loop workbench's two pages of control panel 19: "DNA looping search"
// (subpanel 2) and "DNA looping display" (subpanel 4), and their callbacks.
#pragma once

// each page is made once
void add_dna_loop_search_panel_objects();
void add_dna_loop_display_panel_objects();

// the display bits changed: the knot is drawn as smooth tubes only while arcs are shown, the status
// text follows, the view is redrawn
void dna_showstuff();
// par_background_value clamped to 0 .. 1 makes par_back that grey
void dna_background_value_set();
// the least arc distance changed: its cosine, and the zone list is made again
void dna_slider_set_close();
// the interior-angle window changed: its cosines
void dna_slider_set_stuff();
