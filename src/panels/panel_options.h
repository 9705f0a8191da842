// panel_options.h — what the `panel` command's options do: the panel colours and their file, the panel
// memo, moving and clicking buttons by label, re-reading the sliders and listing the visible objects.
#pragma once

#include <cstdio>

// (alert_box is in foundation/complain.h)
// a panel word's number: digits name that number (0 to 23 only), names are looked up; false when unknown
bool panel_number(const char* word, int preset, int* number);
// sets one panel colour by name from a colour specification and recolours the panel
void set_control_panel_colour(const char* name, const char* spec);
// writes the 13 colour lines to name (".nds" added); "-" inverts the colours instead
void cpanel_write_colours(const char* name);
// one line "panel colour NAME #rrggbb"
void cpanel_write_colours_aux(FILE* f, const char* name, int colour);
// flips red, green and blue, keeps alpha
void invert_colour(int* colour);
// gives every button whose high label begins with label the panel's mask
void panel_move(const char* label, const char* panel_name);
// lists the visible buttons labelled label and clicks the n-th (empty label: lists them all)
void clickOnButtonByName(const char* label, int n);
// re-reads every slider when the name names a panel (empty: main)
void updatePanel(const char* panel_name);
// lists the visible objects with their sizes, the total and the current panel
void display_info_panel_objects(const char* name, int panel_number, int all);
// writes the memo's lines to an open stream
void write_panel_memo(FILE* f);
